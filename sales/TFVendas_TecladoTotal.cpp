// The surcharge and the discount of the whole sale on the payment panel: typed as amounts, or as
// a percentage in their window, or, for the discount, taken from a voucher.

#include "sales/TFVendas.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/TServicosPagamento.h"
#include "platform/db/TConsultaBanco.h"
#include "core/Autorizacao.h"
#include "sales/TfmDescontoTotal.h"
#include "sales/ValoresDigitados.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

QString ColunaTotal(bool acrescimo)
{
    return acrescimo ? QStringLiteral("VLR_ACRESCIMO") : QStringLiteral("VLR_DESCONTO");
}

// With the sale closed this gives 0, and ConfirmaValorTotal then refuses any amount, even zero,
// because the amount must be below the total.
double TotalVenda()
{
    TConsultaBanco* nota = DMDados->tbNota;
    return nota->Active() ? nota->FieldByName(QStringLiteral("VLR_TOTAL")).AsFloat() : 0.0;
}

// The sale row takes the amount of one of its two fields.
void GravaValorTotal(bool acrescimo, double valor)
{
    // The value stays in the row under edit; writing the row to the database is not done here.
    TConsultaBanco* nota = DMDados->tbNota;
    if (nota->State() != dsEdit && nota->State() != dsInsert)
        nota->Edit();
    nota->FieldByName(ColunaTotal(acrescimo)).SetValue(valor);
}

} // namespace

double TFVendas::ValorCampoTotal(bool acrescimo) const
{
    return ValorDigitado((acrescimo ? dbAcr : dbDsc)->text());
}

// Works from the texts of the two fields and not from the sale row, so it follows the typing
// before anything is confirmed. A sale of 100,00 with 5,00 of surcharge and no discount shows
// 105,00.
void TFVendas::AtualizaTotalGeral()
{
    edTot->setText(ValorCampo(ValorCampoTotal(true) + TotalVenda() - ValorCampoTotal(false)));
}

// Surcharge and discount exclude each other: with a discount above zero, or with the surcharge
// disabled, the focus passes on to DbDnh.
void TFVendas::dbAcrEnter()
{
    MostraStatusTeclado(QString::fromUtf8("Tecle [+] novamente para acréscimo em percentual"));
    if (!ParametrosSistema.AcrescimoTot || ValorCampoTotal(false) > 0)
        DbDnh->setFocus();
}

void TFVendas::dbDscEnter()
{
    MostraStatusTeclado(QStringLiteral("Tecle [-] novamente para desconto em percentual     [F7]-Voucher"));
    if (!ParametrosSistema.DescontoTot || ValorCampoTotal(true) > 0)
        DbDnh->setFocus();
}

bool TFVendas::dbAcrKeyPress(QKeyEvent& Key)
{
    const QString texto = Key.text();
    // A key that TeclaDecimal changes is inserted in its changed form and taken here, so that the
    // field does not also receive the original character.
    if (TeclaDecimal(texto) != texto) {
        dbAcr->insert(TeclaDecimal(texto));
        return true;
    }
    if (Key.key() == Qt::Key_Escape) {
        CancelaTroco();
        return true;
    }
    if (texto == QStringLiteral("+")) {
        const double valor = InformaAcrescimoTotal(TotalVenda());
        // Zero or less from the window leaves both the sale row and the field as they were.
        if (valor > 0) {
            GravaValorTotal(true, valor);
            dbAcr->setText(ValorCampo(valor));
        }
        return true;
    }
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
        ConfirmaValorTotal(true);
        return true;
    }
    return false;
}

bool TFVendas::dbDscKeyPress(QKeyEvent& Key)
{
    const QString texto = Key.text();
    if (TeclaDecimal(texto) != texto) {
        dbDsc->insert(TeclaDecimal(texto));
        return true;
    }
    if (Key.key() == Qt::Key_Escape) {
        CancelaTroco();
        return true;
    }
    if (texto == QStringLiteral("-")) {
        const double valor = InformaDescontoTotal(TotalVenda());
        if (valor > 0) {
            GravaValorTotal(false, valor);
            dbDsc->setText(ValorCampo(valor));
        }
        return true;
    }
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
        ConfirmaValorTotal(false);
        return true;
    }
    return false;
}

// Accepts amounts from zero up to, but not including, the sale total: on a sale of 50,00 the
// amount 49,99 passes and 50,00 is refused. A refusal returns the focus to the field with its text
// unchanged.
void TFVendas::ConfirmaValorTotal(bool acrescimo)
{
    QLineEdit* campo = acrescimo ? dbAcr : dbDsc;
    PnTroco->setFocus();
    const double valor = ValorCampoTotal(acrescimo);
    // An empty field is checked as "0", so confirming it is allowed and stores zero over an
    // earlier amount.
    if (!EhValorDigitado(campo->text().isEmpty() ? QStringLiteral("0") : campo->text()) || valor < 0
        || valor >= TotalVenda()) {
        MensagemEsc(acrescimo ? QString::fromUtf8("Valor de acréscimo inválido!")
                              : QString::fromUtf8("Valor de desconto inválido!"));
        campo->setFocus();
        return;
    }
    // The amount is stored before the total and the change are worked out again.
    GravaValorTotal(acrescimo, valor);
    AtualizaTotalGeral();
    CalculaTroco();
    // After a surcharge the focus goes to the discount when that is enabled; dbDscEnter passes it
    // on to DbDnh if the surcharge is above zero.
    if (acrescimo && ParametrosSistema.DescontoTot)
        dbDsc->setFocus();
    else
        DbDnh->setFocus();
}

void TFVendas::dbAcrChange()
{
    AtualizaTotalGeral();
}

void TFVendas::dbDscChange()
{
    AtualizaTotalGeral();
}

// The flag is only raised here; emptying the discount later does not lower it in this method.
void TFVendas::dbDscExit()
{
    if (ValorCampoTotal(false) > 0)
        SessaoVenda.IsChangeDesc = true;
}

bool TFVendas::dbDscKeyDown(QKeyEvent& Key)
{
    if (Key.key() != Qt::Key_F7)
        return false;
    TConsultaBanco* total = DMDados->qrTotal;
    // A false result is reported as a function not enabled. With the total query closed, the
    // voucher is asked for with 0.
    if (!ServicosPagamento().VoucherDesconto(
            total->Active() ? total->FieldByName(QStringLiteral("Total")).AsFloat() : 0.0)) {
        MensagemEnter(QString::fromUtf8("Função não habilitada!"));
        return true;
    }
    // Without a confirmed voucher the key is still taken, but the discount keeps its value. A
    // confirmed one replaces whatever was typed and makes DbVtk read-only.
    if (Voucher.Confirmado) {
        DbVtk->setReadOnly(true);
        GravaValorTotal(false, Voucher.Valor);
        dbDsc->setText(ValorCampo(Voucher.Valor));
    }
    return true;
}
