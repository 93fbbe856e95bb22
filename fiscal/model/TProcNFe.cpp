#include "fiscal/model/TProcNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/MolduraNFe.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/model/TiposConversao.h"

#include <QFile>

namespace {

const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");

bool LeArquivo(const QString& caminho, QString& texto)
{
    if (caminho.isEmpty() || !QFile::exists(caminho))
        return false;
    TLeitor leitor;
    leitor.CarregarArquivo(caminho);
    texto = leitor.Arquivo;
    return true;
}

// The text between the first `abre` and the next `fecha` after it; empty when either is absent.
QString Entre(const QString& texto, const QString& abre, const QString& fecha)
{
    const qsizetype inicio = texto.indexOf(abre);
    if (inicio < 0)
        return QString();
    const qsizetype fim = texto.indexOf(fecha, inicio + abre.size());
    return fim < 0 ? QString() : texto.mid(inicio + abre.size(), fim - inicio - abre.size());
}

QString Elemento(const QString& nome, const QString& fonte)
{
    return '<' + nome + '>' + Entre(fonte, '<' + nome + '>', QStringLiteral("</") + nome + '>') + QStringLiteral("</")
        + nome + '>';
}

QString Campo(const QString& nome, const QString& valor)
{
    return '<' + nome + '>' + EscaparTextoXML(valor) + QStringLiteral("</") + nome + '>';
}

} // namespace

TProcNFe::TProcNFe()
    : Gerador(std::make_unique<TGerador>())
    , tpAmb(TnfTipoAmbiente::taProducao)
{
}

TProcNFe::~TProcNFe() = default;

void TProcNFe::Assign(const TProcNFe& Source)
{
    PathNFe = Source.PathNFe;
    PathRetConsReciNFe = Source.PathRetConsReciNFe;
    PathRetConsSitNFe = Source.PathRetConsSitNFe;
    tpAmb = Source.tpAmb;
    verAplic = Source.verAplic;
    chNFe = Source.chNFe;
    dhRecbto = Source.dhRecbto;
    nProt = Source.nProt;
    digVal = Source.digVal;
    cStat = Source.cStat;
    xMotivo = Source.xMotivo;
    Versao = Source.Versao;
    cMsg = Source.cMsg;
    xMsg = Source.xMsg;
    XML_NFe = Source.XML_NFe;
    XML_prot = Source.XML_prot;
}

QString TProcNFe::ProtocoloDosCampos() const
{
    const QString uf
        = verAplic.startsWith(QLatin1String("SV")) ? SiglaUF(ApenasDigitos(chNFe).left(2).toInt()) : verAplic.left(2);
    const QString id = nProt.contains(QLatin1String("ID")) ? nProt : QStringLiteral("ID") + nProt;
    QString recebimento;
    if (dhRecbto.isValid()) {
        recebimento = dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (Versao >= QLatin1String("3.10"))
            recebimento += FusoHorarioCompartilhado().OffsetUTC(uf, dhRecbto);
    }
    QString texto = QStringLiteral("<protNFe versao=\"") + EscaparTextoXML(Versao) + QStringLiteral("\"><infProt Id=\"")
        + EscaparTextoXML(id) + QStringLiteral("\">");
    texto += Campo(QStringLiteral("tpAmb"), TipoAmbienteToStr(tpAmb));
    texto += Campo(QStringLiteral("verAplic"), verAplic) + Campo(QStringLiteral("chNFe"), chNFe)
        + Campo(QStringLiteral("dhRecbto"), recebimento) + Campo(QStringLiteral("nProt"), nProt)
        + Campo(QStringLiteral("digVal"), digVal) + Campo(QStringLiteral("cStat"), QString::number(cStat))
        + Campo(QStringLiteral("xMotivo"), xMotivo);
    // The authority's message is an optional pair; an empty xMsg would not pass the schema.
    if (!AparaTexto(xMsg).isEmpty())
        texto += Campo(QStringLiteral("cMsg"), QString::number(cMsg)) + Campo(QStringLiteral("xMsg"), xMsg);
    return texto + QStringLiteral("</infProt></protNFe>");
}

QString TProcNFe::ProtocoloDoRecibo()
{
    TLeitor leitor;
    leitor.CarregarArquivo(PathRetConsReciNFe);
    for (int i = 1;; ++i) {
        const QString protocolo = leitor.rExtrai(1, QStringLiteral("protNFe"), QString(), i);
        if (protocolo.isEmpty())
            return QString();
        // Only the protocol of this document's key counts.
        if (leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("chNFe")).toString() == chNFe) {
            nProt = leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("nProt")).toString();
            if (!AparaTexto(nProt).isEmpty()) {
                Gerador->ListaDeAlertas.clear();
                return protocolo;
            }
        }
        Gerador->wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/NFe"), QStringLiteral("Numero do protocolo"),
            kNenhumValor);
    }
}

QString TProcNFe::ProtocoloDaSituacao()
{
    QString a;
    LeArquivo(PathRetConsSitNFe, a);
    const QString status = Entre(a, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).trimmed();
    const bool cancelada
        = status == QLatin1String("101") || status == QLatin1String("151") || status == QLatin1String("155");
    const QString b = cancelada ? Entre(a, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                                : Entre(a, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
    return QStringLiteral("<protNFe versao=\"") + EscaparTextoXML(Versao) + QStringLiteral("\"><infProt Id=\"ID")
        + Entre(b, QStringLiteral("<nProt>"), QStringLiteral("</nProt>")) + QStringLiteral("\">")
        + Elemento(QStringLiteral("tpAmb"), a) + Elemento(QStringLiteral("verAplic"), a)
        + Elemento(QStringLiteral("chNFe"), a) + Elemento(QStringLiteral("dhRecbto"), b)
        + Elemento(QStringLiteral("nProt"), b) + Elemento(QStringLiteral("digVal"), a)
        + Elemento(QStringLiteral("cStat"), a) + Elemento(QStringLiteral("xMotivo"), a)
        + (Entre(a, QStringLiteral("<xMsg>"), QStringLiteral("</xMsg>")).trimmed().isEmpty()
                ? QString()
                : Elemento(QStringLiteral("cMsg"), a) + Elemento(QStringLiteral("xMsg"), a))
        + QStringLiteral("</infProt></protNFe>");
}

bool TProcNFe::GerarXML()
{
    TGerador& g = *Gerador;
    g.ListaDeAlertas.clear();

    if (!XML_NFe.isEmpty() || !XML_prot.isEmpty()) {
        // Text mode: both texts are needed; one alone is no authorised document.
        if (XML_NFe.isEmpty())
            g.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("NFE"), kNenhumValor);
        if (XML_prot.isEmpty())
            g.wAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"), kNenhumValor);
    } else {
        QString documento;
        if (!LeArquivo(PathNFe, documento))
            g.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("NFE"), kArquivoNaoEncontrado);
        chNFe = Entre(documento, QStringLiteral("Id=\"NFe"), QStringLiteral("\""));
        if (AparaTexto(chNFe).isEmpty())
            g.wAlerta(QStringLiteral("XR01"), QStringLiteral("ID/NFE"), QStringLiteral("Numero da chave da NFe"),
                kNenhumValor);

        QString protocolo;
        bool proprios = false;
        if (PathRetConsReciNFe.isEmpty() && PathRetConsSitNFe.isEmpty()) {
            if (!chNFe.isEmpty() || !nProt.isEmpty())
                proprios = true;
            else
                g.wAlerta(QStringLiteral("XR06"), QStringLiteral("RECIBO/SITUAÇÃO"), QStringLiteral("RECIBO/SITUAÇÃO"),
                    kArquivoNaoEncontrado);
        } else if (!PathRetConsReciNFe.isEmpty() && PathRetConsSitNFe.isEmpty()) {
            if (!QFile::exists(PathRetConsReciNFe))
                g.wAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"),
                    kArquivoNaoEncontrado);
            else
                protocolo = ProtocoloDoRecibo();
        } else if (!PathRetConsSitNFe.isEmpty() && PathRetConsReciNFe.isEmpty()) {
            if (!QFile::exists(PathRetConsSitNFe))
                g.wAlerta(QStringLiteral("XR06"), QStringLiteral("SITUAÇÃO"), QStringLiteral("SITUAÇÃO"),
                    kArquivoNaoEncontrado);
            else
                protocolo = ProtocoloDaSituacao();
        }
        if (proprios)
            protocolo = ProtocoloDosCampos();
        XML_NFe = documento;
        XML_prot = protocolo;
    }

    if (!g.ListaDeAlertas.isEmpty() || XML_NFe.isEmpty() || XML_prot.isEmpty())
        return g.ListaDeAlertas.isEmpty() && !XML_NFe.isEmpty() && !XML_prot.isEmpty();

    // The signed element from the parsed tree: a comment or another element of the text could hold
    // another NFe before it.
    QString erro;
    const QString elemento = ElementoNFe(XML_NFe, erro);
    if (elemento.isEmpty() || !elemento.startsWith(QLatin1String("<NFe xmlns"))) {
        g.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("NFE"),
            erro.isEmpty() ? QStringLiteral("Conteúdo inválido") : QStringLiteral("Conteúdo inválido: ") + erro);
        return false;
    }
    g.ArquivoFormatoXML.clear();
    g.wGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
    g.wGrupo(QStringLiteral("nfeProc versao=\"") + EscaparTextoXML(Versao) + QStringLiteral("\" xmlns=\"")
        + QLatin1String(NAMESPACE_NFE) + '"');
    g.wTexto(elemento);
    g.wTexto(XML_prot);
    g.wGrupo(QStringLiteral("/nfeProc"));
    return true;
}
