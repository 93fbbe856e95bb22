// The payment of the credit-sale receiving: cash or card, the settlement of the debts and the
// receipt; and the statement of the open receipts.

#include "core/TextoImpressao.h"
#include "core/Mensagens.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "payments/tef/DocumentoTefAvulso.h"
#include "payments/tef/TfmRecPrazo.h"
#include "payments/tef/TfmTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/maker/NorvaPzo.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "core/TRecibo.h"
#include "printing/TDMImpressao.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <exception>

namespace {

// Used for the sums of the payment receipt: thousands are grouped and two decimals always shown,
// so zero still prints as an amount and not as a blank.
QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ #,##0.00"), valor);
}

// Prints the lines as given, so text that may hold print tags has to be escaped by the caller.
// Without DMImpressao, or when the print fails, only the log tells. For a payment the debts are
// already settled by then, so a printer failure must not turn the payment into an error.
void Imprime(const QStringList& linhas)
{
    TRecibo recibo;
    recibo.Linhas = linhas;
    if (!DMImpressao || !DMImpressao->ImprimeRecibo(recibo))
        GravaLog(QStringLiteral("Recebimento de convênio: impressão não concluída"));
}

} // namespace

// Settles the debts up to the date of edData and answers whether that worked. A std::exception
// from BaixaDebitos becomes a false result with its text in the message: btPagarClick runs this
// inside the GeraTEF callback, which needs an answer to confirm or undo the cards.
bool TfmRecPrazo::Liquida(double valor)
{
    MostraInfo(QStringLiteral("Verificando débitos. Aguarde..."));
    Progresso();
    // Without a logged operator the settlement is recorded under code 0.
    const int operador = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    QString erro;
    bool liquidado = false;
    try {
        liquidado = BaixaDebitos(edData->date(), Cliente, operador, valor);
    } catch (const std::exception& falha) {
        erro = QString::fromUtf8(falha.what());
    }
    Progresso();
    // The progress text goes away before the error message opens, on both outcomes.
    EscondeInfo();
    if (liquidado)
        return true;
    MensagemEsc(
        QStringLiteral("Erro ao receber venda a prazo!") + (erro.isEmpty() ? QString() : QStringLiteral("\r") + erro));
    return false;
}

// The amount is read once, so the card, the settlement and the receipt all use the same value even
// if the field changes meanwhile.
void TfmRecPrazo::btPagarClick()
{
    const double valor = ValorPagamento();
    if (valor <= 0) {
        LimpaTela();
        edData->setFocus();
        return;
    }
    // With a minimum of 50.00, a payment of 49.99 is refused and the screen keeps its values for a
    // correction, while exactly 50.00 passes.
    if (valor < ValorMinimo) {
        MensagemEnter(QStringLiteral("Valor inferior ao valor mínimo!"));
        edValor->setFocus();
        return;
    }
    // "No" is the default button, so a stray Enter doesn't take the payment.
    if (MensagemBox(QStringLiteral("Confirme o Recebimento?"), QStringLiteral("Recebimento"),
            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
        != IDYES)
        return;
    const bool cartao = PagaComTef();
    if (cartao) {
        // The card is confirmed only once the debts were settled, and undone when they were not.
        bool liquidou = false;
        // Tells a card that was not paid from a settlement that failed, since GeraTEF answers
        // false for both.
        bool tentouLiquidar = false;
        MostraInfo(QStringLiteral("Aguarde a impressão do cupom TEF..."));
        const bool pago = TfmTef::GeraTEF(ProximoDocumentoTefAvulso(), QStringLiteral("CRT"), valor, [&] {
            EscondeInfo();
            tentouLiquidar = true;
            liquidou = Liquida(valor);
            return liquidou;
        });
        EscondeInfo();
        // The callback never ran, so no debt was touched: the customer stays on screen and another
        // form can be chosen.
        if (!pago && !tentouLiquidar) {
            MensagemEnter(QStringLiteral("Escolha outra forma de pagamento!"));
            edValor->setFocus();
            return;
        }
        // Liquida has already shown its error here, so the screen is only cleared.
        if (!liquidou) {
            LimpaTela();
            edData->setFocus();
            return;
        }
    } else if (!Liquida(valor)) {
        LimpaTela();
        edData->setFocus();
        return;
    }
    // The receipt reads the customer and the sums from the fields, so it has to come before
    // LimpaTela.
    ImprimeRecibo(valor, cartao);
    MensagemEnter(QStringLiteral("Recebimento efetuado com sucesso!"));
    LimpaTela();
    edData->setFocus();
}

// The debts printed are those read before the payment. With 100 of invoice, 50 of receipts and 4
// of interest the balance line says 154, whatever was paid.
void TfmRecPrazo::ImprimeRecibo(double valor, bool cartao)
{
    const QString igual(44, QLatin1Char('='));
    const QString traco(44, QLatin1Char('-'));
    const TUsuario* operador = SessaoVenda.FuncLogon;
    QStringList linhas;
    linhas << igual << QStringLiteral("         Recebimento de convenio            ") << traco
           << QStringLiteral("Operador: ") + FormatFloat(QStringLiteral("000000"), operador ? operador->Codigo : 0)
            + QLatin1Char('-') + EscapaTagsImpressao(operador ? operador->Nome.left(16) : QString())
           << QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora()) << traco
           << FormatFloat(QStringLiteral("000000"), Cliente) + QLatin1Char('-')
            + EscapaTagsImpressao(NomeCliente.left(31))
           << lbFatura->text() + QLatin1Char(' ') + Moeda(ValorFatura)
           << lbCupons->text() + QLatin1Char(' ') + Moeda(ValorCupons) << traco
           << QStringLiteral("Total de Juros:  ") + Moeda(JurosFatura + JurosCupons)
           << QStringLiteral("Saldo devedor:   ") + Moeda(ValorFatura + ValorCupons + JurosFatura + JurosCupons)
           << igual
           << QStringLiteral("VALOR DO PAGAMENTO: ") + Moeda(valor) + (cartao ? QStringLiteral("  (TEF)") : QString())
           << traco << QString() << QString() << QString();
    Imprime(linhas);
}

void TfmRecPrazo::btImprimirClick()
{
    MostraInfo(QStringLiteral("Verificando débitos. Aguarde..."));
    QStringList extrato;
    try {
        // The time 23:59:59 brings in the receipts of the whole limit day; midnight would leave
        // them out.
        CuponsAbertos(Cliente, QDateTime(edData->date(), QTime(23, 59, 59)), &extrato);
    } catch (const std::exception& erro) {
        EscondeInfo();
        MensagemEsc(QString::fromUtf8(erro.what()));
        edValor->setFocus();
        return;
    }
    Progresso();
    MostraInfo(QStringLiteral("Imprimindo extrato. Aguarde..."));
    // The lines come from the credit-sales library: text, never tags.
    Imprime(EscapaTagsImpressao(extrato));
    EscondeInfo();
    MensagemEnter(QStringLiteral("Impressão Enviada!"));
    edValor->setFocus();
}
