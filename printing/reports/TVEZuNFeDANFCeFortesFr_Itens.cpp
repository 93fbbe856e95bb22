// The DANFCe form's column legend and item lines: the item's figures sit in the legend's columns.

#include "printing/reports/TVEZuNFeDANFCeFortesFr.h"

#include "fiscal/model/TNFe.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"

namespace {

const TCurrency Zero(0);

} // namespace

// Builds the column layout on first use and keeps it in the mutable colunas_, so the legend and
// the items of one width share the same positions. A call with another width replaces the layout,
// which ends the life of a reference returned earlier.
const TColunasItemDANFCe& TVEZuNFeDANFCeFortesFr::Colunas(double largura) const
{
    if (!colunas_ || colunas_->Largura() != largura)
        colunas_.emplace(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 8, true), largura);
    return *colunas_;
}

bool TVEZuNFeDANFCeFortesFr::Legenda(TBandaRelatorio& b) const
{
    if (resumido_)
        return false;
    const TColunasItemDANFCe& colunas = Colunas(b.Largura());
    b.Texto(0, 2, -1, colunas.Legenda(), colunas.FonteLegenda(), Qt::AlignRight, false);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::Item(TBandaRelatorio& b, int indice) const
{
    const TDetCollectionItem& item = nfe_.Det[indice];
    const auto& p = item.Prod;
    const QFont& fonte = c_.FonteLinhaItem;
    const QString inicio
        = TVEZuNFeDANFCEClass::ZeroEsquerda(p.nItem, 3) + u' ' + c_.ManterCodigo(p.cEAN, p.cProd) + u' ';
    const QString descricao = p.xProd.trimmed();
    const QString qtde = c_.FormatarQuantidade(p.qCom);
    const QString unidade = p.uCom.trimmed();
    const QString preco = c_.FormatarValorUnitario(p.vUnCom);
    const QString valor = TVEZuNFeDANFCEClass::FormatarValor(p.vProd);
    const double largura = b.Largura();
    const TColunasItemDANFCe& colunas = Colunas(largura);
    TColunaBanda coluna(b, 0, largura);
    // The values in the legend's columns, on a line of their own or after the description.
    auto valores = [&] { return colunas.DesenhaValores(b, coluna.Y(), fonte, qtde, unidade, preco, valor); };
    if (c_.ImprimeEmUmaLinha()) {
        // The description as long as it fits before the first value.
        const double fim = TColunasItemDANFCe::FimDescricao(valores(), fonte);
        // The values are already on this line, because their positions decide where the
        // description has to end. Both share one Y, so the column moves down only once, by the
        // height of the description.
        coluna.Espaco(b.Texto(
            0, coluna.Y(), fim, TColunasItemDANFCe::Cabe(inicio + descricao, fonte, fim), fonte, Qt::AlignLeft, false));
    } else {
        if (c_.ImprimeEmDuasLinhas()) {
            // The description as long as makes the line first reach the memo's width less 40 pixels.
            int n = 10;
            QString linha;
            // The text grows one character at a time from 10. A description of 12 characters is
            // tried with 10, 11 and 12 and then the loop stops; one of 5 is taken whole in the
            // first pass, as left(10) returns all of it.
            do {
                linha = inicio + descricao.left(n);
            } while (TBandaRelatorio::LarguraTexto(linha, fonte) < largura - 40 && ++n <= descricao.size());
            coluna.Texto(TColunasItemDANFCe::Cabe(linha, fonte, largura), fonte, Qt::AlignLeft, Qt::black, false);
        } else {
            QString texto = inicio + descricao;
            const QString adicional = c_.ManterinfAdProd(nfe_, indice);
            if (!adicional.trimmed().isEmpty())
                texto += QString(adicional).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            coluna.Texto(texto, fonte);
        }
        // Drawing the values leaves the column where it was. The height of an empty line is
        // therefore added next; without it the adjustments would print over the values.
        valores();
        coluna.Espaco(TBandaRelatorio::AlturaTexto(QString(), fonte, largura, false));
    }
    if (c_.ImprimeDescAcrescItem)
        AjustesItem(b, coluna, indice);
    return true;
}

// The net value appears once, under the last adjustment printed. With a product value of 100, a
// discount of 10, freight of 5 and no surcharge, the discount line stands alone and the freight
// line is followed by a net of 95.
void TVEZuNFeDANFCeFortesFr::AjustesItem(TBandaRelatorio& b, TColunaBanda& coluna, int indice) const
{
    const auto& p = nfe_.Det[indice].Prod;
    const QFont& fonte = c_.FonteLinhaItem;
    const double largura = b.Largura();
    const TCurrency desconto = c_.CalcularValorDescontoItem(nfe_, indice);
    // vSeg and vOutro are printed as a single surcharge line.
    const TCurrency outros = p.vSeg + p.vOutro;
    // The label goes in the left half without moving the column; the amount then takes the same
    // line and moves it. The order matters, since y has to be read before the amount is written.
    auto ajuste = [&](const QString& rotulo, const QString& quantia, bool comLiquido, TCurrency liquido) {
        const double y = coluna.Y();
        b.Texto(0, y, largura / 2, rotulo, fonte, Qt::AlignLeft, false);
        coluna.Texto(quantia, fonte, Qt::AlignRight, Qt::black, false);
        if (comLiquido) {
            const double y2 = coluna.Y();
            b.Texto(0, y2, largura / 2, QStringLiteral("Valor Líquido"), fonte, Qt::AlignLeft, false);
            coluna.Texto(TVEZuNFeDANFCEClass::FormatarValor(liquido), fonte, Qt::AlignRight, Qt::black, false);
        }
    };
    if (desconto > Zero)
        ajuste(QStringLiteral("Desconto"), TVEZuNFeDANFCEClass::FormatarValor(desconto, QStringLiteral("-,0.00")),
            p.vFrete + outros <= Zero, p.vProd - desconto);
    if (p.vFrete > Zero)
        ajuste(QStringLiteral("Frete"), TVEZuNFeDANFCEClass::FormatarValor(p.vFrete, QStringLiteral("+,0.00")),
            outros <= Zero, p.vProd - desconto + p.vFrete);
    if (outros > Zero)
        ajuste(QStringLiteral("Acréscimo"), TVEZuNFeDANFCEClass::FormatarValor(outros, QStringLiteral("+,0.00")), true,
            p.vProd - desconto + p.vFrete + outros);
}
