#pragma once
// A printer on the other end of a real port, for tests: it listens on a loopback TCP port (or
// holds one end of a pseudo-terminal pair), keeps every byte it receives and answers the
// questions it was given (a status query, say) the way a printer would. It runs on a thread of
// its own so that the program can block on its port as it does with a real printer.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class TRespondedorEscPos {
public:
    // Listens on 127.0.0.1 at a free port.
    TRespondedorEscPos();
    // Talks through the device (one end of a pseudo-terminal pair).
    explicit TRespondedorEscPos(const QString& dispositivo);
    ~TRespondedorEscPos();
    TRespondedorEscPos(const TRespondedorEscPos&) = delete;
    TRespondedorEscPos& operator=(const TRespondedorEscPos&) = delete;

    quint16 Porta() const { return porta_; }
    // When what was received ends with the question, the answer is sent.
    void Responde(const QByteArray& pergunta, const QByteArray& resposta);
    // What was received once at least `minimo` bytes arrived, or when the time is over.
    QByteArray Recebido(int minimo, int esperaMs = 3000);
    int Conexoes() const { return conexoes_; }

private:
    void Executa();
    void Trata(int fd);

    int escuta_ = -1;
    int dispositivo_ = -1;
    quint16 porta_ = 0;
    std::atomic<bool> parar_ { false };
    std::atomic<int> conexoes_ { 0 };
    std::mutex mutex_;
    std::condition_variable chegou_;
    QByteArray recebido_;
    QList<QPair<QByteArray, QByteArray>> respostas_;
    std::thread thread_;
};
