// The closing of the sale: the discounts carried into the items, the TEF amounts back into the sale,
// the sale row posted unconfirmed, the issuing window and the sale left open when no document was
// issued.

#include "sales/TFVendas.h"

#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TItemTEF.h"
#include "payments/tef/TTef.h"
#include "platform/maker/NorvaFls.h"
#include "sales/EtapaFechamento.h"
#include "sales/FechamentoAreas.h"
#include "sales/FechamentoNota.h"

#include <QLabel>

#include <cmath>

namespace {

// The sale's items (qrItem) read again from the first row.
bool AbreItensFechamento()
{
    TConsultaBanco& itens = *DMDados->qrItem;
    // Without SQL there is nothing to open, and the false result tells the caller to leave the
    // items alone.
    if (itens.SQL().isEmpty())
        return false;
    // Closing first makes the query run again with the receipt number bound below. The parameter
    // is set only if the SQL declares it, whatever its letter case.
    itens.Close();
    if (itens.ParameterNames().contains(QStringLiteral("iCupom"), Qt::CaseInsensitive))
        itens.ParamByName(QStringLiteral("iCupom")).Value = CupomFechamento();
    itens.Open();
    itens.First();
    return true;
}

// Closing and opening runs the total query again, so it picks up an item that was just posted.
void ReabreTotal()
{
    if (DMDados->qrTotal->SQL().isEmpty())
        return;
    DMDados->qrTotal->Close();
    DMDados->qrTotal->Open();
}

} // namespace

// Brings the discounts down to the items before the sale is posted. The promotion step must come
// before LimpaTotaisDesconto, which clears the totals tested here. The promotion total counts only
// when positive, the loyalty total whenever it differs from zero.
void TFVendas::DescontosItensFechamento()
{
    repaint();
    if (TotaisDesconto.TotalDescontoPromocao > 0 || !ValoresIguais(TotaisDesconto.TotalDescontoFidelidade, 0.0))
        ExecutaDescontoPromocaoDe(*this);
    LimpaTotaisDesconto();
    EtapaFechamento(25);
    if (ParametrosSistema.DescontoItemAItem && SessaoVenda.DescontoFidelidade) {
        if (CampoNota("COD_CLI").AsInteger() > 0)
            AplicaPrecoClienteFechamento();
        DMDados->AtualizaTotal();
        // The discount is already inside the item prices at this point, so the sale's own discount
        // and surcharge go to zero and the total is taken from the refreshed query. Leaving them
        // would count the same amounts twice.
        CampoNota("VLR_DESCONTO").SetValue(0.0);
        CampoNota("VLR_ACRESCIMO").SetValue(0.0);
        if (DMDados->qrTotal->Active())
            CampoNota("VLR_TOTAL").SetValue(DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat());
    }
}

// Walks all the items and moves each unit price by the discount or surcharge stored on its row.
// Excluded items and items with no customer price are passed over.
void TFVendas::AplicaPrecoClienteFechamento()
{
    if (!AbreItensFechamento())
        return;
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
        // With a unit price of 10, a customer price of 8 and VLR_DESCONTO of 2, the new price is
        // 8, and a quantity of 3 gives a line total of 24 before rounding. A customer price above
        // the unit price takes the other branch and adds VLR_ACRESCIMO.
        const bool desconto = precoCliente < unitario;
        const double novo = desconto ? unitario - valor("VLR_DESCONTO") : unitario + valor("VLR_ACRESCIMO");
        itens.FieldByName(QStringLiteral("VLR_PRECO_UNIT")).SetValue(novo);
        itens.FieldByName(QStringLiteral("VLR_PRECO_TOTAL"))
            .SetValue(ArredondaValor(ParametrosSistema.iArredonda, valor("QTDE_SAIDA") * novo));
        // The row is posted before it is authenticated and before the total is read again, and
        // before the loop moves on.
        DMDados->GravaRegistro(&itens, desconto ? QStringLiteral("Desconto no item..") : QStringLiteral("Acrescimo no item.."));
        DMDados->AutenticaItem(itens.FieldByName(QStringLiteral("COD_VND_ITEM")).AsInteger());
        ReabreTotal();
    }
}

void TFVendas::ValoresTefFechamento()
{
    if (SessaoVenda.TefAprovado && SessaoVenda.TEF) {
        const TTef& tef = *SessaoVenda.TEF;
        double saque = 0;
        for (const auto& item : tef.Itens) {
            // Only withdrawals on items without FormaPag are added up.
            if (!item->FormaPag)
                saque += item->Saque;
        }
        if (tef.Dinheiro > 0) {
            if (tef.Forma == SessaoVenda.sDn)
                CampoNota("VLR_DINHEIRO").SetValue(ValorFechamento("VLR_DINHEIRO") + tef.Dinheiro);
            else if (tef.Forma == SessaoVenda.sCh)
                CampoNota("VLR_CHEQUE").SetValue(ValorFechamento("VLR_CHEQUE") + tef.Dinheiro);
        }
        // The card amount is replaced by what was approved, while the cash above is added to what
        // the sale already had. CalculaTroco follows because both change what was paid.
        CampoNota("VLR_CARTAO").SetValue(tef.ValorAprovado);
        CalculaTroco();
        // For example, with Valor 120, ValorAprovado 100 and Dinheiro 30, the remaining 20 is
        // below 30 and the flag is set.
        if (saque > 0 || tef.Valor - tef.ValorAprovado < tef.Dinheiro)
            SessaoVenda.IsIniVale = true;
    }
    EtapaFechamento(27);
    GravaLog(QStringLiteral("Recebimento"));
    const int cliente = CampoNota("COD_CLI").AsInteger();
    // The customer by code: the log keeps no personal data.
    if (cliente > 0 && cliente > SessaoVenda.Cliente_Identificado_Ini)
        GravaLog(QStringLiteral("Cliente: ") + QString::number(cliente));
    EtapaFechamento(28);
    GravaLog(QStringLiteral("Tributos..."));
    DMDados->CalcTrib(SessaoVenda.nTribEst, SessaoVenda.nTribFed);
}

// Returns true only if the issuing window confirmed the document. The answer travels through
// NFCE.CONFIRMADA, not through the result of exec, so the flag is reset before anything else; a
// value left from an earlier sale would pass for a confirmation.
bool TFVendas::EmiteDocumentoFechamento()
{
    SessaoVenda.NFCE.CONFIRMADA = false;
    GravaLog(QStringLiteral("Atualizando notas..."));
    CampoNota("FLG_CONFIRMADA").SetValue(QStringLiteral("F"));
    // No document is issued for a sale whose payments were not saved.
    bool gravou = false;
    try {
        gravou = DMDados->GravaRegistro(&NotaFechamento(), QStringLiteral("Nota"));
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
    }
    // Covers both a false result and an exception, as gravou keeps its initial false when the post
    // throws.
    if (!gravou) {
        GravaLog(QStringLiteral("Venda não gravada: documento não emitido"));
        return false;
    }
    NotaFechamento().Edit();
    EtapaFechamento(30);
    SessaoVenda.NFCE.ULTIMO_ERRO = 0;
    GravaLog(QStringLiteral("NFC-e: ") + QString::number(CupomFechamento()));
    // The window is created on first use and kept, which is why its fields are cleared before each
    // run.
    if (!fmNfce)
        fmNfce = new TfmNfce;
    fmNfce->LimpaCampos();
    // Contingency is only switched off here, when the online check succeeds; otherwise it keeps
    // its current value.
    if (DMDados->VerificaNotaOnLine())
        SessaoVenda.NFCE.CONTINGENCIA = false;
    fmNfce->exec();
    EtapaFechamento(31);
    return SessaoVenda.NFCE.CONFIRMADA;
}

// Undoes the payments and leaves the sale open. The card cancellation and the change cancellation
// each have their own try, so that a failure in the first does not prevent the second.
void TFVendas::DocumentoNaoEmitido()
{
    if (CampoNota("COD_CLI").AsInteger() > 0) {
        DMDados->LimpaIdentifica();
        imCpf->hide();
    }
    GravaLog(QStringLiteral("NFC-e não confirmada!"));
    if (SessaoVenda.TefAprovado) {
        try {
            CancelaTEF();
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
    try {
        CancelaTroco();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    SessaoVenda.lMenVl = false;
}
