#pragma once
// The mail settings of the fiscal documents.

#include <QString>

class TConfigEmail {
public:
    QString SmtpHost;
    int SmtpPort = 0;
    QString SmtpEmail;
    QString SmtpUser;
    QString SmtpPasswd; // a secret, never logged
    bool SSL = false;
    bool TLS = false;
    QString NomeRemetente;
    QString CC;
    bool Automatico = false; // send the document by mail automatically
};
