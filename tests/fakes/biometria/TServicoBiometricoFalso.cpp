#include "tests/fakes/biometria/TServicoBiometricoFalso.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

TServicoBiometricoFalso::TServicoBiometricoFalso(const QString& caminho)
    : servidor_(std::make_unique<QLocalServer>())
{
    QFile::remove(caminho);
    servidor_->listen(caminho);
    QObject::connect(servidor_.get(), &QLocalServer::newConnection, servidor_.get(), [this] {
        while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
            auto contexto = std::make_shared<TContexto>();
            contexto->Socket = socket;
            contextos_.append(contexto);
            TContexto* bruto = contexto.get();
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, bruto] { Atende(*bruto); });
            Atende(*bruto);
        }
    });
}

TServicoBiometricoFalso::~TServicoBiometricoFalso()
{
    for (const auto& contexto : std::as_const(contextos_))
        contexto->Socket->abort();
    servidor_->close();
}

bool TServicoBiometricoFalso::Ouvindo() const
{
    return servidor_->isListening();
}

QMap<int, QString> TServicoBiometricoFalso::Indice(int conexao) const
{
    return conexao < contextos_.size() ? contextos_.at(conexao)->Indice : QMap<int, QString>();
}

void TServicoBiometricoFalso::Atende(TContexto& contexto)
{
    contexto.Entrada += contexto.Socket->readAll();
    qsizetype fim = 0;
    while ((fim = contexto.Entrada.indexOf('\n')) >= 0) {
        const QString pedido = QString::fromUtf8(contexto.Entrada.left(fim)).trimmed();
        contexto.Entrada.remove(0, fim + 1);
        pedidos_ << pedido;
        contexto.Socket->write(Responde(contexto, pedido).toUtf8() + '\n');
        contexto.Socket->flush();
    }
}

QString TServicoBiometricoFalso::Responde(TContexto& contexto, const QString& pedido)
{
    const QStringList partes = pedido.split(QLatin1Char(' '));
    const QString comando = partes.value(0);
    if (comando == QLatin1String("ABRE"))
        return QString::number(ErroAbertura);
    if (comando == QLatin1String("FECHA"))
        return QStringLiteral("0");
    if (comando == QLatin1String("CAPTURA"))
        return Dedo.isEmpty() ? QStringLiteral("3") : QStringLiteral("0 ") + Dedo;
    if (comando == QLatin1String("LIMPA")) {
        contexto.Indice.clear();
        return QStringLiteral("0");
    }
    if (comando == QLatin1String("ADICIONA") && partes.size() == 3) {
        contexto.Indice.insert(partes.at(1).toInt(), partes.at(2));
        return QStringLiteral("0");
    }
    if (comando == QLatin1String("IDENTIFICA") && partes.size() == 3) {
        for (auto i = contexto.Indice.cbegin(); i != contexto.Indice.cend(); ++i)
            if (i.value() == partes.at(2))
                return QStringLiteral("0 %1").arg(i.key());
        return QStringLiteral("0 0");
    }
    return QStringLiteral("9");
}
