#include "payments/tef/TTef.h"

#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "core/TModulosSistema.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConjuntoDados.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"

void SeparaViasTef(int indice, QStringList& cliente, QStringList& estabelecimento)
{
    const TItemTEF* item = SessaoVenda.TEF ? SessaoVenda.TEF->Item(indice) : nullptr;
    SeparaViasTextoTef(item ? item->Texto() : QString(), cliente, estabelecimento);
}

namespace {

std::unique_ptr<TTef> tefDaVenda; // what SessaoVenda.TEF points to, when made here

} // namespace

TTef& GaranteTefVenda()
{
    return GaranteObjetoRegistro(tefDaVenda, SessaoVenda.TEF);
}

void LiberaTefVenda()
{
    LiberaObjetoRegistro(tefDaVenda, SessaoVenda.TEF);
}

TTef::TTef() = default;

TTef::~TTef() = default;

int TTef::AddItem()
{
    Itens.push_back(std::make_unique<TItemTEF>());
    ++itemCount_;
    ++itemIndex_;
    return itemIndex_;
}

int TTef::AddProd()
{
    Produtos.push_back(std::make_unique<TProdutoTEF>());
    ++prodCount_;
    ++prodIndex_;
    return prodIndex_;
}

int TTef::AddProd(int codigo, const QString& descricao, double total, double qtde)
{
    const int indice = AddProd();
    TProdutoTEF& produto = *Produtos.back();
    produto.Codigo = codigo;
    produto.Descricao = DeWindows1252(ParaWindows1252(descricao).left(14));
    produto.Total = total;
    produto.Qtde = qtde;
    return indice;
}

void TTef::CarregaProdutos(TConjuntoDados& dataSet)
{
    ClearProd();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        AddProd(dataSet.FieldByName(QStringLiteral("COD_PROD")).AsInteger(),
            dataSet.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
            dataSet.FieldByName(QStringLiteral("VLR_TOTAL")).AsFloat(),
            dataSet.FieldByName(QStringLiteral("VLR_QTDE")).AsFloat());
}

QString TTef::LinhaProd() const
{
    QString linha;
    for (const auto& produto : Produtos) {
        linha += QLatin1Char('[') + produto->Descricao + QLatin1Char(';')
            + QStringLiteral("%1").arg(produto->Codigo, 6, 10, QLatin1Char('0')) + QLatin1Char(';')
            + FloatToStr(produto->Qtde) + QLatin1Char(';') + FormatFloat(QStringLiteral("#0.00"), produto->Total)
            + QLatin1Char(']');
    }
    return linha;
}

void TTef::Clear()
{
    Itens.clear();
    Numero = 0;
    Coo = 0;
    Valor = 0.0;
    TransacaoAprovada = false;
    itemCount_ = 0;
    itemIndex_ = -1;
}

void TTef::ClearProd()
{
    Produtos.clear();
    prodCount_ = 0;
    prodIndex_ = -1;
}

int TTef::First()
{
    itemIndex_ = 0;
    return itemIndex_;
}

int TTef::Last()
{
    itemIndex_ = itemCount_ - 1;
    return itemIndex_;
}

int TTef::Next()
{
    if (itemIndex_ < itemCount_ - 1)
        ++itemIndex_;
    return itemIndex_;
}

int TTef::Prior()
{
    if (itemIndex_ > 0)
        --itemIndex_;
    return itemIndex_;
}

void TTef::SetFase(int fase)
{
    fase_ = fase;
    if (OnFase)
        OnFase(this, fase);
}

TItemTEF* TTef::Item(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(Itens.size()))
        return nullptr;
    return Itens[static_cast<size_t>(indice)].get();
}
