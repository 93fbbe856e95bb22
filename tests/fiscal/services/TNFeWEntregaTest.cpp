// The writer's hand-over of infNFe to the signer, judged by libxml2 and xmlsec1: where the writer
// offers it, its canonical bytes are libxml2's Canonical XML of infNFe, its text is the written
// text, and the document signed over it is byte for byte the one the signer gives after reading
// the text; where the text is outside the plain form, nothing is offered.

#include "tests/fiscal/services/TNFeWDocumentosTeste.h"
#include "tests/platform/security/CanonicoLibxmlTeste.h"
#include "fiscal/model/TGeradorOpcoes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TNFeWTeste;
using namespace TNFeWDocumentosTeste;

namespace {

const QString kNFe = QStringLiteral("NFe");
const QString kInfNFe = QStringLiteral("infNFe");

struct TEntrega {
    QString xml;
    TElementoCanonico elemento;
};

TEntrega EscreveComEntrega(TNFe& nfe, const std::function<void(TNFeW&)>& ajusta = {})
{
    TNFeW w(&nfe);
    if (ajusta)
        ajusta(w);
    w.GerarXml();
    return { w.Gerador->ArquivoFormatoXML, w.ElementoAssinado() };
}

// The hand-over, when offered, says what libxml2 says of the text, and signing over it gives the
// text the signer gives after reading it.
void ConfereEntrega(const TEntrega& e, const std::string& caso)
{
    SCOPED_TRACE(caso);
    ASSERT_TRUE(e.elemento.Valido());
    EXPECT_EQ(e.elemento.Canonico, CanonicoLibxml(e.xml, "infNFe"));
    EXPECT_EQ(e.elemento.Texto, e.xml.toUtf8());
    const QByteArray elemento = e.elemento.Texto.mid(e.elemento.Inicio, e.elemento.Fim - e.elemento.Inicio);
    EXPECT_TRUE(elemento.startsWith("<infNFe ") && elemento.endsWith("</infNFe>")) << elemento.left(40).constData();
    EXPECT_EQ(elemento.count("<infNFe "), 1);
    EXPECT_EQ(SSLTeste().Assinar(e.xml, e.elemento, kNFe, kInfNFe), Assina(e.xml));
}

TEST(TNFeWEntrega, EveryIcmsGroupIsHandedOverAsLibxml2CanonicalisesIt)
{
    for (const TCasoIcms& caso : kCasos)
        for (const int modelo : { 55, 65 }) {
            TNFe nfe = DocumentoIcms(caso, modelo);
            ConfereEntrega(EscreveComEntrega(nfe), std::string(caso.nome) + "_" + std::to_string(modelo));
        }
    TNFe completa = NFeGruposOpcionais();
    ConfereEntrega(EscreveComEntrega(completa, AjustaCSRT), "grupos opcionais");
}

// Texts of every kind: where the writer offers the hand-over it must hold, and the signed text
// verifies with xmlsec1; texts that libxml2 would write back otherwise are never offered.
TEST(TNFeWEntrega, TextsOutsideThePlainFormAreNotHandedOver)
{
    struct TCaso {
        const char* nome;
        std::function<void(TNFe&)> altera;
        std::function<void(TNFeW&)> ajusta;
        bool oferecida;
    };
    const auto semAcentos = [](TNFeW& w) { w.Gerador->Opcoes->RetirarAcentos = false; };
    const TCaso casos[] = {
        { "marcacao", [](TNFe& n) { n.Emit.xFant = QStringLiteral("JOAO & FILHOS <LTDA> > 2"); }, {}, true },
        { "acentos e fora do plano basico", [](TNFe& n) { n.Emit.xFant = QStringLiteral("PÃO DE QUEIJO ÇÉ 😀 №"); },
            semAcentos, true },
        { "apostrofo", [](TNFe& n) { n.Emit.xFant = QStringLiteral("MERCADO D'AVILA"); }, {}, false },
        { "aspas", [](TNFe& n) { n.InfAdic.infCpl = QStringLiteral("PEDIDO \"A\""); }, {}, false },
        { "quebras de linha", [](TNFe& n) { n.InfAdic.infCpl = QStringLiteral("LINHA 1\r\nLINHA 2\nLINHA\t3"); }, {},
            true },
        { "observacao com atributo",
            [](TNFe& n) {
                TobsContCollectionItem& o = n.InfAdic.obsCont.Add();
                o.xCampo = QStringLiteral("PEDIDO");
                o.xTexto = QStringLiteral("123 & 456");
            },
            {}, true },
        { "atributo com marcacao",
            [](TNFe& n) {
                TobsContCollectionItem& o = n.InfAdic.obsCont.Add();
                o.xCampo = QStringLiteral("A&B");
                o.xTexto = QStringLiteral("X");
            },
            {}, false },
        { "identado", {}, [](TNFeW& w) { w.Gerador->Opcoes->IdentarXML = true; }, false },
        { "prefixo", {}, [](TNFeW& w) { w.Gerador->Prefixo = QStringLiteral("nfe:"); }, false },
        { "qr em CDATA",
            [](TNFe& n) { n.infNFeSupl.qrCode = QStringLiteral("<![CDATA[https://q.example/?p=1&x=2]]>"); }, {},
            false },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = DocumentoTeste(65);
        PreencheQrCode(nfe);
        if (caso.altera)
            caso.altera(nfe);
        const TEntrega e = EscreveComEntrega(nfe, caso.ajusta);
        EXPECT_EQ(e.elemento.Valido(), caso.oferecida)
            << e.xml.mid(e.xml.indexOf(QStringLiteral("<xFant>")), 200).toStdString();
        if (!e.elemento.Valido())
            continue;
        ConfereEntrega(e, caso.nome);
        const QString arquivo
            = Artefato(QStringLiteral("entrega_%1.xml").arg(QLatin1String(caso.nome)).replace(' ', '_'));
        GravaTexto(arquivo, SSLTeste().Assinar(e.xml, e.elemento, kNFe, kInfNFe));
        EXPECT_EQ(ErroXmlSec(arquivo), QString());
    }
}

// A hand-over holds for the very text it was made for: once the text changes, or for another
// text, the signer reads the text it is given.
TEST(TNFeWEntrega, AHandOverHoldsOnlyForItsOwnText)
{
    TNFe nfe = DocumentoTeste(65);
    PreencheQrCode(nfe);
    TNFeW w(&nfe);
    w.GerarXml();
    const TElementoCanonico entregue = w.ElementoAssinado();
    ASSERT_TRUE(entregue.Valido());

    QString outro = w.Gerador->ArquivoFormatoXML;
    const qsizetype nome = outro.indexOf(QStringLiteral("<xNome>")) + 7;
    outro[nome] = outro[nome] == 'X' ? 'Y' : 'X';
    EXPECT_EQ(SSLTeste().Assinar(outro, entregue, kNFe, kInfNFe), Assina(outro));
    EXPECT_EQ(SSLTeste().Assinar(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + entregue.Escrito,
                  entregue, kNFe, kInfNFe),
        Assina(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + entregue.Escrito));

    w.Gerador->ArquivoFormatoXML += QStringLiteral("<!-- -->");
    EXPECT_FALSE(w.ElementoAssinado().Valido());
}

// While it writes, the writer hands the text up to the end of infNFe to a reader, whole groups at a
// time and in order; a document that carries its protocol is not handed over.
TEST(TNFeWEntrega, TheTextUpToTheEndOfInfNFeIsHandedOverWhileWritten)
{
    TNFe nfe = NFeGruposOpcionais();
    const TDetCollectionItem item = nfe.Det[0];
    for (int i = 0; i < 6; ++i)
        nfe.Det.Add() = item;
    PreencheQrCode(nfe);
    for (const bool autorizada : { false, true }) {
        SCOPED_TRACE(autorizada ? "with its protocol" : "signed");
        nfe.procNFe().nProt = autorizada ? QStringLiteral("135260000000001") : QString();
        TNFeW w(&nfe);
        QStringList partes;
        w.AoEscreverInfNFe = [&](QStringView parte) { partes << parte.toString(); };
        w.GerarXml();
        const QString& xml = w.Gerador->ArquivoFormatoXML;
        if (autorizada) {
            EXPECT_TRUE(partes.isEmpty());
            continue;
        }
        const QString fimInf = QStringLiteral("</infNFe>");
        EXPECT_EQ(partes.join(QString()), xml.left(xml.indexOf(fimInf) + fimInf.size()));
        EXPECT_GT(partes.size(), 3);
        for (const QString& parte : partes)
            EXPECT_TRUE(parte.endsWith('>')) << parte.right(40).toStdString();
        // Written again without a reader, the text is the same.
        w.AoEscreverInfNFe = nullptr;
        const QString antes = xml;
        w.GerarXml();
        EXPECT_EQ(w.Gerador->ArquivoFormatoXML, antes);
    }
}

} // namespace

// After the signing, only what follows infNFe is written again: the text and the alerts are those
// a whole writing gives, whatever the supplement and the signature now are, in the plain form or
// not (a quote in a text); a text that is no longer the one written, or one with the protocol, is
// left to the whole writing.
TEST(TNFeWEntrega, CompletingAfterInfNFeWritesWhatAWholeWritingWould)
{
    const struct {
        const char* Caso;
        QString QrCode;
        bool Assinada;
    } casos[] = {
        { "signed, with its QR code", QStringLiteral("https://qr.example/qrcode?p=%1|2|2|1|ABCDEF0123456789"), true },
        { "a QR code too short: an alert of the supplement", QStringLiteral("?p=1"), true },
        { "no supplement, unsigned", QString(), false },
    };
    for (const QString& infCpl :
        { QStringLiteral("Volte sempre"), QStringLiteral("Mercado D'Avila, cafe \"forte\"") }) {
        TNFe nfe = DocumentoTeste(65);
        nfe.InfAdic.infCpl = infCpl;
        TNFeW w(&nfe);
        EXPECT_FALSE(w.CompletarXml());
        w.GerarXml();
        const QString escritoAntes = w.Gerador->ArquivoFormatoXML;
        for (const auto& caso : casos) {
            SCOPED_TRACE(infCpl.toStdString() + ": " + caso.Caso);
            nfe.infNFeSupl.qrCode
                = caso.QrCode.contains(QLatin1String("%1")) ? caso.QrCode.arg(nfe.infNFe.ID.mid(3)) : caso.QrCode;
            nfe.infNFeSupl.urlChave = QStringLiteral("https://qr.example/consulta");
            nfe.signature().DigestValue = caso.Assinada ? QStringLiteral("ZGlnZXN0") : QString();
            nfe.signature().SignatureValue = caso.Assinada ? QStringLiteral("c2lnbmF0dXJl") : QString();
            nfe.signature().X509Certificate = caso.Assinada ? QStringLiteral("Y2VydA==") : QString();
            ASSERT_TRUE(w.CompletarXml());
            TNFeW inteiro(&nfe);
            inteiro.GerarXml();
            EXPECT_EQ(w.Gerador->ArquivoFormatoXML, inteiro.Gerador->ArquivoFormatoXML);
            EXPECT_EQ(w.Gerador->ListaDeAlertas, inteiro.Gerador->ListaDeAlertas);
            EXPECT_EQ(w.ElementoAssinado().Valido(), inteiro.ElementoAssinado().Valido());
            const QString fimInf = QStringLiteral("</infNFe>");
            EXPECT_EQ(w.Gerador->ArquivoFormatoXML.left(w.Gerador->ArquivoFormatoXML.indexOf(fimInf)),
                escritoAntes.left(escritoAntes.indexOf(fimInf)));
        }

        w.Gerador->ArquivoFormatoXML += QStringLiteral("<!-- -->");
        const QString mudado = w.Gerador->ArquivoFormatoXML;
        EXPECT_FALSE(w.CompletarXml());
        EXPECT_EQ(w.Gerador->ArquivoFormatoXML, mudado);

        nfe.procNFe().nProt = QStringLiteral("135260000000001");
        w.GerarXml();
        EXPECT_FALSE(w.CompletarXml());
    }
}
