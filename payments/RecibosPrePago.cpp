#include "payments/RecibosPrePago.h"

#include "core/TextoImpressao.h"
#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "core/TRecibo.h"
#include "printing/TDMImpressao.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

const QString Iguais(44, u'=');
const QString Tracos(44, u'-');

QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ #0.00"), valor);
}

QStringList Operador()
{
    const int codigo = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    const QString nome = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Nome : QString();
    return { QStringLiteral("Operador: ") + FormatFloat(QStringLiteral("000000"), codigo) + u'-'
            + EscapaTagsImpressao(nome.left(26)),
        QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora()) };
}

QString Cliente()
{
    return QStringLiteral("Cliente: ")
        + EscapaTagsImpressao(SessaoPrePago.CnpJCpf + QStringLiteral(" - ") + SessaoPrePago.Nome);
}

QString Texto(const nlohmann::ordered_json& objeto, const char* nome)
{
    const auto item = objeto.find(nome);
    if (item == objeto.end() || item->is_null())
        return QString();
    if (item->is_string())
        return QString::fromStdString(item->get<std::string>());
    return QString::fromStdString(item->dump());
}

QDateTime LeData(const QString& texto)
{
    for (const QString& formato : { QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
             QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("yyyy-MM-dd"),
             QStringLiteral("dd/MM/yyyy") }) {
        const QDateTime data = QDateTime::fromString(texto.left(formato.size()), formato);
        if (data.isValid())
            return data;
    }
    return QDateTime();
}

} // namespace

QList<TLinhaExtrato> LeExtratoPrePago(const QString& resposta)
{
    QString texto = resposta.trimmed();
    texto.replace(QStringLiteral("\"\"}]"), QStringLiteral("\"}]"));
    QList<TLinhaExtrato> linhas;
    const auto lista = nlohmann::ordered_json::parse(texto.toStdString(), nullptr, false);
    if (!lista.is_array())
        return linhas;
    for (const auto& item : lista) {
        if (!item.is_object())
            continue;
        TLinhaExtrato linha;
        linha.data = Texto(item, "data").left(20);
        linha.valor = Texto(item, "valor").left(10);
        linha.descricao = Texto(item, "descricao").left(30);
        linha.identificacao = Texto(item, "identificacao").left(1);
        linha.nvalor = StrToFloatDef(AjustaSeparadorDecimal(linha.valor), 0) / 100.0;
        linha.dData = LeData(linha.data);
        linha.sdata = linha.dData.isValid() ? FormatDateTime(QStringLiteral("ddmmm hh:nn"), linha.dData) : QString();
        linhas << linha;
    }
    std::stable_sort(
        linhas.begin(), linhas.end(), [](const TLinhaExtrato& a, const TLinhaExtrato& b) { return a.dData > b.dData; });
    return linhas;
}

QStringList ReciboRecargaPrePago()
{
    QStringList linhas;
    linhas << Iguais << QStringLiteral("             RECIBO DE RECARGA              ")
           << QStringLiteral("                Via da Loja                 ") << Tracos << Operador() << Tracos
           << Cliente() << QStringLiteral("Cartao: ") + EscapaTagsImpressao(SessaoPrePago.Cartao)
           << QStringLiteral("VALOR DA RECARGA: ") + Moeda(SessaoPrePago.ValorCredito) << QStringLiteral(" ")
           << QStringLiteral("Forma de pagamento: ") + EscapaTagsImpressao(SessaoPrePago.FormaPag)
           << EscapaTagsImpressao(SessaoPrePago.Hash) << Tracos << QStringLiteral(" ")
           << QStringLiteral("</corte_total>") << QStringLiteral(" ");
    linhas << Iguais << QStringLiteral("             RECIBO DE RECARGA              ")
           << QStringLiteral("              Via do Cliente                ") << Tracos << Operador() << Tracos
           << Cliente() << QStringLiteral("Cartao: ") + EscapaTagsImpressao(SessaoPrePago.Cartao)
           << QStringLiteral("VALOR DA RECARGA: ") + Moeda(SessaoPrePago.ValorCredito) << QStringLiteral(" ")
           << QStringLiteral("Forma de pagamento: ") + EscapaTagsImpressao(SessaoPrePago.FormaPag)
           << QStringLiteral("Saldo: ") + Moeda(SessaoPrePago.Saldo) << QStringLiteral(" ")
           << EscapaTagsImpressao(SessaoPrePago.Hash) << Tracos;
    return linhas;
}

QStringList ReciboCompraPrePago()
{
    const int venda = SessaoPrePago.Doc_Venda > 0 ? SessaoPrePago.Doc_Venda : SessaoVenda.iNota;
    QStringList linhas;
    linhas << Iguais << QStringLiteral("             VENDA PRE-PAGO                 ")
           << QStringLiteral("               Via da loja                  ") << Tracos << Operador() << Tracos
           << Cliente() << QStringLiteral("Cartao: ") + EscapaTagsImpressao(SessaoPrePago.Cartao)
           << QStringLiteral("Cupom: ") + QString::number(venda) << QStringLiteral(" ")
           << QStringLiteral("VALOR DO DEBITO: ") + Moeda(SessaoPrePago.ValorDebito) << QStringLiteral(" ")
           << EscapaTagsImpressao(SessaoPrePago.Hash) << Tracos;
    return linhas;
}

QStringList ReciboExtratoPrePago(const QList<TLinhaExtrato>& linhas, const QDate& inicio, const QDate& fim)
{
    auto data
        = [](const QDate& dia) { return FormatDateTime(QStringLiteral("dd/mmm/yyyy"), QDateTime(dia, QTime(0, 0))); };
    QStringList recibo;
    recibo << Iguais << QStringLiteral("           EXTRATO PRE-PAGO                 ") << Tracos << Operador() << Tracos
           << Cliente()
           << QStringLiteral("Cartao: ") + EscapaTagsImpressao(SessaoPrePago.Cartao) + QStringLiteral("   Saldo: ")
            + Moeda(SessaoPrePago.Saldo)
           << QStringLiteral("Pariodo: ") + data(inicio) + QStringLiteral(" a ") + data(fim) << Tracos
           << QStringLiteral("Descricao        D/C   Valor       Data     ") << Tracos;
    for (const TLinhaExtrato& linha : linhas)
        recibo << EscapaTagsImpressao(CompletaEspacos(linha.descricao, 16) + QStringLiteral("  ") + linha.identificacao)
                + Moeda(linha.nvalor).rightJustified(10) + QStringLiteral("   ") + CompletaEspacos(linha.sdata, 11);
    recibo << QString(44, u'*');
    return recibo;
}

bool ImprimeReciboPrePago(const QStringList& linhas)
{
    TRecibo recibo;
    recibo.Linhas = linhas;
    return DMImpressao && DMImpressao->ImprimeRecibo(recibo);
}

void GeraReciboCompra()
{
    if (!ImprimeReciboPrePago(ReciboCompraPrePago()))
        GravaLog(QStringLiteral("Recibo pré-pago não impresso"));
    MensagemEsc(QStringLiteral("Operação realizada com sucesso!"));
}
