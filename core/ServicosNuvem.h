#pragma once
// Routines of the cloud services that are not methods of the data module: the FTP upload, a plain
// HTTP GET and the server's clock.

#include <QDateTime>
#include <QString>

// Uploads `local` to the FTP server `host` under the name `remoto` (passive, binary, TLS when the
// server offers it; the CA bundle is [DANFE_FTP] PacoteCa). False when `local` is not a file;
// a failure of the connection or of the transfer raises EFalhaTransferencia with its text.
bool EnviaArquivoFTP(
    const QString& host, const QString& user, const QString& password, const QString& remoto, const QString& local);
// The body of an HTTP GET of the address (5 s without data ends it), or "E" on any failure; with
// `mostraErros` the operator sees "Erro ao comunicar com o servidor: \r\n" and the reason.
QString ConsultaUrl(const QString& URL, bool mostraErros);
// The date and time that the maker's date-time service answers (its first 19 characters read as
// dd/mm/yyyy hh:nn:ss); the local clock when the service fails or the answer cannot be read.
QDateTime DataHoraServidor();
// A date-time written as the terminal writes them: d/m/yy[yy] and an optional h:n[:s].
bool LeDataHoraRegional(const QString& texto, QDateTime& momento);
