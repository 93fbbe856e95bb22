#pragma once
// The maker's system library: the machine's network address, the memory status, the user of the
// session and the version of the program as a number.

#include <QString>

// The hardware address of the first network interface that is not the loopback, as six
// hexadecimal pairs joined by "-" ("00-1A-2B-3C-4D-5E"); empty when the machine has none.
QString MacAddress();
// The share of the machine's memory in use, as a percentage text ("42%"); empty when unknown.
QString StsMem();
// The user of the session.
QString GetUser();
// A program file's version (its four numbers joined by points, "3.3.5.0") as one number:
// major × 1000 + minor × 100 + release × 10 + build, so 3350; -1 when the text is no version.
// On this system a program carries its version in its own build, so the caller passes it.
int GetVersaoArqInt(const QString& versaoArquivo);
