#pragma once
// The fingerprint service of the machine for tests, on a local socket of the test's folder, on the
// thread of the test (it answers while the client waits with the events processed). Each connection
// is one SDK context with its own index; a reading matches the template of the same text. Every
// request is recorded.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

class TServicoBiometricoFalso {
public:
    explicit TServicoBiometricoFalso(const QString& caminho);
    ~TServicoBiometricoFalso();

    bool Ouvindo() const;
    // The finger on the reader: the reading that the next captures give; empty: none (error 3).
    QString Dedo;
    // Error code of the reader's opening (0: it opens).
    int ErroAbertura = 0;

    // The index of the n-th connection (0: the first context made), id -> template.
    QMap<int, QString> Indice(int conexao) const;
    int Conexoes() const { return static_cast<int>(contextos_.size()); }
    QStringList Pedidos() const { return pedidos_; }

private:
    struct TContexto {
        QLocalSocket* Socket = nullptr;
        QMap<int, QString> Indice;
        QByteArray Entrada;
    };
    void Atende(TContexto& contexto);
    QString Responde(TContexto& contexto, const QString& pedido);

    std::unique_ptr<QLocalServer> servidor_;
    QList<std::shared_ptr<TContexto>> contextos_;
    QStringList pedidos_;
};
