#pragma once
// The login of the maker's cloud API and the status of its last call.

#include <QDateTime>
#include <QString>

struct TSessaoApi {
    QString Token; // bearer token of the cloud API; a secret, never logged
    QDateTime DataToken; // when `Token` was obtained
    QString Url; // address of the last ApiRest or ApiFile call
    int StatusCode = 0; // its HTTP status; 0 until it has an answer; 12007 when the name was not resolved
    QString StatusText; // its HTTP status text, or "Problemas na conexão de internet!" with 12007
};
extern TSessaoApi SessaoApi;

void LimpaSessaoApi();
