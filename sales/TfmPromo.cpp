#include "sales/TfmPromo.h"

#include "platform/os/PastaTerminal.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TfmPromo* fmPromo = nullptr;

namespace {

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int pontos)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setAlignment(Qt::AlignCenter);
    QFont fonte = rotulo->font();
    fonte.setPointSize(pontos);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

TfmPromo::TfmPromo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPromo"));
    setWindowTitle(QString::fromUtf8("Promoção"));
    auto* coluna = new QVBoxLayout(this);
    lbParabens = Rotulo(this, "lbParabens", QStringLiteral("Parabéns !"), 28);
    lbContemplado = Rotulo(this, "lbContemplado", QStringLiteral("Você foi contemplado!"), 18);
    imPromo = Rotulo(this, "imPromo", QString(), 10);
    lbStatus = Rotulo(this, "lbStatus", QStringLiteral("[Esc]-Sair"), 10);
    lbParabens->setStyleSheet(QStringLiteral("color: #C00000;"));
    coluna->addWidget(lbParabens);
    coluna->addWidget(lbContemplado);
    coluna->addWidget(imPromo, 1);
    coluna->addWidget(lbStatus);
    const QString figura = PastaTerminal() + QStringLiteral("NorvaPromo.jpg");
    QPixmap imagem;
    if (QFile::exists(figura) && imagem.load(figura, "JPG"))
        imPromo->setPixmap(imagem.scaled(520, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    resize(560, 480);
}
