#include "platform/os/Relogio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

class TRelogioSistema final : public TRelogio {
public:
    QDateTime Agora() override { return QDateTime::currentDateTime(); }

    void Espera(int milissegundos) override
    {
        if (milissegundos > 0)
            QThread::msleep(static_cast<unsigned long>(milissegundos));
    }

    void EsperaProcessando(int milissegundos) override
    {
        QElapsedTimer decorrido;
        decorrido.start();
        do {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const qint64 resta = milissegundos - decorrido.elapsed();
            if (resta > 0)
                QThread::msleep(static_cast<unsigned long>(qMin<qint64>(resta, 10)));
        } while (decorrido.elapsed() < milissegundos);
    }
};

TRelogioSistema relogioSistema;
TRelogio* relogioAtual = &relogioSistema;

} // namespace

TRelogio& Relogio()
{
    return *relogioAtual;
}

void DefineRelogio(TRelogio* relogio)
{
    relogioAtual = relogio ? relogio : &relogioSistema;
}

QDateTime Agora()
{
    return relogioAtual->Agora();
}

QDate Hoje()
{
    return relogioAtual->Agora().date();
}

void Espera(int milissegundos)
{
    relogioAtual->Espera(milissegundos);
}

void EsperaProcessando(int milissegundos)
{
    relogioAtual->EsperaProcessando(milissegundos);
}
