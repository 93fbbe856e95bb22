// The item's tax group (imposto) and its ICMS group: the choice of the inner group by regime and
// CST, and the groups of the normal regime (ICMS00 to ICMS90, ICMSPart and ICMSST).

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TNFeWRotinas.h"

#include <QHash>

using namespace TNFeWRotinas;

namespace {

bool Forcar(TForcarGeracaoTag opcao, TnfTipoAmbiente tpAmb)
{
    switch (opcao) {
    case TForcarGeracaoTag::fgtSempre: return true;
    case TForcarGeracaoTag::fgtSomenteProducao: return tpAmb == TnfTipoAmbiente::taProducao;
    case TForcarGeracaoTag::fgtSomenteHomologacao: return tpAmb == TnfTipoAmbiente::taHomologacao;
    case TForcarGeracaoTag::fgtNunca: break;
    }
    return false;
}

bool Monofasico(TnfCSTIcms cst)
{
    using enum TnfCSTIcms;
    return cst == cst02 || cst == cst15 || cst == cst53 || cst == cst61;
}

} // namespace

QString CSTIcmsToGrupo(TnfCSTIcms valor, double versao)
{
    using enum TnfCSTIcms;
    switch (valor) {
    case cst00: return QStringLiteral("00");
    case cst10: return QStringLiteral("10");
    case cst20: return QStringLiteral("20");
    case cst30: return QStringLiteral("30");
    case cst40:
    case cst41:
    case cst50: return QStringLiteral("40");
    case cst51: return QStringLiteral("51");
    case cst60: return QStringLiteral("60");
    case cst70: return QStringLiteral("70");
    case cst80: return QStringLiteral("80");
    case cst81: return QStringLiteral("81");
    case cst90: return QStringLiteral("90");
    case cstPart10:
    case cstPart90: return QStringLiteral("Part");
    case cstRep41: return QStringLiteral("ST");
    case cstRep60: return qRound(versao * 100) >= 400 ? QStringLiteral("ST") : QStringLiteral("60");
    case cst02: return QStringLiteral("02");
    case cst15: return QStringLiteral("15");
    case cst53: return QStringLiteral("53");
    case cst61: return QStringLiteral("61");
    default: return QString();
    }
}

QString TNFeW::DescricaoICMS(const char* tag)
{
    static const QHash<QString, QString> descricoes = {
        {QStringLiteral("vTotTrib"), QStringLiteral("Valor Aproximado Total de Tributos")},
        {QStringLiteral("orig"), QStringLiteral("Origem da mercadoria")},
        {QStringLiteral("CST"), QStringLiteral("Código da situação tributária ")},
        {QStringLiteral("modBC"), QStringLiteral("Modalidade de determinação da BC do ICMS")},
        {QStringLiteral("vBC"), QStringLiteral("Valor da BC do ICMS")},
        {QStringLiteral("pRedBC"), QStringLiteral("Percentual da Redução de BC")},
        {QStringLiteral("cBenefRBC"), QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.")},
        {QStringLiteral("pICMS"), QStringLiteral("Alíquota do imposto")},
        {QStringLiteral("vICMS"), QStringLiteral("Valor do ICMS")},
        {QStringLiteral("vICMSOp"), QStringLiteral("Valor do ICMS")},
        {QStringLiteral("vICMSDif"), QStringLiteral("Valor do ICMS")},
        {QStringLiteral("pDif"), QStringLiteral("Percentual do diferimento")},
        {QStringLiteral("vBCFCP"), QStringLiteral("Valor da Base de Cálculo do FCP")},
        {QStringLiteral("pFCP"), QStringLiteral("Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)")},
        {QStringLiteral("vFCP"), QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)")},
        {QStringLiteral("pFCPDif"),
         QStringLiteral("Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)")},
        {QStringLiteral("vFCPDif"), QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido")},
        {QStringLiteral("vFCPEfet"), QStringLiteral("Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)")},
        {QStringLiteral("modBCST"), QStringLiteral("Modalidade de determinação da BC do ICMS ST")},
        {QStringLiteral("pMVAST"), QStringLiteral("Percentual da margem de valor Adicionado do ICMS ST")},
        {QStringLiteral("pRedBCST"), QStringLiteral("Percentual da Redução de BC do ICMS ST")},
        {QStringLiteral("vBCST"), QStringLiteral("Valor da BC do ICMS ST")},
        {QStringLiteral("pICMSST"), QStringLiteral("Alíquota do imposto do ICMS ST")},
        {QStringLiteral("vICMSST"), QStringLiteral("Valor do ICMS Substituição Tributaria")},
        {QStringLiteral("vBCFCPST"), QStringLiteral("Valor da Base de Cálculo do FCP por Substituição Tributária")},
        {QStringLiteral("pFCPST"), QStringLiteral("Percentual do FCP retido por Substituição Tributária")},
        {QStringLiteral("vFCPST"), QStringLiteral("Valor do FCP retido por Substituição Tributária")},
        {QStringLiteral("pBCOp"), QStringLiteral("Percentual da BC operação própria")},
        {QStringLiteral("UFST"), QStringLiteral("UF para qual é devido o ICMS ST")},
        {QStringLiteral("vICMSDeson"), QStringLiteral("Valor do ICMS Desoneração")},
        {QStringLiteral("motDesICMS"), QStringLiteral("Motivo da desoneração do ICMS")},
        {QStringLiteral("indDeduzDeson"), QString()},
        {QStringLiteral("vICMSSTDeson"), QStringLiteral("Valor do ICMS- ST desonerado")},
        {QStringLiteral("motDesICMSST"), QStringLiteral("Motivo da desoneração do ICMS- ST")},
        {QStringLiteral("vBCSTRet"), QStringLiteral("Valor da BC do ICMS ST Retido")},
        {QStringLiteral("pST"), QStringLiteral("Alíquota suportada pelo Consumidor Final")},
        {QStringLiteral("vICMSSubstituto"), QStringLiteral("Valor do ICMS Substituto")},
        {QStringLiteral("vICMSSTRet"), QStringLiteral("Valor do ICMS Substituição Tributaria Retido")},
        {QStringLiteral("vBCFCPSTRet"), QStringLiteral("Valor da Base de Cálculo do FCP por Substituição Tributária")},
        {QStringLiteral("pFCPSTRet"), QStringLiteral("Percentual do FCP retido anteriormente por Substituição Tributária")},
        {QStringLiteral("vFCPSTRet"), QStringLiteral("Valor do FCP retido por Substituição Tributária")},
        {QStringLiteral("vBCSTDest"), QStringLiteral("BC do ICMS ST da UF de destino")},
        {QStringLiteral("vICMSSTDest"), QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino")},
        {QStringLiteral("pRedBCEfet"), QStringLiteral("Percentual de redução da base de cálculo efetiva")},
        {QStringLiteral("vBCEfet"), QStringLiteral("Valor da base de cálculo efetiva")},
        {QStringLiteral("pICMSEfet"), QStringLiteral("Alíquota do ICMS efetiva")},
        {QStringLiteral("vICMSEfet"), QStringLiteral("Valor do ICMS efetivo")},
        {QStringLiteral("CSOSN"), QStringLiteral("Código de Situação da Operação – Simples Nacional")},
        {QStringLiteral("pCredSN"), QStringLiteral("Alíquota aplicável de cálculo do crédito (Simples Nacional).")},
        {QStringLiteral("vCredICMSSN"),
         QStringLiteral("Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)")},
        {QStringLiteral("qBCMono"), QStringLiteral("Quantidade tributada")},
        {QStringLiteral("adRemICMS"), QStringLiteral("Alíquota ad rem do imposto")},
        {QStringLiteral("vICMSMono"), QStringLiteral("Valor do ICMS próprio")},
        {QStringLiteral("qBCMonoReten"), QStringLiteral("Quantidade tributada sujeita a retenção")},
        {QStringLiteral("adRemICMSReten"), QStringLiteral("Alíquota ad rem do imposto com retenção ")},
        {QStringLiteral("vICMSMonoReten"), QStringLiteral("Valor do ICMS com retenção")},
        {QStringLiteral("pRedAdRem"), QStringLiteral("Percentual de redução do valor da alíquota adrem do ICMS")},
        {QStringLiteral("motRedAdRem"), QStringLiteral("Motivo da redução do adrem")},
        {QStringLiteral("vICMSMonoOp"), QStringLiteral("Valor do ICMS da operação")},
        {QStringLiteral("vICMSMonoDif"), QStringLiteral("Valor do ICMS diferido")},
        {QStringLiteral("qBCMonoRet"), QStringLiteral("Quantidade tributada retida anteriormente")},
        {QStringLiteral("adRemICMSRet"), QStringLiteral("Alíquota ad rem do imposto retido anteriormente")},
        {QStringLiteral("vICMSMonoRet"), QStringLiteral("Valor do ICMS retido anteriormente")},
    };
    return descricoes.value(Latin(tag));
}

void TNFeW::IcmsValor(const char* id, const char* tag, int ocorrencias, TCurrency valor, const char* descricao)
{
    Campo(TnfTipoCampo::tcDe2, id, tag, 1, 15, ocorrencias, Dec(valor),
          descricao ? QString::fromUtf8(descricao) : DescricaoICMS(tag));
}

void TNFeW::IcmsPercentual(const char* id, const char* tag, int ocorrencias, TCurrency valor, const char* descricao)
{
    CampoPercentual(id, tag, ocorrencias, Dec(valor), descricao ? QString::fromUtf8(descricao) : DescricaoICMS(tag));
}

void TNFeW::IcmsTexto(const char* id, const char* tag, int min, int max, int ocorrencias, const QString& valor)
{
    Campo(TnfTipoCampo::tcStr, id, tag, min, max, ocorrencias, valor, DescricaoICMS(tag));
}

bool TNFeW::ForcarTag938() const { return Forcar(Opcoes.ForcarGerarTagRejeicao938, NFe->Ide.tpAmb); }

bool TNFeW::ForcarTag906() const
{
    return NFe->Ide.indFinal == TnfConsumidorFinal::cfConsumidorFinal
        && Forcar(Opcoes.ForcarGerarTagRejeicao906, NFe->Ide.tpAmb);
}

void TNFeW::GerarGrupoImposto(int i)
{
    TGerador& g = *Gerador;
    const TImposto& imposto = NFe->Det[i].Imposto;
    g.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
    IcmsValor("M02", "vTotTrib", 0, imposto.vTotTrib);
    const bool servico = imposto.ISSQN.cSitTrib != TnfISSQNcSitTrib::ISSQNcSitTribVazio
        || (versaoCent_ > 300 && !imposto.ISSQN.cListServ.isEmpty());
    if (servico) {
        if (Desde(300))
            GerarGrupoIPI(i);
        GerarGrupoISSQN(i);
    } else {
        GerarGrupoICMS(i);
        GerarGrupoIPI(i);
        GerarGrupoII(i);
    }
    GerarGrupoPIS(i);
    GerarGrupoPISST(i);
    GerarGrupoCOFINS(i);
    GerarGrupoCOFINSST(i);
    if (imposto.ICMSUFDest.pICMSInterPart > TCurrency())
        GerarGrupoICMSUFDest(i);
    g.wGrupo(QStringLiteral("/imposto"));
}

void TNFeW::GerarGrupoICMS(int i)
{
    TGerador& g = *Gerador;
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    g.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
    if (Monofasico(icms.CST))
        GerarGrupoICMSMonofasico(i);
    else if (NFe->Emit.CRT == TnfCRT::crtSimplesNacional)
        GerarGrupoICMSSN(i);
    else
        GerarGrupoICMSNormal(i);
    g.wGrupo(QStringLiteral("/ICMS"));
}

void TNFeW::GerarGrupoICMSNormal(int i)
{
    TGerador& g = *Gerador;
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const QString grupo = QStringLiteral("ICMS") + CSTIcmsToGrupo(icms.CST, NFe->infNFe.Versao);
    g.wGrupo(grupo, QStringLiteral("N") + CSTIcmsToIdCampo(icms.CST));
    IcmsTexto("N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms.orig));
    IcmsTexto("N12", "CST", 2, 2, 1, CSTIcmsToStr(icms.CST));
    using enum TnfCSTIcms;
    switch (icms.CST) {
    case cst00: GerarGrupoICMS00(i); break;
    case cst10:
    case cstPart10: GerarGrupoICMS10(i); break;
    case cst20: GerarGrupoICMS20(i); break;
    case cst30: GerarGrupoICMS30(i); break;
    case cst40:
    case cst41:
    case cst50: GerarGrupoICMS40(i); break;
    case cst51: GerarGrupoICMS51(i); break;
    case cst60: GerarGrupoICMS60(i); break;
    case cst70: GerarGrupoICMS70(i); break;
    case cst90:
    case cstPart90: GerarGrupoICMS90(i); break;
    case cstRep41:
    case cstRep60: GerarGrupoICMSST(i); break;
    default:
        // ICMS80, ICMS81 and the plain ICMS of a CST without group hold only orig and CST, and no
        // group of that name exists in the NF-e layout: the document would be refused.
        Alerta("N12", "CST", DescricaoICMS("CST"), QStringLiteral("CST sem grupo de ICMS no leiaute da NF-e [")
                                                          + CSTIcmsToStr(icms.CST) + ']');
        break;
    }
    g.wGrupo('/' + grupo);
}

void TNFeW::GerarGrupoICMS00(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    if (Desde(400) && Algum({icms.pFCP, icms.vFCP})) {
        IcmsPercentual("N17b", "pFCP", 1, icms.pFCP);
        IcmsValor("N17c", "vFCP", 1, icms.vFCP);
    }
}

// ICMS10 (CST 10) and ICMSPart (CST 10 of the partition between states).
void TNFeW::GerarGrupoICMS10(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const bool partilha = icms.CST == TnfCSTIcms::cstPart10;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsValor("N15", "vBC", 1, icms.vBC);
    if (partilha)
        Campo(TnfTipoCampo::tcDe2, "N14", "pRedBC", 1, 5, 0, Dec(icms.pRedBC), DescricaoICMS("pRedBC"));
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    if (!partilha)
        GerarGrupoICMSFCP(i, 1, "N17a", "N17b", "N17c");
    GerarGrupoICMSST_Base(i, false);
    GerarGrupoICMSFCPST(i, 1);
    if (partilha)
        GerarGrupoICMSPartilha(i);
    else
        GerarGrupoICMSSTDeson(i);
}

void TNFeW::GerarGrupoICMS20(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsPercentual("N14", "pRedBC", 1, icms.pRedBC);
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    GerarGrupoICMSFCP(i, 1, "N17a", "N17b", "N17c");
    GerarGrupoICMSDeson(i, 310, "N27a", "N28", "N28b");
}

void TNFeW::GerarGrupoICMS30(int i)
{
    GerarGrupoICMSST_Base(i, false);
    GerarGrupoICMSFCPST(i, 1);
    GerarGrupoICMSDeson(i, 310, "N27a", "N28", "N28b");
}

// ICMS40 holds CST 40, 41 and 50.
void TNFeW::GerarGrupoICMS40(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (Desde(310)) {
        GerarGrupoICMSDeson(i, 310, "N13a", "N13b", "N13c");
    } else {
        IcmsValor("N17", "vICMS", 0, icms.vICMS);
        if (icms.vICMS > TCurrency())
            IcmsTexto("N28", "motDesICMS", 1, 1, 0, MotivoDesoneracaoICMSToStr(icms.motDesICMS));
    }
}

void TNFeW::GerarGrupoICMS51(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (icms.modBC != TnfDeterminacaoBaseIcms::dbiNenhum)
        IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsPercentual("N14", "pRedBC", 1, icms.pRedBC);
    IcmsTexto("N14a", "cBenefRBC", 8, 10, 0, icms.cBenefRBC);
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N16a", "vICMSOp", 1, icms.vICMSOp);
    IcmsPercentual("N16b", "pDif", 1, icms.pDif);
    IcmsValor("N16c", "vICMSDif", 1, icms.vICMSDif);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    GerarGrupoICMSFCP(i, 1, "N17a", "N17b", "N17c");
    if (Desde(400) && Algum({icms.pFCPDif, icms.vFCPDif, icms.vFCPEfet})) {
        IcmsPercentual("N17d", "pFCPDif", 1, icms.pFCPDif);
        IcmsValor("N17e", "vFCPDif", 1, icms.vFCPDif);
        IcmsValor("N17f", "vFCPEfet", 0, icms.vFCPEfet);
    }
}

void TNFeW::GerarGrupoICMS60(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(200)) {
        IcmsValor("N21", "vBCST", 1, icms.vBCST);
        IcmsValor("N23", "vICMSST", 1, icms.vICMSST);
        return;
    }
    GerarGrupoICMSRetido(i, "N26a");
    if (Desde(400))
        GerarGrupoICMSFCPRetido(i, "N23a");
    if (Desde(400))
        GerarGrupoICMSEfetivo(i);
}

void TNFeW::GerarGrupoICMS70(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsPercentual("N14", "pRedBC", 1, icms.pRedBC);
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    GerarGrupoICMSFCP(i, 1, "N23a", "N23b", "N23d");
    GerarGrupoICMSST_Base(i, false);
    GerarGrupoICMSFCPST(i, 1);
    GerarGrupoICMSDeson(i, 300, "N27a", "N28", "N28b");
    GerarGrupoICMSSTDeson(i);
}

// ICMS90 (CST 90) and ICMSPart (CST 90 of the partition between states).
void TNFeW::GerarGrupoICMS90(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const bool partilha = icms.CST == TnfCSTIcms::cstPart90;
    GerarGrupoICMSProprio(i);
    if (!partilha)
        GerarGrupoICMSFCP(i, 0, "N17a", "N17b", "N17c");
    if (Algum({icms.vBCST, icms.vICMSST}))
        GerarGrupoICMSST_Base(i, true);
    GerarGrupoICMSFCPST(i, 0);
    if (!partilha)
        GerarGrupoICMSDeson(i, 310, "N27a", "N28", "N28b");
    if (partilha)
        GerarGrupoICMSPartilha(i);
    else
        GerarGrupoICMSSTDeson(i);
}

// ICMSST: the ICMS retained before, repeated for the state of destination (CST 41 and 60).
void TNFeW::GerarGrupoICMSST(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const int f938 = ForcarTag938() ? 1 : 0;
    IcmsValor("N26", "vBCSTRet", 1, icms.vBCSTRet, "BC do ICMS ST retido");
    if (Desde(400)) {
        IcmsPercentual("N26a", "pST", f938, icms.pST);
        IcmsValor("N26b", "vICMSSubstituto", f938, icms.vICMSSubstituto);
    }
    IcmsValor("N27", "vICMSSTRet", 1, icms.vICMSSTRet);
    if (Algum({icms.vBCFCPSTRet, icms.pFCPSTRet, icms.vFCPSTRet})) {
        IcmsValor("N27a", "vBCFCPSTRet", 0, icms.vBCFCPSTRet, "Valor da Base de Cálculo do FCP");
        IcmsPercentual("N27b", "pFCPSTRet", 0, icms.pFCPSTRet,
                       "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
        IcmsValor("N27c", "vFCPSTRet", 0, icms.vFCPSTRet, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    }
    IcmsValor("N31", "vBCSTDest", 1, icms.vBCSTDest);
    IcmsValor("N32", "vICMSSTDest", 1, icms.vICMSSTDest);
    GerarGrupoICMSEfetivo(i);
}

// vBCFCP, pFCP and vFCP (layout 4.00, when one of them holds a value).
void TNFeW::GerarGrupoICMSFCP(int i, int ocorrencia, const char* idBase, const char* idPercentual, const char* idValor)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(400) || !Algum({icms.vBCFCP, icms.pFCP, icms.vFCP}))
        return;
    IcmsValor(idBase, "vBCFCP", ocorrencia, icms.vBCFCP);
    IcmsPercentual(idPercentual, "pFCP", ocorrencia, icms.pFCP);
    IcmsValor(idValor, "vFCP", ocorrencia, icms.vFCP);
}

// modBCST to vICMSST; ICMS90 and ICMSPart of CST 90 write pMVAST with two decimals.
void TNFeW::GerarGrupoICMSST_Base(int i, bool pMVASTDuasCasas)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N18", "modBCST", 1, 1, 1, DeterminacaoBaseIcmsSTToStr(icms.modBCST));
    if (pMVASTDuasCasas)
        Campo(TnfTipoCampo::tcDe2, "N19", "pMVAST", 1, 5, 0, Dec(icms.pMVAST), DescricaoICMS("pMVAST"));
    else
        IcmsPercentual("N19", "pMVAST", 0, icms.pMVAST);
    IcmsPercentual("N20", "pRedBCST", 0, icms.pRedBCST);
    IcmsValor("N21", "vBCST", 1, icms.vBCST);
    IcmsPercentual("N22", "pICMSST", 1, icms.pICMSST);
    IcmsValor("N23", "vICMSST", 1, icms.vICMSST);
}

void TNFeW::GerarGrupoICMSFCPST(int i, int ocorrencia)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(400) || !Algum({icms.vBCFCPST, icms.pFCPST, icms.vFCPST}))
        return;
    IcmsValor("N23a", "vBCFCPST", ocorrencia, icms.vBCFCPST);
    IcmsPercentual("N23b", "pFCPST", ocorrencia, icms.pFCPST);
    IcmsValor("N23d", "vFCPST", ocorrencia, icms.vFCPST);
}

void TNFeW::GerarGrupoICMSDeson(int i, int versaoMinima, const char* idValor, const char* idMotivo, const char* idDeduz)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(versaoMinima) || !(icms.vICMSDeson > TCurrency()))
        return;
    IcmsValor(idValor, "vICMSDeson", 1, icms.vICMSDeson);
    IcmsTexto(idMotivo, "motDesICMS", 1, 2, 1, MotivoDesoneracaoICMSToStr(icms.motDesICMS));
    if (Desde(400))
        IcmsTexto(idDeduz, "indDeduzDeson", 1, 1, 0, IndicadorExToStr(icms.indDeduzDeson));
}

void TNFeW::GerarGrupoICMSSTDeson(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(400) || !(icms.vICMSSTDeson > TCurrency()))
        return;
    IcmsValor("N33a", "vICMSSTDeson", 1, icms.vICMSSTDeson);
    IcmsTexto("N33b", "motDesICMSST", 1, 2, 1, MotivoDesoneracaoICMSToStr(icms.motDesICMSST));
}

// pBCOp and UFST of ICMSPart, when either is given.
void TNFeW::GerarGrupoICMSPartilha(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (icms.UFST.isEmpty() && icms.pBCOp.EhZero())
        return;
    IcmsPercentual("N25", "pBCOp", 1, icms.pBCOp);
    IcmsTexto("N24", "UFST", 2, 2, 1, icms.UFST);
}

// The ICMS-ST retained before (ICMS60, ICMSSN500): written when one of its values is given or the
// rejection-938 option forces it.
void TNFeW::GerarGrupoICMSRetido(int i, const char* idPercentual)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const bool f938 = ForcarTag938();
    if (!Algum({icms.vBCSTRet, icms.pST, icms.vICMSSubstituto, icms.vICMSSTRet}) && !f938)
        return;
    IcmsValor("N26", "vBCSTRet", 1, icms.vBCSTRet);
    if (Desde(400)) {
        IcmsPercentual(idPercentual, "pST", 1, icms.pST);
        IcmsValor("N26b", "vICMSSubstituto", f938 ? 1 : 0, icms.vICMSSubstituto);
    }
    IcmsValor("N27", "vICMSSTRet", 1, icms.vICMSSTRet);
}

void TNFeW::GerarGrupoICMSFCPRetido(int i, const char* idBase)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Algum({icms.vBCFCPSTRet, icms.pFCPSTRet, icms.vFCPSTRet}))
        return;
    IcmsValor(idBase, "vBCFCPSTRet", 1, icms.vBCFCPSTRet);
    IcmsPercentual("N27b", "pFCPSTRet", 1, icms.pFCPSTRet);
    IcmsValor("N27d", "vFCPSTRet", 1, icms.vFCPSTRet);
}

// The effective rate (rejection 906): written when one of its values is given, or forced for a
// final consumer.
void TNFeW::GerarGrupoICMSEfetivo(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Algum({icms.pRedBCEfet, icms.vBCEfet, icms.pICMSEfet, icms.vICMSEfet}) && !ForcarTag906())
        return;
    IcmsPercentual("N34", "pRedBCEfet", 1, icms.pRedBCEfet);
    IcmsValor("N35", "vBCEfet", 1, icms.vBCEfet);
    IcmsPercentual("N36", "pICMSEfet", 1, icms.pICMSEfet);
    IcmsValor("N37", "vICMSEfet", 1, icms.vICMSEfet);
}

// modBC to vICMS when the base or the tax holds a value (ICMS90, ICMSPart of CST 90, ICMSSN900).
void TNFeW::GerarGrupoICMSProprio(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Algum({icms.vBC, icms.vICMS}))
        return;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N14", "pRedBC", 0, icms.pRedBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
}
