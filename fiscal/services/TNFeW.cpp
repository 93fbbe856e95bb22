// The frame of the document: the key and the Id, the NFe (and nfeProc) elements, the order of the
// groups inside infNFe, the NFC-e supplement, the signature block and the protocol.

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/LayoutTXTNFe.h"
#include "fiscal/services/TNFeWRotinas.h"

#include <QRegularExpression>
#include <QtMath>

using namespace TNFeWRotinas;

namespace {

// The infNFe / protNFe attribute of the layout version.
QString AtributoVersao(const QString& versao)
{
    return QStringLiteral("versao=\"") + versao + '"';
}

// Builds the tags by hand rather than through wCampo, so no size check or alert applies. The value
// is escaped here, and an empty one still gives an opening and a closing tag.
QString CampoProtocolo(const char* nome, const QString& valor)
{
    const QString tag = Latin(nome);
    return '<' + tag + '>' + EscaparTextoXML(valor) + QStringLiteral("</") + tag + '>';
}

} // namespace

TNFeW::TNFeW(TNFe* AOwner)
    : Gerador(std::make_unique<TGerador>())
    , NFe(AOwner)
{
    Gerador->ListaTagsForaDoNivel = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
    Gerador->Opcoes->QuebraLinha = QStringLiteral(";");
}

TNFeW::~TNFeW() = default;

QString TNFeW::ObterNomeArquivo() const
{
    return ApenasDigitos(NFe->infNFe.ID) + QStringLiteral("-nfe.xml");
}

// Fixes the version and its formats, then the key and Id, and only then writes, because ide takes
// cNF from the Id and the signature refers to it. The offsets and text copies kept on the way are
// what ElementoAssinado and CompletarXml work from.
bool TNFeW::GerarXml()
{
    TGerador& g = *Gerador;
    g.ListaDeAlertas.clear();

    // The version comes from outside (a document read, an INI): one that no layout number can be
    // is an alert and written as an unset one, never taken in hundredths past an int.
    const double versao = NFe->infNFe.Versao;
    // A NaN fails both comparisons and so counts as invalid too. Zero passes without an alert.
    const bool versaoValida = versao >= 0 && versao < 100;
    // Rounding matters because the product can fall just short of the whole number: 0.29 * 100 is
    // slightly under 29, and truncation would give 28. Version 3.1 becomes 310, the unit Desde
    // compares in.
    versaoCent_ = versaoValida ? qRound(versao * 100) : 0;
    versao_ = QString::number(versaoCent_ / 100.0, 'f', 2);
    // Before 3.10 a percentage has two decimals in 5 characters (12.34), from then on four in 7
    // (12.3456); format and maximum must change together.
    formatoPercentual_ = Desde(310) ? TnfTipoCampo::tcDe4 : TnfTipoCampo::tcDe2;
    maximoPercentual_ = Desde(310) ? 7 : 5;
    formatoPrecoUnitario_ = Desde(200) ? TnfTipoCampo::tcDe10 : TnfTipoCampo::tcDe4;

    if (!versaoValida)
        Alerta("A02", "versao", QStringLiteral("Versão do leiaute"), kInvalido);

    TIde& ide = NFe->Ide;
    // The key bears the CNPJ of the avulsa group when that is filled, by the same blank test that
    // decides whether GerarGrupoAvulsa writes the group.
    const QString cnpj = AparaTexto(NFe->Avulsa.CNPJ).isEmpty() ? NFe->Emit.CNPJCPF : NFe->Avulsa.CNPJ;
    chave_ = GerarChaveAcesso(
        ide.cUF, ide.dEmi, cnpj, ide.serie, ide.nNF, TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cNF, ide.modelo, -1);
    NFe->infNFe.ID = QStringLiteral("NFe") + chave_;
    // Both values are read back from the finished Id, so the fields of ide agree with the key.
    ide.cDV = ExtrairDigitoChaveAcesso(NFe->infNFe.ID);
    ide.cNF = ExtrairCodigoChaveAcesso(NFe->infNFe.ID);

    // The TXT rendering follows the layout of the document's version, only when asked for.
    g.LayoutArquivoTXT.clear();
    if (Opcoes.GerarTXTSimultaneamente)
        g.LayoutArquivoTXT = LayoutTXTNFe(versao_).split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    g.ArquivoFormatoXML.clear();
    g.ArquivoFormatoXML.reserve(4096 + 1024 * NFe->Det.Count()); // about what a document takes
    g.ArquivoFormatoTXT.clear();
    g.DefineFormaSimples(true);

    const bool autorizada = !NFe->procNFe().nProt.isEmpty();
    // Zero makes delivery begin at the start of the text; -1 turns EntregaEscrito off, which is
    // also what keeps an unset callback from being called.
    entregue_ = AoEscreverInfNFe && !autorizada ? 0 : -1;
    const QString xmlns = QStringLiteral(" xmlns=\"") + QLatin1String(NAMESPACE_NFE) + '"';
    if (autorizada)
        g.wGrupo(QStringLiteral("nfeProc ") + AtributoVersao(versao_) + xmlns);
    g.wGrupo(QStringLiteral("NFe") + xmlns);
    // The start tag of infNFe has two attributes: its canonical form is made here (ElementoAssinado).
    const bool simples = g.FormaSimples();
    infInicio_ = g.ArquivoFormatoXML.size();
    g.wGrupo(QStringLiteral("infNFe ") + AtributoVersao(versao_) + QStringLiteral(" Id=\"") + NFe->infNFe.ID + '"');
    g.DefineFormaSimples(simples);
    infConteudo_ = g.ArquivoFormatoXML.size();
    GerarInfNFe();
    infFimConteudo_ = g.ArquivoFormatoXML.size();
    g.wGrupo(QStringLiteral("/infNFe"));
    EntregaEscrito(true);
    entregue_ = -1;
    // Must be taken before the supplement and signature are written, since CompletarXml rewinds to
    // it. With a protocol or a TXT rendering a default mark is stored instead.
    fimInfNFe_ = autorizada || !g.LayoutArquivoTXT.isEmpty() ? TGerador::TMarca() : g.Marca();
    if (!NFe->infNFeSupl.qrCode.isEmpty())
        GerarInfNFeSupl();
    GerarAssinatura();
    g.wGrupo(QStringLiteral("/NFe"));
    if (autorizada) {
        g.wTexto(ProtocoloNFe());
        g.wGrupo(QStringLiteral("/nfeProc"));
    }
    g.gtAjustarRegistros(NFe->infNFe.ID);
    // QString copies share their buffer until one side is written to, so these copies duplicate no
    // text, and isSharedWith later shows whether the output was touched.
    escrito_ = g.FormaSimples() && !autorizada ? g.ArquivoFormatoXML : QString();
    ultimo_ = g.ArquivoFormatoXML;
    return g.ListaDeAlertas.isEmpty();
}

bool TNFeW::CompletarXml()
{
    TGerador& g = *Gerador;
    // Sharing the buffer with ultimo_ proves the text is still the last one written here. The
    // protocol and the TXT layout are tested again because they may have been filled since
    // GerarXml ran.
    if (fimInfNFe_.Xml < 0 || ultimo_.isEmpty() || !g.ArquivoFormatoXML.isSharedWith(ultimo_)
        || !NFe->procNFe().nProt.isEmpty() || !g.LayoutArquivoTXT.isEmpty()
        || fimInfNFe_.Xml > g.ArquivoFormatoXML.size())
        return false;
    // Let go first, so that cutting the text back does not copy it.
    escrito_.clear();
    ultimo_.clear();
    g.VoltaA(fimInfNFe_);
    if (!NFe->infNFeSupl.qrCode.isEmpty())
        GerarInfNFeSupl();
    GerarAssinatura();
    g.wGrupo(QStringLiteral("/NFe"));
    g.gtAjustarRegistros(NFe->infNFe.ID);
    escrito_ = g.FormaSimples() ? g.ArquivoFormatoXML : QString();
    ultimo_ = g.ArquivoFormatoXML;
    // Unlike in GerarXml, true here means that the tail was written; alerts have to be read from
    // the list.
    return true;
}

namespace {

// An Id or version of digits and letters only, which no attribute needs to escape.
bool ValorAlfanumerico(const QString& valor)
{
    if (valor.isEmpty())
        return false;
    // The ASCII limit is needed because isLetterOrNumber also accepts accented letters and digits
    // of other scripts. The dot lets a version such as 4.00 pass.
    for (const QChar c : valor)
        if (c.unicode() > 0x7F || !(c.isLetterOrNumber() || c == '.'))
            return false;
    return true;
}

} // namespace

// Cuts the written text at the offsets kept by GerarXml and joins the content to a start tag in
// canonical attribute order, so the document need not be parsed again. When a condition on the
// text fails, the element returned is empty.
TElementoCanonico TNFeW::ElementoAssinado() const
{
    TElementoCanonico e;
    const QString& texto = Gerador->ArquivoFormatoXML;
    if (escrito_.isEmpty() || !texto.isSharedWith(escrito_) || !ValorAlfanumerico(NFe->infNFe.ID)
        || !ValorAlfanumerico(versao_) || infInicio_ < 0 || infConteudo_ <= infInicio_ || infFimConteudo_ < infConteudo_
        || infFimConteudo_ > texto.size())
        return e;
    const QStringView vista(texto);
    // Each piece is converted on its own because the positions handed over are in UTF-8 bytes,
    // while the offsets count characters: a ç is one character in the text and two bytes here.
    const QByteArray conteudo = vista.sliced(infConteudo_, infFimConteudo_ - infConteudo_).toUtf8();
    const QByteArray fim = QByteArrayLiteral("</infNFe>");
    e.Id = NFe->infNFe.ID.toLatin1();
    // The namespace inherited from NFe comes first, then the attributes by name (Id before versao).
    e.Canonico = QByteArrayLiteral("<infNFe xmlns=\"") + NAMESPACE_NFE + QByteArrayLiteral("\" Id=\"") + e.Id
        + QByteArrayLiteral("\" versao=\"") + versao_.toLatin1() + QByteArrayLiteral("\">") + conteudo + fim;
    const QByteArray antes = vista.first(infInicio_).toUtf8();
    const QByteArray abertura = vista.sliced(infInicio_, infConteudo_ - infInicio_).toUtf8();
    const QByteArray depois = vista.sliced(infFimConteudo_).toUtf8();
    e.Texto.reserve(antes.size() + abertura.size() + conteudo.size() + depois.size());
    e.Texto.append(antes).append(abertura).append(conteudo).append(depois);
    // With 50 bytes before the element, a start tag of 80 and 5000 of content, Inicio is 50 and
    // Fim is 50 + 80 + 5000 + 9 = 5139, just past the end tag.
    e.Inicio = antes.size();
    e.Fim = e.Inicio + abertura.size() + conteudo.size() + fim.size();
    // If anything, such as a line break, stands between the content and the end tag, Canonico
    // would not match the text, so nothing is handed over.
    if (!depois.startsWith(fim))
        return TElementoCanonico();
    e.Escrito = escrito_;
    e.Nome = QStringLiteral("infNFe");
    e.Raiz = QStringLiteral("NFe");
    return e;
}

void TNFeW::EntregaEscrito(bool fimInfNFe)
{
    // Pieces of about this many characters: the reader begins early and is not called per field.
    constexpr qsizetype kPedaco = 1024;
    const QString& texto = Gerador->ArquivoFormatoXML;
    if (entregue_ < 0 || entregue_ >= texto.size() || (!fimInfNFe && texto.size() - entregue_ < kPedaco))
        return;
    const qsizetype inicio = entregue_;
    entregue_ = texto.size();
    AoEscreverInfNFe(QStringView(texto).sliced(inicio));
}

void TNFeW::GerarInfNFe()
{
    GerarGrupoIde();
    GerarGrupoEmit();
    GerarGrupoAvulsa();
    const TDest& dest = NFe->Dest;
    // A model 65 document may go without dest, but only when it has no CNPJ or CPF, no foreign id
    // and no state EX.
    if (!dest.CNPJCPF.isEmpty() || !dest.idEstrangeiro.isEmpty() || dest.EnderDest.UF == QLatin1String("EX")
        || NFe->Ide.modelo != 65)
        GerarGrupoDest();
    GerarGrupoRetirada();
    GerarGrupoEntrega();
    GerarGrupoAutXML();
    EntregaEscrito(false);
    GerarGrupoDet();
    GerarGrupoTotal();
    GerarGrupoTransp();
    GerarGrupoCobr();
    // From 4.00 every model has pag; from 3.00 up to there, model 55 goes without it.
    if (Desde(400) || (Desde(300) && NFe->Ide.modelo != 55))
        GerarGrupoPag();
    if (Desde(400))
        GerarGrupoInfIntermed();
    GerarGrupoInfAdic();
    GerarGrupoExporta();
    GerarGrupoCompra();
    GerarGrupoCana();
    if (Desde(400))
        GerarGrupoInfRespTec();
}

void TNFeW::GerarInfNFeSupl()
{
    TGerador& g = *Gerador;
    const QString qrCode = NFe->infNFeSupl.qrCode;
    // The version-1 text carries "&" and goes inside CDATA; the version-2 text is written bare. The
    // length is the layout's (60 to 1000 characters of the text itself, the wrapper not counted).
    const bool cdata = !qrCode.contains(QLatin1String("?p="));
    const QString valor = cdata ? QStringLiteral("<![CDATA[") + qrCode + QStringLiteral("]]>") : qrCode;
    // The wrapper is 9 characters before the text and 3 after it, so the limits become 72 and
    // 1012.
    const int envoltorio = cdata ? 12 : 0;
    g.wGrupo(QStringLiteral("infNFeSupl"), QStringLiteral("ZX01"));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 60 + envoltorio, 1000 + envoltorio,
        1, valor, QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false);
    if (Desde(400))
        g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 85, 1,
            NFe->infNFeSupl.urlChave,
            QStringLiteral("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"), false);
    g.wGrupo(QStringLiteral("/infNFeSupl"));
}

void TNFeW::GerarAssinatura()
{
    TSignature& s = NFe->signature();
    // A signature with one or two of the three values is neither preenchida nor vazia, so of the
    // four options only taSempre writes it.
    const bool preenchida = !s.DigestValue.isEmpty() && !s.SignatureValue.isEmpty() && !s.X509Certificate.isEmpty();
    const bool vazia = s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() && s.X509Certificate.isEmpty();
    bool escrever = false;
    switch (Opcoes.GerarTagAssinatura) {
    case TnfTagAssinatura::taNunca:
        escrever = false;
        break;
    case TnfTagAssinatura::taSempre:
        escrever = true;
        break;
    case TnfTagAssinatura::taSomenteSeAssinada:
        escrever = preenchida;
        break;
    case TnfTagAssinatura::taSomenteParaNaoAssinada:
        escrever = vazia;
        break;
    }
    if (!escrever)
        return;
    // The reference must equal the Id of infNFe, or the signature would point at no element.
    s.URI = QStringLiteral("#NFe") + ApenasDigitos(NFe->infNFe.ID);
    s.Gerador->Opcoes->IdentarXML = Gerador->Opcoes->IdentarXML;
    s.GerarXML();
    Gerador->wTexto(s.Gerador->ArquivoFormatoXML);
}

QString TNFeW::ProtocoloNFe() const
{
    const TProcNFe& p = NFe->procNFe();
    QString recebimento;
    if (p.dhRecbto.isValid())
        recebimento = Desde(310) ? DataHoraUTC(p.dhRecbto) : p.dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    QString texto = QStringLiteral("<protNFe ") + AtributoVersao(versao_) + QStringLiteral("><infProt>");
    texto += CampoProtocolo("tpAmb", TipoAmbienteToStr(p.tpAmb)) + CampoProtocolo("verAplic", p.verAplic)
        + CampoProtocolo("chNFe", p.chNFe) + CampoProtocolo("dhRecbto", recebimento) + CampoProtocolo("nProt", p.nProt)
        + CampoProtocolo("digVal", p.digVal) + CampoProtocolo("cStat", QString::number(p.cStat))
        + CampoProtocolo("xMotivo", p.xMotivo);
    if (p.cMsg > 0 || !p.xMsg.isEmpty())
        texto += CampoProtocolo("cMsg", QString::number(p.cMsg)) + CampoProtocolo("xMsg", p.xMsg);
    return texto + QStringLiteral("</infProt></protNFe>");
}

// Prints the clock reading as it stands and appends the offset the document's state has at that
// moment, without converting the time. The 19 characters plus 6 make the 25 that the date-time
// fields ask for.
QString TNFeW::DataHoraUTC(const QDateTime& momento) const
{
    if (!momento.isValid())
        return QString();
    return momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + FusoHorarioCompartilhado().OffsetUTC(SiglaUF(NFe->Ide.cUF), momento);
}

void TNFeW::Campo(TnfTipoCampo tipo, const char* id, const char* tag, int min, int max, int ocorrencias,
    const TValorCampo& valor, const QString& descricao)
{
    // Both references are in use in the same call; taken from one table, the second lookup could
    // overwrite the slot of the first.
    Gerador->wCampo(tipo, LatinGuardado<1>(id), LatinGuardado<2>(tag), min, max, ocorrencias, valor, descricao);
}

void TNFeW::CampoValor(const char* id, const char* tag, int ocorrencias, TCurrency valor, const QString& descricao)
{
    Campo(TnfTipoCampo::tcDe2, id, tag, 1, 15, ocorrencias, Dec(valor), descricao);
}

void TNFeW::CampoPercentual(
    const char* id, const char* tag, int ocorrencias, const TValorCampo& valor, const QString& descricao)
{
    Campo(formatoPercentual_, id, tag, 1, maximoPercentual_, ocorrencias, valor, descricao);
}

void TNFeW::Alerta(const char* id, const char* tag, const QString& descricao, const QString& mensagem)
{
    Gerador->wAlerta(Latin(id), Latin(tag), descricao, mensagem);
}

void TNFeW::AlertaOcorrencias(
    int quantidade, int maximo, const QString& id, const QString& tag, const QString& descricao)
{
    // The limit itself is allowed: with a maximum of 990, 990 items pass and 991 give the alert.
    if (quantidade > maximo)
        Gerador->wAlerta(id, tag, descricao,
            QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(maximo));
}
