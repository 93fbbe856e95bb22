#include "platform/devices/TVorelFinger.h"

#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"

#include <QCoreApplication>
#include <QLocalSocket>

namespace {

constexpr int TempoConexao = 1000;

} // namespace

TVorelFinger::TVorelFinger(QObject* parent)
    : QObject(parent)
{
}

TVorelFinger::~TVorelFinger()
{
    if (socket_)
        socket_->abort();
}

QString TVorelFinger::CaminhoPrograma()
{
    const QString caminho = ValorInstalacao(QStringLiteral("BIOMETRIA"), QStringLiteral("Programa")).trimmed();
    return caminho.isEmpty() ? CaminhoTerminal(QStringLiteral("VorelBiometria.sock")) : caminho;
}

QString TVorelFinger::TextoMensagem(int codigo)
{
    switch (codigo) {
    case -100:
        return QStringLiteral("Impressão gravada com sucesso");
    case -99:
        return QStringLiteral("Falha ao gravar a impressão");
    case -98:
        return QStringLiteral("Posicione o dedo no leitor");
    default:
        return QString();
    }
}

bool TVorelFinger::Conecta()
{
    if (socket_ && socket_->state() == QLocalSocket::ConnectedState)
        return true;
    socket_ = std::make_unique<QLocalSocket>();
    connect(socket_.get(), &QLocalSocket::readyRead, this, [this] { Le(); });
    socket_->connectToServer(CaminhoPrograma());
    if (socket_->waitForConnected(TempoConexao))
        return true;
    socket_.reset();
    return false;
}

void TVorelFinger::Posta(int codigo)
{
    const qint64 handle = QCoreApplication::applicationPid();
    socket_->write(QByteArray::number(codigo) + ' ' + QByteArray::number(handle) + '\n');
    socket_->flush();
}

void TVorelFinger::Open()
{
    FHndBio = Conecta() ? 1 : 0;
    FAtivo = FHndBio > 0;
    if (FHndBio <= 0)
        return;
    switch (TipoBancoDados) {
    case TTipoBanco::Funcionario:
        Posta(714);
        break;
    case TTipoBanco::Cliente:
        Posta(715);
        break;
    case TTipoBanco::Consumidor:
        Posta(716);
        break;
    }
}

void TVorelFinger::Close()
{
    if (FHndBio > 0 && socket_)
        Posta(721);
}

void TVorelFinger::Grava()
{
    if (FHndBio > 0 && socket_)
        Posta(723);
}

void TVorelFinger::SalvaUltimaImpressao(int ID)
{
    if (Conecta())
        Posta(ID + 70000);
}

void TVorelFinger::Le()
{
    while (socket_ && socket_->canReadLine()) {
        const QList<QByteArray> partes = socket_->readLine().trimmed().split(' ');
        bool qualidade = false;
        bool resposta = false;
        const int q = partes.value(0).toInt(&qualidade);
        const int r = partes.value(1).toInt(&resposta);
        if (partes.size() == 2 && qualidade && resposta)
            TrataResposta(q, r);
    }
}

void TVorelFinger::TrataResposta(int qualidade, int resposta)
{
    FDadosFinger.Id = resposta;
    FQuality = qualidade;
    FDadosFinger.Quality = qualidade;
    if ((resposta > 0 || SinalizaZero) && OnIdentify)
        OnIdentify(this, resposta);
    if (resposta >= -100 && resposta <= -90 && OnMessage)
        OnMessage(this, TextoMensagem(resposta));
}
