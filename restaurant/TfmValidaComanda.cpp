/*
 * Asks the operator whether to release a comanda card without consumption, and carries the release
 * out. The constructor keeps the card's number and builds the window; Executa puts the same
 * question through PerguntaOperador, handing it a callback that runs the window itself. The button
 * and an answer of Yes or OK both end in btLiberarClick.
 */
#include "restaurant/TfmValidaComanda.h"

#include "core/TDMDados.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/TDMRestaurante.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmValidaComanda::TfmValidaComanda(int comanda, const QString& digitada, QWidget* parent)
    : QDialog(parent)
    , ComandaLiberar(comanda)
{
    setObjectName(QStringLiteral("fmValidaComanda"));
    setWindowTitle(QStringLiteral("Liberar Saida"));
    auto* layout = new QVBoxLayout(this);
    LabelComanda = new QLabel(QStringLiteral("Comanda: ") + digitada, this);
    layout->addWidget(LabelComanda);
    layout->addWidget(new QLabel(QStringLiteral("Sem Consumo!"), this));
    auto* botoes = new QHBoxLayout;
    auto* liberar = new QPushButton(QStringLiteral("Liberar Saida"), this);
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    botoes->addWidget(liberar);
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    connect(liberar, &QPushButton::clicked, this, [this] { btLiberarClick(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmValidaComanda::btLiberarClick()
{
    // Without the restaurant data module no card is released, yet the window still closes as
    // accepted.
    if (DMRestaurante)
        DMRestaurante->LiberaComanda(ComandaLiberar);
    accept();
}

void TfmValidaComanda::Executa()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmValidaComanda");
    pedido.Titulo = windowTitle();
    pedido.Texto = LabelComanda->text();
    pedido.Botoes = { QStringLiteral("Liberar Saida"), QStringLiteral("Sair") };
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        exec();
        TRespostaOperador r;
        // mrNone keeps the check below from releasing the card a second time after the button did.
        r.Resultado = mrNone;
        return r;
    });
    if (resposta.Resultado == mrYes || resposta.Resultado == mrOk)
        btLiberarClick();
}
