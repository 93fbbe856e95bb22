#pragma once
// Scoped enumerations; the values keep the names the fiscal layouts and their users know them by.
// Enumerations of the fiscal conversion layer that have no code table of their own.

// Field types of the tag writer and tag reader.
enum class TnfTipoCampo {
    tcStr,
    tcInt,
    tcDat,
    tcDatHor,
    tcEsp,
    tcDe2,
    tcDe3,
    tcDe4,
    tcDe5,
    tcDe6,
    tcDe7,
    tcDe8,
    tcDe10,
    tcHor,
    tcDatCFe,
    tcHorCFe,
    tcDatVcto,
    tcDatHorCFe,
    tcBoolStr,
    tcStrOrig,
    tcNumStr,
    tcInt64,
    tcDe1,
    tcDatBol
};

// The file format in which the tag writer saves its output.
enum class TnfFormatoGravacao { fgXML, fgTXT };

// When the document writer emits the signature block.
enum class TnfTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };

// When the document writer forces the tags of the rejection-938 and rejection-906 options.
enum class TForcarGeracaoTag { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };

// How a printed decimal-places setting is expressed.
enum class TDetFormato { tdetInteger, tdetMascara };

// The ISSQN retention indicator.
enum class TnfindISSRet { iirSim, iirNao };

// The state of the fiscal component and of a service call.
enum class TStatusVEZuNFe {
    stIdle,
    stNFeStatusServico,
    stNFeRecepcao,
    stNFeRetRecepcao,
    stNFeConsulta,
    stNFeCancelamento,
    stNFeInutilizacao,
    stNFeRecibo,
    stNFeCadastro,
    stNFeEmail,
    stNFeCCe,
    stNFeEvento,
    stConsNFeDest,
    stDownloadNFe,
    stAdmCSCNFCe,
    stDistDFeInt,
    stEnvioWebService
};
