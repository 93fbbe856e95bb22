// The movement start: the 24-hour date rule, the decision on the till's last sale, its recovery or
// completion, the operator's cash totals and the quantity check of an item.

#include "core/ArquivosIni.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TDMVendas.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/sales/MovimentoTeste.h"

#include <QLabel>

namespace {

using TUltima = TFVendas::TUltimaVenda;

// Tests of how the till starts its movement: the date it belongs to, what becomes of the last
// sale, the day's totals, the check of a quantity and leaving the till. The date rule and the
// decision table are static functions tested without a screen or database. The other tests write
// rows straight into the tables, call the screen's methods and read back the session, the
// datasets, the messages and the tables.
struct TCasoData {
    const char* Virada;
    const char* Hora;
    bool TurnoEspecial;
    int Dias; // the movement date relative to today
};

// Away from the turn, the clock decides: before it is yesterday, from it on is today. Within an
// hour of it the operator's shift decides, so with the turn at 06:00 both 05:30 and 06:30 give
// yesterday for a shift of yesterday and today otherwise. At 07:00 the shift no longer counts. The
// hour before does not reach back over midnight: with the turn at 00:00, 23:59 stays today.
TEST(DataMovimento, RegraDas24Horas)
{
    const TCasoData casos[] = {
        { "06:00", "05:30", false, 0 }, // the last hour before the turn belongs to today
        { "06:00", "05:30", true, -1 }, // unless the operator holds a shift of yesterday
        { "06:00", "04:00", false, -1 },
        { "06:00", "06:30", true, -1 }, // the first hour after the turn keeps yesterday's shift
        { "06:00", "06:30", false, 0 },
        { "06:00", "07:00", true, 0 },
        { "06:00", "06:00", false, 0 },
        { "00:00", "00:30", true, -1 },
        { "00:00", "00:30", false, 0 },
        { "00:00", "23:59", true, 0 },
        { "00:30", "00:10", false, 0 },
    };
    const QDate hoje(2026, 12, 21);
    for (const TCasoData& c : casos) {
        int perguntas = 0;
        // The shift is passed as a function so that it is looked up only when needed; the counter
        // checks that one decision asks at most once.
        const QDate data = TFVendas::DataMovimento(
            QDateTime(hoje, QTime::fromString(c.Hora, "hh:mm")), QTime::fromString(c.Virada, "hh:mm"), [&] {
                ++perguntas;
                return c.TurnoEspecial;
            });
        EXPECT_EQ(data, hoje.addDays(c.Dias)) << c.Virada << " " << c.Hora << " " << c.TurnoEspecial;
        EXPECT_LE(perguntas, 1);
    }
    // Far from the turn the shift is not asked.
    int perguntas = 0;
    TFVendas::DataMovimento(QDateTime(hoje, QTime(12, 0)), QTime(6, 0), [&] { return ++perguntas > 0; });
    EXPECT_EQ(perguntas, 0);
}

// A confirmed sale always leads to a new receipt. An unconfirmed one with a document is completed,
// whatever Recupera says. Without a document it is recovered, except under CF-e, where Recupera
// chooses between recovering and completing.
TEST(DecisaoUltimaVenda, Tabela)
{
    const struct {
        bool Confirmada, Documento, Recupera, Cfe;
        TUltima Esperada;
    } casos[] = {
        { true, false, true, false, TUltima::Nova }, { true, true, false, false, TUltima::Nova },
        { false, false, true, false, TUltima::Recupera },
        { false, false, false, false, TUltima::Recupera }, // never issued: not booked as cash
        { false, true, true, false, TUltima::Completa }, // an NFC-e exists (on line or off line)
        { false, true, false, false, TUltima::Completa }, { false, false, true, true, TUltima::Recupera },
        { false, false, false, true, TUltima::Completa }, // CF-e: nothing is booked
    };
    for (const auto& c : casos)
        EXPECT_EQ(TFVendas::DecisaoUltimaVenda(c.Confirmada, c.Documento, c.Recupera, c.Cfe), c.Esperada)
            << c.Confirmada << c.Documento << c.Recupera << c.Cfe;
}

// Gives the shared fixture a local name, from which the parameterised Completa and Quantidade also
// derive.
class Movimento : public TMovimentoTeste { };

TEST_F(Movimento, DecideUltimaVendaPelaLinha)
{
    // After the number and the confirmed flag, Venda takes total, card, on account, cash and
    // change. The total equals the sum of the other four, so change given is negative and a
    // positive value is money still missing: here 10 of 10.
    Venda(2000001, "T", 10, 0, 0, 10, 0);
    Venda(2000002, "F", 10, 0, 0, 0, 10);
    // Neither zero nor a number without a row is an error; both mean there is nothing pending.
    EXPECT_EQ(tela->DecideUltimaVenda(0), TUltima::Nova);
    EXPECT_EQ(tela->DecideUltimaVenda(2000009), TUltima::Nova);
    EXPECT_EQ(tela->DecideUltimaVenda(2000001), TUltima::Nova);
    EXPECT_EQ(tela->DecideUltimaVenda(2000002), TUltima::Recupera);
    EXPECT_TRUE(log.contains("Verificando pendencias ..."));
}

TEST_F(Movimento, RecuperaAVendaInterrompida)
{
    Venda(2000001, "T", 10, 0, 0, 10, 0);
    // 80 = 20 card + 50 on account + 0 cash + 10 missing. The 50 is the value the second message
    // shows.
    Venda(2000002, "F", 80, 20, 50, 0, 10); // a credit sale whose closing stopped
    tela->InicializaMovimento();
    EXPECT_EQ(SessaoVenda.iNota, 2000002);
    EXPECT_EQ(operadorUi.Textos(),
        (QStringList { "Cupom anterior não foi encerrado!\rEle será recuperado.",
            "CUPOM RECUPERADO DE VENDA A PRAZO:\rCliente: 40\rValor: 50,00\r" }));
    // dsEdit shows that the old row was reopened; a new receipt would be in dsInsert.
    EXPECT_EQ(DMDados->tbNota->State(), dsEdit);
    EXPECT_EQ(DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger(), 2000002);
    // Recovering books nothing: the missing 10 must not turn into cash.
    EXPECT_EQ(Valor("SELECT VLR_DINHEIRO FROM VND_NOTA WHERE COD_VND_NOTA = 2000002").toDouble(), 0.0);
}

TEST_F(Movimento, PedidoDeEntregaQueNaoPodeMudarSoFecha)
{
    Venda(2000002, "F", 80, 0, 0, 0, 80);
    banco->Execute("UPDATE VND_NOTA SET CHK_STS_TELE = 'T' WHERE COD_VND_NOTA = 2000002");
    // The sale is recovered as usual, but with this setting off a row marked CHK_STS_TELE can only
    // be closed, which ForcarFechamento tells the screen.
    ConfiguracaoAdicional.PedidoPermiteAlteracao = false;
    tela->InicializaMovimento();
    EXPECT_EQ(SessaoVenda.iNota, 2000002);
    EXPECT_TRUE(SessaoVenda.ForcarFechamento);
    // The setting is global, so it is put back for the tests that follow.
    ConfiguracaoAdicional.PedidoPermiteAlteracao = true;
}

struct TCasoCompleta {
    bool Recupera;
    bool Cfe;
    double Dinheiro; // VLR_DINHEIRO afterwards
};

class Completa : public Movimento, public ::testing::WithParamInterface<TCasoCompleta> { };

// The flags must be set before InicializaMovimento, which decides by them. The old sale is left
// behind with a warning and the next number, 2000003, is opened.
TEST_P(Completa, VendaSemRecuperacao)
{
    const TCasoCompleta& c = GetParam();
    ParametrosSistema.Recupera = c.Recupera;
    SessaoVenda.UF_CFe = c.Cfe;
    Venda(2000002, "F", 80, 20, 50, 0, 10);
    tela->InicializaMovimento();
    EXPECT_EQ(operadorUi.Textos().value(0), "Cupom anterior sem fechamento!");
    EXPECT_EQ(Valor("SELECT VLR_DINHEIRO FROM VND_NOTA WHERE COD_VND_NOTA = 2000002").toDouble(), c.Dinheiro);
    EXPECT_EQ(SessaoVenda.iNota, 2000003); // a new receipt
    EXPECT_EQ(DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger(), 2000003);
}

INSTANTIATE_TEST_SUITE_P(SemDocumento, Completa, ::testing::Values(TCasoCompleta { false, true, 0.0 }));

TEST_F(Movimento, CompletaComODinheiroQueFalta)
{
    Venda(2000002, "F", 80, 20, 50, 0, 10);
    // CompletaVenda takes no number and works on the sale opened here, so the test stops if it
    // cannot be opened.
    ASSERT_TRUE(DMVendas->AbreChkSts(2000002));
    tela->CompletaVenda();
    const auto linha = banco
                           ->Consulta("SELECT VLR_DINHEIRO, VLR_TROCO, CHK_EXPORTADO, AUTENTICA, FLG_CONFIRMADA "
                                      "FROM VND_NOTA WHERE COD_VND_NOTA = 2000002")
                           .Linhas.value(0);
    // The missing part becomes cash: 80 - 20 - 50 = 10. The change goes to zero, so the sum still
    // matches the total.
    EXPECT_DOUBLE_EQ(linha.value(0).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(linha.value(1).toDouble(), 0.0);
    EXPECT_EQ(linha.value(2).toString(), "F");
    EXPECT_NE(linha.value(3).toInt(), 0); // stamped again
    EXPECT_EQ(linha.value(4).toString(), "F"); // still unconfirmed
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Cupom anterior sem fechamento!" });
}

TEST_F(Movimento, TotaisDoOperadorNoDia)
{
    Venda(2000001, "T", 30, 0, 0, 50, -20); // 30 in cash with 20 of change
    Venda(2000002, "T", 40, 40, 0, 0, 0); // card
    Venda(2000003, "T", 99, 0, 0, 99, 0, QDate(2026, 12, 20)); // another day
    banco->Execute("INSERT INTO SAIDA_CAIXA (COD_SCAI, COD_FUNC, MOVIMENTO, VALOR, STATUS) VALUES "
                   "(1, 15, '2026-12-21 00:00:00.000', 100, 'I'), (2, 15, '2026-12-21 00:00:00.000', 25, 'S'), "
                   "(3, 15, '2026-12-21 00:00:00.000', 5, 'P'), "
                   "(4, 7, '2026-12-21 00:00:00.000', 1000, 'I')");
    tela->InicializaMovimento();
    // Cash in the drawer: 50 received less 20 of change is 30, plus the 'I' entry of 100, less the
    // 'S' of 25 and the 'P' of 5, giving 100. The entry of operator 7 and the sale of the day
    // before are left out.
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 30 + 100 - 25 - 5);
    // Sales count by their total whatever the payment: 30 + 40.
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalVenda, 70);
    EXPECT_EQ(ParametrosSistema.iArredonda, 2);
    // Both queries must be closed again once the totals are taken.
    EXPECT_FALSE(DMDados->qrSan->Active());
    EXPECT_FALSE(DMDados->qrSan2->Active());
    for (const char* linha : { "Carregando consulta produto ...", "Carregado notas e itens!", "Carregando sangrias ...",
             "Verificando serie null ...", "Grid itens ..." })
        EXPECT_TRUE(log.contains(linha)) << linha;
}

TEST_F(Movimento, DataDoMovimentoPeloRelogio)
{
    // Only the time of day matters here, since the rule takes the turn as a time without a date.
    ParametrosSistema.Cxa24 = QDateTime(QDate(1899, 12, 30), QTime(6, 0));
    // Two hours before the turn gives the 20th; at 05:30, inside the last hour and with no shift
    // of yesterday, the date is the 21st.
    relogio.Define(QDateTime(QDate(2026, 12, 21), QTime(4, 0)));
    tela->CalculaDataMovimento();
    EXPECT_EQ(SessaoVenda.dDataMov, QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
    relogio.Define(QDateTime(QDate(2026, 12, 21), QTime(5, 30)));
    tela->CalculaDataMovimento();
    EXPECT_EQ(SessaoVenda.dDataMov, QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    ParametrosSistema.Cxa24 = QDateTime();
}

// One quantity and the message it should cause.
struct TCasoQuantidade {
    const char* Unidade;
    double Quantidade;
    const char* Mensagem; // empty: accepted
};

class Quantidade : public Movimento, public ::testing::WithParamInterface<TCasoQuantidade> { };

TEST_P(Quantidade, Verificacao)
{
    const TCasoQuantidade& c = GetParam();
    // The result and the message go together: an accepted quantity shows nothing, a refused one
    // shows exactly one text.
    EXPECT_EQ(tela->VerificaQuantidade(c.Unidade, c.Quantidade), !*c.Mensagem);
    EXPECT_EQ(operadorUi.Textos(), *c.Mensagem ? QStringList { QString::fromUtf8(c.Mensagem) } : QStringList {});
}

// Fractions are refused for "UN" but pass for "un", so the unit is compared with its case. The
// limit is inclusive: 1000 passes and 1001 does not. Zero and negative values share one message.
INSTANTIATE_TEST_SUITE_P(Casos, Quantidade,
    ::testing::Values(TCasoQuantidade { "UN", 2, "" },
        TCasoQuantidade { "UN", 1.5, "Quantidade Inválida Para Este Produto!" }, TCasoQuantidade { "un", 1.5, "" },
        TCasoQuantidade { "KG", 0.125, "" }, TCasoQuantidade { "KG", 0, "Quantidade Inválida!" },
        TCasoQuantidade { "UN", -1, "Quantidade Inválida!" }, TCasoQuantidade { "UN", 1000, "" },
        TCasoQuantidade { "UN", 1001, "Quantidade Acima do Limite!" }));

TEST_F(Movimento, EstoqueDoServidorParaDepartamentoSemNegativo)
{
    TServidorHttpTeste servidor(TModoServidor::Https);
    // The test server's certificate authority is stored before any request, so that the HTTPS
    // connection can be verified.
    GravaValorInstalacao("SERVIDOR_LOJA", "PacoteCa", CertificadosTeste().CaCert);
    TConexaoRest rest;
    // The global points at a local object, so it is cleared at the end of the test.
    ConexaoRest = &rest;
    ParametrosSistema.IPServerRest = "localhost";
    ParametrosSistema.PortaServerRest = QString::number(servidor.Porta());
    TRespostaFalsa resposta;
    resposta.Status = 200;
    // The stock arrives as text inside the JSON, not as a number.
    resposta.Corpo = R"({"estoque_total":"2"})";
    servidor.Responde("POST", "/datasnap/rest/TNorva/func_ConsultarProduto", resposta);
    banco->Execute("INSERT INTO DEPARTAMENTO (COD_DEPART, CHK_NAO_VENDER_NEGATIVO) VALUES (3, 'T'), (4, 'F')");
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, COD_DEPART) VALUES (42, 3), (43, 4)");
    DMDados->qrProduto->SetSQL("SELECT * FROM PRODUTO WHERE COD_PROD = :p");
    // Turns on the stock check, which then depends on the department of the product open in
    // qrProduto.
    SessaoVenda.IsChkNeg = true;

    // Product 42 is in department 3, which forbids negative stock. With 2 in stock, selling 2
    // passes and 3 is refused.
    DMDados->AtribuiParametros(DMDados->qrProduto, { "p" }, { 42 });
    DMDados->qrProduto->Open();
    EXPECT_TRUE(tela->VerificaQuantidade("UN", 2));
    EXPECT_FALSE(tela->VerificaQuantidade("UN", 3));
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Quantidade de estoque insuficiente!\rEstoque: 2" });
    // Remembered so that the check on product 43 can be shown to send no request.
    const int pedidos = servidor.Recebidas().size();
    DMDados->AtribuiParametros(DMDados->qrProduto, { "p" }, { 43 });
    DMDados->qrProduto->Open();
    EXPECT_TRUE(tela->VerificaQuantidade("UN", 3)); // the department allows it: no question to the server
    EXPECT_EQ(servidor.Recebidas().size(), pedidos);
    ConexaoRest = nullptr;
    ParametrosSistema.IPServerRest.clear();
    ParametrosSistema.PortaServerRest.clear();
}

} // namespace

namespace {

TEST_F(Movimento, SairDoCaixaSoSemVendaEmAberto)
{
    tela->InicializaMovimento();
    ASSERT_EQ(SessaoVenda.iNota, 2000001);
    // The new receipt is only an insert in progress until it is stored; the queries below on
    // VND_NOTA need the row in the table.
    ASSERT_TRUE(DMDados->GravaRegistro(DMDados->tbNota, "Notas"));
    // Drops what the start of the movement may have shown, so that the lists below hold only the
    // messages of leaving.
    operadorUi.Limpa();

    // An item with a total: nothing is asked, the cashier is told why the till stays.
    banco->Execute(
        "INSERT INTO VND_ITEM (COD_VND_NOTA, ITEM, VLR_PRECO_TOTAL, CHK_EXCLUIDO) VALUES (2000001, 1, 5, 'F')");
    // The item was inserted directly into the table, so the total has to be recalculated and iItem
    // set by hand to match it.
    DMVendas->AtualizaTotal();
    SessaoVenda.iItem = 1;
    tela->AbandonaCaixa();
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Operação não pode ser realizada com cupom aberto!" });
    operadorUi.Limpa();

    // The only item cancelled: the question, "Não" stays.
    banco->Execute("UPDATE VND_ITEM SET CHK_EXCLUIDO = 'T'");
    // With its only item cancelled the receipt has no value left, which is what lets the question
    // appear.
    DMVendas->AtualizaTotal();
    operadorUi.Responde(mrNo);
    tela->AbandonaCaixa();
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_EQ(operadorUi.Pedidos()[0].Texto, "Sair?");
    // Refusing to leave must not touch the receipt: it is still not excluded.
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA WHERE COD_VND_NOTA = 2000001").toString(), "F");

    // "Sim": the receipt is excluded and the backup is recalled.
    operadorUi.Limpa();
    operadorUi.Responde(mrYes);
    tela->AbandonaCaixa();
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA WHERE COD_VND_NOTA = 2000001").toString(), "T");
    // The question and then the backup notice, which names the folder under the program's own
    // path.
    ASSERT_EQ(operadorUi.Textos().size(), 2);
    EXPECT_EQ(operadorUi.Textos()[1],
        "Faça backup dos documentos eletrônicos gerados por este caixa.\rA legislação tributária determina a guarda "
        "dos documentos por 5 anos.\rBasta copiar a pasta:\r\r"
            + PastaPrograma() + "#NFC_XML");
    EXPECT_EQ(operadorUi.Pedidos()[1].Janela, "MensagemEnter");
}

} // namespace
