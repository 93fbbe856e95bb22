// The closing of the sale: the discounts carried into the items, the TEF amounts back into the sale,
// the sale row posted unconfirmed, the issuing window and the sale left open when no document was
// issued.

#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasValores.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TItemTEF.h"
#include "payments/tef/TTef.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDurabilidadeAdiada.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/PinturaAdiada.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TDescontosVenda.h"
#include "sales/TFechamentoVenda.h"
#include "sales/TTelaFechamento.h"

#include <QLabel>
#include <QScopeGuard>

#include <cmath>

namespace {

// The sale's items (qrItem) read again from the first row.
bool AbreItensFechamento(int cupom)
{
    TConsultaBanco& itens = *DMDados->qrItem;
    if (itens.SQL().isEmpty())
        return false;
    itens.Close();
    if (itens.ParameterNames().contains(QStringLiteral("iCupom"), Qt::CaseInsensitive))
        itens.ParamByName(QStringLiteral("iCupom")).Value = cupom;
    itens.Open();
    itens.First();
    return true;
}

void ReabreTotal()
{
    if (DMDados->qrTotal->SQL().isEmpty())
        return;
    DMDados->qrTotal->Close();
    DMDados->qrTotal->Open();
}

} // namespace

bool TFechamentoVenda::DescontosItensFechamento()
{
    if (TotaisDesconto.TotalDescontoPromocao > 0 || !ValoresIguais(TotaisDesconto.TotalDescontoFidelidade, 0.0))
        DescontosVenda().ExecutaDescontoPromocao();
    LimpaTotaisDesconto();
    Etapa(TEtapaFechamento::AplicaPrecoCliente);
    if (ParametrosSistema.DescontoItemAItem && SessaoVenda.DescontoFidelidade) {
        if (Campo("COD_CLI").AsInteger() > 0 && !AplicaPrecoClienteFechamento())
            return false;
        DMVendas->AtualizaTotal();
        // The sale-level discount and surcharge (the operator's, the card fees) were paid with the
        // customer's prices already in the total: they stay.
        if (DMDados->qrTotal->Active())
            Campo("VLR_TOTAL").SetValue(DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat());
    }
    return true;
}

bool TFechamentoVenda::AplicaPrecoClienteFechamento()
{
    if (!AbreItensFechamento(Cupom()))
        return true;
    TConsultaBanco& itens = *DMDados->qrItem;
    auto valor = [&itens](const char* coluna) { return itens.FieldByName(QLatin1String(coluna)).AsFloat(); };
    for (; !itens.Eof(); itens.Next()) {
        const double unitario = valor("VLR_PRECO_UNIT");
        const double precoCliente = valor("VLR_PRECO_CLI");
        // An item already at its customer price (a promotion or customer-price discount carried into
        // it before) is left as it is: its unit price is compared, not its line total.
        if (itens.FieldByName(QStringLiteral("CHK_EXCLUIDO")).AsString() == QLatin1String("T") || precoCliente <= 0
            || std::abs(unitario - precoCliente) < 0.01)
            continue;
        itens.Edit();
        const bool desconto = precoCliente < unitario;
        const double novo = desconto ? unitario - valor("VLR_DESCONTO") : unitario + valor("VLR_ACRESCIMO");
        itens.FieldByName(QStringLiteral("VLR_PRECO_UNIT")).SetValue(novo);
        itens.FieldByName(QStringLiteral("VLR_PRECO_TOTAL"))
            .SetValue(ArredondaValor(ParametrosSistema.iArredonda, valor("QTDE_SAIDA") * novo));
        // The document is issued from the posted items: a price that could not be posted leaves
        // the sale open, as a sale row that could not be posted does.
        if (!DMDados->GravaRegistro(
                &itens, desconto ? QStringLiteral("Desconto no item..") : QStringLiteral("Acrescimo no item.."))) {
            itens.Cancel();
            GravaLog(QStringLiteral("Item não gravado: documento não emitido"));
            return false;
        }
        DMDados->AutenticaItem(itens.FieldByName(QStringLiteral("COD_VND_ITEM")).AsInteger());
        ReabreTotal();
    }
    return true;
}

void TFechamentoVenda::ValoresTefFechamento()
{
    if (SessaoVenda.TefAprovado && SessaoVenda.TEF) {
        const TTef& tef = *SessaoVenda.TEF;
        double saque = 0;
        for (const auto& item : tef.Itens) {
            if (!item->FormaPag)
                saque += item->Saque;
        }
        if (tef.Dinheiro > 0) {
            if (tef.Forma == SessaoVenda.sDn)
                Campo("VLR_DINHEIRO").SetValue(Valor("VLR_DINHEIRO") + tef.Dinheiro);
            else if (tef.Forma == SessaoVenda.sCh)
                Campo("VLR_CHEQUE").SetValue(Valor("VLR_CHEQUE") + tef.Dinheiro);
        }
        Campo("VLR_CARTAO").SetValue(tef.ValorAprovado);
        tela_.CalculaTroco();
        if (saque > 0 || tef.Valor - tef.ValorAprovado < tef.Dinheiro)
            SessaoVenda.IsIniVale = true;
    }
    Etapa(TEtapaFechamento::RegistraRecebimento);
    GravaLog(QStringLiteral("Recebimento"));
    const int cliente = Campo("COD_CLI").AsInteger();
    // The customer by code: the log keeps no personal data.
    if (cliente > 0 && cliente > SessaoVenda.Cliente_Identificado_Ini)
        GravaLog(QStringLiteral("Cliente: ") + QString::number(cliente));
    Etapa(TEtapaFechamento::CalculaTributos);
    GravaLog(QStringLiteral("Tributos..."));
    DMNfce->CalcTrib(SessaoVenda.nTribEst, SessaoVenda.nTribFed);
}

bool TFechamentoVenda::GravaVendaNaoConfirmada()
{
    SessaoVenda.NFCE.CONFIRMADA = false;
    GravaLog(QStringLiteral("Atualizando notas..."));
    Campo("FLG_CONFIRMADA").SetValue(QStringLiteral("F"));
    // No document is issued for a sale whose payments were not saved. The items get the numbers of
    // the document before it (the document's build then finds them numbered), on the disk with the
    // row: one wait for both.
    bool gravou = false;
    try {
        {
            TDurabilidadeAdiada semEspera(DMDados->ConexaoVenda());
            DMVendas->AtualizaNumeroItem(Cupom());
        }
        gravou = DMDados->GravaRegistro(&Nota(), QStringLiteral("Nota"));
        if (gravou)
            DMDados->ConexaoVenda().Sincroniza();
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
        gravou = false;
    }
    if (!gravou) {
        GravaLog(QStringLiteral("Venda não gravada: documento não emitido"));
        return false;
    }
    Nota().Edit();
    return true;
}

// The one place where the closing reaches the issuing window.
bool TFechamentoVenda::EmiteDocumentoFiscal()
{
    SessaoVenda.NFCE.ULTIMO_ERRO = 0;
    GravaLog(QStringLiteral("NFC-e: ") + QString::number(Cupom()));
    fmNfce->LimpaCampos();
    if (DMNfce->VerificaNotaOnLine())
        SessaoVenda.NFCE.CONTINGENCIA = false;
    // The screen under the issuing window is painted once the window is gone, with the rest of the
    // closing: what the closing changed, the field that lost and gets back the focus as the window
    // comes and goes, and the next receipt or the sale left open, in one pass; an exposure of it is
    // painted meanwhile.
    if (!pintura_)
        pintura_ = new TPinturaAdiada(Widgets().Janela);
    pintura_->Segura(TPinturaAdiada::TModo::Retida);
    const auto libera = qScopeGuard([this] {
        if (pintura_)
            pintura_->Libera();
    });
    fmNfce->exec();
    return SessaoVenda.NFCE.CONFIRMADA;
}

void TFechamentoVenda::DocumentoNaoEmitido()
{
    if (Campo("COD_CLI").AsInteger() > 0) {
        DMVendas->LimpaIdentifica();
        Widgets().imCpf->hide();
    }
    GravaLog(QStringLiteral("NFC-e não confirmada!"));
    if (SessaoVenda.TefAprovado) {
        try {
            tela_.CancelaTEF();
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
    try {
        tela_.CancelaTroco();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    SessaoVenda.lMenVl = false;
}
