/*
 * Builds the prize window once, with fixed texts and an optional picture read from the terminal's
 * folder at construction; closing it with Esc is left to QDialog.
 */
#include "sales/TfmPromo.h"

#include "platform/os/PastaTerminal.h"
#include "sales/ComponentesJanela.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TfmPromo* fmPromo = nullptr;

TfmPromo::TfmPromo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPromo"));
    setWindowTitle(QString::fromUtf8("Promoção"));
    auto* coluna = new QVBoxLayout(this);
    lbParabens = RotuloJanela(this, "lbParabens", QStringLiteral("Parabéns !"), 28);
    lbContemplado = RotuloJanela(this, "lbContemplado", QStringLiteral("Você foi contemplado!"), 18);
    imPromo = RotuloJanela(this, "imPromo", QString(), 10);
    lbStatus = RotuloJanela(this, "lbStatus", QStringLiteral("[Esc]-Sair"), 10);
    lbParabens->setStyleSheet(QStringLiteral("color: #C00000;"));
    coluna->addWidget(lbParabens);
    coluna->addWidget(lbContemplado);
    coluna->addWidget(imPromo, 1);
    coluna->addWidget(lbStatus);
    const QString figura = PastaTerminal() + QStringLiteral("NorvaPromo.jpg");
    QPixmap imagem;
    // A missing or unreadable file is no error: the label just stays empty. The picture is fitted
    // into 520 by 360 with its proportions kept, so one of 1040 by 360 is shown as 520 by 180.
    if (QFile::exists(figura) && imagem.load(figura, "JPG"))
        imPromo->setPixmap(imagem.scaled(520, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    resize(560, 480);
}
