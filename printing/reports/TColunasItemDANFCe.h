#pragma once
// The item columns of the DANFCe form. The legend "#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total" is
// spread over the band's width less 10 pixels and right-justified; an item's quantity, unit, unit
// price and value are then drawn under their headers, so that a reader (or a program reading the
// PDF) finds each figure in its column: a figure ends where its header ends, the unit stands
// centred under "Un". A value wider than its room pushes the ones on its left leftwards, so that
// no two ever touch, and the description ends a blank before the first of them.

#include <QFont>
#include <QString>

class TBandaRelatorio;

class TColunasItemDANFCe {
public:
    TColunasItemDANFCe(const QFont& fonteLegenda, double largura);

    double Largura() const { return largura_; }
    const QFont& FonteLegenda() const { return fonteLegenda_; }
    // The spread legend, drawn right-justified across the band.
    const QString& Legenda() const { return legenda_; }

    // Draws the four values at `y` and returns where the leftmost one starts.
    double DesenhaValores(TBandaRelatorio& banda, double y, const QFont& fonte, const QString& quantidade,
        const QString& unidade, const QString& valorUnitario, const QString& valorTotal) const;
    // Where the description must end so that it keeps a blank before the values.
    static double FimDescricao(double inicioValores, const QFont& fonte);
    // The longest start of the text that is at most `largura` wide in the font.
    static QString Cabe(const QString& texto, const QFont& fonte, double largura);

private:
    struct TFaixa {
        double Inicio = 0;
        double Fim = 0;
    };
    // The place of a header of the spread legend, found from `desde` on.
    TFaixa Faixa(const QString& cabecalho, qsizetype& desde) const;

    QFont fonteLegenda_;
    double largura_ = 0;
    QString legenda_;
    double inicioLegenda_ = 0;
    TFaixa quantidade_;
    TFaixa unidade_;
    TFaixa valorUnitario_;
    TFaixa valorTotal_;
};
