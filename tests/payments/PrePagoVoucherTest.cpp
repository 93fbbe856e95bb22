// The prepaid cards at the till (top-up refused after the money was taken, the statement, the cash
// supply of a top-up, the authorisation request), the voucher receipt's bar code, the change
// donation and a fidelity voucher that could not be redeemed, with the fake prepaid library.

#include "payments/RecibosPrePago.h"
#include "payments/TDMPagamentos.h"
#include "payments/TServicosFechamentoLoja.h"
#include "payments/TfmAutorizaPrePago.h"
#include "payments/TfmPrePago.h"
#include "payments/TfmTrocoSolidario.h"
#include "payments/Vouchers.h"

#include "tests/fakes/prepago/TBibliotecaPrePagoFalsa.h"
#include "tests/payments/PagamentosTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

const QString Cpf = QStringLiteral("52998224725");

class PrePagoVoucher : public PagamentosTeste {
protected:
    void SetUp() override
    {
        PagamentosTeste::SetUp();
        biblioteca.Titulares.insert(
            Cpf, { QStringLiteral("CLIENTE DO CARTAO"), {}, {}, QStringLiteral("6055000000000099"), 1000 });
    }
    // The card services window with the holder looked up.
    void Consulta(TfmPrePago& janela)
    {
        SessaoPrePago.Funcao = 0;
        janela.edCpf->setText(Cpf);
        janela.btConsultaClick();
        ASSERT_EQ(janela.edCartao->text(), "6055 0000 0000 0099");
    }

    TBibliotecaPrePagoFalsa biblioteca;
};

TEST_F(PrePagoVoucher, UmaRecargaRecusadaDepoisDoDinheiroRecebidoEAvisada)
{
    TfmPrePago janela;
    Consulta(janela);
    janela.btRecargaClick();
    janela.edValor->setText(QStringLiteral("20,00"));
    janela.cbEntidades->setCurrentIndex(0);
    janela.rbDinheiro->setChecked(true);
    biblioteca.RecusaProxima = QStringLiteral("-777error: Serviço indisponível");
    janela.btExecutarClick();
    EXPECT_TRUE(Mensagens().contains("Recarga não realizada!\rServiço indisponível\rDevolva o dinheiro ao cliente!"))
        << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(biblioteca.Titulares.value(Cpf).SaldoCentavos, 1000);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM cpp_movimentacao")), QStringList({ "0" }));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM saida_caixa")), QStringList({ "0" }));
}

TEST_F(PrePagoVoucher, OExtratoPreencheALista)
{
    // As the service sends it, with the stray doubled quote before the end.
    biblioteca.Extrato = QStringLiteral(
        "[{\"data\":\"2026-12-20 10:30:00\",\"valor\":\"1500\",\"descricao\":\"Recarga\",\"identificacao\":\"C\"},"
        "{\"data\":\"2026-12-21 09:05:00\",\"valor\":\"490\",\"descricao\":\"Compra\",\"identificacao\":\"D\"\"}]");
    TfmPrePago janela;
    Consulta(janela);
    janela.btExtratoClick();
    janela.btVisualizarClick();
    ASSERT_EQ(janela.Extrato().size(), 2);
    EXPECT_EQ(janela.Extrato()[0].descricao, "Compra"); // the newest first
    EXPECT_DOUBLE_EQ(janela.Extrato()[0].nvalor, 4.90);
    EXPECT_EQ(janela.Extrato()[1].identificacao, "C");
    EXPECT_EQ(janela.gdExtrato->rowCount(), 2);
    // Printed, it is no longer "Nenhum registro encontrado!".
    janela.btImprimirClick();
    EXPECT_FALSE(Mensagens().contains("Nenhum registro encontrado!"));
    EXPECT_TRUE(Mensagens().contains("Operação realizada com sucesso!"));
    EXPECT_TRUE(Impresso().join('\n').contains("Compra")) << Impresso().join(QLatin1Char(10)).toStdString();
}

TEST_F(PrePagoVoucher, CadaRecargaLevaAoCaixaSeuProprioCodigo)
{
    ASSERT_TRUE(DMPagamentos->GravaRecargasSuprimento(QStringLiteral("Recarga 1"), QStringLiteral("I"), 10, 0));
    ASSERT_TRUE(DMPagamentos->GravaRecargasSuprimento(QStringLiteral("Recarga 2"), QStringLiteral("I"), 20, 2));
    const QStringList linhas = Linhas(QStringLiteral(
        "SELECT Descricao, valor, Status, forma_pag, serie_ecf, gnf, coo FROM saida_caixa ORDER BY gnf"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith("Recarga 1|10|I|0|NFC002|")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith("Recarga 2|20|I|2|NFC002|")) << linhas[1].toStdString();
    EXPECT_NE(linhas[0].section('|', 5, 5), linhas[1].section('|', 5, 5));
}

TEST_F(PrePagoVoucher, PedidoDeAutorizacaoEOCampoDoUsuario)
{
    SessaoPrePago.CnpJCpf = Cpf;
    SessaoPrePago.Nome = QStringLiteral("CLIENTE");
    SessaoPrePago.Doc_Venda = 987;
    for (const auto& [valor, centavos] : { std::pair { 12.34, "1234" }, std::pair { 0.50, "050" } }) {
        SessaoPrePago.ValorDebito = valor;
        const QString pedido = TfmAutorizaPrePago::MontaPedidoAutorizacao();
        EXPECT_TRUE(pedido.contains("{documento:987}")) << pedido.toStdString();
        EXPECT_TRUE(pedido.contains(QStringLiteral("{valor:%1}").arg(QLatin1String(centavos)))) << pedido.toStdString();
        EXPECT_TRUE(pedido.contains("{data:211226}")) << pedido.toStdString();
    }
    // The holder's CPF, with which the caller presets the user, fits the field whole.
    TfmAutorizaPrePago janela;
    janela.edUsuario->setText(Cpf);
    EXPECT_EQ(janela.edUsuario->text(), Cpf);
}

TEST_F(PrePagoVoucher, OCodigoDeBarrasDoVoucherEOProprioIdentificador)
{
    config.Impressao_Esc_Pos = true;
    Voucher.Tipo = 1;
    Voucher.Valor = 5.10;
    Voucher.Id = QStringLiteral("7890000000017"); // a valid EAN-13
    EXPECT_TRUE(LinhasVoucher().join('\n').contains("<ean13>7890000000017</ean13>"));
    // Its last digit no check digit: an EAN-13 printed would scan as another number.
    Voucher.Id = QStringLiteral("7890000000018");
    const QString linhas = LinhasVoucher().join('\n');
    EXPECT_FALSE(linhas.contains("<ean13>"));
    EXPECT_TRUE(linhas.contains("<code128>7890000000018</code128>"));
}

TEST_F(PrePagoVoucher, TrocoSolidarioDoadoERegistradoOuDevolvido)
{
    TrocoSolidario.Ativo = true;
    TrocoSolidario.CNPJ = QStringLiteral("11222333000181");
    TrocoSolidario.Nome = QStringLiteral("ENTIDADE");
    TrocoSolidario.Cupom = 2000123;
    TrocoSolidario.ValorTroco = 5.00;
    {
        TfmTrocoSolidario janela;
        janela.edTroco->setText(QStringLiteral("5,01"));
        janela.btConfirmaClick();
        EXPECT_TRUE(Mensagens().contains("O valor precisa ser menor ou igual ao valor do troco!"));
        EXPECT_FALSE(TrocoSolidario.Enviado);
        janela.edTroco->setText(QStringLiteral("5,00"));
        janela.btConfirmaClick();
    }
    EXPECT_TRUE(TrocoSolidario.Enviado);
    EXPECT_DOUBLE_EQ(TrocoSolidario.ValorDoado, 5.00);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT cod_vnd_nota, cnpj, valor, chk_exportado FROM troco_solidario")),
        QStringList({ "2000123|11222333000181|5|F" }));

    // A donation that cannot be recorded is not taken: the customer gets the whole change.
    DMConnect->DBVenda->Execute(QStringLiteral("DROP TABLE troco_solidario"));
    TrocoSolidario.Cupom = 2000124;
    TrocoSolidario.ValorTroco = 3.75;
    TrocoSolidario.ValorDoado = 0.75;
    TrocoSolidario.Enviado = false;
    TfmTrocoSolidario janela;
    EXPECT_EQ(janela.edTroco->text(), "0,75");
    janela.btConfirmaClick();
    EXPECT_FALSE(TrocoSolidario.Enviado);
    EXPECT_DOUBLE_EQ(TrocoSolidario.ValorDoado, 0.0);
    EXPECT_TRUE(Mensagens().contains("Não foi possível registrar a doação!\rO troco será devolvido ao cliente."));
}

TEST_F(PrePagoVoucher, VoucherQueNaoFoiBaixadoEAvisado)
{
    TServicosFechamentoLoja servicos;
    biblioteca.RecusaBaixa = true;
    EXPECT_FALSE(servicos.BaixarVoucher(QStringLiteral("7890000000017"), 7));
    EXPECT_TRUE(Mensagens().contains("Voucher 7890000000017 não foi baixado!\rBaixe o voucher na retaguarda."));
    // A fidelity voucher whose service cannot be reached: told, not raised past the closing.
    operador.Limpa();
    EXPECT_FALSE(servicos.BaixaVoucherFidelidade(QStringLiteral("ABC123")));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith("Voucher ABC123 não foi baixado!\r")) << Mensagens()[0].toStdString();
}

} // namespace
