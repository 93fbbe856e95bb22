/*
 * Takes the place of a real mail sender in tests: each overridden call appends one text to a
 * shared list, so a whole sequence can be compared with the expected one. Nothing is delivered.
 * The two clearing calls are recorded like the others and do not erase earlier entries.
 */
#pragma once
// A mail sender that records, in order, every call the fiscal component made on it.

#include "fiscal/services/TVEZuMail.h"

#include <QStringList>

class TCorreioGravador : public TVEZuMail {
public:
    void Clear() override { feito << "Clear"; }
    void AddAddress(const QString& e) override { feito << "Para:" + e; }
    void SetSubject(const QString& a) override { feito << "Assunto:" + a; }
    void SetBody(const QString& c) override { feito << "Corpo:" + c; }
    void SetAltBody(const QString& c) override { feito << "Alternativo:" + c; }
    void ClearAttachments() override { feito << "LimpaAnexos"; }
    void AddAttachment(const QByteArray& d, const QString& n) override
    {
        // The content is decoded as UTF-8 to make it readable in a comparison, which suits text
        // attachments such as XML.
        feito << "Anexo:" + n + "=" + QString::fromUtf8(d);
    }
    void AddAttachmentFile(const QString& a) override { feito << "Arquivo:" + a; }
    void AddCC(const QString& e) override { feito << "CC:" + e; }
    void AddBCC(const QString& e) override { feito << "CCO:" + e; }
    void AddReplyTo(const QString& e) override { feito << "Responder:" + e; }
    void Send() override { feito << "Envia"; }
    QStringList feito;
};
