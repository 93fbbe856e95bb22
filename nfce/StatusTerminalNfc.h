#pragma once
// The terminal's sending status row (nfe_terminal_status), one row per terminal by its token32, and
// the count of documents the send queue still has to send.

#include <QString>

class TConexaoBanco;
struct TStatusTerminal;

// The terminal's identity in its status record, as every program that writes the row must fill it
// (the till at its start-up, the pending-document sender): token32 made from the machine's MAC
// address (the MAC text itself when no token can be made), the MAC text as token, the store's code
// at the maker, its CNPJ and its state.
void IdentificaStatusTerminal(
    TStatusTerminal& status, const QString& mac, int codCli, const QString& cnpj, const QString& uf);
// Writes the terminal's row: inserted with every field when the terminal has none, else updated by
// its token32 (the last on-line and off-line times only when they are of today; the pending count
// with `comPendente`). Raises what the statements raise, and refuses a record without its token32
// (a row that is no terminal's).
void GravaStatusTerminal(TConexaoBanco& venda, TStatusTerminal& status, bool comPendente);
// True when the terminal's own row says mode 1 (on line) with its last transmission under 8 s.
bool StatusTerminalOnLine(TConexaoBanco& venda, const TStatusTerminal& status);
// The sales with a model-65 document to be sent ('F'), rejected ('R') or of unknown outcome ('?')
// in the current half-year
// plus those of the previous one when its database exists. Raises what the queries raise.
int ContaNfcPendente(TConexaoBanco& xml);
