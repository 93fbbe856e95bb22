/*
 * Checks a global registry that maps a document type such as "NFe" to the function that turns an
 * event code into a TnfTpEvento. A lookup finds the converter by type, whatever its ASCII letter
 * case, and hands it the code and the flag. Because the registry is shared by the whole process
 * and the first registration of a type stays, the fixture empties and refills it around each test.
 */
#include "fiscal/model/ConversaoRegistroEventos.h"

#include <gtest/gtest.h>

namespace {

TnfTpEvento SempreCCe(bool& ok, const QString&)
{
    ok = true;
    return TnfTpEvento::teCCe;
}

// Every test leaves the registry as start-up leaves it.
class RegistroEventos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Emptying comes first because registering over an existing type changes nothing.
        LiberaConversoresFiscais();
        RegistraConversoresFiscais();
    }
    void TearDown() override
    {
        // Drops converters a test added, such as the one for "cte", which refilling alone would
        // leave in place.
        LiberaConversoresFiscais();
        RegistraConversoresFiscais();
    }
};

} // namespace

TEST_F(RegistroEventos, ConversorDaNFeAchadoPeloTipoEmQualquerCaixa)
{
    for (const char* tipo : { "nfe", "NFe", "NFE" }) {
        SCOPED_TRACE(tipo);
        bool ok = false;
        EXPECT_EQ(
            StrToTpEventoDFe(ok, QStringLiteral("110111"), QString::fromLatin1(tipo)), TnfTpEvento::teCancelamento);
        EXPECT_TRUE(ok);
        // The flag is still true from the call above, so finding it false proves that the
        // converter wrote it.
        EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("110181"), QString::fromLatin1(tipo)), TnfTpEvento::teNaoMapeado);
        EXPECT_FALSE(ok);
    }
}

TEST_F(RegistroEventos, TipoSemConversorNaoMexeNaFlag)
{
    // Both starting values are needed: with false alone, a lookup that cleared the flag would go
    // unnoticed. Callers must set the flag before the call.
    for (bool inicial : { true, false }) {
        bool ok = inicial;
        EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("CTe")), TnfTpEvento::teNaoMapeado);
        EXPECT_EQ(ok, inicial);
    }
    // Only ASCII letters are upper-cased: the dotless i does not become "I".
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("nfı")), TnfTpEvento::teNaoMapeado);
}

TEST_F(RegistroEventos, PrimeiroRegistroDeUmTipoFica)
{
    // "nfe" is already taken, so this is ignored; otherwise the lookup below would give teCCe.
    RegistrarStrToTpEventoDFe(SempreCCe, QStringLiteral("nfe"));
    RegistraConversoresFiscais();
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("NFe")), TnfTpEvento::teCancelamento);

    RegistrarStrToTpEventoDFe(SempreCCe, QStringLiteral("cte"));
    // A null converter must behave like an absent one, leaving both the result unmapped and the
    // flag untouched.
    RegistrarStrToTpEventoDFe(nullptr, QStringLiteral("MDFe"));
    EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("qualquer"), QStringLiteral("CTE")), TnfTpEvento::teCCe);
    // The "CTE" lookup left the flag true, and the next one will not write it.
    ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("MDFe")), TnfTpEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
}

// The fixture's TearDown empties the registry again afterwards, so releasing it twice in a row has
// to work.
TEST_F(RegistroEventos, FimDoProgramaEsvaziaORegistro)
{
    LiberaConversoresFiscais();
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("NFe")), TnfTpEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
}
