#pragma once
// The mail sender that a fiscal component can be linked to. The program's mail sending belongs to
// the layers above; the component only fills and sends a message through this interface.

#include <QByteArray>
#include <QString>

class TVEZuMail {
public:
    virtual ~TVEZuMail() = default;

    virtual void Clear() = 0;
    virtual void AddAddress(const QString& endereco) = 0;
    virtual void SetSubject(const QString& assunto) = 0;
    virtual void SetBody(const QString& corpo) = 0;
    virtual void SetAltBody(const QString& corpo) = 0;
    virtual void ClearAttachments() = 0;
    virtual void AddAttachment(const QByteArray& dados, const QString& nome) = 0;
    virtual void AddAttachmentFile(const QString& arquivo) = 0;
    virtual void AddCC(const QString& endereco) = 0;
    virtual void AddBCC(const QString& endereco) = 0;
    virtual void AddReplyTo(const QString& endereco) = 0;
    // Raises on failure.
    virtual void Send() = 0;
};
