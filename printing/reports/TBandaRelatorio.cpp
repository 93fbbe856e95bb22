/*
 * Records the texts, lines, images and rectangles of a report band and paints them later. Each
 * drawing method appends an element with its area, and Desenha replays the list in order, so later
 * elements cover earlier ones. Text heights are measured on recording, without the painter, so a
 * caller can place the next element or read Altura before anything is painted. TColunaBanda adds a
 * running y position on top of this.
 */
#include "printing/reports/TBandaRelatorio.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Measuring happens on a picture at 96 dpi, the forms' design resolution, so that the sizes do not
// depend on the screen.
const QImage& Medidor()
{
    // 3780 dots per metre times 0.0254 is about 96 dpi. The image only serves as a measuring
    // device.
    static const QImage medidor = [] {
        QImage imagem(1, 1, QImage::Format_RGB32);
        imagem.setDotsPerMeterX(3780);
        imagem.setDotsPerMeterY(3780);
        return imagem;
    }();
    return medidor;
}

// A blank between "R$" and the amount after it becomes a non-breaking one, so that a wrapped
// line never leaves the currency at the end of one line and its amount on the next.
QString ColaMoeda(const QString& texto)
{
    // The lookahead leaves the sign or digit out of the match, so only "R$ " is replaced: "R$ -5"
    // is glued, "R$ valor" is not.
    static const QRegularExpression moeda(QStringLiteral("R\\$ (?=[-+]?[0-9])"));
    if (!texto.contains(QStringLiteral("R$ ")))
        return texto;
    QString colado = texto;
    return colado.replace(moeda, QStringLiteral("R$\u00A0"));
}

int Bandeiras(Qt::Alignment alinhamento, bool quebra)
{
    return static_cast<int>(alinhamento) | (quebra ? Qt::TextWordWrap : 0);
}

} // namespace

double TBandaRelatorio::Altura() const
{
    // The band's own height is a minimum; an element reaching further down makes the band taller.
    double fundo = altura_;
    for (const TElementoBanda& e : elementos_)
        fundo = std::max(fundo, e.Area.bottom());
    return fundo;
}

double TBandaRelatorio::LarguraTexto(const QString& texto, const QFont& fonte)
{
    return QFontMetricsF(fonte, &Medidor()).horizontalAdvance(texto);
}

double TBandaRelatorio::AlturaTexto(const QString& texto, const QFont& fonte, double largura, bool quebra)
{
    const QFontMetricsF medidas(fonte, &Medidor());
    // An empty text still takes one line.
    if (texto.isEmpty())
        return medidas.height();
    // The height of 1e6 leaves room for any wrapped text, and the width is held at 1 or more in
    // case zero or less is passed.
    const QRectF area = medidas.boundingRect(
        QRectF(0, 0, std::max(1.0, largura), 1e6), Bandeiras(Qt::AlignLeft | Qt::AlignTop, quebra), texto);
    return std::max(area.height(), medidas.height());
}

QFont TBandaRelatorio::Fonte(const QString& familia, double pixels, bool negrito, bool italico)
{
    // Substitutions are application-wide in Qt, so registering them once, on the first call, is
    // enough.
    static const bool substituicoes = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"), { QStringLiteral("Liberation Sans") });
        QFont::insertSubstitutions(QStringLiteral("Arial Narrow"), { QStringLiteral("Liberation Sans Narrow") });
        QFont::insertSubstitutions(QStringLiteral("Courier New"), { QStringLiteral("Liberation Mono") });
        QFont::insertSubstitutions(QStringLiteral("Lucida Console"),
            { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") });
        return true;
    }();
    Q_UNUSED(substituicoes);
    QFont fonte(familia);
    // setPixelSize needs a whole number above 0: 10.5 becomes 11, 10.4 becomes 10 and 0 becomes 1.
    fonte.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    // Hinting would fit glyphs to each device's pixel grid, so widths measured at 96 dpi might not
    // hold on a printer.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    return fonte;
}

double TBandaRelatorio::Texto(double x, double y, double w, const QString& texto, const QFont& fonte,
    Qt::Alignment alinhamento, bool quebra, const QColor& cor)
{
    // A negative w reaches to the right edge: with largura_ 700 and x 50 the width is 650.
    const double largura = w < 0 ? largura_ - x : w;
    const QString desenhado = quebra ? ColaMoeda(texto) : texto;
    // The glued text is measured because it is the one drawn and may wrap differently.
    const double altura = AlturaTexto(desenhado, fonte, largura, quebra);
    TElementoBanda e;
    e.Tipo = TElementoBanda::TTipo::Texto;
    e.Area = QRectF(x, y, largura, altura);
    e.Texto = desenhado;
    e.Fonte = fonte;
    e.Alinhamento = Bandeiras(alinhamento | Qt::AlignTop, quebra);
    e.Cor = cor;
    elementos_.push_back(e);
    return altura;
}

void TBandaRelatorio::Linha(double y, bool tracejada, double x, double w)
{
    TElementoBanda e;
    e.Tipo = TElementoBanda::TTipo::Linha;
    e.Area = QRectF(x, y, w < 0 ? largura_ - x : w, 1);
    e.Tracejada = tracejada;
    elementos_.push_back(e);
}

void TBandaRelatorio::Imagem(const QRectF& area, const QImage& imagem)
{
    TElementoBanda e;
    e.Tipo = TElementoBanda::TTipo::Imagem;
    e.Area = area;
    e.Imagem = imagem;
    elementos_.push_back(e);
}

void TBandaRelatorio::Retangulo(const QRectF& area)
{
    TElementoBanda e;
    e.Tipo = TElementoBanda::TTipo::Retangulo;
    e.Area = area;
    elementos_.push_back(e);
}

void TBandaRelatorio::Desenha(QPainter& pintor) const
{
    for (const TElementoBanda& e : elementos_) {
        switch (e.Tipo) {
        case TElementoBanda::TTipo::Texto:
            pintor.setFont(e.Fonte);
            pintor.setPen(e.Cor);
            pintor.drawText(e.Area, e.Alinhamento, e.Texto);
            break;
        case TElementoBanda::TTipo::Linha: {
            QPen caneta(Qt::black, 1, e.Tracejada ? Qt::DotLine : Qt::SolidLine);
            pintor.setPen(caneta);
            // Half a unit down centres the 1-unit pen in the area: at y 10 the line covers 10 to
            // 11.
            const double meio = e.Area.top() + 0.5;
            pintor.drawLine(QPointF(e.Area.left(), meio), QPointF(e.Area.right(), meio));
            break;
        }
        case TElementoBanda::TTipo::Imagem:
            // The image is stretched to the area, whatever its proportions.
            pintor.drawImage(e.Area, e.Imagem);
            break;
        case TElementoBanda::TTipo::Retangulo:
            pintor.fillRect(e.Area, Qt::black);
            break;
        }
    }
}

double TColunaBanda::Texto(
    const QString& texto, const QFont& fonte, Qt::Alignment alinhamento, const QColor& cor, bool quebra)
{
    const double altura = banda_.Texto(x_, y_, largura_, texto, fonte, alinhamento, quebra, cor);
    y_ += altura;
    return altura;
}

void TColunaBanda::Linha(bool tracejada)
{
    // From y_ 20 the line takes 21 to 22 and the next element starts at 23, leaving one unit free
    // on each side.
    banda_.Linha(y_ + 1, tracejada, x_, largura_);
    y_ += 3;
}
