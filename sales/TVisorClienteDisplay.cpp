/*
 * Puts an image and its footer on the customer display's labels, doing nothing while that window
 * does not exist.
 */
#include "sales/TVisorClienteDisplay.h"

#include "sales/TfmDisplay.h"

#include <QLabel>
#include <QPixmap>

void TVisorClienteDisplay::MostraImagem(const QImage& imagem, const QString& rodape)
{
    if (!fmDisplay)
        return;
    fmDisplay->ImageCentral->setPixmap(QPixmap::fromImage(imagem));
    fmDisplay->LabelRodape->setText(rodape);
}
