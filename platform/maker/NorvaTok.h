#pragma once
// The maker's token library: the terminal's 32-character identifier.

#include <QString>

// 32 upper-case hexadecimal digits that identify this machine: a digest of its machine identity
// and of the given network address. Raises std::runtime_error when the machine has no identity.
QString ID_Token(const QString& macAddress);
