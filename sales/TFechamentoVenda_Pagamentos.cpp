// The closing of the sale: the payment means that act at once, before the fiscal document.

#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "core/RotinasTexto.h"
#include "core/RotinasValores.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "payments/TServicosFechamento.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "sat/TDMSat.h"
#include "sales/PagamentoNota.h"
#include "sales/TDescontosVenda.h"
#include "sales/TFechamentoVenda.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosInteracao.h"
#include "sales/TTelaFechamento.h"

#include <QLabel>
#include <QTabWidget>

#include <cmath>

// Keeps the charges of one sale at a time: a different cupom replaces the record with an empty
// one, so going from 10 to 11 and back to 10 finds no charges. The reference is to the member
// itself, so what a caller marks is still there if the same sale is closed again.
TFechamentoVenda::TCobrancasFechamento& TFechamentoVenda::CobrancasDoCupom(int cupom)
{
    if (cobrancas_.Cupom != cupom) {
        cobrancas_ = TCobrancasFechamento();
        cobrancas_.Cupom = cupom;
    }
    return cobrancas_;
}

// True lets the closing go on, whether the debit is made now or was made by an earlier attempt at
// the same sale. A refusal leaves cobrancas.PrePago false, so the next attempt asks for the debit
// again.
bool TFechamentoVenda::DebitaPrePagoFechamento()
{
    const int cupom = Cupom();
    TCobrancasFechamento& cobrancas = CobrancasDoCupom(cupom);
    if (cobrancas.PrePago) {
        GravaLog(QStringLiteral("Pré-pago já debitado para a venda ") + QString::number(cupom));
        return true;
    }
    TServicosFechamento& servicos = ServicosFechamento();
    const double desconto = servicos.DescontoPrepago();
    SessaoPrePago.ValorDesconto = desconto;
    tela_.CalculaTroco();
    if (desconto > 0)
        SessaoPrePago.ValorDebito -= desconto;
    const QString cnpj = SessaoVenda.Empresa ? SoNumeros(SessaoVenda.Empresa->CNPJ) : QString();
    const QString resposta = servicos.DebitoPrePago(
        SessaoPrePago.Cartao, SessaoPrePago.ValorDebito, Campo("COD_FUNC").AsInteger(), cupom, cnpj);
    // Only a reply that begins with 777 is an approval; any other, an empty one included, is shown
    // to the operator and stops the closing.
    if (!resposta.startsWith(QLatin1String("777"))) {
        SessaoPrePago.VendaConfirmada = false;
        MensagemEsc(resposta);
        return false;
    }
    // Marked before the receipt and the movement are handled: if one of those steps throws, a new
    // attempt at this sale does not debit the card twice.
    cobrancas.PrePago = true;
    SessaoPrePago.Hash = LeChaveValor(QStringLiteral("hash"), resposta);
    SessaoPrePago.LinhaRecibo = LeChaveValor(QStringLiteral("autentica"), resposta);
    servicos.GravaMovimentoPrePago(SessaoPrePago.Hash, SessaoPrePago.Cartao, QStringLiteral("D"), QStringLiteral("2"),
        Agora(), SessaoPrePago.ValorDebito, SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0, 0, cupom);
    if (desconto > 0)
        DescontosVenda().ExecutaDescontoPrepago();
    return true;
}

// Offers the cents of the change as a donation: a VLR_TROCO of -12.35 loses its sign and proposes
// 0.35. Once sent, the dialog is not shown again for the same sale.
void TFechamentoVenda::TrocoSolidarioFechamento()
{
    const int cupom = Cupom();
    TCobrancasFechamento& cobrancas = CobrancasDoCupom(cupom);
    if (!cobrancas.Doacao) {
        const double troco = std::abs(Valor("VLR_TROCO"));
        TrocoSolidario.Cupom = cupom;
        TrocoSolidario.ValorTroco = troco;
        TrocoSolidario.ValorDoado = ParteDecimal(troco);
        TrocoSolidario.Enviado = false;
        ServicosFechamento().MostraTrocoSolidario();
        cobrancas.Doacao = TrocoSolidario.Enviado && TrocoSolidario.ValorDoado > 0;
    } else {
        GravaLog(QStringLiteral("Troco solidário já enviado para a venda ") + QString::number(cupom));
    }
    // Reached on a repeat too, so the amount already donated goes back into the sale's field and
    // the change is worked out again.
    if (TrocoSolidario.ValorDoado > 0) {
        Campo("VLR_TROCO_SOLIDARIO").SetValue(TrocoSolidario.ValorDoado);
        tela_.CalculaTroco();
    }
}

// Returns true when there is no card amount to charge as well as when the charge is approved;
// false means that the operator must choose another means of payment.
bool TFechamentoVenda::PagaTefFechamento()
{
    // Reset ahead of the early return, so a sale without a card part does not keep the flags of
    // the one before.
    ViasTef.ImprimirTEF = false;
    ViasTef.ImprimiuNoDanfe = false;
    ViasTef.MultiploTef = false;
    SessaoVenda.TefAprovado = false;
    Etapa(TEtapaFechamento::PagaTef);
    // The test for an empty ATef also protects the call to first() further down, which needs at
    // least one item.
    if (!ParametrosSistema.TefCartao || !ValorMaior(Valor("VLR_CARTAO"), 0.0) || SessaoVenda.ATef.isEmpty())
        return true;
    SessaoVenda.TefAprovado = true;
    if (!SessaoVenda.TEF) {
        GaranteTefVenda();
        GravaLog(QStringLiteral("Criou TEF !"));
    }
    TTef& tef = *SessaoVenda.TEF;
    tef.Clear();
    const int cupom = Cupom();
    tef.Numero = cupom;
    tef.Coo = Campo("ECF").AsInteger();
    tef.SeparadorDecimal = SessaoVenda.ATef.first().SeparadorDecimal;
    tef.Dinheiro = 0;
    tef.Valor = Valor("VLR_CARTAO");
    tef.Tipo = QStringLiteral("CRT");
    fmTef->InicializaTelaTef();
    GravaStsCupom(cupom);
    // The dialog blocks here until it closes, and any result but mrYes is a refusal, explained by
    // the dialog's own status text.
    if (fmTef->exec() != mrYes) {
        MensagemEsc(fmTef->lbStatus->text() + QStringLiteral("\rEscolha Outra Forma de Pagamento!"));
        tela_.AtualizaGrideTEF();
        tela_.CancelaTEF();
        Espera(1000);
        SessaoVenda.lMenVl = false;
        return false;
    }
    DMTef->GerarCadTEF();
    tela_.AtualizaGrideTEF();
    const TWidgetsFechamento& w = Widgets();
    w.Janela->repaint();
    // The page is looked up by its widget, so its position among the tabs may change. With
    // TransmiteDireto it is enabled but not brought to the front.
    const int pagina = w.PageTroco->indexOf(w.TabTef);
    w.PageTroco->setTabEnabled(pagina, true);
    if (!ParametrosSistema.TransmiteDireto)
        w.PageTroco->setCurrentIndex(pagina);
    QStringList via;
    // value() gives an empty string past the end of the list, so a copy of fewer than four lines
    // is accepted. ImprimirTEF stays false when no copy is read.
    if (LeViaClienteTef(tef.PathTEF, via)) {
        ViasTef.ImprimirTEF = true;
        ViasTef.LinhaTef1 = via.value(0);
        ViasTef.LinhaTef2 = via.value(1);
        ViasTef.LinhaTef3 = via.value(2);
        ViasTef.LinhaTef4 = via.value(3);
    }
    w.Janela->repaint();
    return true;
}

// Has no result because it never refuses the sale: a standard exception raised in the steps below
// is logged and the closing continues.
void TFechamentoVenda::DeclaraCartaoPosFechamento()
{
    if (!SessaoVenda.UF_CFe)
        return;
    const int cupom = Cupom();
    try {
        // Only this sale's payment number may reach its CF-e's card step.
        DMSat->InicializaDadosPOS(cupom);
        const double valor = Valor("VLR_TICKETS");
        if (!ValorMaior(valor, 0.0))
            return;
        fmTef->EnviarPagamentoMfe(cupom, valor);
    } catch (const std::exception&) {
        // The CF-e then carries the card as one of a plain stand-alone terminal.
        GravaErroIgnorado(QStringLiteral("Cartão POS não declarado ao S@T"));
    }
}

// The Pix amount is read from VLR_CHEQUE. An unconfirmed charge returns false before the
// interaction QR code is reached.
bool TFechamentoVenda::PagaPixFechamento()
{
    Etapa(TEtapaFechamento::CobraPix);
    const double pix = Valor("VLR_CHEQUE");
    if (ConfigPense.Ativo && ValorMaior(pix, 0.0)) {
        const int cupom = Cupom();
        TCobrancasFechamento& cobrancas = CobrancasDoCupom(cupom);
        // An earlier receipt is accepted only for the same sale, the same amount and a
        // confirmation that still stands; otherwise a new charge is shown.
        if (cobrancas.Pix && ValoresIguais(cobrancas.ValorPix, pix) && CobrancaPix.Confirmado) {
            GravaLog(QStringLiteral("Pix já recebido para a venda ") + QString::number(cupom));
        } else {
            // Cleared before the dialog because the test after it reads Confirmado, which must not
            // come from an earlier charge.
            LimpaCobrancaPix();
            CobrancaPix.Cupom = cupom;
            CobrancaPix.Valor = pix;
            ServicosFechamento().MostraPix(pix);
            if (!CobrancaPix.Confirmado) {
                MensagemEsc(QStringLiteral("Transação não confirmada!\rEscolha Outra Forma de Pagamento!"));
                return false;
            }
            cobrancas.Pix = true;
            cobrancas.ValorPix = pix;
        }
    }
    // Independent of Pix: sales paid by other means pass here too.
    Etapa(TEtapaFechamento::ExibeQrCodeInteracao);
    if (ParametrosSistema.ZapInteracao)
        ServicosInteracao().ExibeQrCode(SessaoVenda.iNota);
    return true;
}
