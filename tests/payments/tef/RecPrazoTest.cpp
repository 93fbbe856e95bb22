// The credit-sale receiving against the fake credit-sales library and the fake TEF manager: the
// customer by code or barcode, the debts shown, the minimum payment, a payment in cash and by card
// with its receipt, the card row of a payment outside a sale, and the card undone when the
// settlement fails.

#include "tests/fakes/pzo/TNorvaPzoFalso.h"
#include "tests/fakes/tef/TAmbienteTef.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TUsuario.h"
#include "payments/tef/DocumentoTefAvulso.h"
#include "payments/tef/TfmRecPrazo.h"
#include "payments/tef/TfmTef.h"
#include "platform/db/TConexaoBanco.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives the receiving window by calling its handlers directly, with fakes standing in for the
// credit library, the TEF manager, the operator and the printer. SetUp gives customer 1 a known
// debt and answers Yes to the receipt question, then Cliente looks the customer up and
// btPagarClick takes the payment. A card payment goes through the TEF window first, then the
// settlement in pzo, and is confirmed or undone according to its result. The tests read the
// outcome from the fakes' records, the database and the printed lines.
class RecPrazo : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        IniciaBanco();
        IniciaImpressora();
        DMConnect->DBVenda->Execute("INSERT INTO CLIENTE (COD_CLI, CODIGO_BARRAS, NOME, CHK_ATIVO) VALUES "
                                    "(1, '60000001', 'CONSUMIDOR DEMONSTRACAO DE CONVENIO', 'T')");
        usuario.Codigo = 7;
        usuario.Nome = "OPERADOR DE CAIXA DEMONSTRACAO";
        // The session keeps a bare pointer to a fixture member, so TearDown has to clear it before
        // usuario is destroyed.
        SessaoVenda.FuncLogon = &usuario;
        ParametrosSistema.StringSrv = "Provider=SQLOLEDB;Data Source=SERVIDOR";
        TNorvaPzoFalso::TDebito debito;
        // The amounts are chosen so that each label can be told apart: invoice 100 with interest
        // 2.50 and a minimum of 50, open coupons 40 with interest 1.50. Interest adds up to 4 and
        // the balance to 100 + 40 + 4 = 144.
        debito.Fatura = { QDate(2027, 1, 10), 100, 2.5, 50 };
        debito.Cupons = { 40, 1.5, 0 };
        debito.Extrato = { "CUPOM 1 20,00", "CUPOM 2 20,00" };
        pzo.Debitos.insert(1, debito);
        // A standing rule rather than queued replies: Yes to the receipt question, OK to other
        // boxes. Tests can then show any number of messages without counting them beforehand.
        operador.DefineRegra([](const TPedidoOperador& pedido) {
            return TRespostaOperador { pedido.Texto == "Confirme o Recebimento?" ? mrYes : mrOk, {} };
        });
        // Built last, when the database, the printer, the session and the settings it may use are
        // already in place.
        janela = std::make_unique<TfmRecPrazo>();
    }
    void TearDown() override
    {
        // The window goes first, while the database and the session it was built on still exist.
        janela.reset();
        SessaoVenda.FuncLogon = nullptr;
        ParametrosSistema.StringSrv.clear();
        TAmbienteTef::TearDown();
    }
    // Setting the text moves no focus, so the exit handler that performs the lookup is called by
    // hand.
    void Cliente(const QString& texto)
    {
        janela->edCliente->setText(texto);
        janela->edClienteExit();
    }
    // The card payment of the TEF window goes on by itself.
    void PagaComCartao()
    {
        janela->cbForma->setCurrentIndex(1);
        // btPagarClick does not return until the TEF window is finished, so the click on it must
        // be scheduled beforehand and runs from that window's event loop. The lambda reads fmTef
        // when it fires, by which time the window exists.
        QTimer::singleShot(0, [] { fmTef->btExecClick(); });
        janela->btPagarClick();
    }

    TNorvaPzoFalso pzo;
    TUsuario usuario;
    std::unique_ptr<TfmRecPrazo> janela;
};

TEST_F(RecPrazo, ClientePorCodigoOuPorCodigoDeBarrasComSeusDebitos)
{
    Cliente("60000001");
    EXPECT_EQ(janela->Cliente, 1) << "8 characters are a barcode";
    // The lookup hands the library the configured connection string, and a single connection is
    // recorded.
    EXPECT_EQ(pzo.Conexoes, QStringList({ "Provider=SQLOLEDB;Data Source=SERVIDOR" }));
    EXPECT_EQ(janela->lbFatura->text(), "Fatura 10/01/2027: ");
    EXPECT_EQ(janela->lbValorFatura->text(), "R$ 100,00");
    EXPECT_EQ(janela->lbValorCupons->text(), "R$ 40,00");
    EXPECT_EQ(janela->lbJuros->text(), "R$ 4,00");
    EXPECT_EQ(janela->lbSaldo->text(), "R$ 144,00");
    EXPECT_EQ(janela->lbMinimo->text(), "R$ 50,00");
    // The whole balance is offered as the payment, interest included; the operator may lower it
    // down to the minimum.
    EXPECT_DOUBLE_EQ(janela->ValorPagamento(), 144);
    EXPECT_TRUE(janela->btPagar->isEnabled());

    struct TCaso {
        QString Texto;
        QString Mensagem;
    };
    // Length decides how the text is read: "1234567" has seven characters, so it is taken as a
    // code and simply not found, while "12a" and the empty text are rejected as codes. In each
    // case Cliente stays 0.
    for (const TCaso& caso : { TCaso { "1234567", "Cliente não encontrado!" }, TCaso { "12a", "Código Inválido!" },
             TCaso { "", "Código Inválido!" } }) {
        operador.Limpa();
        janela->LimpaTela();
        Cliente(caso.Texto);
        EXPECT_EQ(Mensagens(), QStringList({ caso.Mensagem })) << caso.Texto.toStdString();
        EXPECT_EQ(janela->Cliente, 0);
    }
    operador.Limpa();
    Cliente("1");
    EXPECT_EQ(janela->Cliente, 1) << "a short text is the code";

    // The customer is still registered but owes nothing, which has its own message and leaves the
    // payment button disabled.
    pzo.Debitos.remove(1);
    operador.Limpa();
    janela->LimpaTela();
    Cliente("1");
    EXPECT_EQ(Mensagens(), QStringList({ "Nenhum débito foi encontrado!" }));
    EXPECT_FALSE(janela->btPagar->isEnabled());
}

TEST_F(RecPrazo, AbaixoDoMinimoOuSemValorNaoRecebe)
{
    Cliente("1");
    // One cent under the minimum of 50,00, to pin the limit itself.
    janela->SetValorPagamento(49.99);
    janela->btPagarClick();
    EXPECT_EQ(Mensagens(), QStringList({ "Valor inferior ao valor mínimo!" }));
    janela->SetValorPagamento(0);
    // The count of one is the message from the rejected 49.99, so the key press with amount zero
    // has added none.
    QTest::keyClick(janela->edValor, Qt::Key_F10);
    EXPECT_EQ(Mensagens().size(), 1) << "F10 with no amount does nothing";
    EXPECT_TRUE(pzo.Baixas.isEmpty());
}

TEST_F(RecPrazo, DinheiroLiquidaOsDebitosEImprimeORecibo)
{
    Cliente("1");
    // 60 lies between the minimum of 50 and the balance of 144, so a partial payment is accepted.
    janela->SetValorPagamento(60);
    janela->btPagarClick();
    ASSERT_EQ(pzo.Baixas.size(), 1);
    EXPECT_EQ(pzo.Baixas[0].Cliente, 1);
    EXPECT_EQ(pzo.Baixas[0].Operador, 7);
    EXPECT_DOUBLE_EQ(pzo.Baixas[0].Valor, 60);
    EXPECT_EQ(pzo.Baixas[0].Data, janela->edData->date());
    EXPECT_EQ(Mensagens(), QStringList({ "Confirme o Recebimento?", "Recebimento efetuado com sucesso!" }));
    // Rules are 44 columns wide and codes are padded to six digits. Names are cut: the operator's
    // to 16 characters ("OPERADOR DE CAIX") and the customer's to 31. The balance printed is the
    // one before this payment, 144 and not 84.
    EXPECT_EQ(Impresso(),
        QStringList({ QString(44, '='), "         Recebimento de convenio            ", QString(44, '-'),
            "Operador: 000007-OPERADOR DE CAIX", "Data: 21/12/2026 10:00:00", QString(44, '-'),
            "000001-CONSUMIDOR DEMONSTRACAO DE CONV", "Fatura 10/01/2027:  R$ 100,00", "Cupons em aberto: R$ 40,00",
            QString(44, '-'), "Total de Juros:  R$ 4,00", "Saldo devedor:   R$ 144,00", QString(44, '='),
            "VALOR DO PAGAMENTO: R$ 60,00", QString(44, '-'), "<corte>" }));
    EXPECT_TRUE(gerenciador->Requisicoes().isEmpty());
    EXPECT_EQ(janela->Cliente, 0) << "the window is cleared";
}

TEST_F(RecPrazo, CartaoLiquidaGravaOAvulsoEConfirmaDepois)
{
    ParametrosSistema.TefCartao = true;
    Cliente("1");
    janela->SetValorPagamento(60);
    // Starts at -1 so that a settlement that never ran cannot pass for one that ran with no
    // confirmation.
    int confirmadasNaLiquidacao = -1;
    // The hook runs inside the settlement and records how many cards were confirmed at that
    // moment. Confirming earlier would leave the customer charged if the settlement then failed.
    pzo.AoBaixar = [&] { confirmadasNaLiquidacao = static_cast<int>(gerenciador->Confirmadas().size()); };
    PagaComCartao();
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CRT", "CNF" }));
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001001" }));
    EXPECT_EQ(confirmadasNaLiquidacao, 0) << "the card is confirmed after the settlement";
    EXPECT_EQ(pzo.Baixas.size(), 1);
    // The row of a payment outside a sale carries the card's NSU, the amount paid and the logged
    // operator's code 7.
    EXPECT_EQ(Linhas("SELECT NSU, VLR_VALOR, COD_FUNC_LANCAMENTO, REDE_CARTAO FROM CAD_TEF_AVULSO"),
        QStringList({ "001001|60|7|VISA" }));
    EXPECT_TRUE(Impresso().contains("VALOR DO PAGAMENTO: R$ 60,00  (TEF)"));
    EXPECT_EQ(Mensagens().last(), "Recebimento efetuado com sucesso!");
    // The request's document number is the terminal's next one.
    EXPECT_EQ(QString::number(gerenciador->Requisicoes().first().Documento), home.LeArquivo("TefAvulso.seq"));
}

TEST_F(RecPrazo, LiquidacaoQueFalhaDesfazOCartao)
{
    ParametrosSistema.TefCartao = true;
    // Recusa is the library declining and Falha is an error with a text. Both must undo the card,
    // and they differ in the message: the second appends the reason after a carriage return.
    for (const auto resultado : { TNorvaPzoFalso::TResultadoBaixa::Recusa, TNorvaPzoFalso::TResultadoBaixa::Falha }) {
        operador.Limpa();
        pzo.ProximaBaixa = resultado;
        janela->LimpaTela();
        Cliente("1");
        janela->SetValorPagamento(60);
        PagaComCartao();
        const QStringList mensagens = Mensagens();
        ASSERT_GE(mensagens.size(), 2);
        // The cause is shown next to last and the warning to retain the receipt last, so positions
        // are counted from the end; how many messages come before does not matter.
        EXPECT_EQ(mensagens.at(mensagens.size() - 2),
            resultado == TNorvaPzoFalso::TResultadoBaixa::Recusa
                ? QString("Erro ao receber venda a prazo!")
                : QString("Erro ao receber venda a prazo!\rservidor da loja fora do ar"));
        EXPECT_EQ(mensagens.last(), QString("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
        // That text belongs to a card that was not approved. Here the card was approved and the
        // settlement failed.
        EXPECT_FALSE(mensagens.contains("Escolha outra forma de pagamento!"));
    }
    // The list covers both rounds. Each round sends a payment and then its undoing, so the second
    // payment is the request at index 2 when the document numbers are compared below.
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ "001001", "001002" }));
    EXPECT_TRUE(gerenciador->Confirmadas().isEmpty());
    EXPECT_TRUE(Linhas("SELECT * FROM CAD_TEF_AVULSO").isEmpty());
    // The two card payments had numbers of their own.
    EXPECT_EQ(gerenciador->Requisicoes().at(0).Documento + 1, gerenciador->Requisicoes().at(2).Documento);
}

TEST_F(RecPrazo, CartaoRecusadoPedeOutraForma)
{
    ParametrosSistema.TefCartao = true;
    gerenciador->Programa(TGerenciadorTefFalso::TComportamento::Recusa);
    Cliente("1");
    janela->SetValorPagamento(60);
    janela->cbForma->setCurrentIndex(1);
    // Queued before btPagarClick for the same reason as in PagaComCartao, but this click leaves
    // the TEF window without a payment, so pzo must receive no settlement.
    QTimer::singleShot(0, [] { fmTef->btCancelarClick(); });
    janela->btPagarClick();
    EXPECT_EQ(Mensagens().last(), "Escolha outra forma de pagamento!");
    EXPECT_TRUE(pzo.Baixas.isEmpty());
}

TEST_F(RecPrazo, SemTefOPagamentoESempreEmDinheiro)
{
    ParametrosSistema.TefCartao = false;
    ParametrosSistema.TefCheque = false;
    // A second window is built because the fixture's own was created before the two settings were
    // switched off.
    TfmRecPrazo semTef;
    // The window is never shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the box itself was hidden.
    EXPECT_FALSE(semTef.cbForma->isVisibleTo(&semTef));
    // Even with the card entry forced by code, PagaComTef answers from the settings and not from
    // the selection alone.
    semTef.cbForma->setCurrentIndex(1);
    EXPECT_FALSE(semTef.PagaComTef());
}

TEST_F(RecPrazo, NumerosDosPagamentosAvulsosNaoSeRepetem)
{
    // 21/12/2026 10:00 is this many seconds after 2020.
    const int primeiro = ProximoDocumentoTefAvulso();
    // With no earlier number the clock provides the start: 2546 days and 10 hours are 220010400
    // seconds, and the first number is one more, 220010401.
    EXPECT_EQ(primeiro, QDateTime(QDate(2020, 1, 1), QTime(0, 0)).secsTo(Agora()) + 1);
    EXPECT_EQ(ProximoDocumentoTefAvulso(), primeiro + 1);
    // A minute later the number still counts up.
    relogio.Avanca(60000);
    // The clock has moved 60 seconds, yet the number grows by one: once a number is stored, the
    // next follows from it and two payments in the same second cannot collide.
    EXPECT_EQ(ProximoDocumentoTefAvulso(), primeiro + 2);
    // Nine nines is the highest number used; the next one starts over at 1 instead of growing to
    // ten digits.
    home.EscreveArquivo("TefAvulso.seq", "999999999");
    EXPECT_EQ(ProximoDocumentoTefAvulso(), 1);
}

} // namespace
