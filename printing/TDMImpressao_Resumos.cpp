// The data module's text reports: the sales summary of a period and the preparation summary of
// one sale.

#include "core/FerramentasValores.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TextoImpressao.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/DialogoSalvarArquivo.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TImpressoraTexto.h"

namespace {

QString Linha(QChar caractere, int largura)
{
    return QString(largura, caractere);
}

// Centring is done by the caller through `antes`. "Relatorio de vendas" has 19 characters, so 11
// blanks before it and 14 after fill 44 columns. A title longer than the width is not cut.
QString Titulo(const QString& titulo, int antes, int largura)
{
    return (QString(antes, u' ') + titulo).leftJustified(largura, u' ');
}

// SUM over no rows gives NULL in SQL, so a period without sales prints as zero.
double Numero(const QVariant& valor)
{
    return valor.isNull() ? 0.0 : valor.toDouble();
}

// An integer padded on the right; a missing one (no sale in the period) as blanks.
QString InteiroOuBrancos(const QVariant& valor, int largura)
{
    return valor.isNull() ? QString(largura, u' ') : FormataInteiro(valor.toInt(), largura);
}

QString Data(const QDate& data)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(data, QTime(0, 0)));
}

// Sales of the whole days: from the first day's midnight up to, not including, the midnight
// after the last day, so that sales stamped with a time on the last day count.
const QString Periodo = QStringLiteral("data_emissao >= :pdIni AND data_emissao < :pdFim");

} // namespace

// Gathers four queries over the same period, then lays them out as text: heading and number range,
// totals per tax situation, totals per form of payment. The two blocks have different sources,
// sale items for the first and sale headers for the second; the period total is the sum of the
// item groups.
QStringList TDMImpressao::TextoResumoContabel(const QDate& dDatIni, const QDate& dDatFin)
{
    TConexaoBanco& banco = DMDados->ConexaoVenda();
    const QStringList nomes { QStringLiteral("pdIni"), QStringLiteral("pdFim") };
    // The end is bound as the day after the last one: 1 to 31 March becomes from 1 March 00:00 up
    // to, but not including, 1 April 00:00.
    const QVariantList valores { QDateTime(dDatIni, QTime(0, 0)), QDateTime(dDatFin.addDays(1), QTime(0, 0)) };
    // Gives the first row, or an empty one when the query returns nothing; `valor` below turns a
    // missing column into a null, so the layout needs no special case.
    const auto primeira = [&](const QString& sql) {
        const TResultadoSql r = banco.Consulta(sql, nomes, valores);
        return r.Linhas.isEmpty() ? QVector<QVariant>() : r.Linhas.first();
    };
    // Cancelled sales are summed apart, since the payment query leaves them out.
    const QVector<QVariant> cancelado
        = primeira(QStringLiteral("SELECT SUM(vlr_total) FROM vnd_nota WHERE chk_cupom_excluido = 'T' AND ") + Periodo);
    // Cancelled sales are not filtered out here, so their numbers count in the range and the
    // quantity. Sales without a number are not counted, and of several series the highest is
    // shown.
    const QVector<QVariant> faixa = primeira(
        QStringLiteral("SELECT MIN(nf_numero), MAX(nf_numero), COUNT(nf_numero), MAX(nf_serie) FROM vnd_nota WHERE ")
        + Periodo);
    // Situations other than T are brought to rate 0 so that each of them forms one group instead
    // of one per stored rate. T at 18 stays 18, another situation at 18 becomes 0, and a missing
    // rate counts as 0.
    const QString aliquota = QStringLiteral(
        "CASE WHEN i.flg_situacao_trib <> 'T' AND i.vlr_icms > 0 THEN 0 ELSE COALESCE(i.vlr_icms, 0) END");
    // The rate expression is repeated word for word in GROUP BY, because the selected column must
    // match the grouping. A group's value is the item total plus its share in vlr_rateio, with
    // missing parts taken as 0.
    const TResultadoSql grupos = banco.Consulta(QStringLiteral("SELECT i.flg_situacao_trib, ") + aliquota
            + QStringLiteral(", SUM(COALESCE(i.vlr_preco_total, 0) + COALESCE(i.vlr_rateio, 0)) "
                             "FROM vnd_item i INNER JOIN vnd_nota n ON n.cod_vnd_nota = i.cod_vnd_nota "
                             "WHERE i.chk_excluido = 'F' AND n.")
            + Periodo + QStringLiteral(" GROUP BY i.flg_situacao_trib, ") + aliquota
            + QStringLiteral(" ORDER BY i.flg_situacao_trib"),
        nomes, valores);
    // The voucher line: vouchers received as payment less the vouchers given as change.
    const QVector<QVariant> pagamentos = primeira(
        QStringLiteral(
            "SELECT SUM(COALESCE(vlr_dinheiro, 0) + COALESCE(vlr_troco, 0)), SUM(vlr_troco_solidario), "
            "SUM(vlr_cheque), "
            "SUM(vlr_cartao), SUM(vlr_tickets), SUM(COALESCE(vlr_vale, 0) - COALESCE(vlr_vale_gerado, 0)), "
            "SUM(vlr_desconto), SUM(vlr_acrescimo), SUM(vlr_prazo) FROM vnd_nota WHERE chk_cupom_excluido = 'F' AND ")
        + Periodo);
    const auto valor = [](const QVector<QVariant>& linha, int i) { return i < linha.size() ? linha[i] : QVariant(); };

    QStringList l;
    const TEmpresa* empresa = SessaoVenda.Empresa;
    // The 44 columns match the normal font width set for the receipt printer in
    // TComponentesImpressao. Without a company the line stays empty. The name is cut to 30
    // characters before escaping, so the limit counts the name's own characters. The `faixa`
    // columns are first number, last number, quantity and series, in that order.
    l << Linha(u'=', 44) << Titulo(QStringLiteral("Relatorio de vendas"), 11, 44) << Linha(u'-', 44)
      << (empresa ? EscapaTagsImpressao(empresa->CNPJ + u' ' + empresa->Razao.left(30)) : QString())
      << QStringLiteral("Data Emissao: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora())
      << QStringLiteral("Autorizado..: ") + FormatFloat(QStringLiteral("000000"), SessaoVenda.Codigo_Autorizacao)
      << Linha(u'=', 44) << QStringLiteral("Periodo...: ") + Data(dDatIni) + QStringLiteral(" a ") + Data(dDatFin)
      << QStringLiteral("Serie.....: ") + InteiroOuBrancos(valor(faixa, 3), 8) + QStringLiteral("  Qtde NFC-e: ")
            + QString::number(valor(faixa, 2).toInt())
      << QStringLiteral("NF Inicial: ") + InteiroOuBrancos(valor(faixa, 0), 8) + QStringLiteral("    NF Final: ")
            + (valor(faixa, 1).isNull() ? QString() : QString::number(valor(faixa, 1).toInt()))
      << Linha(u'-', 44) << QStringLiteral("             Por Aliquotas      ") << QStringLiteral(" ")
      << QStringLiteral("SIT. TRIBUTARIA   VALOR TOTAL    IMPOSTO") << QStringLiteral(" ");
    double total = 0.0;
    for (const QVector<QVariant>& g : grupos.Linhas) {
        const QString codigo = EscapaTagsImpressao(g.value(0).toString());
        const double taxa = Numero(g.value(1));
        const double soma = Numero(g.value(2));
        // Both forms fill 8 columns for a one-letter code: letter, blank, 5 for the rate and the
        // percent sign, or letter and 7 blanks. That keeps the amounts aligned.
        const QString coluna
            = codigo == QLatin1String("T") ? codigo + u' ' + FormataValor(5, taxa) + u'%' : codigo + QString(7, u' ');
        // The tax is worked out from the group's sum, not read from the items: 200.00 at 18 gives
        // 36.00, and a group at rate 0 gives 0.00.
        l << QString(4, u' ') + coluna + FormataValor(14, soma) + u' ' + FormataValor(13, soma * taxa / 100.0);
        total += soma;
    }
    const double doacoes = Numero(valor(pagamentos, 1));
    // The numbers passed to `valor` are positions in the payment SELECT, and the print order
    // differs from it, so a column added in the middle of the query moves the ones after it. The
    // POS line takes position 4, vlr_tickets, and the TEF line position 3, vlr_cartao. With
    // ConfigPense active the vlr_cheque amount is labelled PIX.
    l << QStringLiteral("</c>") << QStringLiteral(" ") << QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - ")
      << QStringLiteral(" ") << QStringLiteral("       Por Formas de Pagamento      ") << QStringLiteral(" ")
      << QStringLiteral("      DINHEIRO:  ") + FormataValor(14, Numero(valor(pagamentos, 0)))
      << (ConfigPense.Ativo ? QStringLiteral("      PIX:       ") : QStringLiteral("       CHEQUES:  "))
            + FormataValor(14, Numero(valor(pagamentos, 2)))
      << QStringLiteral("      CARTAO/POS:") + FormataValor(14, Numero(valor(pagamentos, 4)))
      << QStringLiteral("      CARTAO TEF:") + FormataValor(14, Numero(valor(pagamentos, 3)))
      << QStringLiteral("      PRAZO:     ") + FormataValor(14, Numero(valor(pagamentos, 8)))
      << QStringLiteral("      VOUCHER:   ") + FormataValor(14, Numero(valor(pagamentos, 5))) << QStringLiteral(" ")
      << QStringLiteral("       DESCONTO: ") + FormataValor(14, Numero(valor(pagamentos, 6)))
      << QStringLiteral("       ACRESCIMO:") + FormataValor(14, Numero(valor(pagamentos, 7)))
      << QStringLiteral("       CANCELADO:") + FormataValor(14, Numero(valor(cancelado, 0))) << QStringLiteral(" ")
      << Linha(u'-', 44) << QStringLiteral(" ") << QStringLiteral("TOTAL DO PERIODO: ") + FormataValor(12, total);
    // Donated change is shown when there is some, below the total and not added to it.
    if (doacoes > 0)
        l << QStringLiteral(" ") << Linha(u'-', 44) << QStringLiteral("TROCO SOLIDARIO:  ") + FormataValor(12, doacoes);
    l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
    return l;
}

QString TDMImpressao::NomeArquivoResumo(const QDate& dDatIni, const QDate& dDatFin)
{
    const auto dia
        = [](const QDate& d) { return FormatDateTime(QStringLiteral("ddmmyyyy"), QDateTime(d, QTime(0, 0))); };
    // For 1 to 31 March 2024 the name is ResumoVendas01032024_31032024.pdf.
    return QStringLiteral("ResumoVendas") + dia(dDatIni) + u'_' + dia(dDatFin) + QStringLiteral(".pdf");
}

QString TDMImpressao::ComExtensaoPdf(const QString& nome)
{
    // "Resumo.PDF" stays as typed and "Resumo" becomes "Resumo.pdf".
    return nome.contains(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? nome : nome + QStringLiteral(".pdf");
}

void TDMImpressao::ImprimeResumoContabel(bool Grava, const QDate& dDatIni, const QDate& dDatFin)
{
    // The text is built before the choice, so the printed and the saved summary have the same
    // lines.
    const QStringList linhas = TextoResumoContabel(dDatIni, dDatFin);
    if (!Grava) {
        PrintTextoNF_TK(linhas, 4, QString());
        return;
    }
    const QString arquivo = PerguntaArquivoSalvar(
        QStringLiteral("SaveDialog1"), QStringLiteral("Arquivos PDF|*.pdf"), NomeArquivoResumo(dDatIni, dDatFin));
    // No name means that the operator gave up, and nothing is written. The result of the saving
    // below is dropped because PrintTextoPDF logs its own failure.
    if (arquivo.isEmpty())
        return;
    (void)PrintTextoPDF(linhas, ComExtensaoPdf(arquivo), false);
}

bool TDMImpressao::PrintTextoPDF(const QStringList& Text, const QString& Arquivo, bool)
{
    try {
        // The unique_ptr also frees the document when a later step throws; the catch then logs the
        // reason and returns false.
        std::unique_ptr<TImpressoraTexto> pdf = CriaPdfTexto(Arquivo);
        pdf->IniciaDocumento(QString());
        int y = 0;
        for (const QString& linha : Text) {
            // Printer tags mean nothing in a PDF and would show as text, so each line is stripped
            // before it is drawn.
            const QString texto = TImpressao::RemoveTags(linha);
            pdf->DesenhaTexto(0, y, texto);
            // The step is the height of a fixed letter, so a line left empty once its tags are
            // gone still takes its space.
            y += pdf->AlturaTexto(QStringLiteral("A"));
        }
        pdf->EncerraDocumento();
        return true;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("PDF não gravado: ") + QString::fromUtf8(erro.what()));
        return false;
    }
}

QStringList TDMImpressao::TextoResumoItensSenha(int cupom)
{
    // The outer joins keep an item that has no product record or no observation; its missing texts
    // come out empty. An item whose cancelled flag is null counts as not cancelled, and the item
    // code keeps the order of entry.
    const TResultadoSql itens = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT n.ficha, i.cod_prod, p.descricao, i.qtde_saida, p.flg_unidade_venda, o.observacao "
                       "FROM vnd_item i INNER JOIN vnd_nota n ON n.cod_vnd_nota = i.cod_vnd_nota "
                       "LEFT JOIN produto p ON p.cod_prod = i.cod_prod "
                       "LEFT JOIN vnd_item_obs o ON o.cod_vnd_item = i.cod_vnd_item "
                       "WHERE i.cod_vnd_nota = :piCup AND COALESCE(i.chk_excluido, 'F') <> 'T' "
                       "ORDER BY i.cod_vnd_item"),
        { QStringLiteral("piCup") }, { cupom });
    QStringList l;
    // The heading starts with condensed type off and centring on. This ticket is laid out for 40
    // columns, not the 44 of the sales summary.
    l << QStringLiteral("</c>") << QStringLiteral("</ce>") << Linha(u'-', 40)
      << Titulo(QStringLiteral("RESUMO DE ITENS PARA PREPARO"), 5, 40) << Linha(u'=', 40)
      << QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora())
            + QStringLiteral(" Cupom: ") + QString::number(cupom)
      << Linha(u'-', 40) << QString(40, u' ');
    QString ficha;
    for (const QVector<QVariant>& item : itens.Linhas) {
        // The ticket number belongs to the sale, so it is the same on each row and keeping the
        // last is enough. With no items left to prepare it stays empty and the closing line prints
        // without a number.
        ficha = item.value(0).toString();
        // Left alignment is set again because the heading switched centring on. Product 37,
        // quantity 2 and unit UN print as "0037-", the description cut to 35 characters, two
        // blanks and "2UN".
        l << QStringLiteral("</ae>") + FormatFloat(QStringLiteral("0000"), item.value(1).toInt()) + u'-'
                + EscapaTagsImpressao(item.value(2).toString().left(35)) + QStringLiteral("  ")
                + FloatToStr(Numero(item.value(3))) + EscapaTagsImpressao(item.value(4).toString());
        // An observation gets its own bold line right under its item; an empty one adds no line.
        const QString observacao = item.value(5).toString();
        if (!observacao.isEmpty())
            l << QStringLiteral("</ae><n> ** ") + EscapaTagsImpressao(observacao) + QStringLiteral("</n>");
    }
    // The ticket number is centred, expanded, double height and bold; the three styles are
    // switched off again so that they do not carry over to the line below.
    l << Linha(u'-', 40)
      << QStringLiteral("</ce><e><a><n>Senha: ") + EscapaTagsImpressao(ficha) + QStringLiteral("</n></a></e>")
      << Linha(u'-', 40);
    return l;
}

void TDMImpressao::ImprimeResumoItensSenha(int cupom)
{
    // Queued in the background with the lines as they are now, so later changes to the sale do not
    // alter this ticket.
    PrintTextoNF_TK(TextoResumoItensSenha(cupom), 4, QString());
}
