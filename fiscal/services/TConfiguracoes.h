#pragma once
// The configuration of a fiscal component, in five owned parts: general (`Geral`), web services
// (`WebServices`), certificates (`Certificados`), files and folders (`Arquivos`) and the technical
// responsible (`RespTec`). A configuration that belongs to a component passes the values of the
// SSL adapter on to the component's `SSL` as they are set, so that the adapter always mirrors it.
// It is written to and read from an ini file; the passwords and security codes reach the file only
// enciphered under `ChaveCryptINI`, and not at all without that key.

#include <QByteArray>
#include <QString>

#include <memory>

class TArquivosConf;
class TCertificadosConf;
class TDFeSSL;
class TGeralConf;
class TIniFile;
class TRespTecConf;
class TVEZuDFe;
class TWebServicesConf;

class TConfiguracoes {
public:
    explicit TConfiguracoes(TVEZuDFe* AOwner = nullptr);
    static std::unique_ptr<TConfiguracoes> CreateNomearSessao(TVEZuDFe* AOwner, const QString& aSessaoIni);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    TGeralConf& Geral() const { return *geral_; }
    TWebServicesConf& WebServices() const { return *webServices_; }
    TCertificadosConf& Certificados() const { return *certificados_; }
    TArquivosConf& Arquivos() const { return *arquivos_; }
    TRespTecConf& RespTec() const { return *respTec_; }

    // The component that owns the configuration, and its SSL adapter; nullptr without one.
    TVEZuDFe* Owner() const { return owner_; }
    TDFeSSL* SSL() const;
    // Stores a value that changed and passes it on to the component's SSL adapter, if any.
    template <typename TValor, typename TAplica>
    void MudaNoSSL(TValor& campo, const TValor& valor, TAplica aplica) const
    {
        if (valor == campo)
            return;
        campo = valor;
        if (TDFeSSL* ssl = SSL())
            aplica(*ssl);
    }
    // The ini section of the document-type keys; empty in the base ("NFe" for the NF-e form).
    const QString& SessaoIni() const { return sessaoIni_; }

    // The key of the secrets in the ini file. It starts as the store's key of the installation
    // settings ([SEGREDOS] Chave), so that the file holds them in the form every other stored secret
    // of the program has; empty when the installation has none. A key of another length than 32
    // bytes is used through its SHA-256.
    QByteArray ChaveCryptINI;

    // The parts' Assign, GravarIni and LerIni in the order Geral, WebServices, Certificados,
    // Arquivos, RespTec.
    void Assign(const TConfiguracoes& DeConfiguracoes);
    void GravarIni(TIniFile& AIni) const;
    void LerIni(const TIniFile& AIni);
    // Loads the lines of the file into WebServices.Params (the same checks as the table file of
    // `Arquivos.IniServicos`); raises EVEZuDFeException for a missing file or a refused table.
    void LerParams(const QString& NomeArqParams);

    // One secret of the ini file: written enciphered (an empty value as the empty text), and nothing
    // without a key. Reading: false, and `valor` untouched, without a key, when the key is missing,
    // or when the value does not decipher (logged with the key's name, never the value).
    void GravarSegredoIni(TIniFile& AIni, const QString& secao, const QString& chave, const QByteArray& valor) const;
    bool LerSegredoIni(const TIniFile& AIni, const QString& secao, const QString& chave, QByteArray& valor) const;

protected:
    TConfiguracoes(TVEZuDFe* AOwner, const QString& aSessaoIni);
    // The NF-e configuration puts its own parts in place of the general and files parts.
    void TrocaGeral(std::unique_ptr<TGeralConf> geral);
    void TrocaArquivos(std::unique_ptr<TArquivosConf> arquivos);

private:
    QByteArray ChaveCifra() const;

    TVEZuDFe* owner_ = nullptr;
    QString sessaoIni_;
    std::unique_ptr<TGeralConf> geral_;
    std::unique_ptr<TWebServicesConf> webServices_;
    std::unique_ptr<TCertificadosConf> certificados_;
    std::unique_ptr<TArquivosConf> arquivos_;
    std::unique_ptr<TRespTecConf> respTec_;
};
