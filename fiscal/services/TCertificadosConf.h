#pragma once
// The certificate part of the fiscal configuration: where the store's A1 certificate comes from and
// its password. Each value passes on to the SSL adapter as it changes. The PKCS#12 bytes and the
// password are secrets: wiped from memory when replaced, never logged, and kept in the ini file only
// enciphered.

#include <QByteArray>
#include <QString>

class TConfiguracoes;
class TIniFile;

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes& AConfiguracoes);
    virtual ~TCertificadosConf();
    TCertificadosConf(const TCertificadosConf&) = delete;
    TCertificadosConf& operator=(const TCertificadosConf&) = delete;

    TConfiguracoes& Configuracoes() const { return fpConfiguracoes; }

    const QString& URLPFX() const { return fURLPFX; }
    void SetURLPFX(const QString& valor);
    const QString& ArquivoPFX() const { return fArquivoPFX; }
    void SetArquivoPFX(const QString& valor);
    const QByteArray& DadosPFX() const { return fDadosPFX; }
    void SetDadosPFX(const QByteArray& valor);
    // Stored without blanks, upper-cased and trimmed.
    const QString& NumeroSerie() const { return fNumeroSerie; }
    void SetNumeroSerie(const QString& valor);
    const QByteArray& Senha() const { return fSenha; }
    void SetSenha(const QByteArray& valor);
    bool VerificarValidade = true;

    virtual void Assign(const TCertificadosConf& DeCertificadosConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

protected:
    TConfiguracoes& fpConfiguracoes;

private:
    QString fURLPFX, fArquivoPFX, fNumeroSerie;
    QByteArray fDadosPFX, fSenha;
};
