/*
 * Looks up a customer's open debts and offers their total for payment. edClienteExit resolves the
 * text in edCliente to a customer, reads the open invoice and the open coupons into the value
 * fields, and MostraValores puts them on screen. LimpaTela returns to the state without a customer
 * and disables the three buttons, which a lookup that finds a debt enables again. Keys pressed in
 * the filtered widgets go through eventFilter, which offers them to TeclaAtalho before handling
 * Enter and Esc for each field.
 */
#include "payments/tef/TfmRecPrazo.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TfmConsultaTabela.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaPzo.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ #,##0.00"), valor);
}

QLabel* Valor(const char* nome)
{
    auto* rotulo = new QLabel(Moeda(0));
    rotulo->setObjectName(QString::fromLatin1(nome));
    return rotulo;
}

} // namespace

TfmRecPrazo::TfmRecPrazo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmRecPrazo"));
    setWindowTitle(QStringLiteral("Recebimento de convênio"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    edData = new QDateEdit(Hoje());
    edData->setObjectName(QStringLiteral("edData"));
    edData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edCliente = new QLineEdit;
    edCliente->setObjectName(QStringLiteral("edCliente"));
    lbNome = new QLabel;
    campos->addRow(QStringLiteral("Data limite:"), edData);
    campos->addRow(QStringLiteral("Cliente:"), edCliente);
    campos->addRow(QString(), lbNome);
    lbFatura = new QLabel(QStringLiteral("Fatura em aberto:"));
    lbValorFatura = Valor("lbValorFatura");
    campos->addRow(lbFatura, lbValorFatura);
    lbCupons = new QLabel(QStringLiteral("Cupons em aberto:"));
    lbValorCupons = Valor("lbValorCupons");
    campos->addRow(lbCupons, lbValorCupons);
    lbJuros = Valor("lbJuros");
    campos->addRow(QStringLiteral("Total de Juros:"), lbJuros);
    lbSaldo = Valor("lbSaldo");
    campos->addRow(QStringLiteral("Saldo devedor:"), lbSaldo);
    lbMinimo = Valor("lbMinimo");
    campos->addRow(QStringLiteral("Pagamento Mínimo:"), lbMinimo);
    edValor = new QLineEdit;
    edValor->setObjectName(QStringLiteral("edValor"));
    campos->addRow(QStringLiteral("Valor Pagamento:"), edValor);
    cbForma = new QComboBox;
    cbForma->setObjectName(QStringLiteral("cbForma"));
    cbForma->addItems({ QStringLiteral("DINHEIRO"), QStringLiteral("TEF") });
    cbForma->setCurrentIndex(0);
    cbForma->setVisible(ParametrosSistema.TefCartao || ParametrosSistema.TefCheque);
    campos->addRow(QString(), cbForma);
    layout->addLayout(campos);
    pbProgresso = new QProgressBar;
    pbProgresso->setRange(0, 100);
    pnInfo = new QLabel;
    pnInfo->setObjectName(QStringLiteral("pnInfo"));
    pnInfo->hide();
    layout->addWidget(pbProgresso);
    layout->addWidget(pnInfo);
    auto* botoes = new QHBoxLayout;
    btPagar = new QPushButton(QStringLiteral("Pagar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"));
    btImprimir = new QPushButton(QStringLiteral("Imprimir"));
    for (QPushButton* botao : { btPagar, btCancelar, btImprimir })
        botoes->addWidget(botao);
    layout->addLayout(botoes);
    lbStatus = new QLabel(QStringLiteral(" F8 - Imprimir cupons    F10 - Recebe convênio    F3 - Forma de Pagto"));
    layout->addWidget(lbStatus);
    connect(btPagar, &QPushButton::clicked, this, &TfmRecPrazo::btPagarClick);
    connect(btImprimir, &QPushButton::clicked, this, &TfmRecPrazo::btImprimirClick);
    // Cancelar starts over at the date instead of closing the window; Esc in edCliente or edData
    // closes it.
    connect(btCancelar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        edData->setFocus();
    });
    for (QWidget* componente :
        std::initializer_list<QWidget*> { edCliente, edData, edValor, cbForma, btPagar, btCancelar, btImprimir })
        componente->installEventFilter(this);
    LimpaTela();
}

double TfmRecPrazo::ValorPagamento() const
{
    // The 0.0 stands in for text that is not a number; TeclaAtalho acts on F8 and F10 only above
    // that.
    return StrToFloatDef(edValor->text().trimmed(), 0.0);
}

void TfmRecPrazo::SetValorPagamento(double valor)
{
    edValor->setText(FormatFloat(QStringLiteral("0.00"), valor));
}

bool TfmRecPrazo::PagaComTef() const
{
    // Without TEF the list is hidden and the payment is in cash.
    return (ParametrosSistema.TefCartao || ParametrosSistema.TefCheque)
        && cbForma->currentText() == QLatin1String("TEF");
}

void TfmRecPrazo::MostraInfo(const QString& texto)
{
    pnInfo->setText(texto);
    pnInfo->show();
    // Painted at once, because the debt queries run before control returns to the event loop and a
    // normal update would come too late.
    repaint();
}

void TfmRecPrazo::EscondeInfo()
{
    pnInfo->hide();
}

void TfmRecPrazo::Progresso()
{
    // QProgressBar ignores a value outside its range, so the figure is clamped to 0 to 100 rather
    // than lost.
    pbProgresso->setValue(qBound(0, ProgessoDebito(), 100));
}

void TfmRecPrazo::LimpaTela()
{
    // Cliente at 0 lets eventFilter look the customer up again when edCliente loses the focus; the
    // code typed there and the limit date are kept.
    Cliente = 0;
    NomeCliente.clear();
    lbNome->clear();
    ValorFatura = JurosFatura = ValorCupons = JurosCupons = ValorMinimo = 0.0;
    VencimentoFatura = QDate();
    lbFatura->setText(QStringLiteral("Fatura em aberto:"));
    lbCupons->setText(QStringLiteral("Cupons em aberto:"));
    for (QLabel* valor : { lbValorFatura, lbValorCupons, lbJuros, lbSaldo, lbMinimo })
        valor->setText(Moeda(0));
    SetValorPagamento(0);
    pbProgresso->setValue(0);
    for (QPushButton* botao : { btPagar, btCancelar, btImprimir })
        botao->setEnabled(false);
}

void TfmRecPrazo::MostraValores()
{
    if (ValorFatura > 0 && VencimentoFatura.isValid())
        lbFatura->setText(QStringLiteral("Fatura ") + DateToStr(VencimentoFatura) + QStringLiteral(": "));
    lbValorFatura->setText(Moeda(ValorFatura));
    lbValorCupons->setText(Moeda(ValorCupons));
    lbJuros->setText(Moeda(JurosFatura + JurosCupons));
    // With an invoice of 100, coupons of 40 and interest of 5 and 1, lbJuros shows 6, the balance
    // is 146 and edValor is preset to the same 146; the minimum is only displayed.
    lbSaldo->setText(Moeda(ValorFatura + ValorCupons + JurosFatura + JurosCupons));
    lbMinimo->setText(Moeda(ValorMinimo));
    SetValorPagamento(ValorFatura + ValorCupons + JurosFatura + JurosCupons);
}

void TfmRecPrazo::edClienteExit()
{
    // The amount stays locked until a debt is found; each early return below leaves it so.
    edValor->setReadOnly(true);
    QString texto = edCliente->text().trimmed();
    // A "0" opens the customer search. The code found is only put into the field, and a further
    // Enter looks it up.
    if (texto == QLatin1String("0")) {
        const QPoint abaixo = edCliente->mapToGlobal(QPoint(0, edCliente->height()));
        const int codigo = ConsultaTabela(QStringLiteral("Cliente"), QStringLiteral("Nome"), QStringLiteral("Cod_Cli"),
            QStringLiteral("Nome"), QStringLiteral("T"), abaixo.y(), abaixo.x());
        edCliente->setText(QString::number(codigo));
        edCliente->setFocus();
        return;
    }
    if (texto.isEmpty()) {
        MensagemEsc(QStringLiteral("Código Inválido!"));
        edCliente->setFocus();
        return;
    }
    // More than 7 characters is a barcode; a shorter text must be a code.
    int codigo = 0;
    // The query always binds both a code and a barcode. A short text sends its number and this
    // filler, as 1234 with "xyxyxyxy"; a long text sends 0 and itself. Seven characters are still
    // a code and eight a barcode, and seven digits cannot overflow an int.
    QString barras = QStringLiteral("xyxyxyxy");
    if (texto.size() > 7)
        barras = texto;
    else {
        bool numero = false;
        codigo = texto.toInt(&numero);
        if (!numero) {
            MensagemEsc(QStringLiteral("Código Inválido!"));
            edCliente->setFocus();
            return;
        }
    }
    // Without a connection the result stays empty and is reported as a customer not found.
    TResultadoSql achado;
    if (DMConnect && DMConnect->DBVenda)
        achado = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT COD_CLI, NOME FROM CLIENTE WHERE COD_CLI = :piCli OR CODIGO_BARRAS = :psCli"),
            { QStringLiteral("piCli"), QStringLiteral("psCli") }, { codigo, barras });
    if (achado.Linhas.isEmpty()) {
        MensagemEsc(QStringLiteral("Cliente não encontrado!"));
        edCliente->setFocus();
        return;
    }
    Cliente = achado.Linhas.first().value(0).toInt();
    NomeCliente = achado.Linhas.first().value(1).toString();
    lbNome->setText(NomeCliente);

    MostraInfo(QStringLiteral("Verificando débitos. Aguarde..."));
    try {
        const TFaturaAberta fatura = FaturaAberta(ParametrosSistema.StringSrv, Cliente);
        Progresso();
        // The limit takes in the whole chosen day, up to 23:59:59.
        const TCuponsAbertos cupons = CuponsAbertos(Cliente, QDateTime(edData->date(), QTime(23, 59, 59)));
        Progresso();
        // The fields change only after both reads have succeeded, so a failure cannot pair a new
        // invoice with the coupons of an earlier read.
        VencimentoFatura = fatura.Vencimento;
        ValorFatura = fatura.Valor;
        JurosFatura = fatura.Juros;
        ValorMinimo = fatura.PagamentoMinimo;
        ValorCupons = cupons.Valor;
        JurosCupons = cupons.Juros;
        MostraValores();
    } catch (const std::exception&) {
        // The values read before stay.
        GravaErroIgnorado(QStringLiteral("Recebimento: valores do cliente não lidos"));
    }
    EscondeInfo();
    // Interest alone does not count as a debt: without principal the amount stays locked.
    if (ValorFatura + ValorCupons <= 0) {
        MensagemEsc(QStringLiteral("Nenhum débito foi encontrado!"));
        edData->setFocus();
        return;
    }
    edValor->setReadOnly(false);
    for (QPushButton* botao : { btPagar, btCancelar, btImprimir })
        botao->setEnabled(true);
}

bool TfmRecPrazo::TeclaAtalho(int tecla)
{
    // F3 is consumed even when TefCartao is off and the form of payment stays as it was; index 0
    // is cash and 1 is TEF.
    if (tecla == Qt::Key_F3) {
        if (ParametrosSistema.TefCartao)
            cbForma->setCurrentIndex(cbForma->currentIndex() == 0 ? 1 : 0);
        return true;
    }
    if (tecla == Qt::Key_F8 || tecla == Qt::Key_F10) {
        // The condition is the amount in edValor, so at 0 the key is consumed and nothing runs.
        if (ValorPagamento() > 0)
            tecla == Qt::Key_F8 ? btImprimirClick() : btPagarClick();
        return true;
    }
    return false;
}

bool TfmRecPrazo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving edCliente starts the lookup only while Cliente is 0, so the one that Enter has made
    // is not repeated when the focus moves on. A popup taking the focus does not count as leaving,
    // and an empty field can be left without the invalid-code message.
    if (evento->type() == QEvent::FocusOut && objeto == edCliente
        && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason && !edCliente->text().isEmpty()
        && Cliente == 0)
        edClienteExit();
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto* chave = static_cast<QKeyEvent*>(evento);
    const int tecla = chave->key();
    if (TeclaAtalho(tecla))
        return true;
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const bool esc = tecla == Qt::Key_Escape;
    if (objeto == edCliente) {
        if (enter) {
            edClienteExit();
            if (Cliente > 0)
                edValor->setFocus();
            return true;
        }
        if (esc) {
            reject();
            return true;
        }
    } else if (objeto == edData) {
        if (enter) {
            edCliente->setFocus();
            return true;
        }
        if (esc) {
            reject();
            return true;
        }
    } else if (objeto == edValor) {
        // Point and comma both enter a comma, so either key serves as the decimal separator.
        if (chave->text() == QLatin1String(".") || chave->text() == QLatin1String(",")) {
            edValor->insert(QStringLiteral(","));
            return true;
        }
        // Enter does not pay: it moves to btCancelar, and payment takes F10 or btPagar.
        if (enter) {
            btCancelar->setFocus();
            return true;
        }
        if (esc) {
            LimpaTela();
            edCliente->setFocus();
            return true;
        }
    } else if (esc && (objeto == btCancelar || objeto == btPagar)) {
        // Returning true keeps Esc from reaching QDialog, which would close the window.
        LimpaTela();
        return true;
    } else if (esc && objeto == btImprimir) {
        // Esc here only steps back to the amount and keeps the customer and the values.
        edValor->setFocus();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
