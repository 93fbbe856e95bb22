#pragma once
// One answer line of a SAT command, "numeroSessao|codigo|...": its fields in order (empty ones
// kept), the session, the answer code, the four-digit error code when there is one, the message
// and the tax authority's code and message. Parsing never fails: missing fields stay 0 or empty.

#include <QString>
#include <QStringList>

class TVEZuSATResposta {
public:
    void Clear();

    const QString& RetornoStr() const { return retornoStr_; }
    // Keeps the line and takes it apart.
    void SetRetornoStr(const QString& linha);

    const QStringList& RetornoLst() const { return retornoLst_; }
    int numeroSessao() const { return numeroSessao_; }
    int codigoDeRetorno() const { return codigoDeRetorno_; }
    int codigoDeErro() const { return codigoDeErro_; }
    const QString& mensagemRetorno() const { return mensagemRetorno_; }
    int codigoSEFAZ() const { return codigoSEFAZ_; }
    const QString& mensagemSEFAZ() const { return mensagemSEFAZ_; }

private:
    QString retornoStr_;
    QStringList retornoLst_;
    int numeroSessao_ = 0;
    int codigoDeRetorno_ = 0;
    int codigoDeErro_ = 0;
    QString mensagemRetorno_;
    int codigoSEFAZ_ = 0;
    QString mensagemSEFAZ_;
};
