/*
 * Asks for payers and occupants and hands the payer count back through edPag, which also carries
 * the -1 for "no change". Buttons, Esc and an answer given without showing the window all end in
 * that field, and Executa reads it last. The occupants take another way: btConfirmaClick stores
 * them directly on the document.
 */
#include "restaurant/TfmDivideConta.h"

#include "core/TDMDados.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/TDMRestaurante.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

TfmDivideConta::TfmDivideConta(int documento, int ocupantes, QWidget* parent)
    : QDialog(parent)
    , documento_(documento)
{
    setObjectName(QStringLiteral("fmDivideConta"));
    setWindowTitle(QString::fromUtf8("Informações da mesa"));
    auto* layout = new QFormLayout(this);
    edPag = new QSpinBox(this);
    // The range must include -1, because a QSpinBox clamps values outside it and the "no change"
    // mark would turn into 0.
    edPag->setRange(-1, 999);
    edPag->setValue(0);
    edOcupantes = new QSpinBox(this);
    edOcupantes->setRange(0, 999);
    edOcupantes->setValue(ocupantes);
    layout->addRow(QStringLiteral("Quantidade de Pagantes:"), edPag);
    layout->addRow(QStringLiteral("Ocupantes da mesa:"), edOcupantes);
    auto* botoes = new QHBoxLayout;
    auto* confirma = new QPushButton(QStringLiteral("Confirma"), this);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    botoes->addWidget(confirma);
    botoes->addWidget(cancela);
    layout->addRow(botoes);
    connect(confirma, &QPushButton::clicked, this, [this] { btConfirmaClick(); });
    connect(cancela, &QPushButton::clicked, this, [this] { Cancela(); });
    // Esc and closing the window reach reject without passing through Cancela, so the mark is set
    // on the signal as well.
    connect(this, &QDialog::rejected, this, [this] { edPag->setValue(-1); });
}

void TfmDivideConta::btConfirmaClick()
{
    // Only the payer count is dropped: confirming 0 payers and 4 occupants stores the 4 and gives
    // back -1.
    if (edPag->value() == 0)
        edPag->setValue(-1);
    if (DMRestaurante)
        DMRestaurante->GravaOcupantes(documento_, edOcupantes->value());
    accept();
}

void TfmDivideConta::Cancela()
{
    edPag->setValue(-1);
    reject();
}

int TfmDivideConta::Pagantes() const
{
    return edPag->value();
}

int TfmDivideConta::Executa()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmDivideConta");
    pedido.Titulo = windowTitle();
    pedido.Valor = QString::number(edPag->value()) + QLatin1Char(';') + QString::number(edOcupantes->value());
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        exec();
        TRespostaOperador r;
        // The dialog's own result is translated to the seam's codes; Valor stays empty, since the
        // fields already hold what was typed.
        r.Resultado = result() == QDialog::Accepted ? mrOk : mrCancel;
        return r;
    });
    if (resposta.Resultado != mrOk) {
        edPag->setValue(-1);
        return Pagantes();
    }
    // An answer with a value while the dialog was not accepted means the window was not used.
    // "3;4" sets 3 payers and 4 occupants, then confirms as the button does; a missing part counts
    // as 0.
    if (!resposta.Valor.isEmpty() && result() != QDialog::Accepted) {
        const QStringList partes = resposta.Valor.split(QLatin1Char(';'));
        edPag->setValue(partes.value(0).toInt());
        edOcupantes->setValue(partes.value(1).toInt());
        btConfirmaClick();
    }
    return Pagantes();
}
