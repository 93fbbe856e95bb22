// The answer fields of the TEF manager and the receipt copies split from them.

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "platform/os/CodePage.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

// An answer text: the fields given, and `n` lines of the field `codigo` (029 is the full receipt).
struct TResposta {
    // Grows by one line per field and can be handed over as it stands at any point of the chain.
    QString texto;
    // Writes one "key = value" line and returns the object itself, so calls can be chained.
    TResposta& Campo(const QString& chave, const QString& valor)
    {
        texto += chave + " = " + valor + "\r\n";
        return *this;
    }
    // Numbers the lines from 1 and puts each text in quotes: code 29, two lines and prefix LOJA
    // give 029-001 = "LOJA 1" and 029-002 = "LOJA 2".
    TResposta& Linhas(int codigo, int n, const QString& prefixo)
    {
        for (int i = 1; i <= n; ++i)
            Campo(ChaveCampoTef(codigo, i), QStringLiteral("\"%1 %2\"").arg(prefixo).arg(i));
        return *this;
    }
};

class RespostaTef : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The receipt copies, the list of managers and the card switch are globals, so they are
        // reset before and after each test.
        ViasTef = TViasTef();
        SessaoVenda.ATef.clear();
        ParametrosSistema.TefCartao = false;
    }
    void TearDown() override
    {
        ViasTef = TViasTef();
        SessaoVenda.ATef.clear();
        ParametrosSistema.TefCartao = false;
    }
    // Puts the answer where the routines look for it: they are given the folder C:\Client and read
    // Resp/IntPos.001 below it. The text is stored in Windows-1252.
    void EscreveResposta(const QString& texto)
    {
        home.EscreveArquivo("Client/Resp/IntPos.001", ParaWindows1252(texto));
    }
    TPastaTesteTerminal home;
};

} // namespace

TEST_F(RespostaTef, LeCampoSoNoInicioDaLinha)
{
    // 250 characters, more than a short fixed buffer would hold.
    const QString longo(250, 'x');
    const QString texto = "000-000 = CRT\r\n029-001 = \"VEJA 012-000 = 999\"\r\n012-000 = 123456\r\n030-000 =\r\n"
                          "040-000 = "
        + longo + "\r\n001-000 = 77";
    EXPECT_EQ(LeCampoTef("012-000", texto), "123456"); // not the copy inside the receipt line
    EXPECT_EQ(LeCampoTef("000-000", texto), "CRT");
    EXPECT_EQ(LeCampoTef("040-000", texto), longo); // a long value is read whole
    EXPECT_EQ(LeCampoTef("001-000", texto), "77"); // the last line has no line end
    EXPECT_EQ(LeCampoTef("030-000", texto), "");
    // A missing key and a key without a value both read as an empty text.
    EXPECT_EQ(LeCampoTef("999-999", texto), "");
    EXPECT_EQ(LeCampoTefInteiro("012-000", texto), 123456);
    // "CRT" is not a number, so the integer reading gives 0 and does not fail.
    EXPECT_EQ(LeCampoTefInteiro("000-000", texto), 0);
    // The quotes go first, then the line is cut to 42 characters, so 60 letters become 42.
    EXPECT_EQ(LinhaCupomTef("\"" + QString(60, 'A') + "\""), QString(42, 'A'));
    // Quotes are removed wherever they stand, not only at the ends.
    EXPECT_EQ(LinhaCupomTef("ab\"cd\""), "abcd");
}

TEST_F(RespostaTef, CalculaViasDosCamposDeCadaVia)
{
    // One answer and the five values expected from it: field code and line count for each copy,
    // and the line at which the establishment's copy starts.
    struct Caso {
        const char* nome;
        TResposta resposta;
        bool multiplo;
        int codCliente, qtdeCliente, codEstab, qtdeEstab, inicioEstab;
    };
    const Caso casos[] = {
        { "reduced customer copy", TResposta().Campo("710-000", "3").Campo("712-000", "5").Campo("714-000", "6"), false,
            711, 3, 715, 6, 1 },
        { "reduced copy ignored with several cards",
            TResposta().Campo("710-000", "3").Campo("712-000", "5").Campo("714-000", "6"), true, 713, 5, 715, 6, 1 },
        { "customer copy, establishment from the full receipt",
            TResposta().Campo("028-000", "9").Campo("712-000", "3").Campo("714-000", "0"), false, 713, 3, 29, 9, 1 },
        { "only the customer copy", TResposta().Campo("028-000", "9").Campo("712-000", "3").Campo("737-000", "1"),
            false, 713, 3, 29, 0, 1 },
        { "only the establishment copy", TResposta().Campo("712-000", "3").Campo("714-000", "4").Campo("737-000", "2"),
            false, 713, 0, 715, 4, 1 },
        { "full receipt twice", TResposta().Campo("028-000", "8"), false, 29, 8, 29, 8, 1 },
        { "full receipt split at 028-001", TResposta().Campo("028-000", "30").Campo("028-001", "20"), false, 29, 20, 29,
            10, 21 },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Set before the calculation, which reads it to decide whether the reduced copy may be
        // used.
        ViasTef.MultiploTef = caso.multiplo;
        // Nothing is reset between cases, so each calculation has to set all five values itself.
        CalculaViasTef(caso.resposta.texto);
        EXPECT_EQ(ViasTef.CodViaCliente, caso.codCliente);
        EXPECT_EQ(ViasTef.QtdeViaCliente, caso.qtdeCliente);
        EXPECT_EQ(ViasTef.CodViaEstabelecimento, caso.codEstab);
        EXPECT_EQ(ViasTef.QtdeViaEstabelecimento, caso.qtdeEstab);
        EXPECT_EQ(ViasTef.InicioViaEstabelecimento, caso.inicioEstab);
    }
}

TEST_F(RespostaTef, SeparaViasDaTransacaoDaVenda)
{
    // The customer copy from 713, the establishment copy from the full receipt; blank lines left out.
    const QString textoTransacao = TResposta()
                                       .Campo("028-000", "3")
                                       .Linhas(29, 3, "LOJA")
                                       .Campo("712-000", "3")
                                       .Linhas(713, 2, "CLIENTE")
                                       .Campo("713-003", "\"   \"")
                                       .texto;
    // Field 712-000 announces three customer lines, but the third holds only spaces, so two
    // remain. With no 714-000, the establishment's lines come from 029.
    QStringList cliente, estabelecimento;
    SeparaViasTextoTef(textoTransacao, cliente, estabelecimento);
    EXPECT_EQ(cliente, QStringList({ "CLIENTE 1", "CLIENTE 2" }));
    EXPECT_EQ(estabelecimento, QStringList({ "LOJA 1", "LOJA 2", "LOJA 3" }));

    // Both lists are emptied so that lines from the first call cannot hide what the second one
    // does.
    cliente.clear();
    estabelecimento.clear();
    SeparaViasTextoTef(QString(), cliente, estabelecimento); // no such transaction: no text
    EXPECT_TRUE(cliente.isEmpty() && estabelecimento.isEmpty());
}

TEST_F(RespostaTef, MontaViasPorModo)
{
    // A blank line as wide as the receipt, 42 characters; one stands on each side of the cut mark.
    const QString separador(42, ' ');
    // A SiTef answer with only the full receipt, split at line 2.
    EscreveResposta(TResposta().Campo("028-000", "4").Campo("028-001", "2").Linhas(29, 4, "SITEF").texto);
    QStringList total, cliente, estab;
    MontaViasTef("C:\\Client", total, vTOTAL);
    MontaViasTef("C:\\Client", cliente, vCLIENTE);
    MontaViasTef("C:\\Client", estab, vESTABELECIMENTO);
    EXPECT_EQ(
        total, QStringList({ "SITEF 1", "SITEF 2", separador, "</corte_total>", separador, "SITEF 3", "SITEF 4" }));
    EXPECT_EQ(cliente, QStringList({ "SITEF 1", "SITEF 2" }));
    // Only this mode puts a heading above the establishment's lines; the total has none.
    EXPECT_EQ(estab, QStringList({ "     APENAS VIA DO ESTABELECIMENTO     ", "SITEF 3", "SITEF 4" }));

    // Separate copies: customer 713, establishment 715; 737-000 = 2 keeps the establishment's only.
    const TResposta duas = TResposta()
                               .Campo("028-000", "1")
                               .Campo("712-000", "1")
                               .Linhas(713, 1, "C")
                               .Campo("714-000", "2")
                               .Linhas(715, 2, "E");
    EscreveResposta(duas.texto);
    total.clear();
    MontaViasTef("C:\\Client", total, vTOTAL);
    // The full receipt announced by 028-000 is not used, because both separate copies have lines.
    EXPECT_EQ(total, QStringList({ "C 1", separador, "</corte_total>", separador, "E 1", "E 2" }));
    // A copy is extended because Campo changes its object and duas is const.
    EscreveResposta(TResposta(duas).Campo("737-000", "2").texto);
    total.clear();
    MontaViasTef("C:\\Client", total, vTOTAL);
    // With a single copy there is nothing to separate, so the blank lines and the cut mark are
    // gone too.
    EXPECT_EQ(total, QStringList({ "E 1", "E 2" }));

    // No answer file: nothing.
    QStringList nada;
    // No test writes an answer below this folder.
    MontaViasTef("C:\\Outro", nada, vTOTAL);
    EXPECT_TRUE(nada.isEmpty());
}

TEST_F(RespostaTef, ViaClienteSoComAteQuatroLinhas)
{
    QStringList lista;
    // A missing file gives false and raises no error.
    EXPECT_FALSE(LeViaClienteTef("C:\\Client", lista)); // no answer file
    EscreveResposta(
        TResposta().Campo("712-000", "4").Linhas(713, 4, "C").Campo("714-000", "1").Linhas(715, 1, "E").texto);
    // Four lines is the longest customer copy accepted; the establishment's line is not added to
    // the list.
    EXPECT_TRUE(LeViaClienteTef("C:\\Client", lista));
    EXPECT_EQ(lista.size(), 4);
    lista.clear();
    EscreveResposta(TResposta().Campo("712-000", "5").Linhas(713, 5, "C").texto);
    // Five lines is one too many. The list stays empty, so the caller never gets part of a copy.
    EXPECT_FALSE(LeViaClienteTef("C:\\Client", lista));
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(RespostaTef, VerificaRespostaDoPrimeiroGerenciador)
{
    // The number asked about is compared with field 001-000, here 4512.
    EscreveResposta("000-000 = CRT\r\n001-000 = 4512\r\n");
    EXPECT_FALSE(VerificaRespostaTef(4512)); // TEF by card is off
    ParametrosSistema.TefCartao = true;
    // The switch alone is not enough: the folder of the answer comes from the first manager in the
    // list.
    EXPECT_FALSE(VerificaRespostaTef(4512)); // no manager
    ConfigTEF gerenciador;
    gerenciador.Path = "C:\\Client";
    SessaoVenda.ATef << gerenciador;
    EXPECT_TRUE(VerificaRespostaTef(4512));
    // The file is there, but it belongs to another number, so it is not the answer sought.
    EXPECT_FALSE(VerificaRespostaTef(4513));
}

// A count of receipt lines beyond the protocol's three digits refuses the whole receipt: no routine
// loops as the file says (the first answer is 22 bytes), none overflows, and each says why.
TEST_F(RespostaTef, ContagensAlemDoProtocoloRecusamOComprovante)
{
    // campo is the field the error must name. In the second row both counts are too large and
    // 028-000 is the one reported. 1000 is the first value beyond three digits; the negative, the
    // overlong and the non-numeric count are refused the same way.
    const struct {
        const char* nome;
        QString texto;
        const char* campo;
    } casos[] = {
        { "two thousand million lines", "028-000 = 2000000000\r\n", "028-000" },
        { "the largest integer, and a cut line beyond it",
            TResposta().Campo("028-000", "2147483647").Campo("028-001", "2147483646").Linhas(29, 3, "L").texto,
            "028-000" },
        { "a cut line beyond three digits", TResposta().Campo("028-000", "2").Campo("028-001", "1000").texto,
            "028-001" },
        { "a customer copy of a negative count",
            TResposta().Campo("028-000", "2").Campo("712-000", "-5").Linhas(713, 2, "C").texto, "712-000" },
        { "a reduced copy beyond any integer", TResposta().Campo("710-000", "99999999999").texto, "710-000" },
        { "an establishment copy that is no number",
            TResposta().Campo("028-000", "1").Campo("712-000", "1").Campo("714-000", "1e9").texto, "714-000" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QString erro;
        EXPECT_FALSE(ConfereContagensTef(caso.texto, erro));
        // The message has to begin with the fixed text and then the field, so the operator can
        // tell which count was refused.
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Resposta do TEF inválida: ") + caso.campo)) << erro.toStdString();
        QStringList cliente;
        QStringList estabelecimento;
        // The routines that work on the text check the counts themselves; they do not depend on an
        // earlier ConfereContagensTef call.
        SeparaViasTextoTef(caso.texto, cliente, estabelecimento);
        EXPECT_TRUE(cliente.isEmpty());
        EXPECT_TRUE(estabelecimento.isEmpty());
        QStringList total;
        MontaViasTextoTef(caso.texto, total, vTOTAL);
        EXPECT_TRUE(total.isEmpty());
        // The same answer as a file, so the routine that reads from disk must refuse it as well.
        EscreveResposta(caso.texto);
        QStringList via;
        EXPECT_FALSE(LeViaClienteTef("C:\\Client", via));
        EXPECT_TRUE(via.isEmpty());
    }
}

// The largest receipt the protocol allows, in an answer of 200,000 lines, is read once: each copy
// has its 999 lines and the lines beyond the count are never read.
TEST_F(RespostaTef, OMaiorComprovanteDoProtocoloELidoUmaVez)
{
    // The count says 999 although 200,000 lines follow; the count decides how many are read.
    const QString texto = TResposta().Campo("028-000", "999").Linhas(29, 200000, "L").texto;
    QString erro;
    EXPECT_TRUE(ConfereContagensTef(texto, erro)) << erro.toStdString();
    QStringList cliente;
    QStringList estabelecimento;
    SeparaViasTextoTef(texto, cliente, estabelecimento);
    // Must stop the test on failure, because last() on an empty list is not allowed.
    ASSERT_EQ(cliente.size(), 999);
    EXPECT_EQ(cliente.last(), "L 999");
    // With no cut line and no separate copies, each side gets the whole receipt.
    EXPECT_EQ(estabelecimento.size(), 999);
    QStringList total;
    MontaViasTextoTef(texto, total, vTOTAL);
    // The three lines between the copies are a blank line, the cut mark and another blank line:
    // 2001 in all.
    EXPECT_EQ(total.size(), 999 + 3 + 999); // both copies, the cut between them
}
