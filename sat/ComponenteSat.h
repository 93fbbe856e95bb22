#pragma once
// The terminal's SAT holder: the CF-e of the sale being issued and its cancellation, with the
// extract that prints them linked to it. It lives as long as the program. And the connection of
// the SAT hand-off tables (DBSatFiscal).

class TConexaoBanco;
class TVEZuSAT;

TVEZuSAT& AcSAT();
// Raises when the connection module does not exist.
TConexaoBanco& ConexaoSatFiscal();
