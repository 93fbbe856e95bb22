#pragma once
// The terminal's Qt application. Every event of the GUI thread passes through one boundary that
// catches what a handler, an event filter or a timer throws: the error is logged, shown to the
// operator, and the event loop goes on, so that one failed key does not end the terminal in the
// middle of a sale.

#include <QApplication>

class TAplicacaoTerminal : public QApplication {
public:
    TAplicacaoTerminal(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

// What the boundary does with an error that reached it: logs "Erro não tratado em <origem>: <texto>"
// and, on the GUI thread, shows the text to the operator once the current event is over (one window
// at a time: errors that come while it is pending or on the screen are only logged).
void RelataErroEvento(const QString& origem, const QString& texto);
