// The offline municipality lookup: the shipped table and a cache file beside the program.

#include "fiscal/services/MunicipiosIBGE.h"
#include "fiscal/services/ValidadoresCampos.h"
#include "platform/security/EVEZuDFeException.h"
#include "resources/TabelaMunicipios.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Walks through the whole table, so one malformed row is reported with its code instead of
// surfacing later as a lookup that finds nothing.
TEST(MunicipiosIBGE, ShippedTableHoldsOnlyWellFormedCodes)
{
    const QStringList linhas = QString::fromUtf8(TabelaMunicipiosIBGE()).split(u'\n', Qt::SkipEmptyParts);
    int municipios = 0;
    for (const QString& linha : linhas) {
        if (linha.startsWith(u'#'))
            continue;
        const QStringList campos = linha.split(u'|');
        // Asserted because the fields are indexed below; a short row would be read out of range.
        ASSERT_EQ(campos.size(), 6) << linha.toStdString();
        const int codigo = campos.at(0).toInt();
        EXPECT_TRUE(ValidarMunicipio(codigo)) << codigo;
        // The first two digits of a code are its state, so 3550308 has to carry 35 in the third
        // field.
        EXPECT_EQ(campos.at(0).left(2), campos.at(2)) << codigo;
        EXPECT_TRUE(ValidarUF(campos.at(3))) << codigo;
        ++municipios;
    }
    // Without a minimum, 38 here, an empty table would pass, as the loop would check nothing.
    EXPECT_GE(municipios, 27 + 2 + 9);
}

TEST(MunicipiosIBGE, NamesAndCodesFromTheShippedTable)
{
    // An empty folder guarantees that no cache file takes part in the answers.
    QTemporaryDir vazia;
    QString uf;
    EXPECT_EQ(ObterNomeMunicipio(3550308, uf, vazia.path()), u"São Paulo");
    EXPECT_EQ(uf, u"SP");
    EXPECT_EQ(ObterNomeMunicipio(4319901, uf, vazia.path()), u"Sapiranga");
    EXPECT_EQ(uf, u"RS");
    EXPECT_EQ(ObterNomeMunicipio(5203962, uf, vazia.path()), u"Buritinópolis");

    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("SAO PAULO"), QStringLiteral("SP"), vazia.path()), 3550308);
    // Case, accents and surplus spaces are ignored in the name, and case in the state.
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral(" várzea  grande "), QStringLiteral("mt"), vazia.path()), 5108402);
    // The name alone is not enough: the state has to match, otherwise the result is 0.
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("São Paulo"), QStringLiteral("RJ"), vazia.path()), 0);

    // Unknown code: empty, or raised when asked; a code without a state is empty even then.
    uf = QStringLiteral("XX");
    EXPECT_TRUE(ObterNomeMunicipio(3599999, uf, vazia.path()).isEmpty());
    EXPECT_TRUE(uf.isEmpty());
    EXPECT_THROW(ObterNomeMunicipio(3599999, uf, vazia.path(), true), EVEZuDFeException);
    EXPECT_NO_THROW(ObterNomeMunicipio(1000001, uf, vazia.path(), true));
}

TEST(MunicipiosIBGE, CacheFileBesideTheProgramComesFirst)
{
    QTemporaryDir pasta;
    QFile cache(pasta.filePath(QStringLiteral("VEZuIBGE.txt")));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    // A state record, an ANSI-encoded municipality and a replacement name for a shipped one.
    cache.write("35|SP\r\n3509502|Campinas|35|SP|794.571|1139047\r\n3550308|S\xe3o Paulo (SP)|35|SP||\r\n");
    // Closed before the first lookup so that the records are on disk.
    cache.close();

    QString uf;
    EXPECT_EQ(ObterNomeMunicipio(3509502, uf, pasta.path()), u"Campinas");
    // The cached name prevails over the shipped one. The byte E3 has to be read as ã, though it
    // isn't valid UTF-8 in this place.
    EXPECT_EQ(ObterNomeMunicipio(3550308, uf, pasta.path()), u"São Paulo (SP)");
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("CAMPINAS"), QStringLiteral("SP"), pasta.path()), 3509502);
    // Another folder: the cache is not there.
    QTemporaryDir outra;
    // What was read from the first folder must not be remembered for another one.
    EXPECT_TRUE(ObterNomeMunicipio(3509502, uf, outra.path()).isEmpty());
    EXPECT_EQ(ObterNomeMunicipio(3550308, uf, outra.path()), u"São Paulo");
}
