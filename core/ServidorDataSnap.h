#pragma once
// The store server's data service as the prepaid-card library reaches it: the base address of the
// store's server, and the text answer of a GET on an address of it.
//
// The address is [SERVIDOR_LOJA] EnderecoDataSnap of the installation settings; the account of the
// store server's service ([SERVIDOR_LOJA] Usuario and Senha), when set, goes with each request made
// over https, the server verified against [SERVIDOR_LOJA] PacoteCa (the system's bundle when not
// set); a plain http address gets no account.

#include <QString>

// The base address of the server of the store with those CNPJ digits, without a trailing "/"; "E"
// when the installation has none.
QString GetUrlServidorDataSnapClient(const QString& Cnpj);
// The body of the answer to a GET on the address; "E" when the request failed or the server did
// not answer with success.
QString GetDadosServidorDataSnap(const QString& Url);
