/*
 * Registers the clock for the object's lifetime; a processing wait advances time before pending
 * events run, so handlers see the later time.
 */
#include "tests/support/TRelogioTeste.h"

#include <QCoreApplication>

TRelogioTeste::TRelogioTeste(const QDateTime& inicio)
    : agora_(inicio)
{
    DefineRelogio(this);
}

TRelogioTeste::~TRelogioTeste()
{
    DefineRelogio(nullptr);
}

void TRelogioTeste::EsperaProcessando(int milissegundos)
{
    Espera(milissegundos);
    QCoreApplication::processEvents();
}
