#pragma once
// The serial customer terminal for tests: socat makes a pseudo-terminal pair in the test's folder;
// the till opens `PortaDoCaixa()` and the test plays the terminal on the other end, reading the
// frames the till sent and writing the answer frames the consumer's typing would give.

#include <QByteArray>
#include <QProcess>
#include <QString>

class TTerminalLmFalso {
public:
    explicit TTerminalLmFalso(const QString& pasta);
    ~TTerminalLmFalso();
    TTerminalLmFalso(const TTerminalLmFalso&) = delete;
    TTerminalLmFalso& operator=(const TTerminalLmFalso&) = delete;

    bool Pronto() const { return fd_ >= 0; }
    QString PortaDoCaixa() const { return caixa_; }

    // Writes the bytes as they stand.
    void Envia(const QByteArray& bytes);
    // An answer frame: STX, the three header characters, the data and ETX.
    void Responde(const QByteArray& dados, const QByteArray& cabecalho = "270");
    // What the till sent, waiting up to `esperaMs` for the first byte.
    QByteArray Recebido(int esperaMs = 500);

private:
    const QString caixa_;
    const QString terminal_;
    QProcess socat_;
    int fd_ = -1;
};
