#include "printing/reports/TColunasItemDANFCe.h"

#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TDFeReportFortes.h"

#include <algorithm>

namespace {

const QString ModeloLegenda = QStringLiteral("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total");

// A blank of the font: the least room between two values.
double Branco(const QFont& fonte)
{
    return TBandaRelatorio::LarguraTexto(QStringLiteral(" "), fonte);
}

} // namespace

TColunasItemDANFCe::TColunasItemDANFCe(const QFont& fonteLegenda, double largura)
    : fonteLegenda_(fonteLegenda)
    , largura_(largura)
    , legenda_(TDFeReportFortes::EspacejarTextoGrafico(fonteLegenda, ModeloLegenda, largura - 10))
    , inicioLegenda_(largura - TBandaRelatorio::LarguraTexto(legenda_, fonteLegenda))
{
    qsizetype desde = 0;
    for (const QString& cabecalho : { QStringLiteral("#"), QStringLiteral("Cód"), QStringLiteral("Descrição") })
        Faixa(cabecalho, desde);
    quantidade_ = Faixa(QStringLiteral("Qtd"), desde);
    unidade_ = Faixa(QStringLiteral("Un"), desde);
    valorUnitario_ = Faixa(QStringLiteral("Vl Unit."), desde);
    valorTotal_ = Faixa(QStringLiteral("Vl Total"), desde);
}

TColunasItemDANFCe::TFaixa TColunasItemDANFCe::Faixa(const QString& cabecalho, qsizetype& desde) const
{
    // A legend cut too short for a header leaves that column at the band's right end.
    const qsizetype posicao = legenda_.indexOf(cabecalho, desde);
    if (posicao < 0)
        return { largura_, largura_ };
    desde = posicao + cabecalho.size();
    return { inicioLegenda_ + TBandaRelatorio::LarguraTexto(legenda_.left(posicao), fonteLegenda_),
        inicioLegenda_ + TBandaRelatorio::LarguraTexto(legenda_.left(desde), fonteLegenda_) };
}

double TColunasItemDANFCe::DesenhaValores(TBandaRelatorio& banda, double y, const QFont& fonte,
    const QString& quantidade, const QString& unidade, const QString& valorUnitario, const QString& valorTotal) const
{
    const double branco = Branco(fonte);
    // A value in the room that ends at `fim`, as wide as the text and a little more, so that the
    // drawing never clips it.
    auto desenha = [&](double fim, const QString& texto) {
        const double w = TBandaRelatorio::LarguraTexto(texto, fonte);
        banda.Texto(fim - w - 2, y, w + 2, texto, fonte, Qt::AlignRight, false);
        return fim - w;
    };
    // From the right: each value ends at its header's end, or a blank before the value on its right.
    const double inicioTotal = desenha(valorTotal_.Fim, valorTotal);
    const double inicioUnitario = desenha(std::min(valorUnitario_.Fim, inicioTotal - branco), valorUnitario);
    const double larguraUnidade = TBandaRelatorio::LarguraTexto(unidade, fonte);
    const double fimUnidade = std::min((unidade_.Inicio + unidade_.Fim + larguraUnidade) / 2, inicioUnitario - branco);
    const double inicioUnidade = desenha(fimUnidade, unidade);
    return desenha(std::min(quantidade_.Fim, inicioUnidade - branco), quantidade);
}

double TColunasItemDANFCe::FimDescricao(double inicioValores, const QFont& fonte)
{
    return inicioValores - Branco(fonte);
}

QString TColunasItemDANFCe::Cabe(const QString& texto, const QFont& fonte, double largura)
{
    qsizetype n = texto.size();
    while (n > 0 && TBandaRelatorio::LarguraTexto(texto.left(n), fonte) > largura)
        --n;
    return texto.left(n).trimmed();
}
