#include "core/TfmIni.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TModulosSistema.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/ui/CorWindows.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

TfmIni* fmIni = nullptr;

namespace {

std::unique_ptr<TfmIni>& Splash()
{
    static std::unique_ptr<TfmIni> splash;
    return splash;
}

QPixmap Quadro(const QSize& tamanho)
{
    QPixmap quadro(tamanho);
    QPainter p(&quadro);
    QLinearGradient fundo(0, 0, tamanho.width(), tamanho.height());
    fundo.setColorAt(0, QColor(0x3A, 0x3A, 0x3A));
    fundo.setColorAt(1, CorWindows(VersaoSistema.Color).darker(160));
    p.fillRect(quadro.rect(), fundo);
    QFont fonte(QStringLiteral("Arial"), 54, QFont::Bold);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(quadro.rect().adjusted(0, -30, 0, -30), Qt::AlignCenter, QStringLiteral("Norva"));
    return quadro;
}

} // namespace

TfmIni::TfmIni(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen)
{
    setObjectName(QStringLiteral("fmIni"));
    setFixedSize(690, 280);
    setCursor(Qt::CrossCursor);

    // The version record, the accent colour and the font of the program's own windows.
    VersaoSistema.Color = 3815870;
    VersaoSistema.FontName = QStringLiteral("Arial Narrow");
    VersaoSistema.VersaoLocal = 3350;

    Image1 = new QLabel(this);
    Image1->setGeometry(rect());
    Image1->setPixmap(Quadro(size()));
    Image1->setScaledContents(true);

    Version = new QLabel(QStringLiteral("3.3.5"), this);
    Version->setStyleSheet(QStringLiteral("color: white;"));
    Version->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Version->setGeometry(width() - 120, height() - 26, 110, 20);
    VersaoSistema.NomeVersao = QStringLiteral("NorvaNFC ") + Version->text();

    lbInfo = new QLabel(QStringLiteral("Aguarde a Inicialização ..."), this);
    QFont fonteInfo(QStringLiteral("Arial"));
    fonteInfo.setPixelSize(13);
    fonteInfo.setBold(true);
    lbInfo->setFont(fonteInfo);
    lbInfo->setStyleSheet(QStringLiteral("color: white;"));
    lbInfo->setGeometry(16, height() - 56, width() - 32, 20);

    LabelRegime = new QLabel(this);
    LabelRegime->setAlignment(Qt::AlignCenter);
    LabelRegime->setStyleSheet(QStringLiteral("color: white;"));
    LabelRegime->setGeometry(0, height() - 92, width(), 20);

    lbSerie = new QLabel(this);
    lbSerie->setAlignment(Qt::AlignRight);
    lbSerie->setGeometry(width() - 200, 8, 190, 18);
    lbSerie->hide();

    Label1 = new QLabel(this);
    Label1->setStyleSheet(QStringLiteral("color: #b0b0b0; font-size: 9px;"));
    Label1->setGeometry(16, height() - 24, 300, 16);

    // Database-login defaults; the passwords are installation data, never built in.
    LoginBanco.sUser = QStringLiteral("sa");
    LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
    LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
    LoginBanco.sPassWord = ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("SenhaPadrao"));
    LoginBanco.sPwsLin = ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("SenhaAlternativa"));

    // The software house, from the installation settings.
    const QString sh = QStringLiteral("SOFTWAREHOUSE");
    SoftwareHouse.CNPJ = ValorInstalacao(sh, QStringLiteral("CNPJ"));
    SoftwareHouse.IE = ValorInstalacao(sh, QStringLiteral("IE"));
    SoftwareHouse.IM = ValorInstalacao(sh, QStringLiteral("IM"));
    SoftwareHouse.Razao = ValorInstalacao(sh, QStringLiteral("Razao"));
    SoftwareHouse.Paf = ValorInstalacao(sh, QStringLiteral("Paf"));
    SoftwareHouse.Versao = Version->text();
    SoftwareHouse.ER = ValorInstalacao(sh, QStringLiteral("ER"));
    SoftwareHouse.Laudo = ValorInstalacao(sh, QStringLiteral("Laudo"));
    SoftwareHouse.Contato = ValorInstalacao(sh, QStringLiteral("Contato"));
    SoftwareHouse.Endereco = ValorInstalacao(sh, QStringLiteral("Endereco"));
    SoftwareHouse.Telefone = ValorInstalacao(sh, QStringLiteral("Telefone"));
    SoftwareHouse.CEP = ValorInstalacao(sh, QStringLiteral("CEP"));
    SoftwareHouse.Email = ValorInstalacao(sh, QStringLiteral("Email"));
    SoftwareHouse.IdentificadorSE = ValorInstalacao(sh, QStringLiteral("IdentificadorSE"));
    SoftwareHouse.ChaveSE = ValorInstalacao(sh, QStringLiteral("ChaveSE"));
    ParametrosSistema.NumLaudo = SoftwareHouse.Laudo;

    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

void TfmIni::MostraInfo(const QString& texto)
{
    lbInfo->setText(texto);
    lbInfo->repaint();
}

void TfmIni::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    lower();
}

TfmIni& CriaSplash()
{
    CriaModulo(Splash(), fmIni);
    return *fmIni;
}

void LiberaSplash()
{
    LiberaModulo(Splash(), fmIni);
}
