#pragma once
// The installation settings: values that are never built into the program (database passwords,
// accounts of the cloud and of partners, tokens, the software-house data). They live in
// "Instalacao.ini" in the terminal's home folder, a UTF-8 ini file that only the terminal's user
// may read (mode 0600). Its values are never written to a log.

#include <QString>

QString ArquivoInstalacao();
QString ValorInstalacao(const QString& secao, const QString& chave, const QString& padrao = QString());
// Writes one value, creating the file with mode 0600 when missing.
bool GravaValorInstalacao(const QString& secao, const QString& chave, const QString& valor);
