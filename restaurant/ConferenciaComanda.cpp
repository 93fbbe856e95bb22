#include "restaurant/ConferenciaComanda.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TextoImpressao.h"
#include "core/TUsuario.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "restaurant/ItensConferencia.h"

#include <cmath>

namespace {

QString Linha(QChar caractere, int largura)
{
    return QString(largura, caractere);
}

QString Valor(double valor)
{
    return FormatFloat(QStringLiteral("0.00"), valor);
}

// Quantity, price and total in the columns of the item line.
QString Colunas(double quantidade, double preco, double total)
{
    return QuantidadeConferencia(quantidade).rightJustified(24, u' ') + Valor(preco).rightJustified(8, u' ')
        + Valor(total).rightJustified(8, u' ');
}

int Operador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

} // namespace

QString QuantidadeConferencia(double quantidade)
{
    const bool inteira = std::fabs(quantidade - std::round(quantidade)) < 0.0005;
    return FormatFloat(inteira ? QStringLiteral("0") : QStringLiteral("0.000"), quantidade);
}

QStringList LinhasConferencia(
    const QList<TItemConferencia>& itens, bool analitico, const QString& comandas, int pagantes)
{
    QStringList l;
    l << QStringLiteral("</c>") << QStringLiteral("</zera>") << QString()
      << QStringLiteral("<ce>") + EscapaTagsImpressao(DadosEmitente.RAZAO.left(40).trimmed()) + QStringLiteral("</ce>")
      << QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Agora())
            + QStringLiteral("   Operador: ") + FormatFloat(QStringLiteral("000000"), Operador())
      << Linha(u'-', 42) << QStringLiteral("<e><ce>CONFERENCIA DE CONTA</ce>");
    QString cabecalho = QStringLiteral("COMANDAS:   ") + EscapaTagsImpressao(comandas.trimmed());
    while (!cabecalho.isEmpty()) {
        l << QStringLiteral("</fn>") + cabecalho.left(42);
        cabecalho = cabecalho.mid(42).trimmed();
    }
    l << Linha(u'=', 42) << QStringLiteral("Produto      Qtde     Preco          Total") << Linha(u'-', 42);
    double subtotal = 0.0;
    double servico = 0.0;
    for (const TItemConferencia& item : itens) {
        if (analitico)
            l << QStringLiteral("<ae>CM:") + FormatFloat(QStringLiteral("0000"), item.Comanda) + QLatin1Char(' ')
                    + FormatDateTime(QStringLiteral("hh:nn"), item.Hora) + QStringLiteral(" - ATD:")
                    + EscapaTagsImpressao(item.Atendente.left(20));
        l << FormatFloat(QStringLiteral("000000"), item.Produto) + QLatin1Char('-')
                + EscapaTagsImpressao(RemoveAcentos(item.Descricao).left(35))
          << Colunas(item.Quantidade, item.Preco, item.PrecoTotal);
        if (analitico)
            l << Linha(u'-', 42);
        subtotal += item.Quantidade * item.Preco;
        if (item.Servico > 0)
            servico += item.Servico;
    }
    const QString legenda = ParametrosSistema.CaptionServico.trimmed();
    const int largura = legenda.size() >= 11 && legenda.size() <= 15 ? legenda.size() : 11;
    auto total = [&](const QString& rotulo, double valor) {
        return QStringLiteral("<a>") + rotulo.leftJustified(largura, u'.') + QStringLiteral(": ") + Valor(valor);
    };
    l << QStringLiteral(" ");
    if (servico > 0)
        l << total(QStringLiteral("SUB TOTAL"), subtotal) << total(legenda.toUpper(), servico) << QStringLiteral(" ");
    l << total(QStringLiteral("VALOR TOTAL"), subtotal + servico) + QStringLiteral("</fn>");
    if (pagantes > 0)
        l << QString()
          << QStringLiteral("Rateio para %1 pessoas: ").arg(pagantes) + Valor((subtotal + servico) / pagantes);
    l << QStringLiteral(" ") << QStringLiteral(" ") << Linha(u'-', 41)
      << QStringLiteral("AGUARDE EMISSAO DA NOTA FISCAL ELETRONICA") << Linha(u'-', 41);
    if (!ParametrosSistema.MensagemAdicionalConferencia.trimmed().isEmpty()) {
        for (const QString& parte : ParametrosSistema.MensagemAdicionalConferencia.split(u'|'))
            l << QStringLiteral("<a><ce>") + parte.trimmed() + QStringLiteral("</ce>");
    }
    l << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("</corte_parcial>");
    return l;
}

QStringList LinhasOrcamento(const TCabecalhoOrcamento& cabecalho, const QList<TItemConferencia>& itens)
{
    QStringList l;
    const QString vendedor = cabecalho.Funcionario > 0 ? cabecalho.Vendedor : QStringLiteral("NAO INFORMADO");
    l << Linha(u'=', 44) << QStringLiteral(" DOCUMENTO AUXILIAR DE VENDA - ORCAMENTO  ") << Linha(u'-', 44)
      << QStringLiteral(" NAO E VALIDO COMO RECIBO E COMO GARANTIA ")
      << QStringLiteral("  DE MERCADORIA - NAO COMPROVA PAGAMENTO  ") << Linha(u'=', 44)
      << QStringLiteral("NOME: ") + EscapaTagsImpressao(cabecalho.Contato)
      << QStringLiteral("CPF/CNPJ: ") + EscapaTagsImpressao(cabecalho.CnpjCpf) + QStringLiteral("  TEL: ")
            + EscapaTagsImpressao(cabecalho.Telefone)
      << QStringLiteral("= = = = = = = = = = = = = = = = = = = = = ==")
      << QStringLiteral("NUMERO DO DOCUMENTO: ") + FormatFloat(QStringLiteral("0000000000"), cabecalho.Comanda)
      << QStringLiteral("VENDEDOR: ") + FormatFloat(QStringLiteral("000000"), cabecalho.Funcionario) + QLatin1Char('-')
            + EscapaTagsImpressao(vendedor)
      << Linha(u'-', 44);
    double total = 0.0;
    for (const TItemConferencia& item : itens) {
        if (item.Cancelado)
            continue;
        l << EscapaTagsImpressao(item.Barras.trimmed() + QLatin1Char('-') + RemoveAcentos(item.Descricao).left(30))
          << Colunas(item.Quantidade, item.Preco, item.Quantidade * item.Preco);
        total += item.Quantidade * item.Preco;
    }
    l << Linha(u'-', 44) << (QStringLiteral("  VALOR TOTAL:  ") + Valor(total)).rightJustified(40, u' ');
    if (!cabecalho.Obs.trimmed().isEmpty())
        l << Linha(u' ', 42) << QStringLiteral("* * * * * * * * * * * * * * * * * * * * **")
          << QStringLiteral("OBS:") + EscapaTagsImpressao(cabecalho.Obs.toUpper());
    l << QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - ") << QStringLiteral(" ")
      << QStringLiteral("   ***   NAO E UM DOCUMENTO FISCAL  ***") << QStringLiteral(" ") << QStringLiteral(" ")
      << QStringLiteral("</corte_total>");
    return l;
}
