#pragma once
// Who talks to the TEF manager: the store and the operator of the session.

#include <QString>

// The store's CNPJ digits; empty while the store is not known.
QString CnpjLojaTef();
// The code of the logged operator; 0 while nobody is logged.
int CodigoOperadorTef();
