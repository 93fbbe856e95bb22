#pragma once
// The vouchers of the maker's voucher service as the till reads and prints them.

#include <QString>
#include <QStringList>

// Clears Voucher (LimpaVoucher) and fills it from a voucher answer of the library: a JSON text with
// IDENTIFICADOR, CPF, RG, CONSUMIDOR, MODO_VOUCHER, VLR_VALOR ("." or "," decimal), VENC_VOUCHER and
// DATA_BAIXA (day first); a value that cannot be read leaves its field cleared.
void LeRespostaVoucher(const QString& resposta);
// The receipt of the voucher held in Voucher. On an ESC/POS printer its identifier is a bar code:
// EAN-13 when the identifier is a valid EAN-13 (the printer's own check digit then is its last
// digit), otherwise Code 128, so that the code scanned is always the identifier.
QStringList LinhasVoucher();
// Prints the receipt at once on the receipt printer.
void ImprimeVoucher();
