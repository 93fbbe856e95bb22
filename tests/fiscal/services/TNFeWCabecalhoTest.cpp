// The frame and the header groups of the written document: key and Id, the outer elements, the
// recipient's rules, the QR supplement, the signature options, the occurrence limits, the dates
// with the state's offset and the rules kept for the older layouts.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/ChaveAcesso.h"
#include "platform/security/EVEZuDFeException.h"
#include "tests/fiscal/services/TNFeWTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TNFeWTeste;

namespace {

// The state's own offset for the dates, put back afterwards.
struct TFusoDoEstado {
    // The mode sits in a shared object, so it also affects code outside the test that creates this
    // guard. The destructor sets tzSistema whatever mode was in force before, and it runs even
    // when a failed assertion leaves the test early.
    TFusoDoEstado() { FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzUF); }
    ~TFusoDoEstado() { FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzSistema); }
};

// Ignores the bound it is given and returns the same eight-digit number each time, so the drawn
// code can be compared literally and fills its field without leading zeros.
class TFonteFixa final : public TFonteAleatoria {
public:
    std::uint32_t Sorteia(std::uint32_t) override { return 31415926; }
};

// One writer is reused over one tree here: it holds a pointer to nfe, so each GerarXml sees the
// fields changed since the last one, and it writes the computed Id, check digit and key back into
// the tree.
TEST(TNFeWCabecalho, KeyIdCheckDigitAndNumericCodeComeFromTheDocument)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    TNFeW w(&nfe);
    EXPECT_TRUE(w.GerarXml()) << w.Gerador->ListaDeAlertas.join('\n').toStdString();
    // The expected key is built from literal values instead of the tree's fields, so a wrong field
    // in the document shows up as a different key.
    const QString chave
        = GerarChaveAcesso(35, ConstrutorNFeTeste::Emissao(), QStringLiteral("11222333000181"), 1, 123, 1, 4242, 65);
    EXPECT_EQ(nfe.infNFe.ID, QStringLiteral("NFe") + chave);
    // The check digit is the last digit of the key, so the tree's cDV and the end of the Id have
    // to agree.
    EXPECT_EQ(nfe.Ide.cDV, chave.right(1).toInt());
    EXPECT_EQ(nfe.Ide.cNF, 4242);
    // The numeric code is 4242 in the tree and is padded to eight digits in the text, 00004242.
    EXPECT_TRUE(w.Gerador->ArquivoFormatoXML.startsWith(
        QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe") + chave
        + QStringLiteral("\"><ide><cUF>35</cUF><cNF>00004242</cNF>")));
    EXPECT_EQ(w.ObterNomeArquivo(), chave + QStringLiteral("-nfe.xml"));

    // The same tree gives the same key; another number another key and check digit.
    const QString primeiro = w.Gerador->ArquivoFormatoXML;
    // A second GerarXml has to start the text afresh; if it appended to the earlier text or drew a
    // new code, this comparison would fail.
    w.GerarXml();
    EXPECT_EQ(w.Gerador->ArquivoFormatoXML, primeiro);
    nfe.Ide.nNF = 124;
    w.GerarXml();
    EXPECT_NE(nfe.infNFe.ID, QStringLiteral("NFe") + chave);
    // mid(3) drops the letters NFe, leaving the bare key that ValidarChave and
    // ExtrairCNPJCPFChaveAcesso take.
    EXPECT_TRUE(ValidarChave(nfe.infNFe.ID.mid(3)));

    // A one-off office document takes the office's CNPJ into its key.
    nfe.Avulsa.CNPJ = QStringLiteral("06157250000116");
    nfe.Avulsa.UF = QStringLiteral("SP");
    w.GerarXml();
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(nfe.infNFe.ID.mid(3)), QStringLiteral("06157250000116"));
    EXPECT_EQ(Conta(w.Gerador->ArquivoFormatoXML, QStringLiteral("avulsa")), 1);
}

// A zero code is a request to draw one. Escreve works on the caller's tree, so the drawn value
// remains there, and a later writing yields the same key instead of a second one for the same
// document.
TEST(TNFeWCabecalho, NumericCodeZeroIsDrawnAndKeptInTheDocument)
{
    TFonteFixa fonte;
    // The source is registered by pointer and is a local of this test, so it has to be taken out
    // again before the test ends.
    DefineFonteAleatoria(&fonte);
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Ide.cNF = 0;
    Escreve(nfe);
    // Taken out before the last writing on purpose: the fixed source can no longer supply the
    // number, so finding 31415926 again proves that it came from the tree.
    DefineFonteAleatoria(nullptr);
    EXPECT_EQ(nfe.Ide.cNF, 31415926);
    // The code starts after the 3 letters NFe and 35 digits: state 2, year and month 4, CNPJ 14,
    // model 2, series 3, number 9, emission type 1.
    EXPECT_EQ(nfe.infNFe.ID.mid(3 + 35, 8), QStringLiteral("31415926"));
    // Written again, the code stays.
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("ide")).value(1), QStringLiteral("cNF=31415926"));
}

TEST(TNFeWCabecalho, AlertLinesFollowTheTemplateWithTheLayoutIds)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Ide.cUF = 99;
    // One more than 3550308, the code used for Sao Paulo further down; only the last digit, a
    // check digit, is wrong.
    nfe.Ide.cMunFG = 3550309;
    nfe.Emit.EnderEmit.UF = QStringLiteral("XX");
    const TEscrita e = Escreve(nfe);
    EXPECT_FALSE(e.Ok);
    // The whole list is compared, so an extra alert or another order fails too. The alerts come in
    // the order in which the groups are written, ide before emit, and a bad value does not stop
    // the writing.
    EXPECT_EQ(e.Alertas,
        (QStringList {
            QStringLiteral("TAG:<ide> ID:B02/cUF(Código IBGE da UF) - Conteúdo inválido."),
            QStringLiteral("TAG:<ide> ID:B12/cMunFG(Código do Município FG) - Conteúdo inválido."),
            QStringLiteral("TAG:<emit><enderEmit> ID:C12/UF(Sigla da UF) - Conteúdo inválido."),
        }));
}

// Takes one document through four states: homologation, production, no recipient, and finally the
// same empty recipient as model 55. Each step builds on the changes of the one before, so their
// order matters.
TEST(TNFeWCabecalho, RecipientOfAnNFCeAndOfAnNFe)
{
    // An NFC-e in homologation with the consumer's CPF: the fixed name and no address.
    TNFe nfce = ConstrutorNFeTeste::NFCeTeste();
    // Filhos gives the children of a group as name=text in document order, so this checks the
    // fixed name and also that no address follows.
    EXPECT_EQ(Filhos(Escreve(nfce).Xml, QStringLiteral("dest")),
        (QStringList { QStringLiteral("CPF=11144477735"),
            QStringLiteral("xNome=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
            QStringLiteral("indIEDest=9") }));
    nfce.Ide.tpAmb = TnfTipoAmbiente::taProducao;
    nfce.Dest.xNome = QStringLiteral("MARIA DA SILVA");
    EXPECT_EQ(Filhos(Escreve(nfce).Xml, QStringLiteral("dest")).value(1), QStringLiteral("xNome=MARIA DA SILVA"));

    // Without any identification the NFC-e has no dest; an NF-e always has one.
    nfce.Dest = TDest();
    // A country is set although the recipient is otherwise empty, so that it counts as domestic
    // once the model becomes 55. With an empty CNPJCPF and a foreign country the writer takes the
    // idEstrangeiro path of the next test instead.
    nfce.Dest.EnderDest.cPais = 1058;
    EXPECT_EQ(Conta(Escreve(nfce).Xml, QStringLiteral("dest")), 0);
    nfce.Ide.modelo = 55;
    const TEscrita nfe = Escreve(nfce);
    // The missing identification is written as fourteen zeros and reported by an alert, so the
    // text keeps its shape while the problem is still visible to the caller.
    EXPECT_EQ(Filhos(nfe.Xml, QStringLiteral("dest")).value(0), QStringLiteral("CNPJ=00000000000000"));
    EXPECT_EQ(Conta(nfe.Xml, QStringLiteral("enderDest")), 1);
    EXPECT_EQ(AlertasDe(nfe.Alertas, QStringLiteral("E02"), QStringLiteral("CNPJ")).size(), 1);
    EXPECT_FALSE(AlertasDe(nfe.Alertas, QStringLiteral("E06"), QStringLiteral("xLgr")).isEmpty());
}

// What selects this path is an empty CNPJCPF together with a foreign country code; the
// identification tag is then present but has no text.
TEST(TNFeWCabecalho, ForeignRecipientHasAnEmptyForeignIdAndAnAddressAbroad)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    nfe.Dest.CNPJCPF.clear();
    nfe.Dest.indIEDest = TnfindIEDest::inNaoContribuinte;
    nfe.Dest.IE.clear();
    nfe.Dest.EnderDest.cPais = 1600;
    nfe.Dest.EnderDest.xPais = QStringLiteral("CHINA");
    const QString xml = Escreve(nfe).Xml;
    EXPECT_EQ(Filhos(xml, QStringLiteral("dest")).value(0), QStringLiteral("idEstrangeiro="));
    const QStringList endereco = Filhos(xml, QStringLiteral("enderDest"));
    // The test changes only the country and leaves the preset's municipality and state alone. The
    // writer puts the fixed values for an address abroad in their place and keeps the real country
    // code.
    EXPECT_TRUE(endereco.contains(QStringLiteral("cMun=9999999")));
    EXPECT_TRUE(endereco.contains(QStringLiteral("xMun=EXTERIOR")));
    EXPECT_TRUE(endereco.contains(QStringLiteral("UF=EX")));
    EXPECT_TRUE(endereco.contains(QStringLiteral("cPais=1600")));
}

TEST(TNFeWCabecalho, RecipientStateRegistration)
{
    struct TCaso {
        TnfindIEDest indicador;
        const char* ie;
        int modelo;
        const char* esperado; // nullptr: no IE tag
    };
    // The rules in order: punctuation is removed, so 062.307.904.0081 becomes 0623079040081; the
    // word ISENTO passes as it is; an exempt recipient gets no tag even when a number is filled
    // in; and a text of blanks counts as empty.
    const TCaso casos[] = {
        { TnfindIEDest::inContribuinte, "062.307.904.0081", 55, "IE=0623079040081" },
        { TnfindIEDest::inContribuinte, "ISENTO", 55, "IE=ISENTO" },
        { TnfindIEDest::inIsento, "0623079040081", 55, nullptr },
        { TnfindIEDest::inNaoContribuinte, "", 55, nullptr },
        { TnfindIEDest::inNaoContribuinte, "   ", 65, nullptr },
    };
    for (const TCaso& c : casos) {
        TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
        nfe.Ide.modelo = c.modelo;
        nfe.Dest.indIEDest = c.indicador;
        nfe.Dest.IE = QLatin1String(c.ie);
        const QStringList dest = Filhos(Escreve(nfe).Xml, QStringLiteral("dest"));
        // An absent tag gives an empty list, while a tag written without text would give one
        // entry, IE=, and fail the nullptr cases.
        const QStringList ie = dest.filter(QRegularExpression(QStringLiteral("^IE=")));
        EXPECT_EQ(ie, c.esperado ? QStringList { QLatin1String(c.esperado) } : QStringList()) << c.ie;
    }
}

TEST(TNFeWCabecalho, PlacesReferencesAndAuthorisedPersons)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    const QString xml = Escreve(nfe).Xml;
    // Names are compared in sequence, because the schema fixes the order of the elements and not
    // just their presence.
    EXPECT_EQ(Tags(xml, QStringLiteral("retirada")),
        (QStringList { "CNPJ", "xNome", "xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais",
            "fone", "email", "IE" }));
    EXPECT_EQ(Filhos(xml, QStringLiteral("entrega")).value(2), QStringLiteral("xLgr=RUA DA ENTREGA"));
    // Index 1 asks for the second autXML of the document, the one identified by a CPF; the writer
    // picks the tag by the kind of number.
    EXPECT_EQ(Filhos(xml, QStringLiteral("autXML"), 1), QStringList { QStringLiteral("CPF=52998224725") });
    EXPECT_EQ(Conta(xml, QStringLiteral("NFref")), 5);

    // A place without street is left out; a referenced key that fails its check is alerted.
    nfe.Entrega.xLgr = QStringLiteral("  ");
    // Same key as the one in the limits test below except for its last digit, the check digit: 0
    // here, 1 there.
    nfe.Ide.NFref[0].refNFe = QStringLiteral("43180906929383000163550010000000261000010300");
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("entrega")), 0);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("B13"), QStringLiteral("refNFe")).size(), 1);
}

// Each group is filled to one more than its maximum: 991 items for 990, 11 persons for 10, 1000
// references for 999. Nothing is cut off; the excess is only reported.
TEST(TNFeWCabecalho, GroupsOverTheirLimitAreWrittenWithOneAlert)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    while (nfe.Det.Count() < 991)
        nfe.Det.Add() = nfe.Det[0];
    // The copies all carry the number of the first item, so they are renumbered from 1; the last
    // one then has to appear as nItem 991.
    for (int i = 0; i < nfe.Det.Count(); ++i)
        nfe.Det[i].Prod.nItem = i + 1;
    for (int i = 0; i < 11; ++i)
        nfe.autXML.Add().CNPJCPF = QStringLiteral("06157250000116");
    for (int i = 0; i < 1000; ++i)
        nfe.Ide.NFref.Add().refNFe = QStringLiteral("43180906929383000163550010000000261000010301");
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("det")), 991);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("autXML")), 11);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("NFref")), 1000);
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<det nItem=\"991\">")));
    const QString maximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("H02"), QStringLiteral("nItem")),
        QStringList { QStringLiteral("TAG: ID:H02/nItem(Numero do item) - ") + maximo + QStringLiteral("990.") });
    // The last four characters include the space before the number, so a limit such as 110 would
    // not pass for 10.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("G50"), QStringLiteral("autXML")).value(0).right(4),
        QStringLiteral(" 10."));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("B12a"), QStringLiteral("NFref")).value(0).right(5),
        QStringLiteral(" 999."));
    // One alert for each exceeded group and no others: the repeated references and the repeated
    // CNPJ raise none.
    EXPECT_EQ(e.Alertas.size(), 3);
}

TEST(TNFeWCabecalho, DatesCarryTheOffsetOfTheDocumentsState)
{
    // Has to be in place before the first writing, since the offset is worked out while the dates
    // are written.
    TFusoDoEstado fuso;
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    QStringList ide = Filhos(Escreve(nfe).Xml, QStringLiteral("ide"));
    EXPECT_TRUE(ide.contains(QStringLiteral("dhEmi=2026-12-21T10:00:00-03:00")));
    EXPECT_TRUE(ide.contains(QStringLiteral("dhSaiEnt=2026-12-21T11:00:00-03:00")));
    EXPECT_TRUE(ide.contains(QStringLiteral("dhCont=2026-12-21T09:50:00-03:00")));
    // Only the offset follows the state: the clock time stays 10:00:00 and -03:00 becomes -04:00,
    // with no conversion of the hour.
    nfe.Ide.cUF = 13; // Amazonas
    // The municipality code begins with the state's code, 13, so both fields are changed together.
    nfe.Ide.cMunFG = 1302603;
    ide = Filhos(Escreve(nfe).Xml, QStringLiteral("ide"));
    EXPECT_TRUE(ide.contains(QStringLiteral("dhEmi=2026-12-21T10:00:00-04:00")));
    // An NFC-e writes no departure date.
    nfe.Ide.modelo = 65;
    EXPECT_TRUE(Tags(Escreve(nfe).Xml, QStringLiteral("ide")).filter(QStringLiteral("dhSaiEnt")).isEmpty());
}

// The identification group by layout: what each version writes and where its references go.
TEST(TNFeWCabecalho, IdentificationGroupByLayoutVersion)
{
    struct TCaso {
        double versao;
        const char* tags;
    };
    // Against 3.10, layout 4.00 drops indPag and adds indIntermed. Layout 2.00 has no idDest,
    // indFinal or indPres, splits the departure into dSaiEnt and hSaiEnt, and puts the references
    // right after cMunFG instead of at the end.
    const TCaso casos[] = {
        { 4.00,
            "cUF cNF natOp mod serie nNF dhEmi dhSaiEnt tpNF idDest cMunFG tpImp tpEmis cDV tpAmb finNFe indFinal "
            "indPres indIntermed procEmi verProc dhCont xJust NFref NFref NFref NFref NFref" },
        { 3.10,
            "cUF cNF natOp indPag mod serie nNF dhEmi dhSaiEnt tpNF idDest cMunFG tpImp tpEmis cDV tpAmb finNFe "
            "indFinal indPres procEmi verProc dhCont xJust NFref NFref NFref NFref NFref" },
        { 2.00,
            "cUF cNF natOp indPag mod serie nNF dEmi dSaiEnt hSaiEnt tpNF cMunFG NFref NFref NFref NFref NFref tpImp "
            "tpEmis cDV tpAmb finNFe procEmi verProc dhCont xJust" },
    };
    for (const TCaso& c : casos) {
        TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
        nfe.infNFe.Versao = c.versao;
        const QString xml = Escreve(nfe).Xml;
        EXPECT_EQ(Tags(xml, QStringLiteral("ide")).join(' '), QLatin1String(c.tags)) << c.versao;
        EXPECT_TRUE(xml.contains(QStringLiteral("<infNFe versao=\"%1\"").arg(c.versao, 0, 'f', 2)));
        // Before layout 3 the emission is a date alone, the departure time has its own tag, and
        // dhCont carries no offset.
        if (c.versao < 3) {
            const QStringList ide = Filhos(xml, QStringLiteral("ide"));
            EXPECT_TRUE(ide.contains(QStringLiteral("dEmi=2026-12-21")));
            EXPECT_TRUE(ide.contains(QStringLiteral("hSaiEnt=11:00:00")));
            EXPECT_TRUE(ide.contains(QStringLiteral("dhCont=2026-12-21T09:50:00")));
        }
    }
}

TEST(TNFeWCabecalho, RecipientIndicatorBeforeLayout310IsResetAndLeftOut)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    // Just below 3.10, the layout from which the indicator is written.
    nfe.infNFe.Versao = 3.00;
    nfe.Dest.indIEDest = TnfindIEDest::inNaoContribuinte;
    const QStringList dest = Tags(Escreve(nfe).Xml, QStringLiteral("dest"));
    EXPECT_FALSE(dest.contains(QStringLiteral("indIEDest")));
    EXPECT_TRUE(dest.contains(QStringLiteral("IE")));
    // The writing changes the caller's tree: the indicator is set back to contributor, and the
    // state registration, which a non-contributor with an empty IE would lack, is written above.
    EXPECT_EQ(nfe.Dest.indIEDest, TnfindIEDest::inContribuinte);
}

TEST(TNFeWCabecalho, QrCodeOfVersion1GoesInsideCdataAndVersion2Bare)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    const QString v2 = nfe.infNFeSupl.qrCode;
    EXPECT_TRUE(Escreve(nfe).Xml.contains(QStringLiteral("<qrCode>") + v2 + QStringLiteral("</qrCode>")));

    // The Id was filled by the writing above, so mid(3) yields a real key. The parameters of this
    // version are joined with bare ampersands, which XML text does not allow outside CDATA.
    const QString v1 = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?chNFe=")
        + nfe.infNFe.ID.mid(3)
        + QStringLiteral(
            "&nVersao=100&tpAmb=2&dhEmi=323032362D31322D32315431303A30303A30302D30333A3030&vNF=20.97&vICMS=0.00")
        + QStringLiteral("&digVal=64374D4A6F56713837516B37513D3D&cIdToken=000001&cHashQRCode=") + QString(40, 'A');
    nfe.infNFeSupl.qrCode = v1;
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<qrCode><![CDATA[") + v1 + QStringLiteral("]]></qrCode>")));
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();

    // The layout's length bounds count the text itself: 1000 characters pass, 1001 do not.
    nfe.infNFeSupl.qrCode = v1 + QString(1000 - v1.size(), 'B');
    // The padding brings the text to exactly 1000 characters. The CDATA wrapper adds more to the
    // document but does not count towards the limit.
    EXPECT_TRUE(Escreve(nfe).Ok);
    nfe.infNFeSupl.qrCode += 'B';
    EXPECT_EQ(AlertasDe(Escreve(nfe).Alertas, QStringLiteral("ZX02"), QStringLiteral("qrCode")).size(), 1);

    // Texts written without treatment still give well-formed XML.
    nfe.infNFeSupl.qrCode = v2;
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.fazenda.sp.gov.br/consulta?a=1&b=<2>");
    QXmlStreamReader leitor(Escreve(nfe).Xml);
    // atEnd also turns true on a parse error, so malformed text ends the loop as well and then
    // fails the checks below.
    while (!leitor.atEnd() && !(leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"urlChave")) {
    }
    // The reader resolves the entities, so the result is compared with the raw address, ampersand
    // and angle brackets included.
    EXPECT_EQ(leitor.readElementText(), nfe.infNFeSupl.urlChave);
    EXPECT_FALSE(leitor.hasError());

    // Without a QR text there is no supplement.
    nfe.infNFeSupl = TinfNFeSupl();
    EXPECT_EQ(Conta(Escreve(nfe).Xml, QStringLiteral("infNFeSupl")), 0);
}

TEST(TNFeWCabecalho, SignatureBlockByOption)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    // Captures the document by reference, so the calls after the signature values are filled in
    // below see the signed state; each call writes the document anew with one option.
    const auto com = [&nfe](TnfTagAssinatura opcao) {
        return Conta(
            Escreve(nfe, [opcao](TNFeW& w) { w.Opcoes.GerarTagAssinatura = opcao; }).Xml, QStringLiteral("Signature"));
    };
    EXPECT_EQ(com(TnfTagAssinatura::taSomenteSeAssinada), 0);
    EXPECT_EQ(com(TnfTagAssinatura::taSomenteParaNaoAssinada), 1);
    EXPECT_EQ(com(TnfTagAssinatura::taSempre), 1);
    EXPECT_EQ(com(TnfTagAssinatura::taNunca), 0);
    // With these three values in the tree the document counts as signed, and the two conditional
    // options swap their results.
    nfe.signature().DigestValue = QStringLiteral("ZGlnZXN0");
    nfe.signature().SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    nfe.signature().X509Certificate = QStringLiteral("Y2VydA==");
    EXPECT_EQ(com(TnfTagAssinatura::taSomenteSeAssinada), 1);
    EXPECT_EQ(com(TnfTagAssinatura::taSomenteParaNaoAssinada), 0);
    // The signature points at infNFe by its Id with a # in front, which is how an XML signature
    // refers to an element of its own document.
    EXPECT_EQ(nfe.signature().URI, QStringLiteral("#") + nfe.infNFe.ID);
}

TEST(TNFeWCabecalho, ProtocolBlockEscapesItsTextsAndAddsTheMessageOnlyWhenThereIsOne)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    // A reference into the tree, so the message set further down reaches the next writing. Filling
    // the protocol number is what makes the writer wrap the document in nfeProc.
    TProcNFe& p = nfe.procNFe();
    p.nProt = QStringLiteral("135260000012345");
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado <uso> & \"teste\"");
    QString xml = Escreve(nfe).Xml;
    // Ending the expected text with the closing infProt also proves that no cMsg or xMsg is
    // written while there is no message.
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<xMotivo>Autorizado &lt;uso&gt; &amp; &quot;teste&quot;</xMotivo></infProt>")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</infProt></protNFe></nfeProc>")));
    p.cMsg = 200;
    p.xMsg = QStringLiteral("Mensagem da SEFAZ");
    xml = Escreve(nfe).Xml;
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMsg>200</cMsg><xMsg>Mensagem da SEFAZ</xMsg></infProt>")));
}

TEST(TNFeWCabecalho, MunicipalitiesCompletedFromTheIbgeListWhenAsked)
{
    // An empty folder given as the place of the municipality files, so the codes and names
    // expected below cannot have been read from it.
    QTemporaryDir vazia;
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Emit.EnderEmit.cMun = 0;
    const auto opcoes = [&vazia](TNFeW& w) {
        w.Opcoes.NormatizarMunicipios = true;
        w.Opcoes.PathArquivoMunicipios = vazia.path();
    };
    // The code is found from the municipality name left in the tree; without the option the zero
    // is written as it stands.
    EXPECT_TRUE(Filhos(Escreve(nfe, opcoes).Xml, QStringLiteral("enderEmit")).contains(QStringLiteral("cMun=3550308")));
    EXPECT_TRUE(Filhos(Escreve(nfe).Xml, QStringLiteral("enderEmit")).contains(QStringLiteral("cMun=0")));

    nfe.Emit.EnderEmit.cMun = 3550308;
    nfe.Emit.EnderEmit.xMun.clear();
    // The other direction: with the name empty, it is looked up from the code.
    EXPECT_TRUE(
        Filhos(Escreve(nfe, opcoes).Xml, QStringLiteral("enderEmit")).contains(QStringLiteral("xMun=Sao Paulo")));
    nfe.Emit.EnderEmit.cMun = 3550307; // not in the list
    // With the option on, an unknown code stops the writing with an exception, unlike the invalid
    // cMunFG of the alert test, which is only listed.
    EXPECT_THROW(Escreve(nfe, opcoes), EVEZuDFeException);
}

} // namespace
