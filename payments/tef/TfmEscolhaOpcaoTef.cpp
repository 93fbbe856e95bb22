/*
 * Builds a small modal box that shows a text, sizes itself to the longest line and takes one
 * character, which the caller reads through Opcao after Enter accepts the dialog.
 */
#include "payments/tef/TfmEscolhaOpcaoTef.h"

#include "core/Mensagens.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

TfmEscolhaOpcaoTef::TfmEscolhaOpcaoTef(const QString& texto, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmEscolhaOpcaoTef"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(font().pointSize() + 5);
    setFont(fonte);
    // The class selector keeps the grey off the child widgets.
    setStyleSheet(QStringLiteral("TfmEscolhaOpcaoTef { background: #c0c0c0; }"));

    auto* barra = new QLabel(QStringLiteral("Atenção"), this);
    barra->setStyleSheet(QStringLiteral("background: #3a3a3a; color: white; padding: 4px;"));
    const QString limpo = RemoveBarraVertical(texto);
    lbTexto = new QLabel(limpo, this);
    lbTexto->setStyleSheet(QStringLiteral("background: white; padding: 8px;"));
    edOpcao = new QLineEdit(this);
    edOpcao->setMaxLength(1);
    edOpcao->setAlignment(Qt::AlignCenter);
    edOpcao->setFixedWidth(QFontMetrics(fonte).horizontalAdvance(QLatin1Char('W')) * 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(barra);
    layout->addWidget(lbTexto);
    layout->addWidget(edOpcao, 0, Qt::AlignHCenter);

    int largura = 0;
    const QFontMetrics medida(fonte);
    for (const QString& linha : limpo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        largura = qMax(largura, medida.horizontalAdvance(linha));
    // The longest line plus 30 pixels, held between 200 and 800: a line of 400 gives 430, one of
    // 100 gives 200 and one of 900 gives 800.
    setFixedWidth(qBound(200, largura + 30, 800));
    // An empty box is accepted too, so Opcao can return an empty string.
    connect(edOpcao, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString TfmEscolhaOpcaoTef::Opcao() const
{
    return edOpcao->text();
}
