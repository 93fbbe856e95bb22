#pragma once
// One running terminal per home folder. The first instance listens on a local socket named after
// its user and home folder; a second start finds it there and asks it to come to the front.

#include <QObject>
#include <QString>

class QLocalServer;

class TInstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit TInstanciaUnica(QObject* parent = nullptr);
    ~TInstanciaUnica() override;

    // The socket name for the current user and home folder.
    static QString NomeCanal();

    // True when another instance of this home folder answers.
    bool ExisteOutraInstancia();
    // Asks the other instance to show its main window; false when none answers.
    bool AtivaOutraInstancia();
    // Starts listening as the running instance; false when another one already listens.
    bool Registra();

signals:
    // A second start asked this instance to show its main window.
    void AtivacaoPedida();

private:
    QLocalServer* servidor_ = nullptr;
};
