#pragma once
// The maker's credit-sales library for tests: the debts of each customer as the test sets them,
// every settlement recorded, and a settlement that can be made to fail or to raise. While it lives
// it is the library in use.

#include "platform/maker/NorvaPzo.h"

#include <QList>
#include <QMap>

#include <functional>

class TNorvaPzoFalso final : public TNorvaPzo {
public:
    struct TDebito {
        TFaturaAberta Fatura;
        TCuponsAbertos Cupons;
        QStringList Extrato;
    };
    struct TBaixa {
        QDate Data;
        int Cliente = 0;
        int Operador = 0;
        double Valor = 0.0;
    };
    enum class TResultadoBaixa { Aplica, Recusa, Falha };

    TNorvaPzoFalso() { DefineNorvaPzo(this); }
    ~TNorvaPzoFalso() override { DefineNorvaPzo(nullptr); }

    QMap<int, TDebito> Debitos;
    TResultadoBaixa ProximaBaixa = TResultadoBaixa::Aplica;
    QList<TBaixa> Baixas; // the settlements asked, applied or not
    QStringList Conexoes; // the store-server connections given to FaturaAberta
    std::function<void()> AoBaixar; // called at each settlement, before its answer

    // The credit check: every Status asked is kept; it answers Credito with DebitoPrazo filled.
    bool Credito = true;
    double DebitoPrazo = 0.0;
    QList<bool> Alertas;

    bool SaldoPrazo(int, double, const QDate&, double& debito, QDateTime&, bool status) override
    {
        Alertas << status;
        debito = DebitoPrazo;
        return Credito;
    }
    TFaturaAberta FaturaAberta(const QString& conexaoServidor, int cliente) override;
    TCuponsAbertos CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato) override;
    bool BaixaDebitos(const QDate& data, int cliente, int operador, double valor) override;
    int ProgessoDebito() override { return 100; }
};
