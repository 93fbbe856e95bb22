// The closing of the sale: the payment means that act at once, before the fiscal document.

#include "sales/TFVendas.h"

#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "payments/TServicosFechamento.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/EtapaFechamento.h"
#include "sales/FechamentoAreas.h"
#include "sales/FechamentoNota.h"

#include <QLabel>
#include <QTabWidget>

#include <cmath>

// Carries out the payments that take effect during the closing and remembers which ones went
// through, so that a second try at the same sale can skip them. This method hands out the single
// record of charges, replaced by a blank one as soon as another receipt number asks. The prepaid,
// donation and Pix steps look at their mark there before acting and set it only after success; the
// card step keeps no mark. A false answer stops the closing step; in the card and Pix steps, true
// also covers a means the sale does not use.
TFVendas::TCobrancasFechamento& TFVendas::CobrancasDoCupom(int cupom)
{
    if (cobrancasFechamento_.Cupom != cupom) {
        cobrancasFechamento_ = TCobrancasFechamento();
        cobrancasFechamento_.Cupom = cupom;
    }
    return cobrancasFechamento_;
}

bool TFVendas::DebitaPrePagoFechamento()
{
    const int cupom = CupomFechamento();
    TCobrancasFechamento& cobrancas = CobrancasDoCupom(cupom);
    if (cobrancas.PrePago) {
        GravaLog(QStringLiteral("Pré-pago já debitado para a venda ") + QString::number(cupom));
        return true;
    }
    TServicosFechamento& servicos = ServicosFechamento();
    const double desconto = servicos.DescontoPrepago();
    SessaoPrePago.ValorDesconto = desconto;
    CalculaTroco();
    // The service is asked for the net amount: with ValorDebito at 50.00 after CalculaTroco and a
    // discount of 5.00, 45.00 is debited and recorded in the movement.
    if (desconto > 0)
        SessaoPrePago.ValorDebito -= desconto;
    const QString cnpj = SessaoVenda.Empresa ? SoNumeros(SessaoVenda.Empresa->CNPJ) : QString();
    const QString resposta = servicos.DebitoPrePago(SessaoPrePago.Cartao, SessaoPrePago.ValorDebito,
                                                    CampoNota("COD_FUNC").AsInteger(), cupom, cnpj);
    // Approval is recognised only by the prefix 777. Any other reply, an empty one included, is
    // shown to the operator as it came and leaves the mark off, so the debit can be tried again.
    if (!resposta.startsWith(QLatin1String("777"))) {
        SessaoPrePago.VendaConfirmada = false;
        MensagemEsc(resposta);
        return false;
    }
    // Marked as soon as the debit is approved, before the movement and the discount are written:
    // if one of those throws, a new try does not debit the card again.
    cobrancas.PrePago = true;
    SessaoPrePago.Hash = LeChaveValor(QStringLiteral("hash"), resposta);
    SessaoPrePago.LinhaRecibo = LeChaveValor(QStringLiteral("autentica"), resposta);
    servicos.GravaMovimentoPrePago(SessaoPrePago.Hash, SessaoPrePago.Cartao, QStringLiteral("D"), QStringLiteral("2"),
                                   Agora(), SessaoPrePago.ValorDebito,
                                   SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0, 0, cupom);
    if (desconto > 0)
        ExecutaDescontoPrepagoDe(*this);
    return true;
}

void TFVendas::TrocoSolidarioFechamento()
{
    const int cupom = CupomFechamento();
    TCobrancasFechamento& cobrancas = CobrancasDoCupom(cupom);
    if (!cobrancas.Doacao) {
        const double troco = std::abs(ValorFechamento("VLR_TROCO"));
        TrocoSolidario.Cupom = cupom;
        TrocoSolidario.ValorTroco = troco;
        TrocoSolidario.ValorDoado = ParteDecimal(troco);
        // Reset before the window opens, so that a donation sent in an earlier sale is not taken
        // for this one.
        TrocoSolidario.Enviado = false;
        ServicosFechamento().MostraTrocoSolidario();
        // The mark needs both a sent donation and an amount above zero; otherwise the window is
        // offered again at the next try.
        cobrancas.Doacao = TrocoSolidario.Enviado && TrocoSolidario.ValorDoado > 0;
    } else {
        GravaLog(QStringLiteral("Troco solidário já enviado para a venda ") + QString::number(cupom));
    }
    if (TrocoSolidario.ValorDoado > 0) {
        CampoNota("VLR_TROCO_SOLIDARIO").SetValue(TrocoSolidario.ValorDoado);
        CalculaTroco();
    }
}

bool TFVendas::PagaTefFechamento()
{
    ViasTef.ImprimirTEF = false;
    ViasTef.ImprimiuNoDanfe = false;
    ViasTef.MultiploTef = false;
    SessaoVenda.TefAprovado = false;
    EtapaFechamento(21);
    // Nothing to charge counts as success. The test for an empty ATef also protects the call to
    // first() further down, which needs at least one entry.
    if (!ParametrosSistema.TefCartao || !MaiorQue(ValorFechamento("VLR_CARTAO"), 0.0) || SessaoVenda.ATef.isEmpty())
        return true;
    SessaoVenda.TefAprovado = true;
    if (!SessaoVenda.TEF) {
        GaranteTefVenda();
        GravaLog(QStringLiteral("Criou TEF !"));
    }
    TTef& tef = *SessaoVenda.TEF;
    tef.Clear();
    const int cupom = CupomFechamento();
    tef.Numero = cupom;
    tef.Coo = CampoNota("ECF").AsInteger();
    tef.SeparadorDecimal = SessaoVenda.ATef.first().SeparadorDecimal;
    tef.Dinheiro = 0;
    tef.Valor = ValorFechamento("VLR_CARTAO");
    tef.Tipo = QStringLiteral("CRT");
    // The card window is created on first use and kept for the following sales.
    if (!fmTef)
        fmTef = new TfmTef;
    fmTef->InicializaTelaTef();
    GravaStsCupom(cupom);
    if (fmTef->exec() != mrYes) {
        MensagemEsc(fmTef->lbStatus->text() + QStringLiteral("\rEscolha Outra Forma de Pagamento!"));
        AtualizaGrideTEF();
        CancelaTEF();
        Espera(1000);
        SessaoVenda.lMenVl = false;
        return false;
    }
    DMDados->GerarCadTEF();
    AtualizaGrideTEF();
    repaint();
    const int pagina = PageTroco->indexOf(TabTef);
    PageTroco->setTabEnabled(pagina, true);
    if (!ParametrosSistema.TransmiteDireto)
        PageTroco->setCurrentIndex(pagina);
    QStringList via;
    // value() gives an empty string past the end of the list, so a slip with fewer than four parts
    // leaves the remaining lines blank.
    if (LeViaClienteTef(tef.PathTEF, via)) {
        ViasTef.ImprimirTEF = true;
        ViasTef.LinhaTef1 = via.value(0);
        ViasTef.LinhaTef2 = via.value(1);
        ViasTef.LinhaTef3 = via.value(2);
        ViasTef.LinhaTef4 = via.value(3);
    }
    repaint();
    return true;
}

bool TFVendas::PagaPixFechamento()
{
    EtapaFechamento(22);
    // The cheque field holds the Pix amount when ConfigPense.Ativo is on; the start-up then
    // relabels that payment means as PIX.
    const double pix = ValorFechamento("VLR_CHEQUE");
    if (ConfigPense.Ativo && MaiorQue(pix, 0.0)) {
        const int cupom = CupomFechamento();
        TCobrancasFechamento& cobrancas = CobrancasDoCupom(cupom);
        // A received Pix is reused only for the same amount: 30.00 confirmed and 30.00 still in
        // the field skips the window, while a changed amount goes through it anew.
        if (cobrancas.Pix && ValoresIguais(cobrancas.ValorPix, pix) && CobrancaPix.Confirmado) {
            GravaLog(QStringLiteral("Pix já recebido para a venda ") + QString::number(cupom));
        } else {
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
    EtapaFechamento(23);
    // The QR code of the messaging link comes with the customer display.
    if (ParametrosSistema.ZapInteracao)
        NaoDisponivel("ExibeQrCode");
    return true;
}
