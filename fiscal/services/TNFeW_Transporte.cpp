// Transport (transp: freight mode, carrier, withheld ICMS, vehicle, trailers, wagon, ferry,
// volumes with their seals) and billing (cobr: invoice and instalments).

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TNFeWRotinas.h"
#include "fiscal/services/ValidadoresCampos.h"

using namespace TNFeWRotinas;

namespace {

// Shared by the carrier, the vehicle and the trailers, both as field descriptions and, for the
// state, in the alerts about an invalid value.
const QString kSiglaUF = QStringLiteral("Sigla da UF");
const QString kPlaca = QStringLiteral("Placa do Veículo");
const QString kRNTC = QStringLiteral("Registro Nacional de Transportador de Carga (ANTT)");

// Treats text made only of spaces as blank, so such text does not open an optional group by
// itself.
bool Vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

} // namespace

// Writes transp for every document, since modFrete is required even when there is no carrier or
// vehicle. The subgroup methods decide for themselves whether they write anything. The order of
// the calls is the element order of the document, with vagao and balsa between the trailers and
// the volumes.
void TNFeW::GerarGrupoTransp()
{
    TGerador& g = *Gerador;
    const TTransp& t = NFe->Transp;
    g.wGrupo(QStringLiteral("transp"), QStringLiteral("X01"));
    Campo(TnfTipoCampo::tcStr, "X02", "modFrete", 1, 1, 1, ModalidadeFreteToStr(t.modFrete),
        QStringLiteral("Modalidade do Frete"));
    GerarGrupoTransporta();
    GerarGrupoRetTransp();
    GerarGrupoVeicTransp();
    GerarGrupoReboque();
    Campo(TnfTipoCampo::tcStr, "X25a", "vagao", 1, 20, 0, t.vagao, QStringLiteral("Identificação do vagão"));
    Campo(TnfTipoCampo::tcStr, "X25b", "balsa", 1, 20, 0, t.balsa, QStringLiteral("Identificação da balsa"));
    GerarGrupoVol();
    g.wGrupo(QStringLiteral("/transp"));
}

// The whole group depends on at least one of six texts being filled, and each field inside it is
// optional. A carrier known only by name therefore gives a transporta holding just xNome.
void TNFeW::GerarGrupoTransporta()
{
    TGerador& g = *Gerador;
    const TTransporta& t = NFe->Transp.Transporta;
    if (Vazio(t.CNPJCPF) && Vazio(t.xNome) && Vazio(t.IE) && Vazio(t.xEnder) && Vazio(t.xMun) && Vazio(t.UF))
        return;
    g.wGrupo(QStringLiteral("transporta"), QStringLiteral("X03"));
    // wCampoCNPJCPF receives both ids, X04 and X05, because the same text may hold either a CNPJ
    // or a CPF. A blank one is skipped here instead of being passed on.
    if (!Vazio(t.CNPJCPF))
        g.wCampoCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF, true, true);
    Campo(TnfTipoCampo::tcStr, "X06", "xNome", 1, 60, 0, t.xNome, QStringLiteral("Razão social ou Nome"));
    // The word ISENTO, in capitals, is kept as text because a digits-only filter would leave
    // nothing of it. Any other value goes through ApenasDigitos, so "12.345-6" is written as
    // "123456". Spaces around ISENTO are ignored in the comparison, but the original text is what
    // gets passed on.
    Campo(TnfTipoCampo::tcStr, "X07", "IE", 2, 14, 0,
        t.IE.trimmed() == QLatin1String("ISENTO") ? t.IE : ApenasDigitos(t.IE), QStringLiteral("Inscrição Estadual"));
    Campo(TnfTipoCampo::tcStr, "X08", "xEnder", 1, 60, 0, t.xEnder, QStringLiteral("Endereço Completo"));
    Campo(TnfTipoCampo::tcStr, "X09", "xMun", 1, 60, 0, t.xMun, QStringLiteral("Nome do município"));
    if (!Vazio(t.UF)) {
        Campo(TnfTipoCampo::tcStr, "X10", "UF", 1, 2, 0, t.UF, kSiglaUF);
        // The state is written before it is checked, so the alert concerns a value that has
        // already been handed to the field writer.
        if (!ValidarUF(t.UF))
            Alerta("X10", "UF", kSiglaUF, kInvalido);
    }
    g.wGrupo(QStringLiteral("/transporta"));
}

// Writes the ICMS withheld on the freight. Any one of the amounts, the CFOP or the city code opens
// the group, and from then on every field is required.
void TNFeW::GerarGrupoRetTransp()
{
    TGerador& g = *Gerador;
    const TretTransp& r = NFe->Transp.retTransp;
    // A city code of zero or below counts as not given. With vServ at 50.00 and all else empty,
    // the group is still written, and the CFOP and city fields are still requested with occurrence
    // 1.
    if (!Algum({ r.vServ, r.vBCRet, r.pICMSRet, r.vICMSRet }) && Vazio(r.CFOP) && r.cMunFG <= 0)
        return;
    g.wGrupo(QStringLiteral("retTransp"), QStringLiteral("X11"));
    CampoValor("X12", "vServ", 1, r.vServ,
        QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"));
    CampoValor("X13", "vBCRet", 1, r.vBCRet, QStringLiteral("BC da Retenção do ICMS"));
    Campo(TnfTipoCampo::tcDe2, "X14", "pICMSRet", 1, 5, 1, Dec(r.pICMSRet), QStringLiteral("Alíquota da Retenção"));
    CampoValor("X15", "vICMSRet", 1, r.vICMSRet, QStringLiteral("Valor do ICMS Retido"));
    Campo(TnfTipoCampo::tcEsp, "X16", "CFOP", 4, 4, 1, ApenasDigitos(r.CFOP), QStringLiteral("CFOP"));
    // The code is a number in the model, so an unset one reaches this field as the text "0", not
    // as an empty string.
    Campo(TnfTipoCampo::tcStr, "X17", "cMunFG", 7, 7, 1, QString::number(r.cMunFG),
        QStringLiteral("Código do Município FG"));
    if (!ValidarMunicipio(r.cMunFG))
        Alerta("X17", "cMunFG", QStringLiteral("Código do Município FG"), kInvalido);
    g.wGrupo(QStringLiteral("/retTransp"));
}

// Passes the towing vehicle to the writer it shares with the trailers, under its own tag and ids.
// It is skipped only when plate, state and registration are all blank.
void TNFeW::GerarGrupoVeicTransp()
{
    const TveicTransp& v = NFe->Transp.veicTransp;
    if (Vazio(v.placa) && Vazio(v.UF) && Vazio(v.RNTC))
        return;
    GerarGrupoVeiculo(QStringLiteral("veicTransp"), "X18", "X19", "X20", "X21", v.placa, v.UF, v.RNTC);
}

void TNFeW::GerarGrupoReboque()
{
    const TreboqueCollection& lista = NFe->Transp.Reboque;
    // This limit is alerted before the trailers are written.
    AlertaOcorrencias(lista.Count(), 5, QStringLiteral("X22"), QStringLiteral("reboque"), QStringLiteral("Reboque"));
    // Unlike the vehicle, a trailer is not tested for blanks: each item in the list gives one
    // reboque group, and an empty list gives none. Items beyond the fifth are written too.
    for (const TreboqueCollectionItem& r : lista)
        GerarGrupoVeiculo(QStringLiteral("reboque"), "X22", "X23", "X24", "X25", r.placa, r.UF, r.RNTC);
}

// A vehicle or a trailer: plate, state (checked when given) and the carrier's registration.
void TNFeW::GerarGrupoVeiculo(const QString& tag, const char* id, const char* idPlaca, const char* idUF,
    const char* idRNTC, const QString& placa, const QString& UF, const QString& RNTC)
{
    TGerador& g = *Gerador;
    g.wGrupo(tag, Latin(id));
    // The plate is required here whatever opened the group, so a vehicle known only by its state
    // still asks for a plate.
    Campo(TnfTipoCampo::tcStr, idPlaca, "placa", 6, 7, 1, placa, kPlaca);
    Campo(TnfTipoCampo::tcStr, idUF, "UF", 2, 2, 0, UF, kSiglaUF);
    // This tests for an empty string, not with Vazio, so a state made of spaces still goes through
    // ValidarUF.
    if (!UF.isEmpty() && !ValidarUF(UF))
        Alerta(idUF, "UF", kSiglaUF, kInvalido);
    Campo(TnfTipoCampo::tcStr, idRNTC, "RNTC", 1, 20, 0, RNTC, kRNTC);
    // The closing tag is built from the same parameter as the opening one, so the two match for
    // both callers.
    g.wGrupo('/' + tag);
}

// Writes one vol group per item and none for an empty list. Only qVol is required; the
// descriptions and the weights are optional.
void TNFeW::GerarGrupoVol()
{
    TGerador& g = *Gerador;
    for (const TVolCollectionItem& v : NFe->Transp.Vol) {
        g.wGrupo(QStringLiteral("vol"), QStringLiteral("X26"));
        Campo(TnfTipoCampo::tcInt, "X27", "qVol", 1, 15, 1, v.qVol,
            QStringLiteral("Quantidade de volumes transportados"));
        Campo(TnfTipoCampo::tcStr, "X28", "esp", 1, 60, 0, v.esp, QStringLiteral("Espécie dos volumes transportados"));
        Campo(
            TnfTipoCampo::tcStr, "X29", "marca", 1, 60, 0, v.marca, QStringLiteral("Marca dos volumes transportados"));
        Campo(TnfTipoCampo::tcStr, "X30", "nVol", 1, 60, 0, v.nVol,
            QStringLiteral("Numeração dos volumes transportados"));
        Campo(TnfTipoCampo::tcDe3, "X31", "pesoL", 1, 15, 0, Dec(v.pesoL), QStringLiteral("Peso Líquido (em kg)"));
        Campo(TnfTipoCampo::tcDe3, "X32", "pesoB", 1, 15, 0, Dec(v.pesoB), QStringLiteral("Peso Bruto (em kg)"));
        // Seals are nested in their own volume and each gets its own lacres group: a volume with
        // two seals holds two groups with one nLacre each. They must be written before vol is
        // closed.
        for (const TLacresCollectionItem& l : v.Lacres) {
            g.wGrupo(QStringLiteral("lacres"), QStringLiteral("X33"));
            Campo(TnfTipoCampo::tcStr, "X34", "nLacre", 1, 60, 1, l.nLacre, QStringLiteral("Número dos Lacres"));
            g.wGrupo(QStringLiteral("/lacres"));
        }
        g.wGrupo(QStringLiteral("/vol"));
    }
}

// Writes billing as an optional invoice followed by its instalments. Either part can exist without
// the other, and cobr is omitted when both are missing.
void TNFeW::GerarGrupoCobr()
{
    TGerador& g = *Gerador;
    const TCobr& c = NFe->Cobr;
    // A number or any of the three amounts is enough: vOrig at 100.00 with a blank nFat still
    // counts as an invoice. The result is used twice, to decide on cobr and then on fat, so a
    // billing with instalments only gets no empty fat.
    const bool fatura = !Vazio(c.Fat.nFat) || Algum({ c.Fat.vOrig, c.Fat.vDesc, c.Fat.vLiq });
    if (!fatura && c.Dup.Vazia())
        return;
    g.wGrupo(QStringLiteral("cobr"), QStringLiteral("Y01"));
    if (fatura) {
        // The condition groups as (option && 4.00) ? 1 : 0, so the invoice fields are required
        // only when the option is on and the layout is 4.00 or later. This variable is local to
        // the block; the instalments use another one of the same name.
        const int ocorrencia = Opcoes.CamposFatObrigatorios && Desde(400) ? 1 : 0;
        g.wGrupo(QStringLiteral("fat"), QStringLiteral("Y02"));
        Campo(TnfTipoCampo::tcStr, "Y03", "nFat", 1, 60, ocorrencia, c.Fat.nFat, QStringLiteral("Número da fatura"));
        CampoValor("Y04", "vOrig", ocorrencia, c.Fat.vOrig, QStringLiteral("Valor Original da Fatura"));
        CampoValor("Y05", "vDesc", ocorrencia, c.Fat.vDesc, QStringLiteral("Valor do desconto"));
        CampoValor("Y06", "vLiq", ocorrencia, c.Fat.vLiq, QStringLiteral("Valor Líquido da Fatura"));
        g.wGrupo(QStringLiteral("/fat"));
    }
    // For instalments the layout alone decides, without the option: number and due date are
    // required from 4.00 on and optional before. vDup is required in every layout.
    const int ocorrencia = Desde(400) ? 1 : 0;
    for (const TDupCollectionItem& d : c.Dup) {
        g.wGrupo(QStringLiteral("dup"), QStringLiteral("Y07"));
        Campo(TnfTipoCampo::tcStr, "Y08", "nDup", 1, 60, ocorrencia, d.nDup, QStringLiteral("Número da duplicata"));
        Campo(TnfTipoCampo::tcDat, "Y09", "dVenc", 10, 10, ocorrencia, d.dVenc, QStringLiteral("Data de vencimento"));
        CampoValor("Y10", "vDup", 1, d.vDup, QStringLiteral("Valor da duplicata"));
        g.wGrupo(QStringLiteral("/dup"));
    }
    // The count is checked after the instalments are written, so a list of 121 is written in full
    // and the alert follows.
    AlertaOcorrencias(c.Dup.Count(), 120, QStringLiteral("Y07"), QStringLiteral("dup"), kNumeroItem);
    g.wGrupo(QStringLiteral("/cobr"));
}
