// The header groups of the document: ide with the referenced documents, emit, avulsa, dest,
// retirada, entrega, autXML, and the item loop.

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/MunicipiosIBGE.h"
#include "fiscal/services/TNFeWRotinas.h"
#include "fiscal/services/ValidadoresCampos.h"

using namespace TNFeWRotinas;

namespace {

// Descriptions that more than one call uses, often a field and the alert about it, kept here so
// that both carry the same words.
const QString kUF = QStringLiteral("Código IBGE da UF");
const QString kAnoMes = QStringLiteral("Ano e Mês");
const QString kModelo = QStringLiteral("Modelo do Documento Fiscal");
const QString kSerie = QStringLiteral("Série do Documento Fiscal");
const QString kNumero = QStringLiteral("Numero do Documento Fiscal");
const QString kEmissao = QStringLiteral("Data de emissão");
const QString kSaida = QStringLiteral("Data de saída ou entrada da mercadoria/produto");
const QString kRazao = QStringLiteral("Razão social ou Nome");
const QString kIE = QStringLiteral("Inscrição Estadual");
const QString kSiglaUF = QStringLiteral("Sigla da UF");
const QString kMunicipio = QStringLiteral("Código IBGE do município");
const QString kNomeMunicipio = QStringLiteral("Nome do município");
const QString kPais = QStringLiteral("Código do País");
const QString kTelefone = QStringLiteral("Telefone");
// Takes the place of the recipient's name in the output of the test environment, whatever name the
// document holds.
const QString kHomologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

} // namespace

// Needs the Id already computed by GerarXml, since cNF and cDV come from it. The layout version
// decides which fields appear, their form and where the referenced documents go; a state or
// municipality code that fails its check is written all the same and adds an alert.
void TNFeW::GerarGrupoIde()
{
    TGerador& g = *Gerador;
    TIde& ide = NFe->Ide;
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    Campo(TnfTipoCampo::tcInt, "B02", "cUF", 2, 2, 1, ide.cUF, kUF);
    if (!ValidarCodigoUF(ide.cUF))
        Alerta("B02", "cUF", kUF, kInvalido);
    // The code comes from the key inside the Id and is padded to its 8 positions, so 1234 is
    // written as 00001234.
    Campo(TnfTipoCampo::tcStr, "B03", "cNF", 8, 8, 1, IntToStrZero(ExtrairCodigoChaveAcesso(NFe->infNFe.ID), 8),
        QStringLiteral("Código do Documento Fiscal"));
    Campo(
        TnfTipoCampo::tcStr, "B04", "natOp", 1, 60, 1, ide.natOp, QStringLiteral("Descrição da Natureza da Operação"));
    // From 4.00 this indicator is gone from ide; GerarInfNFe then writes the pag group for every
    // model.
    if (!Desde(400))
        Campo(TnfTipoCampo::tcStr, "B05", "indPag", 1, 1, 1, IndicadorPagamentoToStr(ide.indPag),
            QStringLiteral("Indicador da forma de pagamento"));
    Campo(TnfTipoCampo::tcInt, "B06", "mod", 2, 2, 1, ide.modelo, kModelo);
    Campo(TnfTipoCampo::tcInt, "B07", "serie", 1, 3, 1, ide.serie, kSerie);
    Campo(TnfTipoCampo::tcInt, "B08", "nNF", 1, 9, 1, ide.nNF, kNumero);
    if (Desde(300)) {
        Campo(TnfTipoCampo::tcStr, "B09", "dhEmi", 25, 25, 1, DataHoraUTC(ide.dEmi), kEmissao);
        // From 3.00 the exit time is written for model 55 only, and an unset one is left out, as
        // DataHoraUTC would give an empty text.
        if (ide.modelo == 55 && ide.dSaiEnt.isValid())
            Campo(TnfTipoCampo::tcStr, "B10", "dhSaiEnt", 25, 25, 0, DataHoraUTC(ide.dSaiEnt), kSaida);
    } else {
        // Before 3.00 date and time are separate fields without an offset, and the hour follows
        // only when there is an exit date to go with it.
        Campo(TnfTipoCampo::tcDat, "B09", "dEmi", 10, 10, 1, ide.dEmi, kEmissao);
        Campo(TnfTipoCampo::tcDat, "B10", "dSaiEnt", 10, 10, 0, ide.dSaiEnt, kSaida);
        if (ide.dSaiEnt.isValid())
            Campo(TnfTipoCampo::tcHor, "B10a", "hSaiEnt", 8, 8, 0, ide.hSaiEnt,
                QStringLiteral("Hora de saída ou entrada da mercadoria/produto"));
    }
    Campo(TnfTipoCampo::tcStr, "B11", "tpNF", 1, 1, 1, TipoNFeToStr(ide.tpNF),
        QStringLiteral("Tipo do Documento Fiscal"));
    if (Desde(300))
        Campo(TnfTipoCampo::tcStr, "B11a", "idDest", 1, 1, 1, DestinoOperacaoToStr(ide.idDest),
            QStringLiteral("Destino da Operação"));
    Campo(TnfTipoCampo::tcInt, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, QStringLiteral("Código do Município FG"));
    if (!ValidarMunicipio(ide.cMunFG))
        Alerta("B12", "cMunFG", QStringLiteral("Código do Município FG"), kInvalido);
    // The position of the referenced documents depends on the layout: right after cMunFG before
    // 3.00, at the end of ide from 3.00. The two conditions are opposites, so the list is written
    // once.
    if (!Desde(300))
        GerarGrupoNFref();
    // The NFref groups carry ids of their own, so the level id goes back to that of ide before its
    // remaining fields.
    g.IDNivel = QStringLiteral("B01");
    Campo(TnfTipoCampo::tcStr, "B21", "tpImp", 1, 1, 1, TipoImpressaoToStr(ide.tpImp),
        QStringLiteral("Formato de Impressão do Documento Auxiliar"));
    Campo(
        TnfTipoCampo::tcStr, "B22", "tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis), QStringLiteral("Tipo de Emissão"));
    Campo(TnfTipoCampo::tcInt, "B23", "cDV", 1, 1, 1, ide.cDV, QStringLiteral("Digito Verificador"));
    Campo(TnfTipoCampo::tcStr, "B24", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb),
        QStringLiteral("Identificação do Ambiente"));
    Campo(TnfTipoCampo::tcStr, "B25", "finNFe", 1, 1, 1, FinalidadeNFeToStr(ide.finNFe),
        QStringLiteral("Finalidade de emissão da NFe"));
    if (Desde(300)) {
        Campo(TnfTipoCampo::tcStr, "B25a", "indFinal", 1, 1, 1, ConsumidorFinalToStr(ide.indFinal),
            QStringLiteral("Indicador de Operação com Consumidor Final"));
        Campo(TnfTipoCampo::tcStr, "B25b", "indPres", 1, 1, 1, PresencaCompradorToStr(ide.indPres),
            QStringLiteral("Indicador de Presença do Consumidor Final"));
    }
    if (Desde(400))
        Campo(TnfTipoCampo::tcStr, "B25c", "indIntermed", 1, 1, 0, indIntermedToStr(ide.indIntermed),
            QStringLiteral("Indicador de Intermediador/marketplace"));
    Campo(TnfTipoCampo::tcStr, "B26", "procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
        QStringLiteral("Processo de emissão do DF-e"));
    Campo(
        TnfTipoCampo::tcStr, "B27", "verProc", 1, 20, 1, ide.verProc, QStringLiteral("Versão do processo de emissão"));
    // Either the date or the reason marks a contingency, and then both are required fields: a
    // reason without a date gives dhCont an empty value instead of dropping the field.
    if (ide.dhCont.isValid() || !ide.xJust.isEmpty()) {
        const QString descricao = QStringLiteral("Data e Hora da entrada em contingência");
        if (Desde(300))
            Campo(TnfTipoCampo::tcStr, "B28", "dhCont", 25, 25, 1, DataHoraUTC(ide.dhCont), descricao);
        else
            Campo(TnfTipoCampo::tcStr, "B28", "dhCont", 19, 19, 1,
                ide.dhCont.isValid() ? ide.dhCont.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString(),
                descricao);
        Campo(TnfTipoCampo::tcStr, "B29", "xJust", 1, 256, 1, ide.xJust,
            QStringLiteral("Justificativa da entrada em contingência"));
    }
    if (Desde(300))
        GerarGrupoNFref();
    g.wGrupo(QStringLiteral("/ide"));
}

// Writes one NFref per list entry, passing the index on so that each writer fetches its own part.
// The tests are independent: an entry with several kinds filled puts them all inside the same
// NFref.
void TNFeW::GerarGrupoNFref()
{
    TGerador& g = *Gerador;
    const TNFrefCollection& lista = NFe->Ide.NFref;
    for (int i = 0; i < lista.Count(); ++i) {
        const TNFrefCollectionItem& ref = lista[i];
        g.wGrupo(QStringLiteral("NFref"), QStringLiteral("B12a"));
        if (!ref.refNFe.isEmpty() || !ref.refNFeSig.isEmpty())
            GerarGrupoRefNFe(i);
        if (ref.RefNF.nNF > 0)
            GerarGrupoRefNF(i);
        if (ref.RefNFP.nNF > 0)
            GerarGrupoRefNFP(i);
        if (!ref.refCTe.isEmpty())
            GerarGrupoRefCTe(i);
        if (!ref.RefECF.nCOO.isEmpty())
            GerarGrupoRefECF(i);
        g.wGrupo(QStringLiteral("/NFref"));
    }
    // "999" is the layout's limit: a list of 1000 or more is too long.
    AlertaOcorrencias(lista.Count(), 999, QStringLiteral("B12a"), QStringLiteral("NFref"),
        QStringLiteral("Quantidade de Documento Fiscal"));
}

void TNFeW::GerarGrupoRefNFe(int i)
{
    const TNFrefCollectionItem& ref = NFe->Ide.NFref[i];
    const QString descricao = QStringLiteral("Chave de acesso das NF-e referenciadas");
    // refNFe takes precedence: when both are filled, refNFeSig is not written.
    if (!ref.refNFe.isEmpty()) {
        // Separators are stripped for the output, so a key typed in groups of four still meets the
        // exact 44; the check after it gets the text as the document holds it.
        Campo(TnfTipoCampo::tcEsp, "B13", "refNFe", 44, 44, 1, ApenasDigitos(ref.refNFe), descricao);
        if (!ValidarChave(ref.refNFe))
            Alerta("B13", "refNFe", descricao, kInvalido);
    } else {
        Campo(TnfTipoCampo::tcEsp, "B13", "refNFeSig", 44, 44, 1, ApenasDigitos(ref.refNFeSig), descricao);
    }
}

void TNFeW::GerarGrupoRefNF(int i)
{
    TGerador& g = *Gerador;
    const TRefNF& nf = NFe->Ide.NFref[i].RefNF;
    g.wGrupo(QStringLiteral("refNF"), QStringLiteral("B14"));
    GerarCamposUFAnoMes("B15", "B16", nf.cUF, nf.AAMM);
    g.wCampoCNPJ(QStringLiteral("B17"), nf.CNPJ, 1058, true);
    Campo(TnfTipoCampo::tcInt, "B18", "mod", 2, 2, 1, nf.modelo, kModelo);
    // Which models may be referenced depends on the layout, so the check takes the version too.
    if (!ValidarModeloReferenciado(nf.modelo, NFe->infNFe.Versao))
        Alerta("B18", "mod", kModelo, QStringLiteral("Modelo de documento inválido"));
    Campo(TnfTipoCampo::tcInt, "B19", "serie", 1, 3, 1, nf.serie, kSerie);
    Campo(TnfTipoCampo::tcInt, "B20", "nNF", 1, 9, 1, nf.nNF, kNumero);
    g.wGrupo(QStringLiteral("/refNF"));
}

void TNFeW::GerarGrupoRefNFP(int i)
{
    TGerador& g = *Gerador;
    const TRefNFP& nfp = NFe->Ide.NFref[i].RefNFP;
    g.wGrupo(QStringLiteral("refNFP"), QStringLiteral("B20a"));
    GerarCamposUFAnoMes("B20b", "B20c", nfp.cUF, nfp.AAMM);
    g.wCampoCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), nfp.CNPJCPF, true, true);
    Campo(TnfTipoCampo::tcStr, "B20f", "IE", 1, 14, 1, nfp.IE, kIE);
    // The model is text in this part. Surrounding spaces are trimmed and 04 becomes 4; text that
    // is not a number becomes 0.
    Campo(TnfTipoCampo::tcInt, "B20f", "mod", 2, 2, 1, nfp.modelo.trimmed().toInt(), kModelo);
    Campo(TnfTipoCampo::tcInt, "B20g", "serie", 1, 3, 1, nfp.serie, kSerie);
    Campo(TnfTipoCampo::tcInt, "B20h", "nNF", 1, 9, 1, nfp.nNF, kNumero);
    g.wGrupo(QStringLiteral("/refNFP"));
}

// The state and the year-month of a referenced paper document, each checked.
void TNFeW::GerarCamposUFAnoMes(const char* idUF, const char* idAnoMes, int cUF, const QString& AAMM)
{
    // The ids are parameters because refNF and refNFP number the same two fields differently (B15
    // and B16, B20b and B20c), and each alert must point at the field of its own group.
    Campo(TnfTipoCampo::tcInt, idUF, "cUF", 2, 2, 1, cUF, kUF);
    if (!ValidarCodigoUF(cUF))
        Alerta(idUF, "cUF", kUF, kInvalido);
    Campo(TnfTipoCampo::tcEsp, idAnoMes, "AAMM", 4, 4, 1, AAMM, kAnoMes);
    if (!ValidarAAMM(AAMM))
        Alerta(idAnoMes, "AAMM", kAnoMes, QStringLiteral("Periodo inválido"));
}

void TNFeW::GerarGrupoRefCTe(int i)
{
    const QString& refCTe = NFe->Ide.NFref[i].refCTe;
    const QString descricao = QStringLiteral("Chave de acesso do CT-e referenciado");
    Campo(TnfTipoCampo::tcEsp, "B20i", "refCTe", 44, 44, 1, ApenasDigitos(refCTe), descricao);
    if (!ValidarChave(refCTe))
        Alerta("B20i", "refCTe", descricao, kInvalido);
}

void TNFeW::GerarGrupoRefECF(int i)
{
    TGerador& g = *Gerador;
    // GerarGrupoNFref comes here only with a filled nCOO. Both numbers have a fixed length, 3 for
    // nECF and 6 for nCOO.
    const TRefECF& ecf = NFe->Ide.NFref[i].RefECF;
    g.wGrupo(QStringLiteral("refECF"), QStringLiteral("B20j"));
    Campo(TnfTipoCampo::tcStr, "B20k", "mod", 2, 2, 1, ECFModRefToStr(ecf.modelo), kModelo);
    Campo(TnfTipoCampo::tcInt, "B20l", "nECF", 3, 3, 1, ecf.nECF, QStringLiteral("Número de ordem seqüencial do ECF"));
    Campo(TnfTipoCampo::tcInt, "B20m", "nCOO", 6, 6, 1, ecf.nCOO,
        QStringLiteral("Número do Contador de Ordem de Operação - COO"));
    g.wGrupo(QStringLiteral("/refECF"));
}

void TNFeW::GerarGrupoEmit()
{
    TGerador& g = *Gerador;
    const TEmit& emitente = NFe->Emit;
    g.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), emitente.CNPJCPF, true, true);
    Campo(TnfTipoCampo::tcStr, "C03", "xNome", 2, 60, 1, emitente.xNome, kRazao);
    Campo(TnfTipoCampo::tcStr, "C04", "xFant", 1, 60, 0, emitente.xFant, QStringLiteral("Nome fantasia"));
    GerarGrupoEnderEmit();
    // enderEmit had a level of its own; the fields below belong to emit again.
    g.IDNivel = QStringLiteral("C01");
    // ISENTO must be kept as a word, because stripping to digits would leave nothing. Other
    // registrations lose their punctuation, 123.456.789 becoming 123456789.
    Campo(TnfTipoCampo::tcStr, "C17", "IE", 0, 14, 1,
        emitente.IE == QLatin1String("ISENTO") ? emitente.IE : ApenasDigitos(emitente.IE), kIE);
    Campo(TnfTipoCampo::tcStr, "C18", "IEST", 2, 14, 0, emitente.IEST,
        QStringLiteral("Inscrição Estadual do Substituto tributário"));
    Campo(TnfTipoCampo::tcStr, "C19", "IM", 1, 15, 0, emitente.IM, QStringLiteral("Inscrição Municipal"));
    // CNAE depends on the municipal registration: without IM it is left out even when the document
    // has one.
    if (!emitente.IM.isEmpty())
        Campo(TnfTipoCampo::tcStr, "C20", "CNAE", 7, 7, 0, emitente.CNAE,
            QStringLiteral("Classificação Nacional de Atividades Econômicas"));
    if (Desde(200))
        Campo(TnfTipoCampo::tcStr, "C21", "CRT", 1, 1, 1, CRTToStr(emitente.CRT),
            QStringLiteral("Código de Regime Tributário"));
    g.wGrupo(QStringLiteral("/emit"));
}

void TNFeW::GerarGrupoEnderEmit()
{
    TGerador& g = *Gerador;
    const TenderEmit& e = NFe->Emit.EnderEmit;
    // Copies, because AjustarEndereco changes them in place and the document must keep its own
    // values.
    int cMun = e.cMun;
    QString xMun = e.xMun;
    QString UF = e.UF;
    // The fixed 1058 (Brazil) keeps the issuer out of the abroad branch, so here the call does no
    // more than complete a code or name from the municipality list.
    AjustarEndereco(1058, cMun, xMun, UF);
    g.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
    // This run takes the ids C06 to C12, and CEP goes on at C13. The issuer's district needs 2
    // characters, the recipient's 1.
    GerarCamposEndereco('C', 6, e.xLgr, e.nro, e.xCpl, e.xBairro, 2, cMun, xMun, UF);
    Campo(TnfTipoCampo::tcInt, "C13", "CEP", 8, 8, 1, e.CEP, QStringLiteral("CEP"));
    // Written as 1058 whatever e.cPais holds.
    Campo(TnfTipoCampo::tcInt, "C14", "cPais", 4, 4, 0, 1058, kPais);
    Campo(TnfTipoCampo::tcStr, "C15", "xPais", 1, 60, 0, e.xPais, QStringLiteral("Nome do País"));
    Campo(TnfTipoCampo::tcStr, "C16", "fone", 6, 14, 0, ApenasDigitos(e.fone), kTelefone);
    g.wGrupo(QStringLiteral("/enderEmit"));
}

void TNFeW::GerarGrupoAvulsa()
{
    TGerador& g = *Gerador;
    const TAvulsa& a = NFe->Avulsa;
    // A CNPJ of blanks counts as none. GerarXml makes the same test to choose the CNPJ of the key,
    // so the two must change together, or the key could bear the CNPJ of a group that is not
    // there.
    if (AparaTexto(a.CNPJ).isEmpty())
        return;
    g.wGrupo(QStringLiteral("avulsa"), QStringLiteral("D01"));
    Campo(TnfTipoCampo::tcStr, "D02", "CNPJ", 14, 14, 1, a.CNPJ, QStringLiteral("CNPJ(MF)"));
    Campo(TnfTipoCampo::tcStr, "D03", "xOrgao", 1, 60, 1, a.xOrgao, QStringLiteral("Orgão emitente"));
    Campo(TnfTipoCampo::tcStr, "D04", "matr", 1, 60, 1, a.matr, QStringLiteral("Matrícula do agente"));
    Campo(TnfTipoCampo::tcStr, "D05", "xAgente", 1, 60, 1, a.xAgente, QStringLiteral("Nome do agente"));
    Campo(TnfTipoCampo::tcStr, "D06", "fone", 6, 14, 0, ApenasDigitos(a.fone), kTelefone);
    Campo(TnfTipoCampo::tcStr, "D07", "UF", 2, 2, 1, a.UF, kSiglaUF);
    if (!ValidarUF(a.UF))
        Alerta("D07", "UF", kSiglaUF, kInvalido);
    Campo(TnfTipoCampo::tcStr, "D08", "nDAR", 1, 60, 0, a.nDAR,
        QStringLiteral("Número do Documento Arrecadação de Receita"));
    Campo(TnfTipoCampo::tcDat, "D09", "dEmi", 10, 10, 0, a.dEmi, kEmissao);
    CampoValor(
        "D10", "vDAR", 0, a.vDAR, QStringLiteral("Valor total constante no Documento de arrecadação de Receita"));
    Campo(TnfTipoCampo::tcStr, "D11", "repEmi", 1, 60, 1, a.repEmi, QStringLiteral("Repartição Fiscal emitente"));
    Campo(TnfTipoCampo::tcDat, "D12", "dPag", 10, 10, 0, a.dPag,
        QStringLiteral("Data de pagamento do Documento de Arrecadação"));
    g.wGrupo(QStringLiteral("/avulsa"));
}

// The model decides how much is required: 55 demands the name and writes the address in any case,
// while other models treat the name as optional and write the address when it has a street. The
// document is not const here because layouts before 3.10 set indIEDest in it.
void TNFeW::GerarGrupoDest()
{
    TGerador& g = *Gerador;
    TDest& d = NFe->Dest;
    const bool modelo55 = NFe->Ide.modelo == 55;
    g.wGrupo(QStringLiteral("dest"), QStringLiteral("E01"));
    const int cPais = d.EnderDest.cPais;
    // From 3.00 a foreign id, or a country set to something other than 1058, selects
    // idEstrangeiro, a required field whose minimum length of 0 lets it be empty. A country of 0
    // means none was given and leads to the CNPJ or CPF.
    if (Desde(300) && (!d.idEstrangeiro.isEmpty() || (cPais != 0 && cPais != 1058)))
        Campo(TnfTipoCampo::tcStr, "E03a", "idEstrangeiro", 0, 20, 1, d.idEstrangeiro,
            QStringLiteral("Documento de Identificação do Estrangeiro"));
    else
        g.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), d.CNPJCPF, modelo55, true);
    // In the test environment the name is replaced in the output for every model, while d.xNome
    // keeps its value.
    Campo(TnfTipoCampo::tcStr, "E04", "xNome", 2, 60, modelo55 ? 1 : 0,
        NFe->Ide.tpAmb == TnfTipoAmbiente::taHomologacao ? kHomologacao : d.xNome, kRazao);
    if (modelo55 || !d.EnderDest.xLgr.isEmpty())
        GerarGrupoEnderDest();
    g.IDNivel = QStringLiteral("E01");
    // Before 3.10 there is no such field. The document is set to inContribuinte instead, so that
    // an inIsento left in it cannot suppress the IE below.
    if (Desde(310))
        Campo(TnfTipoCampo::tcStr, "E16a", "indIEDest", 1, 1, 1, indIEDestToStr(d.indIEDest),
            QStringLiteral("Indicador da IE do Destinatário"));
    else
        d.indIEDest = TnfindIEDest::inContribuinte;
    // An inIsento recipient gets no IE. For the rest, an empty one is written only before 3.00,
    // ISENTO goes as the word, and other text is reduced to its digits unless a model 65 document
    // holds mere blanks.
    if (d.indIEDest != TnfindIEDest::inIsento) {
        if (d.IE.isEmpty()) {
            if (!Desde(300))
                Campo(TnfTipoCampo::tcStr, "E17", "IE", 0, 14, 1, QString(), kIE);
        } else if (d.IE == QLatin1String("ISENTO")) {
            Campo(TnfTipoCampo::tcStr, "E17", "IE", 0, 14, 1, d.IE, kIE);
        } else if (!(NFe->Ide.modelo == 65 && AparaTexto(d.IE).isEmpty())) {
            Campo(TnfTipoCampo::tcStr, "E17", "IE", 0, 14, 1, ApenasDigitos(d.IE), kIE);
        }
    }
    Campo(TnfTipoCampo::tcStr, "E18", "ISUF", 8, 9, 0, d.ISUF, QStringLiteral("Inscrição na SUFRAMA"));
    Campo(TnfTipoCampo::tcStr, "E18a", "IM", 1, 15, 0, d.IM, QStringLiteral("Inscrição Municipal"));
    Campo(TnfTipoCampo::tcStr, "E19", "email", 1, 60, 0, d.Email, QStringLiteral("Endereço de E-mail"));
    g.wGrupo(QStringLiteral("/dest"));
}

void TNFeW::GerarGrupoEnderDest()
{
    TGerador& g = *Gerador;
    const TenderDest& e = NFe->Dest.EnderDest;
    int cMun = e.cMun;
    QString xMun = e.xMun;
    QString UF = e.UF;
    // The recipient's own country decides whether the municipality is kept or replaced by the
    // abroad one. The change stays in the copies, and e.cPais is written below as it is.
    AjustarEndereco(e.cPais, cMun, xMun, UF);
    g.wGrupo(QStringLiteral("enderDest"), QStringLiteral("E05"));
    GerarCamposEndereco('E', 6, e.xLgr, e.nro, e.xCpl, e.xBairro, 1, cMun, xMun, UF);
    Campo(TnfTipoCampo::tcInt, "E13", "CEP", 8, 8, 0, e.CEP, QStringLiteral("CEP"));
    Campo(TnfTipoCampo::tcInt, "E14", "cPais", 2, 4, 0, e.cPais, kPais);
    // A country of zero counts as not given and is not checked; a negative result is the sign of
    // an invalid code.
    if (e.cPais > 0 && ValidarCodigoPais(e.cPais) < 0)
        Alerta("E14", "cPais", kPais, kInvalido);
    Campo(TnfTipoCampo::tcStr, "E15", "xPais", 2, 60, 0, e.xPais, QStringLiteral("Nome do País"));
    Campo(TnfTipoCampo::tcStr, "E16", "fone", 6, 14, 0, ApenasDigitos(e.fone), kTelefone);
    g.wGrupo(QStringLiteral("/enderDest"));
}

void TNFeW::GerarGrupoRetirada()
{
    const TRetirada& r = NFe->Retirada;
    // The street decides whether the group exists: other data without a street is not written.
    if (AparaTexto(r.xLgr).isEmpty())
        return;
    int cMun = r.cMun;
    QString xMun = r.xMun;
    QString UF = r.UF;
    AjustarEndereco(NFe->Emit.EnderEmit.cPais, cMun, xMun, UF);
    GerarGrupoLocal(r, 'F', cMun, xMun, UF);
}

void TNFeW::GerarGrupoEntrega()
{
    const TEntrega& e = NFe->Entrega;
    if (!AparaTexto(e.xLgr).isEmpty())
        GerarGrupoLocal(e, 'G', e.cMun, e.xMun, e.UF);
}

// retirada (F01) and entrega (G01) share their fields; only the letter of the ids differs.
void TNFeW::GerarGrupoLocal(const TCamposLocal& l, QChar letra, int cMun, const QString& xMun, const QString& UF)
{
    TGerador& g = *Gerador;
    // Joins the letter of the group and the number, so 02a becomes F02a for retirada and G02a for
    // entrega.
    const auto id = [letra](const char* numero) { return letra + Latin(numero); };
    const auto campo = [&](TnfTipoCampo tipo, const char* numero, const char* tag, int min, int max, int ocorrencias,
                           const TValorCampo& valor, const QString& descricao) {
        // Stands in for Campo, which takes its id as a literal. The tag comes from table 2 and the
        // id is built from table 0, so one lookup cannot disturb the other.
        g.wCampo(tipo, id(numero), LatinGuardado<2>(tag), min, max, ocorrencias, valor, descricao);
    };
    g.wGrupo(letra == 'F' ? QStringLiteral("retirada") : QStringLiteral("entrega"), id("01"));
    g.wCampoCNPJCPF(id("02"), id("02a"), l.CNPJCPF, true, false);
    campo(TnfTipoCampo::tcStr, "02b", "xNome", 2, 60, 0, l.xNome, kRazao);
    // The run starts at 3 and has seven fields, so it ends at 09 and CEP goes on at 10.
    GerarCamposEndereco(letra, 3, l.xLgr, l.nro, l.xCpl, l.xBairro, 1, cMun, xMun, UF);
    campo(TnfTipoCampo::tcInt, "10", "CEP", 8, 8, 0, l.CEP, QStringLiteral("CEP"));
    campo(TnfTipoCampo::tcInt, "11", "cPais", 2, 4, 0, l.cPais, kPais);
    if (l.cPais > 0 && ValidarCodigoPais(l.cPais) < 0)
        g.wAlerta(id("11"), QStringLiteral("cPais"), kPais, kInvalido);
    campo(TnfTipoCampo::tcStr, "12", "xPais", 2, 60, 0, l.xPais, QStringLiteral("Nome do País"));
    campo(TnfTipoCampo::tcStr, "13", "fone", 6, 14, 0, ApenasDigitos(l.fone), kTelefone);
    campo(TnfTipoCampo::tcStr, "14", "email", 1, 60, 0, l.Email, QStringLiteral("Endereço de E-mail"));
    // The word ISENTO would vanish if reduced to digits, so it goes as it is; other registrations
    // are optional here and need at least 2 digits when present.
    if (l.IE == QLatin1String("ISENTO"))
        campo(TnfTipoCampo::tcStr, "15", "IE", 0, 14, 1, l.IE, kIE);
    else
        campo(TnfTipoCampo::tcStr, "15", "IE", 2, 14, 0, ApenasDigitos(l.IE), kIE);
    g.wGrupo(letra == 'F' ? QStringLiteral("/retirada") : QStringLiteral("/entrega"));
}

void TNFeW::GerarGrupoAutXML()
{
    TGerador& g = *Gerador;
    // Each entry gets an autXML element of its own; an eleventh is still written, and the alert
    // follows after the loop.
    for (const TautXMLCollectionItem& aut : NFe->autXML) {
        g.wGrupo(QStringLiteral("autXML"), QStringLiteral("G50"));
        g.wCampoCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), aut.CNPJCPF, true, true);
        g.wGrupo(QStringLiteral("/autXML"));
    }
    AlertaOcorrencias(NFe->autXML.Count(), 10, QStringLiteral("G50"), QStringLiteral("autXML"), QString());
}

void TNFeW::GerarGrupoDet()
{
    TGerador& g = *Gerador;
    // The index finds the item in the list, while the attribute shows Prod.nItem. They are
    // separate numbers, and the group writers expect the index.
    for (int i = 0; i < NFe->Det.Count(); ++i) {
        const TDetCollectionItem& det = NFe->Det[i];
        // The attribute is also the nItem field of the TXT rendering (the tag writer takes it).
        g.wGrupo(QStringLiteral("det nItem=\"") + QString::number(det.Prod.nItem) + '"', QStringLiteral("H01"));
        GerarGrupoProd(i);
        GerarGrupoImposto(i);
        if (det.pDevol > TCurrency())
            GerarGrupoImpostoDevol(i);
        g.IDNivel = QStringLiteral("H01");
        Campo(TnfTipoCampo::tcStr, "V01", "infAdProd", 1, 500, 0, det.infAdProd,
            QStringLiteral("Informações adicionais do Produto"));
        GerarGrupoObsItem(i);
        g.wGrupo(QStringLiteral("/det"));
        // Called with the det closed, so a piece handed to the callback here ends at a whole item,
        // once 1024 characters are waiting.
        EntregaEscrito(false);
    }
    AlertaOcorrencias(NFe->Det.Count(), 990, QStringLiteral("H02"), QStringLiteral("nItem"), kNumeroItem);
}

// The street-to-state run of an address (enderEmit, enderDest, retirada, entrega): ids from the
// letter and the number of its first field on.
void TNFeW::GerarCamposEndereco(QChar letra, int primeiro, const QString& xLgr, const QString& nro, const QString& xCpl,
    const QString& xBairro, int minimoBairro, int cMun, const QString& xMun, const QString& UF)
{
    TGerador& g = *Gerador;
    // The offset is added to the first number and padded to two digits: E with 6 gives E06 for the
    // street and E12 for the state, F with 3 gives F03 and F09.
    const auto id = [letra, primeiro](int deslocamento) {
        return letra + QStringLiteral("%1").arg(primeiro + deslocamento, 2, 10, QChar('0'));
    };
    g.wCampo(TnfTipoCampo::tcStr, id(0), QStringLiteral("xLgr"), 2, 60, 1, xLgr, QStringLiteral("Logradouro"));
    g.wCampo(TnfTipoCampo::tcStr, id(1), QStringLiteral("nro"), 1, 60, 1, nro, QStringLiteral("Número do Logradouro"));
    g.wCampo(TnfTipoCampo::tcStr, id(2), QStringLiteral("xCpl"), 1, 60, 0, xCpl, QStringLiteral("Complemento"));
    g.wCampo(
        TnfTipoCampo::tcStr, id(3), QStringLiteral("xBairro"), minimoBairro, 60, 1, xBairro, QStringLiteral("Bairro"));
    g.wCampo(TnfTipoCampo::tcInt, id(4), QStringLiteral("cMun"), 1, 7, 1, cMun, kMunicipio);
    if (!ValidarMunicipio(cMun))
        g.wAlerta(id(4), QStringLiteral("cMun"), kMunicipio, kInvalido);
    g.wCampo(TnfTipoCampo::tcStr, id(5), QStringLiteral("xMun"), 2, 60, 1, xMun, kNomeMunicipio);
    g.wCampo(TnfTipoCampo::tcStr, id(6), QStringLiteral("UF"), 2, 2, 1, UF, kSiglaUF);
    if (!ValidarUF(UF))
        g.wAlerta(id(6), QStringLiteral("UF"), kSiglaUF, kInvalido);
}

// Changes cMun, xMun and UF in place, so callers pass copies. An address abroad gets its fixed
// code, name and state first; the municipality list is consulted only with NormatizarMunicipios
// on, and one call looks up either the code or the name, not both.
void TNFeW::AjustarEndereco(int cPais, int& cMun, QString& xMun, QString& UF) const
{
    // Any country other than 1058 takes this branch, 0 included. Its 9999999 and EXTERIOR then
    // fail both tests below, so no lookup follows.
    if (cPais != 1058) {
        cMun = 9999999;
        xMun = QStringLiteral("EXTERIOR");
        UF = QStringLiteral("EX");
    }
    if (!Opcoes.NormatizarMunicipios)
        return;
    // Name and state serve to find a missing code. With code and name both missing this branch
    // runs, and the one that fetches a name does not.
    if (cMun == 0 && xMun != QLatin1String("EXTERIOR")) {
        cMun = ObterCodigoMunicipio(xMun, UF, Opcoes.PathArquivoMunicipios);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        // A known code brings the name, and UF is overwritten with what the lookup leaves in uf,
        // even if it was filled before.
        QString uf;
        xMun = ObterNomeMunicipio(cMun, uf, Opcoes.PathArquivoMunicipios, true);
        UF = uf;
    }
}
