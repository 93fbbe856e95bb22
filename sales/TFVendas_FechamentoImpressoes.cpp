// The completion of an issued sale: its receipts, in order, and the next receipt.

#include "sales/TFVendas.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "nfce/ImprimeDanfe.h"
#include "payments/TServicosFechamento.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/RecibosVenda.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/EtapaFechamento.h"
#include "sales/FechamentoAreas.h"
#include "sales/FechamentoNota.h"
#include "sales/TfmPromo.h"

#include <cmath>

// Prints in a fixed order, each receipt under its own condition. Only the DANFE catches its own
// errors; an exception from a later receipt skips the ones after it and ends in
// ConcluiVendaEmitida, which logs it and still opens the next receipt.
void TFVendas::ImpressoesConclusao()
{
    GravaLog(QStringLiteral("Iniciando impressões..."));
    const int cupom = CupomFechamento();
    EtapaFechamento(122);
    // The PDF is generated inside the condition, as its last term: it is made only if sending is
    // wanted, and sent only if generating it worked. The path is built from the document key, so
    // NFCE must still hold this sale.
    if (ParametrosSistema.ZapInteracao && Interacao.forma_danfe == 3 && GeraDanfeNfcPdfDe(*DMDados))
        DMDados->EnviaDanfeZap(PastaTerminal() + QStringLiteral("DANFE_PDF/") + SessaoVenda.NFCE.CHAVE
                               + QStringLiteral("-nfe.pdf"));
    EtapaFechamento(123);
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // Zero or less prints nothing, 1 passes true and any higher value passes false.
    if (config && config->Imp_Forma > 0) {
        GravaLog(QStringLiteral("Impressao danfe"));
        try {
            AbreImprimeDanfe(config->Imp_Forma == 1);
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
    EtapaFechamento(124);
    if (ParametrosSistema.TefCartao && ValorFechamento("VLR_CARTAO") > 0 && SessaoVenda.TefAprovado)
        ImprimeTransacoesTEF();
    EtapaFechamento(125);
    // A Pix payment is carried in VLR_CHEQUE, so the amount alone cannot tell it from a cheque;
    // CobrancaPix.Pago makes the difference.
    if (ValorFechamento("VLR_CHEQUE") > 0 && CobrancaPix.Pago)
        ImprimeRecebimentoPix();
    EtapaFechamento(126);
    if (ParametrosSistema.CartaoPrePago && SessaoPrePago.VendaConfirmada) {
        try {
            ServicosFechamento().GeraReciboCompra();
        } catch (...) {
            // The prepaid card data is cleared on failure as well as on success, so it cannot pass
            // to the next sale. The rethrow lets the caller handle the error as usual.
            LimpaCartaoPrePago();
            throw;
        }
        LimpaCartaoPrePago();
    }
    EtapaFechamento(127);
    // A number without ImprimirSenha prints nothing. With ImprimirResumo on, the item summary
    // takes the place of the plain number slip.
    if (ImpressaoSenha.Senha > 0 && ImpressaoSenha.ImprimirSenha) {
        if (ImpressaoSenha.ImprimirResumo)
            ImprimeResumoItensSenhaDe(*DMDados, cupom);
        else
            ImprimeSenhaEletronica(ImpressaoSenha.Senha);
    }
    EtapaFechamento(128);
    if (ParametrosSistema.DadosEntregaAutomatico && DMDados->qrCli->Active() && !DMDados->qrCli->IsEmpty())
        ServicosDelivery().MostraObsEntrega();
    EtapaFechamento(129);
    if (ParametrosSistema.ImprimeComprovantePOS && ValorFechamento("VLR_TICKETS") > 0)
        ImprimeCartaoPos(cupom, ValorFechamento("VLR_TICKETS"));
    EtapaFechamento(130);
    if (ParametrosSistema.ImprimeComprovanteVendedor && CampoNota("VENDEDOR").AsInteger() > 0)
        ImprimeComprovanteVendedor(cupom, CampoNota("VENDEDOR").AsInteger(), ValorFechamento("VLR_TOTAL"));
    EtapaFechamento(131);
    // The receipt number is compared so that a donation recorded for another sale is not printed
    // with this one.
    if (TrocoSolidario.Ativo && TrocoSolidario.Cupom == cupom && ValorFechamento("VLR_TROCO_SOLIDARIO") > 0)
        ImprimeTrocoSolidario();
    EtapaFechamento(132);
    if (ParametrosSistema.ImprimeComprovanteComanda && !ComandasVenda.isEmpty()) {
        // The list collects all the settled tabs first, and they are printed in a single call.
        QStringList lista;
        for (int comanda : ComandasVenda)
            AdicionaComandaQuitada(SessaoVenda.iNota, comanda, lista);
        ImprimeComandasQuitadas(lista);
    }
    EtapaFechamento(133);
    PromocaoConclusao();
    EtapaFechamento(134);
    if (ParametrosSistema.ImprimeFichaProduto)
        ImprimeFichasConclusao();
}

void TFVendas::PromocaoConclusao()
{
    // The last day still counts, since only a later date ends the promotion. The minimum is
    // compared with the total less the discount: with a minimum of 50, a total of 60 and a
    // discount of 15, 45 does not qualify and the sale is not counted.
    if (!Promocao.Ativo || Hoje() > Promocao.DataFinal.date()
        || MenorQue(ValorFechamento("VLR_TOTAL") - ValorFechamento("VLR_DESCONTO"), Promocao.Valor))
        return;
    // Every Frequencia-th qualifying sale gets the coupon.
    if (++Promocao.Concorrentes != Promocao.Frequencia)
        return;
    // With Frequencia 3, the first two qualifying sales raise the counter to 1 and 2 and return;
    // the third reaches 3, starts the count again at zero and gets the coupon.
    Promocao.Concorrentes = 0;
    if (Promocao.MostraMensagem) {
        TPedidoOperador pedido;
        pedido.Janela = QStringLiteral("TfmPromo");
        pedido.Titulo = Promocao.TituloPromocao;
        pedido.Texto = Promocao.TextoPromocao;
        // The window is opened from inside the callback, and its exec result becomes the
        // operator's answer. The form is created once and reused.
        PerguntaOperador(pedido, [](const TPedidoOperador&) {
            if (!fmPromo)
                fmPromo = new TfmPromo;
            return TRespostaOperador {fmPromo->exec(), QString()};
        });
    }
    if (Promocao.ImprimeCupom)
        ImprimeCupomPromocao(CupomFechamento(), Promocao.TituloPromocao, Promocao.TextoPromocao);
}

// Goes through the sale's items and gathers the slips in one list, printed at the end. Excluded
// items get none, and a closed item query prints nothing.
void TFVendas::ImprimeFichasConclusao()
{
    TConsultaBanco& itens = *DMDados->qrItem;
    if (!itens.Active())
        return;
    const int cupom = CupomFechamento();
    // The item query may name the description either way, so the column is chosen once before the
    // loop.
    const QString descricao = itens.FindField(QStringLiteral("DESCRICAO")) ? QStringLiteral("DESCRICAO")
                                                                           : QStringLiteral("DESCPROD");
    QStringList lista;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        auto campo = [&itens](const QString& coluna) { return itens.FieldByName(coluna); };
        if (campo(QStringLiteral("CHK_EXCLUIDO")).AsString() == QLatin1String("T"))
            continue;
        const QString unidade = campo(QStringLiteral("FLG_UNIDADE_VENDA")).AsString();
        const double quantidade = campo(QStringLiteral("QTDE_SAIDA")).AsFloat();
        const int produto = campo(QStringLiteral("COD_PROD")).AsInteger();
        if (unidade == QLatin1String("UN")) {
            // Units get one slip each, at the unit price: 3 gives three slips, 2.5 gives two and
            // 0.5 gives none. The small addition keeps a quantity stored as 2.9999999999 from
            // dropping to 2.
            const int fichas = static_cast<int>(std::floor(quantidade + 1e-9));
            for (int i = 0; i < fichas; ++i)
                AdicionaFichaProduto(campo(descricao).AsString(), unidade, produto, cupom,
                                     campo(QStringLiteral("VLR_PRECO_UNIT")).AsFloat(), lista);
        } else {
            // Goods in other units get a single slip, with the quantity to three decimals next to
            // the unit and the line total instead of the unit price.
            AdicionaFichaProduto(campo(descricao).AsString(),
                                 unidade + QStringLiteral(": ") + FormatFloat(QStringLiteral("#0.000"), quantidade),
                                 produto, cupom, campo(QStringLiteral("VLR_PRECO_TOTAL")).AsFloat(), lista);
        }
    }
    ImprimeFichas(lista);
}

// Leaves the screen on an empty receipt whatever happened to the last steps of the previous one.
// The queries are pointed at the next number first, then iNota takes it, and only then does
// InsereNovoCupom run.
void TFVendas::NovoCupomConclusao()
{
    EtapaFechamento(135);
    repaint();
    activateWindow();
    raise();
    const int proximo = SessaoVenda.iNota + 1;
    DMDados->AtribuiParametros(DMDados->tbNota, {QStringLiteral("piNot")}, {proximo});
    DMDados->tbNota->Open();
    // The parameter is bound only if the item query declares it, and the query is reopened below
    // so that the rows of the closed sale are dropped.
    if (DMDados->tbItem->ParameterNames().contains(QStringLiteral("piNot"), Qt::CaseInsensitive))
        DMDados->AtribuiParametros(DMDados->tbItem, {QStringLiteral("piNot")}, {proximo});
    if (!DMDados->tbItem->SQL().isEmpty()) {
        DMDados->tbItem->Close();
        DMDados->tbItem->Open();
    }
    SessaoVenda.iNota = proximo;
    // Starts the new receipt without the charges kept for the sale just closed.
    cobrancasFechamento_ = TCobrancasFechamento();
    InsereNovoCupom();
    DMDados->AtualizaGridItens();
    DMDados->AtualizaTotal();
    // These session values belong to the previous sale; left as they were, its item count,
    // customer amounts and identified customer would carry over.
    SessaoVenda.iItem = 0;
    SessaoVenda.nValCli = 0;
    SessaoVenda.nValPzo = 0;
    SessaoVenda.Cliente_Identificado_Ini = 0;
    GravaLog(QStringLiteral("Novo cupom: ") + QString::number(SessaoVenda.iNota));
}
