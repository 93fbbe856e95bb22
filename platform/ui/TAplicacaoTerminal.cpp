#include "platform/ui/TAplicacaoTerminal.h"

#include "platform/maker/NorvaFls.h"
#include "platform/ui/InterfaceOperador.h"

#include <QMessageBox>
#include <QMetaEnum>
#include <QThread>

#include <exception>

namespace {

bool avisoPendente = false;

QString DescreveEvento(const QObject* receptor, const QEvent* evento)
{
    const char* tipo = QMetaEnum::fromType<QEvent::Type>().valueToKey(evento->type());
    QString texto = QString::fromLatin1(receptor->metaObject()->className());
    if (!receptor->objectName().isEmpty())
        texto += QLatin1Char(' ') + receptor->objectName();
    return texto + QStringLiteral(" (%1)").arg(tipo ? QString::fromLatin1(tipo) : QString::number(evento->type()));
}

void MostraErro(const QString& texto)
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("ErroEvento");
    pedido.Titulo = QStringLiteral("NorvaNFC");
    pedido.Texto = QStringLiteral("Ocorreu um erro e a operação foi interrompida:\n%1").arg(texto);
    pedido.Botoes = { QStringLiteral("OK") };
    PerguntaOperador(pedido, [](const TPedidoOperador& p) {
        QMessageBox::critical(QApplication::activeWindow(), p.Titulo, p.Texto);
        return TRespostaOperador { mrOk, {} };
    });
}

} // namespace

TAplicacaoTerminal::TAplicacaoTerminal(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TAplicacaoTerminal::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& erro) {
        RelataErroEvento(DescreveEvento(receptor, evento), QString::fromUtf8(erro.what()));
    } catch (...) {
        RelataErroEvento(DescreveEvento(receptor, evento), QStringLiteral("erro desconhecido"));
    }
    // The event counts as handled: it does not travel on to the parents.
    return true;
}

void RelataErroEvento(const QString& origem, const QString& texto)
{
    GravaLog(QStringLiteral("Erro não tratado em %1: %2").arg(origem, texto));
    auto* aplicacao = QCoreApplication::instance();
    if (!aplicacao || QThread::currentThread() != aplicacao->thread() || avisoPendente)
        return;
    avisoPendente = true;
    QMetaObject::invokeMethod(
        aplicacao,
        [texto] {
            struct TFimAviso {
                ~TFimAviso() { avisoPendente = false; }
            } fim;
            MostraErro(texto);
        },
        Qt::QueuedConnection);
}
