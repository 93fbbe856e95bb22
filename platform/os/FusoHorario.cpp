#include "platform/os/FusoHorario.h"

#include <cstdlib>
#include <ctime>

bool FixaFusoDoSistema()
{
    if (std::getenv("TZ"))
        return false;
    // ":/etc/localtime" is the C library's own default, and Qt reads it as the system's zone.
    if (setenv("TZ", ":/etc/localtime", 0) != 0)
        return false;
    tzset();
    return true;
}
