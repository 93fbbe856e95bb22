#pragma once
// What an answer of the TEF manager says about one card transaction, and the card data it gives.

#include <QString>

class TItemTEF;

struct TResultadoTef {
    bool Aprovada = false;
    QString Status; // 009-000
    QString Mensagem; // 030-000, the operator message
    int LinhasCupom = 0; // receipt lines: 028-000, else 710-000, else 712-000
    QString Erro; // why the answer's receipt is refused (a count beyond the protocol); empty: none
};

// Approved when 009-000 is "0"; a points operation finished by the operator counts as refused. An
// answer whose receipt counts break the protocol's bound has its receipt refused (Erro, and no
// receipt lines), whether it is approved or not.
TResultadoTef AvaliaRespostaTef(const QString& texto, const QString& comando);
// An amount field in hundredths ("1250", "12,50", "12.50" are 12.50); 0 when it is not a number.
double ValorCampoTef(const QString& valor);
// The card kind letter of a card type (011-000): "C" credit, "D" debit, "P", "Z", else empty.
QString LetraTipoCartaoTef(int tipoCartao);
// Fills the card data of an approved answer into the item: network, acquirer and its CNPJ, masked
// card number, NSU, authorisation, instalments, card kind, cash-back, discount, the points of a
// points operation, the amount (the one sent; for points the one the answer gives) and the whole
// answer text. `tipoTef` 1 takes cash-back and discount from 708-000 and 709-000.
void PreencheItemTef(const QString& texto, const QString& comando, double valorEnviado, int tipoTef, TItemTEF& item);
