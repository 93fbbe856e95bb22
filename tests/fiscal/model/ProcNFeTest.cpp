// The authorised document: nfeProc assembled from texts or from files, checked with the official
// schema and xmlsec1, and the protocol written from the record's own fields.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/MolduraNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TProcNFe.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/TDFeSSL.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

namespace {

// The key of the NF-e sample that SetUp loads. Protocols are matched to the document by it, and
// the expected protocols below contain it without any test setting chNFe, so it has to change
// together with the sample.
const QString kChave = QStringLiteral("43180906929383000163550010000000261000010301");

// Builds the authority's protocol for a key. An empty nProt leaves the whole element out, which
// gives the tests an answer that names the right document but carries no protocol number.
QString Protocolo(const QString& chave, const QString& nProt)
{
    return QStringLiteral(
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>RS201809141107</verAplic><chNFe>%1</chNFe>"
        "<dhRecbto>2018-09-25T16:21:05-03:00</dhRecbto>%2<digVal>Hwr3X8T6PR7EUzdSHZYeHpn14e4=</digVal>"
        "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
        .arg(chave, nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt));
}

// Each test gets its own folder, removed when it ends, and a newly read signed NF-e, so files and
// changed texts do not pass from one test to another.
class ProcNFeTest : public ::testing::Test {
protected:
    void SetUp() override { nfe = Amostra(QStringLiteral("nfe/nfe55_layout4_signed.xml")); }
    // Writes the text and returns its path, so that a Path field can be filled in one expression.
    QString Arquivo(const QString& nome, const QString& texto)
    {
        GravaTexto(pasta.filePath(nome), texto);
        return pasta.filePath(nome);
    }
    QTemporaryDir pasta;
    QString nfe;
};

TEST_F(ProcNFeTest, TextModeWrapsTheSignedDocumentUnchanged)
{
    TProcNFe proc;
    proc.XML_NFe = nfe;
    proc.XML_prot = Protocolo(kChave, QStringLiteral("143180006932433"));
    proc.Versao = QStringLiteral("4.00");
    ASSERT_TRUE(proc.GerarXML());
    const QString xml = proc.Gerador->ArquivoFormatoXML;
    // Cutting from the NFe tag drops the declaration, which may stand only once at the start of
    // the new document. The 6 added below is the length of the closing tag, so whatever follows it
    // in the sample is dropped too.
    const QString elementoNFe = nfe.mid(nfe.indexOf(QStringLiteral("<NFe xmlns")));
    EXPECT_EQ(xml,
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                       "xmlns=\"http://www.portalfiscal.inf.br/nfe\">")
            + elementoNFe.left(elementoNFe.indexOf(QStringLiteral("</NFe>")) + 6) + proc.XML_prot
            + QStringLiteral("</nfeProc>"));

    // Three checks look at the same text from different sides: the schema for the structure,
    // VerificarAssinatura for the signature still matching its element, and xmlsec1 as an
    // independent tool.
    TDFeSSL ssl;
    QString mensagem;
    EXPECT_TRUE(ssl.Validar(xml, Schema(QStringLiteral("procNFe_v4.00.xsd")), mensagem)) << mensagem.toStdString();
    EXPECT_TRUE(ssl.VerificarAssinatura(xml, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
    // xmlsec1 has to be told that Id on infNFe is an identifier, because without a DTD it could
    // not resolve the signature's reference. The --insecure option leaves the certificate out of
    // this check.
    const TResultadoFerramenta xmlsec = RodaFerramenta(QStringLiteral("xmlsec1"),
        { QStringLiteral("--verify"), QStringLiteral("--insecure"), QStringLiteral("--id-attr:Id"),
            QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), Arquivo(QStringLiteral("proc.xml"), xml) });
    EXPECT_EQ(xmlsec.Codigo, 0) << xmlsec.Erros.constData();
    GravaTexto(PastaArtefatos() + QStringLiteral("nfeProc_teste.xml"), xml);
}

// The NFe element as the parser reads the text and its writer gives it back; empty when it does not
// parse.
QString ElementoLido(const QString& xml)
{
    QString erro;
    // The document belongs to this function from here on, so it is freed after its text has been
    // copied out.
    xmlDoc* documento = LeDocumentoXml(xml, erro);
    if (!documento)
        return QString();
    const QString texto = TextoNoXml(documento, xmlDocGetRootElement(documento));
    xmlFreeDoc(documento);
    return texto;
}

// The signed element is cut from the text itself only when the parser and its writer would give the
// same bytes back; any other text is read.
TEST_F(ProcNFeTest, TheSignedElementIsCutFromTheTextOnlyWhereReadingItGivesTheSame)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    const QString semDeclaracao = nfce.mid(nfce.indexOf(QStringLiteral("<NFe ")));
    // Gives a copy of the sample with the first occurrence of de replaced. The text in de has to
    // match the sample to the letter, since it is located by plain search.
    const auto troca = [&nfce](const QString& de, const QString& para) {
        QString texto = nfce;
        return texto.replace(texto.indexOf(de), de.size(), para);
    };
    // This element is the place where most cases put their variation, because its content can be
    // changed without touching the structure around it.
    const QString natOp = QStringLiteral("<natOp>VENDA DE MERC. ADQ. E/OU REC. DE TERCEIROS C/ REG. SUB.TRIB.</natOp>");
    // cortado tells whether the element may be taken from the text as it stands. Many refused
    // cases parse well but would be written differently: a quote reference comes back as a plain
    // quote, a bare > as an entity, a carriage return and line feed as one line feed, an empty
    // pair of tags in the short form, single quotes as double. Others, such as the repeated
    // attribute or the open element, do not parse at all.
    const struct {
        const char* nome;
        QString xml;
        bool cortado;
    } casos[] = {
        { "a signed NFC-e", nfce, true },
        { "a signed NF-e", Amostra(QStringLiteral("nfe/nfe55_layout4_signed.xml")), true },
        { "without the declaration", semDeclaracao, true },
        { "text the writer keeps", troca(natOp, QStringLiteral("<natOp>Açaí \"já\" 'é' &amp; &lt;b&gt;\nfim</natOp>")),
            true },
        { "quotes as references", troca(natOp, QStringLiteral("<natOp>&quot;x&quot; &#39;y&#39;</natOp>")), false },
        { "a bare >", troca(natOp, QStringLiteral("<natOp>a > b</natOp>")), false },
        { "an old line break", troca(natOp, QStringLiteral("<natOp>a\r\nb</natOp>")), false },
        { "an empty element in its long form", troca(natOp, QStringLiteral("<natOp></natOp>")), false },
        { "an attribute in single quotes", troca(QStringLiteral("versao=\"4.00\""), QStringLiteral("versao='4.00'")),
            false },
        { "two blanks before an attribute", troca(QStringLiteral(" versao="), QStringLiteral("  versao=")), false },
        { "an attribute twice",
            troca(QStringLiteral(" versao=\"4.00\""), QStringLiteral(" versao=\"4.00\" versao=\"4\"")), false },
        { "a comment", troca(natOp, natOp + QStringLiteral("<!-- x -->")), false },
        { "a prefixed element", troca(natOp, QStringLiteral("<x:natOp xmlns:x=\"urn:x\">a</x:natOp>")), false },
        { "an infNFe below another element", troca(natOp, QStringLiteral("<natOp><infNFe/></natOp>")), false },
        { "tags that do not match", troca(natOp, QStringLiteral("<natOp>a</natop>")), false },
        { "an element left open", troca(QStringLiteral("</Signature>"), QString()), false },
        { "something after the element", nfce + QStringLiteral("<NFe/>"), false },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // An empty result means that the text has to go through the parser; it is not an error in
        // itself.
        const std::optional<QString> cortado = ElementoNFeComoEscrito(caso.xml);
        EXPECT_EQ(cortado.has_value(), caso.cortado);
        if (cortado) {
            // The cut must equal what parsing and writing give, and ElementoNFe must return the
            // same text. Without this equality a signed element could change its bytes depending
            // on the route taken, and its digest would no longer fit.
            EXPECT_EQ(*cortado, ElementoLido(caso.xml));
            QString erro;
            EXPECT_EQ(ElementoNFe(caso.xml, erro), *cortado);
        }
    }
}

TEST_F(ProcNFeTest, OneTextAloneIsNoAuthorisedDocument)
{
    TProcNFe proc;
    proc.XML_NFe = nfe;
    // With a document but no protocol the alert is XR06; in the opposite case below it is XR04.
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_TRUE(proc.Gerador->ArquivoFormatoXML.isEmpty());
    // value(0) gives an empty text for an empty list, so a missing alert fails the check instead
    // of stopping the program.
    EXPECT_TRUE(proc.Gerador->ListaDeAlertas.value(0).contains(QStringLiteral("XR06")));

    proc.XML_NFe.clear();
    proc.XML_prot = Protocolo(kChave, QStringLiteral("1"));
    EXPECT_FALSE(proc.GerarXML());
    // The first entry is now XR04, which shows that the alerts start afresh with each call.
    EXPECT_TRUE(proc.Gerador->ListaDeAlertas.value(0).contains(QStringLiteral("XR04")));

    // Text that is present but has no NFe element is refused as well, and nothing is written.
    proc.XML_NFe = QStringLiteral("<outro/>");
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_TRUE(proc.Gerador->ArquivoFormatoXML.isEmpty());

    // A good call after a failed one; a failed call leaves the previous result in place.
    proc.XML_NFe = nfe;
    ASSERT_TRUE(proc.GerarXML());
    const QString anterior = proc.Gerador->ArquivoFormatoXML;
    proc.XML_prot.clear();
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_EQ(proc.Gerador->ArquivoFormatoXML, anterior);
}

TEST_F(ProcNFeTest, ReceiptAnswerGivesTheProtocolOfThisKey)
{
    const QString outra = QStringLiteral("43180906929383000163550010000000271000010302");
    // The receipt carries three protocols: one for another key, one for this key without a number,
    // and the complete one. Only the last may be chosen, so matching needs both the key and a
    // protocol number.
    const QString recibo = QStringLiteral("<retConsReciNFe versao=\"4.00\"><cStat>104</cStat>")
        + Protocolo(outra, QStringLiteral("111")) + Protocolo(kChave, QString())
        + Protocolo(kChave, QStringLiteral("143180006932433")) + QStringLiteral("</retConsReciNFe>");
    TProcNFe proc;
    proc.PathNFe = Arquivo(QStringLiteral("nfe.xml"), nfe);
    proc.PathRetConsReciNFe = Arquivo(QStringLiteral("recibo.xml"), recibo);
    proc.Versao = QStringLiteral("4.00");
    ASSERT_TRUE(proc.GerarXML()) << proc.Gerador->ListaDeAlertas.join('\n').toStdString();
    // The key and the number were not set by the test: the record takes them over from the files
    // it has read.
    EXPECT_EQ(proc.chNFe, kChave);
    EXPECT_EQ(proc.nProt, QStringLiteral("143180006932433"));
    // The protocol is taken from the receipt as written, not built again from the fields.
    EXPECT_EQ(proc.XML_prot, Protocolo(kChave, QStringLiteral("143180006932433")));
    EXPECT_TRUE(proc.Gerador->ArquivoFormatoXML.contains(QStringLiteral("<nProt>143180006932433</nProt>")));

    // The same receipt without the complete protocol: the other two do not do, so the call fails
    // with two alerts and writes nothing.
    TProcNFe semProtocolo;
    semProtocolo.PathNFe = proc.PathNFe;
    semProtocolo.PathRetConsReciNFe = Arquivo(QStringLiteral("r2.xml"),
        QStringLiteral("<r>") + Protocolo(outra, QStringLiteral("1")) + Protocolo(kChave, QString())
            + QStringLiteral("</r>"));
    EXPECT_FALSE(semProtocolo.GerarXML());
    EXPECT_EQ(semProtocolo.Gerador->ListaDeAlertas.size(), 2);
    EXPECT_TRUE(semProtocolo.Gerador->ArquivoFormatoXML.isEmpty());
}

TEST_F(ProcNFeTest, SituationAnswerTakesCancellationData)
{
    // The answer holds two numbers and two dates: those of the authorisation, 1 in January, and
    // those of the cancellation, 999 in February. They differ so that the result shows which pair
    // was used.
    const QString cancelada = QStringLiteral(
        "<retConsSitNFe><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cStat>101</cStat><xMotivo>Cancelamento "
        "homologado</xMotivo>"
        "<chNFe>%1</chNFe><protNFe><infProt><nProt>1</nProt><dhRecbto>2018-01-01T10:00:00-03:00</dhRecbto></infProt></"
        "protNFe>"
        "<retCancNFe><infCanc "
        "Id=\"x\"><nProt>999</nProt><dhRecbto>2018-02-02T11:00:00-03:00</dhRecbto></infCanc></retCancNFe>"
        "</retConsSitNFe>")
                                  .arg(kChave);
    TProcNFe proc;
    proc.PathNFe = Arquivo(QStringLiteral("nfe.xml"), nfe);
    proc.PathRetConsSitNFe = Arquivo(QStringLiteral("sit.xml"), cancelada);
    proc.Versao = QStringLiteral("4.00");
    ASSERT_TRUE(proc.GerarXML());
    // The protocol is built from the answer, with number and date from retCancNFe, so the Id
    // becomes ID999. The answer has no digest, and digVal is written empty rather than left out.
    EXPECT_EQ(proc.XML_prot,
        QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID999\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                       "<chNFe>%1</chNFe><dhRecbto>2018-02-02T11:00:00-03:00</dhRecbto><nProt>999</nProt>"
                       "<digVal></digVal><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
                       "</infProt></protNFe>")
            .arg(kChave));

    // With status 101 and no cancellation group, number and date stay empty. They do not fall back
    // to the values in protNFe, and the Id is left as the bare prefix.
    QString semCanc = cancelada;
    semCanc.remove(QRegularExpression(QStringLiteral("<retCancNFe>.*</retCancNFe>")));
    // Both texts are emptied so that the second call works from the paths again and not from what
    // the first one left.
    proc.XML_NFe.clear();
    proc.XML_prot.clear();
    proc.PathRetConsSitNFe = Arquivo(QStringLiteral("sit2.xml"), semCanc);
    ASSERT_TRUE(proc.GerarXML());
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("Id=\"ID\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><chNFe>")));
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<dhRecbto></dhRecbto><nProt></nProt>")));
}

TEST_F(ProcNFeTest, OwnFieldsWriteTheProtocol)
{
    // This is the rule shared by the whole program, not a local object. The state mode is needed
    // for the offsets expected below, and the last line of the test sets the machine's zone again
    // for the tests that follow.
    FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzUF);
    TProcNFe proc;
    proc.PathNFe = Arquivo(QStringLiteral("nfe.xml"), nfe);
    // The enumerator with value 1 is written as 2: the number in the XML is not the numeric value
    // of the enumerator.
    proc.tpAmb = static_cast<TnfTipoAmbiente>(1);
    // The state for the offset comes from the start of this text. AM gives -04:00 although the key
    // belongs to RS, and the wall time of 10:20:30 is written unchanged.
    proc.verAplic = QStringLiteral("AM_4.0");
    proc.dhRecbto = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30));
    proc.nProt = QStringLiteral("143180006932433");
    proc.digVal = QStringLiteral("Hwr3X8T6PR7EUzdSHZYeHpn14e4=");
    proc.cStat = 100;
    // The markup characters are there to show that the reason is escaped when the protocol is
    // built from fields.
    proc.xMotivo = QStringLiteral("Autorizado o uso da NF-e <&>");
    proc.Versao = QStringLiteral("4.00");
    ASSERT_TRUE(proc.GerarXML());
    EXPECT_EQ(proc.XML_prot,
        QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID143180006932433\"><tpAmb>2</tpAmb>"
                       "<verAplic>AM_4.0</verAplic><chNFe>%1</chNFe><dhRecbto>2024-05-01T10:20:30-04:00</dhRecbto>"
                       "<nProt>143180006932433</nProt><digVal>Hwr3X8T6PR7EUzdSHZYeHpn14e4=</digVal><cStat>100</cStat>"
                       "<xMotivo>Autorizado o uso da NF-e &lt;&amp;&gt;</xMotivo></infProt></protNFe>")
            .arg(kChave));
    // The protocol written from fields has to satisfy the same official schema as one received
    // from the authority.
    TDFeSSL ssl;
    QString mensagem;
    EXPECT_TRUE(ssl.Validar(proc.Gerador->ArquivoFormatoXML, Schema(QStringLiteral("procNFe_v4.00.xsd")), mensagem))
        << mensagem.toStdString();

    // A contingency authoriser takes the state from the key (43, RS); old layouts have no offset.
    proc.XML_NFe.clear();
    proc.XML_prot.clear();
    proc.verAplic = QStringLiteral("SVRS2024");
    // A number that already starts with ID does not get the prefix a second time.
    proc.nProt = QStringLiteral("ID123");
    // cMsg and xMsg were absent from the first protocol, where they had not been set; with values
    // they are written one after the other.
    proc.cMsg = 7;
    proc.xMsg = QStringLiteral("aviso");
    ASSERT_TRUE(proc.GerarXML());
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<infProt Id=\"ID123\">")));
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<dhRecbto>2024-05-01T10:20:30-03:00</dhRecbto>")));
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<cMsg>7</cMsg><xMsg>aviso</xMsg>")));
    proc.XML_NFe.clear();
    proc.XML_prot.clear();
    // With layout 2.00 the same date is written as bare wall time, without the offset that 4.00
    // requires.
    proc.Versao = QStringLiteral("2.00");
    ASSERT_TRUE(proc.GerarXML());
    EXPECT_TRUE(proc.XML_prot.contains(QStringLiteral("<dhRecbto>2024-05-01T10:20:30</dhRecbto>")));
    FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzSistema);
}

TEST_F(ProcNFeTest, MissingFilesGiveAlerts)
{
    struct TCaso {
        QString nfe, recibo, situacao;
        QStringList ids;
    };
    const QString existe = Arquivo(QStringLiteral("nfe.xml"), nfe);
    const QString nao = pasta.filePath(QStringLiteral("nao.xml"));
    // When neither the document nor an answer can be found there are three alerts, in the order
    // listed. With the document present, a missing receipt or situation file gives XR06 alone.
    for (const TCaso& c : { TCaso { nao, QString(), QString(),
                                { QStringLiteral("XR04"), QStringLiteral("XR01"), QStringLiteral("XR06") } },
             TCaso { existe, nao, QString(), { QStringLiteral("XR06") } },
             TCaso { existe, QString(), nao, { QStringLiteral("XR06") } } }) {
        TProcNFe proc;
        proc.PathNFe = c.nfe;
        proc.PathRetConsReciNFe = c.recibo;
        proc.PathRetConsSitNFe = c.situacao;
        EXPECT_FALSE(proc.GerarXML());
        const QStringList& alertas = proc.Gerador->ListaDeAlertas;
        // The sizes are asserted first because the loop reads both lists by the same index.
        ASSERT_EQ(alertas.size(), c.ids.size()) << alertas.join('\n').toStdString();
        for (int i = 0; i < alertas.size(); ++i)
            EXPECT_TRUE(alertas.at(i).contains(QStringLiteral("ID:") + c.ids.at(i))) << alertas.at(i).toStdString();
        EXPECT_TRUE(proc.Gerador->ArquivoFormatoXML.isEmpty());
    }
    // With nothing but a missing situation file, the last alert has to name the situation query,
    // so that the user knows which file to look for.
    TProcNFe proc;
    proc.PathRetConsSitNFe = nao;
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_TRUE(proc.Gerador->ListaDeAlertas.last().contains(QStringLiteral("SITUAÇÃO")));
}

TEST_F(ProcNFeTest, AssignCopiesEverythingButTheWriter)
{
    TProcNFe origem;
    origem.PathNFe = QStringLiteral("a");
    origem.nProt = QStringLiteral("1");
    origem.cStat = 100;
    origem.dhRecbto = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    origem.XML_prot = QStringLiteral("p");
    // The writer belongs to each record. Its text is set here only to show that Assign leaves it
    // behind, so the target does not appear to have a document already generated.
    origem.Gerador->ArquivoFormatoXML = QStringLiteral("x");
    TProcNFe destino;
    destino.Assign(origem);
    // Joining the three texts checks them at once: "a1p" comes out only if each was copied.
    EXPECT_EQ(destino.PathNFe + destino.nProt + destino.XML_prot, QStringLiteral("a1p"));
    EXPECT_EQ(destino.cStat, 100);
    EXPECT_EQ(destino.dhRecbto, origem.dhRecbto);
    EXPECT_TRUE(destino.Gerador->ArquivoFormatoXML.isEmpty());
}

} // namespace

// An instant another party wrote with its own offset is held as the wall time of the zone the
// documents are written in (the time-zone rule's zone of the state), so that a receipt shows the
// emission and the authorisation on one clock.
TEST(FusoHorarioTest, MomentoDeOutroFusoNoFusoDaUF)
{
    // The same instant in two forms: texto still has the sender's offset, while lido is the wall
    // time already read from it without that offset.
    struct TCaso {
        TTimeZoneModoDeteccao modo;
        const char* manual;
        const char* uf;
        const char* texto; // as written by the other party
        QTime lido, esperado; // the wall time read from it, and in the state's zone
    };
    const QDate dia(2026, 12, 21);
    const TTimeZoneModoDeteccao manual = TTimeZoneModoDeteccao::tzManual;
    // 14:56:22 at -03:00 is 17:56:22 in UTC, so the zone +00:00 gives 17:56:22. In the state mode
    // AM lies an hour behind the sender and gives 13:56:22, and the manual text is ignored. Z and
    // an offset without a colon are understood. A text without an offset says nothing about its
    // zone, so its time stays as read.
    for (const TCaso& c : {
             TCaso { manual, "+00:00", "RS", "2026-12-21T14:56:22-03:00", QTime(14, 56, 22), QTime(17, 56, 22) },
             TCaso { manual, "-03:00", "RS", "2026-12-21T14:56:22-03:00", QTime(14, 56, 22), QTime(14, 56, 22) },
             TCaso { manual, "-03:00", "RS", "2026-12-21T17:56:22+00:00", QTime(17, 56, 22), QTime(14, 56, 22) },
             TCaso { manual, "-03:00", "RS", "2026-12-21T17:56:22Z", QTime(17, 56, 22), QTime(14, 56, 22) },
             TCaso { manual, "-03:00", "RS", "2026-12-21T14:56:22-0300", QTime(14, 56, 22), QTime(14, 56, 22) },
             TCaso { TTimeZoneModoDeteccao::tzUF, "-03:00", "AM", "2026-12-21T14:56:22-03:00", QTime(14, 56, 22),
                 QTime(13, 56, 22) },
             TCaso { manual, "+00:00", "RS", "2026-12-21T14:56:22", QTime(14, 56, 22), QTime(14, 56, 22) },
         }) {
        TFusoHorario fuso;
        // The mode and the manual text are set one by one here, which has to work like the single
        // call of Define.
        fuso.SetModo(c.modo);
        fuso.SetTextoManual(QString::fromLatin1(c.manual));
        EXPECT_EQ(fuso.NoFusoDaUF(QString::fromLatin1(c.texto), QDateTime(dia, c.lido), QString::fromLatin1(c.uf)),
            QDateTime(dia, c.esperado))
            << c.texto << " " << c.manual << " " << c.uf;
    }
    // Across midnight the day follows.
    TFusoHorario utc;
    utc.SetModo(manual);
    utc.SetTextoManual(QStringLiteral("+00:00"));
    // 22:30 at -03:00 is 01:30 in UTC, which already belongs to the next day.
    EXPECT_EQ(utc.NoFusoDaUF(QStringLiteral("2026-12-21T22:30:00-03:00"), QDateTime(dia, QTime(22, 30)), "SP"),
        QDateTime(dia.addDays(1), QTime(1, 30)));
    // An invalid date with an empty text comes back invalid and is not turned into some instant.
    EXPECT_EQ(utc.NoFusoDaUF(QString(), QDateTime(), "SP"), QDateTime());
}
