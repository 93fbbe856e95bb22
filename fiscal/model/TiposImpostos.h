#pragma once
// Coded fields of an item's taxes: ICMS (origin, CST, CSOSN, bases, relief), IPI, PIS and COFINS with their
// ST groups, the ISSQN of the item and the ISSQN regime of the totals (also the CF-e issuer's).
// Values in the layout's order; their codes and converters are in ConversaoImpostos.h.
//
// modBCST and motDesICMS/motDesICMSST may hold the ordinal 255 (the ...NaoInformado value): the field is not
// informed and its code is the empty text. Fields of these types hold any ordinal from 0 to 255.

#include <cstdint>

// orig; oeVazio (empty code) when not informed.
enum class TnfOrigemMercadoria : uint8_t {
    oeNacional,
    oeEstrangeiraImportacaoDireta,
    oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40,
    oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40,
    oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar,
    oeNacionalConteudoImportacaoSuperior70,
    oeReservadoParaUsoFuturo,
    oeVazio
};

// CST of ICMS. cst01, cst12, cst13, cst14, cst21, cst72, cst73 and cst74 have no code.
enum class TnfCSTIcms : uint8_t {
    cst00,
    cst10,
    cst20,
    cst30,
    cst40,
    cst41,
    cst45,
    cst50,
    cst51,
    cst60,
    cst70,
    cst80,
    cst81,
    cst90,
    cstPart10,
    cstPart90,
    cstRep41,
    cstVazio,
    cstICMSOutraUF,
    cstICMSSN,
    cstRep60,
    cst02,
    cst15,
    cst53,
    cst61,
    cst01,
    cst12,
    cst13,
    cst14,
    cst21,
    cst72,
    cst73,
    cst74
};

// CSOSN of the Simples Nacional; csosnVazio (empty code) when not informed.
enum class TnfCSOSNIcms : uint8_t {
    csosnVazio,
    csosn101,
    csosn102,
    csosn103,
    csosn201,
    csosn202,
    csosn203,
    csosn300,
    csosn400,
    csosn500,
    csosn900
};

// modBC; dbiNenhum (empty code) when not informed.
enum class TnfDeterminacaoBaseIcms : uint8_t {
    dbiMargemValorAgregado,
    dbiPauta,
    dbiPrecoTabelado,
    dbiValorOperacao,
    dbiNenhum
};

// modBCST
enum class TnfDeterminacaoBaseIcmsST : uint8_t {
    dbisPrecoTabelado,
    dbisListaNegativa,
    dbisListaPositiva,
    dbisListaNeutra,
    dbisMargemValorAgregado,
    dbisPauta,
    dbisValordaOperacao,
    dbisNaoInformado = 255
};

// motDesICMS and motDesICMSST
enum class TnfMotivoDesoneracaoICMS : uint8_t {
    mdiTaxi,
    mdiDeficienteFisico,
    mdiProdutorAgropecuario,
    mdiFrotistaLocadora,
    mdiDiplomaticoConsular,
    mdiAmazoniaLivreComercio,
    mdiSuframa,
    mdiVendaOrgaosPublicos,
    mdiOutros,
    mdiDeficienteCondutor,
    mdiDeficienteNaoCondutor,
    mdiOrgaoFomento,
    mdiOlimpiadaRio2016,
    mdiSolicitadoFisco,
    mdiNaoInformado = 255
};

// indDeduzDeson; tieNenhum (empty code) when not informed.
enum class TIndicadorEx : uint8_t { tieNenhum, tieSim, tieNao };

// motRedAdRem
enum class TmotRedAdRem : uint8_t { motTranspColetivo, motOutros };

// CST of IPI; each code is the two digits the name ends with.
enum class TnfCstIpi : uint8_t {
    ipi00,
    ipi49,
    ipi50,
    ipi99,
    ipi01,
    ipi02,
    ipi03,
    ipi04,
    ipi05,
    ipi51,
    ipi52,
    ipi53,
    ipi54,
    ipi55
};

// CST of PIS; each code is the two digits the name ends with.
enum class TnfCstPis : uint8_t {
    pis01,
    pis02,
    pis03,
    pis04,
    pis05,
    pis06,
    pis07,
    pis08,
    pis09,
    pis49,
    pis50,
    pis51,
    pis52,
    pis53,
    pis54,
    pis55,
    pis56,
    pis60,
    pis61,
    pis62,
    pis63,
    pis64,
    pis65,
    pis66,
    pis67,
    pis70,
    pis71,
    pis72,
    pis73,
    pis74,
    pis75,
    pis98,
    pis99
};

// CST of COFINS; the same digits as the PIS CST, in the same order.
enum class TnfCstCofins : uint8_t {
    cof01,
    cof02,
    cof03,
    cof04,
    cof05,
    cof06,
    cof07,
    cof08,
    cof09,
    cof49,
    cof50,
    cof51,
    cof52,
    cof53,
    cof54,
    cof55,
    cof56,
    cof60,
    cof61,
    cof62,
    cof63,
    cof64,
    cof65,
    cof66,
    cof67,
    cof70,
    cof71,
    cof72,
    cof73,
    cof74,
    cof75,
    cof98,
    cof99
};

// indSomaPISST of PISST; ispNenhum (empty code) when not informed.
enum class TIndSomaPISST : uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };

// indSomaCOFINSST of COFINSST; iscNenhum (empty code) when not informed.
enum class TIndSomaCOFINSST : uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };

// cSitTrib of the ISSQN; ISSQNcSitTribVazio (empty code) when not informed.
enum class TnfISSQNcSitTrib : uint8_t {
    ISSQNcSitTribVazio,
    ISSQNcSitTribNORMAL,
    ISSQNcSitTribRETIDA,
    ISSQNcSitTribSUBSTITUTA,
    ISSQNcSitTribISENTA
};

// indISS: codes 1 to 7 in this order.
enum class TnfindISS : uint8_t {
    iiExigivel,
    iiNaoIncidencia,
    iiIsencao,
    iiExportacao,
    iiImunidade,
    iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};

// indIncentivo of the ISSQN; indIncFisc of the CF-e.
enum class TnfindIncentivo : uint8_t { iiSim, iiNao };

// cRegTrib of ISSQNtot; cRegTribISSQN of the CF-e issuer (its code table lists RTISSNenhum first).
enum class TnfRegTribISSQN : uint8_t {
    RTISSMicroempresaMunicipal,
    RTISSEstimativa,
    RTISSSociedadeProfissionais,
    RTISSCooperativa,
    RTISSMEI,
    RTISSMEEPP,
    RTISSNenhum
};
