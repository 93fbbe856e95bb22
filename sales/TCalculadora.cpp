/*
 * Works a running calculation one key at a time. Buttons and keyboard both end in Tecla, which
 * builds the typed text in digitado_, keeps valor_ equal to it and holds the left operand in
 * acumulado_ until Opera joins the two. An empty digitado_ means that the number shown is a result
 * or an operand already taken, so the next digit starts a new number.
 */
#include "sales/TCalculadora.h"

#include "platform/os/FormatoRegional.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TCalculadora::TCalculadora(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("rxCalc"));
    setWindowTitle(QStringLiteral("Calculadora"));
    auto* grade = new QGridLayout(this);
    edVisor = new QLineEdit(this);
    edVisor->setObjectName(QStringLiteral("edVisor"));
    edVisor->setReadOnly(true);
    edVisor->setFocusPolicy(Qt::NoFocus);
    edVisor->setAlignment(Qt::AlignRight);
    QFont fonte = edVisor->font();
    fonte.setPointSize(16);
    fonte.setBold(true);
    edVisor->setFont(fonte);
    grade->addWidget(edVisor, 0, 0, 1, 4);
    const char* const teclas[] = { "7", "8", "9", "/", "4", "5", "6", "*", "1", "2", "3", "-", "0", ",", "=", "+" };
    int indice = 0;
    for (const char* tecla : teclas) {
        auto* botao = new QPushButton(QString::fromLatin1(tecla), this);
        // Buttons that take no focus leave the keyboard with the dialog, so keyPressEvent still
        // gets the keys after a click with the mouse.
        botao->setFocusPolicy(Qt::NoFocus);
        const QChar caractere = QLatin1Char(tecla[0]);
        connect(botao, &QPushButton::clicked, this, [this, caractere] { Tecla(caractere); });
        // Four keys to a row below the display: index 5, the key "5", goes to row 1 + 5 / 4 = 2,
        // column 1.
        grade->addWidget(botao, 1 + indice / 4, indice % 4);
        ++indice;
    }
    auto* limpa = new QPushButton(QStringLiteral("C"), this);
    limpa->setFocusPolicy(Qt::NoFocus);
    connect(limpa, &QPushButton::clicked, this, [this] { Tecla(QLatin1Char('C')); });
    grade->addWidget(limpa, 5, 0, 1, 4);
    Mostra();
}

void TCalculadora::Mostra()
{
    // The typed text is shown as it stands, so that a comma just typed after a number stays
    // visible; only results go through FloatToStr.
    edVisor->setText(digitado_.isEmpty() ? FloatToStr(valor_) : digitado_);
}

void TCalculadora::Opera()
{
    switch (operacao_.unicode()) {
    case '+':
        valor_ = acumulado_ + valor_;
        break;
    case '-':
        valor_ = acumulado_ - valor_;
        break;
    case '*':
        valor_ = acumulado_ * valor_;
        break;
    case '/':
        // A division by zero gives 0.
        valor_ = valor_ != 0.0 ? acumulado_ / valor_ : 0.0;
        break;
    default:
        break;
    }
    operacao_ = QChar();
}

void TCalculadora::Tecla(QChar tecla)
{
    if (tecla.isDigit() || tecla == QLatin1Char(',')) {
        if (tecla == QLatin1Char(',') && digitado_.contains(QLatin1Char(',')))
            return;
        digitado_ += tecla;
        valor_ = StrToFloatDef(digitado_, 0.0);
    } else if (tecla == QLatin1Char('<')) {
        digitado_.chop(1);
        valor_ = StrToFloatDef(digitado_, 0.0);
    } else if (tecla == QLatin1Char('C')) {
        digitado_.clear();
        valor_ = acumulado_ = 0.0;
        operacao_ = QChar();
    } else if (tecla == QLatin1Char('=')) {
        Opera();
        digitado_.clear();
    } else if (QStringLiteral("+-*/").contains(tecla)) {
        // A pending operation is worked out first: 2 + 3 * 4 reads left to right, as on a till's calculator.
        if (!digitado_.isEmpty() || operacao_.isNull())
            Opera();
        // For 2 + 3 * 4 = the "*" finds 5 already worked out and keeps it here, and "=" shows 20.
        // An operator typed right after another only replaces it: nothing was typed in between, so
        // Opera is skipped.
        acumulado_ = valor_;
        operacao_ = tecla;
        digitado_.clear();
    }
    Mostra();
}

void TCalculadora::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Handled before QDialog sees it, where Enter would click the dialog's default button.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        Tecla(QLatin1Char('='));
        return;
    }
    if (evento->key() == Qt::Key_Backspace) {
        Tecla(QLatin1Char('<'));
        return;
    }
    // Keys such as Shift give an empty text, hence the size test before at(0). The keypad's point
    // counts as the comma.
    if (texto.size() == 1 && QStringLiteral("0123456789,.+-*/=cC").contains(texto.at(0))) {
        const QChar tecla = texto.at(0) == QLatin1Char('.') ? QLatin1Char(',') : texto.at(0).toUpper();
        Tecla(tecla);
        return;
    }
    QDialog::keyPressEvent(evento);
}
