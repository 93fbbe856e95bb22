#pragma once
// The reading of the store's fiscal row (nfe_cfg) shared by the data module and the fiscal data
// module, and the layout of the consumer security code.

#include <QString>

class TConexaoBanco;
class TConfigNFE;
struct TTimeZoneConf;

// The CSC as the state wants it: for RS and PR a code of exactly 32 characters is split 8-4-4-4-12
// by hyphens; any other code is kept.
QString FormataCSC(const QString& UF, const QString& Token);
// Copies the first nfe_cfg row of the connection into the configuration: company, certificate, CSC,
// environment and printing options, and with `comEmail` the mail settings. False when the table has
// no row; a database error reaches the caller.
bool LeConfigFiscal(TConexaoBanco* conexao, TConfigNFE& config, bool comEmail);

class TVEZuNFe;

// The file folders of a fiscal component: "#NFC_XML/" of the program's folder (made when missing)
// for documents, voidings and saved exchanges, its "Eventos/" for events, separated by the
// emission date's year and month.
void ConfiguraPastasNfc(TVEZuNFe& componente);
// The time-zone rule of the text of Norva.ini [NFC] FusoHorario: "Sistema" or nothing (the
// machine's zone), "UF" (the zone of the store's state in the time-zone database) or a fixed offset
// such as "-03:00". False, and the machine's zone, for another text.
bool RegraFusoHorario(const QString& texto, TTimeZoneConf& regra);
// The terminal's fiscal configuration applied to a fiscal component: signing and TLS libraries,
// layout 4.00, QR code 2, certificate, CSC, saved files (the exchanges with the authority, events,
// and the documents once the authority processed them), the folders, model NFC-e, the store's state,
// the time-zone rule of the documents (logged and left to the machine's zone when it is no rule)
// and the environment (homologation for 2, production for any other value). The certificate's
// password comes from the installation ([CERTIFICADO] Senha).
void ConfiguraComponenteNfc(TVEZuNFe& componente, const TConfigNFE& config);
