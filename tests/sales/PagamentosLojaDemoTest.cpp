// Sales on the demo terminal home paid by the store's own means: a Pix charge of the bank provider
// (a fake on loopback HTTPS), a prepaid card topped up in cash at the till and a payment voucher
// whose change becomes a new voucher, with the store's closing and payment services in use.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMConnect.h"
#include "nfce/TfmNfce.h"
#include "payments/BrCode.h"
#include "payments/TServicosFechamentoLoja.h"
#include "payments/TServicosPagamentoLoja.h"
#include "payments/TfmAutorizaPrePago.h"
#include "payments/TfmPix.h"
#include "payments/TfmPrePago.h"
#include "payments/TfmVoucher.h"
#include "payments/tef/TServicosCartaoTef.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TFVendas.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/fakes/prepago/TBibliotecaPrePagoFalsa.h"
#include "tests/sales/FechamentoDemoTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/TJanelasReais.h"
#include "tests/support/TPortaGravadora.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The reference BR Code of a Pix of 1.00 (its CRC computed elsewhere).
const QString BrCodeUmReal = QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-"
                                            "42665544000052040000530398654041.005802BR5913Fulano de Tal6008BRASILIA"
                                            "62070503***6304B836");

// Runs sales with the store's services installed in place of the defaults and answers their modal
// windows from a timer. A closing blocks while such a window is open, so a test hands its answers
// to Dirige first and only then closes the sale or presses the key that pays.
class PagamentosLojaDemo : public FechamentoDemoTeste {
protected:
    void SetUp() override
    {
        // These calls hand over the addresses of fixture members, which is why TearDown sets all
        // three back to nullptr before the members are destroyed.
        DefineServicosFechamento(&fechamento);
        DefineServicosPagamento(&pagamento);
        DefineServicosCartao(&cartao);
        FechamentoDemoTeste::SetUp();
        // The user and password that the authorisation step of the prepaid card test types in.
        biblioteca.Usuarios.insert(QStringLiteral("1"), QStringLiteral("1234"));
    }
    void TearDown() override
    {
        // Stopped first, so that no poll looks for a window while the base class takes the screen
        // down.
        driver.stop();
        FechamentoDemoTeste::TearDown();
        DefineServicosFechamento(nullptr);
        DefineServicosPagamento(nullptr);
        DefineServicosCartao(nullptr);
    }

    // Hands the key straight to the voucher field's handler, so the result does not depend on
    // which widget has the focus. Events posted meanwhile are processed before it returns.
    void Tecla(int tecla)
    {
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier);
        tela->DbVtkKeyDown(evento);
        QCoreApplication::processEvents();
    }
    // While the windows named show for real, `passo` runs with each one that becomes the active
    // modal window (once per showing).
    void Dirige(const QStringList& janelas, std::function<void(QWidget*)> passo)
    {
        // Call this once per test: a second call would connect another step to the same timer
        // while the first one stayed connected.
        reais = std::make_unique<TJanelasReais>(operador, janelas);
        driver.setInterval(5);
        // The step is copied into the connection because it runs long after this method has
        // returned. Whatever a step captures by reference must still live for as long as the test
        // opens windows.
        QObject::connect(&driver, &QTimer::timeout, [this, passo] {
            QWidget* ativa = QApplication::activeModalWidget();
            if (!ativa || ativa == ultima)
                return;
            // Marked before the step is queued, so that the next poll, 5 ms later, does not queue
            // it again. The mark stays when the window closes: a later window at the same address
            // would be taken for the old one, so a test expecting another window of the same kind
            // sets it to nullptr first. The window is also the context of the queued call, which
            // is dropped if the window is destroyed before it runs.
            ultima = ativa;
            // Out of the timer's own call, so that a window this step opens is driven too.
            QTimer::singleShot(0, ativa, [passo, ativa] { passo(ativa); });
        });
        driver.start();
    }
    // Turns each row into one text with its values joined by a bar, so a whole result compares
    // with a list of strings. Numbers appear as QVariant prints them: 24.90 becomes "24.9" and
    // 1.00 becomes "1".
    QStringList Linhas(TConexaoBanco* conexao, const QString& sql)
    {
        QStringList linhas;
        for (const auto& linha : conexao->Consulta(sql).Linhas) {
            QStringList valores;
            for (const QVariant& valor : linha)
                valores << valor.toString();
            linhas << valores.join(QLatin1Char('|'));
        }
        return linhas;
    }

    TFabricaPortaTeste portas; // the demo printer's port, from the start
    TServicosFechamentoLoja fechamento;
    TServicosPagamentoLoja pagamento;
    TServicosCartaoTef cartao;
    TBibliotecaPrePagoFalsa biblioteca;
    std::unique_ptr<TJanelasReais> reais;
    QTimer driver;
    // Only compared by address and never dereferenced, so it may outlast the window it names.
    QWidget* ultima = nullptr;
};

TEST_F(PagamentosLojaDemo, APixSaleShowsAValidBrCodeIsPaidRecordedAndIssuedOnce)
{
    TServidorHttpTeste pense(TModoServidor::Https);
    ConexaoRest->PacoteCa = CertificadosTeste().CaCert;
    ConfigPense.Ativo = true;
    ConfigPense.Token = QStringLiteral("token-da-loja");
    // The client's requests go below this base: the charge to /pix/Pix and the payment query to
    // /pix/Payment/ followed by the hash, which are the two paths answered below.
    ConfigPense.Servidor = pense.Endereco() + QStringLiteral("/pix/");
    ConfigPense.ImprimeQrCode = true; // the charge receipt, with its QR code, on the demo printer
    nlohmann::ordered_json cobranca;
    cobranca["success"] = true;
    cobranca["message"] = { { "hash", "H-0001" }, { "qrcode", BrCodeUmReal.toStdString() } };
    auto json = [](const nlohmann::ordered_json& corpo) {
        TRespostaFalsa resposta;
        resposta.Corpo = QByteArray::fromStdString(corpo.dump());
        return resposta;
    };
    pense.Responde("POST", "/pix/Pix", json(cobranca));
    // The hash repeats the one in the charge's answer, since the query path is built from it. The
    // payment id 4242 is the value looked for later in both the Pix and the card records.
    nlohmann::ordered_json pago;
    pago["success"] = true;
    pago["message"] = { { "hash", "H-0001" }, { "pago", true }, { "valorPago", 1.00 }, { "idpagamento", 4242 },
        { "alias", "A1" }, { "tarifaSh", 0.01 }, { "devolvido", false } };
    pense.Responde("GET", "/pix/Payment/H-0001", json(pago));

    QString lido;
    int cobrancas = 0;
    Dirige({ "TfmPix" }, [&](QWidget* ativa) {
        auto* pix = qobject_cast<TfmPix*>(ativa);
        ASSERT_NE(pix, nullptr);
        ++cobrancas;
        pix->btGerarClick();
        // What the customer sees on the screen, read by a real QR reader.
        const QString arquivo = PastaArtefatos() + QStringLiteral("/pix-qrcode.png");
        // Saving an image does not create its folder, so the folder must exist first.
        QDir().mkpath(PastaArtefatos());
        pix->ImageQRCode->pixmap().toImage().save(arquivo);
        // Needs the zbarimg program on the machine. With --raw it prints only the decoded text,
        // and trimming removes the line end. If it cannot start, the text stays empty and the
        // comparison after the closing fails.
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), arquivo });
        zbar.waitForFinished(10000);
        lido = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
        // Calls the timer's handler directly, so the payment is queried at once instead of after
        // the timer's interval.
        pix->tmPagtoTimer();
    });
    Registra("7891000100103"); // 24.90
    // Only the first issuing window is told to answer that nothing was issued; the second closing
    // goes through.
    janela->Respostas = { TfmNfceDuplo::TResposta::NaoEmitida };
    // The 1.00 in the cheque column is the part charged by Pix, and it equals the value in the BR
    // Code; with 23.90 in cash it makes up the 24.90 of the item.
    Paga({ { "VLR_DINHEIRO", 23.90 }, { "VLR_CHEQUE", 1.00 } });
    // Kept before closing, because an issued sale moves the session on to the next number and the
    // records below are looked up by this one.
    const int cupom = SessaoVenda.iNota;
    Fecha();
    ASSERT_EQ(cobrancas, 1);
    EXPECT_EQ(lido, BrCodeUmReal);
    TBrCode brCode;
    QString erro;
    EXPECT_TRUE(LeBrCode(lido, brCode, &erro)) << erro.toStdString();
    EXPECT_DOUBLE_EQ(brCode.Valor, 1.00);
    // value(0) gives an empty request if none arrived, so a missing charge shows up as a failed
    // token check and not as an access outside the list.
    const TRequisicaoRecebida criacao = pense.Recebidas().value(0);
    EXPECT_EQ(criacao.TokenPortador(), "token-da-loja");
    // The document was not issued: closing again charges nothing a second time.
    EXPECT_EQ(SessaoVenda.iNota, cupom);
    Paga({ { "VLR_DINHEIRO", 23.90 }, { "VLR_CHEQUE", 1.00 } });
    Fecha();
    EXPECT_EQ(cobrancas, 1);
    EXPECT_EQ(janela->Vistos.size(), 2);
    EXPECT_EQ(SessaoVenda.iNota, cupom + 1);
    const QString daVenda = QString::number(cupom);
    EXPECT_EQ(Linhas(DMConnect->DBVenda,
                  "SELECT hash, id_pagamento, valor_pago, chk_pago FROM pse_pix WHERE cod_vnd_nota = " + daVenda),
        QStringList({ "H-0001|4242|1|T" }));
    // The Pix is also recorded among the card transactions, with the bank's payment id as its NSU.
    EXPECT_EQ(Linhas(DMConnect->DBVenda,
                  "SELECT REDE_CARTAO, COD_REDE, NSU, REDE_ADQUIRENTE, STS_TRANSACAO FROM Cad_TEF WHERE COD_VND_NOTA = "
                      + daVenda),
        QStringList({ "PIX|PX|4242|PENSE BANK|T" }));
    EXPECT_EQ(Linhas(DMConnect->DBVenda,
                  "SELECT cod_forma_nfe, vlr_total FROM vnd_nota_forma_pag WHERE cod_forma_nfe = 17 AND cod_vnd_nota = "
                      + daVenda),
        QStringList({ "17|1" }));
    EXPECT_TRUE(operador.Textos().contains("Pagamento Realizado")) << operador.Textos().join(" / ").toStdString();
    // One charge, one charge receipt with its sale, value and the BR Code as a QR code; then the Pix
    // payment receipt.
    QCoreApplication::processEvents();
    // Decodes the bytes sent to the printer port into one entry per action: printed text starts
    // with "T:" and QR code data with "qr_dados ". Counting the matching entries shows that the
    // second closing printed no further charge receipt.
    const QStringList roteiro = TDecodificadorEscPos(portas.Escrito("FILE:impressora.prn")).Roteiro;
    const QString impresso = roteiro.join(QLatin1Char('\n'));
    EXPECT_EQ(roteiro.filter("Confira o valor abaixo e pague com pix").size(), 1) << impresso.toStdString();
    EXPECT_TRUE(roteiro.contains("T:Cupom " + daVenda)) << impresso.toStdString();
    EXPECT_TRUE(roteiro.contains("T:Valor R$1,00")) << impresso.toStdString();
    EXPECT_EQ(roteiro.filter(QRegularExpression("^qr_dados ")), QStringList({ "qr_dados " + BrCodeUmReal }));
    EXPECT_EQ(roteiro.filter("Recebimento PIX").size(), 1) << impresso.toStdString();
}

TEST_F(PagamentosLojaDemo, APrepaidCardToppedUpInCashPaysASaleTheManagerAuthorises)
{
    ParametrosSistema.CartaoPrePago = true;
    biblioteca.Titulares.insert(QStringLiteral("52998224725"),
        { QStringLiteral("CONSUMIDOR DEMONSTRACAO"), {}, {}, QStringLiteral("6055000000000099"), 0 });
    {
        // The top-up calls the window's handlers directly, without showing it, so the driver is
        // not needed yet. The block destroys this window before the sale opens another of the same
        // type.
        SessaoPrePago.Funcao = 0;
        TfmPrePago cartoes;
        cartoes.edCpf->setText(QStringLiteral("52998224725"));
        cartoes.btConsultaClick();
        ASSERT_EQ(cartoes.edCartao->text(), "6055 0000 0000 0099");
        cartoes.btRecargaClick();
        cartoes.edValor->setText(QStringLiteral("30,00"));
        cartoes.cbEntidades->setCurrentIndex(0);
        cartoes.rbDinheiro->setChecked(true);
        cartoes.btExecutarClick();
    }
    // The library counts in cents: 30,00 is 3000.
    EXPECT_EQ(biblioteca.Titulares.value("52998224725").SaldoCentavos, 3000);
    EXPECT_EQ(Linhas(DMConnect->DBVenda, "SELECT num_cartao, identificacao, valor, forma_pag FROM cpp_movimentacao"),
        QStringList({ "6055000000000099|C|30|0" }));
    // The cash received is also entered in the till's own records, apart from the card movement
    // checked above.
    EXPECT_EQ(
        Linhas(DMConnect->DBVenda, "SELECT valor, Status, forma_pag FROM saida_caixa WHERE Descricao LIKE 'Recarga %'"),
        QStringList({ "30|I|0" }));

    // One step serves both windows and tells them apart by type. The timer goes on polling while
    // the card window's click is still running, so an authorisation window opened by that click
    // gets its turn.
    Dirige({ "TfmPrePago", "TfmAutorizaPrePago" }, [](QWidget* ativa) {
        if (auto* janelaCartao = qobject_cast<TfmPrePago*>(ativa)) {
            janelaCartao->edCpf->setText(QStringLiteral("52998224725"));
            janelaCartao->btConsultaClick();
            janelaCartao->btConfirmarPagamentoClick();
        } else if (auto* autoriza = qobject_cast<TfmAutorizaPrePago*>(ativa)) {
            // The field holds the holder's whole CPF; the manager types over it.
            EXPECT_EQ(autoriza->edUsuario->text(), "52998224725");
            autoriza->edUsuario->setText(QStringLiteral("1"));
            autoriza->edSenha->setText(QStringLiteral("1234"));
            autoriza->btConfirmarClick();
        }
    });
    Registra("7891000100103"); // 24.90
    Paga({});
    // Read before the key, since F8 pays and closes the sale in one go and the session then holds
    // the next number.
    const int cupom = SessaoVenda.iNota;
    Tecla(Qt::Key_F8);
    EXPECT_EQ(SessaoVenda.iNota, cupom + 1) << operador.Textos().join(" / ").toStdString();
    // The whole sale of 24.90 is debited, which leaves 510 cents on the card.
    EXPECT_EQ(biblioteca.Titulares.value("52998224725").SaldoCentavos, 3000 - 2490);
    EXPECT_TRUE(biblioteca.Chamadas.contains("LogUsuario"));
    // The debit carries the number of the sale it paid, which ties the card movement to it.
    EXPECT_EQ(Linhas(DMConnect->DBVenda,
                  "SELECT identificacao, valor, doc_credito FROM cpp_movimentacao WHERE identificacao = 'D'"),
        QStringList({ "D|24.9|" + QString::number(cupom) }));
}

TEST_F(PagamentosLojaDemo, TheChangeOfAVoucherBecomesAVoucherRedeemedInTheNextSale)
{
    // Worth 30.00 against a sale of 24.90, so that 5.10 is left over as change.
    biblioteca.Vouchers.insert(QStringLiteral("7890000000017"),
        { 1, 30.00, QDate(2026, 12, 31), QStringLiteral("CLIENTE"), QStringLiteral("52998224725"), {}, {} });
    ParametrosSistema.RecebeVale = true; // the store takes vouchers and gives change in them
    biblioteca.ProximoVoucher = 100;
    QString usar = QStringLiteral("7890000000017");
    // The code is captured by reference: assigning another one to it later makes the same step pay
    // the second sale with the new voucher.
    Dirige({ "TfmVoucher" }, [&usar](QWidget* ativa) {
        auto* voucher = qobject_cast<TfmVoucher*>(ativa);
        ASSERT_NE(voucher, nullptr);
        voucher->edVoucher->setText(usar);
        voucher->btConsultaClick();
        voucher->btPagClick();
    });
    Registra("7891000100103"); // 24.90
    Paga({});
    int cupom = SessaoVenda.iNota;
    Tecla(Qt::Key_F7);
    ASSERT_EQ(SessaoVenda.iNota, cupom + 1) << operador.Textos().join(" / ").toStdString();
    // A redemption date on the original voucher shows that it was used up.
    EXPECT_FALSE(biblioteca.Vouchers.value("7890000000017").DataBaixa.isEmpty())
        << biblioteca.Chamadas.join(" ").toStdString() << " / " << operador.Textos().join(" / ").toStdString();
    // The change, 5.10, is a new payment voucher.
    QString troco;
    // The new voucher is found as the one whose code differs from the original, so the test does
    // not depend on how the library numbers it.
    for (auto v = biblioteca.Vouchers.cbegin(); v != biblioteca.Vouchers.cend(); ++v)
        if (v.key() != QLatin1String("7890000000017"))
            troco = v.key();
    ASSERT_FALSE(troco.isEmpty());
    EXPECT_DOUBLE_EQ(biblioteca.Vouchers.value(troco).Valor, 5.10);
    EXPECT_TRUE(operador.Textos().join(" / ").contains("Novo voucher gerado"));

    // The next sale is paid with it; the service then fails to redeem it, and the operator is told.
    usar = troco;
    // Lets the driver act on the second voucher window even if it is created at the address of the
    // first.
    ultima = nullptr;
    // Drops the first sale's texts, so the message checked at the end can only come from this
    // sale.
    operador.Limpa();
    biblioteca.RecusaBaixa = true;
    Registra("7891000100141"); // mineral water
    Paga({ { "VLR_DINHEIRO", 0.0 } });
    cupom = SessaoVenda.iNota;
    Tecla(Qt::Key_F7);
    // The sale number still advances: a refused redemption does not hold back the closing, it only
    // leaves the operator a message naming the voucher to redeem by hand.
    EXPECT_EQ(SessaoVenda.iNota, cupom + 1) << operador.Textos().join(" / ").toStdString();
    EXPECT_TRUE(operador.Textos().contains("Voucher " + troco + " não foi baixado!\rBaixe o voucher na retaguarda."))
        << operador.Textos().join(" / ").toStdString();
}

} // namespace
