// The receipt-printer component's simple tags: the bytes of the current dialect each becomes, and
// the font state that follows them.

#include "printing/TVEZuPosPrinter.h"

#include "printing/TVEZuPosPrinterClass.h"

#include <QHash>

namespace {

// The simple tags of the language, found by one look-up instead of a comparison with each name.
enum class TTagSimples {
    Nenhuma,
    LigaExpandido,
    DesligaExpandido,
    LigaAlturaDupla,
    DesligaAlturaDupla,
    LigaNegrito,
    DesligaNegrito,
    LigaSublinhado,
    DesligaSublinhado,
    LigaCondensado,
    DesligaCondensado,
    LigaItalico,
    DesligaItalico,
    FonteNormal,
    FonteA,
    FonteB,
    LigaInvertido,
    DesligaInvertido,
    AlinhaEsquerda,
    AlinhaCentro,
    AlinhaDireita,
    LinhaSimples,
    LinhaDupla,
    PularLinhas,
    Logo,
    Corte,
    CorteParcial,
    CorteTotal,
    AbreGaveta,
    Beep,
    Zera,
    PulaLinha,
    RetornoCarro,
    Reset,
    LigaModoPagina,
    DesligaModoPagina,
    ImprimePagina,
    ConfiguraModoPagina,
};

TTagSimples TagSimples(const QByteArray& tag)
{
    static const QHash<QByteArray, TTagSimples> tags = {
        { "<e>", TTagSimples::LigaExpandido },
        { "</e>", TTagSimples::DesligaExpandido },
        { "<a>", TTagSimples::LigaAlturaDupla },
        { "</a>", TTagSimples::DesligaAlturaDupla },
        { "<n>", TTagSimples::LigaNegrito },
        { "</n>", TTagSimples::DesligaNegrito },
        { "<s>", TTagSimples::LigaSublinhado },
        { "</s>", TTagSimples::DesligaSublinhado },
        { "<c>", TTagSimples::LigaCondensado },
        { "</c>", TTagSimples::DesligaCondensado },
        { "<i>", TTagSimples::LigaItalico },
        { "</i>", TTagSimples::DesligaItalico },
        { "</fn>", TTagSimples::FonteNormal },
        { "</fa>", TTagSimples::FonteA },
        { "</fb>", TTagSimples::FonteB },
        { "<in>", TTagSimples::LigaInvertido },
        { "</in>", TTagSimples::DesligaInvertido },
        { "</ae>", TTagSimples::AlinhaEsquerda },
        { "</ce>", TTagSimples::AlinhaCentro },
        { "</ad>", TTagSimples::AlinhaDireita },
        { "</linha_simples>", TTagSimples::LinhaSimples },
        { "</linha_dupla>", TTagSimples::LinhaDupla },
        { "</pular_linhas>", TTagSimples::PularLinhas },
        { "</logo>", TTagSimples::Logo },
        { "</corte>", TTagSimples::Corte },
        { "</corte_parcial>", TTagSimples::CorteParcial },
        { "</corte_total>", TTagSimples::CorteTotal },
        { "</abre_gaveta>", TTagSimples::AbreGaveta },
        { "</beep>", TTagSimples::Beep },
        { "</zera>", TTagSimples::Zera },
        { "</lf>", TTagSimples::PulaLinha },
        { "</cr>", TTagSimples::RetornoCarro },
        { "</reset>", TTagSimples::Reset },
        { "<mp>", TTagSimples::LigaModoPagina },
        { "</mp>", TTagSimples::DesligaModoPagina },
        { "</mp_imprimir>", TTagSimples::ImprimePagina },
        { "</mp_configurar>", TTagSimples::ConfiguraModoPagina },
    };
    return tags.value(tag, TTagSimples::Nenhuma);
}

} // namespace

QByteArray TVEZuPosPrinter::TraducaoTag(const QByteArray& tag)
{
    TVEZuPosPrinterClass& d = *posPrinter_;
    const TVEZuPosComandos& c = d.Cmd;
    switch (TagSimples(tag)) {
    case TTagSimples::LigaExpandido:
        return d.ComandoFonte(ftExpandido, true);
    case TTagSimples::DesligaExpandido:
        return d.ComandoFonte(ftExpandido, false);
    case TTagSimples::LigaAlturaDupla:
        return d.ComandoFonte(ftAlturaDupla, true);
    case TTagSimples::DesligaAlturaDupla:
        return d.ComandoFonte(ftAlturaDupla, false);
    case TTagSimples::LigaNegrito:
        return d.ComandoFonte(ftNegrito, true);
    case TTagSimples::DesligaNegrito:
        return d.ComandoFonte(ftNegrito, false);
    case TTagSimples::LigaSublinhado:
        return d.ComandoFonte(ftSublinhado, true);
    case TTagSimples::DesligaSublinhado:
        return d.ComandoFonte(ftSublinhado, false);
    case TTagSimples::LigaCondensado:
        return d.ComandoFonte(ftCondensado, true);
    case TTagSimples::DesligaCondensado:
        return d.ComandoFonte(ftCondensado, false);
    case TTagSimples::LigaItalico:
        return d.ComandoFonte(ftItalico, true);
    case TTagSimples::DesligaItalico:
        return d.ComandoFonte(ftItalico, false);
    case TTagSimples::FonteNormal:
        return c.FonteNormal;
    case TTagSimples::FonteA:
        return d.ComandoFonte(ftFonteB, false);
    case TTagSimples::FonteB:
        return d.ComandoFonte(ftFonteB, true);
    case TTagSimples::LigaInvertido:
        return d.ComandoFonte(ftInvertido, true);
    case TTagSimples::DesligaInvertido:
        return d.ComandoFonte(ftInvertido, false);
    case TTagSimples::AlinhaEsquerda:
        return c.AlinhadoEsquerda;
    case TTagSimples::AlinhaCentro:
        return c.AlinhadoCentro;
    case TTagSimples::AlinhaDireita:
        return c.AlinhadoDireita;
    case TTagSimples::LinhaSimples:
        return QByteArray(qMax(0, Colunas()), '-');
    case TTagSimples::LinhaDupla:
        return QByteArray(qMax(0, Colunas()), '=');
    case TTagSimples::PularLinhas:
        return d.ComandoPuloLinhas(LinhasEntreCupons);
    case TTagSimples::Logo:
        return ConfigLogo.IgnorarLogo ? QByteArray() : d.ComandoLogo();
    case TTagSimples::Corte:
        return TraducaoTag(TipoCorte == ctParcial ? "</corte_parcial>" : "</corte_total>");
    case TTagSimples::CorteParcial:
        return d.ComandoPuloLinhas(LinhasEntreCupons) + (CortaPapel ? c.CorteParcial : QByteArray());
    case TTagSimples::CorteTotal:
        return d.ComandoPuloLinhas(LinhasEntreCupons) + (CortaPapel ? c.CorteTotal : QByteArray());
    case TTagSimples::AbreGaveta:
        return d.ComandoGaveta(1);
    case TTagSimples::Beep:
        return c.Beep;
    case TTagSimples::Zera:
        return c.Zera + d.ComandoInicializa();
    case TTagSimples::PulaLinha:
        return d.ComandoPuloLinhas(1);
    case TTagSimples::RetornoCarro:
        return QByteArray(1, '\x0D');
    case TTagSimples::Reset:
        return c.Zera;
    case TTagSimples::LigaModoPagina:
        return c.LigaModoPagina;
    case TTagSimples::DesligaModoPagina:
        return c.ImprimePagina + c.DesligaModoPagina;
    case TTagSimples::ImprimePagina:
        return c.ImprimePagina;
    case TTagSimples::ConfiguraModoPagina:
        return d.ComandoConfiguraModoPagina();
    case TTagSimples::Nenhuma:
        break;
    }
    return QByteArray();
}

void TVEZuPosPrinter::AtualizarEstadoFonte(const QByteArray& tag)
{
    static const struct {
        TTagSimples Tag;
        TVEZuPosTipoFonte Fonte;
        bool Liga;
    } fontes[] = { { TTagSimples::LigaExpandido, ftExpandido, true },
        { TTagSimples::DesligaExpandido, ftExpandido, false }, { TTagSimples::LigaAlturaDupla, ftAlturaDupla, true },
        { TTagSimples::DesligaAlturaDupla, ftAlturaDupla, false }, { TTagSimples::LigaNegrito, ftNegrito, true },
        { TTagSimples::DesligaNegrito, ftNegrito, false }, { TTagSimples::LigaSublinhado, ftSublinhado, true },
        { TTagSimples::DesligaSublinhado, ftSublinhado, false }, { TTagSimples::LigaCondensado, ftCondensado, true },
        { TTagSimples::DesligaCondensado, ftCondensado, false }, { TTagSimples::LigaItalico, ftItalico, true },
        { TTagSimples::DesligaItalico, ftItalico, false }, { TTagSimples::LigaInvertido, ftInvertido, true },
        { TTagSimples::DesligaInvertido, ftInvertido, false }, { TTagSimples::FonteB, ftFonteB, true },
        { TTagSimples::FonteA, ftFonteB, false } };
    const TTagSimples simples = TagSimples(tag);
    for (const auto& fonte : fontes) {
        if (fonte.Tag == simples)
            FonteStatus.Define(fonte.Fonte, fonte.Liga);
    }
    switch (simples) {
    case TTagSimples::AlinhaEsquerda:
        Alinhamento = alEsquerda;
        break;
    case TTagSimples::AlinhaCentro:
        Alinhamento = alCentro;
        break;
    case TTagSimples::AlinhaDireita:
        Alinhamento = alDireita;
        break;
    case TTagSimples::LigaModoPagina:
        ModoPagina = true;
        break;
    case TTagSimples::DesligaModoPagina:
        ModoPagina = false;
        break;
    case TTagSimples::FonteNormal:
        FonteStatus = { ftNormal };
        break;
    case TTagSimples::Zera:
    case TTagSimples::Reset:
        Inicializada = simples == TTagSimples::Zera;
        for (TVEZuPosTipoFonte f :
            { ftCondensado, ftExpandido, ftNegrito, ftSublinhado, ftInvertido, ftItalico, ftAlturaDupla })
            FonteStatus.Exclui(f);
        break;
    default:
        break;
    }
    FonteStatus.Inclui(ftNormal);
}
