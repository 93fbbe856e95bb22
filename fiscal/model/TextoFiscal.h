#pragma once
// Routines shared by the fiscal XML code: the treatment of every text written into an element and
// its reverse for values read back, zero-filled numbers, a search from a position, and a
// self-contained check of a 44-digit access key with the pieces it is built from.

#include "fiscal/model/TiposConversao.h"

#include <QString>

// The text as the tag writer puts it into an element: accents removed (when asked), brought into
// the layouts' character set (TextoNoConjuntoDoLayout), escaped for XML, runs of blanks collapsed
// (when asked), line breaks replaced by `QuebraDeLinha` (when asked), trimmed, and any control
// character left inside replaced by "?".
QString NormalizarTextoXML(bool RetirarEspacos, const QString& Texto, bool RetirarAcentos, bool SubstituirQuebras,
    const QString& QuebraDeLinha);
// The text in the character set that the layouts' text type admits (NF-e, NFC-e and CF-e alike):
// the blank and the printable characters up to U+00FF, so accented letters and "ç" stay.
// Typographic quotes and apostrophes become ' and ", hyphens, dashes and the minus sign "-", the
// ellipsis "...", "€" "EUR", other spaces a blank, the line and paragraph separators a line feed;
// invisible marks (a combining mark left without its letter, zero-width and direction marks) go;
// any other character (an emoji, a letter of another script, a control above the blank's range)
// becomes "?". An accent typed as a mark after its letter is joined to it first. Controls below
// the blank (line breaks, tabs) are left for the text treatment.
QString TextoNoConjuntoDoLayout(const QString& Texto);
// The reverse of the escaping: every CDATA section is unwrapped as it stands, every entity and
// character reference outside them is decoded once (numeric references as Unicode characters);
// the result is trimmed.
QString DecodificarTextoXML(const QString& Texto);

// Valor in decimal, filled on the left with zeros to Tamanho characters (the last Tamanho kept).
QString IntToStrZero(int Valor, int Tamanho);
// The 1-based position of SubTexto in Texto from position Inicio; 0 when absent or empty.
int PosicaoDesde(const QString& SubTexto, const QString& Texto, int Inicio);

bool ValidaChaveAcesso(const QString& Chave);
bool DigitoVerificadorChave(int& Digito, const QString& Chave43);
bool CodigoUFChaveValido(int Codigo);
bool AnoMesChaveValido(const QString& AAMM);
QString CNPJCPFDaChave(const QString& Chave);
QString ModeloDaChave(const QString& Chave);
int SerieDaChave(const QString& Chave);
int TipoEmissaoDaChave(const QString& Chave);

bool CNPJValido(const QString& Texto);
bool CPFValido(const QString& Texto);
// Not empty and made only of the digits 0-9.
bool TextoNumerico(const QString& Texto);

// Text routines under the ones above.
QString TiraAcentos(const QString& Texto); // accented Latin letters become plain ones
QString EscaparTextoXML(const QString& Texto); // & < > " ' as entities
QString AparaTexto(const QString& Texto); // drops control characters and blanks at both ends
QString ApenasDigitos(const QString& Texto); // the characters 0-9, in order
// Numbers read from XML texts: a whole number is an optional sign and digits (anything else is not
// one); a decimal takes every "." and "," as the decimal mark, the earlier ones dropped
// ("1.234,56" is 1234.56); an implied-decimal text is a whole number whose last `casas` digits are
// decimals ("12345" with 2 is 123.45).
enum class TLeituraInteiro { Ok, NaoInteiro, ForaDoLimite };
TLeituraInteiro LeInteiro(const QString& Texto, bool Em64Bits, qint64& Valor);
bool LeDecimal(const QString& Texto, double& Valor);
bool LeDecimalImplicito(const QString& Texto, int Casas, double& Valor);

// The decimals of a decimal field type (tcDe1 ... tcDe10); -1 for the other types.
int CasasDecimaisDoTipo(TnfTipoCampo Tipo);

// Fills on the left with `Caractere` up to Tamanho characters; a longer text keeps its first Tamanho.
QString PreencherEsquerda(const QString& Texto, int Tamanho, QChar Caractere);
