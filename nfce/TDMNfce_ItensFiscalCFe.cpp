// The tax values of each item of an issued CF-e in vnd_item_imp_nf.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "sat/CodigosCFe.h"
#include "sat/TCFe.h"

namespace {

// Quote marks and commas are stripped from the converted code, so '00', with its quotes and comma
// is stored as 00. An empty result becomes one space, the same filler the caller writes in
// whichever of cst and CSOSN does not apply.
QString CodigoCFe(const QString& texto)
{
    QString limpo = texto;
    limpo.remove(QLatin1Char('\'')).remove(QLatin1Char(','));
    return limpo.isEmpty() ? QStringLiteral(" ") : limpo;
}

} // namespace

// Writes one row per item, keyed by model 59, series, CF-e number and item position.
// AchaItensFiscal says whether the row is already there, and that picks the UPDATE or the INSERT,
// so running it again for the same CF-e rewrites its rows. Each item is written on its own, with
// no transaction opened here.
void TDMNfce::AtualizaItensFiscalCF(int Cupom, const TCFe& CFe)
{
    // These names serve as column names and as parameter names. Their order must match the values
    // in the loop from the fifth one on, because names and values are paired by position.
    static const QStringList colunas = { QStringLiteral("cod_vnd_nota"), QStringLiteral("cst"), QStringLiteral("orig"),
        QStringLiteral("vBC"), QStringLiteral("pICMS"), QStringLiteral("vICMS"), QStringLiteral("modBCST"),
        QStringLiteral("pMVAST"), QStringLiteral("pRedBCST"), QStringLiteral("vBCST"), QStringLiteral("pICMSST"),
        QStringLiteral("vICMSST"), QStringLiteral("pRedBC"), QStringLiteral("vICMSDeson"), QStringLiteral("motDesICMS"),
        QStringLiteral("vICMSOp"), QStringLiteral("pDif"), QStringLiteral("vICMSDif"), QStringLiteral("vBCSTRet"),
        QStringLiteral("vICMSSTRet"), QStringLiteral("CSOSN"), QStringLiteral("pCredSN"), QStringLiteral("vCredICMSSN"),
        QStringLiteral("PIS_CST"), QStringLiteral("PIS_Vbc"), QStringLiteral("PIS_pPIS"), QStringLiteral("PIS_vPIS"),
        QStringLiteral("PIS_qBCProd"), QStringLiteral("PIS_vAliqProd") };
    static const QStringList chave = { QStringLiteral("nf_modelo"), QStringLiteral("nf_serie"),
        QStringLiteral("nf_numero"), QStringLiteral("nf_item") };
    QStringList marcas, atribuicoes, condicao;
    for (const QString& c : colunas) {
        marcas << QLatin1Char(':') + c;
        atribuicoes << c + QStringLiteral(" = :") + c;
    }
    for (const QString& c : chave)
        condicao << c + QStringLiteral(" = :") + c;
    // The four key names come first, then the 29 columns, which makes 33 names for 33 values. Both
    // statements take this same list: the UPDATE leaves the key out of SET and uses it in WHERE.
    const QStringList nomes = chave + colunas;
    const QString insere = QStringLiteral("INSERT INTO vnd_item_imp_nf (%1) VALUES (%2)")
                               .arg(nomes.join(QStringLiteral(", ")),
                                   (QStringList { ":nf_modelo", ":nf_serie", ":nf_numero", ":nf_item" } + marcas)
                                       .join(QStringLiteral(", ")));
    const QString atualiza = QStringLiteral("UPDATE vnd_item_imp_nf SET %1 WHERE %2")
                                 .arg(atribuicoes.join(QStringLiteral(", ")), condicao.join(QStringLiteral(" AND ")));
    // The regime decides which code is real: under Simples Nacional the CSOSN is filled and cst
    // gets a space, otherwise the reverse.
    const bool simples = CFe.Emit.cRegTrib == TnfRegTrib::RTSimplesNacional;
    const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
    // The key is the CF-e's number: the numeric code (cNF) is a random code of the SAT, which two
    // CF-e can share.
    const int numero = CFe.ide.nCFe;
    TItensFiscaisLidos lidos; // the document's rows, looked up once for all the items
    for (int i = 0; i < CFe.Det.Count(); ++i) {
        const TCFe::TDetCollectionItem& item = CFe.Det[i];
        const TCFe::TICMS& icms = item.Imposto.ICMS;
        const TCFe::TPIS& pis = item.Imposto.PIS;
        // The ICMS base, the substitution, deferral and credit columns go in as zero; what is
        // taken from the item is the origin, the ICMS rate and value, and the PIS group. A column
        // added above needs its value at the same place here.
        const QVariantList valores = { QStringLiteral("59"), serie, numero, i + 1, Cupom,
            simples ? QStringLiteral(" ") : CodigoCFe(CSTIcmsCFeToStr(icms.CST)), static_cast<int>(icms.orig), 0.0,
            icms.pICMS.ParaDouble(), icms.vICMS.ParaDouble(), 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0, 0.0,
            0.0, 0.0, simples ? CodigoCFe(CSOSNIcmsToStr(icms.CSOSN)) : QStringLiteral(" "), 0.0, 0.0,
            CodigoCFe(CstPisToStr(pis.CST)), pis.vBC.ParaDouble(), pis.pPIS.ParaDouble(), pis.vPIS.ParaDouble(),
            pis.qBCProd.ParaDouble(), pis.vAliqProd.ParaDouble() };
        try {
            // Item numbers start at 1 while the loop starts at 0. The look-up is inside the try,
            // so its failure also costs just this item and the loop goes on.
            const bool existe = AchaItensFiscal(59, serie, numero, i + 1, lidos);
            DMDados->ConexaoVenda().Execute(existe ? atualiza : insere, nomes, valores);
        } catch (const std::exception& erro) {
            // The operator is told; the statement stays in the log.
            GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemErro(erro));
            MensagemEsc(QStringLiteral("Erro ao gravar dados"));
        }
    }
}
