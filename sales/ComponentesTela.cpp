/*
 * Builds the sales screen's widgets with one look, each named for the handlers and owned by the
 * parent it is given. Labels, fields and buttons take their font from FonteTela, while the band
 * and the payment frame start from QuadroTela and add colours or a border. Positioning is left to
 * the caller; only PaginaTela inserts its widget, as a new tab.
 */
#include "sales/ComponentesTela.h"

#include "platform/ui/CorWindows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

const quint32 CorBanda = 3815994; // the dark title band of the program's windows

} // namespace

QFont FonteTela(int pontos, bool negrito)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    return fonte;
}

QLabel* RotuloTela(QWidget* pai, const char* nome, const QString& texto, int pontos, bool negrito)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setFont(FonteTela(pontos, negrito));
    return rotulo;
}

QLineEdit* CampoTela(QWidget* pai, const char* nome, int tamanhoMaximo, int pontos)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setFont(FonteTela(pontos, true));
    // A maximum of 0 would let nothing be typed, so 0 or less leaves QLineEdit's own limit in
    // place.
    if (tamanhoMaximo > 0)
        campo->setMaxLength(tamanhoMaximo);
    return campo;
}

QPushButton* BotaoTela(QWidget* pai, const char* nome, const QString& texto)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setFont(FonteTela(10, true));
    // A click on the button leaves the focus in the field being typed in.
    botao->setFocusPolicy(Qt::TabFocus);
    return botao;
}

QFrame* QuadroTela(QWidget* pai, const char* nome)
{
    auto* quadro = new QFrame(pai);
    quadro->setObjectName(QString::fromLatin1(nome));
    return quadro;
}

QFrame* FaixaTela(QWidget* pai, const char* nome)
{
    QFrame* faixa = QuadroTela(pai, nome);
    // Without this the frame would not paint the background colour set in the palette below.
    faixa->setAutoFillBackground(true);
    QPalette cores = faixa->palette();
    cores.setColor(QPalette::Window, CorWindows(CorBanda));
    cores.setColor(QPalette::WindowText, Qt::white);
    faixa->setPalette(cores);
    return faixa;
}

QFrame* MolduraTela(QWidget* pai, const char* nome)
{
    QFrame* moldura = QuadroTela(pai, nome);
    moldura->setFrameShape(QFrame::Box);
    moldura->setLineWidth(2);
    return moldura;
}

QWidget* PaginaTela(QTabWidget* paginas, const char* nome, const QString& titulo)
{
    auto* pagina = new QWidget(paginas);
    pagina->setObjectName(QString::fromLatin1(nome));
    paginas->addTab(pagina, titulo);
    return pagina;
}

QTabWidget* PaginasTela(QWidget* pai, const char* nome, bool mostraAbas)
{
    auto* paginas = new QTabWidget(pai);
    paginas->setObjectName(QString::fromLatin1(nome));
    paginas->tabBar()->setVisible(mostraAbas);
    // Document mode goes with hidden tabs, so that no tab widget frame is drawn around the page.
    paginas->setDocumentMode(!mostraAbas);
    return paginas;
}
