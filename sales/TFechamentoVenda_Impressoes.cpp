// The completion of an issued sale: its receipts, in order, and the next receipt.

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "nfce/TServicosDocumentos.h"
#include "payments/TServicosFechamento.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/RecibosVenda.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TFechamentoVenda.h"
#include "sales/TTelaFechamento.h"
#include "sales/TfmPromo.h"

#include <QWidget>

#include <cmath>

// Runs after FinalizaNotaConclusao has tried to post the final row and before NovoCupomConclusao
// moves on, so the sale row, SessaoVenda and the item query still describe the finished sale. Each
// receipt has its own condition. An exception that leaves this method skips the receipts after it,
// but ConcluiVendaEmitida catches it and still opens the next receipt.
void TFechamentoVenda::ImpressoesConclusao()
{
    GravaLog(QStringLiteral("Iniciando impressões..."));
    const int cupom = Cupom();
    Etapa(TEtapaFechamento::EnviaDanfeInteracao);
    // The PDF is generated last in the condition, so only when the option and the customer's
    // choice ask for it, and it is sent only if generation reports success. The file is found by
    // the document key.
    if (ParametrosSistema.ZapInteracao && Interacao.forma_danfe == 3 && ServicosImpressao().GeraDanfeNfcPdf())
        DMDados->EnviaDanfeZap(
            PastaTerminal() + QStringLiteral("DANFE_PDF/") + SessaoVenda.NFCE.CHAVE + QStringLiteral("-nfe.pdf"));
    Etapa(TEtapaFechamento::ImprimeDanfe);
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // No configuration, or an Imp_Forma of 0, prints no DANFE; the call gets true only for 1. An
    // error here is just logged, so the receipts below still come out.
    if (config && config->Imp_Forma > 0) {
        GravaLog(QStringLiteral("Impressao danfe"));
        try {
            ServicosDocumentos().AbreImprimeDanfe(config->Imp_Forma == 1);
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
    Etapa(TEtapaFechamento::ImprimeTef);
    if (ParametrosSistema.TefCartao && Valor("VLR_CARTAO") > 0 && SessaoVenda.TefAprovado)
        tela_.ImprimeTransacoesTEF();
    Etapa(TEtapaFechamento::ImprimePix);
    // Needs both an amount in VLR_CHEQUE and a charge marked as paid: a plain cheque prints
    // nothing here.
    if (Valor("VLR_CHEQUE") > 0 && CobrancaPix.Pago)
        ImprimeRecebimentoPix();
    Etapa(TEtapaFechamento::ImprimeReciboPrePago);
    if (ParametrosSistema.CartaoPrePago && SessaoPrePago.VendaConfirmada) {
        // The prepaid card state is cleared on success and on failure alike, so it does not stay
        // behind for the next sale. The error is then passed on, which ends the remaining
        // receipts.
        try {
            ServicosFechamento().GeraReciboCompra();
        } catch (...) {
            LimpaCartaoPrePago();
            throw;
        }
        LimpaCartaoPrePago();
    }
    Etapa(TEtapaFechamento::ImprimeSenha);
    if (ImpressaoSenha.Senha > 0 && ImpressaoSenha.ImprimirSenha) {
        if (ImpressaoSenha.ImprimirResumo)
            ServicosImpressao().ImprimeResumoItensSenha(cupom);
        else
            tela_.ImprimeSenhaEletronica(ImpressaoSenha.Senha);
    }
    Etapa(TEtapaFechamento::MostraObsEntrega);
    if (ParametrosSistema.DadosEntregaAutomatico && DMDados->qrCli->Active() && !DMDados->qrCli->IsEmpty())
        ServicosDelivery().MostraObsEntrega();
    Etapa(TEtapaFechamento::ImprimeCartaoPos);
    if (ParametrosSistema.ImprimeComprovantePOS && Valor("VLR_TICKETS") > 0)
        ImprimeCartaoPos(cupom, Valor("VLR_TICKETS"));
    Etapa(TEtapaFechamento::ImprimeComprovanteVendedor);
    if (ParametrosSistema.ImprimeComprovanteVendedor && Campo("VENDEDOR").AsInteger() > 0)
        ImprimeComprovanteVendedor(cupom, Campo("VENDEDOR").AsInteger(), Valor("VLR_TOTAL"));
    Etapa(TEtapaFechamento::ImprimeTrocoSolidario);
    // The coupon number is compared so that a donation recorded for another sale is not printed
    // with this one.
    if (TrocoSolidario.Ativo && TrocoSolidario.Cupom == cupom && Valor("VLR_TROCO_SOLIDARIO") > 0)
        ImprimeTrocoSolidario();
    Etapa(TEtapaFechamento::ImprimeComandasQuitadas);
    if (ParametrosSistema.ImprimeComprovanteComanda && !ComandasVenda.isEmpty()) {
        // The settled comandas are gathered into one list and printed in a single call. iNota
        // still belongs to this sale, as it only advances in NovoCupomConclusao.
        QStringList lista;
        for (int comanda : ComandasVenda)
            AdicionaComandaQuitada(SessaoVenda.iNota, comanda, lista);
        ImprimeComandasQuitadas(lista);
    }
    Etapa(TEtapaFechamento::ImprimeCupomPromocao);
    PromocaoConclusao();
    Etapa(TEtapaFechamento::ImprimeFichasProduto);
    if (ParametrosSistema.ImprimeFichaProduto)
        ImprimeFichasConclusao();
}

// Counts the sale towards the promotion and, when its turn comes, shows the message and prints the
// coupon, each only if enabled. Only dates are compared, so the final day still counts, and the
// minimum is checked against the total less the discount. A sale that does not qualify leaves the
// counter untouched.
void TFechamentoVenda::PromocaoConclusao()
{
    if (!Promocao.Ativo || Hoje() > Promocao.DataFinal.date()
        || ValorMenor(Valor("VLR_TOTAL") - Valor("VLR_DESCONTO"), Promocao.Valor))
        return;
    // Every Frequencia-th qualifying sale gets the coupon.
    if (++Promocao.Concorrentes != Promocao.Frequencia)
        return;
    // Restarts the cycle: with a Frequencia of 3, two qualifying sales only raise the counter to 1
    // and 2, the third gets the coupon and the next one counts as 1 again.
    Promocao.Concorrentes = 0;
    if (Promocao.MostraMensagem) {
        TPedidoOperador pedido;
        pedido.Janela = QStringLiteral("TfmPromo");
        pedido.Titulo = Promocao.TituloPromocao;
        pedido.Texto = Promocao.TextoPromocao;
        // The answer is discarded: how the operator closes the window does not decide whether the
        // coupon is printed.
        PerguntaOperador(pedido, [](const TPedidoOperador&) {
            return TRespostaOperador { fmPromo->exec(), QString() };
        });
    }
    if (Promocao.ImprimeCupom)
        ImprimeCupomPromocao(Cupom(), Promocao.TituloPromocao, Promocao.TextoPromocao);
}

// Walks the sale's items from the first row, collects their tickets in one list and prints them
// together at the end. If the item query is closed, nothing is printed.
void TFechamentoVenda::ImprimeFichasConclusao()
{
    TConsultaBanco& itens = *DMDados->qrItem;
    if (!itens.Active())
        return;
    const int cupom = Cupom();
    // The description column depends on the query in use, so its name is settled once before the
    // loop.
    const QString descricao
        = itens.FindField(QStringLiteral("DESCRICAO")) ? QStringLiteral("DESCRICAO") : QStringLiteral("DESCPROD");
    QStringList lista;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        auto campo = [&itens](const QString& coluna) { return itens.FieldByName(coluna); };
        // Excluded items stay in the query marked with T and must not yield a ticket.
        if (campo(QStringLiteral("CHK_EXCLUIDO")).AsString() == QLatin1String("T"))
            continue;
        const QString unidade = campo(QStringLiteral("FLG_UNIDADE_VENDA")).AsString();
        const double quantidade = campo(QStringLiteral("QTDE_SAIDA")).AsFloat();
        const int produto = campo(QStringLiteral("COD_PROD")).AsInteger();
        if (unidade == QLatin1String("UN")) {
            // One ticket per whole unit, each with the unit price: a quantity of 3 gives three.
            // The small addition keeps a value such as 2.9999999999 from being cut to 2, while 2.5
            // still gives two tickets and 0.5 none.
            const int fichas = static_cast<int>(std::floor(quantidade + 1e-9));
            for (int i = 0; i < fichas; ++i)
                AdicionaFichaProduto(campo(descricao).AsString(), unidade, produto, cupom,
                    campo(QStringLiteral("VLR_PRECO_UNIT")).AsFloat(), lista);
        } else {
            // Other units get a single ticket for the whole line, with the quantity in the unit
            // text and the line total as price: 0.35 of KG reads "KG: 0.350", with the decimal
            // separator of the format in use.
            AdicionaFichaProduto(campo(descricao).AsString(),
                unidade + QStringLiteral(": ") + FormatFloat(QStringLiteral("#0.000"), quantidade), produto, cupom,
                campo(QStringLiteral("VLR_PRECO_TOTAL")).AsFloat(), lista);
        }
    }
    ImprimeFichas(lista);
}

// Called outside the try block of ConcluiVendaEmitida, so it runs even when a completion step
// failed, and an error raised here reaches the caller.
void TFechamentoVenda::NovoCupomConclusao()
{
    Etapa(TEtapaFechamento::AbreProximoCupom);
    QWidget* janela = Widgets().Janela;
    // The screen of the next receipt is painted once, as its changes ask for, when the closing
    // returns to the event loop.
    janela->activateWindow();
    janela->raise();
    // The next number is handed to both queries first; iNota takes it only once they have opened,
    // so a failure to open leaves the session on the old number.
    const int proximo = SessaoVenda.iNota + 1;
    DMDados->AtribuiParametros(DMDados->tbNota, { QStringLiteral("piNot") }, { proximo });
    DMDados->tbNota->Open();
    // The item query gets the number only if it declares the parameter, and is reopened only if it
    // has SQL.
    if (DMDados->tbItem->ParameterNames().contains(QStringLiteral("piNot"), Qt::CaseInsensitive))
        DMDados->AtribuiParametros(DMDados->tbItem, { QStringLiteral("piNot") }, { proximo });
    if (!DMDados->tbItem->SQL().isEmpty()) {
        DMDados->tbItem->Close();
        DMDados->tbItem->Open();
    }
    SessaoVenda.iNota = proximo;
    // The charges held for the finished sale are replaced by an empty set before the new receipt
    // is inserted.
    cobrancas_ = TCobrancasFechamento();
    tela_.InsereNovoCupom();
    DMVendas->AtualizaGridItens();
    DMVendas->AtualizaTotal();
    // These session values belong to one sale. With Cliente_Identificado_Ini back at 0,
    // ValoresTefFechamento logs any customer code above zero on the next sale.
    SessaoVenda.iItem = 0;
    SessaoVenda.nValCli = 0;
    SessaoVenda.nValPzo = 0;
    SessaoVenda.Cliente_Identificado_Ini = 0;
    GravaLog(QStringLiteral("Novo cupom: ") + QString::number(SessaoVenda.iNota));
}
