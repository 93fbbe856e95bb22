#include "sales/TBarraStatus.h"

#include <QLabel>

TBarraStatus::TBarraStatus(const QVector<int>& larguras, QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < larguras.size(); ++i) {
        auto* painel = new QLabel(this);
        painel->setObjectName(QStringLiteral("sbStatusPanel%1").arg(i));
        painel->setFrameShape(QFrame::StyledPanel);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setContentsMargins(4, 0, 4, 0);
        const bool ultimo = i == larguras.size() - 1;
        if (!ultimo)
            painel->setFixedWidth(larguras.at(i));
        addPermanentWidget(painel, ultimo ? 1 : 0);
        paineis_.append(painel);
    }
}

QLabel* TBarraStatus::Panel(int indice) const
{
    return indice >= 0 && indice < paineis_.size() ? paineis_.at(indice) : nullptr;
}

void TBarraStatus::DefineTexto(int indice, const QString& texto)
{
    if (QLabel* painel = Panel(indice))
        painel->setText(texto);
}

QString TBarraStatus::Texto(int indice) const
{
    const QLabel* painel = Panel(indice);
    return painel ? painel->text() : QString();
}
