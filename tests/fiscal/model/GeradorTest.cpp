// The tag writer: rendering by field type, size and occurrence rules, alerts and their template,
// groups with the tag path and indentation, CNPJ/CPF fields and the TXT layout hooks.

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "platform/os/FormatoRegional.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using T = TnfTipoCampo;

// One row is one call of wCampo: the test passes tipo, the size limits, ocorrencias and valor to a
// new writer, then compares the whole text with xml and the whole alert list with alerta. A row
// therefore fails both on a wrong alert and on an extra one.
struct TCasoCampo {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* nome;
    TnfTipoCampo tipo;
    // The sizes count digits without the decimal point. With ocorrencias 1 an empty or zero value
    // still gets its tag, with 0 it is left out, and with -1 nothing is written or alerted, even
    // for a text that is too long.
    int min, max, ocorrencias;
    TValorCampo valor;
    QString xml;
    QString alerta; // the message part of the only alert, empty for none
};

class GeradorCampoTest : public ::testing::TestWithParam<TCasoCampo> { };

TEST_P(GeradorCampoTest, WritesAndAlerts)
{
    const TCasoCampo& c = GetParam();
    TGerador g;
    // With the template cut down to the message, a row need not repeat the tag path, the ID and
    // the description.
    g.Opcoes->FormatoAlerta = QStringLiteral("%MSG%");
    g.wCampo(c.tipo, QStringLiteral("X01"), QStringLiteral("tag"), c.min, c.max, c.ocorrencias, c.valor,
        QStringLiteral("Campo"));
    EXPECT_EQ(g.ArquivoFormatoXML, c.xml);
    EXPECT_EQ(g.ListaDeAlertas, c.alerta.isEmpty() ? QStringList() : QStringList { c.alerta });
}

// Month, day, minute and second are below ten, so a format that loses a leading zero shows at
// once: the compact form must be 20240305140709.
const QDateTime kMomento(QDate(2024, 3, 5), QTime(14, 7, 9));

// Cases that are easy to break: 99999999999 does not fit tcInt and gives 0 without an alert, while
// tcInt64 keeps it. 1.005 becomes 1.01 although its double lies just below the half.
// 12345678901234.00 has 16 digits against a maximum of 15, so it alerts, and a minimum of 5 pads
// 1.50 to 001.50. "A & B <x>" counts as 9 characters, before escaping. The date 1899-12-30 counts
// as empty, just like an invalid one. An optional false is still written, unlike an optional zero.
INSTANTIATE_TEST_SUITE_P(Tipos, GeradorCampoTest,
    ::testing::Values(TCasoCampo { "int_opcional_zero", T::tcInt, 1, 5, 0, 0, QString(), QString() },
        TCasoCampo { "int_obrigatorio_zero", T::tcInt, 1, 5, 1, 0, QStringLiteral("<tag>0</tag>"), QString() },
        TCasoCampo { "int_zeros_a_esquerda", T::tcInt, 8, 8, 1, 123, QStringLiteral("<tag>00000123</tag>"), QString() },
        TCasoCampo { "int_texto_invalido", T::tcInt, 1, 5, 1, "12a", QStringLiteral("<tag>0</tag>"), QString() },
        TCasoCampo { "int_texto", T::tcInt, 1, 5, 1, " 42 ", QStringLiteral("<tag>42</tag>"), QString() },
        TCasoCampo {
            "int_grande_demais", T::tcInt, 1, 15, 1, "99999999999", QStringLiteral("<tag>0</tag>"), QString() },
        TCasoCampo {
            "int64", T::tcInt64, 1, 15, 1, "99999999999", QStringLiteral("<tag>99999999999</tag>"), QString() },
        TCasoCampo { "int_longo", T::tcInt, 1, 2, 1, 123, QStringLiteral("<tag>123</tag>"),
            QStringLiteral("Tamanho maior que o máximo permitido [123]") },
        TCasoCampo { "de2", T::tcDe2, 1, 15, 1, 1234.5, QStringLiteral("<tag>1234.50</tag>"), QString() },
        TCasoCampo { "de2_meio_para_cima", T::tcDe2, 1, 15, 1, 1.005, QStringLiteral("<tag>1.01</tag>"), QString() },
        TCasoCampo { "de2_negativo_meio", T::tcDe2, 1, 15, 1, -2.675, QStringLiteral("<tag>-2.68</tag>"), QString() },
        TCasoCampo { "de2_exato", T::tcDe2, 1, 15, 1, TValorCampo::Decimal(10050, 4), QStringLiteral("<tag>1.01</tag>"),
            QString() },
        TCasoCampo { "de2_exato_abaixo", T::tcDe2, 1, 15, 1, TValorCampo::Decimal(10049, 4),
            QStringLiteral("<tag>1.00</tag>"), QString() },
        TCasoCampo { "de2_texto", T::tcDe2, 1, 15, 1, "0,125", QStringLiteral("<tag>0.13</tag>"), QString() },
        TCasoCampo { "de2_nao_numero", T::tcDe2, 1, 15, 1, "abc", QStringLiteral("<tag>0.00</tag>"), QString() },
        TCasoCampo { "de2_opcional_zero", T::tcDe2, 1, 15, 0, 0.0, QString(), QString() },
        TCasoCampo { "de2_opcional_arredonda_zero", T::tcDe2, 1, 15, 0, -0.001, QString(), QString() },
        TCasoCampo { "de2_obrigatorio_zero", T::tcDe2, 1, 15, 1, 0.0, QStringLiteral("<tag>0.00</tag>"), QString() },
        TCasoCampo { "de2_catorze_digitos", T::tcDe2, 1, 15, 1, 12345678901234.0,
            QStringLiteral("<tag>12345678901234.00</tag>"),
            QStringLiteral("Tamanho maior que o máximo permitido [12345678901234]") },
        TCasoCampo { "de2_minimo", T::tcDe2, 5, 15, 1, 1.5, QStringLiteral("<tag>001.50</tag>"), QString() },
        TCasoCampo { "de4", T::tcDe4, 1, 15, 1, 96.22, QStringLiteral("<tag>96.2200</tag>"), QString() },
        TCasoCampo { "de10", T::tcDe10, 1, 21, 1, 1.23456789015, QStringLiteral("<tag>1.2345678902</tag>"), QString() },
        TCasoCampo {
            "str", T::tcStr, 1, 60, 1, "  Pão  de   queijo ", QStringLiteral("<tag>Pao de queijo</tag>"), QString() },
        TCasoCampo { "str_escapa_antes_de_contar", T::tcStr, 1, 9, 1, "A & B <x>",
            QStringLiteral("<tag>A &amp; B &lt;x&gt;</tag>"), QString() },
        // A character that takes more than one in the layout's set counts as what is written.
        TCasoCampo { "str_conta_no_conjunto_do_layout", T::tcStr, 1, 7, 1, "Vinho €",
            QStringLiteral("<tag>Vinho EUR</tag>"), QStringLiteral("Tamanho maior que o máximo permitido [Vinho €]") },
        TCasoCampo { "str_vazio_obrigatorio", T::tcStr, 2, 60, 1, "", QStringLiteral("<tag/>"),
            QStringLiteral("Nenhum valor informado") },
        TCasoCampo { "str_vazio_sem_minimo", T::tcStr, 0, 60, 1, "", QStringLiteral("<tag/>"), QString() },
        TCasoCampo { "str_vazio_opcional", T::tcStr, 2, 60, 0, "", QString(), QString() },
        TCasoCampo { "str_curto", T::tcStr, 2, 60, 1, "A", QStringLiteral("<tag>A</tag>"),
            QStringLiteral("Tamanho menor que o mínimo permitido [A]") },
        TCasoCampo { "str_nunca", T::tcStr, 2, 3, -1, "longo demais", QString(), QString() },
        TCasoCampo { "str_orig", T::tcStrOrig, 1, 60, 1, " a ", QStringLiteral("<tag>a</tag>"), QString() },
        TCasoCampo { "numstr", T::tcNumStr, 4, 9, 1, "12", QStringLiteral("<tag>0012</tag>"), QString() },
        TCasoCampo { "esp", T::tcEsp, 1, 14, 1, "123", QStringLiteral("<tag>123</tag>"), QString() },
        TCasoCampo { "esp_nao_numerico", T::tcEsp, 1, 14, 1, "12-3", QStringLiteral("<tag>12-3</tag>"),
            QStringLiteral("Conteúdo inválido") },
        TCasoCampo { "esp_opcional_vazio", T::tcEsp, 0, 14, 0, "", QString(), QStringLiteral("Conteúdo inválido") },
        TCasoCampo { "dat", T::tcDat, 10, 10, 1, kMomento, QStringLiteral("<tag>2024-03-05</tag>"), QString() },
        TCasoCampo { "dat_zero_opcional", T::tcDat, 10, 10, 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), QString(),
            QString() },
        TCasoCampo { "dat_vazia_opcional", T::tcDat, 10, 10, 0, QDateTime(), QString(), QString() },
        TCasoCampo { "dat_cfe", T::tcDatCFe, 8, 8, 1, kMomento, QStringLiteral("<tag>20240305</tag>"), QString() },
        TCasoCampo {
            "dat_vcto", T::tcDatVcto, 10, 10, 1, kMomento, QStringLiteral("<tag>05/03/2024</tag>"), QString() },
        TCasoCampo {
            "dathor", T::tcDatHor, 19, 19, 1, kMomento, QStringLiteral("<tag>2024-03-05T14:07:09</tag>"), QString() },
        TCasoCampo {
            "dathor_cfe", T::tcDatHorCFe, 14, 14, 1, kMomento, QStringLiteral("<tag>20240305140709</tag>"), QString() },
        TCasoCampo { "hor", T::tcHor, 8, 8, 1, QTime(14, 7, 9), QStringLiteral("<tag>14:07:09</tag>"), QString() },
        TCasoCampo { "hor_cfe", T::tcHorCFe, 6, 6, 1, QTime(14, 7, 9), QStringLiteral("<tag>140709</tag>"), QString() },
        TCasoCampo { "hor_meia_noite_opcional", T::tcHor, 8, 8, 0, QTime(0, 0), QString(), QString() },
        TCasoCampo { "bool", T::tcBoolStr, 4, 5, 1, true, QStringLiteral("<tag>true</tag>"), QString() },
        TCasoCampo { "bool_falso", T::tcBoolStr, 4, 5, 0, false, QStringLiteral("<tag>false</tag>"), QString() }),
    [](const ::testing::TestParamInfo<TCasoCampo>& p) { return std::string(p.param.nome); });

// A scaled decimal is rounded on its integer; the result is the one of the same number given as
// text, digit by digit, for every number of decimals and at the ends of the 64-bit range.
TEST(GeradorTest, DecimalEscaladoComoOMesmoNumeroEmTexto)
{
    // The list mixes halves and their neighbours, numbers whose rounding carries through several
    // nines, and both ends of qint64. The minimum matters because its positive counterpart does
    // not fit the type, so code that simply negates it would overflow.
    const qint64 escalados[] = { 0, 1, -1, 5, -5, 49, 50, -50, 99999, -99995, 10049, 10050, 123456789012345678LL,
        std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() };
    for (const qint64 escalado : escalados) {
        // The step makes origem run through 0 to 6 and then jump by 13 to 19, the number of digits
        // in the largest qint64. The next step gives 32 and ends the loop.
        for (int origem = 0; origem <= 19; origem += origem < 6 ? 1 : 13) {
            QString digitos = QString::number(escalado);
            const bool negativo = digitos.startsWith('-');
            // The sign is taken off before padding so that the zeros land behind it: -5 with
            // origem 3 becomes 5, then 0005, and at last -0.005.
            if (negativo)
                digitos.remove(0, 1);
            // One digit more than the decimals guarantees a digit before the point. With origem 0
            // the text ends in the point, as in "5.", and has to be read as a whole number.
            digitos = digitos.rightJustified(origem + 1, '0');
            const QString texto = (negativo ? QStringLiteral("-") : QString()) + digitos.left(digitos.size() - origem)
                + '.' + digitos.right(origem);
            for (int casas = 0; casas <= 10; ++casas) {
                QString doEscalado;
                QString doTexto;
                TValorCampo::Decimal(escalado, origem).DecimalComCasas(casas, doEscalado);
                TValorCampo(texto).DecimalComCasas(casas, doTexto);
                EXPECT_EQ(doEscalado, doTexto) << texto.toStdString() << " casas " << casas;
            }
        }
    }
}

// A double is written from its 15 significant digits, rounded half away from zero, as the regional
// FormatFloat with a "0.00" mask writes it (the comma made a point), whatever its size.
TEST(GeradorTest, DoubleComoFormatFloat)
{
    // Besides both zeros, the list has products and sums whose binary value is slightly off. 39.9
    // * 0.35 is 13.965 at 15 digits and must give 13.97 with two decimals. The last values lie
    // beyond 15 digits or close to zero, up to the smallest double above it.
    const double valores[] = { 0.0, -0.0, 0.005, -0.005, 0.015, 1.005, 2.675, 13.97, 39.9 * 0.35, 0.1 + 0.2, -7.125,
        123456.785, 1e-7, -4.9999999999999e-3, 99999999999999.5, 123456789012345.6, 1e17, -2.5e20, 5e-324 };
    for (const double valor : valores) {
        for (int casas = 0; casas <= 10; ++casas) {
            // The mask gets one zero for each decimal, so 2 gives "0.00".
            QString esperado = FormatFloat(QStringLiteral("0.") + QString(casas, '0'), valor).replace(',', '.');
            // Without decimals the mask is "0.", and a point it may leave in the text is not part
            // of the expected number.
            if (casas == 0)
                esperado.remove('.');
            // A result made up of zeros loses its minus: -0.005 with one decimal is expected as
            // 0.0, not -0.0. With two decimals it is -0.01 and keeps the sign.
            if (esperado.startsWith('-') && QString(esperado).remove('-').remove('0').remove('.').isEmpty())
                esperado.remove(0, 1);
            QString texto;
            TValorCampo(valor).DecimalComCasas(casas, texto);
            EXPECT_EQ(texto, esperado) << valor << " casas " << casas;
        }
    }
}

TEST(GeradorTest, DecimalOptions)
{
    TGerador g;
    g.Opcoes->DecimalChar = QChar(',');
    g.wCampo(T::tcDe2, QString(), QStringLiteral("v"), 1, 15, 1, 1234.5);
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<v>1234,50</v>"));
    // The writer appends to this text on each call, so it is emptied before the next option is
    // judged.
    g.ArquivoFormatoXML.clear();
    g.Opcoes->DecimalChar = QChar('.');
    // Decimals are suppressed only when they are all zero: 12.0 gives 12, but 12.5 keeps both
    // places and gives 12.50.
    g.Opcoes->SuprimirDecimais = true;
    g.wCampo(T::tcDe2, QString(), QStringLiteral("v"), 1, 15, 1, 12.0);
    g.wCampo(T::tcDe2, QString(), QStringLiteral("v"), 1, 15, 1, 12.5);
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<v>12</v><v>12.50</v>"));
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
}

TEST(GeradorTest, EmptyElementFormsAndTextOptions)
{
    TGerador g;
    // This changes only the form of an empty element, from the short one to an opening and a
    // closing tag. It does not change whether the element is written.
    g.Opcoes->TagVaziaNoFormatoResumido = false;
    g.wCampo(T::tcStr, QString(), QStringLiteral("a"), 0, 5, 1, QString());
    // Options take effect from the next field on, so one document can mix them. The fields before
    // this line were written with the accents and blanks options at their defaults.
    g.Opcoes->RetirarAcentos = false;
    g.Opcoes->RetirarEspacos = false;
    // The pair of carriage return and line feed is one break and gives one semicolon, not two.
    g.Opcoes->QuebraLinha = QStringLiteral(";");
    g.wCampo(T::tcStr, QString(), QStringLiteral("b"), 0, 50, 1, "São  Paulo\r\nSP");
    // The prefix goes on both the opening and the closing tag, while the attributes passed to
    // wCampo go on the opening tag alone.
    g.Prefixo = QStringLiteral("ns:");
    g.wCampo(T::tcStr, QString(), QStringLiteral("c"), 0, 50, 1, "x", QString(), true, QStringLiteral("k=\"1\""));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<a></a><b>São  Paulo;SP</b><ns:c k=\"1\">x</ns:c>"));
}

TEST(GeradorTest, ValuesWithoutTextTreatmentStayWellFormed)
{
    TGerador g;
    // The last argument turns off the text treatment. A CDATA section then passes through as it
    // stands, because escaping it would destroy its markers.
    g.wCampo(
        T::tcStr, QString(), QStringLiteral("qrCode"), 1, 600, 1, "<![CDATA[https://x/?a=1&b=2]]>", QString(), false);
    // Without treatment the accents stay, but a bare ampersand is still escaped to keep the XML
    // well-formed. The one that already starts an entity is left alone, so it is not escaped
    // twice.
    g.wCampo(T::tcStr, QString(), QStringLiteral("url"), 1, 600, 1, "https://x/?a=1&b=2&amp;c|Ção", QString(), false);
    EXPECT_EQ(g.ArquivoFormatoXML,
        QStringLiteral("<qrCode><![CDATA[https://x/?a=1&b=2]]></qrCode>"
                       "<url>https://x/?a=1&amp;b=2&amp;c|Ção</url>"));
}

TEST(GeradorTest, AlertTemplateAndTagPath)
{
    TGerador g;
    // Groups whose opening text begins with one of these names are kept out of the path in alerts.
    // This is why the alert inside emit shows emit alone and not the NFe and infNFe around it.
    g.ListaTagsForaDoNivel = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
    g.wGrupo(QStringLiteral("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    g.wGrupo(QStringLiteral("infNFe versao=\"4.00\" Id=\"NFe1\""));
    g.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    // The number differs from a valid one in its last digit, 82 instead of 81. It has the right
    // length, so the alert comes from the check digits, and it carries the first ID, the one for a
    // CNPJ.
    g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("11222333000182"));
    g.wGrupo(QStringLiteral("/emit"));
    g.wGrupo(QStringLiteral("det nItem=\"1\""));
    g.wGrupo(QStringLiteral("prod"));
    // The blanks around the description are there to show that the alert trims it. The path has
    // det and prod but no longer emit, which was closed before.
    g.wCampo(T::tcStr, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1, "", QStringLiteral(" Descrição "));
    g.wGrupo(QStringLiteral("detExport"));
    g.wGrupo(QStringLiteral("/detExport")); // cuts the path at the item
    g.wCampo(T::tcStr, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, 1, "");
    // A message of blanks adds no alert, so the list below ends at three.
    g.wAlerta(QStringLiteral("Z"), QStringLiteral("z"), QString(), QStringLiteral("   "));
    EXPECT_EQ(g.ListaDeAlertas,
        (QStringList {
            QStringLiteral("TAG:<emit> ID:C02/CNPJ(CNPJ) - Conteúdo inválido."),
            QStringLiteral("TAG:<det nItem=\"1\"><prod> ID:I04/xProd(Descrição) - Nenhum valor informado."),
            QStringLiteral("TAG: ID:I05/NCM() - Nenhum valor informado."),
        }));
}

TEST(GeradorTest, IndentationFollowsGroups)
{
    TGerador g;
    g.Opcoes->IdentarXML = true;
    // Depth times this size gives the blanks: b at depth 1 gets two and c at depth 2 gets four. A
    // closing tag on its own line goes back to the depth of its opening tag.
    g.Opcoes->TamanhoIdentacao = 2;
    g.wGrupo(QStringLiteral("a"));
    g.wGrupo(QStringLiteral("b"));
    g.wCampo(T::tcInt, QString(), QStringLiteral("c"), 1, 2, 1, 7);
    g.wGrupo(QStringLiteral("/b"));
    g.wGrupo(QStringLiteral("/a"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<a>\r\n  <b>\r\n    <c>7</c>\r\n  </b>\r\n</a>\r\n"));
    // The depth is kept in the options and moved by wGrupo, so it returns to zero only when the
    // groups opened have been closed.
    EXPECT_EQ(g.Opcoes->ProfundidadeIdentacao, 0);
}

TEST(GeradorTest, CnpjOrCpfByDigitCount)
{
    struct TCaso {
        QString numero;
        bool obrigatorio, zeros;
        QString xml;
        int alertas;
    };
    // Punctuation does not count. Nine or eleven digits make a CPF, while twelve, fourteen or none
    // at all make a CNPJ. With zeros set, 345678909 is filled to 00345678909, and an empty
    // required number becomes fourteen zeros with an alert. Without zeros the empty one gives an
    // empty tag and no alert, and an optional empty one gives nothing.
    for (const TCaso& c : {
             TCaso { QStringLiteral("123.456.789-09"), true, true, QStringLiteral("<CPF>12345678909</CPF>"), 0 },
             TCaso { QStringLiteral("345678909"), true, true, QStringLiteral("<CPF>00345678909</CPF>"), 1 },
             TCaso {
                 QStringLiteral("11.222.333/0001-81"), true, true, QStringLiteral("<CNPJ>11222333000181</CNPJ>"), 0 },
             TCaso { QString(), true, true, QStringLiteral("<CNPJ>00000000000000</CNPJ>"), 1 },
             TCaso { QString(), true, false, QStringLiteral("<CNPJ/>"), 0 },
             TCaso { QString(), false, true, QString(), 0 },
             TCaso { QStringLiteral("112223330001"), true, false, QStringLiteral("<CNPJ>112223330001</CNPJ>"), 2 },
         }) {
        // A new writer for each row keeps the text and alert count of one number out of the next.
        TGerador g;
        g.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), c.numero, c.obrigatorio, c.zeros);
        EXPECT_EQ(g.ArquivoFormatoXML, c.xml) << c.numero.toStdString();
        EXPECT_EQ(g.ListaDeAlertas.size(), c.alertas)
            << c.numero.toStdString() << " " << g.ListaDeAlertas.join('|').toStdString();
    }
    // A number of twelve digits is neither a CPF nor a full CNPJ, so its last alert names both IDs
    // and both tags. A number of the right length, as in the tag path test, gets only its own.
    TGerador g;
    g.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), QStringLiteral("112223330001"), true, false);
    EXPECT_TRUE(g.ListaDeAlertas.last().contains(QStringLiteral("ID:E02-E03/CNPJ-CPF(CNPJ/CPF)")));

    TGerador b;
    b.wCampoCNPJ(QStringLiteral("C02"), QStringLiteral("11.222.333/0001-81"), 1058, true);
    // With 249 as third argument this text becomes an empty tag and adds no alert; both alerts
    // counted below come from the CPF.
    b.wCampoCNPJ(QStringLiteral("C02"), QStringLiteral("qualquer"), 249, true);
    b.wCampoCPF(QStringLiteral("C02a"), QStringLiteral("123"), 1058, true);
    EXPECT_EQ(b.ArquivoFormatoXML, QStringLiteral("<CNPJ>11222333000181</CNPJ><CNPJ/><CPF>123</CPF>"));
    EXPECT_EQ(b.ListaDeAlertas.size(), 2); // the short CPF, and its check digits
}

TEST(GeradorTest, OnlyValidateWritesNothing)
{
    TGerador g;
    // The checks still run and fill the alert list, but no text is kept. The same empty field
    // would otherwise leave an empty tag behind.
    g.Opcoes->SomenteValidar = true;
    g.wCampo(T::tcStr, QString(), QStringLiteral("a"), 2, 5, 1, "");
    EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

TEST(GeradorTest, ReadyTextAttributesAndSaving)
{
    TGerador g;
    // AtributoXML brings its own leading blank, so it can be joined straight to the group name,
    // and it escapes the quote as well as the markup characters. The closing call repeats the name
    // without the attribute.
    g.wGrupo(QStringLiteral("obsCont") + AtributoXML(QStringLiteral("xCampo"), QStringLiteral("a\"b<c&d")));
    // Text passed to wTexto goes in as it is, without escaping, so it has to be finished XML.
    g.wTexto(QStringLiteral("<pronto/>"));
    g.wGrupo(QStringLiteral("/obsCont"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<obsCont xCampo=\"a&quot;b&lt;c&amp;d\"><pronto/></obsCont>"));
    QTemporaryDir pasta;
    ASSERT_TRUE(g.SalvarArquivo(pasta.filePath(QStringLiteral("x.xml"))));
    QFile arquivo(pasta.filePath(QStringLiteral("x.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The saved file has one line feed more than the text in memory.
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), g.ArquivoFormatoXML + '\n');
    // A saved document is readable by the terminal's user only.
    EXPECT_EQ(std::filesystem::status(arquivo.fileName().toStdString()).permissions() & std::filesystem::perms::mask,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A missing folder is not created, and the failure comes as an exception rather than as a
    // false result.
    EXPECT_THROW(g.SalvarArquivo(pasta.filePath(QStringLiteral("nao/existe/x.xml"))), std::runtime_error);
    // A text given for a date field is an error of the caller, so it throws instead of adding an
    // alert.
    EXPECT_THROW(g.wCampo(T::tcDat, QString(), QStringLiteral("d"), 0, 10, 1, "não é data"), std::invalid_argument);
}

TEST(GeradorTest, TxtLayoutFillsRecordsWhenLoaded)
{
    TGerador g;
    const QChar marca(0x00A8);
    // A layout line holds the group ID in angle brackets and then the record, in which the mark
    // U+00A8 follows the name of each field to be filled.
    g.LayoutArquivoTXT = QStringList { QStringLiteral("<B01> A|4.00|^ID^"),
        QStringLiteral("<B01> B|CUF") + marca + QStringLiteral("|NNF") + marca,
        QStringLiteral("<C01> C|XNOME") + marca };
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    // The field finds its place in the B record although the layout writes its name in capitals.
    // NNF gets no value and stays empty, hence the bar at the end of the B line.
    g.wCampo(T::tcInt, QString(), QStringLiteral("cUF"), 2, 2, 1, 35);
    g.wGrupo(QStringLiteral("/ide"));
    g.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    g.wGrupo(QStringLiteral("/emit"));
    // This call comes after the groups: it puts its argument in place of ^ID^ and produces the
    // final text. The C record is left out because its only field was not written.
    g.gtAjustarRegistros(QStringLiteral("NFe123"));
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("A|4.00|NFe123\r\nB|35|\r\n"));

    // Without a layout the same calls are allowed and leave the TXT output empty.
    TGerador semLayout;
    semLayout.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    semLayout.gtAjustarRegistros(QStringLiteral("x"));
    EXPECT_TRUE(semLayout.ArquivoFormatoTXT.isEmpty());
}

} // namespace
