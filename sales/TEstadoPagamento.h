#pragma once
// What the payment panel of the sales screen keeps between its handlers: the bindings of its fields
// to the sale row, the control that had the focus, and the handlers of entering and leaving its
// controls and containers. Owned by the screen.

#include "sales/TCamposDados.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class TEstadoPagamento : public QObject {
public:
    explicit TEstadoPagamento(QObject* dono)
        : QObject(dono)
    {
    }

    struct TFoco {
        QWidget* Controle;
        std::function<void()> AoEntrar;
        std::function<void()> AoSair;
    };

    TCamposDados Campos;
    // The control of the screen that has the focus, as the panel saw it last.
    QPointer<QWidget> Foco;
    // Containers first, outermost first; a container is entered when the focus moves into it from
    // outside and left when it moves out.
    QList<TFoco> Focos;
};
