#pragma once
// The terminal's SAT holder: the CF-e of the sale being issued and its cancellation, with the
// extract that prints them linked to it. It lives as long as the program. And the connection of
// the SAT hand-off tables (DBSatFiscal).

#include <QString>

class TConexaoBanco;
class TVEZuSAT;
class TVEZuSATExtratoESCPOS;

TVEZuSAT& AcSAT();
// The extract of the receipt printer, with the terminal's settings; the SAT holder prints through
// it when the terminal prints on an ESC/POS printer.
TVEZuSATExtratoESCPOS& ExtratoSatEscPos();
// The extract's PDF folder for a PDF folder (its "SAT" sub-folder), and the file of the CF-e's
// extract there: where the report extract writes "ExtratoCFe.pdf" and where the CF-e e-mail takes
// it from, one rule for both.
QString PastaExtratoPdf(const QString& pastaPdf);
QString ArquivoExtratoCFePdf(const QString& pastaPdf);
// Raises when the connection module does not exist.
TConexaoBanco& ConexaoSatFiscal();
