#include "fiscal/services/TCertificadosConf.h"

#include "fiscal/services/IniConfiguracao.h"
#include "fiscal/services/TConfiguracoes.h"
#include "platform/security/TDFeSSL.h"

namespace {

const QString kSecaoDFe = QStringLiteral("DFe");

void Apaga(QByteArray& segredo)
{
    segredo.fill('\0');
    segredo.clear();
}

} // namespace

TCertificadosConf::TCertificadosConf(TConfiguracoes& AConfiguracoes)
    : fpConfiguracoes(AConfiguracoes)
{
}

TCertificadosConf::~TCertificadosConf()
{
    Apaga(fDadosPFX);
    Apaga(fSenha);
}

void TCertificadosConf::SetURLPFX(const QString& valor)
{
    fpConfiguracoes.MudaNoSSL(fURLPFX, valor, [&valor](TDFeSSL& ssl) { ssl.SetURLPFX(valor); });
}

void TCertificadosConf::SetArquivoPFX(const QString& valor)
{
    fpConfiguracoes.MudaNoSSL(fArquivoPFX, valor, [&valor](TDFeSSL& ssl) { ssl.SetArquivoPFX(valor); });
}

void TCertificadosConf::SetDadosPFX(const QByteArray& valor)
{
    if (valor == fDadosPFX)
        return;
    Apaga(fDadosPFX);
    fDadosPFX = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL())
        ssl->SetDadosPFX(valor);
}

void TCertificadosConf::SetNumeroSerie(const QString& valor)
{
    QString serie = valor;
    serie.remove(' ');
    serie = serie.toUpper().trimmed();
    fpConfiguracoes.MudaNoSSL(fNumeroSerie, serie, [&serie](TDFeSSL& ssl) { ssl.SetNumeroSerie(serie); });
}

void TCertificadosConf::SetSenha(const QByteArray& valor)
{
    if (valor == fSenha)
        return;
    Apaga(fSenha);
    fSenha = valor;
    if (TDFeSSL* ssl = fpConfiguracoes.SSL())
        ssl->SetSenha(valor);
}

void TCertificadosConf::Assign(const TCertificadosConf& DeCertificadosConf)
{
    SetDadosPFX(DeCertificadosConf.DadosPFX());
    SetSenha(DeCertificadosConf.Senha());
    SetNumeroSerie(DeCertificadosConf.NumeroSerie());
    SetArquivoPFX(DeCertificadosConf.ArquivoPFX());
    SetURLPFX(DeCertificadosConf.URLPFX());
    VerificarValidade = DeCertificadosConf.VerificarValidade;
}

void TCertificadosConf::GravarIni(TIniFile& AIni) const
{
    AIni.WriteString(kSecaoDFe, QStringLiteral("URLPFX"), fURLPFX);
    AIni.WriteString(kSecaoDFe, QStringLiteral("ArquivoPFX"), fArquivoPFX);
    // The whole PKCS#12 (certificate and private key): a secret like its password.
    fpConfiguracoes.GravarSegredoIni(AIni, kSecaoDFe, QStringLiteral("DadosPFX"), fDadosPFX);
    AIni.WriteString(kSecaoDFe, QStringLiteral("NumeroSerie"), fNumeroSerie);
    fpConfiguracoes.GravarSegredoIni(AIni, kSecaoDFe, QStringLiteral("Senha"), fSenha);
    GravaBoolIni(AIni, kSecaoDFe, QStringLiteral("VerificarValidade"), VerificarValidade);
}

void TCertificadosConf::LerIni(const TIniFile& AIni)
{
    SetURLPFX(AIni.ReadString(kSecaoDFe, QStringLiteral("URLPFX"), fURLPFX));
    SetArquivoPFX(AIni.ReadString(kSecaoDFe, QStringLiteral("ArquivoPFX"), fArquivoPFX));
    QByteArray segredo;
    if (fpConfiguracoes.LerSegredoIni(AIni, kSecaoDFe, QStringLiteral("DadosPFX"), segredo))
        SetDadosPFX(segredo);
    Apaga(segredo);
    SetNumeroSerie(AIni.ReadString(kSecaoDFe, QStringLiteral("NumeroSerie"), fNumeroSerie));
    if (fpConfiguracoes.LerSegredoIni(AIni, kSecaoDFe, QStringLiteral("Senha"), segredo))
        SetSenha(segredo);
    Apaga(segredo);
    VerificarValidade = LeBoolIni(AIni, kSecaoDFe, QStringLiteral("VerificarValidade"), VerificarValidade);
}
