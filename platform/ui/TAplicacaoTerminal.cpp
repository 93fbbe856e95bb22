/*
 * Guards event delivery: notify runs each event inside ProtegeEvento, and what is thrown ends in
 * RelataErroEvento. That logs the error first, then queues the operator's window on the
 * application object, so the window opens from the event loop and not inside the failed handler.
 * One flag spans the time from queueing to closing the window.
 */
#include "platform/ui/TAplicacaoTerminal.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ErroAtual.h"
#include "platform/ui/InterfaceOperador.h"

#include <QMessageBox>
#include <QMetaEnum>
#include <QThread>

namespace {

bool avisoPendente = false;

QString DescreveEvento(const QObject* receptor, const QEvent* evento)
{
    // Types without a name in the enum give null and are shown by number, as in "QWidget (1001)".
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
    return ProtegeEvento(receptor, evento, [&] { return QApplication::notify(receptor, evento); });
}

void RelataErroEvento(const QObject* receptor, const QEvent* evento)
{
    const QString texto = MensagemErroAtual();
    GravaLog(QStringLiteral("Erro não tratado em %1: %2").arg(DescreveEvento(receptor, evento), texto));
    auto* aplicacao = QCoreApplication::instance();
    // The order matters: `avisoPendente` has no lock and is read only after the thread check, so
    // only the GUI thread touches it.
    if (!aplicacao || QThread::currentThread() != aplicacao->thread() || avisoPendente)
        return;
    avisoPendente = true;
    QMetaObject::invokeMethod(
        aplicacao,
        [texto] {
            // The destructor clears the flag even if MostraErro throws; otherwise later errors
            // would never be shown again.
            struct TFimAviso {
                ~TFimAviso() { avisoPendente = false; }
            } fim;
            MostraErro(texto);
        },
        Qt::QueuedConnection);
}
