#include "core/Mensagens.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TNFe.h"
#include "core/RotinasTexto.h"
#include "nfce/StatusTerminalNfc.h"
#include "nfce/TDMNfce.h"
#include "nfce/TNotaComponente.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDurabilidadeAdiada.h"
#include "platform/db/TResultadoSql.h"
#include "platform/db/TTransacaoEtapa.h"
#include "platform/maker/NorvaFls.h"
#include "sat/TDMSat.h"

#include <QSet>

namespace {

// The columns of an item's row after its key, in the order of the table.
const QStringList ColunasItemFiscal = {
    QStringLiteral("cod_vnd_nota"),
    QStringLiteral("cst"),
    QStringLiteral("orig"),
    QStringLiteral("vBC"),
    QStringLiteral("pICMS"),
    QStringLiteral("vICMS"),
    QStringLiteral("modBCST"),
    QStringLiteral("pMVAST"),
    QStringLiteral("pRedBCST"),
    QStringLiteral("vBCST"),
    QStringLiteral("pICMSST"),
    QStringLiteral("vICMSST"),
    QStringLiteral("pRedBC"),
    QStringLiteral("vICMSDeson"),
    QStringLiteral("motDesICMS"),
    QStringLiteral("vICMSOp"),
    QStringLiteral("pDif"),
    QStringLiteral("vICMSDif"),
    QStringLiteral("vBCSTRet"),
    QStringLiteral("vICMSSTRet"),
    QStringLiteral("CSOSN"),
    QStringLiteral("pCredSN"),
    QStringLiteral("vCredICMSSN"),
    QStringLiteral("PIS_CST"),
    QStringLiteral("PIS_Vbc"),
    QStringLiteral("PIS_pPIS"),
    QStringLiteral("PIS_vPIS"),
    QStringLiteral("PIS_qBCProd"),
    QStringLiteral("PIS_vAliqProd"),
    QStringLiteral("vProd"),
    QStringLiteral("vDesc"),
    QStringLiteral("vOutro"),
    QStringLiteral("vFrete"),
    QStringLiteral("COFINS_CST"),
    QStringLiteral("COFINS_vBC"),
    QStringLiteral("COFINS_pCOFINS"),
    QStringLiteral("COFINS_vCOFINS"),
    QStringLiteral("COFINS_qBCProd"),
    QStringLiteral("COFINS_vAliqProd"),
};
const QStringList ChaveItemFiscal = { QStringLiteral("nf_modelo"), QStringLiteral("nf_serie"),
    QStringLiteral("nf_numero"), QStringLiteral("nf_item") };

// A code text as the table keeps it: an empty one is one blank.
QString Codigo(const QString& texto)
{
    QString limpo = texto;
    limpo.remove(QLatin1Char('\'')).remove(QLatin1Char(','));
    return limpo.isEmpty() ? QStringLiteral(" ") : limpo;
}

double Valor(TCurrency valor)
{
    return valor.ParaDouble();
}

// The position of the ST base mode in its list ("not informed" comes last).
int PosicaoModBCST(TnfDeterminacaoBaseIcmsST modo)
{
    return modo == TnfDeterminacaoBaseIcmsST::dbisNaoInformado
        ? static_cast<int>(TnfDeterminacaoBaseIcmsST::dbisValordaOperacao) + 1
        : static_cast<int>(modo);
}

QVariantList ValoresItemFiscal(int cupom, bool simples, const TDetCollectionItem& item)
{
    const TICMS& icms = item.Imposto.ICMS;
    const TPIS& pis = item.Imposto.PIS;
    const TCOFINS& cofins = item.Imposto.COFINS;
    const TProd& prod = item.Prod;
    return { cupom, simples ? QStringLiteral(" ") : Codigo(CSTIcmsToStr(icms.CST)), static_cast<int>(icms.orig),
        Valor(icms.vBC), Valor(icms.pICMS), Valor(icms.vICMS), PosicaoModBCST(icms.modBCST), Valor(icms.pMVAST),
        Valor(icms.pRedBCST), Valor(icms.vBCST), Valor(icms.pICMSST), Valor(icms.vICMSST), Valor(icms.pRedBC),
        Valor(icms.vICMSDeson), static_cast<int>(icms.motDesICMS), Valor(icms.vICMSOp), Valor(icms.pDif),
        Valor(icms.vICMSDif), Valor(icms.vBCSTRet), Valor(icms.vICMSSTRet),
        simples ? Codigo(CSOSNIcmsToStr(icms.CSOSN)) : QStringLiteral(" "), Valor(icms.pCredSN),
        Valor(icms.vCredICMSSN), Codigo(CstPisToStr(pis.CST)), Valor(pis.vBC), Valor(pis.pPIS), Valor(pis.vPIS),
        Valor(pis.qBCProd), Valor(pis.vAliqProd), Valor(prod.vProd), Valor(prod.vDesc), Valor(prod.vOutro),
        Valor(prod.vFrete), Codigo(CstCofinsToStr(cofins.CST)), Valor(cofins.vBC), Valor(cofins.pCOFINS),
        Valor(cofins.vCOFINS), Valor(cofins.qBCProd), Valor(cofins.vAliqProd) };
}

} // namespace

void TDMNfce::AtualizaItensFiscal(int Cupom, TVEZuNFe* NF)
{
    if (const TNFe* nota = PrimeiraNota(NF))
        AtualizaItensFiscal(Cupom, *nota);
}

void TDMNfce::AtualizaItensFiscal(int Cupom, const TNFe& NFe)
{
    const bool simples = NFe.Emit.CRT == TnfCRT::crtSimplesNacional;
    QStringList marcasColunas;
    QStringList atribuicoes;
    for (const QString& coluna : ColunasItemFiscal) {
        marcasColunas << QLatin1Char(':') + coluna;
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    QStringList condicao;
    for (const QString& coluna : ChaveItemFiscal)
        condicao << coluna + QStringLiteral(" = :") + coluna;
    const QStringList nomes = ChaveItemFiscal + ColunasItemFiscal;
    const QString insere = QStringLiteral("INSERT INTO vnd_item_imp_nf (%1) VALUES (:nf_modelo, :nf_serie, :nf_numero, "
                                          ":nf_item, %2)")
                               .arg(nomes.join(QStringLiteral(", ")), marcasColunas.join(QStringLiteral(", ")));
    const QString atualiza = QStringLiteral("UPDATE vnd_item_imp_nf SET %1 WHERE %2")
                                 .arg(atribuicoes.join(QStringLiteral(", ")), condicao.join(QStringLiteral(" AND ")));
    // The items of the document are one step: written together, waiting for the disk once, or none
    // of them. The rows a document issued before left are looked up once for all its items.
    try {
        TConexaoBanco& venda = DMDados->ConexaoVenda();
        TTransacaoEtapa etapa(venda);
        TItensFiscaisLidos lidos;
        for (const TDetCollectionItem& item : NFe.Det) {
            const QVariantList chave = { QString::number(NFe.Ide.modelo), NFe.Ide.serie, NFe.Ide.nNF, item.Prod.nItem };
            const bool existe = AchaItensFiscal(NFe.Ide.modelo, NFe.Ide.serie, NFe.Ide.nNF, item.Prod.nItem, lidos);
            venda.Execute(existe ? atualiza : insere, nomes, chave + ValoresItemFiscal(Cupom, simples, item));
        }
        etapa.Conclui();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemErro(erro));
        throw;
    }
}

void TDMNfce::NumeraItens(int Cupom)
{
    try {
        // One statement numbers the live items by their order of entry and writes only the rows whose
        // number changes: a sale numbered before is not written again.
        DMDados->ConexaoVenda().Execute(
            QStringLiteral("UPDATE VND_ITEM SET NF_ITEM = n.numero FROM (SELECT COD_VND_ITEM AS item, ROW_NUMBER() "
                           "OVER (ORDER BY COD_VND_ITEM) AS numero FROM VND_ITEM WHERE COD_VND_NOTA = :piCup AND "
                           "ISNULL(CHK_EXCLUIDO, 'F') <> 'T') AS n WHERE VND_ITEM.COD_VND_ITEM = n.item AND "
                           "(VND_ITEM.NF_ITEM IS NULL OR VND_ITEM.NF_ITEM <> n.numero)"),
            { QStringLiteral("piCup") }, { Cupom });
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemErro(erro));
    }
}

bool TDMNfce::AchaItensFiscal(int Modelo, int Serie, int Numero, int Item, TItensFiscaisLidos& Lidos)
{
    if (!Lidos.Itens || Lidos.Modelo != Modelo || Lidos.Serie != Serie || Lidos.Numero != Numero) {
        const TResultadoSql linhas = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT nf_item FROM vnd_item_imp_nf WHERE nf_modelo = :nf_modelo AND nf_serie = :nf_serie "
                           "AND nf_numero = :nf_numero"),
            ChaveItemFiscal.mid(0, 3), { QString::number(Modelo), Serie, Numero });
        QSet<int> itens;
        for (const QVector<QVariant>& linha : linhas.Linhas)
            itens.insert(linha.value(0).toInt());
        Lidos = { Modelo, Serie, Numero, std::move(itens) };
    }
    return Lidos.Itens->contains(Item);
}

void TDMNfce::CalcTrib(double& nEst, double& nFed)
{
    nEst = 0;
    nFed = 0;
    try {
        // The items with their products' rates in one read, in the order of entry; an item whose
        // product is gone adds nothing.
        const TResultadoSql itens = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT VND_ITEM.VLR_PRECO_TOTAL, VND_ITEM.VLR_RATEIO, PRODUTO.PERC_IBPT, "
                           "PRODUTO.PERC_IBPT_FED FROM VND_ITEM INNER JOIN PRODUTO ON PRODUTO.COD_PROD = "
                           "VND_ITEM.COD_PROD WHERE VND_ITEM.COD_VND_NOTA = :piCup AND "
                           "ISNULL(VND_ITEM.CHK_EXCLUIDO, 'F') <> 'T' ORDER BY VND_ITEM.COD_VND_ITEM"),
            { QStringLiteral("piCup") }, { SessaoVenda.iNota });
        for (const auto& item : itens.Linhas) {
            const double base = item.value(0).toDouble() + item.value(1).toDouble();
            const double estadual = item.value(2).toDouble();
            const double federal = item.value(3).toDouble();
            if (estadual > 0)
                nEst += base * estadual / 100;
            if (federal > 0)
                nFed += base * federal / 100;
        }
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
}

bool TDMNfce::VerificaNotaOnLine()
{
    try {
        return StatusTerminalOnLine(DMDados->ConexaoVenda(), StatusTerminal);
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
        return false;
    }
}

void TDMNfce::AtualizaStatusTerminal()
{
    try {
        // The terminal's figures are no fiscal state: they reach the disk with the next write that
        // waits for it.
        TDurabilidadeAdiada semEspera(DMDados->ConexaoVenda());
        GravaStatusTerminal(DMDados->ConexaoVenda(), StatusTerminal, false);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AtualizaStatusTerminal: ") + MensagemErro(erro));
        MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + MensagemErro(erro));
    }
}

int TDMNfce::AchaDocNfc(int Cupom, int TipoEmissao)
{
    int resultado = 0;
    try {
        if (!DMConnect || !DMConnect->dbXml)
            return resultado;
        const TResultadoSql documento = DMConnect->dbXml->Consulta(
            QStringLiteral(
                "SELECT cod_status FROM nfe_documento WHERE cod_vnd_nota = :piCup AND modo_emissao = :piMod"),
            { QStringLiteral("piCup"), QStringLiteral("piMod") }, { Cupom, TipoEmissao });
        if (!documento.Linhas.isEmpty())
            return documento.Linhas.first().value(0).toInt();
        resultado = -777;
        // The hand-off row of the SAT database says whether the sale's CF-e was issued, also when
        // a card step of the MF-e rewrote it afterwards.
        if (DMSat->CFeEmitidoSat(Cupom))
            SessaoVenda.ForcarFechamento = true;
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    return resultado;
}

void TDMNfce::VerificaStatusDocumento(int Cupom)
{
    try {
        if (DMConnect && DMConnect->dbXml)
            DMConnect->dbXml->Execute(
                QStringLiteral("UPDATE nfe_documento SET flg_enviada = 'F' WHERE flg_enviada = 'G' "
                               "AND cod_vnd_nota = :piCup"),
                { QStringLiteral("piCup") }, { Cupom });
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
}
