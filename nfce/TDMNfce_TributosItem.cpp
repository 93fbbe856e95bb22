/*
 * Works out the tax codes of a single item: its CFOP and CST, whether its ICMS base counts as
 * reduced, and the CEST for its NCM. AchaCfopCstItem is the centre: it asks ProdutoProducao
 * whether the store makes the product and UfLoja which state it is in. The settings come from
 * ParametrosSistema.NF_Config, and the product's own CST is read from the row qrProduto stands on,
 * so that query must already be on the same product.
 */
#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "nfce/CodigosTributarios.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TResultadoSql.h"

// The company of the session comes first and the one in the fiscal settings is the fallback. The
// result is trimmed and in capitals for direct comparison, and empty when neither company is set.
QString TDMNfce::UfLoja() const
{
    const TEmpresa* empresa = SessaoVenda.Empresa;
    if (!empresa && ParametrosSistema.NF_Config)
        empresa = ParametrosSistema.NF_Config->Empresa.get();
    return empresa ? empresa->Endereco->UF.trimmed().toUpper() : QString();
}

bool TDMNfce::ProdutoProducao(int Produto, int Depart)
{
    TConexaoBanco* venda = DMConnect ? DMConnect->DBVenda : nullptr;
    if (!venda)
        return false;
    try {
        const TResultadoSql r
            = venda->Consulta(QStringLiteral("SELECT cod_tipo_prod FROM PRODUTO WHERE COD_PROD = :piPro"),
                { QStringLiteral("piPro") }, { Produto });
        // An unknown product ends the search as not produced. The department is consulted when the
        // product query fails, not when it finds nothing.
        if (r.Linhas.isEmpty())
            return false;
        const int tipo = r.Linhas.first().value(0).toInt();
        return tipo >= 3 && tipo <= 6;
    } catch (const std::exception&) {
        // A database without the product type: the department says.
        GravaErroIgnorado(
            QStringLiteral("ProdutoProducao %1: tipo do produto não lido, vale o departamento").arg(Produto));
    }
    try {
        const TResultadoSql r
            = venda->Consulta(QStringLiteral("SELECT chk_producao FROM DEPARTAMENTO WHERE COD_DEPART = :piDep"),
                { QStringLiteral("piDep") }, { Depart });
        return !r.Linhas.isEmpty() && r.Linhas.first().value(0).toString() == QLatin1String("T");
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("ProdutoProducao %1: departamento não lido, sem produção").arg(Produto));
        return false;
    }
}

// Cfop is assigned on every path. Cst is changed only when a code is found, so the caller's value
// acts as the default.
void TDMNfce::AchaCfopCstItem(int Produto, int Depart, const QString& SitTrib, QString& Cfop, QString& Cst, int&, int&)
{
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // When chk_cfop_revenda is T the test stops before ProdutoProducao, which saves its queries
    // and leads to 5102.
    const bool producao
        = (!config || config->chk_cfop_revenda != QLatin1String("T")) && ProdutoProducao(Produto, Depart);
    Cfop = producao ? QStringLiteral("5101") : QStringLiteral("5102");
    // Situation F overrides the choice between production and resale, so even a product made in
    // the store goes out with 5405.
    if (SitTrib == QLatin1String("F"))
        Cfop = QStringLiteral("5405");

    QString cstProduto;
    if (DMDados->qrProduto->Active() && !DMDados->qrProduto->IsEmpty()
        && DMDados->qrProduto->FindField(QStringLiteral("CST")))
        cstProduto = DMDados->qrProduto->FieldByName(QStringLiteral("CST")).AsString();
    // A full three-character CST from the product wins over the situation letter, and leaving here
    // skips the ES rule too.
    if (config && config->chk_cst_cadastro == QLatin1String("T") && cstProduto.size() == 3) {
        Cst = cstProduto;
        return;
    }
    const bool simples = config && config->Regime_Trib == 1;
    const QString codigo = CodigoDaLetra(SitTrib, simples);
    if (!codigo.isEmpty())
        Cst = codigo;
    if (simples && UfLoja() == QLatin1String("ES")) {
        if (SitTrib == QLatin1String("I") && cstProduto == QLatin1String("103"))
            Cst = cstProduto;
        else if (SitTrib == QLatin1String("N") && cstProduto == QLatin1String("400"))
            Cst = cstProduto;
    }
}

// Regime 1 and letters other than T answer false without comparing the two values.
bool TDMNfce::VerificaReducaoBaseCalculo(int CRT, const QString& SitTrib, double nBruto, double nNormal)
{
    return CRT != 1 && SitTrib == QLatin1String("T") && BaseIcmsReduzida(nBruto, nNormal);
}

// The CEST is cleared first, so no match leaves it empty. There is no try here: a failed query
// reaches the caller.
void TDMNfce::AchaCest(const QString& ncm, QString& cest)
{
    cest.clear();
    TConexaoBanco* venda = DMConnect ? DMConnect->DBVenda : nullptr;
    const QString texto = SoNumeros(ncm);
    if (!venda || texto.size() < 2)
        return;
    // Every prefix of two digits or more in one look-up; the longest found gives the CEST.
    QStringList nomes;
    QVariantList valores;
    QStringList marcadores;
    // For 19012010 this makes seven parameters, psNcm8 to psNcm2, from the full code down to 19.
    // The length in the name keeps each one distinct.
    for (qsizetype tamanho = texto.size(); tamanho >= 2; --tamanho) {
        nomes.append(QStringLiteral("psNcm") + QString::number(tamanho));
        valores.append(texto.left(tamanho));
        marcadores.append(QLatin1Char(':') + nomes.last());
    }
    const TResultadoSql achados = venda->Consulta(QStringLiteral("select ncm, cest from produto_cest where ncm in (")
            + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'),
        nomes, valores);
    qsizetype maior = 0;
    for (const QVariantList& linha : achados.Linhas) {
        const qsizetype tamanho = linha.value(0).toString().trimmed().size();
        // The rows come in no set order, so lengths are compared; on a tie the first row read
        // stays.
        if (tamanho > maior) {
            maior = tamanho;
            cest = linha.value(1).toString();
        }
    }
}
