// The card data of a stand-alone terminal: the brand picked for a card paid on a terminal in a
// sale, and the receipt data of an amount received outside a sale.

#include "tests/fakes/tef/TAmbienteTef.h"

#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "payments/TDMPagamentos.h"
#include "payments/tef/TfmDadosPos.h"
#include "payments/tef/TfmGrvTit.h"
#include "platform/db/TConexaoBanco.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The tables are created by the fixture with rows chosen for their empty columns. The two session
// records are global and are emptied so that a test sees only what it wrote.
class CartaoPos : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        IniciaBanco();
        DMConnect->DBVenda->Execute(
            "CREATE TABLE tef_bandeiras (bandeira varchar(30), flg_tipo varchar(1), chk_ativo varchar(1), "
            "chk_exibir_caixa varchar(1))");
        // In this table an empty switch counts as yes: Visa and Elo have one each and are listed,
        // while Oculta and Inativa are dropped for their "F". The type X of Voucher is neither
        // credit nor debit.
        DMConnect->DBVenda->Execute("INSERT INTO tef_bandeiras VALUES ('Visa', 'C', 'T', NULL), ('Elo', 'D', NULL, "
                                    "'T'), ('Oculta', 'C', 'T', 'F'), ('Inativa', 'D', 'F', 'T'), ('Voucher', 'X', "
                                    "'T', 'T')");
        DMConnect->DBVenda->Execute(
            "CREATE TABLE cad_pos (cod_pos int, rede_pos varchar(20), serial_pos varchar(20), chk_ativo varchar(1))");
        // Here an empty switch does not count as active. Of the three terminals, only number 12,
        // with "T", is offered.
        DMConnect->DBVenda->Execute(
            "INSERT INTO cad_pos VALUES (1, 'CIELO', 'S1', NULL), (12, 'REDE', 'S2', 'T'), (3, 'GETNET', 'S3', 'F')");
        SessaoVenda.VCartTef = TCartTef();
        DadosCartaoPos = TDadosCartaoPos();
    }
};

TEST_F(CartaoPos, BandeirasEmOrdemComTipoEFigura)
{
    TfmGrvTit fm(30);
    ASSERT_EQ(fm.cbBandeira->count(), 3);
    EXPECT_EQ(fm.cbBandeira->itemText(0), "Elo Débito");
    EXPECT_EQ(fm.cbBandeira->itemText(1), "Visa Crédito");
    // The label is the brand, a space and the word for its type. Type X has no word, so the space
    // stays at the end, and code that compares labels has to expect it.
    EXPECT_EQ(fm.cbBandeira->itemText(2), "Voucher ");
    EXPECT_EQ(fm.cbBandeira->currentIndex(), 0);
    EXPECT_EQ(TfmGrvTit::IndiceImagem("Elo"), 7);
    // Case and outer spaces do not matter to the lookup, and a brand without a picture gives 0, as
    // Sorocred does.
    EXPECT_EQ(TfmGrvTit::IndiceImagem(" visa "), 1);
    EXPECT_EQ(TfmGrvTit::IndiceImagem("American"), 5);
    EXPECT_EQ(TfmGrvTit::IndiceImagem("Sorocred"), 0);
    // Entry 1 is "Visa Crédito". Confirming splits it again into brand and type, and the amount is
    // the one given to the constructor.
    fm.cbBandeira->setCurrentIndex(1);
    fm.Confirma();
    EXPECT_DOUBLE_EQ(SessaoVenda.VCartTef.Valor, 30);
    EXPECT_EQ(SessaoVenda.VCartTef.Rede, "Visa");
    EXPECT_EQ(SessaoVenda.VCartTef.Tipo, "C");
}

TEST_F(CartaoPos, CadaAberturaCarregaAListaDeNovo)
{
    // The answer is queued before the window opens, because the call returns only once the
    // operator has answered.
    operador.Responde(mrOk, "Elo Débito");
    QString bandeira;
    QImage imagem;
    ASSERT_TRUE(IdentificaBandeiraPos(QPoint(10, 10), 25, bandeira, imagem));
    EXPECT_EQ(bandeira, "Elo Débito");
    EXPECT_FALSE(imagem.isNull());
    // Amex sorts before Elo and moves it from the first place to the second. A list or position
    // kept from the first opening would now give the wrong brand.
    DMConnect->DBVenda->Execute("INSERT INTO tef_bandeiras VALUES ('Amex', 'C', 'T', 'T')");
    operador.Responde(mrOk, "Elo Débito");
    ASSERT_TRUE(IdentificaBandeiraPos(QPoint(10, 10), 25, bandeira, imagem));
    EXPECT_EQ(operador.Pedidos().last().Botoes.first(), "Amex Crédito");
    EXPECT_EQ(SessaoVenda.VCartTef.Rede, "Elo") << "the entry selected in the second opening";
    EXPECT_EQ(SessaoVenda.VCartTef.Tipo, "D");
    // Esc: no brand.
    SessaoVenda.VCartTef = TCartTef();
    operador.Responde(mrCancel);
    // The result is true although nothing was chosen: it tells that the window was shown. A caller
    // has to look at the brand to know whether there was a choice.
    ASSERT_TRUE(IdentificaBandeiraPos(QPoint(10, 10), 25, bandeira, imagem));
    EXPECT_EQ(bandeira, "");
    EXPECT_EQ(SessaoVenda.VCartTef.Rede, "");
    // No brand configured: the window is not shown.
    DMConnect->DBVenda->Execute("DELETE FROM tef_bandeiras");
    const auto pedidos = operador.Pedidos().size();
    EXPECT_FALSE(IdentificaBandeiraPos(QPoint(10, 10), 25, bandeira, imagem));
    // The number of requests to the operator is unchanged, which shows that no window was opened.
    EXPECT_EQ(operador.Pedidos().size(), pedidos);
}

TEST_F(CartaoPos, DadosDoPosConferidos)
{
    // The amount typed in the window is checked against this credit.
    SessaoPrePago.ValorCredito = 50;
    struct TCaso {
        QString Valor;
        QString Mensagem;
        QString Status;
    };
    // The fields are terminal, form of payment, amount, brand and NSU. Each refused row breaks one
    // check only. Amounts are compared in cents: 50,004 passes as 50,00 and 50,01 does not.
    const TCaso casos[] = {
        { ";Credito;50,00;;123", "Selecione a Bandeira do cartão!", "" },
        { ";-;50,00;Visa;123", "Selecione a forma de pagamento!", "" },
        { ";Debito;50,01;Visa;123", "Valor Incorreto!", "" },
        { ";Debito;50,00;Visa;", "Informe o NSU impresso no comprovante!", "" },
        { ";Debito;50,004;Visa;123", "", "C" },
    };
    for (const TCaso& caso : casos) {
        // Clears the texts of the row before, so that the list below belongs to this row alone.
        operador.Limpa();
        operador.Responde(mrOk, caso.Valor);
        MostraDadosPos();
        EXPECT_EQ(DadosCartaoPos.Status, caso.Status) << caso.Valor.toStdString();
        const QStringList textos = Mensagens();
        // The first text comes with the window itself, so only those after it are compared. An
        // accepted row must add none.
        EXPECT_EQ(textos.mid(1), caso.Mensagem.isEmpty() ? QStringList() : QStringList({ caso.Mensagem }))
            << caso.Valor.toStdString();
    }
    // Without a terminal chosen the terminal is the prompt.
    EXPECT_EQ(DadosCartaoPos.Serie, "Escolha o POS");
    EXPECT_EQ(DadosCartaoPos.DebCred, "Debito");
    EXPECT_EQ(DadosCartaoPos.Bandeira, "Visa");
    EXPECT_EQ(DadosCartaoPos.Nsu, "123");

    operador.Responde(mrOk, "12|REDE|S2;Credito;50;Elo;000987654321");
    MostraDadosPos();
    EXPECT_EQ(DadosCartaoPos.Serie, "12|REDE|S2");
    EXPECT_EQ(DadosCartaoPos.Nsu, "00098765432") << "at most 11 characters";
    operador.Responde(mrCancel);
    MostraDadosPos();
    EXPECT_EQ(DadosCartaoPos.Status, "") << "cancelled: emptied";
    // The lists of the window: the active terminals and the brands shown at the till.
    QStringList terminais;
    QStringList bandeiras;
    // A terminal is listed as number, network and serial joined by bars, the same text that ends
    // up in Serie when it is chosen.
    DMPagamentos->CarregaPOS(terminais);
    DMPagamentos->CarregaBandeiras(bandeiras);
    EXPECT_EQ(terminais, QStringList({ "12|REDE|S2" }));
    // These are the plain names in order, without the type word that the brand window adds.
    EXPECT_EQ(bandeiras, QStringList({ "Elo", "Visa", "Voucher" }));
}

} // namespace
