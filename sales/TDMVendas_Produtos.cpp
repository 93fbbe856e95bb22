/*
 * Prepares the product queries, fills their calculated fields and looks products up by code or
 * barcode. PreparaConsultasProduto attaches the handlers to datasets reached through DMDados, so
 * it has to run before code that reads the calculated fields opens them. The handlers and
 * ConsultaBarras take their price from PrecoJanela, which picks the regular or the promotional
 * price by today's date. Column positions are cached per thread, because the handlers run row by
 * row. The remaining lookups query the sale connection directly and report a missing product or
 * condition as 0.
 */
#include "core/FerramentasValores.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"

#include <QHash>

#include <cmath>

namespace {

// The positions of the fields that the calculated fields read, found once per field list (a
// product list is calculated row by row, and may have hundreds of thousands of rows).
class TPosicoesCampos {
public:
    int Posicao(const TConjuntoDados& dataset, const char* campo)
    {
        // Comparing the shared storage is a cheap test that spares the name-by-name comparison for
        // consecutive rows of one dataset. nomes_ holds its own reference to the list, so that
        // storage cannot be freed and reused for another list meanwhile.
        if (!nomes_.isSharedWith(dataset.FieldNames()) && nomes_ != dataset.FieldNames()) {
            nomes_ = dataset.FieldNames();
            posicoes_.clear();
        }
        auto it = posicoes_.constFind(campo);
        if (it == posicoes_.constEnd())
            it = posicoes_.insert(campo, dataset.IndiceCampo(QString::fromLatin1(campo)));
        return *it;
    }

private:
    QStringList nomes_;
    // The key is the pointer, not the text, so callers must pass string literals. A reused buffer
    // holding another name would get the position of the earlier one.
    QHash<const char*, int> posicoes_;
};

QVariant Valor(const TConjuntoDados& dataset, const TLinhaDados& linha, const char* campo)
{
    // One cache per thread needs no lock. The datasets read through Valor share it, so switching
    // between different field lists empties it: the result stays right, but the positions are
    // searched again.
    thread_local TPosicoesCampos posicoes;
    return linha.value(posicoes.Posicao(dataset, campo));
}

// The amount with `casas` decimals, from its 4-decimal currency value, halves away from zero.
double ArredondaMoeda(double valor, int casas)
{
    // The value becomes a whole number of ten-thousandths first, so the halves are judged in exact
    // integers. This first rounding counts: 2.34496 becomes 23450 and then, with 2 decimals, 2.35.
    const qint64 moeda = std::llround(valor * 10000.0);
    casas = std::clamp(casas, 0, 4);
    qint64 fator = 1;
    for (int i = casas; i < 4; ++i)
        fator *= 10;
    // Integer division cuts toward zero, so the sign is taken off before half a step is added.
    // With 2 decimals the step is 100: 23450 gives (23450 + 50) / 100 = 235, that is 2.35, and
    // -2.345 gives -2.35.
    const qint64 sinal = moeda < 0 ? -1 : 1;
    const qint64 arredondado = sinal * ((sinal * moeda + fator / 2) / fator) * fator;
    return static_cast<double>(arredondado) / 10000.0;
}

// PrecoJanela needs the two prices and the two promotion dates from this list, and
// DescontoClienteFidelidade the cost, the discount percentage, the department and the
// subdepartment; these columns must stay. The OR lets one query serve both keys, so a caller
// searching by one key must give the other a value that matches nothing.
const QString& SqlProduto()
{
    static const QString sql = QStringLiteral(
        "SELECT COD_LOJA, COD_PROD, CODIGO_BARRAS, DESCRICAO, CHK_ATIVO, FLG_UNIDADE_VENDA, QTDE_DEPOSITO, "
        "QTDE_ESTOQUE_LOJA, VLR_PRECO, VLR_ULTIMO_CUSTO, VLR_PRECO_PROMOCAO, DATA_PROM_INICIAL, DATA_PROM_FINAL, "
        "COD_DEPART, COD_SUBDEPART, COD_ICMS, FLG_SITUACAO_TRIB, FLG_TIPO_PRODUTO, IMAGEM, BARRAS_EMBALAGEM, "
        "REFERENCIA_FORN, QTDE_ESPECIAL, VLR_PRECO_ESPECIAL, DATA_ULT_SAIDA, PERC_DESCONTO, COD_DESCRICAO, AUTENTICA, "
        "CHK_CESTA, PERC_ICMS_BRUTO, COD_NCM, CST, COD_CBENEF FROM PRODUTO "
        "WHERE COD_PROD = :pCodigo OR CODIGO_BARRAS = :pBarras");
    return sql;
}

void DefineTexto(TConsultaBanco* consulta, const QString& sql)
{
    if (consulta->SQL() != sql)
        consulta->SetSQL(sql);
}

} // namespace

void TDMVendas::PreparaConsultasProduto()
{
    // qrIcms doubles as the mark that the setup was done. Without this test a second call would
    // create the queries again and add the indexes twice.
    if (qrIcms)
        return;
    qrEmb = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrEmb"), this);
    qrEmb->SetSQL(
        QStringLiteral("SELECT VLR_FATOR_CONV_COMPRA, COD_PROD FROM PRODUTO WHERE BARRAS_EMBALAGEM = :psBar"));
    qrIcms = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrIcms"), this);
    qrIcms->SetSQL(QStringLiteral("SELECT Cod_Icms, Percentual FROM ICMS WHERE Cod_Icms = :piCod"));
    qrDepImage = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrDepImage"), this);
    // The LEFT JOIN keeps departments that have no picture.
    qrDepImage->SetSQL(QStringLiteral(
        "SELECT DEPARTAMENTO.COD_DEPART, DEPARTAMENTO.DESCRICAO, IMAGEM_DEPART.ICONE_DEPART FROM DEPARTAMENTO "
        "LEFT JOIN IMAGEM_DEPART ON IMAGEM_DEPART.COD_DEPART = DEPARTAMENTO.COD_DEPART ORDER BY "
        "DEPARTAMENTO.DESCRICAO"));
    // The picture panel shows the products of the department under the cursor.
    qrDepImage->AfterScroll = [this](TConjuntoDados* departamentos) { qrDepImageAfterScroll(departamentos); };

    DefineTexto(DMDados->qrProduto, SqlProduto());
    // The handler captures this object, so qrProduto must not calculate rows after the object is
    // gone. The same holds for cdsProd below.
    DMDados->qrProduto->DefineCamposCalculados({ QStringLiteral("PrecoReal") },
        [this](const TConjuntoDados& d, TLinhaDados& l) { qrProdutoCalcFields(d, l); });
    DefineTexto(DMDados->qrRefer,
        QStringLiteral("SELECT COD_PROD, DESCRICAO, VLR_PRECO AS Preco FROM PRODUTO WHERE REFERENCIA_FORN = :psRefer "
                       "AND CHK_ATIVO = 'T'"));
    DefineTexto(DMDados->qrBarrasVinc,
        QStringLiteral("SELECT COD_LOJA, COD_PROD, CODIGO_BARRAS FROM BARRAS_VINCULADA WHERE CODIGO_BARRAS = :psBar"));
    DefineTexto(DMDados->qrProd,
        QStringLiteral(
            "SELECT PRODUTO.COD_LOJA, PRODUTO.COD_PROD, PRODUTO.CODIGO_BARRAS, PRODUTO.DESCRICAO, PRODUTO.CHK_ATIVO, "
            "PRODUTO.FLG_UNIDADE_VENDA, PRODUTO.QTDE_DEPOSITO, PRODUTO.QTDE_ESTOQUE_LOJA, PRODUTO.VLR_PRECO, "
            "PRODUTO.VLR_PRECO_PROMOCAO, PRODUTO.DATA_PROM_INICIAL, PRODUTO.DATA_PROM_FINAL, "
            "PRODUTO.FLG_SITUACAO_TRIB, "
            "PRODUTO.COD_ICMS, PRODUTO.COD_DEPART, DEPARTAMENTO.CHK_PRODUCAO FROM PRODUTO "
            "LEFT JOIN DEPARTAMENTO ON DEPARTAMENTO.COD_DEPART = PRODUTO.COD_DEPART "
            "WHERE PRODUTO.CHK_ATIVO = 'T' AND PRODUTO.FLG_TIPO_PRODUTO = 'V' ORDER BY PRODUTO.DESCRICAO"));
    // These names must match the ones cdsProdCalcFields fills in; a name not found there is
    // skipped without an error.
    DMDados->cdsProd->DefineCamposCalculados({ QStringLiteral("PrecoVenda"), QStringLiteral("Observacao"),
                                                 QStringLiteral("Estoque"), QStringLiteral("SitTrib") },
        [this](const TConjuntoDados& d, TLinhaDados& l) { cdsProdCalcFields(d, l); });
    DMDados->cdsProd->AddIndex(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"));
    DMDados->cdsProd->AddIndex(QStringLiteral("Codigo_Barras"), QStringLiteral("CODIGO_BARRAS"));
    DMDados->cdsProd->SetIndexName(QStringLiteral("Codigo_Barras"));
}

// The promotion counts when both dates are valid and today lies between them, both days included.
// Days are compared and not times, so a promotion ending on the 5th at 00:00 still holds for the
// whole 5th. The row must come from the dataset passed with it, since the positions are taken from
// that dataset's field list.
double TDMVendas::PrecoJanela(const TConjuntoDados& dataset, const TLinhaDados& linha, bool* promocao)
{
    const QDateTime inicio = LeDataHoraBanco(Valor(dataset, linha, "DATA_PROM_INICIAL"));
    const QDateTime fim = LeDataHoraBanco(Valor(dataset, linha, "DATA_PROM_FINAL"));
    // The clock is read only for a product with a promotion (a list may have thousands of rows).
    bool vale = inicio.isValid() && fim.isValid();
    if (vale) {
        const QDate hoje = Hoje();
        vale = hoje >= inicio.date() && hoje <= fim.date();
    }
    if (promocao)
        *promocao = vale;
    return Valor(dataset, linha, vale ? "VLR_PRECO_PROMOCAO" : "VLR_PRECO").toDouble();
}

void TDMVendas::qrProdutoCalcFields(const TConjuntoDados& DataSet, TLinhaDados& linha)
{
    // Unlike PrecoVenda in the product list, this price is rounded to the configured decimals.
    // DescontoClienteFidelidade compares it with the item's unit price, within half a cent, to
    // recognise items whose price was changed.
    const int campo = DataSet.IndiceCampo(QStringLiteral("PrecoReal"));
    if (campo >= 0)
        linha[campo] = ArredondaMoeda(PrecoJanela(DataSet, linha), ParametrosSistema.Decimais);
}

void TDMVendas::cdsProdCalcFields(const TConjuntoDados& DataSet, TLinhaDados& linha)
{
    thread_local TPosicoesCampos calculados;
    auto define = [&](const char* nome, const QVariant& valor) {
        const int campo = calculados.Posicao(DataSet, nome);
        if (campo >= 0)
            linha[campo] = valor;
    };
    define("PrecoVenda", PrecoJanela(DataSet, linha));
    // The first letter follows the rounding setting and the second the department's production
    // flag, as in "A  P". A product without a department has no flag and gets the final T.
    define("Observacao",
        QString(ParametrosSistema.Arredonda ? QStringLiteral("A ") : QStringLiteral("T "))
            + (Valor(DataSet, linha, "CHK_PRODUCAO").toString() == QLatin1String("T") ? QStringLiteral(" P")
                                                                                      : QStringLiteral(" T")));
    const bool unidade = Valor(DataSet, linha, "FLG_UNIDADE_VENDA").toString() == QLatin1String("UN");
    // Negative stock is shown as zero. Products sold by unit show a whole number, the others three
    // decimals.
    const double estoque = std::max(0.0, Valor(DataSet, linha, "QTDE_ESTOQUE_LOJA").toDouble());
    define("Estoque", FormatFloat(unidade ? QStringLiteral("0") : QStringLiteral("#0.000"), estoque));

    QString situacao = Valor(DataSet, linha, "FLG_SITUACAO_TRIB").toString();
    if (situacao.trimmed().isEmpty())
        situacao = QStringLiteral("?");
    // inteiro keeps a code that is not a number from being read as 0 and showing the rate of entry
    // 0.
    bool inteiro = false;
    const int icms = Valor(DataSet, linha, "COD_ICMS").toInt(&inteiro);
    // A code outside the rate table shows no rate.
    const QString taxa = inteiro && icms >= 0 && icms < static_cast<int>(SessaoVenda.vIcms.size())
        ? SessaoVenda.vIcms[static_cast<size_t>(icms)]
        : QString();
    // The padding keeps the width steady: a rate text of five characters gets two spaces before
    // it, and a missing rate becomes seven spaces.
    define("SitTrib", situacao + taxa.rightJustified(7, QLatin1Char(' ')));
}

void TDMVendas::AtualizaListaProdutos()
{
    // The calculated fields must be defined before the list is opened; closing it first makes the
    // opening read the products again.
    PreparaConsultasProduto();
    DMDados->cdsProd->Close();
    DMDados->cdsProd->Open();
}

void TDMVendas::qrDepImageAfterScroll(TConjuntoDados* DataSet)
{
    // With no department under the cursor the code is 0, so the panel drops the products of the
    // department shown before.
    const int depart = DataSet && DataSet->Active() && !DataSet->IsEmpty()
        ? DataSet->FieldByName(QStringLiteral("COD_DEPART")).AsInteger()
        : 0;
    // The filter holds its own copy of the department code, so each move of the cursor has to set
    // a new filter. The column is searched by name in the list passed in, and without a CodDepart
    // column no row passes.
    DMDados->cdsProdImage->SetFilter([depart](const QStringList& campos, const TLinhaDados& linha) {
        for (int i = 0; i < campos.size(); ++i) {
            if (campos[i].compare(QLatin1String("CodDepart"), Qt::CaseInsensitive) == 0)
                return linha.value(i).toInt() == depart;
        }
        return false;
    });
}

// A product's own barcode wins over a linked one, because the second table is read when the first
// has no match. Inactive products are found too, and 0 means that neither table knows the barcode.
int TDMVendas::AchaCodigoProduto(const QString& Barras)
{
    TConexaoBanco* venda = &DMDados->ConexaoVenda();
    for (const char* sql : { "SELECT COD_PROD FROM PRODUTO WHERE CODIGO_BARRAS = :psBar",
             "SELECT cod_prod FROM BARRAS_VINCULADA WHERE codigo_barras = :psBar" }) {
        const TResultadoSql r = venda->Consulta(QString::fromLatin1(sql), { QStringLiteral("psBar") }, { Barras });
        if (!r.Linhas.isEmpty())
            return r.Linhas.first().value(0).toInt();
    }
    return 0;
}

// Returns false when nothing is found, leaving the product outputs untouched. Promocao is written
// just for a price in promotion, so the caller must set it beforehand to recognise the other case.
bool TDMVendas::ConsultaBarras(const QString& Barras, int& cod_prod, int& cod_depart, QString& descricao,
    QString& nome_depart, QString& unidade, double& preco, bool& vinc, QDateTime& Promocao)
{
    vinc = false;
    TConexaoBanco* venda = &DMDados->ConexaoVenda();
    const QString select = QStringLiteral(
        "SELECT PRODUTO.COD_PROD, PRODUTO.COD_DEPART, PRODUTO.DESCRICAO, DEPARTAMENTO.DESCRICAO AS NOME_DEPART, "
        "PRODUTO.FLG_UNIDADE_VENDA, PRODUTO.VLR_PRECO, PRODUTO.VLR_PRECO_PROMOCAO, PRODUTO.DATA_PROM_INICIAL, "
        "PRODUTO.DATA_PROM_FINAL FROM PRODUTO LEFT JOIN DEPARTAMENTO ON DEPARTAMENTO.COD_DEPART = PRODUTO.COD_DEPART ");
    TConsultaBanco qr(venda, QStringLiteral("qrConsultaBarras"));
    auto porCodigo = [&](const QVariant& codigo) {
        qr.SetSQL(select + QStringLiteral("WHERE PRODUTO.COD_PROD = :piCod"));
        qr.ParamByName(QStringLiteral("piCod")).Value = codigo;
        qr.Open();
    };
    // The length decides the key: "123" is looked up as product code 123, while seven or more
    // characters are a barcode. The length is taken before trimming, so spaces count toward it. A
    // short text that is not a number finds nothing.
    if (Barras.size() < 7) {
        bool numero = false;
        const int codigo = Barras.trimmed().toInt(&numero);
        if (!numero)
            return false;
        porCodigo(codigo);
    } else {
        qr.SetSQL(select + QStringLiteral("WHERE PRODUTO.CODIGO_BARRAS = :psBar"));
        qr.ParamByName(QStringLiteral("psBar")).Value = Barras;
        qr.Open();
        // A barcode that no product bears itself may be linked to one; the linked code then leads
        // to the same product query, and vinc tells the caller which way it was found.
        if (qr.IsEmpty()) {
            const TResultadoSql r
                = venda->Consulta(QStringLiteral("SELECT cod_prod FROM BARRAS_VINCULADA WHERE codigo_barras = :psBar"),
                    { QStringLiteral("psBar") }, { Barras });
            if (r.Linhas.isEmpty())
                return false;
            porCodigo(r.Linhas.first().value(0));
            vinc = true;
        }
    }
    if (qr.IsEmpty())
        return false;
    cod_prod = qr.FieldByName(QStringLiteral("COD_PROD")).AsInteger();
    cod_depart = qr.FieldByName(QStringLiteral("COD_DEPART")).AsInteger();
    descricao = qr.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    nome_depart = qr.FieldByName(QStringLiteral("NOME_DEPART")).AsString();
    unidade = qr.FieldByName(QStringLiteral("FLG_UNIDADE_VENDA")).AsString();
    bool promocao = false;
    // Taking the first row relies on the empty check above. The select must keep both prices and
    // both promotion dates for PrecoJanela.
    preco = PrecoJanela(qr, qr.Linhas().first(), &promocao);
    if (promocao)
        Promocao = qr.FieldByName(QStringLiteral("DATA_PROM_FINAL")).AsDateTime();
    return true;
}

// Returns 0 when the customer has no active condition for the department, and otherwise at least
// 0.01, so the caller can test for a price above zero. A condition whose subdepartment is null or
// 0 covers the whole department.
double TDMVendas::PrecoCondicao(double PrecoVenda, double PrecoCusto, int codcli, int coddepart, int codsubdepart)
{
    const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT CONDICAO_PRECO_DEPART.FLG_TIPO, CONDICAO_PRECO_DEPART.FLG_PRECO, "
                       "CONDICAO_PRECO_DEPART.PERC_VALOR FROM CLIENTE_CONDICAO_PRECO "
                       "INNER JOIN CONDICAO_PRECO ON CONDICAO_PRECO.COD_CONDICAO_PRECO = "
                       "CLIENTE_CONDICAO_PRECO.COD_CONDICAO_PRECO "
                       "INNER JOIN CONDICAO_PRECO_DEPART ON CONDICAO_PRECO_DEPART.COD_CONDICAO_PRECO = "
                       "CLIENTE_CONDICAO_PRECO.COD_CONDICAO_PRECO "
                       "WHERE CLIENTE_CONDICAO_PRECO.COD_CLI = :piCli AND ISNULL(CONDICAO_PRECO.CHK_ATIVO, 'F') = 'T' "
                       "AND CONDICAO_PRECO_DEPART.COD_DEPART = :piDep "
                       "AND (ISNULL(CONDICAO_PRECO_DEPART.COD_SUBDEPART, 0) = :piSub "
                       "OR ISNULL(CONDICAO_PRECO_DEPART.COD_SUBDEPART, 0) = 0)"),
        { QStringLiteral("piCli"), QStringLiteral("piDep"), QStringLiteral("piSub") },
        { codcli, coddepart, codsubdepart });
    if (r.Linhas.isEmpty())
        return 0.0;
    const TLinhaDados& linha = r.Linhas.first();
    const QString tipo = linha.value(0).toString().trimmed().toUpper();
    const QString base = linha.value(1).toString().trimmed().toUpper();
    const double percentual = linha.value(2).toDouble() / 100.0;
    double preco = 0.0;
    if (base == QLatin1String("V") || base == QLatin1String("C")) {
        // V starts from the sale price and C from the cost; A adds the percentage and D takes it
        // off. C with A and 30 turns a cost of 10.00 into 13.00, while V with D and 10 turns a
        // price of 20.00 into 18.00.
        const double valor = base == QLatin1String("V") ? PrecoVenda : PrecoCusto;
        if (tipo == QLatin1String("A"))
            preco = valor * (1 + percentual);
        else if (tipo == QLatin1String("D"))
            preco = valor * (1 - percentual);
    }
    preco = ArredondaValor(1, preco);
    return preco < 0.01 ? 0.01 : preco;
}

double TDMVendas::AchaCusto(int cod_prod)
{
    const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT VLR_ULTIMO_CUSTO FROM PRODUTO WHERE COD_PROD = :piPro"), { QStringLiteral("piPro") },
        { cod_prod });
    if (r.Linhas.isEmpty())
        return 0.0;
    // A negative cost counts as zero, so callers get 0 both for an unknown product and for one
    // without a usable cost.
    return std::max(0.0, r.Linhas.first().value(0).toDouble());
}
