#include "resources/RecursosVEZuUSBID.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must stand outside any namespace.
static void IniciaRecurso()
{
    Q_INIT_RESOURCE(VEZuUSBID);
}

void IniciaRecursoVEZuUSBID()
{
    IniciaRecurso();
}
