/*
 * Asks for a range of dates and a range of document numbers, and reports which button ended the
 * dialog. SolicitaPeriodoDoc is the way through: it builds the window, lets AplicaMascara hide the
 * parts the caller does not want, runs it modally and copies the fields out. While it is open,
 * eventFilter moves the focus with Enter and the arrows, and the buttons end it with the result
 * that Botao bound to them.
 */
#include "sales/TfmPeriodoDoc.h"

#include "platform/os/Relogio.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by the date fields, TextoProposto and Roteiro, so a period written by one can be read
// back by the other.
const QString FormatoData = QStringLiteral("dd/MM/yyyy");

} // namespace

TfmPeriodoDoc::TfmPeriodoDoc(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPeriodoDoc"));
    setWindowTitle(QStringLiteral("PAF-ECF"));
    auto* coluna = new QVBoxLayout(this);
    gbPeriodo = new QGroupBox(QString::fromUtf8("Período"), this);
    auto* periodo = new QFormLayout(gbPeriodo);
    edDatIni = new QDateEdit(Hoje(), gbPeriodo);
    edDatIni->setObjectName(QStringLiteral("edDatIni"));
    edDatFin = new QDateEdit(Hoje(), gbPeriodo);
    edDatFin->setObjectName(QStringLiteral("edDatFin"));
    for (QDateEdit* campo : { edDatIni, edDatFin })
        campo->setDisplayFormat(FormatoData);
    periodo->addRow(QStringLiteral("Inicial:"), edDatIni);
    periodo->addRow(QStringLiteral("Final:"), edDatFin);
    coluna->addWidget(gbPeriodo);
    gbDocumento = new QGroupBox(QStringLiteral("Documento"), this);
    auto* documento = new QFormLayout(gbDocumento);
    edDocIni = new QLineEdit(gbDocumento);
    edDocIni->setObjectName(QStringLiteral("edDocIni"));
    edDocFin = new QLineEdit(gbDocumento);
    edDocFin->setObjectName(QStringLiteral("edDocFin"));
    edSerie = new QLineEdit(gbDocumento);
    edSerie->setObjectName(QStringLiteral("edSerie"));
    edSerie->hide();
    // The upper limit of 999999999 still fits an int, which is what toInt() gives in
    // SolicitaPeriodoDoc.
    for (QLineEdit* numero : { edDocIni, edDocFin })
        numero->setValidator(new QIntValidator(0, 999999999, numero));
    documento->addRow(QStringLiteral("Inicial:"), edDocIni);
    documento->addRow(QStringLiteral("Final:"), edDocFin);
    coluna->addWidget(gbDocumento);
    pnBotoes = new QWidget(this);
    auto* botoes = new QHBoxLayout(pnBotoes);
    btImprime = new QPushButton(QStringLiteral("&Imprime"), pnBotoes);
    btImprime->setObjectName(QStringLiteral("btImprime"));
    btGrava = new QPushButton(QStringLiteral("&Grava"), pnBotoes);
    btGrava->setObjectName(QStringLiteral("btGrava"));
    btCancela = new QPushButton(QStringLiteral("&Cancela"), pnBotoes);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    Botao(btImprime, 1);
    Botao(btGrava, 4);
    Botao(btCancela, 2);
    for (QPushButton* botao : { btImprime, btGrava, btCancela })
        botoes->addWidget(botao);
    coluna->addWidget(pnBotoes);
    for (QWidget* campo : std::initializer_list<QWidget*> { edDatIni, edDatFin, edDocIni, edDocFin, edSerie })
        campo->installEventFilter(this);
}

void TfmPeriodoDoc::Botao(QPushButton* botao, int resultado)
{
    // Auto-default lets Enter press the button that has the focus; eventFilter leaves Enter on a
    // button to Qt.
    botao->setAutoDefault(true);
    botao->installEventFilter(this);
    connect(botao, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
}

void TfmPeriodoDoc::AplicaMascara(int Mascara)
{
    // Padded with zeros on the left to five digits, one for each entry of `partes`, in that order.
    // A mask of 10 becomes "00010" and hides only "&Grava"; 1000 becomes "01000" and hides only
    // the document group. Longer numbers keep their last five digits.
    const QString digitos = QStringLiteral("%1").arg(Mascara, 5, 10, QLatin1Char('0')).right(5);
    const QList<QWidget*> partes = { gbPeriodo, gbDocumento, btImprime, btGrava, btCancela };
    for (int i = 0; i < partes.size(); ++i)
        partes[i]->setVisible(digitos.at(i) == QLatin1Char('0'));
    adjustSize();
    // The window ends 20 pixels below the buttons. The test skips the resize when the panel's
    // bottom edge is not below zero.
    const int altura = pnBotoes->geometry().bottom() + 20;
    if (altura > 20)
        resize(width(), altura);
}

bool TfmPeriodoDoc::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (evento->type() != QEvent::KeyPress)
            return QDialog::eventFilter(objeto, evento);
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Asks whether the widget itself was hidden, not whether it is on screen. A field inside a
        // hidden group still counts as visible, which is why the document step tests gbDocumento
        // and not edDocIni.
        const auto visivel = [](QWidget* campo) { return !campo->isHidden(); };
        const auto botaoFinal = [&]() -> QWidget* { return visivel(btImprime) ? btImprime : btGrava; };
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter walks from the first date to the last, then to the document numbers when their
            // group is shown, and at last to a button. It stays null for a button, so the key goes
            // on to the code below.
            QWidget* proximo = nullptr;
            if (objeto == edDatIni)
                proximo = edDatFin;
            else if (objeto == edDatFin)
                proximo = visivel(edSerie) ? edSerie
                                           : (visivel(gbDocumento) ? static_cast<QWidget*>(edDocIni) : botaoFinal());
            else if (objeto == edSerie)
                proximo = edDocIni;
            else if (objeto == edDocIni)
                proximo = edDocFin;
            else if (objeto == edDocFin)
                proximo = botaoFinal();
            if (proximo) {
                proximo->setFocus();
                return true;
            }
        }
        const QList<QPushButton*> roda = { btImprime, btGrava, btCancela };
        // The cast gives null for a field, which is not in the list, so `atual` is -1 and the
        // arrows keep their editing use there.
        const int atual = static_cast<int>(roda.indexOf(qobject_cast<QPushButton*>(objeto)));
        if (atual >= 0 && (tecla == Qt::Key_Right || tecla == Qt::Key_Left)) {
            // Two steps forward in a ring of three are one step back: Left on "&Imprime" gives (0
            // + 2) % 3 = 2, "&Cancela".
            const int passo = tecla == Qt::Key_Right ? 1 : 2;
            roda[(atual + passo) % 3]->setFocus();
            return true;
        }
        // On a button, its underlined letter answers without Alt.
        if (atual >= 0 && PressionaBotaoMnemonico(this, *static_cast<QKeyEvent*>(evento)))
            return true;
        return QDialog::eventFilter(objeto, evento);
    });
}

QString TfmPeriodoDoc::TextoProposto() const
{
    return edDatIni->date().toString(FormatoData) + QStringLiteral(" a ") + edDatFin->date().toString(FormatoData);
}

int TfmPeriodoDoc::Roteiro(const TRespostaOperador& resposta)
{
    const QStringList periodo = resposta.Valor.split(QStringLiteral(" a "));
    // A value without exactly one " a " leaves both dates as they are. A part that is no date in
    // FormatoData is invalid, and QDateEdit ignores it, so that field keeps its former date.
    if (periodo.size() == 2) {
        edDatIni->setDate(QDate::fromString(periodo[0].trimmed(), FormatoData));
        edDatFin->setDate(QDate::fromString(periodo[1].trimmed(), FormatoData));
    }
    // Any result other than 1 or 4 counts as "&Cancela".
    const int resultado = resposta.Resultado == 1 || resposta.Resultado == 4 ? resposta.Resultado : 2;
    setResult(resultado);
    return resultado;
}

int SolicitaPeriodoDoc(QDate& DataIni, QDate& DataFim, int& DocIni, int Mascara, int& DocFim)
{
    TfmPeriodoDoc janela;
    janela.AplicaMascara(Mascara);
    const int resultado = MostraJanelaModal(&janela);
    // The fields are copied out whatever the result, a cancel included, so the caller must look at
    // the result before using them. An empty document number comes out as 0.
    DataIni = janela.edDatIni->date();
    DataFim = janela.edDatFin->date();
    DocIni = janela.edDocIni->text().toInt();
    DocFim = janela.edDocFin->text().toInt();
    return resultado;
}
