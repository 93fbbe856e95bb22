#pragma once
// What the payment panel's tests run in: the TEF test home with the sales database holding one open
// sale with its items, the sales screen shown and active, and the closing of the sale replaced by a
// recorder of the calls and of the sale row at each call.

#include "tests/fakes/tef/TAmbienteTef.h"

#include <QMap>
#include <QString>
#include <QStringList>

class TFVendas;
class QWidget;

class TPagamentoTeste : public TAmbienteTef {
protected:
    struct TItem {
        double Total;
        double Taxa = 0;            // service fee
        const char* Excluido = "F";  // cancelled item
    };
    // The sale row as the closing saw it, by column.
    using TNota = QMap<QString, double>;

    void SetUp() override;
    void TearDown() override;

    // The open sale 2000123 with these items, and the screen of item entry.
    void Venda(std::initializer_list<TItem> itens);
    // The value of a column of the sale row being paid.
    double Nota(const char* coluna) const;
    // Types the text in the field and presses the key.
    void Digita(QWidget* campo, const QString& texto, int tecla = 0);
    void Tecla(QWidget* campo, int tecla);
    QWidget* Foco() const;
    // The texts shown to the operator since the last call, in order.
    QStringList NovasMensagens();

    static constexpr int Cupom = 2000123;
    QList<TNota> fechamentos;  // one row per call of the closing
    int mensagensVistas = 0;
};
