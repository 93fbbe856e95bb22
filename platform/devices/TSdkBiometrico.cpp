#include "platform/devices/TSdkBiometrico.h"

#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

namespace {

// A finger may take a while to be placed on the reader.
constexpr int TempoCaptura = 30000;
constexpr int TempoPedido = 5000;

bool TextoValido(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const bool permitido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || u == u'+' || u == u'/' || u == u'=' || u == u'-' || u == u'_';
        if (!permitido)
            return false;
    }
    return true;
}

} // namespace

TSdkBiometrico::TSdkBiometrico() = default;

TSdkBiometrico::~TSdkBiometrico()
{
    if (socket_)
        socket_->abort();
}

QString TSdkBiometrico::CaminhoServico()
{
    const QString caminho = ValorInstalacao(QStringLiteral("BIOMETRIA"), QStringLiteral("Servico")).trimmed();
    return caminho.isEmpty() ? CaminhoTerminal(QStringLiteral("LeitorBiometrico.sock")) : caminho;
}

bool TSdkBiometrico::Cria(QString& erro)
{
    socket_ = std::make_unique<QLocalSocket>();
    socket_->connectToServer(CaminhoServico());
    if (!socket_->waitForConnected(TempoPedido)) {
        erro = socket_->errorString();
        socket_.reset();
        return false;
    }
    erro_ = 0;
    return true;
}

bool TSdkBiometrico::Criado() const
{
    return socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

QString TSdkBiometrico::Pede(const QString& pedido, int tempoLimiteMs)
{
    if (!Criado()) {
        erro_ = ErroSemServico;
        return QString();
    }
    socket_->readAll(); // an answer that came too late belongs to no request
    socket_->write(pedido.toUtf8() + '\n');
    socket_->flush();
    QElapsedTimer tempo;
    tempo.start();
    while (!socket_->canReadLine()) {
        if (tempo.hasExpired(tempoLimiteMs) || socket_->state() != QLocalSocket::ConnectedState) {
            erro_ = ErroSemServico;
            return QString();
        }
        socket_->waitForReadyRead(20);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const QString linha = QString::fromUtf8(socket_->readLine()).trimmed();
    const qsizetype espaco = linha.indexOf(QLatin1Char(' '));
    bool numero = false;
    const int codigo = linha.left(espaco < 0 ? linha.size() : espaco).toInt(&numero);
    if (!numero) {
        erro_ = ErroResposta;
        return QString();
    }
    erro_ = codigo;
    return espaco < 0 ? QString() : linha.mid(espaco + 1).trimmed();
}

void TSdkBiometrico::Open(int dispositivo)
{
    Pede(QStringLiteral("ABRE %1").arg(dispositivo), TempoPedido);
    dispositivo_ = erro_ == 0 ? dispositivo : 0;
}

void TSdkBiometrico::Close(int)
{
    if (!Criado())
        return;
    Pede(QStringLiteral("FECHA"), TempoPedido);
    dispositivo_ = 0;
}

void TSdkBiometrico::Capture(int finalidade)
{
    leitura_.clear();
    const QString leitura = Pede(QStringLiteral("CAPTURA %1").arg(finalidade), TempoCaptura);
    if (erro_ != 0)
        return;
    if (!TextoValido(leitura)) {
        erro_ = ErroTexto;
        return;
    }
    leitura_ = leitura;
}

void TSdkBiometrico::ClearDB()
{
    Pede(QStringLiteral("LIMPA"), TempoPedido);
}

void TSdkBiometrico::AddFIR(const QString& modelo, int id)
{
    const QString texto = modelo.trimmed();
    if (!TextoValido(texto)) {
        erro_ = ErroTexto;
        return;
    }
    Pede(QStringLiteral("ADICIONA %1 %2").arg(id).arg(texto), TempoPedido);
}

void TSdkBiometrico::IdentifyUser(const QString& leitura, int nivel)
{
    usuario_ = 0;
    if (!TextoValido(leitura)) {
        erro_ = ErroTexto;
        return;
    }
    const QString id = Pede(QStringLiteral("IDENTIFICA %1 %2").arg(nivel).arg(leitura), TempoPedido);
    if (erro_ == 0)
        usuario_ = id.toInt();
}
