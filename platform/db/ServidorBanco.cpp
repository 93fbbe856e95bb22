/*
 * Opens and drops a bare TCP connection, so a positive answer means that the port accepts
 * connections, not that a login would succeed.
 */
#include "platform/db/ServidorBanco.h"

#include "platform/db/TStringConexaoAdo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

bool ServidorBancoVerificavel(const QString& dataSource)
{
    const TServidorSql servidor = LeServidorSql(dataSource);
    return servidor.Porta > 0 || servidor.Instancia.isEmpty();
}

bool ServidorBancoResponde(const QString& dataSource, int milissegundos)
{
    const TServidorSql servidor = LeServidorSql(dataSource);
    QTcpSocket socket;
    socket.connectToHost(servidor.Host, static_cast<quint16>(servidor.Porta > 0 ? servidor.Porta : 1433));
    QElapsedTimer tempo;
    tempo.start();
    // Waits in slices of up to 50 ms so that events run in between; a refused connection ends the
    // loop early.
    while (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState
        && tempo.elapsed() < milissegundos) {
        socket.waitForConnected(50);
        QCoreApplication::processEvents();
    }
    const bool respondeu = socket.state() == QAbstractSocket::ConnectedState;
    // The state is read first because abort resets it.
    socket.abort();
    return respondeu;
}
