/*
 * Uses a local socket as the mark of a running instance: whoever listens on the name is the
 * running one, and connecting to it serves both as the test for life and as the way to pass the
 * activation request. The calls derive the same name, so they meet on one socket.
 */
#include "platform/os/TInstanciaUnica.h"

#include "platform/os/PastaTerminal.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>

namespace {
const QByteArray kPedidoAtivacao("ATIVA\n");
}

TInstanciaUnica::TInstanciaUnica(QObject* parent)
    : QObject(parent)
{
}

TInstanciaUnica::~TInstanciaUnica() = default;

QString TInstanciaUnica::NomeCanal()
{
    // Hashing gives 16 hex digits whatever the length of the folder's path, and keeps its slashes
    // out of the socket name.
    const QByteArray chave = (qEnvironmentVariable("USER") + '|' + PastaTerminal()).toUtf8();
    return QStringLiteral("NorvaNFC-")
        + QString::fromLatin1(QCryptographicHash::hash(chave, QCryptographicHash::Sha1).toHex().left(16));
}

bool TInstanciaUnica::ExisteOutraInstancia()
{
    QLocalSocket socket;
    socket.connectToServer(NomeCanal());
    if (!socket.waitForConnected(500))
        return false;
    socket.disconnectFromServer();
    return true;
}

bool TInstanciaUnica::AtivaOutraInstancia()
{
    QLocalSocket socket;
    socket.connectToServer(NomeCanal());
    if (!socket.waitForConnected(500))
        return false;
    socket.write(kPedidoAtivacao);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

bool TInstanciaUnica::Registra()
{
    if (servidor_)
        return true;
    auto* servidor = new QLocalServer(this);
    servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor->listen(NomeCanal())) {
        // A socket left by a process that ended without closing it answers nobody.
        if (ExisteOutraInstancia()) {
            delete servidor;
            return false;
        }
        // Reached only when nobody answered the probe; removing the socket of a live instance
        // would cut it off from later starts.
        QLocalServer::removeServer(NomeCanal());
        if (!servidor->listen(NomeCanal())) {
            delete servidor;
            return false;
        }
    }
    connect(servidor, &QLocalServer::newConnection, this, [this, servidor] {
        while (QLocalSocket* cliente = servidor->nextPendingConnection()) {
            // Runs when data arrives, at the disconnect and once right away, since the bytes may
            // have come before readyRead was connected. The property "lido" keeps these runs from
            // raising the signal twice; a bare probe sends nothing and raises none.
            auto le = [this, cliente] {
                if (cliente->property("lido").toBool())
                    return;
                if (cliente->bytesAvailable() > 0 && cliente->readAll().contains("ATIVA")) {
                    cliente->setProperty("lido", true);
                    emit AtivacaoPedida();
                }
            };
            connect(cliente, &QLocalSocket::readyRead, this, le);
            connect(cliente, &QLocalSocket::disconnected, this, [cliente, le] {
                le();
                cliente->deleteLater();
            });
            le();
        }
    });
    servidor_ = servidor;
    return true;
}
