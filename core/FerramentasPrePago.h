#pragma once
// The start of the prepaid-card service's session.

#include <QString>

// Asks the prepaid-card library for a key for the text (the master CNPJ), answers it with the
// substitution shared with the service and starts the library's session with the text and the
// answer. Sets SessaoPrePago.LogadoApp to whether the session opened, and returns it.
bool IniciaPrePago(const QString& texto);
