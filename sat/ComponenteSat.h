#pragma once
// The terminal's SAT holder: the CF-e of the sale being issued and its cancellation, with the
// extract that prints them linked to it. It lives as long as the program. And the connection of
// the SAT hand-off tables (DBSatFiscal).

class TConexaoBanco;
class TVEZuSAT;
class TVEZuSATExtratoESCPOS;

TVEZuSAT& AcSAT();
// The extract of the receipt printer, with the terminal's settings; the SAT holder prints through
// it when the terminal prints on an ESC/POS printer.
TVEZuSATExtratoESCPOS& ExtratoSatEscPos();
// Raises when the connection module does not exist.
TConexaoBanco& ConexaoSatFiscal();
