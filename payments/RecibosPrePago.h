#pragma once
// The prepaid cards' statement read from the service's answer, and the receipts of the prepaid
// window: the top-up (store and customer copies), the purchase paid with the card and the
// statement. Each is a list of lines of 44 columns; ImprimeReciboPrePago prints one at once.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One movement of a card's statement.
struct TLinhaExtrato {
    QString data; // as the service sent it
    QString valor; // cents
    QString descricao;
    QString identificacao; // "D" or "C"
    double nvalor = 0.0; // valor / 100
    QDateTime dData; // data read as a date-time (invalid when it is none)
    QString sdata; // two-digit day, three-letter month, a blank, hh:mm
};

// The statement answer (a list of objects with data, valor in cents, descricao, identificacao; a
// stray doubled quote before its closing "}]" tolerated) as rows, the newest first; an answer that
// is no list gives what could be read.
QList<TLinhaExtrato> LeExtratoPrePago(const QString& resposta);

QStringList ReciboRecargaPrePago();
QStringList ReciboCompraPrePago();
QStringList ReciboExtratoPrePago(const QList<TLinhaExtrato>& linhas, const QDate& inicio, const QDate& fim);

// Prints the lines at once on the receipt printer, 4 lines fed; false when they did not print.
bool ImprimeReciboPrePago(const QStringList& linhas);
// The store copy of the purchase paid with the card, then "Operação realizada com sucesso!".
void GeraReciboCompra();
