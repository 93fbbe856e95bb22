#pragma once
// The receipt texts of the management window, in the printer tag language: the conference of a
// comanda's or group's bill, which the customer checks before the fiscal document is issued, and
// the budget of a document of type "D", which is no fiscal document.

#include <QList>
#include <QString>
#include <QStringList>

struct TCabecalhoOrcamento;
struct TItemConferencia;

// `comandas` is the comanda text of the heading ("0101" or "001 | 002"); `pagantes` above 0 adds the
// share per person.
QStringList LinhasConferencia(
    const QList<TItemConferencia>& itens, bool analitico, const QString& comandas, int pagantes);
// The cancelled items are left out.
QStringList LinhasOrcamento(const TCabecalhoOrcamento& cabecalho, const QList<TItemConferencia>& itens);
// A quantity as both prints write it: whole numbers without decimals, others with three.
QString QuantidadeConferencia(double quantidade);
