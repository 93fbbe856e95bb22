#include "fiscal/model/Conversao.h"

#include "tests/fiscal/model/ConversaoTest.h"

#include <gtest/gtest.h>

using namespace ConversaoTeste;

namespace {

enum class TTeste : uint8_t { tA, tB, tC, tSemCodigo, tNaoInformado = 255 };

// tB first (the failure value); "AB" and "ab" name two values, tA owns two codes, 255 owns "-".
constexpr const char* Codigos[] = { "b1", "AB", "", "ab", "ção", "-" };
constexpr TTeste Valores[] = { TTeste::tB, TTeste::tA, TTeste::tC, TTeste::tC, TTeste::tA, TTeste::tNaoInformado };

TTeste StrToTeste(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, Codigos, Valores);
}

} // namespace

TEST(ConversaoMecanismo, TextoLidoPelaUltimaEntradaIgualSemContarCaixa)
{
    struct Caso {
        const char* texto;
        TLido<TTeste> esperado;
    };
    const Caso casos[] = {
        { "b1", { TTeste::tB, true } }, { "B1", { TTeste::tB, true } },
        { "ab", { TTeste::tC, true } }, // "AB" and "ab" both match: the later entry wins
        { "AB", { TTeste::tC, true } }, { "aB", { TTeste::tC, true } },
        { "", { TTeste::tC, true } }, // the empty text equals only the empty code
        { "ÇÃO", { TTeste::tA, true } }, // case folding beyond ASCII
        { "-", { TTeste::tNaoInformado, true } }, { "cao", { TTeste::tB, false } }, // accents are not folded
        { " ab", { TTeste::tB, false } }, // nothing is trimmed
        { "ab ", { TTeste::tB, false } }, { "b", { TTeste::tB, false } },
        { "zz", { TTeste::tB, false } }, // no match: the first entry's value
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Le(StrToTeste, QString::fromUtf8(c.texto)), c.esperado);
    }
}

TEST(ConversaoMecanismo, ValorEscritoComOCodigoDaUltimaEntrada)
{
    EXPECT_EQ(Txt(EnumeradoParaTexto(TTeste::tA, Codigos, Valores)), "ção");
    EXPECT_EQ(Txt(EnumeradoParaTexto(TTeste::tB, Codigos, Valores)), "b1");
    EXPECT_EQ(Txt(EnumeradoParaTexto(TTeste::tC, Codigos, Valores)), "ab");
    EXPECT_EQ(Txt(EnumeradoParaTexto(TTeste::tNaoInformado, Codigos, Valores)), "-");
    EXPECT_EQ(EnumeradoParaTexto(TTeste::tSemCodigo, Codigos, Valores), QString());
    EXPECT_EQ(EnumeradoParaTexto(static_cast<TTeste>(200), Codigos, Valores), QString());
}

TEST(ConversaoMecanismo, TextoPorOrdinal)
{
    constexpr const char* textos[] = { "zero", "um", "dois" };
    EXPECT_EQ(Txt(EnumeradoIndiceParaTexto(TTeste::tA, textos)), "zero");
    EXPECT_EQ(Txt(EnumeradoIndiceParaTexto(TTeste::tC, textos)), "dois");
    EXPECT_EQ(EnumeradoIndiceParaTexto(TTeste::tSemCodigo, textos), QString());
    EXPECT_EQ(EnumeradoIndiceParaTexto(TTeste::tNaoInformado, textos), QString());
}
