#pragma once
// What the payment panel's tests run in: the sales screen over the test sales database, shown and
// active, with a sale rung up item by item, and the closing of the sale replaced by a recorder of
// the calls and of the sale row at each call.

#include "tests/sales/ItensTelaTeste.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

class TPagamentoTeste : public TItensTelaTeste {
protected:
    struct TItem {
        double Total;
        double Taxa = 0; // service fee
        bool Cancelado = false;
    };
    // The sale row as the closing saw it, by column.
    using TNota = QMap<QString, double>;

    void SetUp() override;
    void TearDown() override;

    // Rings up the open sale with these items, one unit of a product of that price each, and
    // leaves the screen in item entry.
    void Venda(std::initializer_list<TItem> itens);
    // The value of a column of the sale row being paid.
    double Nota(const char* coluna) const;
    // Types the text in the field and presses the key.
    void Digita(QWidget* campo, const QString& texto, int tecla = 0);
    void Tecla(QWidget* campo, int tecla);
    QWidget* Foco() const;
    // The texts shown to the operator since the last call, in order.
    QStringList NovasMensagens();
    bool Registrado(const QString& linha) const { return log.contains(linha); }

    QList<TNota> fechamentos; // one row per call of the closing
    QStringList log;
    int mensagensVistas = 0;
};
