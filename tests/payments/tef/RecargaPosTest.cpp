// A prepaid card topped up with a card paid on a stand-alone terminal, through the program's card
// services: the receipt data typed in the POS window, the top-up with the card's payment form, its
// records and receipt; and the POS window cancelled.

#include "tests/payments/PagamentosTeste.h"

#include "tests/fakes/prepago/TBibliotecaPrePagoFalsa.h"

#include "payments/TfmPrePago.h"
#include "payments/tef/TServicosCartaoTef.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tops up a prepaid card through TfmPrePago, paying on a stand-alone terminal, and follows the
// payment data from the POS window to the labels, the library, the two database tables and the
// receipt. PreparaRecarga brings the window to the point where btExecutarClick is the remaining
// step, and the operator's queued reply decides whether the POS window is filled in or cancelled.
// This CPF keys the holder in the fake library, so the lookup and the balance checks refer to the
// same person.
const QString Cpf = QStringLiteral("52998224725");

// Adds the brand and terminal tables, the fake prepaid library and the real card services to the
// payments environment.
class RecargaPos : public PagamentosTeste {
protected:
    void SetUp() override
    {
        PagamentosTeste::SetUp();
        DMConnect->DBVenda->Execute(
            "CREATE TABLE tef_bandeiras (bandeira varchar(30), flg_tipo varchar(1), chk_ativo varchar(1), "
            "chk_exibir_caixa varchar(1))");
        // One credit brand (C) and one debit brand (D), both active and shown at the till; the
        // credit one is used by the top-up below.
        DMConnect->DBVenda->Execute("INSERT INTO tef_bandeiras VALUES ('Visa', 'C', 'T', 'T'), ('Elo', 'D', 'T', 'T')");
        DMConnect->DBVenda->Execute(
            "CREATE TABLE cad_pos (cod_pos int, rede_pos varchar(20), serial_pos varchar(20), chk_ativo varchar(1))");
        DMConnect->DBVenda->Execute("INSERT INTO cad_pos VALUES (4, 'CIELO', 'S4', 'T')");
        // The balance is held in cents: 1000 is R$ 10,00, and a top-up of 20,00 must bring it to
        // 3000.
        biblioteca.Titulares.insert(
            Cpf, { QStringLiteral("CLIENTE DO CARTAO"), {}, {}, QStringLiteral("6055000000000099"), 1000 });
        // Registers the address of a fixture member, so TearDown has to withdraw it before cartao
        // is destroyed.
        DefineServicosCartao(&cartao);
    }
    void TearDown() override
    {
        DefineServicosCartao(nullptr);
        PagamentosTeste::TearDown();
    }
    // The top-up page of the card services with the holder looked up, 20,00 for the first entity,
    // paid on a POS.
    void PreparaRecarga(TfmPrePago& janela)
    {
        // The steps follow the operator's order: the holder is looked up before the top-up page
        // opens, and the amount, entity and POS option are filled in on that page.
        SessaoPrePago.Funcao = 0;
        janela.edCpf->setText(Cpf);
        janela.btConsultaClick();
        janela.btRecargaClick();
        janela.edValor->setText(QStringLiteral("20,00"));
        janela.cbEntidades->setCurrentIndex(0);
        janela.rbPos->setChecked(true);
    }

    TBibliotecaPrePagoFalsa biblioteca;
    TServicosCartaoTef cartao;
};

TEST_F(RecargaPos, RecargaPagaNoPosLevaAFormaDoCartao)
{
    TfmPrePago janela;
    PreparaRecarga(janela);
    // The reply fills the POS window field by field, separated by semicolons: terminal, card type,
    // amount, brand and receipt number. The terminal text is built from the cad_pos row, with code
    // 4 padded to "04".
    operador.Responde(mrOk, "04|CIELO|S4;Credito;20,00;Visa;123456");
    janela.btExecutarClick();

    QStringList janelas;
    for (const TPedidoOperador& pedido : operador.Pedidos())
        janelas << pedido.Janela;
    EXPECT_TRUE(janelas.contains("TfmDadosPos")) << janelas.join(' ').toStdString();
    EXPECT_EQ(DadosCartaoPos.Serie, "04|CIELO|S4");
    // The word "Credito" chosen in the window is reduced to the letter C, while the label keeps
    // the full word.
    EXPECT_EQ(DadosCartaoPos.Status, "C");
    EXPECT_EQ(janela.lbDC->text(), "Credito");
    EXPECT_EQ(janela.lbNsu->text(), "123456");
    EXPECT_TRUE(biblioteca.Chamadas.contains("RecargaPrePago")) << biblioteca.Chamadas.join(' ').toStdString();
    EXPECT_EQ(biblioteca.Titulares.value(Cpf).SaldoCentavos, 3000);
    // The movement stores reais (20) although the library counts cents, and payment form 2 appears
    // here and in saida_caixa alike.
    EXPECT_EQ(Linhas("SELECT num_cartao, identificacao, valor, forma_pag, doc_venda FROM cpp_movimentacao"),
        QStringList({ "6055000000000099|C|20|2|0" }));
    EXPECT_EQ(Linhas("SELECT valor, Status, forma_pag FROM saida_caixa"), QStringList({ "20|I|2" }));
    const QString recibo = Impresso().join('\n');
    EXPECT_TRUE(recibo.contains("Forma de pagamento: Credito")) << recibo.toStdString();
    EXPECT_TRUE(Mensagens().contains("Operação Finalizada!"));
}

TEST_F(RecargaPos, JanelaDoPosCanceladaNaoRecarrega)
{
    TfmPrePago janela;
    PreparaRecarga(janela);
    // The one queued reply cancels the POS window, the first thing that asks the operator after
    // btExecutarClick.
    operador.Responde(mrCancel);
    janela.btExecutarClick();

    EXPECT_TRUE(Mensagens().contains("Recarga cancelada!"));
    // The button stays disabled after the cancellation, so a second click cannot run the same
    // top-up.
    EXPECT_FALSE(janela.btExecutar->isEnabled());
    EXPECT_FALSE(biblioteca.Chamadas.contains("RecargaPrePago"));
    // The library was not called, so the balance keeps its initial 1000 cents and no movement is
    // written.
    EXPECT_EQ(biblioteca.Titulares.value(Cpf).SaldoCentavos, 1000);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM cpp_movimentacao"), QStringList({ "0" }));
}

} // namespace
