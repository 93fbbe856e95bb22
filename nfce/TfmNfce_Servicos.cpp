// What the issuing window uses around the issue: the authority's status, the internet probe, the
// cleaning of schema messages, the drawer rule and the e-mail of the authorised document.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/TDMDados.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNFeStatusServico.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuMail.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/PastaTerminal.h"
#include "printing/TDMImpressao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

#include <stdexcept>

// TextRetorno receives the service's message both after a normal return and after an exception.
// Without the data module the function returns false before touching it.
bool TfmNfce::WSSatus(QString& TextRetorno)
{
    if (!DMDados)
        return false;
    TVEZuNFe& nfc = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    TNFeStatusServico& status = nfc.WebServices().StatusServico();
    bool resultado = false;
    try {
        resultado = status.Executar();
    } catch (const std::exception& erro) {
        const QString texto = MensagemErro(erro);
        // The cause is recognised by the code inside the message text. The " - " after it is part
        // of the search, so the same digits elsewhere in a message do not match.
        if (texto.contains(QLatin1String("12002 - ")))
            MensagemEsc(QStringLiteral("O servidor da Sefaz não está respondendo!"));
        else if (texto.contains(QLatin1String("12007 - ")) || texto.contains(QLatin1String("12029 - ")))
            MensagemEsc(QStringLiteral("Sem conexão de internet!"));
        else
            MensagemEsc(texto);
        resultado = false;
    }
    TextRetorno = status.Msg;
    return resultado;
}

bool TfmNfce::TemNet()
{
    const QString ini = CaminhoTerminal(QStringLiteral("Norva.ini"));
    const QString host
        = LeIni(ini, QStringLiteral("NFC"), QStringLiteral("HostInternet"), QStringLiteral("www.google.com"));
    // A port that is not a number becomes 0 here, and PingHost answers that with an exception, not
    // with a code.
    const int porta = LeIni(ini, QStringLiteral("NFC"), QStringLiteral("PortaInternet"), QStringLiteral("80")).toInt();
    return PingHost(10000, host, porta) == 0;
}

// Tests the host by opening a TCP connection to the port, not by an ICMP ping. It returns 0 when
// connected and another number otherwise. Pending window events are processed while it waits, so
// other handlers of the program can run before it returns.
int TfmNfce::PingHost(int TimeOut, const QString& Host, int Port)
{
    if (Host.trimmed().isEmpty())
        throw std::invalid_argument("Host inválido");
    if (Port <= 0)
        throw std::invalid_argument("Porta inválida");
    QTcpSocket socket;
    int erro = 0;
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, [&erro](QAbstractSocket::SocketError codigo) {
        // Zero is kept for "connected", so Qt's codes move up by one: host not found, 2, becomes
        // 3. A refused connection, 0, and the unknown error, -1, both become 1.
        erro = static_cast<int>(codigo) <= 0 ? 1 : static_cast<int>(codigo) + 1;
    });
    socket.connectToHost(Host, static_cast<quint16>(Port));
    QElapsedTimer inicio;
    inicio.start();
    while (socket.state() != QAbstractSocket::ConnectedState && erro == 0) {
        if (inicio.elapsed() > TimeOut) {
            erro = 10;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        socket.waitForConnected(20);
    }
    const bool conectou = socket.state() == QAbstractSocket::ConnectedState;
    // The state is read before this line because abort leaves the socket unconnected.
    socket.abort();
    return conectou ? 0 : (erro == 0 ? 1 : erro);
}

QString TfmNfce::TrataMsg(const QString& Msg)
{
    QString resto = Msg.trimmed();
    QString resultado;
    for (qsizetype fim = resto.indexOf(QLatin1Char('\r')); fim >= 0; fim = resto.indexOf(QLatin1Char('\r'))) {
        QString linha = resto.left(fim + 1);
        resto = resto.mid(fim + 1);
        if (linha.contains(QLatin1String("TAG:<"))) {
            const qsizetype parentese = linha.indexOf(QLatin1Char('('));
            // Keeps the line from its first parenthesis on: "TAG:<x>(Nome) vazio" becomes "(Nome)
            // vazio". A tag line without a parenthesis adds nothing.
            linha = parentese < 0 ? QString() : linha.mid(parentese);
        } else if (linha.contains(QStringLiteral("viola a restrição pattern de"))) {
            // Ends the whole reading, so this line and those after it are left out of the result.
            break;
        }
        resultado += linha;
    }
    return resultado;
}

// Any amount in VLR_PRAZO keeps the drawer shut, even beside cash: 30.00 in cash with 20.00 in
// VLR_PRAZO does not open it. With GavetaDinheiro set, a sale without cash does not open it
// either.
void TfmNfce::AbreGavetaImpressora()
{
    if (!ParametrosSistema.Gaveta || !DMDados)
        return;
    TConsultaBanco& venda = *DMDados->tbNota;
    if (venda.FieldByName(QStringLiteral("VLR_PRAZO")).AsFloat() != 0)
        return;
    if (ParametrosSistema.GavetaDinheiro && venda.FieldByName(QStringLiteral("VLR_DINHEIRO")).AsFloat() == 0)
        return;
    DMImpressao->AbreGavetaImpressora();
}
