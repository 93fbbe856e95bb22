#pragma once
// The general part of the fiscal configuration: the SSL adapter's libraries, the emission type,
// what is saved of each service call, the tag writer's alert format and text clean-up.

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TiposConfiguracao.h"
#include "platform/security/TiposSSL.h"

#include <QString>

class TConfiguracoes;
class TIniFile;

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes& AConfiguracoes);
    virtual ~TGeralConf() = default;
    TGeralConf(const TGeralConf&) = delete;
    TGeralConf& operator=(const TGeralConf&) = delete;

    TConfiguracoes& Configuracoes() const { return fpConfiguracoes; }

    // Setting the bundle sets the three libraries; setting one library passes it to the SSL adapter
    // and makes the bundle the one whose three libraries match (libCustom when none does).
    TSSLLib SSLLib() const { return fSSLLib; }
    void SetSSLLib(TSSLLib valor);
    TSSLCryptLib SSLCryptLib() const { return fSSLCryptLib; }
    void SetSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return fSSLHttpLib; }
    void SetSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return fSSLXmlSignLib; }
    void SetSSLXmlSignLib(TSSLXmlSignLib valor);

    // The emission type of new documents; it also chooses the contingency web services.
    TnfTipoEmissao FormaEmissao = TnfTipoEmissao::teNormal;
    int FormaEmissaoCodigo() const;
    // Saves the request and answer messages of each service call. Off by default: they carry the
    // consumer's CPF and name, and the CSC administration messages carry the CSC itself.
    bool Salvar = false;
    bool ExibirErroSchema = true;
    // The stored format when it holds one of the placeholders, otherwise the default format.
    QString FormatoAlerta() const;
    void SetFormatoAlerta(const QString& valor) { fFormatoAlerta = valor; }
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    bool ValidarDigest = true;

    virtual void Assign(const TGeralConf& DeGeralConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

protected:
    TConfiguracoes& fpConfiguracoes;

private:
    void GuardaCryptLib(TSSLCryptLib valor);
    void GuardaHttpLib(TSSLHttpLib valor);
    void GuardaXmlSignLib(TSSLXmlSignLib valor);
    void CalculaSSLLib();

    TSSLLib fSSLLib = TSSLLib::libNone;
    TSSLCryptLib fSSLCryptLib = TSSLCryptLib::cryNone;
    TSSLHttpLib fSSLHttpLib = TSSLHttpLib::httpNone;
    TSSLXmlSignLib fSSLXmlSignLib = TSSLXmlSignLib::xsNone;
    QString fFormatoAlerta;
};
