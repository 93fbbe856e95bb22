/*
 * Inspects a shown window from outside, through Qt's public geometry, palettes and size hints, and
 * collects readable faults in place of stopping at the first. FalhasNaTela grabs the window once,
 * judges its frame against the screen, then walks the descendants; each kind of widget has its own
 * test of fit and leaves its text for a common check of characters. The helpers are pure functions
 * of widget, text or image. The window must be shown and laid out before the call, since geometry
 * and pixels are read as they stand.
 */
#include "tests/support/JanelaNaTela.h"

#include "tests/support/CaminhosTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QDir>
#include <QGlyphRun>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The object name if set, or else the class name, so a fault can still be traced to a widget
// without a name.
QString Nome(const QWidget* w)
{
    const QString nome
        = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return nome;
}

QString Retangulo(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Inside the viewport of a scroll area, where being cut is how scrolling works.
bool DentroDeRolagem(const QWidget* w, const QWidget* janela)
{
    // Climbs from the parent and stops before the window. The match is on the viewport, not on the
    // area, so an area's own scroll bars are not exempt.
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    }
    return false;
}

// The characters of the text that no font draws (a box), and the pictographs.
QStringList CaracteresRuins(const QString& texto, const QFont& fonte)
{
    QStringList ruins;
    for (const char32_t c : texto.toUcs4()) {
        // The lower bound lets through signs such as ©, ® and °, which share the category with
        // pictographs.
        if (c >= 0x2190 && QChar::category(c) == QChar::Symbol_Other)
            ruins << QStringLiteral("pictograma U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    }
    // The & that marks a shortcut letter is not drawn, so it is dropped first. Laying out the text
    // makes Qt choose a font for each character, fallbacks included; glyph 0 in the result is the
    // font's missing glyph.
    QTextLayout layout(QString(texto).remove(QLatin1Char('&')), fonte);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glifo : run.glyphIndexes())
            if (glifo == 0)
                ruins << QStringLiteral("caractere sem glifo");
    }
    return ruins;
}

// The relative luminance of a colour, as WCAG defines it.
double Luminancia(const QColor& cor)
{
    // Undoes the sRGB curve, so the weights apply to linear light. Black gives 0 and white 1, the
    // ends of the range.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(cor.redF()) + 0.7152 * linear(cor.greenF()) + 0.0722 * linear(cor.blueF());
}

// The colour behind a rectangle of the window as drawn: the one most of its pixels have (the text
// covers far fewer).
QColor CorDoFundo(const QImage& imagem, const QRect& area)
{
    // Alpha is forced to opaque before counting, so pixels differing only in it count as one
    // colour. An area wholly outside the image counts nothing and yields black.
    QHash<QRgb, int> contagem;
    const QRect dentro = area & imagem.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++contagem[imagem.pixel(x, y) | 0xFF000000u];
    QRgb maisVista = 0;
    int vezes = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        if (it.value() > vezes) {
            maisVista = it.key();
            vezes = it.value();
        }
    }
    return QColor::fromRgb(maisVista);
}

// The contrast ratio of the label's text against the colour drawn behind it, or 0 when the label
// shows no text, is disabled or lies under another widget.
double ContrasteRotulo(const QLabel* rotulo, const QWidget* janela, const QImage& imagem)
{
    // Zero cannot be mistaken for a result, because a real ratio is at least 1 (equal colours) and
    // reaches 21 for black on white.
    if (rotulo->text().trimmed().isEmpty() || !rotulo->isEnabled())
        return 0;
    const QRect area(rotulo->mapTo(janela, QPoint()), rotulo->size());
    // The widget found at the label's centre must be the label or a child of it; otherwise
    // something covers it and the pixels there are not its background.
    const QWidget* emCima = janela->childAt(area.center());
    if (emCima != rotulo && !rotulo->isAncestorOf(emCima))
        return 0;
    // The label is enabled at this point, so only the active and inactive colour groups remain to
    // choose from.
    const QPalette::ColorGroup grupo = rotulo->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const double texto = Luminancia(rotulo->palette().color(grupo, rotulo->foregroundRole()));
    const double fundo = Luminancia(CorDoFundo(imagem, area));
    return (std::max(texto, fundo) + 0.05) / (std::min(texto, fundo) + 0.05);
}

} // namespace

QStringList FalhasNaTela(QWidget* janela, bool centrada)
{
    QStringList falhas;
    // Taken before the walk and shared by all labels, so each contrast refers to the same drawing.
    const QImage imagem = janela->grab().toImage();
    const QRect area = janela->screen()->availableGeometry();
    const QRect quadro = janela->frameGeometry();
    if (!area.contains(quadro))
        falhas << QStringLiteral("a janela (%1) sai da tela (%2)").arg(Retangulo(quadro), Retangulo(area));
    // In the middle of the screen, or of a window under it. Without a window manager Qt places a
    // dialog as if its frame were 10 x 40 pixels, so that much up and left still is the middle.
    const auto noMeio = [&quadro](const QRect& de) {
        const QPoint desvio = quadro.center() - de.center();
        // A frame 10 pixels left and 40 up of the middle passes, while one 9 to the right fails.
        return desvio.x() >= -12 && desvio.x() <= 8 && desvio.y() >= -44 && desvio.y() <= 8;
    };
    bool noCentro = noMeio(area);
    for (const QWidget* outra : QApplication::topLevelWidgets()) {
        // Only a visible window that wholly contains this one counts as being under it; a smaller
        // one behind does not.
        if (outra != janela && outra->isVisible() && outra->frameGeometry().contains(quadro))
            noCentro = noCentro || noMeio(outra->frameGeometry());
    }
    if (centrada && !noCentro)
        falhas << QStringLiteral("a janela (%1) não está no meio da tela (%2)").arg(Retangulo(quadro), Retangulo(area));

    for (QWidget* w : janela->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so pages hidden inside it are skipped. A
        // child that is a window of its own has its own frame and is left out.
        if (!w->isVisibleTo(janela) || w->isWindow() || DentroDeRolagem(w, janela))
            continue;
        const QWidget* pai = w->parentWidget();
        // The geometry is in the parent's coordinates, hence the parent's rect. A scroll area
        // places its own viewport and bars, so its direct children are exempt.
        if (pai && !pai->rect().contains(w->geometry()) && !qobject_cast<const QAbstractScrollArea*>(pai))
            falhas << QStringLiteral("%1 (%2) cortado por %3 (%4)")
                          .arg(Nome(w), Retangulo(w->geometry()), Nome(pai), Retangulo(pai->rect()));
        QString texto;
        if (auto* rotulo = qobject_cast<QLabel*>(w)) {
            texto = rotulo->text();
            // Readable on its background: at least 3:1, as WCAG asks of large text and of controls.
            const double contraste = ContrasteRotulo(rotulo, janela, imagem);
            if (contraste > 0 && contraste < 3)
                falhas << QStringLiteral("o texto de %1 tem contraste %2:1 com o fundo (menos de 3:1): %3")
                              .arg(Nome(w))
                              .arg(contraste, 0, 'f', 1)
                              .arg(texto);
            // Text with markup is not measured. Wrapped text must fit in height at its present
            // width, other text in width; one pixel of slack absorbs rounding, so 101 in 100
            // passes and 102 does not.
            if (!texto.isEmpty() && rotulo->textFormat() != Qt::RichText && !Qt::mightBeRichText(texto)) {
                const bool cabe = rotulo->wordWrap() ? rotulo->heightForWidth(rotulo->width()) <= rotulo->height() + 1
                                                     : rotulo->sizeHint().width() <= rotulo->width() + 1;
                if (!cabe)
                    falhas << QStringLiteral("o texto de %1 não cabe (%2 em %3): %4")
                                  .arg(Nome(w))
                                  .arg(rotulo->sizeHint().width())
                                  .arg(rotulo->width())
                                  .arg(texto);
            }
        } else if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
            texto = botao->text();
            // The size hint covers icon and padding besides the text, so the button needs room for
            // all of them.
            if (!texto.isEmpty() && botao->sizeHint().width() > botao->width() + 1)
                falhas << QStringLiteral("o texto do botão %1 não cabe (%2 em %3): %4")
                              .arg(Nome(w))
                              .arg(botao->sizeHint().width())
                              .arg(botao->width())
                              .arg(texto);
        } else if (auto* campo = qobject_cast<QLineEdit*>(w); campo && campo->isReadOnly()) {
            // A field that only shows a value shows it whole (a typed one scrolls as it is typed).
            texto = campo->text();
            // The 8 pixels allow for frame and margins: a text of 92 needs a field of 100. An
            // editable field takes no branch here, and its text stays unchecked.
            const int precisa = campo->fontMetrics().horizontalAdvance(texto) + 8;
            if (!texto.isEmpty() && precisa > campo->width())
                falhas << QStringLiteral("o texto de %1 não cabe (%2 em %3): %4")
                              .arg(Nome(w))
                              .arg(precisa)
                              .arg(campo->width())
                              .arg(texto);
        } else if (auto* abas = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isTabVisible(i))
                    continue; // a page the screen leaves out
                if (!abas->rect().contains(abas->tabRect(i)))
                    falhas << QStringLiteral("a aba \"%1\" de %2 não aparece inteira").arg(abas->tabText(i), Nome(w));
                // The titles are joined, so the character check below covers the visible tabs in
                // one go.
                texto += abas->tabText(i);
            }
        } else if (auto* vista = qobject_cast<QAbstractScrollArea*>(w)) {
            if (vista->horizontalScrollBar()->isVisible())
                falhas << QStringLiteral("%1 mostra a barra de rolagem horizontal").arg(Nome(w));
            const QHeaderView* cabecalho = nullptr;
            if (auto* tabela = qobject_cast<QTableView*>(w))
                cabecalho = tabela->horizontalHeader();
            else if (auto* arvore = qobject_cast<QTreeView*>(w))
                cabecalho = arvore->header();
            // The header's length is the sum of its visible sections, so columns too wide are
            // caught even when the scroll bar is switched off.
            if (cabecalho && cabecalho->isVisible() && cabecalho->length() > vista->viewport()->width() + 1)
                falhas << QStringLiteral("as colunas de %1 (%2) passam da largura (%3)")
                              .arg(Nome(w))
                              .arg(cabecalho->length())
                              .arg(vista->viewport()->width());
        }
        for (const QString& ruim : CaracteresRuins(texto, w->font()))
            falhas << QStringLiteral("%1 em %2: %3").arg(ruim, Nome(w), texto);
    }
    // A character repeated in one text gives the same line several times; one is enough.
    falhas.removeDuplicates();
    return falhas;
}

QString GuardaImagemJanela(QWidget* janela, const QString& nome)
{
    const QSize tela = janela->screen()->size();
    const QString pasta = PastaArtefatos() + QStringLiteral("janelas/");
    QDir().mkpath(pasta);
    // The screen size in the name keeps grabs from different resolutions side by side, while a new
    // run at the same size replaces the earlier file.
    const QString arquivo = pasta + QStringLiteral("%1-%2x%3.png").arg(nome).arg(tela.width()).arg(tela.height());
    janela->grab().save(arquivo);
    return arquivo;
}
