#include "fiscal/services/TConfiguracoes.h"

#include "fiscal/services/TArquivosConf.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TRespTecConf.h"
#include "fiscal/services/TVEZuDFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/TIniFile.h"
#include "platform/security/CifraSegredo.h"

#include <QCryptographicHash>

namespace {

QByteArray ChaveInstalacao()
{
    QByteArray chave;
    return ChaveSegredosInstalacao(chave) ? chave : QByteArray();
}

} // namespace

TConfiguracoes::TConfiguracoes(TVEZuDFe* AOwner)
    : TConfiguracoes(AOwner, QString())
{
}

TConfiguracoes::TConfiguracoes(TVEZuDFe* AOwner, const QString& aSessaoIni)
    : ChaveCryptINI(ChaveInstalacao())
    , owner_(AOwner)
    , sessaoIni_(aSessaoIni)
    , geral_(std::make_unique<TGeralConf>(*this))
    , webServices_(std::make_unique<TWebServicesConf>(*this))
    , certificados_(std::make_unique<TCertificadosConf>(*this))
    , arquivos_(std::make_unique<TArquivosConf>(*this))
    , respTec_(std::make_unique<TRespTecConf>(*this))
{
}

std::unique_ptr<TConfiguracoes> TConfiguracoes::CreateNomearSessao(TVEZuDFe* AOwner, const QString& aSessaoIni)
{
    return std::unique_ptr<TConfiguracoes>(new TConfiguracoes(AOwner, aSessaoIni));
}

TConfiguracoes::~TConfiguracoes()
{
    ChaveCryptINI.fill('\0');
}

TDFeSSL* TConfiguracoes::SSL() const
{
    return owner_ ? &owner_->SSL : nullptr;
}

void TConfiguracoes::TrocaGeral(std::unique_ptr<TGeralConf> geral)
{
    geral_ = std::move(geral);
}

void TConfiguracoes::TrocaArquivos(std::unique_ptr<TArquivosConf> arquivos)
{
    arquivos_ = std::move(arquivos);
}

void TConfiguracoes::Assign(const TConfiguracoes& DeConfiguracoes)
{
    geral_->Assign(DeConfiguracoes.Geral());
    webServices_->Assign(DeConfiguracoes.WebServices());
    certificados_->Assign(DeConfiguracoes.Certificados());
    arquivos_->Assign(DeConfiguracoes.Arquivos());
    respTec_->Assign(DeConfiguracoes.RespTec());
}

void TConfiguracoes::GravarIni(TIniFile& AIni) const
{
    geral_->GravarIni(AIni);
    webServices_->GravarIni(AIni);
    certificados_->GravarIni(AIni);
    arquivos_->GravarIni(AIni);
    respTec_->GravarIni(AIni);
}

void TConfiguracoes::LerIni(const TIniFile& AIni)
{
    geral_->LerIni(AIni);
    webServices_->LerIni(AIni);
    certificados_->LerIni(AIni);
    arquivos_->LerIni(AIni);
    respTec_->LerIni(AIni);
}

void TConfiguracoes::LerParams(const QString& NomeArqParams)
{
    webServices_->LerParamsDeArquivo(NomeArqParams);
}

QByteArray TConfiguracoes::ChaveCifra() const
{
    if (ChaveCryptINI.isEmpty() || ChaveCryptINI.size() == 32)
        return ChaveCryptINI;
    return QCryptographicHash::hash(ChaveCryptINI, QCryptographicHash::Sha256);
}

void TConfiguracoes::GravarSegredoIni(
    TIniFile& AIni, const QString& secao, const QString& chave, const QByteArray& valor) const
{
    const QByteArray cifra = ChaveCifra();
    if (cifra.isEmpty())
        return;
    AIni.WriteString(secao, chave, valor.isEmpty() ? QString() : CifraSegredo(cifra, valor));
}

bool TConfiguracoes::LerSegredoIni(
    const TIniFile& AIni, const QString& secao, const QString& chave, QByteArray& valor) const
{
    const QByteArray cifra = ChaveCifra();
    if (cifra.isEmpty() || !AIni.ValueExists(secao, chave))
        return false;
    const QString guardado = AIni.ReadString(secao, chave, QString());
    if (guardado.isEmpty()) {
        valor.clear();
        return true;
    }
    QByteArray claro;
    if (!DecifraSegredo(cifra, guardado, claro)) {
        GravaLog(
            QStringLiteral("Configuração fiscal: [%1] %2 não pôde ser decifrado e foi ignorado").arg(secao, chave));
        return false;
    }
    valor = claro;
    return true;
}
