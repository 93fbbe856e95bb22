#include "fiscal/services/TWebServicesConf.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/IniConfiguracao.h"
#include "fiscal/services/TArquivosConf.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TTabelaServicos.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/CodePage.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/TDFeSSL.h"
#include "resources/TabelaServicosSefaz.h"

#include <QFile>

namespace {

const QString kSecaoDFe = QStringLiteral("DFe");
const QString kSecaoProxy = QStringLiteral("Proxy");

// The lines of a single-byte table text.
QStringList LinhasDaTabela(const QByteArray& bytes)
{
    QString texto = DeWindows1252(bytes);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace('\r', '\n');
    QStringList linhas = texto.split('\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    return linhas;
}

// Reads and checks a table file; false with the reason when it cannot be read or is refused.
bool LeTabelaArquivo(const QString& arquivo, QStringList& linhas, QString& erro)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        erro = entrada.errorString();
        return false;
    }
    linhas = LinhasDaTabela(entrada.readAll());
    erro = TTabelaServicos::VerificaEnderecos(linhas);
    return erro.isEmpty();
}

} // namespace

TWebServicesConf::TWebServicesConf(TConfiguracoes& AConfiguracoes)
    : fpConfiguracoes(AConfiguracoes)
{
}

TWebServicesConf::~TWebServicesConf()
{
    fProxyPass.fill('\0');
}

void TWebServicesConf::SetUF(const QString& valor)
{
    const int codigo = UFToCodigoUF(valor);
    if (codigo < 0)
        return;
    fUF = valor;
    fUFCodigo = codigo;
}

int TWebServicesConf::AmbienteCodigo() const
{
    return TipoAmbienteToStr(Ambiente).toInt();
}

void TWebServicesConf::SetProxyHost(const QString& valor)
{
    fpConfiguracoes.MudaNoSSL(fProxyHost, valor, [&valor](TDFeSSL& ssl) { ssl.ProxyHost = valor; });
}

void TWebServicesConf::SetProxyPort(const QString& valor)
{
    fpConfiguracoes.MudaNoSSL(fProxyPort, valor, [&valor](TDFeSSL& ssl) { ssl.ProxyPort = valor; });
}

void TWebServicesConf::SetProxyUser(const QString& valor)
{
    fpConfiguracoes.MudaNoSSL(fProxyUser, valor, [&valor](TDFeSSL& ssl) { ssl.ProxyUser = valor; });
}

void TWebServicesConf::SetProxyPass(const QString& valor)
{
    fpConfiguracoes.MudaNoSSL(fProxyPass, valor, [&valor](TDFeSSL& ssl) { ssl.ProxyPass = valor; });
}

void TWebServicesConf::SetTimeOut(int valor)
{
    fpConfiguracoes.MudaNoSSL(fTimeOut, valor, [&valor](TDFeSSL& ssl) { ssl.TimeOut = valor; });
}

void TWebServicesConf::SetTimeOutPorThread(bool valor)
{
    fpConfiguracoes.MudaNoSSL(fTimeOutPorThread, valor, [&valor](TDFeSSL& ssl) { ssl.TimeOutPorThread = valor; });
}

void TWebServicesConf::SetSSLType(TSSLType valor)
{
    fpConfiguracoes.MudaNoSSL(fSSLType, valor, [&valor](TDFeSSL& ssl) { ssl.SSLType = valor; });
}

void TWebServicesConf::SetTentativas(int valor)
{
    fTentativas = valor <= 0 ? 5 : valor;
}

void TWebServicesConf::SetIntervaloTentativas(unsigned valor)
{
    fIntervaloTentativas = valor <= 1000 ? 1000 : valor;
}

void TWebServicesConf::SetTimeZoneConf(const TTimeZoneConf& valor)
{
    TTimeZoneConf nova;
    nova.Modo = valor.Modo;
    if (valor.Modo == TTimeZoneModoDeteccao::tzManual) {
        TFusoHorario prova;
        prova.SetTextoManual(valor.TimeZoneStr);
        nova.TimeZoneStr = valor.TimeZoneStr;
    }
    fTimeZoneConf = nova;
}

void TWebServicesConf::LerParams()
{
    if (!LerParamsIniServicos())
        LerParamsInterno();
}

bool TWebServicesConf::LerParamsIniServicos()
{
    const QString arquivo = fpConfiguracoes.Arquivos().IniServicos().trimmed();
    if (arquivo.isEmpty() || !QFile::exists(arquivo))
        return false;
    QStringList linhas;
    QString erro;
    if (!LeTabelaArquivo(arquivo, linhas, erro)) {
        GravaLog(QStringLiteral("Tabela de serviços SEFAZ recusada: %1: %2").arg(arquivo, erro));
        return false;
    }
    Params = linhas;
    GravaLog(QStringLiteral("Tabela de serviços SEFAZ: arquivo %1").arg(arquivo));
    return true;
}

void TWebServicesConf::LerParamsInterno()
{
    QByteArray conteudo;
    if (!LeTabelaServicosSefaz(ResourceName, conteudo))
        throw EVEZuDFeException(QStringLiteral("Recurso não encontrado: ") + ResourceName);
    Params = LinhasDaTabela(conteudo);
    GravaLog(QStringLiteral("Tabela de serviços SEFAZ: tabela interna %1").arg(ResourceName));
}

void TWebServicesConf::LerParamsDeArquivo(const QString& NomeArqParams)
{
    if (!QFile::exists(NomeArqParams))
        throw EVEZuDFeException(QStringLiteral("Arquivo de Parâmetro não encontrado: ") + NomeArqParams);
    QStringList linhas;
    QString erro;
    if (!LeTabelaArquivo(NomeArqParams, linhas, erro))
        throw EVEZuDFeException(QStringLiteral("Tabela de serviços SEFAZ recusada: %1: %2").arg(NomeArqParams, erro));
    Params = linhas;
    GravaLog(QStringLiteral("Tabela de serviços SEFAZ: arquivo %1").arg(NomeArqParams));
}

void TWebServicesConf::Assign(const TWebServicesConf& DeWebServicesConf)
{
    Visualizar = DeWebServicesConf.Visualizar;
    SetUF(DeWebServicesConf.UF());
    Ambiente = DeWebServicesConf.Ambiente;
    SetProxyHost(DeWebServicesConf.ProxyHost());
    SetProxyPort(DeWebServicesConf.ProxyPort());
    SetProxyUser(DeWebServicesConf.ProxyUser());
    SetProxyPass(DeWebServicesConf.ProxyPass());
    AguardarConsultaRet = DeWebServicesConf.AguardarConsultaRet;
    SetTentativas(DeWebServicesConf.Tentativas());
    SetIntervaloTentativas(DeWebServicesConf.IntervaloTentativas());
    AjustaAguardaConsultaRet = DeWebServicesConf.AjustaAguardaConsultaRet;
    Salvar = DeWebServicesConf.Salvar;
    Params = DeWebServicesConf.Params;
    SetTimeOut(DeWebServicesConf.TimeOut());
    SetTimeOutPorThread(DeWebServicesConf.TimeOutPorThread());
    QuebradeLinha = DeWebServicesConf.QuebradeLinha;
    SetTimeZoneConf(DeWebServicesConf.TimeZoneConf());
    SetSSLType(DeWebServicesConf.SSLType());
    ResourceName = DeWebServicesConf.ResourceName;
}

void TWebServicesConf::GravarIni(TIniFile& AIni) const
{
    AIni.WriteString(kSecaoDFe, QStringLiteral("UF"), fUF);
    GravaEnumIni(AIni, kSecaoDFe, QStringLiteral("TimeZone.Modo"), fTimeZoneConf.Modo);
    AIni.WriteString(kSecaoDFe, QStringLiteral("TimeZone.Str"), fTimeZoneConf.TimeZoneStr);
    AIni.WriteString(kSecaoProxy, QStringLiteral("Servidor"), fProxyHost);
    AIni.WriteString(kSecaoProxy, QStringLiteral("Porta"), fProxyPort);
    AIni.WriteString(kSecaoProxy, QStringLiteral("Usuario"), fProxyUser);
    fpConfiguracoes.GravarSegredoIni(AIni, kSecaoProxy, QStringLiteral("Senha"), fProxyPass.toUtf8());
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    GravaEnumIni(AIni, secao, QStringLiteral("Ambiente"), Ambiente);
    GravaBoolIni(AIni, secao, QStringLiteral("SalvarWS"), Salvar);
    AIni.WriteInteger(secao, QStringLiteral("Timeout"), fTimeOut);
    GravaBoolIni(AIni, secao, QStringLiteral("TimeoutPorThread"), fTimeOutPorThread);
    GravaBoolIni(AIni, secao, QStringLiteral("Visualizar"), Visualizar);
    GravaBoolIni(AIni, secao, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    AIni.WriteInteger(secao, QStringLiteral("AguardarConsultaRet"), static_cast<int>(AguardarConsultaRet));
    AIni.WriteInteger(secao, QStringLiteral("IntervaloTentativas"), static_cast<int>(fIntervaloTentativas));
    AIni.WriteInteger(secao, QStringLiteral("Tentativas"), fTentativas);
    GravaEnumIni(AIni, secao, QStringLiteral("SSLType"), fSSLType);
    AIni.WriteString(secao, QStringLiteral("QuebradeLinha"), QuebradeLinha);
}

void TWebServicesConf::LerIni(const TIniFile& AIni)
{
    SetUF(AIni.ReadString(kSecaoDFe, QStringLiteral("UF"), fUF));
    TTimeZoneConf fuso;
    fuso.Modo = LeEnumIni(
        AIni, kSecaoDFe, QStringLiteral("TimeZone.Modo"), fTimeZoneConf.Modo, TTimeZoneModoDeteccao::tzManual);
    fuso.TimeZoneStr = AIni.ReadString(kSecaoDFe, QStringLiteral("TimeZone.Str"), fTimeZoneConf.TimeZoneStr);
    SetTimeZoneConf(fuso);
    SetProxyHost(AIni.ReadString(kSecaoProxy, QStringLiteral("Servidor"), fProxyHost));
    SetProxyPort(AIni.ReadString(kSecaoProxy, QStringLiteral("Porta"), fProxyPort));
    SetProxyUser(AIni.ReadString(kSecaoProxy, QStringLiteral("Usuario"), fProxyUser));
    QByteArray senha;
    if (fpConfiguracoes.LerSegredoIni(AIni, kSecaoProxy, QStringLiteral("Senha"), senha))
        SetProxyPass(QString::fromUtf8(senha));
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    Ambiente = LeEnumIni(AIni, secao, QStringLiteral("Ambiente"), Ambiente, TnfTipoAmbiente::taHomologacao);
    Salvar = LeBoolIni(AIni, secao, QStringLiteral("SalvarWS"), Salvar);
    SetTimeOut(AIni.ReadInteger(secao, QStringLiteral("Timeout"), fTimeOut));
    SetTimeOutPorThread(LeBoolIni(AIni, secao, QStringLiteral("TimeoutPorThread"), fTimeOutPorThread));
    Visualizar = LeBoolIni(AIni, secao, QStringLiteral("Visualizar"), Visualizar);
    AjustaAguardaConsultaRet
        = LeBoolIni(AIni, secao, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    AguardarConsultaRet = static_cast<unsigned>(
        qMax(0, AIni.ReadInteger(secao, QStringLiteral("AguardarConsultaRet"), static_cast<int>(AguardarConsultaRet))));
    SetIntervaloTentativas(static_cast<unsigned>(qMax(
        0, AIni.ReadInteger(secao, QStringLiteral("IntervaloTentativas"), static_cast<int>(fIntervaloTentativas)))));
    SetTentativas(AIni.ReadInteger(secao, QStringLiteral("Tentativas"), fTentativas));
    SetSSLType(LeEnumIni(AIni, secao, QStringLiteral("SSLType"), fSSLType, TSSLType::LT_SSHv2));
    QuebradeLinha = AIni.ReadString(secao, QStringLiteral("QuebradeLinha"), QuebradeLinha);
}
