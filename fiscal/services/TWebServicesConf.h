#pragma once
// The web-service part of the fiscal configuration: the state and environment of the services, the
// proxy, time-outs and retries of the HTTPS calls, the time-zone rule of the messages, and the
// table of the tax authorities' service addresses (`Params`).

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TTimeZoneConf.h"
#include "platform/security/TiposSSL.h"

#include <QString>
#include <QStringList>

class TConfiguracoes;
class TIniFile;

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes& AConfiguracoes);
    virtual ~TWebServicesConf();
    TWebServicesConf(const TWebServicesConf&) = delete;
    TWebServicesConf& operator=(const TWebServicesConf&) = delete;

    TConfiguracoes& Configuracoes() const { return fpConfiguracoes; }

    bool Visualizar = false;
    // Only one of the 27 abbreviations (exact case) is taken; any other value is ignored.
    const QString& UF() const { return fUF; }
    void SetUF(const QString& valor);
    int UFCodigo() const { return fUFCodigo; }
    TnfTipoAmbiente Ambiente = TnfTipoAmbiente::taHomologacao;
    int AmbienteCodigo() const;

    // The proxy and the transport settings pass on to the SSL adapter as they change.
    const QString& ProxyHost() const { return fProxyHost; }
    void SetProxyHost(const QString& valor);
    const QString& ProxyPort() const { return fProxyPort; }
    void SetProxyPort(const QString& valor);
    const QString& ProxyUser() const { return fProxyUser; }
    void SetProxyUser(const QString& valor);
    const QString& ProxyPass() const { return fProxyPass; } // a secret
    void SetProxyPass(const QString& valor);
    int TimeOut() const { return fTimeOut; } // milliseconds
    void SetTimeOut(int valor);
    bool TimeOutPorThread() const { return fTimeOutPorThread; }
    void SetTimeOutPorThread(bool valor);
    TSSLType SSLType() const { return fSSLType; }
    void SetSSLType(TSSLType valor);

    unsigned AguardarConsultaRet = 0; // milliseconds before the first receipt query
    // 0 or less becomes 5.
    int Tentativas() const { return fTentativas; }
    void SetTentativas(int valor);
    // 1000 ms or less becomes 1000.
    unsigned IntervaloTentativas() const { return fIntervaloTentativas; }
    void SetIntervaloTentativas(unsigned valor);
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false; // save the SOAP envelopes of each call
    QString QuebradeLinha = QStringLiteral("|");
    // A fixed offset that is no offset is refused (EVEZuException) and leaves the rule unchanged.
    const TTimeZoneConf& TimeZoneConf() const { return fTimeZoneConf; }
    void SetTimeZoneConf(const TTimeZoneConf& valor);

    // The text of the services table, one line each; loaded on demand by the component.
    QStringList Params;
    // The name of the table built into the program and of its default file beside the program.
    QString ResourceName = QStringLiteral("VEZuServicos");

    // Params := the file `Arquivos.IniServicos` when it exists and is accepted (LerParamsIniServicos),
    // otherwise the table built into the program (LerParamsInterno). The log says which one.
    virtual void LerParams();
    // False when the file is missing or refused (a refused file is logged with the reason).
    virtual bool LerParamsIniServicos();
    // Raises EVEZuDFeException when the program has no table of that name.
    virtual void LerParamsInterno();
    // Params := the lines of that file; raises EVEZuDFeException when it is missing or refused.
    void LerParamsDeArquivo(const QString& NomeArqParams);

    virtual void Assign(const TWebServicesConf& DeWebServicesConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

protected:
    TConfiguracoes& fpConfiguracoes;

private:
    QString fUF = QStringLiteral("SP");
    int fUFCodigo = 35;
    QString fProxyHost, fProxyPort, fProxyUser, fProxyPass;
    int fTimeOut = 5000;
    bool fTimeOutPorThread = false;
    TSSLType fSSLType = TSSLType::LT_TLSv1_2;
    int fTentativas = 5;
    unsigned fIntervaloTentativas = 1000;
    TTimeZoneConf fTimeZoneConf;
};
