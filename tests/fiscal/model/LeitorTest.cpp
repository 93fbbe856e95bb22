// The tag reader: cutting groups, reading typed fields and attributes by text search.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TLeitor.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using T = TnfTipoCampo;

// Puts the whole text in both members, so a test can read fields with rCampo straight away or
// first cut a group with rExtrai.
TLeitor LeitorDe(const QString& texto)
{
    TLeitor leitor;
    leitor.Arquivo = texto;
    leitor.Grupo = texto;
    return leitor;
}

TEST(LeitorTest, CutsGroupsByTextSearch)
{
    TLeitor leitor = LeitorDe(
        QStringLiteral("<NFe><infNFe versao=\"4.00\" Id=\"NFe1\"><ide><cUF>35</cUF><NFref><refNFe>1</refNFe></NFref>"
                       "<NFref><refNFe>2</refNFe></NFref></ide></infNFe></NFe>"));
    // The group is found by its bare name, yet the cut keeps the opening tag with its attributes.
    // The first 32 characters are exactly that tag.
    EXPECT_EQ(
        leitor.rExtrai(1, QStringLiteral("infNFe")).left(32), QStringLiteral("<infNFe versao=\"4.00\" Id=\"NFe1\">"));
    const QString ide = leitor.rExtrai(2, QStringLiteral("ide"));
    EXPECT_TRUE(ide.startsWith(QStringLiteral("<ide><cUF>")) && ide.endsWith(QStringLiteral("</ide>")));
    // The first argument is the level: level 3 is searched inside the ide cut at level 2, so the
    // outer levels have to be cut first. The last argument picks the second NFref.
    EXPECT_EQ(
        leitor.rExtrai(3, QStringLiteral("NFref"), QString(), 2), QStringLiteral("<NFref><refNFe>2</refNFe></NFref>"));
    EXPECT_EQ(leitor.rCampo(T::tcStr, QStringLiteral("refNFe")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(leitor.rExtrai(3, QStringLiteral("NFref"), QString(), 3).isEmpty());
    EXPECT_TRUE(leitor.rCampo(T::tcStr, QStringLiteral("refNFe")).toString().isEmpty()); // nothing is current
    // The failed search at level 3 emptied the current group but left the text of level 2 as it
    // was.
    EXPECT_EQ(leitor.Nivel(2), ide);
    EXPECT_TRUE(leitor.rExtrai(1, QStringLiteral("IDE")).isEmpty()); // groups are found in their case

    // A name that merely begins like the wanted one, ide2 for ide, is no match.
    TLeitor outro = LeitorDe(QStringLiteral("<ide2><a>1</a></ide2>"));
    EXPECT_TRUE(outro.rExtrai(1, QStringLiteral("ide")).isEmpty());
}

TEST(LeitorTest, ReadsFieldsIgnoringCaseAndStoppingAtATag)
{
    TLeitor leitor = LeitorDe(
        QStringLiteral("<emit><XNOME> Loja &amp; Cia </XNOME><xFant a=\"1\">Fantasia</xFant><vazio/><cEAN></cEAN>"
                       "<det><xProd>Item</xProd></det></emit>"));
    // Field names match in either case, unlike group names. Both types trim the blanks, but tcStr
    // turns the entity back into an ampersand and tcEsp leaves it as written.
    EXPECT_EQ(leitor.rCampo(T::tcStr, QStringLiteral("xNome")).toString(), QStringLiteral("Loja & Cia"));
    EXPECT_EQ(leitor.rCampo(T::tcEsp, QStringLiteral("xNome")).toString(), QStringLiteral("Loja &amp; Cia"));
    EXPECT_EQ(leitor.rCampo(T::tcStr, QStringLiteral("xFant")).toString(), QStringLiteral("Fantasia"));
    EXPECT_TRUE(leitor.rCampo(T::tcStr, QStringLiteral("vazio")).toString().isEmpty());
    EXPECT_TRUE(leitor.rCampo(T::tcStr, QStringLiteral("cEAN")).toString().isEmpty());
    // The third argument is a tag at which the search stops. xProd lies inside det, so it is not
    // seen; a stop tag that is absent from the text changes nothing.
    EXPECT_TRUE(leitor.rCampo(T::tcStr, QStringLiteral("xProd"), QStringLiteral("det")).toString().isEmpty());
    EXPECT_EQ(
        leitor.rCampo(T::tcStr, QStringLiteral("xProd"), QStringLiteral("ausente")).toString(), QStringLiteral("Item"));
    EXPECT_EQ(leitor.rCampo(T::tcStr, QStringLiteral("xProd")).toString(), QStringLiteral("Item"));
}

TEST(LeitorTest, NumbersKeepTheirSignAndPoint)
{
    struct TCaso {
        TnfTipoCampo tipo;
        const char* conteudo;
        QVariant esperado;
    };
    // For decimals the last separator is the decimal one, so "1.234,56" and "1,234.56" both give
    // 1234.56. An integer type takes no separator: "1.234" is no number there and gives 0, as do
    // letters and an empty tag.
    for (const TCaso& c : {
             TCaso { T::tcInt, "-5", -5 },
             TCaso { T::tcInt, "+7", 7 },
             TCaso { T::tcInt, "007", 7 },
             TCaso { T::tcInt, "1.234", 0 },
             TCaso { T::tcInt, "12a3", 0 },
             TCaso { T::tcInt, "", 0 },
             TCaso { T::tcInt64, "99999999999", qint64(99999999999) },
             TCaso { T::tcDe2, "1.234,56", 1234.56 },
             TCaso { T::tcDe2, "1,234.56", 1234.56 },
             TCaso { T::tcDe2, "-0.5", -0.5 },
             TCaso { T::tcDe2, "abc", 0.0 },
             TCaso { T::tcDe4, "96.2200", 96.22 },
             TCaso { T::tcDe10, "", 0 },
         }) {
        TLeitor leitor = LeitorDe(QStringLiteral("<v>%1</v>").arg(QLatin1String(c.conteudo)));
        const QVariant lido = leitor.rCampo(c.tipo, QStringLiteral("v"));
        // Comparing as doubles lets one check serve the integer and decimal types; 99999999999 is
        // still exact in a double.
        EXPECT_DOUBLE_EQ(lido.toDouble(), c.esperado.toDouble()) << c.conteudo;
    }
    // Plain digits that do not fit 32 bits throw, while text that is no number quietly gives 0.
    TLeitor grande = LeitorDe(QStringLiteral("<v>99999999999</v>"));
    EXPECT_THROW(grande.rCampo(T::tcInt, QStringLiteral("v")), EConvertError);

    TLeitor implicito = LeitorDe(QStringLiteral("<a>12345</a><b>5</b><c>1.5</c>"));
    // The decimals are implied by the field type here: with tcDe2 the last two digits are
    // decimals, so 12345 is 123.45 and 5 is 0.05. A written point contradicts this and throws.
    implicito.FloatIsIntString = true;
    EXPECT_DOUBLE_EQ(implicito.rCampo(T::tcDe2, QStringLiteral("a")).toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(implicito.rCampo(T::tcDe2, QStringLiteral("b")).toDouble(), 0.05);
    EXPECT_THROW(implicito.rCampo(T::tcDe2, QStringLiteral("c")), EConvertError);
}

TEST(LeitorTest, DatesAndTimes)
{
    const QDateTime esperado(QDate(2024, 5, 1), QTime(10, 20, 30));
    // The offset in the first text is dropped, not applied: the result is the wall time as
    // written. The last form has no blank between date and time.
    for (const char* texto : { "2024-05-01T10:20:30-03:00", "01/05/2024 10:20:30", "01/05/202410:20:30" }) {
        TLeitor leitor = LeitorDe(QStringLiteral("<dh>%1</dh>").arg(QLatin1String(texto)));
        EXPECT_EQ(leitor.rCampo(T::tcDatHor, QStringLiteral("dh")).toDateTime(), esperado) << texto;
    }
    TLeitor leitor = LeitorDe(QStringLiteral(
        "<d>2024-05-01</d><c>20240501</c><v>01/05/2024</v><h>10:20:30</h><hc>102030</hc><dc>20240501102030</dc>"
        "<b>01052024</b><vazio></vazio><ruim>2024-13-01</ruim>"));
    EXPECT_EQ(leitor.rCampo(T::tcDat, QStringLiteral("d")).toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(leitor.rCampo(T::tcDatCFe, QStringLiteral("c")).toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(leitor.rCampo(T::tcDatVcto, QStringLiteral("v")).toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(leitor.rCampo(T::tcDatBol, QStringLiteral("b")).toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(leitor.rCampo(T::tcHor, QStringLiteral("h")).toTime(), QTime(10, 20, 30));
    EXPECT_EQ(leitor.rCampo(T::tcHorCFe, QStringLiteral("hc")).toTime(), QTime(10, 20, 30));
    EXPECT_EQ(leitor.rCampo(T::tcDatHorCFe, QStringLiteral("dc")).toDateTime(), esperado);
    EXPECT_FALSE(leitor.rCampo(T::tcDat, QStringLiteral("vazio")).toDateTime().isValid()); // the zero date
    // An impossible date throws, in contrast to the empty tag above, which gives an invalid date.
    EXPECT_THROW(leitor.rCampo(T::tcDat, QStringLiteral("ruim")), EConvertError);
    EXPECT_THROW(leitor.rCampo(T::tcDatHor, QStringLiteral("d")), EConvertError); // no time
    // These types are refused by the reader whatever the content. The message names the tag in
    // capitals and repeats the content, and ADD_FAILURE is reached only when nothing was thrown.
    for (TnfTipoCampo tipo : { T::tcBoolStr, T::tcStrOrig, T::tcNumStr, T::tcDe1 }) {
        try {
            leitor.rCampo(tipo, QStringLiteral("d"));
            ADD_FAILURE();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Tag <D> com conteúdo inválido. 2024-05-01"));
        }
    }
}

TEST(LeitorTest, Attributes)
{
    TLeitor leitor = LeitorDe(
        QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.01\" Id='NFe1'><det nItem = '2' x=sem>"
                       "<a b=\"R&amp;D\" c=\"\"/></det></infNFe></NFe></nfeProc>"));
    // The second argument starts the search at infNFe and so gives 4.01; without it the first
    // versao in the text wins, 4.00. The equals sign in the name is optional.
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("versao="), QStringLiteral("infNFe")), QStringLiteral("4.01"));
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("versao")), QStringLiteral("4.00"));
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("Id")), QStringLiteral("NFe1"));
    // Blanks around the equals sign and single quotes are accepted.
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("nItem")), QStringLiteral("2"));
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("b")), QStringLiteral("R&D"));
    EXPECT_TRUE(leitor.rAtributo(QStringLiteral("x")).isEmpty()); // no quotes
    EXPECT_TRUE(leitor.rAtributo(QStringLiteral("c")).isEmpty());
    // Attribute names are matched in their exact case: Id was found above, ID is not.
    EXPECT_TRUE(leitor.rAtributo(QStringLiteral("ID")).isEmpty());
    EXPECT_TRUE(leitor.rAtributo(QStringLiteral(" ")).isEmpty());
}

TEST(LeitorTest, PartyNumberGroupStackAndLoading)
{
    TLeitor leitor = LeitorDe(QStringLiteral("<dest><CNPJ> </CNPJ><CPF>12345678909</CPF></dest>"));
    // A CNPJ holding only a blank counts as missing, so the CPF is taken.
    EXPECT_EQ(leitor.rCampoCNPJCPF(), QStringLiteral("12345678909"));
    // Positions start at 1, which leaves 0 free to mean not found.
    EXPECT_EQ(leitor.PosLast(QStringLiteral("C"), QStringLiteral("CNPJ CPF")), 6);
    EXPECT_EQ(leitor.PosLast(QStringLiteral("Z"), QStringLiteral("CNPJ")), 0);

    // With nothing stored, restoring falls back to the whole text.
    leitor.GroupRestore(false);
    EXPECT_EQ(leitor.Grupo, leitor.Arquivo);
    leitor.Grupo = QStringLiteral("um");
    leitor.GroupStore();
    leitor.Grupo = QStringLiteral("dois");
    // False reads the stored group and leaves it in place, so it can be restored again. True also
    // takes it off, which is why the second call with true ends at the whole text.
    leitor.GroupRestore(false);
    EXPECT_EQ(leitor.Grupo, QStringLiteral("um"));
    leitor.Grupo = QStringLiteral("tres");
    leitor.GroupRestore(true);
    EXPECT_EQ(leitor.Grupo, QStringLiteral("um"));
    leitor.GroupRestore(true);
    EXPECT_EQ(leitor.Grupo, leitor.Arquivo);

    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("a.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("<a>\r\n<b>Ação</b>\r\n</a>");
    arquivo.close();
    TLeitor carregado;
    EXPECT_TRUE(carregado.CarregarArquivo(pasta.filePath(QStringLiteral("a.xml"))));
    // Loading turns line breaks into a single line feed and adds one after the last line.
    EXPECT_EQ(carregado.Arquivo, QStringLiteral("<a>\n<b>Ação</b>\n</a>\n"));
    EXPECT_THROW(carregado.CarregarArquivo(pasta.filePath(QStringLiteral("nao.xml"))), std::runtime_error);
    QBuffer buffer;
    buffer.setData("<x>1</x>");
    buffer.open(QIODevice::ReadOnly);
    // Loading from a device replaces the text of the file loaded before.
    EXPECT_TRUE(carregado.CarregarArquivo(buffer));
    EXPECT_EQ(carregado.Arquivo, QStringLiteral("<x>1</x>\n"));
}

} // namespace
