// The items of the consumer document: product, the shares of the sale's discount, surcharge and
// delivery fee, ICMS by regime and tax letter with its benefit and exempted amount, PIS and COFINS.

#include "core/FerramentasValores.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/TNFe.h"
#include "nfce/CodigosNfce.h"
#include "nfce/TDMNfce.h"
#include "nfce/TGeradorNfce.h"
#include "nfce/TTributo.h"
#include "platform/db/TConexaoBanco.h"

#include <QHash>

#include <algorithm>

namespace {

double Arredonda(double valor)
{
    return ArredondaValor(1, valor);
}

// One row of the sale's items with its product and ICMS rate.
struct TLinhaItem {
    int COD_VND_ITEM = 0;
    int NF_ITEM = 0;
    bool Numerado = false; // NF_ITEM is not null
    int COD_PROD = 0;
    QString CODIGO_BARRAS;
    bool Excluido = false;
    bool ExcluidoNoBanco = false; // as the database compares it: 'T' in any letter case
    QString DESCRICAO;
    QString COD_NCM;
    QString FLG_UNIDADE_VENDA;
    double QTDE_SAIDA = 0;
    double VLR_PRECO_UNIT = 0;
    double VLR_PRECO_TOTAL = 0;
    double VLR_DESCONTO = 0;
    QString NF_CFOP;
    QString NF_CST_ICMS;
    QString FLG_SITUACAO_TRIB;
    int COD_PIS = 0;
    int COD_COFINS = 0;
    double PERCENTUAL = 0;
    double PERC_ICMS_BRUTO = 0;
    QString COD_CBENEF;
};

QList<TLinhaItem> LeItens(int cupom)
{
    const TResultadoSql r = TDMDados::ConexaoVenda().Consulta(
        QStringLiteral(
            "SELECT VND_ITEM.COD_VND_ITEM, VND_ITEM.NF_ITEM, VND_ITEM.COD_PROD, PRODUTO.CODIGO_BARRAS, "
            "VND_ITEM.CHK_EXCLUIDO, PRODUTO.DESCRICAO, PRODUTO.COD_NCM, PRODUTO.FLG_UNIDADE_VENDA, "
            "VND_ITEM.QTDE_SAIDA, "
            "VND_ITEM.VLR_PRECO_UNIT, VND_ITEM.VLR_PRECO_TOTAL, VND_ITEM.VLR_DESCONTO, VND_ITEM.NF_CFOP, "
            "VND_ITEM.NF_CST_ICMS, PRODUTO.FLG_SITUACAO_TRIB, PRODUTO.COD_PIS, PRODUTO.COD_COFINS, ICMS.PERCENTUAL, "
            "PRODUTO.PERC_ICMS_BRUTO, PRODUTO.COD_CBENEF "
            "FROM VND_ITEM LEFT JOIN PRODUTO ON PRODUTO.COD_PROD = VND_ITEM.COD_PROD "
            "LEFT JOIN ICMS ON ICMS.COD_ICMS = PRODUTO.COD_ICMS "
            "WHERE VND_ITEM.COD_VND_NOTA = :piCup ORDER BY VND_ITEM.NF_ITEM, VND_ITEM.COD_VND_ITEM DESC"),
        { QStringLiteral("piCup") }, { cupom });
    QList<TLinhaItem> itens;
    for (const auto& v : r.Linhas) {
        TLinhaItem i;
        i.COD_VND_ITEM = v.value(0).toInt();
        i.NF_ITEM = v.value(1).toInt();
        i.Numerado = !v.value(1).isNull();
        i.COD_PROD = v.value(2).toInt();
        i.CODIGO_BARRAS = v.value(3).toString().trimmed();
        i.Excluido = v.value(4).toString() == QLatin1String("T");
        i.ExcluidoNoBanco = v.value(4).toString().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
        i.DESCRICAO = v.value(5).toString().trimmed();
        i.COD_NCM = v.value(6).toString();
        i.FLG_UNIDADE_VENDA = v.value(7).toString().trimmed();
        i.QTDE_SAIDA = v.value(8).toDouble();
        i.VLR_PRECO_UNIT = v.value(9).toDouble();
        i.VLR_PRECO_TOTAL = v.value(10).toDouble();
        i.VLR_DESCONTO = v.value(11).toDouble();
        i.NF_CFOP = v.value(12).toString().trimmed();
        i.NF_CST_ICMS = v.value(13).toString().trimmed();
        i.FLG_SITUACAO_TRIB = v.value(14).toString().trimmed().toUpper();
        i.COD_PIS = v.value(15).toInt();
        i.COD_COFINS = v.value(16).toInt();
        i.PERCENTUAL = v.value(17).toDouble();
        i.PERC_ICMS_BRUTO = v.value(18).toDouble();
        i.COD_CBENEF = v.value(19).toString().trimmed();
        itens << i;
    }
    return itens;
}

// Whether the live items already hold the numbers that TDMNfce::NumeraItens gives them (1, 2, ...
// in their order of entry), so that numbering them would write nothing.
bool NumeradosEmOrdem(const QList<TLinhaItem>& itens)
{
    QList<QPair<int, int>> vivos;
    for (const TLinhaItem& item : itens) {
        if (item.Excluido != item.ExcluidoNoBanco)
            return false;
        if (!item.ExcluidoNoBanco) {
            if (!item.Numerado)
                return false;
            vivos.append({ item.COD_VND_ITEM, item.NF_ITEM });
        }
    }
    std::sort(vivos.begin(), vivos.end());
    for (qsizetype i = 0; i < vivos.size(); ++i)
        if (vivos[i].second != i + 1)
            return false;
    return true;
}

double Base(const TProd& prod)
{
    return prod.vProd.ParaDouble() - prod.vDesc.ParaDouble() + prod.vOutro.ParaDouble();
}

// The effective-rate fields of an item under tax substitution; whether its base is reduced is
// the fiscal area's rule, judged on the item's ICMS rate against its product's gross rate.
void IcmsEfetivo(TDetCollectionItem& det, const TLinhaItem& linha)
{
    TTributo::IcmsEfetivo(det.Imposto.ICMS, Base(det.Prod), linha.PERCENTUAL, linha.PERC_ICMS_BRUTO,
        DMNfce->VerificaReducaoBaseEfetiva(linha.PERC_ICMS_BRUTO, linha.PERCENTUAL));
}

// The exempted ICMS of a reduced base: rate p and reduction r of the group over the base.
double DesoneradoA(const TICMS& icms, double base)
{
    const double p = icms.pICMS.ParaDouble() / 100;
    const double r = icms.pRedBC.ParaDouble() / 100;
    const double valor = p < 1 ? Arredonda(base * p * r / (1 - p)) : 0.0;
    return std::max(valor, 0.01);
}

// The exempted ICMS of an exempt or untaxed item by the state rate q (percent).
double DesoneradoB(double base, double q)
{
    const double f = q / 100;
    return f < 1 ? Arredonda(base / (1 - f) * f) : 0.0;
}

enum class TFormula { Nenhuma, A, B };

// What the tables say of the NCMs and codes of one document (the NCM in force, its CEST and FCP, the
// benefit of a code), each read once however many items share it.
struct TTabelasDocumento {
    QHash<QString, QString> NcmVigente;
    QHash<QString, QString> CestDoNcm;
    QHash<QString, double> FcpDoNcm;
    struct TBeneficio {
        QString Codigo;
        bool Desonera = false;
    };
    QHash<QString, TBeneficio> BeneficioDoCst;

    // The NCM in force for the one registered (empty when none is).
    QString Vigente(const QString& ncm)
    {
        return Lido(NcmVigente, ncm, [&ncm] {
            QString vigente;
            DMNfce->VerificaNCMValido(ncm, vigente);
            return vigente;
        });
    }
    QString Cest(const QString& ncm)
    {
        return Lido(CestDoNcm, ncm, [&ncm] {
            QString cest;
            DMNfce->AchaCest(ncm, cest);
            return cest;
        });
    }
    double Fcp(const QString& ncm, const QString& uf)
    {
        return Lido(FcpDoNcm, ncm, [&ncm, &uf] { return DMDados->AchaFcpNcm(ncm, uf); });
    }
    TBeneficio Beneficio(const QString& cst)
    {
        return Lido(BeneficioDoCst, cst, [&cst] {
            TBeneficio beneficio;
            DMNfce->AchaCstBeneficio(cst, beneficio.Codigo, beneficio.Desonera);
            return beneficio;
        });
    }

private:
    // The value kept for `chave`, read with `le` the first time it is asked for.
    template <class V, class L> static V Lido(QHash<QString, V>& tabela, const QString& chave, L le)
    {
        auto achado = tabela.constFind(chave);
        if (achado == tabela.cend())
            achado = tabela.insert(chave, le());
        return *achado;
    }
};

// The ICMS group of an item of the Simples Nacional.
void IcmsSimples(TDetCollectionItem& det, const TLinhaItem& linha, bool cstCadastro)
{
    TICMS& icms = det.Imposto.ICMS;
    const bool es = DadosEmitente.UF.compare(QLatin1String("ES"), Qt::CaseInsensitive) == 0;
    const QString& letra = linha.FLG_SITUACAO_TRIB;
    if (letra == QLatin1String("T")) {
        icms.CSOSN = TnfCSOSNIcms::csosn102;
    } else if (letra == QLatin1String("F")) {
        icms.CSOSN = TnfCSOSNIcms::csosn500;
        IcmsEfetivo(det, linha);
    } else if (letra == QLatin1String("I")) {
        icms.CSOSN = es && linha.NF_CST_ICMS == QLatin1String("103") ? TnfCSOSNIcms::csosn103 : TnfCSOSNIcms::csosn300;
    } else if (letra == QLatin1String("N")) {
        icms.CSOSN = es && linha.NF_CST_ICMS == QLatin1String("400") ? TnfCSOSNIcms::csosn400 : TnfCSOSNIcms::csosn300;
    }
    if (cstCadastro) {
        bool achou = false;
        const TnfCSOSNIcms proprio = AchaCsoCadastro(linha.NF_CST_ICMS, &achou);
        if (achou)
            icms.CSOSN = proprio;
    }
}

// The ICMS group of an item in regime normal, with its benefit and exempted amount.
void IcmsNormal(
    TDetCollectionItem& det, const TLinhaItem& linha, bool cstCadastro, double q, TTabelasDocumento& tabelas)
{
    const TConfigNFE& config = *ParametrosSistema.NF_Config;
    TICMS& icms = det.Imposto.ICMS;
    const bool sc = DadosEmitente.UF.compare(QLatin1String("SC"), Qt::CaseInsensitive) == 0;
    const QString& letra = linha.FLG_SITUACAO_TRIB;
    QString codigoBeneficio;
    TFormula formula = TFormula::Nenhuma;
    if (letra == QLatin1String("T")) {
        icms.CST = TnfCSTIcms::cst00;
        icms.vBC = Base(det.Prod);
        const QString uf = SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF : QString();
        const double fcp = tabelas.Fcp(det.Prod.NCM, uf);
        if (fcp > 0) {
            icms.vBCFCP = icms.vBC;
            icms.pFCP = fcp;
            icms.vFCP = Arredonda(fcp / 100 * icms.vBCFCP.ParaDouble());
        }
        icms.vICMS = Arredonda(icms.pICMS.ParaDouble() / 100 * icms.vBC.ParaDouble());
        if (DMNfce->VerificaReducaoBaseCalculo(config.Regime_Trib, letra, linha.PERC_ICMS_BRUTO, linha.PERCENTUAL)) {
            icms.CST = TnfCSTIcms::cst20;
            icms.pICMS = linha.PERC_ICMS_BRUTO;
            icms.pRedBC = Arredonda((1 - linha.PERCENTUAL / linha.PERC_ICMS_BRUTO) * 100);
            icms.vBC = Arredonda(linha.PERCENTUAL / linha.PERC_ICMS_BRUTO * icms.vBC.ParaDouble());
            icms.indDeduzDeson = TIndicadorEx::tieNenhum;
            codigoBeneficio = QStringLiteral("020");
            formula = TFormula::A;
        } else if (sc) {
            icms.indDeduzDeson = TIndicadorEx::tieNenhum;
            codigoBeneficio = QStringLiteral("000");
        }
    } else if (letra == QLatin1String("F")) {
        icms.CST = TnfCSTIcms::cst60;
        det.Prod.CFOP = QStringLiteral("5405");
        IcmsEfetivo(det, linha);
        codigoBeneficio = QStringLiteral("060");
    } else if (letra == QLatin1String("I") || letra == QLatin1String("N")) {
        icms.CST = letra == QLatin1String("I") ? TnfCSTIcms::cst40 : TnfCSTIcms::cst41;
        codigoBeneficio = letra == QLatin1String("I") ? QStringLiteral("040") : QStringLiteral("041");
        formula = TFormula::B;
    }
    if (cstCadastro) {
        bool achou = false;
        const TnfCSTIcms proprio = AchaCstCadastro(linha.NF_CST_ICMS, &achou);
        if (achou)
            icms.CST = proprio;
        codigoBeneficio = linha.NF_CST_ICMS;
        // A registry code whose group carries no ICMS of the item (exempt, not taxed, suspended,
        // charged before) takes the base and ICMS of the letter out, so that the totals, which
        // add the items' ICMS, agree with the groups written.
        if (icms.CST == TnfCSTIcms::cst40 || icms.CST == TnfCSTIcms::cst41 || icms.CST == TnfCSTIcms::cst50
            || icms.CST == TnfCSTIcms::cst60) {
            icms.vBC = TCurrency();
            icms.vICMS = TCurrency();
            icms.vBCFCP = TCurrency();
            icms.pFCP = TCurrency();
            icms.vFCP = TCurrency();
        }
    }
    if (codigoBeneficio.isEmpty())
        return;
    const TTabelasDocumento::TBeneficio padrao = tabelas.Beneficio(codigoBeneficio);
    QString beneficio = padrao.Codigo;
    const bool desonera = padrao.Desonera;
    if (!linha.COD_CBENEF.isEmpty())
        VerificaBeneficio(linha.COD_CBENEF, beneficio);
    const double base = Base(det.Prod);
    if (!beneficio.isEmpty()) {
        det.Prod.cBenef = beneficio;
        icms.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
        if (desonera && !cstCadastro && formula == TFormula::A)
            icms.vICMSDeson = DesoneradoA(icms, base);
        else if (desonera && !cstCadastro && formula == TFormula::B)
            icms.vICMSDeson = DesoneradoB(base, q);
    }
    if (cstCadastro && desonera)
        icms.vICMSDeson = DesoneradoA(icms, base);
}

// PIS and COFINS of an item.
void PisCofins(TDetCollectionItem& det, const TLinhaItem& linha, bool simples)
{
    const TConfigNFE& config = *ParametrosSistema.NF_Config;
    TPIS& pis = det.Imposto.PIS;
    TCOFINS& cofins = det.Imposto.COFINS;
    pis.vAliqProd = TCurrency();
    pis.vPIS = TCurrency();
    pis.pPIS = TCurrency();
    cofins.vAliqProd = TCurrency();
    cofins.vCOFINS = TCurrency();
    cofins.pCOFINS = TCurrency();
    const TProd& prod = det.Prod;
    const double base = prod.vProd.ParaDouble() - prod.vDesc.ParaDouble() - det.Imposto.ICMS.vICMS.ParaDouble();
    if (simples) {
        pis.CST = TnfCstPis::pis49;
        cofins.CST = TnfCstCofins::cof49;
        if (config.chk_pis_cof_sn_cadastro == QLatin1String("T")) {
            pis.CST = AchaCstPis(linha.COD_PIS);
            cofins.CST = AchaCstCofins(linha.COD_COFINS);
            if (pis.CST == TnfCstPis::pis01)
                pis.CST = TnfCstPis::pis49;
            if (cofins.CST == TnfCstCofins::cof01)
                cofins.CST = TnfCstCofins::cof49;
        }
        return;
    }
    pis.CST = AchaCstPis(linha.COD_PIS);
    if (pis.CST == TnfCstPis::pis01) {
        pis.pPIS = ParametrosSistema.PercPIS;
        pis.vBC = base;
        pis.vPIS = Arredonda(ParametrosSistema.PercPIS / 100 * pis.vBC.ParaDouble());
    }
    cofins.CST = AchaCstCofins(linha.COD_COFINS);
    if (cofins.CST == TnfCstCofins::cof01) {
        cofins.pCOFINS = ParametrosSistema.PercCOFINS;
        cofins.vBC = base;
        cofins.vCOFINS = Arredonda(ParametrosSistema.PercCOFINS / 100 * cofins.vBC.ParaDouble());
    }
}

} // namespace

void TGeradorNfce::Itens(TNFe& NFe)
{
    const TConfigNFE& config = *ParametrosSistema.NF_Config;
    const bool simples = config.Regime_Trib == 1;
    const bool cstCadastro = config.chk_cst_cadastro == QLatin1String("T");
    const double q = config.AliquotaIcmsUF + config.AliquotaFcpUF;
    // The items are numbered (the closing numbers them before the document is built) unless the
    // rows read show them numbered already.
    QList<TLinhaItem> itens = LeItens(venda_.COD_VND_NOTA);
    if (!NumeradosEmOrdem(itens)) {
        DMNfce->NumeraItens(venda_.COD_VND_NOTA);
        itens = LeItens(venda_.COD_VND_NOTA);
    }
    const auto vivos = std::count_if(itens.begin(), itens.end(), [](const TLinhaItem& i) { return !i.Excluido; });
    double G = venda_.VLR_TAXA_ENTREGA;
    int k = 0;
    // Running sums of the rounded and of the exact shares of the sale's discount and surcharge.
    double RD = 0, ED = 0, RA = 0, EA = 0;
    TTabelasDocumento tabelas;
    for (const TLinhaItem& linha : itens) {
        if (linha.Excluido)
            continue;
        ++k;
        TDetCollectionItem& det = NFe.Det.Add();
        TProd& prod = det.Prod;
        prod.nItem = linha.NF_ITEM;
        prod.cProd = QString::number(linha.COD_PROD);
        prod.cEAN = GtinItemNfce(linha.CODIGO_BARRAS, linha.COD_PROD);
        prod.cEANTrib = prod.cEAN;
        prod.xProd = linha.DESCRICAO;
        prod.NCM = tabelas.Vigente(SoNumeros(linha.COD_NCM));
        prod.EXTIPI.clear();
        prod.uCom = linha.FLG_UNIDADE_VENDA;
        prod.uTrib = prod.uCom;
        prod.qCom = MoedaParaValor(linha.QTDE_SAIDA);
        prod.qTrib = prod.qCom;
        prod.vUnCom = MoedaParaValor5(linha.VLR_PRECO_UNIT);
        prod.vUnTrib = prod.vUnCom;
        prod.vProd = linha.VLR_PRECO_TOTAL;
        prod.vDesc = TCurrency();
        prod.vOutro = TCurrency();
        prod.vFrete = TCurrency();
        prod.vSeg = TCurrency();

        // The partner's discount is already netted in the price: the document shows the gross
        // price and the discount. It is no share of the sale's discount, so the cent correction
        // below leaves it out.
        if (ParametrosSistema.AtivaScanntech && linha.VLR_DESCONTO > 0) {
            const double d = Arredonda(linha.VLR_DESCONTO * linha.QTDE_SAIDA);
            prod.vUnCom = MoedaParaValor5(linha.VLR_PRECO_UNIT + linha.VLR_DESCONTO);
            prod.vUnTrib = prod.vUnCom;
            prod.vProd = linha.VLR_PRECO_TOTAL + d;
            if (d > 0.009)
                prod.vDesc = d;
        }
        const double razao = venda_.VLR_TOTAL > 0 ? linha.VLR_PRECO_TOTAL / venda_.VLR_TOTAL : 0.0;
        if (venda_.VLR_DESCONTO > 0) {
            const double e = venda_.VLR_DESCONTO * razao;
            const double r = Arredonda(e);
            if (r > 0.009) {
                prod.vDesc = prod.vDesc + TCurrency(r);
                RD += r;
            }
            ED += e;
            const double c = CorrecaoCentavo(RD, ED);
            if (c != 0)
                prod.vDesc = prod.vDesc + TCurrency(c);
        }
        if (venda_.VLR_ACRESCIMO > 0) {
            const double e = venda_.VLR_ACRESCIMO * razao;
            const double r = Arredonda(e);
            prod.vOutro = r;
            RA += r;
            EA += e;
            const double c = CorrecaoCentavo(RA, EA);
            if (c != 0)
                prod.vOutro = prod.vOutro + TCurrency(c);
        }
        if (venda_.VLR_TAXA_ENTREGA > 0) {
            const double s = Arredonda(venda_.VLR_TAXA_ENTREGA * razao);
            prod.vFrete = k == vivos ? G : s;
            G -= s;
        }
        prod.CEST = tabelas.Cest(prod.NCM);
        prod.CFOP = linha.NF_CFOP;

        TICMS& icms = det.Imposto.ICMS;
        icms.pICMS = linha.PERCENTUAL;
        icms.CST = TnfCSTIcms::cstVazio;
        icms.CSOSN = TnfCSOSNIcms::csosnVazio;
        icms.vBC = TCurrency();
        if (simples)
            IcmsSimples(det, linha, cstCadastro);
        else
            IcmsNormal(det, linha, cstCadastro, q, tabelas);
        TTributo::CamposComuns(icms);
        PisCofins(det, linha, simples);
        det.Imposto.vTotTrib = icms.vICMS;
    }
}
