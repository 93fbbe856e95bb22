/*
 * Sends a body of code through a short-lived worker thread back to the GUI thread, and runs the
 * pinpad read and its reaction as such a body.
 */
#include "payments/tef/CapturaPinpadAdiada.h"

#include "core/TDMDados.h"
#include "payments/tef/TDMTef.h"
#include "platform/maker/NorvaFls.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>

void ExecutaAposTeclaNaThreadPrincipal(std::function<void()> corpo)
{
    // The guard travels with the body because an exception must not leave a call run by the event
    // loop; after a failed read `reacao` is not called.
    auto protegido = [corpo = std::move(corpo)] {
        try {
            corpo();
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("Captura no pinpad: ") + QString::fromUtf8(erro.what()));
        }
    };
    QThread* thread = QThread::create([protegido] {
        // Blocking works here because the caller is the worker; the same call made from the GUI
        // thread would deadlock.
        QMetaObject::invokeMethod(QCoreApplication::instance(), protegido, Qt::BlockingQueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void CapturaPinpadAdiada(const QString& tipo, std::function<void(const QString&)> reacao)
{
    ExecutaAposTeclaNaThreadPrincipal([tipo, reacao = std::move(reacao)] {
        const QString lido = DMTef ? DMTef->CapturaCpfPinpad(tipo) : QString();
        reacao(lido);
    });
}
