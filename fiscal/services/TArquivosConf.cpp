#include "fiscal/services/TArquivosConf.h"

#include "fiscal/model/ConversaoEventos.h"
#include "fiscal/services/IniConfiguracao.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TVEZuDFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "platform/security/TDFeSSL.h"
#include "platform/security/VEZuValidador.h"

#include <QDir>

namespace {

QString SemBarraFinal(QString caminho)
{
    while (caminho.size() > 1 && caminho.endsWith('/'))
        caminho.chop(1);
    return caminho;
}

// The ASCII letters and digits of a text.
QString LetrasEDigitos(const QString& texto)
{
    QString resultado;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            resultado += c;
    }
    return resultado;
}

} // namespace

TArquivosConf::TArquivosConf(TConfiguracoes& AConfiguracoes)
    : fpConfiguracoes(AConfiguracoes)
{
}

QString TArquivosConf::CaminhoLocal(const QString& caminho)
{
    const QString limpo = caminho.trimmed();
    if (limpo.isEmpty())
        return QString();
    const QString local = CaminhoTerminal(limpo);
    return QDir::isRelativePath(local) ? PastaTerminal() + local : local;
}

QString TArquivosConf::ComBarra(const QString& caminho)
{
    return caminho.endsWith('/') ? caminho : caminho + '/';
}

QString TArquivosConf::Preenchido(QString& campo, const QString& padrao) const
{
    if (campo.trimmed().isEmpty() && fpConfiguracoes.Owner())
        campo = padrao;
    return campo;
}

QString TArquivosConf::PathSalvar() const
{
    const QString valor = CaminhoLocal(Preenchido(fPathSalvar, PastaTerminal() + QStringLiteral("Docs")));
    return valor.isEmpty() ? valor : ComBarra(valor);
}

QString TArquivosConf::PathSchemas() const
{
    const QString valor = CaminhoLocal(Preenchido(fPathSchemas, PastaTerminal() + QStringLiteral("Schemas")));
    return valor.isEmpty() ? valor : ComBarra(valor);
}

QString TArquivosConf::IniServicos() const
{
    return CaminhoLocal(Preenchido(
        fIniServicos, PastaTerminal() + fpConfiguracoes.WebServices().ResourceName + QStringLiteral(".ini")));
}

void TArquivosConf::SetSepararPorMes(bool valor)
{
    fSepararPorMes = valor;
    if (!valor)
        fSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool valor)
{
    fSepararPorDia = valor;
    if (valor)
        fSepararPorMes = true;
}

QString TArquivosConf::GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ, const QString& IE,
    const QDateTime& Data, const QString& ModeloDescr)
{
    QString pasta = APath.trimmed().isEmpty() ? PathSalvar() : CaminhoLocal(APath);
    if (OrdenacaoPath.IsEmpty()) {
        if (SepararPorCNPJ)
            OrdenacaoPath.Add(TTagOrdenacaoPath::opCNPJ);
        if (SepararPorIE)
            OrdenacaoPath.Add(TTagOrdenacaoPath::opIE);
        if (SepararPorModelo)
            OrdenacaoPath.Add(TTagOrdenacaoPath::opModelo);
        if (SepararPorAno || fSepararPorMes || fSepararPorDia)
            OrdenacaoPath.Add(TTagOrdenacaoPath::opData);
        if (AdicionarLiteral)
            OrdenacaoPath.Add(TTagOrdenacaoPath::opLiteral);
    }
    for (int i = 0; i < OrdenacaoPath.Count(); ++i) {
        switch (OrdenacaoPath.Items(i).Item) {
        case TTagOrdenacaoPath::opCNPJ: {
            QString digitos = VEZuValidador::Digitos(CNPJ);
            if (digitos.isEmpty()) {
                if (TDFeSSL* ssl = fpConfiguracoes.SSL())
                    digitos = VEZuValidador::Digitos(ssl->CertCNPJ());
            }
            if (!digitos.isEmpty())
                pasta = ComBarra(pasta) + digitos;
            break;
        }
        case TTagOrdenacaoPath::opModelo: {
            QString modelo = ModeloDescr;
            if (modelo.isEmpty() && fpConfiguracoes.Owner())
                modelo = fpConfiguracoes.Owner()->GetNomeModeloDFe();
            pasta = ComBarra(pasta) + modelo;
            break;
        }
        case TTagOrdenacaoPath::opData: {
            const QDateTime momento = Data.isValid() ? Data : Agora();
            if (SepararPorAno)
                pasta = ComBarra(pasta) + FormatDateTime(QStringLiteral("yyyy"), momento);
            if (fSepararPorMes)
                pasta = ComBarra(pasta)
                    + FormatDateTime(SepararPorAno ? QStringLiteral("mm") : QStringLiteral("yyyymm"), momento);
            if (fSepararPorDia)
                pasta = ComBarra(pasta) + FormatDateTime(QStringLiteral("dd"), momento);
            break;
        }
        case TTagOrdenacaoPath::opLiteral:
            if (!ALiteral.isEmpty() && !SemBarraFinal(pasta).endsWith(ALiteral))
                pasta = ComBarra(pasta) + ALiteral;
            break;
        case TTagOrdenacaoPath::opIE: {
            const QString digitos = VEZuValidador::Digitos(IE);
            if (!digitos.isEmpty())
                pasta = ComBarra(pasta) + digitos;
            break;
        }
        case TTagOrdenacaoPath::opNenhum:
            break;
        }
    }
    QDir().mkpath(pasta);
    return pasta;
}

QString TArquivosConf::BaseDownload(const QString& xNome)
{
    if (DownloadDFe.PathDownload.trimmed().isEmpty())
        DownloadDFe.PathDownload = PathSalvar();
    QString base = CaminhoLocal(DownloadDFe.PathDownload);
    const QString nome = LetrasEDigitos(xNome);
    if (DownloadDFe.SepararPorNome && !nome.isEmpty())
        base = ComBarra(base) + nome;
    return base;
}

QString TArquivosConf::GetPathDownload(
    const QString& xNome, const QString& CNPJ, const QString& IE, const QDateTime& Data)
{
    return GetPath(BaseDownload(xNome), QStringLiteral("Down"), CNPJ, IE, Data);
}

QString TArquivosConf::GetPathDownloadEvento(
    TnfTpEvento tipoEvento, const QString& xNome, const QString& CNPJ, const QString& IE, const QDateTime& Data)
{
    return ComNivelEvento(GetPath(BaseDownload(xNome), QStringLiteral("Evento"), CNPJ, IE, Data), tipoEvento);
}

QString TArquivosConf::ComNivelEvento(const QString& pasta, TnfTpEvento tipoEvento) const
{
    if (!AdicionarLiteral)
        return pasta;
    const QString resultado = ComBarra(pasta) + TpEventoToNome(tipoEvento);
    QDir().mkpath(resultado);
    return resultado;
}

void TArquivosConf::Assign(const TArquivosConf& DeArquivosConf)
{
    fPathSalvar = DeArquivosConf.PathSalvar();
    fPathSchemas = DeArquivosConf.PathSchemas();
    fIniServicos = DeArquivosConf.IniServicos();
    Salvar = DeArquivosConf.Salvar;
    AdicionarLiteral = DeArquivosConf.AdicionarLiteral;
    SepararPorCNPJ = DeArquivosConf.SepararPorCNPJ;
    SepararPorIE = DeArquivosConf.SepararPorIE;
    SepararPorModelo = DeArquivosConf.SepararPorModelo;
    SepararPorAno = DeArquivosConf.SepararPorAno;
    SetSepararPorMes(DeArquivosConf.SepararPorMes());
    SetSepararPorDia(DeArquivosConf.SepararPorDia());
    DownloadDFe = DeArquivosConf.DownloadDFe;
    OrdenacaoPath.Clear();
    for (int i = 0; i < DeArquivosConf.OrdenacaoPath.Count(); ++i)
        OrdenacaoPath.Add(DeArquivosConf.OrdenacaoPath.Items(i).Item);
}

void TArquivosConf::GravarIni(TIniFile& AIni) const
{
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    AIni.WriteString(secao, QStringLiteral("PathSalvar"), PathSalvar());
    AIni.WriteString(secao, QStringLiteral("PathSchemas"), PathSchemas());
    AIni.WriteString(secao, QStringLiteral("IniServicos"), IniServicos());
    GravaBoolIni(AIni, secao, QStringLiteral("SalvarArq"), Salvar);
    GravaBoolIni(AIni, secao, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    GravaBoolIni(AIni, secao, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    GravaBoolIni(AIni, secao, QStringLiteral("SepararPorIE"), SepararPorIE);
    GravaBoolIni(AIni, secao, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    GravaBoolIni(AIni, secao, QStringLiteral("SepararPorAno"), SepararPorAno);
    GravaBoolIni(AIni, secao, QStringLiteral("SepararPorMes"), fSepararPorMes);
    GravaBoolIni(AIni, secao, QStringLiteral("SepararPorDia"), fSepararPorDia);
    AIni.WriteString(secao, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
    GravaBoolIni(AIni, secao, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}

void TArquivosConf::LerIni(const TIniFile& AIni)
{
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    fPathSalvar = AIni.ReadString(secao, QStringLiteral("PathSalvar"), fPathSalvar);
    fPathSchemas = AIni.ReadString(secao, QStringLiteral("PathSchemas"), fPathSchemas);
    fIniServicos = AIni.ReadString(secao, QStringLiteral("IniServicos"), fIniServicos);
    Salvar = LeBoolIni(AIni, secao, QStringLiteral("SalvarArq"), Salvar);
    AdicionarLiteral = LeBoolIni(AIni, secao, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    SepararPorCNPJ = LeBoolIni(AIni, secao, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    SepararPorIE = LeBoolIni(AIni, secao, QStringLiteral("SepararPorIE"), SepararPorIE);
    SepararPorModelo = LeBoolIni(AIni, secao, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    SepararPorAno = LeBoolIni(AIni, secao, QStringLiteral("SepararPorAno"), SepararPorAno);
    SetSepararPorMes(LeBoolIni(AIni, secao, QStringLiteral("SepararPorMes"), fSepararPorMes));
    SetSepararPorDia(LeBoolIni(AIni, secao, QStringLiteral("SepararPorDia"), fSepararPorDia));
    DownloadDFe.PathDownload
        = AIni.ReadString(secao, QStringLiteral("Download.PathDownload"), DownloadDFe.PathDownload);
    DownloadDFe.SepararPorNome
        = LeBoolIni(AIni, secao, QStringLiteral("Download.SepararPorNome"), DownloadDFe.SepararPorNome);
}
