/*
 * Asks how many people pay and whether the conference comes out grouped or item by item. Executa
 * clears the last choice and goes through PerguntaOperador, which either runs the window or brings
 * a ready answer. Both ways end in the same state, escolha_ and edPag, so the caller reads
 * Pagantes after Executa without knowing which one was taken.
 */
#include "restaurant/TfmImprimeConferencia.h"

#include "platform/ui/InterfaceOperador.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

TfmImprimeConferencia::TfmImprimeConferencia(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmImprimeConferencia"));
    setWindowTitle(QString::fromUtf8("Imprimir Conferência"));
    auto* layout = new QFormLayout(this);
    edPag = new QSpinBox(this);
    // -1 can be entered and Pagantes turns it into 1; 0, the starting value, is passed on as 0.
    edPag->setRange(-1, 999);
    edPag->setValue(0);
    layout->addRow(QStringLiteral("Quantidade de Pagantes:"), edPag);
    auto* botoes = new QHBoxLayout;
    auto* agrupado = new QPushButton(QStringLiteral("Agrupado"), this);
    auto* analitico = new QPushButton(QString::fromUtf8("Analítico"), this);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    for (QPushButton* b : { agrupado, analitico, cancela })
        botoes->addWidget(b);
    layout->addRow(botoes);
    connect(agrupado, &QPushButton::clicked, this, [this] {
        escolha_ = Agrupado;
        accept();
    });
    connect(analitico, &QPushButton::clicked, this, [this] {
        escolha_ = Analitico;
        accept();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(edPag, &QSpinBox::editingFinished, agrupado, qOverload<>(&QWidget::setFocus));
}

TfmImprimeConferencia::TEscolha TfmImprimeConferencia::Executa()
{
    // Cancela and Esc leave escolha_ alone, so without this reset a second run that is cancelled
    // would return the choice of the first.
    escolha_ = Cancelada;
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmImprimeConferencia");
    pedido.Titulo = windowTitle();
    pedido.Botoes = { QStringLiteral("Agrupado"), QString::fromUtf8("Analítico"), QStringLiteral("Cancela") };
    pedido.Valor = QString::number(edPag->value());
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        exec();
        TRespostaOperador r;
        // mrNone says the window itself was used: its buttons have set escolha_, and the block
        // below must not overwrite edPag with an empty value.
        r.Resultado = mrNone;
        return r;
    });
    if (resposta.Resultado == mrYes || resposta.Resultado == mrNo) {
        escolha_ = resposta.Resultado == mrYes ? Agrupado : Analitico;
        // Text that is no number becomes 0, and the spin box clamps to its range: 1500 is kept as
        // 999.
        edPag->setValue(resposta.Valor.toInt());
    }
    return escolha_;
}

int TfmImprimeConferencia::Pagantes() const
{
    return edPag->value() < 0 ? 1 : edPag->value();
}
