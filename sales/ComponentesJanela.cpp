/*
 * Builds the label of the small windows; the font is copied from the label itself, so its family
 * stays the inherited one.
 */
#include "sales/ComponentesJanela.h"

#include <QLabel>

QLabel* RotuloJanela(QWidget* pai, const char* nome, const QString& texto, int pontos)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
    QFont fonte = rotulo->font();
    fonte.setPointSize(pontos);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}
