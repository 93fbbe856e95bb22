/*
 * Turns the open sale into a CF-e record in one pass: header, items, payments, then the free text.
 * GeraCFeVenda walks the item query row by row; ParteRateada splits the discount and the surcharge
 * over the rows through running sums, and ImpostosItem then works out the taxes from the values
 * already put in the item. The payments come from the value columns of the sale, with card details
 * taken from the TEF session data. The sale and item columns are read through helpers that accept
 * a missing column, so a query that lacks one yields blanks or zeros instead of an error.
 */
#include "nfce/GeracaoCFe.h"

#include "core/FerramentasValores.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "nfce/CodigosNfce.h"
#include "nfce/TDMNfce.h"
#include "nfce/TGeradorNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/FormatoRegional.h"
#include "sat/TCFe.h"
#include "sat/TServicosSat.h"

#include <cmath>

namespace {

// The software house's CNPJ that the SAT test environment expects (a setting, [SAT] of the
// installation).
QString ValorCnpjSoftwareHouseTeste()
{
    return ValorInstalacao(
        QStringLiteral("SAT"), QStringLiteral("CnpjSoftwareHouseTeste"), QStringLiteral("16716114000172"));
}

// The shares and the tax values all go through this one rounding, so that they agree with each
// other.
double Round2(double valor)
{
    return ArredondaValor(1, valor);
}

// An item's rounded share `e` of an apportioned value, the running sums taken one cent towards
// the exact ones when they drift apart.
double ParteRateada(double e, double& arredondado, double& exato)
{
    // With 10.00 split over three equal items, each exact share is 3.3333 and rounds to 3.33;
    // without a correction the sums would end at 9.99 against 10.00. Both sums belong to the
    // caller and must be carried from item to item.
    const double v = Round2(e);
    arredondado += v;
    exato += e;
    return v + TGeradorNfce::CorrecaoCentavo(arredondado, exato);
}

QString TextoCampo(TConsultaBanco& q, const char* nome)
{
    return q.FindField(QLatin1String(nome)) ? q.FieldByName(QLatin1String(nome)).AsString() : QString();
}

// A missing column counts as zero, which the payment tests below take as a means not used.
double ValorCampo(TConsultaBanco& q, const char* nome)
{
    return q.FindField(QLatin1String(nome)) ? q.FieldByName(QLatin1String(nome)).AsFloat() : 0.0;
}

// cAdmC of an acquirer's text: 999, REDE 25, CIELO 12 (the later test wins).
int CredenciadoraCFe(const QString& texto)
{
    // The search is case-sensitive, so callers pass the text in upper case. A text with neither
    // name, an empty one included, stays 999.
    int codigo = 999;
    if (texto.contains(QLatin1String("REDE")))
        codigo = 25;
    if (texto.contains(QLatin1String("CIELO")))
        codigo = 12;
    return codigo;
}

// Reads the current row of the item query and the values already in `d`: vProd and vDesc must be
// filled before the call.
void ImpostosItem(TCFe::TDetCollectionItem& d, TConsultaBanco& itens, bool simples)
{
    TCFe::TICMS& icms = d.Imposto.ICMS;
    icms.pICMS = TCurrency(ValorCampo(itens, "PERCENTUAL"));
    icms.CST = TnfCSTIcms::cstVazio;
    icms.CSOSN = TnfCSOSNIcms::csosnVazio;
    const QString letra = TextoCampo(itens, "FLG_SITUACAO_TRIB").trimmed().toUpper();
    if (letra == QLatin1String("T")) {
        if (simples)
            icms.CSOSN = TnfCSOSNIcms::csosn102;
        else {
            icms.CST = TnfCSTIcms::cst00;
            // The rate is held as a percentage: 18 on a vProd of 50.00 gives 9.00.
            icms.vICMS = TCurrency(Round2(icms.pICMS.ParaDouble() / 100.0 * d.Prod.vProd.ParaDouble()));
        }
    } else if (letra == QLatin1String("F"))
        simples ? void(icms.CSOSN = TnfCSOSNIcms::csosn500) : void(icms.CST = TnfCSTIcms::cst60);
    else if (letra == QLatin1String("I"))
        simples ? void(icms.CSOSN = TnfCSOSNIcms::csosn300) : void(icms.CST = TnfCSTIcms::cst40);
    else if (letra == QLatin1String("N"))
        simples ? void(icms.CSOSN = TnfCSOSNIcms::csosn400) : void(icms.CST = TnfCSTIcms::cst41);

    const bool cadastroSn
        = ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->chk_pis_cof_sn_cadastro == QLatin1String("T");
    // PIS and COFINS share this base, the item's value less its share of the discount: 50.00 with
    // 2.50 off gives 47.50.
    const double base = d.Prod.vProd.ParaDouble() - d.Prod.vDesc.ParaDouble();
    auto cst = [&](const char* coluna) {
        bool ok = false;
        // The column's number goes through the PIS conversion to the CST text and back to a
        // number, for both COD_PIS and COD_COFINS.
        int c = CstPisToStr(AchaCstPis(static_cast<int>(ValorCampo(itens, coluna)))).toInt(&ok);
        // Under the simplified regime the code is 49, unless the setting keeps the one of the
        // product's record; even then 1, the taxed code, becomes 49, because no value is worked
        // out for that regime below.
        if (simples)
            c = cadastroSn ? (c == 1 ? 49 : c) : 49;
        return c;
    };
    const int cstPis = cst("COD_PIS");
    bool ok = false;
    // The conversion takes a two-digit text, so 1 goes in as "01".
    d.Imposto.PIS.CST = StrToCstPis(ok, QStringLiteral("%1").arg(cstPis, 2, 10, QLatin1Char('0')));
    if (!simples && cstPis == 1) {
        // The parameter is a percentage and the document gets a fraction: 1.65 becomes 0.0165,
        // which on a base of 100.00 gives 1.65.
        const double p = ParametrosSistema.PercPIS / 100.0;
        d.Imposto.PIS.pPIS = TCurrency(p);
        d.Imposto.PIS.vBC = TCurrency(base);
        d.Imposto.PIS.vPIS = TCurrency(Round2(p * base));
    }
    const int cstCofins = cst("COD_COFINS");
    d.Imposto.COFINS.CST = StrToCstCofins(ok, QStringLiteral("%1").arg(cstCofins, 2, 10, QLatin1Char('0')));
    if (!simples && cstCofins == 1) {
        // Same conversion as for PIS: 7.6 becomes 0.076, and a base of 50.00 gives 3.80.
        const double p = ParametrosSistema.PercCOFINS / 100.0;
        d.Imposto.COFINS.pCOFINS = TCurrency(p);
        d.Imposto.COFINS.vBC = TCurrency(base);
        d.Imposto.COFINS.vCOFINS = TCurrency(Round2(p * base));
    }
}

} // namespace

QString GtinCFe(const QString& codigoBarras)
{
    // The document's rule without the one of the codes made in the store (no product code matches
    // -1): such a code stays; "SEM GTIN" is an empty code in a CF-e.
    const QString gtin = GtinItemNfce(codigoBarras.trimmed(), -1);
    return gtin == QLatin1String("SEM GTIN") ? QString() : gtin;
}

// Needs DMDados with both queries ready on the sale. The item query is left at its end, so a
// caller that needs a row must position it again.
void GeraCFeVenda(TCFe& cfe, const QString& documento, const QString& nome, const QString& tipoCartao)
{
    TConsultaBanco& nota = *DMDados->tbNota;
    TConsultaBanco& itens = *DMDados->qrItem;
    const TConfigNFE* nf = ParametrosSistema.NF_Config;
    const TEmpresa* empresa = SessaoVenda.Empresa;
    const QString uf = empresa && empresa->Endereco ? empresa->Endereco->UF.toUpper() : QString();
    // Without a fiscal configuration the store is treated as being in the normal regime.
    const bool simples = nf && nf->Regime_Trib == 1;

    // Items and payments are appended below, so a reused record would otherwise keep those of the
    // sale before.
    cfe.Clear();
    cfe.infCFe.versaoDadosEnt = TCurrency(ConfigSat.LayOut);
    cfe.ide.numeroCaixa = ConfigSat.Numero_Caixa;
    cfe.ide.CNPJ = SoftwareHouse.CNPJ;
    cfe.ide.signAC = ConfigSat.Assinatura_Ac;
    cfe.Emit.CNPJ = empresa ? empresa->CNPJ : QString();
    cfe.Emit.IE = empresa ? empresa->IE : QString();
    // Ceará's registration is sent as twelve digits, padded on the left: "061234567" becomes
    // "000061234567". One without digits is left as it is.
    if (uf == QLatin1String("CE") && !SoNumeros(cfe.Emit.IE).isEmpty())
        cfe.Emit.IE = SoNumeros(cfe.Emit.IE).rightJustified(12, QLatin1Char('0'));
    cfe.Emit.indRatISSQN = TnfindRatISSQN::irNao;
    cfe.Emit.cRegTrib = simples ? TnfRegTrib::RTSimplesNacional : TnfRegTrib::RTRegimeNormal;
    cfe.Dest.CNPJCPF = documento.trimmed();
    if (nf && nf->Tipo_Ambiente == 2) {
        // The SAT test environment expects the software house's CNPJ of its own, and the issuer of
        // the SAT settings.
        cfe.ide.CNPJ = ValorCnpjSoftwareHouseTeste();
        // These overwrite the store's values set above, so this block has to stay after them; the
        // padding for Ceará does not reach the registration of the settings.
        cfe.Emit.CNPJ = ConfigSat.Cnpj_Emit;
        cfe.Emit.IE = ConfigSat.Ie_Emit;
    }

    const double total = ValorCampo(nota, "VLR_TOTAL");
    const double desconto = ValorCampo(nota, "VLR_DESCONTO");
    const double outros = ValorCampo(nota, "VLR_ACRESCIMO") + ValorCampo(nota, "VLR_TAXA_ENTREGA");
    // One pair of sums for the discount (rd, ed) and one for the surcharge (ra, ea). They start at
    // zero for each sale and must not be mixed, or the cents of one would correct the other.
    double rd = 0, ed = 0, ra = 0, ea = 0;
    int numero = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Skipped before the number is taken, so the item numbers stay consecutive.
        if (TextoCampo(itens, "CHK_EXCLUIDO") == QLatin1String("T"))
            continue;
        TCFe::TDetCollectionItem& d = cfe.Det.New();
        d.nItem = ++numero;
        TCFe::TProd& p = d.Prod;
        p.cProd = TextoCampo(itens, "COD_PROD");
        p.cEAN = GtinCFe(TextoCampo(itens, "CODIGO_BARRAS"));
        p.xProd = TextoCampo(itens, "DESCRICAO");
        QString ncm;
        // The NCM that comes back, not the column's text, goes into the item and serves the CEST
        // search further down.
        DMNfce->VerificaNCMValido(SoNumeros(TextoCampo(itens, "COD_NCM")), ncm);
        p.NCM = ncm;
        p.uCom = TextoCampo(itens, "FLG_UNIDADE_VENDA");
        p.qCom = TCurrency(MoedaParaValor(ValorCampo(itens, "QTDE_SAIDA")));
        p.vUnCom = MoedaParaValor5(ValorCampo(itens, "VLR_PRECO_UNIT"));
        p.indRegra = TnfindRegra::irArredondamento;
        const double vProd = ValorCampo(itens, "VLR_PRECO_TOTAL");
        p.vProd = TCurrency(vProd);
        // An item of 30.00 in a total of 120.00 weighs 0.25 and takes 2.50 of a 10.00 discount. A
        // zero total gives no share instead of a division by zero.
        const double razao = total != 0 ? vProd / total : 0.0;
        if (desconto > 0)
            p.vDesc = TCurrency(ParteRateada(razao * desconto, rd, ed));
        if (outros > 0)
            p.vOutro = TCurrency(ParteRateada(outros * razao, ra, ea));
        QString cest;
        DMNfce->AchaCest(ncm, cest);
        p.CEST = cest;
        p.CFOP = TextoCampo(itens, "NF_CFOP");
        // Last in the loop, since it reads the vProd and vDesc set above.
        ImpostosItem(d, itens, simples);
    }

    // Payments.
    const bool ceara = uf == QLatin1String("CE");
    QString textoPrazo;
    // The acquirer's code goes only into payments that pass a text, and only in Ceará; elsewhere
    // the text is ignored.
    auto paga = [&](double valor, TnfCodigoMP meio, const QString* credenciadora) {
        TCFe::TMPCollectionItem& mp = cfe.Pagto.New();
        mp.cMP = meio;
        mp.vMP = TCurrency(valor);
        if (ceara && credenciadora)
            mp.cAdmC = CredenciadoraCFe(*credenciadora);
    };
    if (const double v = ValorCampo(nota, "VLR_DINHEIRO"); v > 0)
        paga(v, TnfCodigoMP::mpDinheiro, nullptr);
    if (const double v = ValorCampo(nota, "VLR_TICKETS"); v > 0) {
        // The TEF card's kind decides how the ticket value is declared: C as credit, D as debit,
        // anything else as a meal voucher.
        const QString tipo = SessaoVenda.VCartTef.Tipo.trimmed().toUpper();
        const TnfCodigoMP meio = tipo == QLatin1String("C") ? TnfCodigoMP::mpCartaodeCredito
            : tipo == QLatin1String("D")                    ? TnfCodigoMP::mpCartaodeDebito
                                                            : TnfCodigoMP::mpValeRefeicao;
        const QString rede = SessaoVenda.VCartTef.Rede.toUpper();
        paga(v, meio, &rede);
    }
    if (const double v = ValorCampo(nota, "VLR_CHEQUE"); v > 0)
        paga(v, ConfigPense.Ativo ? TnfCodigoMP::mpOutros : TnfCodigoMP::mpCheque, nullptr);
    if (const double v = ValorCampo(nota, "VLR_CARTAO"); v > 0) {
        // Stays empty unless TEF is in use, was approved and has a first card; in Ceará an empty
        // name gives code 999.
        QString adquirente;
        TCartaoTefSat cartao;
        if (ParametrosSistema.TefCartao && SessaoVenda.TefAprovado && ServicosSat().PrimeiroCartaoTef(cartao))
            adquirente = cartao.Adquirente.toUpper();
        paga(v, tipoCartao == QLatin1String("D") ? TnfCodigoMP::mpCartaodeDebito : TnfCodigoMP::mpCartaodeCredito,
            &adquirente);
    }
    if (const double v = ValorCampo(nota, "VLR_PRAZO"); v > 0) {
        paga(v, TnfCodigoMP::mpCreditoLoja, nullptr);
        // Empty when nothing was sold on credit, and then it adds nothing to the text below.
        textoPrazo = QStringLiteral("VENDA PRAZO: ") + nome.left(29) + QLatin1Char('\r');
    }
    if (const double v = ValorCampo(nota, "VLR_VALE"); v > 0)
        paga(v, TnfCodigoMP::mpValePresente, nullptr);

    // Carriage returns part the lines. The sale's code is padded to seven digits and the
    // employee's to six, so sale 1234 reads "0001234".
    QString inf = QStringLiteral(" Trib aprox: ") + FormatFloat(QStringLiteral("#0.00"), SessaoVenda.nTribFed)
        + QStringLiteral(" Federal e ") + FormatFloat(QStringLiteral("#0.00"), SessaoVenda.nTribEst)
        + QStringLiteral(" Estadual - Fonte: IBPT ca7gi3;") + QStringLiteral(" CP:")
        + QStringLiteral("%1").arg(static_cast<int>(ValorCampo(nota, "COD_VND_NOTA")), 7, 10, QLatin1Char('0'))
        + QLatin1Char('\r') + QStringLiteral(" OP:")
        + QStringLiteral("%1").arg(static_cast<int>(ValorCampo(nota, "COD_FUNC")), 6, 10, QLatin1Char('0'))
        + QStringLiteral(" ID:") + TextoCampo(nota, "IDH") + QLatin1Char('\r') + textoPrazo
        + ParametrosSistema.MensagemFixa;
    if (ViasTef.ImprimirTEF)
        for (const QString* linha : { &ViasTef.LinhaTef1, &ViasTef.LinhaTef2, &ViasTef.LinhaTef3, &ViasTef.LinhaTef4 })
            inf += QLatin1Char('\r') + *linha;
    cfe.InfAdic.infCpl = inf;
}
