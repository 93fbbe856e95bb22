#include "core/TfmProgresso.h"

#include "core/RegistrosSistema.h"
#include "platform/ui/CorWindows.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

TfmProgresso::TfmProgresso(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("fmProgresso"));
    setFixedSize(501, 56);
    setWindowOpacity(200.0 / 255.0);
    const QString cor = CorWindows(VersaoSistema.Color).name();

    pgBar = new QProgressBar(this);
    pgBar->setGeometry(rect());
    pgBar->setTextVisible(false);
    pgBar->setStyleSheet(QStringLiteral("QProgressBar { background: palette(button); border: none; }"
                                        "QProgressBar::chunk { background: aqua; }"));

    lbInfo = new QLabel(QStringLiteral("Atualizando produtos"), this);
    QFont negrito = lbInfo->font();
    negrito.setBold(true);
    lbInfo->setFont(negrito);
    lbInfo->setAlignment(Qt::AlignCenter);
    lbInfo->setGeometry(0, 8, width(), 22);
    lbInfo->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cor));

    lbFile = new QLabel(this);
    lbFile->setAlignment(Qt::AlignCenter);
    lbFile->setGeometry(0, 32, width(), 16);
    lbFile->setStyleSheet(QStringLiteral("font-size: 9px; background: transparent;"));

    Shape1 = new QFrame(this);
    Shape1->setGeometry(rect());
    Shape1->setStyleSheet(QStringLiteral("border: 1px solid %1; background: transparent;").arg(cor));

    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}
