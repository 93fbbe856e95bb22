#pragma once
// A message as the fake SMTP server took it: the envelope, the raw data and what its MIME parts say.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct TAnexoRecebido {
    QString Nome;
    QString Tipo; // the Content-Type without parameters
    QByteArray Dados; // decoded
};

struct TMensagemSmtpRecebida {
    QString De; // MAIL FROM, without the angle brackets
    QStringList Para; // every RCPT TO, in order
    QByteArray Dados; // the message after DATA, dots unstuffed
    bool Tls = false; // the session was under TLS when the message came
    QString Usuario; // the account that logged in; empty without AUTH

    // A header of the message itself, encoded words decoded ("Subject", "From", ...).
    QString Cabecalho(const QString& nome) const;
    // The attachments (parts with a file name), in order.
    QList<TAnexoRecebido> Anexos() const;
    QStringList NomesAnexos() const;
    // The decoded text of the first part of the type given ("text/plain", "text/html").
    QString Texto(const QString& tipo = QStringLiteral("text/plain")) const;
};
