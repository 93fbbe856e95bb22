/*
 * Runs the closing of the open sale as one fixed sequence, from the checks that can still refuse
 * it to the clean-up for the next one. FechaNota guards the run and reports its errors, while
 * ExecutaFechamento calls the steps in order and stops at the first that fails. The steps share
 * the current row of tbNota, read afresh by column name at each use, and the global SessaoVenda
 * and ParametrosSistema. Checks come before the confirmation and payments after it, so a refused
 * sale has charged nothing. A stop up to the Pix payment goes through SaiFechamento or, when the
 * operator declines, FimFechamento; later ones go through DocumentoNaoEmitido.
 */
#include "sales/TFechamentoVenda.h"

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasValores.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TfmConfirmaVenda.h"
#include "payments/TServicosFechamento.h"
#include "payments/tef/TfmGrvTit.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/TServicosComandas.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TTelaFechamento.h"
#include "sales/TfmFicha.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace {

// The panel is enabled again on every way out of the closing.
class THabilitaPainel {
public:
    // Does not own the panel, which must not be null and must outlive the guard. The destructor
    // enables it whatever its state was before.
    explicit THabilitaPainel(QWidget* painel)
        : painel_(painel)
    {
        painel_->setEnabled(false);
    }
    ~THabilitaPainel() { painel_->setEnabled(true); }
    THabilitaPainel(const THabilitaPainel&) = delete;
    THabilitaPainel& operator=(const THabilitaPainel&) = delete;

private:
    QWidget* painel_;
};

QString Texto(double valor)
{
    return FloatToStr(valor);
}

// Discounts and surcharges are authorised under the same permission; `modo` tells them apart, "DN"
// for a discount and "AN" for a surcharge.
bool AutorizaDesconto(const QString& modo, int operador, int venda, double valor)
{
    return AutorizaOperacao(QStringLiteral("CHK_DESCONTOS"), modo, operador, 0, venda, valor);
}

} // namespace

// Keeps only a reference, so the screen must outlive this object.
TFechamentoVenda::TFechamentoVenda(TTelaFechamento& tela)
    : tela_(tela)
{
}

TFechamentoVenda::~TFechamentoVenda() = default;

const TWidgetsFechamento& TFechamentoVenda::Widgets() const
{
    return tela_.Widgets();
}

void TFechamentoVenda::Etapa(TEtapaFechamento etapa)
{
    EtapaFechamento(etapa);
}

TConsultaBanco& TFechamentoVenda::Nota()
{
    return *DMDados->tbNota;
}

// The name is taken as Latin-1, which suits the plain ASCII column names used here.
TCampoBanco TFechamentoVenda::Campo(const char* coluna)
{
    return Nota().FieldByName(QLatin1String(coluna));
}

double TFechamentoVenda::Valor(const char* coluna)
{
    return Campo(coluna).AsFloat();
}

int TFechamentoVenda::Cupom()
{
    return Campo("COD_VND_NOTA").AsInteger();
}

int TFechamentoVenda::FechaNota(int iIt)
{
    Widgets().tmSang->stop();
    // Declared before `acao`, so it is destroyed after it: the panel comes back only when the
    // operator's question scope has ended, also when an exception was caught.
    THabilitaPainel painel(Widgets().PnTroco);
    // The writes of the whole closing share the operator's questions on a failure.
    const TDMDados::TAcaoOperador acao;
    try {
        ExecutaFechamento(iIt);
    } catch (const std::exception& erro) {
        // Logged before it is shown, so the log has the error even while the message waits for the
        // operator. The remaining steps of the closing are skipped.
        GravaLog(MensagemErro(erro));
        MensagemEsc(MensagemErro(erro));
    }
    return 0;
}

void TFechamentoVenda::ExecutaFechamento(int itens)
{
    // Each step is marked before its work begins, so the last mark names the step that was
    // running. Mark a new step the same way.
    Etapa(TEtapaFechamento::RegistraInicio);
    GravaLog(QString(50, u'='));
    GravaLog(QStringLiteral("FECHA CUPOM INICIO"));
    // Two amounts carry the letter C: the first is the cheque, the second the card, so read them
    // by position. Sale 12345 of 50 paid with 60 in cash for 3 items gives
    // "12345|=50|D60|C0|T0|C0|P0|V0|-0|+0|i3|".
    GravaLog(QString::number(Cupom()) + QStringLiteral("|=") + Texto(Valor("VLR_TOTAL")) + QStringLiteral("|D")
        + Texto(Valor("VLR_DINHEIRO")) + QStringLiteral("|C") + Texto(Valor("VLR_CHEQUE")) + QStringLiteral("|T")
        + Texto(Valor("VLR_TICKETS")) + QStringLiteral("|C") + Texto(Valor("VLR_CARTAO")) + QStringLiteral("|P")
        + Texto(Valor("VLR_PRAZO")) + QStringLiteral("|V") + Texto(Valor("VLR_VALE")) + QStringLiteral("|-")
        + Texto(Valor("VLR_DESCONTO")) + QStringLiteral("|+") + Texto(Valor("VLR_ACRESCIMO")) + QStringLiteral("|i")
        + QString::number(itens) + QStringLiteral("|"));
    Etapa(TEtapaFechamento::AjustaPainelTroco);
    if (!ParametrosSistema.RecebeVale)
        SessaoVenda.lMenVl = false;
    Widgets().lbFalta->setText(QStringLiteral("Troco:"));
    QPalette cores = Widgets().DBText12->palette();
    cores.setColor(QPalette::WindowText, CorWindows(0xA4A0A0));
    Widgets().DBText12->setPalette(cores);

    Etapa(TEtapaFechamento::ZeraTrocoResidual);
    // The order matters: the first check may set a tiny change to zero in the row, and the last
    // one reads that column again. Each shows its own message, so nothing is reported here.
    if (!VerificaTrocoFechamento() || !AutorizaDescontosFechamento() || !VerificaFormasFechamento()) {
        SaiFechamento();
        return;
    }
    Etapa(TEtapaFechamento::PedeFicha);
    PreparaFechamento();
    Etapa(TEtapaFechamento::ConfirmaVenda);
    const int resposta = ConfirmaFechamento();
    if (resposta != mrYes && resposta != mrOk) {
        GravaLog(QStringLiteral("Nao confirmou fechamento"));
        // Cancel drops what was typed into the row and not posted, and Edit puts it back in the
        // edit state that FechaNota expects on the next try.
        tela_.CancelaTroco();
        Nota().Cancel();
        Nota().Edit();
        FimFechamento();
        return;
    }
    // The screen is painted when the closing next waits (the issuing window, a payment's window),
    // as what changed asks for, not here.
    // The sale as it was rung up (its items did not wait for the disk) is on the disk before a
    // payment that acts at once, or anything else of the closing, leaves the till.
    DMDados->ConexaoVenda().Sincroniza();
    Etapa(TEtapaFechamento::DebitaPrePago);
    if (ParametrosSistema.CartaoPrePago && SessaoPrePago.VendaConfirmada && !DebitaPrePagoFechamento()) {
        SaiFechamento();
        return;
    }
    Etapa(TEtapaFechamento::DoaTroco);
    // Change is held as a negative amount: 0.05 to give back is -0.05 and can be donated, while a
    // single cent is not offered.
    if (TrocoSolidario.Ativo && ValorMenor(Valor("VLR_TROCO"), -0.01))
        TrocoSolidarioFechamento();
    Etapa(TEtapaFechamento::ValidaComandas);
    // The comandas of the sale checked before it closes, by the store's comanda services.
    if (ParametrosSistema.ValidaComanda)
        ServicosComandas().MostraComandas(1);
    Etapa(TEtapaFechamento::LimpaEstadoTef);
    // A refused TEF card stops the test, so Pix is not tried after it.
    if (!PagaTefFechamento() || !PagaPixFechamento()) {
        SaiFechamento();
        return;
    }
    DeclaraCartaoPosFechamento();
    Etapa(TEtapaFechamento::AplicaDescontoPromocao);
    // From here on a payment may already have been taken, so a failure leaves through
    // DocumentoNaoEmitido and no longer through SaiFechamento.
    if (!DescontosItensFechamento()) {
        DocumentoNaoEmitido();
        return;
    }
    Etapa(TEtapaFechamento::LancaValoresTef);
    ValoresTefFechamento();
    Etapa(TEtapaFechamento::GravaVendaNaoConfirmada);
    if (!GravaVendaNaoConfirmada()) {
        DocumentoNaoEmitido();
        return;
    }
    Etapa(TEtapaFechamento::EmiteDocumento);
    const bool emitido = EmiteDocumentoFiscal();
    Etapa(TEtapaFechamento::VerificaEmissao);
    if (!emitido) {
        DocumentoNaoEmitido();
        return;
    }
    Etapa(TEtapaFechamento::ConcluiVenda);
    ConcluiVendaEmitida();
    FimFechamento();
}

// Unlike the operator's refusal at the confirmation, this neither cancels the row's edit nor runs
// FimFechamento.
void TFechamentoVenda::SaiFechamento()
{
    tela_.CancelaTroco();
}

bool TFechamentoVenda::VerificaTrocoFechamento()
{
    const double troco = Valor("VLR_TROCO");
    // Clears rounding residue of either sign: -0.004 becomes 0, while a real cent, -0.01, stays.
    // The value is written to the row, so the later checks see it too.
    if (std::abs(troco) > 0 && std::abs(troco) < 0.009)
        Campo("VLR_TROCO").SetValue(0.0);
    Etapa(TEtapaFechamento::VerificaLimiteTroco);
    // A change of more than 500.00 is refused; exactly 500.00 passes.
    if (ValorMenor(Valor("VLR_TROCO"), -500.0)) {
        MensagemEsc(QStringLiteral("Troco Acima do Valor Permitido!"));
        return false;
    }
    return true;
}

bool TFechamentoVenda::AutorizaDescontosFechamento()
{
    Etapa(TEtapaFechamento::VerificaAutorizacao);
    const double desconto = Valor("VLR_DESCONTO");
    const double acrescimo = Valor("VLR_ACRESCIMO");
    // The query must be opened for this sale before its sum of card fees is read on the next line.
    DMVendas->AbreTaxaCrt(Cupom());
    const double taxas = DMVendas->qrTaxaCrt->FieldByName(QStringLiteral("SomaDeTaxas")).AsFloat();
    // The part of the discount that a confirmed voucher gives was granted with the voucher; a
    // discount beyond it is authorised as any other.
    const double descontoDigitado = Voucher.Confirmado ? desconto - Voucher.Valor : desconto;
    const bool semTaxas = ValoresIguais(taxas, 0.0);
    // Three cases need a permission: a typed discount while IsChangeDesc is set, a surcharge on a
    // sale without card fees, and a surcharge that does not match the fees. With fees of 3.00, a
    // surcharge of 3.01 passes and 3.02 asks. The 1e-9 keeps floating-point error from turning a
    // difference of exactly one cent into a refusal. A discount of 15 with a confirmed voucher of
    // 10 counts as 5 here.
    const bool precisa = (ValorMaior(descontoDigitado, 0.0) && SessaoVenda.IsChangeDesc)
        || (ValorMaior(acrescimo, 0.0) && semTaxas) || (!semTaxas && std::abs(taxas - acrescimo) > 0.01 + 1e-9);
    if (!precisa)
        return true;
    Etapa(TEtapaFechamento::AutorizaDescontos);
    // Only one question is asked, and the discount goes first: with a discount of 5 and a
    // surcharge of 2 the request is "DN" for 5.
    const bool ehDesconto = ValorMaior(descontoDigitado, 0.0);
    if (!AutorizaDesconto(ehDesconto ? QStringLiteral("DN") : QStringLiteral("AN"), Campo("COD_FUNC").AsInteger(),
            Cupom(), ehDesconto ? descontoDigitado : acrescimo)) {
        MensagemEsc(QStringLiteral("Operação cancelada!"));
        return false;
    }
    return true;
}

bool TFechamentoVenda::VerificaFormasFechamento()
{
    Etapa(TEtapaFechamento::VerificaTrocoFormas);
    const double troco = std::abs(Valor("VLR_TROCO"));
    // Change may come only out of the cash received when a card or cheque is in the mix. For a
    // sale of 60, cash 20 and card 50 give 10 of change and pass; cash 5 and card 65 also give 10,
    // more than the cash, and are refused. Tickets count as such a payment only while ValeValor is
    // off.
    const bool acimaDinheiro = ValorMaior(troco, Valor("VLR_DINHEIRO"));
    if (acimaDinheiro
        && (ValorMaior(Valor("VLR_CARTAO"), 0.0)
            || (ValorMaior(Valor("VLR_TICKETS"), 0.0) && !ParametrosSistema.ValeValor)
            || ValorMaior(Valor("VLR_CHEQUE"), 0.0))) {
        MensagemEsc(QStringLiteral("Troco não permitido para transação com TEF/POS!"));
        return false;
    }
    Etapa(TEtapaFechamento::VerificaCartaoPix);
    // The amount tested is the cheque column, though the message speaks of Pix: with TefCartao on,
    // a value there is treated as Pix.
    if (ParametrosSistema.TefCartao && ValorMaior(Valor("VLR_CARTAO"), 0.0) && ValorMaior(Valor("VLR_CHEQUE"), 0.0)) {
        MensagemEsc(QStringLiteral("Não é possível receber CARTÂO e PIX na mesma transação!"));
        return false;
    }
    return true;
}

void TFechamentoVenda::PreparaFechamento()
{
    ImpressaoSenha.Senha = 0;
    if (ParametrosSistema.GravaFicha) {
        TfmFicha ficha(Widgets().Janela);
        tela_.MostraFormModal(&ficha);
    }
    Etapa(TEtapaFechamento::LimpaCartaoPos);
    // Clears the card data an earlier sale may have left, before DeclaraCartaoPosFechamento runs
    // for this one.
    SessaoVenda.VCartTef.Valor = 0;
    SessaoVenda.VCartTef.Rede.clear();
    SessaoVenda.VCartTef.Tipo.clear();
    Etapa(TEtapaFechamento::IdentificaBandeira);
    if (ParametrosSistema.IdentificaTicket && ValorMaior(Valor("VLR_TICKETS"), 0.0)) {
        const TWidgetsFechamento& w = Widgets();
        const QPoint posicao(w.Janela->x() + w.PnTroco->x() + w.shpTkt->x() + w.shpTkt->width() + 10,
            w.Janela->y() + w.PnTroco->y() + w.pnFormas->y() + w.DbTkt->y());
        QString bandeira;
        QImage imagem;
        // A false answer leaves the brand area as it was, and an empty name only removes the old
        // picture. The closing goes on in each case.
        if (IdentificaBandeiraPos(posicao, Valor("VLR_TICKETS"), bandeira, imagem)) {
            w.imBandeira->clear();
            if (!bandeira.isEmpty()) {
                w.imBandeira->setPixmap(QPixmap::fromImage(imagem));
                w.lbBandeira->setText(bandeira);
            }
        }
    }
}

int TFechamentoVenda::ConfirmaFechamento()
{
    // With UF_CFe set the operator is not asked, and the sale counts as confirmed with mrOk.
    const int resposta = SessaoVenda.UF_CFe ? mrOk : ConfirmaVenda();
    GravaLog(QStringLiteral("Confirma Venda = ") + QString::number(resposta));
    Etapa(TEtapaFechamento::DefineTelaEnvio);
    if (TConfigNFE* config = ParametrosSistema.NF_Config) {
        if (resposta == mrYes)
            config->Tela_Envio = 2;
        // Must come after the mrYes test, because it overrides it: mrYes for a sale with customer
        // code 17 sets 2 and then 0. An answer that is neither, without a customer or contingency,
        // leaves Tela_Envio unchanged.
        if (resposta == mrOk || Campo("COD_CLI").AsInteger() > 0 || ParametrosSistema.ContingenciaUF)
            config->Tela_Envio = 0;
    }
    return resposta;
}

// Puts the session and the screen back for the next sale. It runs last, after the completion or a
// declined confirmation, because it clears the voucher, the discount totals and the marks of the
// current sale.
void TFechamentoVenda::FimFechamento()
{
    Etapa(TEtapaFechamento::FinalizaFechamento);
    SessaoVenda.iVales = 0;
    SessaoVenda.lMenVl = false;
    SessaoVenda.IsJaImp = false;
    SessaoVenda.IsDocCup = true;
    SessaoVenda.IsPreVend = false;
    if (ParametrosSistema.CartaoPrePago)
        LimpaCartaoPrePago();
    LimpaTotaisDesconto();
    LimpaVoucher();
    DMDados->qrCli->Close();
    const TWidgetsFechamento& w = Widgets();
    // The panel is hidden and used again, not rebuilt, so its total is set back to zero here.
    w.edTot->setText(FormatFloat(QStringLiteral("#,##0.00"), 0));
    w.PnTroco->hide();
    // Hiding a widget that has the focus makes Qt move it elsewhere, so the barcode field is given
    // the focus after the panel is hidden.
    tela_.FocusBarras();
    tela_.ChkSan();
    tela_.AtualizaStatus();
    // Comes after FocusBarras so that the card field has the last word. Its page is made current
    // first, since a field on a hidden page cannot take the focus at once.
    if (ParametrosSistema.CartDefault) {
        w.PageCabec->setCurrentIndex(1);
        w.edCart->setFocus();
    }
    // Ends the log block that the line of "=" opened. SaiFechamento does not write it, so a block
    // without "FIM" points to a closing that stopped early.
    GravaLog(QString(30, u'-') + QStringLiteral("FIM"));
}
