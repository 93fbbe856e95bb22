// The groups that close infNFe: payments, the intermediary, additional data, export, purchase,
// sugar-cane supply and the technical responsible with the hash of its security code.

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/RotinasAssinatura.h"
#include "fiscal/services/TNFeWRotinas.h"
#include "fiscal/services/ValidadoresCampos.h"

using namespace TNFeWRotinas;

namespace {

// Text made only of spaces counts as empty here, so a group whose fields hold nothing but blanks
// is left out. The tests on CNPJPag, UFPag and the CNPJ of infRespTec use a plain isEmpty instead,
// and there a string of spaces counts as filled.
bool Vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// These two descriptions are constants because each serves both layouts of the export group, and
// the first also goes to the invalid-UF alert, so field and alert describe the value in the same
// words.
const QString kEmbarque = QStringLiteral("Sigla da UF onde ocorrerá o embarque dos produtos");
const QString kLocalEmbarque = QStringLiteral("Local onde ocorrerá o embarque dos produtos");

} // namespace

// Two shapes come out of the same payment list. From 4.00 on, a single pag wraps one detPag per
// payment and ends with vTroco; before that, every payment is a pag of its own and no vTroco is
// written. With two payments the result is pag(detPag, detPag, vTroco) in the first case and pag,
// pag in the second.
void TNFeW::GerarGrupoPag()
{
    TGerador& g = *Gerador;
    const TpagCollection& pag = NFe->pag;
    // Every opening and closing of pag and detPag below depends on this one flag. A change to one
    // of those branches needs the matching change in its partner, or the tags no longer pair up.
    const bool detalhado = Desde(400);
    if (detalhado)
        g.wGrupo(QStringLiteral("pag"), QStringLiteral("YA01"));
    for (const TpagCollectionItem& p : pag) {
        if (detalhado) {
            g.wGrupo(QStringLiteral("detPag"), QStringLiteral("YA01a"));
            Campo(TnfTipoCampo::tcStr, "YA01b", "indPag", 1, 1, 0, IndicadorPagamentoToStr(p.indPag),
                QStringLiteral("Indicador da forma de pagamento"));
        } else {
            g.wGrupo(QStringLiteral("pag"), QStringLiteral("YA01"));
        }
        Campo(TnfTipoCampo::tcStr, "YA02", "tPag", 2, 2, 1, FormaPagamentoToStr(p.tPag),
            QStringLiteral("Forma de Pagamento"));
        Campo(
            TnfTipoCampo::tcStr, "YA02a", "xPag", 2, 60, 0, p.xPag, QStringLiteral("Descrição da forma de Pagamento"));
        CampoValor("YA03", "vPag", 1, p.vPag, QStringLiteral("Valor do Pagamento"));
        Campo(TnfTipoCampo::tcDat, "YA03a", "dPag", 10, 10, 0, p.dPag,
            QStringLiteral("Data de pagamento do Documento de Arrecadação"));
        // One filled value is enough to bring in both fields, and both pass 1 where the optional
        // fields around them pass 0. A payment with only UFPag therefore still sends its empty
        // CNPJPag through Campo.
        if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
            Campo(TnfTipoCampo::tcStr, "YA03c", "CNPJPag", 14, 14, 1, p.CNPJPag,
                QStringLiteral("CNPJ Transacional do Pagamento"));
            Campo(TnfTipoCampo::tcStr, "YA03d", "UFPag", 2, 2, 1, p.UFPag,
                QStringLiteral("UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
        }
        // The integration type alone decides whether card exists. Card data such as cAut or tBand
        // is ignored while tpIntegra stays at tiNaoInformado.
        if (p.tpIntegra != TtpIntegra::tiNaoInformado) {
            g.wGrupo(QStringLiteral("card"), QStringLiteral("YA04"));
            Campo(TnfTipoCampo::tcStr, "YA04a", "tpIntegra", 1, 1, 1, tpIntegraToStr(p.tpIntegra),
                QStringLiteral("Tipo de Integração para pagamento"));
            Campo(TnfTipoCampo::tcStr, "YA05", "CNPJ", 14, 14, 0, p.CNPJ, QStringLiteral("CNPJ(MF)"));
            Campo(TnfTipoCampo::tcStr, "YA06", "tBand", 2, 2, 0, BandeiraCartaoToStr(p.tBand),
                QStringLiteral("Bandeira da Operadora de Cartão"));
            Campo(TnfTipoCampo::tcStr, "YA07", "cAut", 1, 128, 0, p.cAut, QStringLiteral("Número da Autorização"));
            Campo(TnfTipoCampo::tcStr, "YA07a", "CNPJReceb", 14, 14, 0, p.CNPJReceb,
                QStringLiteral("CNPJ do beneficiário do pagamento"));
            Campo(TnfTipoCampo::tcStr, "YA07b", "idTermPag", 0, 40, 0, p.idTermPag,
                QStringLiteral("Identificador do terminal de pagamento"));
            g.wGrupo(QStringLiteral("/card"));
        }
        g.wGrupo(detalhado ? QStringLiteral("/detPag") : QStringLiteral("/pag"));
    }
    if (detalhado) {
        // The layout asks for at least one means of payment.
        if (pag.Vazia())
            Alerta("YA01a", "detPag", QStringLiteral("Grupo Detalhamento do Pagamento"), kNenhumValor);
        // The change belongs to the whole collection and not to one payment, so it is written
        // once, after the last detPag and before pag closes.
        CampoValor("YA09", "vTroco", 0, pag.vTroco, QStringLiteral("Valor do troco"));
        g.wGrupo(QStringLiteral("/pag"));
    }
    // The limit of 100 counts payments in both layouts, whether they were written as detPag or as
    // separate pag groups.
    AlertaOcorrencias(pag.Count(), 100, QStringLiteral("YA01"), QStringLiteral("pag"), QString());
}

void TNFeW::GerarGrupoInfIntermed()
{
    TGerador& g = *Gerador;
    const TinfIntermed& i = NFe->infIntermed;
    // The group is dropped only when both values are blank. With just one filled, both fields are
    // still handed to Campo as required.
    if (Vazio(i.CNPJ) && Vazio(i.idCadIntTran))
        return;
    g.wGrupo(QStringLiteral("infIntermed"), QStringLiteral("YB01"));
    Campo(TnfTipoCampo::tcStr, "YB02", "CNPJ", 14, 14, 1, i.CNPJ, QStringLiteral("CNPJ do Intermediador da Transação"));
    Campo(TnfTipoCampo::tcStr, "YB03", "idCadIntTran", 2, 60, 1, i.idCadIntTran,
        QStringLiteral("Nome do usuário ou identificação do perfil do vendedor no site do intermediador"));
    g.wGrupo(QStringLiteral("/infIntermed"));
}

void TNFeW::GerarGrupoInfAdic()
{
    TGerador& g = *Gerador;
    const TInfAdic& a = NFe->InfAdic;
    // The group is opened before its contents are known to the writer, so all five sources are
    // checked first; otherwise a note without any of them would carry an empty infAdic.
    if (Vazio(a.infAdFisco) && Vazio(a.infCpl) && a.obsCont.Vazia() && a.obsFisco.Vazia() && a.procRef.Vazia())
        return;
    g.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    Campo(TnfTipoCampo::tcStr, "Z02", "infAdFisco", 1, 2000, 0, a.infAdFisco,
        QStringLiteral("Informações adicionais de interesse do Fisco"));
    Campo(TnfTipoCampo::tcStr, "Z03", "infCpl", 1, 5000, 0, a.infCpl,
        QStringLiteral("Informações complementares de interesse do Contribuinte"));
    // The count check stands apart from the loop, which does not cut the list: with 12 items the
    // check receives 12 against a limit of 10, and the loop still walks through all 12.
    AlertaOcorrencias(a.obsCont.Count(), 10, QStringLiteral("Z04"), QStringLiteral("obsCont"),
        QStringLiteral("Observações de interesse do Contribuite"));
    for (const TobsContCollectionItem& o : a.obsCont)
        GerarGrupoObservacao(QStringLiteral("obsCont"), "Z04", "ZO5", "Z06", o.xCampo, o.xTexto);
    AlertaOcorrencias(a.obsFisco.Count(), 10, QStringLiteral("Z07"), QStringLiteral("obsFisco"),
        QStringLiteral("Observações de interesse do Fisco"));
    for (const TobsFiscoCollectionItem& o : a.obsFisco)
        GerarGrupoObservacao(QStringLiteral("obsFisco"), "Z07", "ZO8", "Z09", o.xCampo.trimmed(), o.xTexto);
    for (const TprocRefCollectionItem& p : a.procRef) {
        g.wGrupo(QStringLiteral("procRef"), QStringLiteral("Z10"));
        Campo(TnfTipoCampo::tcStr, "Z11", "nProc", 1, 60, 1, p.nProc,
            QStringLiteral("Identificador do processo ou ato concessório"));
        Campo(TnfTipoCampo::tcStr, "Z12", "indProc", 1, 1, 1, IndicadorProcessoToStr(p.indProc),
            QStringLiteral("Indicador da origem do processo"));
        // The type of concession act is written only for processes whose origin is ipSEFAZ; for
        // other origins a filled tpAto is ignored.
        if (p.indProc == TnfIndicadorProcesso::ipSEFAZ)
            Campo(TnfTipoCampo::tcStr, "Z13", "tpAto", 2, 2, 0, tpAtoToStr(p.tpAto),
                QStringLiteral("Tipo do Ato Concessório"));
        g.wGrupo(QStringLiteral("/procRef"));
    }
    AlertaOcorrencias(a.procRef.Count(), 100, QStringLiteral("Z10"), QStringLiteral("procRef"), QString());
    g.wGrupo(QStringLiteral("/infAdic"));
}

void TNFeW::GerarGrupoExporta()
{
    TGerador& g = *Gerador;
    const TExporta& e = NFe->exporta;
    // This flag picks the model fields, the tag names and the extra field together, so a value
    // cannot land under the tag of the other layout.
    const bool atual = Desde(310);
    const QString& uf = atual ? e.UFSaidaPais : e.UFembarq;
    const QString& local = atual ? e.xLocExporta : e.xLocEmbarq;
    // Only the pair of the chosen layout is tested. From 3.10 on, a note with just UFembarq and
    // xLocEmbarq filled gets no exporta group, and xLocDespacho alone does not open one either.
    if (Vazio(uf) && Vazio(local))
        return;
    const char* tagUF = atual ? "UFSaidaPais" : "UFEmbarq";
    g.wGrupo(QStringLiteral("exporta"), QStringLiteral("ZA01"));
    Campo(TnfTipoCampo::tcStr, "ZA02", tagUF, 2, 2, 1, uf, kEmbarque);
    // The state code is checked in addition to the length limits given to Campo: a two-letter text
    // that is no valid UF fits the size and is reported only here.
    if (!ValidarUF(uf))
        Alerta("ZA02", tagUF, kEmbarque, kInvalido);
    Campo(TnfTipoCampo::tcStr, "ZA03", atual ? "xLocExporta" : "xLocEmbarq", 1, 60, 1, local, kLocalEmbarque);
    if (atual)
        Campo(
            TnfTipoCampo::tcStr, "ZA04", "xLocDespacho", 1, 60, 0, e.xLocDespacho, QStringLiteral("Local de Despacho"));
    g.wGrupo(QStringLiteral("/exporta"));
}

void TNFeW::GerarGrupoCompra()
{
    TGerador& g = *Gerador;
    const TCompra& c = NFe->compra;
    // Any one of the three references opens the group; all are optional inside it, so none is
    // forced by the presence of another.
    if (Vazio(c.xNEmp) && Vazio(c.xPed) && Vazio(c.xCont))
        return;
    g.wGrupo(QStringLiteral("compra"), QStringLiteral("ZB01"));
    Campo(TnfTipoCampo::tcStr, "ZB02", "xNEmp", 1, 22, 0, c.xNEmp, QStringLiteral("Nota de Empenho"));
    Campo(TnfTipoCampo::tcStr, "ZB03", "xPed", 1, 60, 0, c.xPed, QStringLiteral("Pedido"));
    Campo(TnfTipoCampo::tcStr, "ZB04", "xCont", 1, 60, 0, c.xCont, QStringLiteral("Contrato"));
    g.wGrupo(QStringLiteral("/compra"));
}

void TNFeW::GerarGrupoCana()
{
    TGerador& g = *Gerador;
    const TCana& c = NFe->cana;
    // Totals and values take no part in this test. A record with only qTotMes or vFor filled, and
    // no harvest, reference, daily supply or deduction, produces no group.
    if (Vazio(c.safra) && Vazio(c.ref) && c.fordia.Vazia() && c.deduc.Vazia())
        return;
    g.wGrupo(QStringLiteral("cana"), QStringLiteral("ZC01"));
    Campo(TnfTipoCampo::tcStr, "ZC02", "safra", 4, 9, 0, c.safra, QStringLiteral("Identificação da safra"));
    Campo(TnfTipoCampo::tcStr, "ZC03", "ref", 4, 9, 0, c.ref, QStringLiteral("Mês e ano de referência"));
    AlertaOcorrencias(c.fordia.Count(), 31, QStringLiteral("ZC04"), QStringLiteral("forDia"),
        QStringLiteral("Grupo de Fornecimento diário de cana"));
    for (const TForDiaCollectionItem& d : c.fordia) {
        // The day is an attribute and not a child field, so it is built into the opening text: day
        // 5 gives forDia dia="5". The closing call uses the bare name.
        g.wGrupo(QStringLiteral("forDia dia=\"") + QString::number(d.dia) + '"', QStringLiteral("ZC04"));
        Campo(TnfTipoCampo::tcDe10, "ZC06", "qtde", 11, 21, 1, Dec(d.qtde), QStringLiteral("Quantidade"));
        g.wGrupo(QStringLiteral("/forDia"));
    }
    // The three quantities come straight from the model and are not added up from the daily
    // entries. If the days hold 10 and 20 while qTotMes holds 25, then 25 is passed on, so the
    // caller must keep them consistent.
    Campo(TnfTipoCampo::tcDe10, "ZC07", "qTotMes", 1, 21, 1, c.qTotMes, QStringLiteral("Quantidade Total do Mês"));
    Campo(TnfTipoCampo::tcDe10, "ZC08", "qTotAnt", 1, 21, 1, c.qTotAnt, QStringLiteral("Quantidade Total Anterior"));
    Campo(TnfTipoCampo::tcDe10, "ZC09", "qTotGer", 1, 21, 1, c.qTotGer, QStringLiteral("Quantidade Total Geral"));
    AlertaOcorrencias(c.deduc.Count(), 10, QStringLiteral("ZC10"), QStringLiteral("deduc"),
        QStringLiteral("Grupo de Deduções – Taxas e Contribuições"));
    for (const TDeducCollectionItem& d : c.deduc) {
        g.wGrupo(QStringLiteral("deduc"), QStringLiteral("ZC10"));
        Campo(TnfTipoCampo::tcStr, "ZC11", "xDed", 1, 60, 1, d.xDed, QStringLiteral("Descrição da Dedução"));
        CampoValor("ZC12", "vDed", 1, d.vDed, QStringLiteral("Valor da Dedução"));
        g.wGrupo(QStringLiteral("/deduc"));
    }
    // As with the quantities, the net value is not derived here from vFor and vTotDed; whoever
    // fills the model supplies all three.
    CampoValor("ZC13", "vFor", 1, c.vFor, QStringLiteral("Valor dos Fornecimentos"));
    CampoValor("ZC14", "vTotDed", 1, c.vTotDed, QStringLiteral("Valor Total da Dedução"));
    CampoValor("ZC15", "vLiqFor", 1, c.vLiqFor, QStringLiteral("Valor Líquido dos Fornecimentos"));
    g.wGrupo(QStringLiteral("/cana"));
}

void TNFeW::GerarGrupoInfRespTec()
{
    TGerador& g = *Gerador;
    const TinfRespTec& r = NFe->infRespTec;
    // The CNPJ alone switches the group on: contact, e-mail and phone without it are ignored, and
    // with it all three are handed over as required.
    if (r.CNPJ.isEmpty())
        return;
    g.wGrupo(QStringLiteral("infRespTec"), QStringLiteral("#081"));
    g.wCampoCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true);
    Campo(TnfTipoCampo::tcStr, "#083", "xContato", 2, 60, 1, r.xContato,
        QStringLiteral("Nome da pessoa a ser contatada"));
    Campo(TnfTipoCampo::tcStr, "#084", "email", 6, 60, 1, r.email, QStringLiteral("Endereço de E-mail"));
    Campo(TnfTipoCampo::tcStr, "#085", "fone", 7, 12, 1, r.fone, QStringLiteral("Telefone"));
    // The identifier and the hash go out together or not at all. Both come from settings of the
    // writer rather than from the note, and an identifier of 0 means that none was configured.
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        Campo(TnfTipoCampo::tcInt, "#086", "idCSRT", 2, 2, 1, IdCSRT,
            QStringLiteral("Identificador do código de segurança do responsável técnico"));
        // The hash depends on the access key as well as on the code, so chave_ must already hold
        // the key of this note when the group is generated. The code itself is not written to a
        // field, only its hash.
        Campo(TnfTipoCampo::tcStr, "#087", "hashCSRT", 28, 28, 1, CalcularHashCSRT(CSRT, chave_),
            QStringLiteral("Hash do token do código de segurança do responsável técnico"));
    }
    g.wGrupo(QStringLiteral("/infRespTec"));
}
