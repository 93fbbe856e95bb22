#include "platform/os/MemoriaProcesso.h"

#include <malloc.h>

namespace {

constexpr int kMegabyte = 1024 * 1024;

} // namespace

bool AjustaAlocacaoMemoria()
{
    // Fixed values also end glibc's own adjustment of the first two, which starts low and moves only
    // after a block given back to the system is freed.
    bool aceito = mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte) == 1;
    aceito = mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte) == 1 && aceito;
    aceito = mallopt(M_TOP_PAD, kMegabyte) == 1 && aceito;
    return aceito;
}
