// The reader's frame, header groups and the groups after the items, on small hand-written texts:
// absent groups, empty dates, codes without table entry, version gates and the texts it refuses.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "platform/security/EVEZuException.h"
#include "tests/fiscal/model/TNFeRTeste.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TNFeRTeste;

namespace {

// One row of a table test, filled by position in braces. The fields run from the name through the
// text to the check, and prepara stands last so that a row can leave it out.
struct TCaso {
    const char* nome;
    QString xml;
    // Gets the TNFe as const after the reading, so a check cannot alter what it looks at.
    std::function<void(const TNFe&)> confere;
    // Runs before the reading and puts in old values, which show whether the reader overwrites,
    // clears or keeps them. The default is a function that does nothing, because calling an empty
    // std::function would throw.
    std::function<void(TNFe&)> prepara = [](TNFe&) {};
};

// Runs the rows in order with the fixed sequence prepare, read, check. It is for texts that must
// be read successfully; refused texts and malformed values have loops of their own further down.
void Confere(const std::vector<TCaso>& casos)
{
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new TNFe for each row, so what confere sees comes from the constructor, from prepara
        // or from this row's text.
        TNFe nfe;
        caso.prepara(nfe);
        // A failed ASSERT returns from Confere, so the rows after it are not run. Google Test
        // permits that here because the function returns void.
        ASSERT_TRUE(Le(caso.xml, nfe));
        // An ASSERT inside the lambda ends the lambda alone, and the loop goes on with the next
        // row.
        caso.confere(nfe);
    }
}

// The same ide text is read under 4.00, 3.10 and 2.00 to show which fields each layout takes.
// Other rows cover the frame and the fallbacks; a cNF that is absent and one made of zeros both
// give -2, so the two cannot be told apart afterwards.
TEST(TNFeRTest, FrameAndIdentification)
{
    // The two issue dates differ, May 1 in dhEmi and April 30 in dEmi, so the result tells which
    // element was read.
    const QString ide
        = QStringLiteral("<ide><cUF>35</cUF><cNF>00000123</cNF><mod>65</mod><dhEmi>2024-05-01T10:20:30-03:00</dhEmi>"
                         "<dEmi>2024-04-30</dEmi><hSaiEnt>08:09:10</hSaiEnt><idDest>2</idDest><indPres>4</indPres>"
                         "<indIntermed>1</indIntermed><tpAmb>2</tpAmb></ide>");
    Confere({
        { "a wrapper's versao before infNFe is passed over",
            QStringLiteral("<nfeProc versao=\"9.99\"><NFe><infNFe versao=\"4.00\" Id=\"") + kId
                + QStringLiteral("\"><ide><cNF>1</cNF></ide></infNFe></NFe></nfeProc>"),
            [](const TNFe& n) {
                // The wrapper's 9.99 comes first in the text. A search for the first versao
                // anywhere would return it.
                EXPECT_DOUBLE_EQ(n.infNFe.Versao, 4.0);
                EXPECT_EQ(n.infNFe.ID, kId);
            } },
        { "single-quoted attributes and a comma as decimal mark",
            QStringLiteral("<NFe><infNFe Id='NFe123' versao='3,10'><ide><cNF>7</cNF></ide></infNFe></NFe>"),
            [](const TNFe& n) {
                // The comma in '3,10' is taken as the decimal mark, which gives 3.1.
                EXPECT_DOUBLE_EQ(n.infNFe.Versao, 3.1);
                EXPECT_EQ(n.infNFe.ID, QStringLiteral("NFe123"));
            } },
        { "layout 4.00 reads dhEmi with its offset dropped, and the 3.00 and 4.00 fields", Documento(ide),
            [](const TNFe& n) {
                // The clock time stays as written. Converting the -03:00 offset to UTC would give
                // 13:20:30 instead of 10:20:30.
                EXPECT_EQ(n.Ide.dEmi, Momento(2024, 5, 1, 10, 20, 30));
                // The code is a number, so the leading zeros of 00000123 are gone after reading.
                EXPECT_EQ(n.Ide.cNF, 123);
                EXPECT_EQ(n.Ide.modelo, 65);
                EXPECT_EQ(n.Ide.idDest, TnfDestinoOperacao::doInterestadual);
                EXPECT_EQ(n.Ide.indPres, TnfPresencaComprador::pcEntregaDomicilio);
                EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
                EXPECT_EQ(n.Ide.tpAmb, TnfTipoAmbiente::taHomologacao);
                EXPECT_TRUE(n.Ide.hSaiEnt.isNull()); // not a field of 4.00
            } },
        { "layout 2.00 reads dEmi and hSaiEnt, not dhEmi nor the later fields", Documento(ide, QStringLiteral("2.00")),
            [](const TNFe& n) {
                EXPECT_EQ(n.Ide.dEmi, Momento(2024, 4, 30));
                // The element holds a time without a date, so only the time part of the field is
                // compared.
                EXPECT_EQ(n.Ide.hSaiEnt.time(), QTime(8, 9, 10));
                // The text says 2, 4 and 1 for this and the next two fields, and 4.00 turns them
                // into other values than those expected here. Under 2.00 the elements are passed
                // over even though they are present.
                EXPECT_EQ(n.Ide.idDest, TnfDestinoOperacao::doInterna);
                EXPECT_EQ(n.Ide.indPres, TnfPresencaComprador::pcNao);
                EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiSemOperacao);
            } },
        { "layout 2.00 without dEmi gives the zero date",
            Documento(QStringLiteral("<ide><cNF>5</cNF></ide>"), QStringLiteral("2.00")),
            [](const TNFe& n) {
                // A missing date is a null QDateTime and raises no error, unlike a malformed one.
                EXPECT_TRUE(n.Ide.dEmi.isNull());
                EXPECT_TRUE(n.Ide.hSaiEnt.isNull());
            } },
        { "layout 3.10 reads indPres but not indIntermed", Documento(ide, QStringLiteral("3.10")),
            [](const TNFe& n) {
                EXPECT_EQ(n.Ide.indPres, TnfPresencaComprador::pcEntregaDomicilio);
                // The two gates differ: indPres is already read in 3.10, while the indIntermed 1
                // of the same text counts in 4.00 but not here.
                EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiSemOperacao);
            } },
        { "cNF absent", Documento(QStringLiteral("<ide><cUF>35</cUF></ide>")),
            [](const TNFe& n) { EXPECT_EQ(n.Ide.cNF, -2); } },
        { "cNF zero", Documento(QStringLiteral("<ide><cNF>00000000</cNF></ide>")),
            [](const TNFe& n) { EXPECT_EQ(n.Ide.cNF, -2); } },
        { "codes without table entry give the first value of their table",
            Documento(QStringLiteral(
                "<ide><tpAmb>7</tpAmb><tpEmis>X</tpEmis><finNFe></finNFe></ide><emit><CRT>8</CRT></emit>")),
            [](const TNFe& n) {
                // The four elements hold 7, X, nothing and 8. None of them raises an error, so a
                // first value such as taProducao does not prove that the text named it.
                EXPECT_EQ(n.Ide.tpAmb, TnfTipoAmbiente::taProducao);
                EXPECT_EQ(n.Ide.tpEmis, TnfTipoEmissao::teNormal);
                EXPECT_EQ(n.Ide.finNFe, TnfFinalidadeNFe::fnNormal);
                EXPECT_EQ(n.Emit.CRT, TnfCRT::crtRegimeNormal);
            } },
        { "an empty dhCont is the zero date", Documento(QStringLiteral("<ide><cNF>1</cNF><dhCont></dhCont></ide>")),
            [](const TNFe& n) { EXPECT_TRUE(n.Ide.dhCont.isNull()); } },
        { "without ide the identification keeps its values",
            Documento(QStringLiteral("<emit><xNome>LOJA</xNome></emit>")),
            [](const TNFe& n) {
                // A missing group is not an empty one: neither the number nor the list of
                // references is cleared. A TNFe that is used again keeps the identification of the
                // document before.
                EXPECT_EQ(n.Ide.nNF, 77);
                EXPECT_EQ(n.Ide.NFref.Count(), 1);
            },
            [](TNFe& n) {
                n.Ide.nNF = 77;
                n.Ide.NFref.Add();
            } },
    });
}

// Each referenced document is read from the sub-group that holds it.
TEST(TNFeRTest, ReferencedDocumentsReadFromTheirOwnGroup)
{
    TNFe nfe;
    // Five references are expected below, not six, so the old entry has to go before the new ones
    // are added.
    nfe.Ide.NFref.Add().refNFe = QStringLiteral("ANTIGO");
    // The tags cUF, mod, serie and nNF occur in ide itself, in refNF and in refNFP with different
    // values. The nNF, for example, is 9, 345 and 77, so a value from the wrong level is
    // recognised at once.
    ASSERT_TRUE(Le(Documento(QStringLiteral(
                       "<ide><cUF>35</cUF><mod>55</mod><serie>1</serie><nNF>9</nNF>"
                       "<NFref><refNFe>43180906929383000163550010000000261000010301</refNFe></NFref>"
                       "<NFref><refNF><cUF>41</cUF><AAMM>1809</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod>"
                       "<serie>2</serie><nNF>345</nNF></refNF></NFref>"
                       "<NFref><refNFP><cUF>31</cUF><AAMM>1810</AAMM><CPF>11144477735</CPF><IE>ISENTO</IE><mod>04</mod>"
                       "<serie>0</serie><nNF>77</nNF></refNFP></NFref>"
                       "<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000123</nCOO></refECF></NFref>"
                       "<NFref><refCTe>35210814200166000166599000238700000482452078</refCTe></NFref>"
                       "<tpImp>4</tpImp></ide>")),
        nfe));
    const TNFrefCollection& r = nfe.Ide.NFref;
    ASSERT_EQ(r.Count(), 5);
    EXPECT_EQ(r[0].refNFe, QStringLiteral("43180906929383000163550010000000261000010301"));
    // This reference holds a refNFe alone. Its RefNF stays at zero and must not pick up the 55 of
    // the identification or the 01 of the next reference.
    EXPECT_EQ(r[0].RefNF.modelo, 0);

    const TRefNF& nf = r[1].RefNF;
    EXPECT_EQ(nf.cUF, 41);
    EXPECT_EQ(nf.AAMM, QStringLiteral("1809"));
    EXPECT_EQ(nf.CNPJ, QStringLiteral("11222333000181"));
    // In RefNF the model is a number, so 01 becomes 1.
    EXPECT_EQ(nf.modelo, 1);
    EXPECT_EQ(nf.serie, 2);
    EXPECT_EQ(nf.nNF, 345);
    // The ECF model has an empty value of its own, which marks a reference of another kind.
    EXPECT_EQ(r[1].RefECF.modelo, TnfECFModRef::ECFModRefVazio);
    EXPECT_TRUE(r[1].RefNFP.modelo.isEmpty());

    const TRefNFP& nfp = r[2].RefNFP;
    EXPECT_EQ(nfp.cUF, 31);
    // The text has a CPF here. CNPJCPF takes whichever of the two numbers the group holds.
    EXPECT_EQ(nfp.CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(nfp.IE, QStringLiteral("ISENTO"));
    // In RefNFP the model is text, yet its leading zero is gone: 04 is read as "4". The ECF
    // numbers below keep their zeros.
    EXPECT_EQ(nfp.modelo, QStringLiteral("4"));
    EXPECT_EQ(nfp.nNF, 77);
    EXPECT_EQ(r[2].RefNF.modelo, 0);
    EXPECT_EQ(r[2].RefECF.modelo, TnfECFModRef::ECFModRefVazio);

    const TRefECF& ecf = r[3].RefECF;
    EXPECT_EQ(ecf.modelo, TnfECFModRef::ECFModRef2D);
    EXPECT_EQ(ecf.nECF, QStringLiteral("001"));
    EXPECT_EQ(ecf.nCOO, QStringLiteral("000123"));
    // The cUF of the identification is 35. A zero here shows that it was not used for a reference
    // without a refNF group.
    EXPECT_EQ(r[3].RefNF.cUF, 0);

    EXPECT_EQ(r[4].refCTe, QStringLiteral("35210814200166000166599000238700000482452078"));
    // The identification's own fields are not taken from the references.
    EXPECT_EQ(nfe.Ide.modelo, 55);
    // The references hold the nNF values 345 and 77, and the one of the document itself must win.
    EXPECT_EQ(nfe.Ide.nNF, 9);
    // The tpImp element stands behind the last NFref, so fields on both sides of the references
    // belong to the identification.
    EXPECT_EQ(nfe.Ide.tpImp, TnfTipoImpressao::tiNFCe);
}

// The parties differ in how a missing group and a missing country are treated, and which recipient
// fields are read depends on the layout.
TEST(TNFeRTest, Parties)
{
    Confere({
        { "an NFC-e without dest marks a non-contributor and keeps the rest",
            Documento(QStringLiteral("<ide><cNF>1</cNF></ide>")),
            [](const TNFe& n) {
                // The field is set although the text has no dest to read it from.
                EXPECT_EQ(n.Dest.indIEDest, TnfindIEDest::inNaoContribuinte);
                // The name put in by prepara survives. When one TNFe is used for several
                // documents, the recipient of an earlier one therefore stays unless the caller
                // clears it.
                EXPECT_EQ(n.Dest.xNome, QStringLiteral("GUARDADO"));
            },
            [](TNFe& n) { n.Dest.xNome = QStringLiteral("GUARDADO"); } },
        { "addresses of the parties default to Brazil, the places do not",
            Documento(QStringLiteral(
                "<emit><CPF>11144477735</CPF><enderEmit><xLgr>RUA A</xLgr><cMun>3550308</cMun></enderEmit></emit>"
                "<dest><CNPJ>33657677000156</CNPJ><enderDest><cPais>0</cPais><xPais></xPais></enderDest>"
                "<indIEDest>9</indIEDest><email>a@b.example</email></dest>"
                "<retirada><CNPJ>11222333000181</CNPJ><xLgr>RUA R</xLgr><email>r@x.example</email></retirada>"
                "<entrega><CPF>52998224725</CPF><xLgr>RUA E</xLgr><cPais>1058</cPais><IE>123</IE></entrega>")),
            [](const TNFe& n) {
                EXPECT_EQ(n.Emit.CNPJCPF, QStringLiteral("11144477735"));
                EXPECT_EQ(n.Emit.EnderEmit.xLgr, QStringLiteral("RUA A"));
                // The enderEmit of the text has no cPais and no xPais, so both take their default.
                EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
                EXPECT_EQ(n.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
                // Here the elements exist but hold 0 and nothing. Both count as not given and lead
                // to the same default as absent ones.
                EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
                EXPECT_EQ(n.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));
                EXPECT_EQ(n.Dest.indIEDest, TnfindIEDest::inNaoContribuinte);
                EXPECT_EQ(n.Dest.Email, QStringLiteral("a@b.example"));
                EXPECT_EQ(n.Retirada.CNPJCPF, QStringLiteral("11222333000181"));
                EXPECT_EQ(n.Retirada.Email, QStringLiteral("r@x.example"));
                // The retirada group has no cPais either, but a place gets no default country and
                // stays at 0.
                EXPECT_EQ(n.Retirada.cPais, 0);
                EXPECT_TRUE(n.Retirada.xPais.isEmpty());
                EXPECT_EQ(n.Entrega.CNPJCPF, QStringLiteral("52998224725"));
                // This 1058 was written in the text. It is a value read and not a default, as the
                // retirada above shows.
                EXPECT_EQ(n.Entrega.cPais, 1058);
                EXPECT_EQ(n.Entrega.IE, QStringLiteral("123"));
            } },
        { "a 2.00 recipient has no indIEDest, idEstrangeiro or IM",
            Documento(
                QStringLiteral("<dest><idEstrangeiro>X1</idEstrangeiro><xNome>A &amp; B</xNome><indIEDest>2</indIEDest>"
                               "<IM>9</IM></dest>"),
                QStringLiteral("2.00")),
            [](const TNFe& n) {
                EXPECT_EQ(n.Dest.xNome, QStringLiteral("A & B"));
                // The text says 2, but the element is passed over under 2.00 and the field keeps
                // this value.
                EXPECT_EQ(n.Dest.indIEDest, TnfindIEDest::inContribuinte);
                EXPECT_TRUE(n.Dest.idEstrangeiro.isEmpty());
                EXPECT_TRUE(n.Dest.IM.isEmpty());
            } },
        { "the office of a one-off document and the authorised persons",
            Documento(
                QStringLiteral("<avulsa><CNPJ>06157250000116</CNPJ><xOrgao>POSTO</xOrgao><dEmi>2026-12-21</dEmi>"
                               "<vDAR>12.345</vDAR><dPag></dPag></avulsa>"
                               "<autXML><CNPJ>06157250000116</CNPJ></autXML><autXML><CPF>52998224725</CPF></autXML>")),
            [](const TNFe& n) {
                EXPECT_EQ(n.Avulsa.xOrgao, QStringLiteral("POSTO"));
                EXPECT_EQ(n.Avulsa.dEmi, Momento(2026, 12, 21));
                // The third decimal has to be kept: 12.345 must not become 12.34 or 12.35.
                EXPECT_EQ(n.Avulsa.vDAR, TCurrency(12.345));
                // The dPag element is present but empty, which gives a null date just as in the
                // identification.
                EXPECT_TRUE(n.Avulsa.dPag.isNull());
                // Two persons remain, so the entry that prepara added was removed before the list
                // was filled.
                ASSERT_EQ(n.autXML.Count(), 2);
                EXPECT_EQ(n.autXML[0].CNPJCPF, QStringLiteral("06157250000116"));
                EXPECT_EQ(n.autXML[1].CNPJCPF, QStringLiteral("52998224725"));
            },
            [](TNFe& n) { n.autXML.Add().CNPJCPF = QStringLiteral("ANTIGO"); } },
    });
}

// The frame needs an Id with digits and a usable versao before anything else is read. The rows
// also show the order of the checks: a text that lacks its Id is refused for the Id, and versao is
// complained about once the Id has passed.
TEST(TNFeRTest, TextsWithoutIdOrVersaoAreRefused)
{
    // The row with versao -1 converts to a number without trouble and is still refused, so being
    // numeric is not enough.
    struct {
        const char* nome;
        QString xml;
        // The name of the attribute the message must end with.
        const char* mensagem;
        // What infNFe.ID holds after the exception. The Id is stored before it is checked: "NFe"
        // has no digits and is refused, but can still be found in the field.
        const char* idLido;
    } casos[] = {
        { "Id without digits", QStringLiteral("<NFe><infNFe Id=\"NFe\" versao=\"4.00\"></infNFe></NFe>"), "Id", "NFe" },
        { "no Id at all", QStringLiteral("<NFe><infNFe versao=\"4.00\"></infNFe></NFe>"), "Id", "" },
        { "an empty text", QString(), "Id", "" },
        { "versao not a number", QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"abc\"></infNFe></NFe>"), "versao",
            "NFe1" },
        { "versao absent", QStringLiteral("<NFe><infNFe Id=\"NFe1\"></infNFe></NFe>"), "versao", "NFe1" },
        { "versao -1", QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"-1\"></infNFe></NFe>"), "versao", "NFe1" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe;
        // A value from before the reading, which has to outlive the refusal.
        nfe.Ide.nNF = 5;
        // A try block in place of EXPECT_THROW, because the message of the exception is compared
        // as well.
        try {
            Le(caso.xml, nfe);
            // Reached when Le returns normally. Without this line a text that was wrongly accepted
            // would go unnoticed here.
            ADD_FAILURE() << "no exception";
        } catch (const EVEZuException& e) {
            // The message is a fixed sentence with the attribute's name behind it, so a changed
            // wording in the reader has to be changed here too.
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Não encontrei o atributo: ") + QLatin1String(caso.mensagem));
        }
        EXPECT_EQ(nfe.infNFe.ID, QLatin1String(caso.idLido));
        EXPECT_EQ(nfe.Ide.nNF, 5);
    }
}

// A malformed date ends the reading; what was read before stays.
TEST(TNFeRTest, MalformedValuesRaiseTheConversionError)
{
    // In each text nNF 8 stands before the bad value, which lets the loop below see how far the
    // reading got. The second row needs a real calendar check: 2024 is a leap year, so February
    // has 29 days and the 30th fails although its format is right.
    struct {
        const char* nome;
        QString corpo;
    } casos[] = {
        { "a date-time without time", QStringLiteral("<ide><nNF>8</nNF><dhEmi>2024-05-01</dhEmi></ide>") },
        { "a day that does not exist", QStringLiteral("<ide><nNF>8</nNF><dhEmi>2024-02-30T10:00:00</dhEmi></ide>") },
        { "a carrier tax without a municipality number",
            QStringLiteral("<ide><nNF>8</nNF></ide><transp><modFrete>1</modFrete><retTransp><cMunFG>SP</cMunFG></"
                           "retTransp></transp>") },
        { "a cane day that is no number",
            QStringLiteral(
                "<ide><nNF>8</nNF></ide><cana><safra>2026</safra><forDia dia=\"x\"><qtde>1</qtde></forDia></cana>") },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe;
        // Dates and numbers that cannot be converted raise the error, whereas empty dates and
        // unknown table codes are accepted in other tests.
        EXPECT_THROW(Le(Documento(caso.corpo), nfe), EConvertError);
        // The number read before the failure is still there. Whoever catches the exception holds a
        // partly filled TNFe.
        EXPECT_EQ(nfe.Ide.nNF, 8);
    }
}

// The rows turn on the difference between a group that is missing, a group that lacks one element,
// and an element the layout does not know. The last two matter for cRegTrib, which starts from a
// prepared value.
TEST(TNFeRTest, TotalsTransportAndBilling)
{
    Confere({
        { "ISSQNtot without cRegTrib gets no regime",
            Documento(QStringLiteral("<total><ICMSTot><vNF>1,234.56</vNF></ICMSTot><ISSQNtot><vServ>10</vServ>"
                                     "<dCompet>2026-12-01</dCompet></ISSQNtot></total>")),
            [](const TNFe& n) {
                // With both marks present the comma separates thousands and the point is decimal,
                // so 1,234.56 gives 1234.56. A lone comma, as in versao '3,10', is the decimal
                // mark.
                EXPECT_EQ(n.Total.ICMSTot.vNF, TCurrency(1234.56));
                EXPECT_EQ(n.Total.ISSQNtot.vServ, TCurrency(10));
                EXPECT_EQ(n.Total.ISSQNtot.dCompet, Momento(2026, 12, 1));
                // The prepared RTISSMEEPP is overwritten: the group is there, so its missing
                // element resets the field.
                EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TnfRegTribISSQN::RTISSNenhum);
            },
            [](TNFe& n) { n.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSMEEPP; } },
        { "without ISSQNtot the regime stays",
            Documento(QStringLiteral("<total><ICMSTot><vNF>1</vNF></ICMSTot></total>")),
            [](const TNFe& n) { EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TnfRegTribISSQN::RTISSMEEPP); },
            [](TNFe& n) { n.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSMEEPP; } },
        { "a 2.00 ISSQNtot reads neither dCompet nor cRegTrib",
            Documento(
                QStringLiteral("<total><ISSQNtot><vServ>10</vServ><dCompet>2026-12-01</dCompet><cRegTrib>5</cRegTrib>"
                               "</ISSQNtot></total>"),
                QStringLiteral("2.00")),
            [](const TNFe& n) {
                // The date is in the text, but 2.00 passes over it.
                EXPECT_TRUE(n.Total.ISSQNtot.dCompet.isNull());
                // Under 2.00 the field is not touched at all, so it is not reset to RTISSNenhum
                // either as in the first row.
                EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TnfRegTribISSQN::RTISSMEEPP);
            },
            [](TNFe& n) { n.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSMEEPP; } },
        { "transport with carrier, trailers and volumes with seals",
            Documento(QStringLiteral(
                "<transp><modFrete>1</modFrete><transporta><CPF>52998224725</CPF><xNome>JOSE</xNome></transporta>"
                "<retTransp><vServ>10</vServ><CFOP>5353</CFOP><cMunFG>3550308</cMunFG></retTransp>"
                "<reboque><placa>AAA1111</placa></reboque><reboque><placa>BBB2222</placa></reboque>"
                "<vol><qVol>2</qVol><pesoB>22.125</pesoB><lacres><nLacre>L1</nLacre></lacres>"
                "<lacres><nLacre>L2</nLacre></lacres></vol><vol><esp>SACO</esp></vol></transp>")),
            [](const TNFe& n) {
                const TTransp& t = n.Transp;
                EXPECT_EQ(t.modFrete, TnfModalidadeFrete::mfContaDestinatario);
                // The carrier is given by a CPF, which goes into the field shared by both kinds of
                // number.
                EXPECT_EQ(t.Transporta.CNPJCPF, QStringLiteral("52998224725"));
                EXPECT_EQ(t.retTransp.cMunFG, 3550308);
                EXPECT_EQ(t.retTransp.CFOP, QStringLiteral("5353"));
                ASSERT_EQ(t.Reboque.Count(), 2);
                // The second trailer is checked, as a reader that found the first group twice
                // would still give the right count.
                EXPECT_EQ(t.Reboque[1].placa, QStringLiteral("BBB2222"));
                ASSERT_EQ(t.Vol.Count(), 2);
                EXPECT_EQ(t.Vol[0].pesoB, TCurrency(22.125));
                // The seals form a list inside a list and must be gathered per volume.
                ASSERT_EQ(t.Vol[0].Lacres.Count(), 2);
                EXPECT_EQ(t.Vol[0].Lacres[1].nLacre, QStringLiteral("L2"));
                EXPECT_EQ(t.Vol[1].esp, QStringLiteral("SACO"));
                // The second volume has no lacres. A count of 0 shows that the seals L1 and L2
                // stay with the volume that encloses them.
                EXPECT_EQ(t.Vol[1].Lacres.Count(), 0);
            } },
        { "billing: the invoice and its instalments",
            Documento(QStringLiteral(
                "<cobr><fat><nFat>F1</nFat><vLiq>9.5</vLiq></fat><dup><nDup>001</nDup><dVenc>2027-01-20</dVenc>"
                "<vDup>4.75</vDup></dup><dup><nDup>002</nDup><dVenc></dVenc></dup></cobr>")),
            [](const TNFe& n) {
                EXPECT_EQ(n.Cobr.Fat.nFat, QStringLiteral("F1"));
                EXPECT_EQ(n.Cobr.Fat.vLiq, TCurrency(9.5));
                ASSERT_EQ(n.Cobr.Dup.Count(), 2);
                EXPECT_EQ(n.Cobr.Dup[0].dVenc, Momento(2027, 1, 20));
                // An instalment with an empty due date is still an entry of the list. Its date is
                // null and must be tested before it is used.
                EXPECT_TRUE(n.Cobr.Dup[1].dVenc.isNull());
            } },
        { "without cobr the instalments stay", Documento(QStringLiteral("<dup><nDup>X</nDup></dup>")),
            [](const TNFe& n) { EXPECT_EQ(n.Cobr.Dup.Count(), 1); }, [](TNFe& n) { n.Cobr.Dup.Add(); } },
    });
}

// The place of a payment depends on the layout: in 4.00 it is a detPag inside pag, in 3.10 it is a
// pag group itself, and in 2.00 payments are not read.
TEST(TNFeRTest, PaymentsByLayout)
{
    // The first detPag has indPag but no card, the second has a card but no indPag, so each would
    // show a value borrowed from the other.
    const QString pagamentos = QStringLiteral(
        "<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag>15.00</vPag></detPag>"
        "<detPag><tPag>03</tPag><vPag>10.97</vPag><card><tpIntegra>2</tpIntegra><CNPJ>01027058000191</CNPJ>"
        "<tBand>01</tBand><cAut>123456</cAut></card></detPag><vTroco>5.00</vTroco></pag>");
    // Puts in an old payment of 99 before the reading. It must be gone after 4.00 and 3.10 and
    // still be there after 2.00.
    const auto umaPagina = [](TNFe& n) { n.pag.Add().vPag = 99; };
    Confere({
        { "4.00: the change and one item per detPag", Documento(pagamentos),
            [](const TNFe& n) {
                // The change stands beside the detPag groups in the text, so it is a field of the
                // list and not of one payment.
                EXPECT_EQ(n.pag.vTroco, TCurrency(5));
                ASSERT_EQ(n.pag.Count(), 2);
                EXPECT_EQ(n.pag[0].indPag, TnfIndicadorPagamento::ipVista);
                EXPECT_EQ(n.pag[0].tPag, TnfFormaPagamento::fpDinheiro);
                // Without a card group the card fields say not informed. The 2 and the 01 of the
                // second payment must not appear here.
                EXPECT_EQ(n.pag[0].tpIntegra, TtpIntegra::tiNaoInformado);
                EXPECT_EQ(n.pag[0].tBand, TnfBandeiraCartao::bcNaoInformado);
                // An absent indPag gives ipNenhum, while the 0 of the first payment gives ipVista.
                // The two are different answers.
                EXPECT_EQ(n.pag[1].indPag, TnfIndicadorPagamento::ipNenhum);
                EXPECT_EQ(n.pag[1].tPag, TnfFormaPagamento::fpCartaoCredito);
                EXPECT_EQ(n.pag[1].vPag, TCurrency(10.97));
                EXPECT_EQ(n.pag[1].tpIntegra, TtpIntegra::tiPagNaoIntegrado);
                EXPECT_EQ(n.pag[1].CNPJ, QStringLiteral("01027058000191"));
                EXPECT_EQ(n.pag[1].tBand, TnfBandeiraCartao::bcVisa);
                EXPECT_EQ(n.pag[1].cAut, QStringLiteral("123456"));
            },
            umaPagina },
        { "3.10: each pag group is one payment",
            Documento(
                QStringLiteral("<pag><tPag>01</tPag><vPag>1</vPag></pag><pag><tPag>02</tPag><vPag>2</vPag></pag>"),
                QStringLiteral("3.10")),
            [](const TNFe& n) {
                // Two groups give two entries, and the prepared 99 is not among them.
                ASSERT_EQ(n.pag.Count(), 2);
                EXPECT_EQ(n.pag[1].tPag, TnfFormaPagamento::fpCheque);
                EXPECT_EQ(n.pag[1].vPag, TCurrency(2));
            },
            umaPagina },
        { "2.00 leaves the payments as they were", Documento(pagamentos, QStringLiteral("2.00")),
            [](const TNFe& n) {
                // The text holds two detPag groups, yet the count stays at the one prepared entry,
                // so the list was neither cleared nor filled.
                ASSERT_EQ(n.pag.Count(), 1);
                EXPECT_EQ(n.pag[0].vPag, TCurrency(99));
            },
            umaPagina },
    });
}

// Covers the groups that close infNFe and those that stand outside it: the supplement with the QR
// code, the signature and the protocol.
TEST(TNFeRTest, AdditionalDataToTheProtocol)
{
    // Never used by name afterwards, but it needs one: a named object lives until the test ends,
    // while an unnamed temporary would be destroyed before Confere runs.
    const TNFeRTeste::TFusoDasAmostras fuso;
    Confere({
        { "observations, referenced processes, export, purchase, cane and technical responsible",
            Documento(QStringLiteral(
                "<infIntermed><CNPJ>06157250000116</CNPJ><idCadIntTran>LOJA</idCadIntTran></infIntermed>"
                "<infAdic><infCpl>TEXTO</infCpl><obsCont xCampo=\"Vendedor\"><xTexto>JOAO</xTexto></obsCont>"
                "<obsCont><xTexto>SEM CAMPO</xTexto></obsCont><obsFisco xCampo=\"P &amp; "
                "Q\"><xTexto>1</xTexto></obsFisco>"
                "<procRef><nProc>P1</nProc><indProc>9</indProc><tpAto>08</tpAto></procRef></infAdic>"
                "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>SANTOS</xLocExporta></exporta>"
                "<compra><xPed>PED-1</xPed></compra>"
                "<cana><safra>2026/2027</safra><forDia "
                "dia=\"2\"><qtde>99.5</qtde></forDia><qTotMes>200.1234567</qTotMes>"
                "<deduc><xDed>TAXA</xDed><vDed>10</vDed></deduc></cana>"
                "<infRespTec><CNPJ>06157250000116</CNPJ><idCSRT>01</idCSRT><hashCSRT>aWv6</hashCSRT></infRespTec>")),
            [](const TNFe& n) {
                EXPECT_EQ(n.infIntermed.idCadIntTran, QStringLiteral("LOJA"));
                const TInfAdic& a = n.InfAdic;
                EXPECT_EQ(a.infCpl, QStringLiteral("TEXTO"));
                ASSERT_EQ(a.obsCont.Count(), 2);
                EXPECT_EQ(a.obsCont[0].xCampo, QStringLiteral("Vendedor"));
                // The second obsCont has no xCampo attribute. It must stay empty and not take
                // "Vendedor" from the entry before it or the name from the obsFisco after it.
                EXPECT_TRUE(a.obsCont[1].xCampo.isEmpty());
                EXPECT_EQ(a.obsCont[1].xTexto, QStringLiteral("SEM CAMPO"));
                ASSERT_EQ(a.obsFisco.Count(), 1);
                // Entities are resolved in attribute values just as in element text.
                EXPECT_EQ(a.obsFisco[0].xCampo, QStringLiteral("P & Q"));
                ASSERT_EQ(a.procRef.Count(), 1);
                EXPECT_EQ(a.procRef[0].indProc, TnfIndicadorProcesso::ipOutros);
                EXPECT_EQ(a.procRef[0].tpAto, TtpAto::taTermoAcordo);
                EXPECT_EQ(n.exporta.xLocExporta, QStringLiteral("SANTOS"));
                EXPECT_EQ(n.compra.xPed, QStringLiteral("PED-1"));
                ASSERT_EQ(n.cana.fordia.Count(), 1);
                // The day is an attribute of forDia and is converted to a number, which is why a
                // dia of "x" raises the conversion error in the test further up.
                EXPECT_EQ(n.cana.fordia[0].dia, 2);
                EXPECT_EQ(n.cana.fordia[0].qtde, TCurrency(99.5));
                // The text has seven decimals and all of them are compared, so this total needs a
                // floating-point field.
                EXPECT_DOUBLE_EQ(n.cana.qTotMes, 200.1234567);
                EXPECT_EQ(n.cana.deduc[0].vDed, TCurrency(10));
                // The identifier is a number, so 01 is read as 1.
                EXPECT_EQ(n.infRespTec.idCSRT, 1);
                EXPECT_EQ(n.infRespTec.hashCSRT, QStringLiteral("aWv6"));
            } },
        { "a QR code in a CDATA section gives the bare address",
            Documento(QString()).replace(QStringLiteral("</infNFe>"),
                QStringLiteral("</infNFe><infNFeSupl><qrCode><![CDATA[https://q.example/qr?p=1|2&x=3]]></qrCode>"
                               "<urlChave>https://q.example/c</urlChave></infNFeSupl>")),
            [](const TNFe& n) {
                // Inside CDATA the & is plain text, so the address arrives without the section's
                // marks and with "&x=3" unchanged. The group is inserted behind the end of infNFe,
                // beside it and not within it.
                EXPECT_EQ(n.infNFeSupl.qrCode, QStringLiteral("https://q.example/qr?p=1|2&x=3"));
                EXPECT_EQ(n.infNFeSupl.urlChave, QStringLiteral("https://q.example/c"));
            } },
        { "a bare NFe leaves the protocol and the signature values it lacks",
            Documento(QStringLiteral("<ide><cNF>1</cNF></ide>")),
            [](const TNFe& n) {
                // The text has no protocol group, so the number and status set by prepara remain.
                // After reading a bare NFe they may belong to an earlier document.
                EXPECT_EQ(n.procNFe().nProt, QStringLiteral("135000000000001"));
                EXPECT_EQ(n.procNFe().cStat, 100);
                // Prepara had set "ANTIGO". Unlike the protocol fields, the digest is overwritten
                // with an empty text when the signature is missing.
                EXPECT_TRUE(n.signature().DigestValue.isEmpty()); // read with no presence test
            },
            [](TNFe& n) {
                n.procNFe().nProt = QStringLiteral("135000000000001");
                n.procNFe().cStat = 100;
                n.signature().DigestValue = QStringLiteral("ANTIGO");
            } },
        { "a protocol with its message",
            QStringLiteral("<nfeProc versao=\"4.00\">") + Documento(QString())
                + QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID135\"><tpAmb>1</tpAmb>")
                + QStringLiteral("<chNFe>") + kId.mid(3)
                + QStringLiteral("</chNFe><dhRecbto>2026-12-21T10:00:05-03:00"
                                 "</dhRecbto><nProt>135</nProt><cStat>100</cStat><xMotivo>Autorizado &amp; ok</xMotivo>"
                                 "<cMsg>200</cMsg><xMsg>Aviso</xMsg></infProt></protNFe></nfeProc>"),
            [](const TNFe& n) {
                // Prepara had set taHomologacao, so taProducao can only come from the tpAmb 1
                // inside infProt.
                EXPECT_EQ(n.procNFe().tpAmb, TnfTipoAmbiente::taProducao);
                // The offset is dropped here as in the issue date: 10:00:05 stays and is not
                // shifted to 13:00:05.
                EXPECT_EQ(n.procNFe().dhRecbto, Momento(2026, 12, 21, 10, 0, 5));
                EXPECT_EQ(n.procNFe().xMotivo, QStringLiteral("Autorizado & ok"));
                // The message code 200 stands next to cStat 100 in the same group, and the two
                // must not be exchanged.
                EXPECT_EQ(n.procNFe().cMsg, 200);
                EXPECT_EQ(n.procNFe().xMsg, QStringLiteral("Aviso"));
            },
            [](TNFe& n) { n.procNFe().tpAmb = TnfTipoAmbiente::taHomologacao; } },
    });
}

} // namespace
