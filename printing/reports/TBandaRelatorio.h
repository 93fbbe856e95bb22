#pragma once
// One band of a report form: what it draws (texts, rules, pictures and black rectangles for QR
// codes and barcodes) in its own coordinates, design pixels at 96 dpi from its top left corner.
// The band is as tall as its lowest element, or as the height given, whichever is more.
// TColunaBanda places texts one under the other in a column of the band.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

struct TElementoBanda {
    enum class TTipo { Texto, Linha, Imagem, Retangulo };
    TTipo Tipo = TTipo::Texto;
    QRectF Area;
    QString Texto;
    QFont Fonte;
    int Alinhamento = 0;
    QColor Cor = Qt::black;
    bool Tracejada = false;
    QImage Imagem;
};

class TBandaRelatorio {
public:
    explicit TBandaRelatorio(double largura = 0)
        : largura_(largura)
    {
    }

    double Largura() const { return largura_; }
    double Altura() const;
    // The least height of the band.
    void DefineAltura(double altura) { altura_ = altura; }

    // A text in the column from x, w wide (the band's width without w): words wrap onto new lines
    // unless `quebra` is off, an amount always on the line of its "R$". Returns the height the text
    // takes.
    double Texto(double x, double y, double w, const QString& texto, const QFont& fonte,
        Qt::Alignment alinhamento = Qt::AlignLeft, bool quebra = true, const QColor& cor = Qt::black);
    // A horizontal rule across the band (or from x, w wide), solid or dotted.
    void Linha(double y, bool tracejada = false, double x = 0, double w = -1);
    // The picture drawn into the area (scaled to it).
    void Imagem(const QRectF& area, const QImage& imagem);
    void Retangulo(const QRectF& area);

    const std::vector<TElementoBanda>& Elementos() const { return elementos_; }
    // Draws the band with its top left corner at the painter's origin.
    void Desenha(QPainter& pintor) const;

    // The width and height of a text in a font, measured at 96 dpi.
    static double LarguraTexto(const QString& texto, const QFont& fonte);
    static double AlturaTexto(const QString& texto, const QFont& fonte, double largura, bool quebra);
    // The font of the forms by pixel size; the design families missing on this system take their
    // metric twins (Arial, Arial Narrow, Courier New, Lucida Console).
    static QFont Fonte(const QString& familia, double pixels, bool negrito = false, bool italico = false);

private:
    double largura_ = 0;
    double altura_ = 0;
    std::vector<TElementoBanda> elementos_;
};

class TColunaBanda {
public:
    TColunaBanda(TBandaRelatorio& banda, double x, double largura, double y = 0)
        : banda_(banda)
        , x_(x)
        , largura_(largura)
        , y_(y)
    {
    }

    double Texto(const QString& texto, const QFont& fonte, Qt::Alignment alinhamento = Qt::AlignLeft,
        const QColor& cor = Qt::black, bool quebra = true);
    void Linha(bool tracejada = false);
    void Espaco(double altura) { y_ += altura; }
    double Y() const { return y_; }
    double X() const { return x_; }
    double Largura() const { return largura_; }

private:
    TBandaRelatorio& banda_;
    double x_;
    double largura_;
    double y_;
};
