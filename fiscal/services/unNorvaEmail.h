#pragma once
// Sending one file by e-mail with settings of its own, apart from the fiscal component's mail (the
// monthly XML archives of the fiscal tools go this way).

#include <QString>

// Keeps the settings of the next messages; the user is also the sender's address.
void ConfiguraEmail(const QString& Host, const QString& Usuario, const QString& NomeRemetente, const QString& Senha,
    const QString& Porta, bool TLS, bool SSL, bool Html);
// Sends Corpo to Para with Arquivo attached. Raises "Servidor não configurado!" without a host
// (before any connection) and the sending's own text when the message did not go; true otherwise.
bool EnviaEmailAnexo(const QString& Para, const QString& Assunto, const QString& Corpo, const QString& Arquivo);
