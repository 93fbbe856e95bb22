#pragma once
// The terminal's Qt application. Every event of the GUI thread passes through one boundary that
// catches what a handler, an event filter or a timer throws: the error is logged, shown to the
// operator, and the event loop goes on, so that one failed key does not end the terminal in the
// middle of a sale.
//
// An error that crosses Qt's own code on its way to that boundary skips Qt's clean-up there (Qt is
// built without exceptions): the program's event filters, which call its handlers, catch it first
// with ProtegeEvento.

#include <QApplication>

class TAplicacaoTerminal : public QApplication {
public:
    TAplicacaoTerminal(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

// What the boundary does with the error being handled (called inside a catch block): logs
// "Erro não tratado em <receiver> (<event>): <message>" and, on the GUI thread, shows the message to
// the operator once the current event is over (one window at a time: errors that come while it is
// pending or on the screen are only logged).
void RelataErroEvento(const QObject* receptor, const QEvent* evento);

// Runs the handling of an event by the program's own code: an error it throws is reported as the
// boundary does and the event counts as handled (true).
template <typename Tratador> bool ProtegeEvento(const QObject* receptor, const QEvent* evento, Tratador&& tratador)
{
    try {
        return tratador();
    } catch (...) {
        RelataErroEvento(receptor, evento);
        return true;
    }
}
