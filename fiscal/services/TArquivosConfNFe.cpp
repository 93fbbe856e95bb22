#include "fiscal/services/TArquivosConfNFe.h"

#include "fiscal/services/IniConfiguracao.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TVEZuDFe.h"

namespace {
const QString kSecaoNFe = QStringLiteral("NFe");
} // namespace

TArquivosConfNFe::TArquivosConfNFe(TConfiguracoes& AConfiguracoes)
    : TArquivosConf(AConfiguracoes)
{
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& Data, const QString& CNPJ, const QString& IE, int Modelo)
{
    QString nome;
    if (Modelo == 55)
        nome = QStringLiteral("NFe");
    else if (Modelo == 65)
        nome = QStringLiteral("NFCe");
    else if (Modelo == 0)
        nome = fpConfiguracoes.Owner() ? fpConfiguracoes.Owner()->GetNomeModeloDFe() : QStringLiteral("NFe");
    return GetPath(PathNFe, nome, CNPJ, IE, Data, nome);
}

QString TArquivosConfNFe::GetPathEvento(
    TnfTpEvento tipoEvento, const QString& CNPJ, const QString& IE, const QDateTime& Data)
{
    return ComNivelEvento(GetPath(PathEvento, QStringLiteral("Evento"), CNPJ, IE, Data), tipoEvento);
}

QString TArquivosConfNFe::GetPathInu(const QString& CNPJ, const QString& IE)
{
    return GetPath(PathInu, QStringLiteral("Inu"), CNPJ, IE);
}

void TArquivosConfNFe::Assign(const TArquivosConf& DeArquivosConf)
{
    TArquivosConf::Assign(DeArquivosConf);
    const auto* de = dynamic_cast<const TArquivosConfNFe*>(&DeArquivosConf);
    if (!de)
        return;
    EmissaoPathNFe = de->EmissaoPathNFe;
    SalvarEvento = de->SalvarEvento;
    SalvarApenasNFeProcessadas = de->SalvarApenasNFeProcessadas;
    NormatizarMunicipios = de->NormatizarMunicipios;
    PathNFe = de->PathNFe;
    PathInu = de->PathInu;
    PathEvento = de->PathEvento;
    PathArquivoMunicipios = de->PathArquivoMunicipios;
}

void TArquivosConfNFe::GravarIni(TIniFile& AIni) const
{
    TArquivosConf::GravarIni(AIni);
    GravaBoolIni(AIni, kSecaoNFe, QStringLiteral("SalvarEvento"), SalvarEvento);
    GravaBoolIni(AIni, kSecaoNFe, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
    GravaBoolIni(AIni, kSecaoNFe, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
    GravaBoolIni(AIni, kSecaoNFe, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    AIni.WriteString(kSecaoNFe, QStringLiteral("PathNFe"), PathNFe);
    AIni.WriteString(kSecaoNFe, QStringLiteral("PathInu"), PathInu);
    AIni.WriteString(kSecaoNFe, QStringLiteral("PathEvento"), PathEvento);
    AIni.WriteString(kSecaoNFe, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const TIniFile& AIni)
{
    TArquivosConf::LerIni(AIni);
    SalvarEvento = LeBoolIni(AIni, kSecaoNFe, QStringLiteral("SalvarEvento"), SalvarEvento);
    SalvarApenasNFeProcessadas
        = LeBoolIni(AIni, kSecaoNFe, QStringLiteral("SalvarApenasNFeProcessadas"), SalvarApenasNFeProcessadas);
    EmissaoPathNFe = LeBoolIni(AIni, kSecaoNFe, QStringLiteral("EmissaoPathNFe"), EmissaoPathNFe);
    NormatizarMunicipios = LeBoolIni(AIni, kSecaoNFe, QStringLiteral("NormatizarMunicipios"), NormatizarMunicipios);
    PathNFe = AIni.ReadString(kSecaoNFe, QStringLiteral("PathNFe"), PathNFe);
    PathInu = AIni.ReadString(kSecaoNFe, QStringLiteral("PathInu"), PathInu);
    PathEvento = AIni.ReadString(kSecaoNFe, QStringLiteral("PathEvento"), PathEvento);
    PathArquivoMunicipios = AIni.ReadString(kSecaoNFe, QStringLiteral("PathArquivoMunicipios"), PathArquivoMunicipios);
}
