#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TDMVendas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TItemRateio {
    int Codigo = 0;
    double Total = 0.0;
    QString SituacaoTrib;
    double Icms = 0.0;
    qint64 Parte = 0; // the share in cents
};

// Cents of an amount, truncated toward zero. The small margin keeps amounts that are whole cents in
// decimal (0.29, 1.15 ...) from losing a cent to their binary form.
qint64 CentavosTruncados(double valor)
{
    const double centavos = valor * 100.0;
    return static_cast<qint64>(centavos + (centavos < 0 ? -1e-6 : 1e-6));
}

// The index of the item that receives the remainder: the first item of the group (tax situation and ICMS rate)
// with the largest total; a tie goes to the larger rate.
size_t ItemDoResto(const std::vector<TItemRateio>& itens)
{
    struct TGrupo {
        QString SituacaoTrib;
        double Icms;
        double Total;
        size_t Primeiro;
    };
    std::vector<TGrupo> grupos;
    for (size_t i = 0; i < itens.size(); ++i) {
        const TItemRateio& item = itens[i];
        auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const TGrupo& g) {
            return g.SituacaoTrib.compare(item.SituacaoTrib, Qt::CaseInsensitive) == 0
                && std::abs(g.Icms - item.Icms) < 1e-9;
        });
        if (grupo == grupos.end())
            grupos.push_back({ item.SituacaoTrib, item.Icms, item.Total, i });
        else
            grupo->Total += item.Total;
    }
    const TGrupo* escolhido = nullptr;
    for (const TGrupo& grupo : grupos) {
        if (!escolhido || grupo.Total > escolhido->Total + 1e-9
            || (std::abs(grupo.Total - escolhido->Total) <= 1e-9 && grupo.Icms > escolhido->Icms))
            escolhido = &grupo;
    }
    return escolhido->Primeiro;
}

} // namespace

void TDMVendas::GravaRateio()
{
    const int cupom = DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    const double total = DMDados->tbNota->FieldByName(QStringLiteral("VLR_TOTAL")).AsFloat();
    const double ajuste = DMDados->tbNota->FieldByName(QStringLiteral("VLR_ACRESCIMO")).AsFloat()
        - DMDados->tbNota->FieldByName(QStringLiteral("VLR_DESCONTO")).AsFloat()
        + DMDados->tbNota->FieldByName(QStringLiteral("VLR_TAXA_ENTREGA")).AsFloat();
    TConexaoBanco& venda = DMDados->ConexaoVenda();
    const TResultadoSql linhas = venda.Consulta(
        QStringLiteral("SELECT COD_VND_ITEM, VLR_PRECO_TOTAL, FLG_SITUACAO_TRIB, VLR_ICMS FROM VND_ITEM "
                       "WHERE COD_VND_NOTA = :piCup AND ISNULL(CHK_EXCLUIDO, 'F') = 'F' ORDER BY COD_VND_ITEM"),
        { QStringLiteral("piCup") }, { cupom });
    std::vector<TItemRateio> itens;
    qint64 soma = 0;
    for (const auto& linha : linhas.Linhas) {
        TItemRateio item;
        item.Codigo = linha.value(0).toInt();
        item.Total = linha.value(1).toDouble();
        item.SituacaoTrib = linha.value(2).toString();
        item.Icms = linha.value(3).toDouble();
        // A sale of total 0 has no proportion to give: the whole adjustment goes to the remainder.
        item.Parte = std::abs(total) < 1e-9 ? 0 : CentavosTruncados(item.Total / total * ajuste);
        soma += item.Parte;
        itens.push_back(item);
    }
    if (itens.empty())
        return;
    const qint64 resto = std::llround(ajuste * 100.0) - soma;
    if (resto != 0)
        itens[ItemDoResto(itens)].Parte += resto;
    const bool real = !SessaoVenda.DescontoFidelidade;
    const QString atualiza = real
        ? QStringLiteral(
            "UPDATE VND_ITEM SET VLR_RATEIO = :pnRat, VLR_RATEIO_REAL = :pnRat WHERE COD_VND_ITEM = :piIte")
        : QStringLiteral("UPDATE VND_ITEM SET VLR_RATEIO = :pnRat WHERE COD_VND_ITEM = :piIte");
    // All the items get their share, or none does.
    cupomGrade_ = 0;
    venda.BeginTrans();
    try {
        for (const TItemRateio& item : itens)
            venda.Execute(atualiza, { QStringLiteral("pnRat"), QStringLiteral("piIte") },
                { static_cast<double>(item.Parte) / 100.0, item.Codigo });
        venda.CommitTrans();
    } catch (...) {
        venda.RollbackTrans();
        throw;
    }
}

void TDMVendas::ZeraDescontoItem(int Cupom)
{
    cupomGrade_ = 0;
    try {
        DMDados->ConexaoVenda().Execute(QStringLiteral("UPDATE VND_ITEM SET VLR_PRECO_CLI = 0, VLR_VALOR_LIST = 0, "
                                                       "FLG_TIPO_PRECO = NULL WHERE COD_VND_NOTA = :piCup"),
            { QStringLiteral("piCup") }, { Cupom });
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
}
