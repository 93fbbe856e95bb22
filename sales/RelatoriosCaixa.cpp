/*
 * Lays out two till reports as lists of text lines, from amounts the caller has already gathered;
 * it returns the lines and prints nothing. Both reports take the authorisation code and the Pix
 * switch from global state, and the print time from the clock. The count receipt also takes the
 * operator and the store from the session, while the sales summary takes its operator from the
 * record passed in.
 */
#include "sales/RelatoriosCaixa.h"

#include "core/TextoImpressao.h"
#include "core/FerramentasValores.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

namespace {

const QString Igual(44, QLatin1Char('='));
const QString Traco(44, QLatin1Char('-'));
const QString Pontilhado = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - ");
const QString Branco = QStringLiteral(" ");

// The moment the report is built, not the movement day, which the summary prints separately as its
// period.
QString Agora44()
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora());
}

QString Autorizado()
{
    return QString::number(SessaoVenda.Codigo_Autorizacao);
}

} // namespace

QStringList MontaComprovanteCaixa(const TContagemCaixa& contagem)
{
    // Without a logged operator the receipt shows code 0 and an empty name; without a company its
    // heading is empty.
    const int operador = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    const QString nome = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Nome : QString();
    const QString fantasia = SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString();
    // 100.00 in cash, 20.00 in cheques, 50.00 on cards and 10.00 in tickets give 180.00.
    const double total = contagem.Dinheiro + contagem.Cheque + contagem.Cartao + contagem.Ticket;
    // The name is cut to 26 characters before escaping, so the cut cannot split an escape; with a
    // code of up to seven digits the operator line stays within 44 printed columns. The labels of
    // the amounts are padded to 17 characters so that the amounts start in the same column. Pix
    // and cheque share one field, and only the label changes.
    return { Igual, QStringLiteral("<ce>") + EscapaTagsImpressao(fantasia) + QStringLiteral("</ce>"),
        QStringLiteral("              Valores do caixa              "), Traco,
        QStringLiteral("Operador: ") + QString::number(operador) + QLatin1Char('-')
            + EscapaTagsImpressao(nome.left(26)),
        QStringLiteral("Data: ") + Agora44(), QStringLiteral("Autorizado: ") + Autorizado(), Traco, Branco,
        QStringLiteral("DINHEIRO:        ") + FormataValor(12, contagem.Dinheiro),
        (ConfigPense.Ativo ? QStringLiteral("PIX:             ") : QStringLiteral("CHEQUE:          "))
            + FormataValor(12, contagem.Cheque),
        QStringLiteral("CARTAO:          ") + FormataValor(12, contagem.Cartao),
        QStringLiteral("TICKET:          ") + FormataValor(12, contagem.Ticket), Branco, Pontilhado, Branco,
        QStringLiteral("TOTAL INFORMADO: ") + FormataValor(12, total), Branco, Branco,
        QStringLiteral("Obs: _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"), Branco,
        QStringLiteral(" _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"), Branco, Branco, Branco,
        QStringLiteral("     -----------------------------------      "),
        QStringLiteral("                  Assinatura                  ") };
}

QStringList MontaResumoVendas(const TResumoVendas& r)
{
    // Prazo is left out here and added only in the last total: 100.00 in cash, 50.00 by TEF card
    // and 30.00 of Prazo give a subtotal of 150.00 and a total of 180.00. Discount, surcharge,
    // cancelled, supply and withdrawal amounts are printed but enter neither sum.
    const double subtotal = r.Dinheiro + r.Cheque + r.Tickets + r.Vale + r.Cartao;
    // One day serves as both ends of the printed period; midnight only completes the QDateTime
    // that the formatter takes.
    const QString dia = FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(r.Dia, QTime(0, 0)));
    auto valor
        = [](const char* rotulo, double quanto) { return QString::fromLatin1(rotulo) + FormataValor(14, quanto); };
    return { QStringLiteral("</c>"), Igual, QStringLiteral("           Apuracao de vendas               "), Traco,
        QStringLiteral("Operador: ") + QString::number(r.Operador) + QLatin1Char('-') + EscapaTagsImpressao(r.Nome),
        QStringLiteral("Data Emissao: ") + Agora44(), QStringLiteral("Autorizado..: ") + Autorizado(), Igual,
        QStringLiteral("Periodo...: ") + dia + QStringLiteral(" a ") + dia,
        QStringLiteral("Serie.....: ") + FormataInteiro(r.Serie, 8) + QStringLiteral("  Qtde NFC-e: ")
            + QString::number(r.Quantidade),
        QStringLiteral("NF Inicial: ") + FormataInteiro(r.NumeroInicial, 8) + QStringLiteral("    NF Final: ")
            + QString::number(r.NumeroFinal),
        Branco, Pontilhado, Branco, QStringLiteral("       Por Formas de Pagamento      "), Branco,
        valor("       DINHEIRO: ", r.Dinheiro),
        valor(ConfigPense.Ativo ? "       PIX:       " : "        CHEQUES:  ", r.Cheque),
        valor("       CARTAO/POS:", r.Tickets), valor("       CARTAO TEF:", r.Cartao),
        valor("       VOUCHER:   ", r.Vale), Branco, valor("       SUBTOTAL: ", subtotal), Branco, Branco,
        valor("       PRAZO:     ", r.Prazo), valor("       DESCONTO:  ", r.Desconto),
        valor("       ACRESCIMO: ", r.Acrescimo), valor("       CANCELADO: ", r.Cancelado),
        valor("       SUPRIMENTO:", r.Suprimento), valor("       SANGRIA :  ", r.Sangria), Branco, Traco, Branco,
        QStringLiteral("TOTAL DE VENDA: ") + FormataValor(12, subtotal + r.Prazo), Branco, Branco, Branco };
}
