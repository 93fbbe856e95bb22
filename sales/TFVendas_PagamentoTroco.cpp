// What is still due, leaving the payment panel and the quick close.

#include "core/FerramentasTela.h"
#include "core/FerramentasValores.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TCampoBanco.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TEstadoPagamento.h"
#include "sales/TFVendas.h"

#include <QLabel>

#include <cmath>

void TFVendas::CalculaTroco()
{
    const double devido = ValorNota("VLR_TOTAL") + ValorNota("VLR_TAXA_ENTREGA") + ValorNota("VLR_TROCO_SOLIDARIO")
        + ValorNota("VLR_ACRESCIMO") - ValorNota("VLR_DESCONTO");
    const double pago = ValorNota("VLR_DINHEIRO") + ValorNota("VLR_CHEQUE") + ValorNota("VLR_TICKETS")
        + ValorNota("VLR_VALE") + ValorNota("VLR_CARTAO");
    // Rounded to the cent by ABNT NBR 5891 whatever the terminal's rounding: the remainders of
    // binary fractions (0.30 - 0.10 - 0.20) go away.
    const double troco = ArredondaValor(2, devido - pago);
    DefineValorNota("VLR_TROCO", troco);
    AtualizaLabel(lbFalta,
        ValoresIguais(troco, 1) || ValorMenor(troco, 0.02) ? QStringLiteral("Falta:") : QStringLiteral("Faltam:"));
    MostraPagamento();
}

void TFVendas::CancelaTroco()
{
    TConsultaBanco& nota = NotaPagamento();
    if (nota.Active()) {
        nota.Cancel();
        nota.Edit();
        // What was typed in the fields is dropped with the row's changes.
        EstadoPagamento().Campos.MostraTudo();
        DMVendas->ZeraDescontoItem(nota.FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger());
        nota.FieldByName(QStringLiteral("COD_CLI")).SetValue(0);
    }
    DMDados->qrCli->Close();
    PnTroco->hide();
    PageCabec->setEnabled(false);
    PageMeio->setEnabled(false);
    SessaoVenda.DescontoFidelidade = false;
    LimpaVoucher();
    FocusBarras();
}

void TFVendas::FechaRapido(const TCampoBanco& FieldForma)
{
    IniciaFechamento();
    // Summed in units of 1/10000, as the item total is kept.
    auto escala = [](double valor) { return std::llround(valor * 10000.0); };
    const qint64 devido = escala(ValorNota("VLR_ACRESCIMO"))
        + escala(DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat()) - escala(ValorNota("VLR_DESCONTO"))
        - escala(TotaisDesconto.TotalDesconto) + escala(ValorNota("VLR_TAXA_ENTREGA"));
    FieldForma.SetValue(static_cast<double>(devido) / 10000.0);
    DefineValorNota("VLR_TROCO", 0);
    MostraPagamento();
    if (!SessaoVenda.EcfOffLine)
        PnTroco->show();
    ChamaFechaNota();
}
