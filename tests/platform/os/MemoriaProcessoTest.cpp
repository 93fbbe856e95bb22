#include "platform/os/MemoriaProcesso.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Pages the kernel had to hand to the process so far.
long FaltasDePagina()
{
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt;
}

// What one document asks of the heap: a few texts of some hundred kilobytes and many small
// pieces, written and then all freed.
void UmDocumento()
{
    std::vector<std::unique_ptr<char[]>> blocos;
    for (int i = 0; i < 2000; ++i) {
        const std::size_t tamanho = i % 500 == 0 ? 150 * 1024 : 48;
        blocos.emplace_back(new char[tamanho]);
        std::memset(blocos.back().get(), i & 0x7F, tamanho);
        asm volatile("" : : "r"(blocos.back().get()) : "memory"); // the writes are kept
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAlocadorProprio = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAlocadorProprio = true;
#else
constexpr bool kAlocadorProprio = false;
#endif
#else
constexpr bool kAlocadorProprio = false;
#endif

// Once the heap has grown for the first document, the ones after it reuse its pages; on the C
// library's defaults every document here takes over a hundred pages again.
TEST(MemoriaProcesso, DocumentosSeguidosReusamAsPaginasDoHeap)
{
    if (kAlocadorProprio)
        GTEST_SKIP() << "the sanitizer's allocator takes no settings";
    ASSERT_TRUE(AjustaAlocacaoMemoria());
    UmDocumento();
    const long antes = FaltasDePagina();
    for (int i = 0; i < 20; ++i)
        UmDocumento();
    EXPECT_LT(FaltasDePagina() - antes, 10);
}

} // namespace
