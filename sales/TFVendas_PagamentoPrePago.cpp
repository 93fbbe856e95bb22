// Vouchers and prepaid cards in the payment panel: the voucher windows (F7) and the prepaid-card
// window (F8) of the voucher field, and the contactless prepaid card read by F3 in the cash field and
// paid on its own page.

#include "sales/TFVendas.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "payments/TServicosPagamento.h"
#include "platform/maker/NorvaLes.h"
#include "platform/os/FormatoRegional.h"
#include "sales/PagamentoNota.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

// The message windows of the contactless card: one "&Ok" button, nearly opaque.
void MensagemCartao(const QString& texto)
{
    MensagemSatAlpha(texto, 3, 4, 0, 234, 305, 330);
}

// An amount of the prepaid page; false when the text is no number.
bool LeValor(const QLineEdit* campo, double& valor)
{
    return TryStrToFloat(AjustaSeparadorDecimal(campo->text()).trimmed(), valor);
}

QString Valor(double valor)
{
    return FormatFloat(QStringLiteral("0.00"), valor);
}

} // namespace

bool TFVendas::DbVtkKeyDown(QKeyEvent& Key)
{
    switch (Key.key()) {
    case Qt::Key_F9:
        return true;
    case Qt::Key_F8: {
        if (!ParametrosSistema.CartaoPrePago)
            return true;
        // Nothing is debited when nothing is due.
        if (!FaltaPagar())
            return true;
        SessaoPrePago.Funcao = 2;
        SessaoPrePago.DebitoAutorizado = false;
        const double valor = std::abs(ValorNota("VLR_TROCO"));
        SessaoPrePago.ValorDebito = valor;
        const QString cnpj = SessaoVenda.Empresa ? SoNumeros(SessaoVenda.Empresa->CNPJ) : QString();
        ServicosPagamento().PagaPrePago(NotaPagamento().FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger(), cnpj,
            ValorNota("VLR_TOTAL"), valor);
        if (SessaoPrePago.DebitoAutorizado) {
            if (ValorMaior(SessaoPrePago.ValorDesconto, 0))
                MensagemEnter(QStringLiteral("Esta compra terá desconto de ")
                    + FormatFloat(QStringLiteral("R$ #0.00"), SessaoPrePago.ValorDesconto));
            // The card pays what was debited, beside what was already paid in the field.
            DefineValorNota("VLR_VALE", ValorNota("VLR_VALE") + valor);
            CalculaTroco();
            ChamaFechaNota();
        }
        return true;
    }
    case Qt::Key_F7: {
        const bool confirmado = Voucher.ModeloVoucher == 0
            ? ServicosPagamento().ConsultaVoucher(ValorNota("VLR_TOTAL")) && Voucher.Confirmado
            : ServicosPagamento().ConsultaVoucherFidelidade() && Voucher.Confirmado;
        if (confirmado) {
            if (Voucher.ModeloVoucher == 0)
                DbVtk->setReadOnly(true);
            DefineValorNota("VLR_VALE", Voucher.Valor);
            CalculaTroco();
            if (!FaltaPagar())
                ChamaFechaNota();
        }
        return true;
    }
    default:
        return false;
    }
}

bool TFVendas::DbDnhKeyDown(QKeyEvent& Key)
{
    if (Key.key() != Qt::Key_F3 || !ParametrosSistema.ContactLess)
        return false;
    const int pagina = PageTroco->indexOf(PagePrePago);
    PageTroco->setTabEnabled(pagina, true);
    PageTroco->setCurrentIndex(pagina);
    edNumLess->clear();
    edSaldoLess->setText(Valor(0));
    edValor->setText(Valor(ValorNota("VLR_TROCO")));
    btPagarPre->setEnabled(false);
    repaint();
    MensagemCartao(QStringLiteral("Aproxime o cartão do leitor!"));
    const QString dados = LerDadosCartao();
    const QString saldo = dados.mid(16, 16).trimmed();
    bool numero = !saldo.isEmpty();
    qint64 centavos = 0;
    for (const QChar c : saldo)
        numero = numero && c.isDigit();
    if (numero)
        centavos = saldo.toLongLong(&numero);
    edValor->setText(Valor(ValorNota("VLR_TROCO")));
    if (dados.size() < 17 || !numero) {
        // Nothing to pay with: only the way back is offered.
        edNumLess->clear();
        edSaldoLess->setText(Valor(0));
        BitBtn2->setFocus();
        return true;
    }
    edNumLess->setText(dados.left(16));
    edSaldoLess->setText(Valor(static_cast<double>(centavos) / 100.0));
    btPagarPre->setEnabled(true);
    btPagarPre->setFocus();
    return true;
}

void TFVendas::btPagarPreClick()
{
    double saldo = 0;
    double valor = 0;
    LeValor(edSaldoLess, saldo);
    if (!LeValor(edValor, valor) || ValorMenor(valor, 0.01)) {
        // A card is never credited from here.
        MensagemCartao(QStringLiteral("Valor incorreto!"));
        return;
    }
    if (ValorMenor(saldo, valor)) {
        MensagemCartao(QStringLiteral("Saldo insuficiente para essa operação!"));
        return;
    }
    btPagarPre->setEnabled(false);
    MensagemCartao(QStringLiteral("Aproxime o cartão do leitor!"));
    const qint64 novoSaldo = std::llround(saldo * 100.0) - std::llround(valor * 100.0);
    const QString dados = edNumLess->text() + QStringLiteral("%1").arg(novoSaldo, 16, 10, QLatin1Char('0'));
    if (!EscreveDadosCartao(dados)) {
        MensagemCartao(QStringLiteral("Não foi possível gravar os dados do cartão!"));
        btPagarPre->setEnabled(true);
        return;
    }
    MensagemCartao(QStringLiteral("Saldo no cartão: ")
        + FormatFloat(QStringLiteral("R$ #0,000.00"), static_cast<double>(novoSaldo) / 100.0));
    // What was debited is the prepaid card's payment.
    TConsultaBanco& nota = NotaPagamento();
    if (nota.State() != dsEdit && nota.State() != dsInsert)
        nota.Edit();
    DefineValorNota("VLR_VALE", ValorNota("VLR_VALE") + valor);
    CalculaTroco();
    if (!FaltaPagar())
        ChamaFechaNota();
}

void TFVendas::BitBtn2Click()
{
    FinalizaLeitura();
    edNumLess->clear();
    edSaldoLess->setText(Valor(0));
    PageTroco->setCurrentIndex(0);
    DbDnh->setFocus();
}
