// The document INI as a faithful copy of the tree: every document of the writer's tests goes XML ->
// tree -> INI -> tree -> XML and gives the same XML, and the INI it writes reads back into a tree
// that writes the same INI again.

#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNFeIni.h"
#include "tests/fiscal/services/IdaVoltaTeste.h"
#include "tests/fiscal/services/TNFeWDocumentosTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;
using namespace TNFeWDocumentosTeste;
using namespace IdaVoltaTeste;

namespace {

using TAjuste = std::function<void(TNFeW&)>;

void ConfereIdaVolta(TNFe original, const QString& nome, const TAjuste& ajusta = {})
{
    const TConfiguracoesNFe conf;
    // The tree as the XML reader gives it, without what the INI does not hold (the NFC-e supplement
    // comes back when the document is signed again).
    TNFe lido = Le(Escreve(original, ajusta).Xml);
    lido.infNFeSupl = TinfNFeSupl();
    const QString esperado = Escreve(lido, ajusta).Xml;

    const QString ini = TNFeIni(lido, conf).GerarNFeIni();
    GravaTexto(Artefato(nome + QStringLiteral(".ini")), ini);
    EXPECT_FALSE(ini.contains(QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(ini.endsWith(QStringLiteral("\r\n")));

    TNFe relido;
    TNFeIni leitor(relido, conf);
    ASSERT_TRUE(leitor.LerArqIni(ini));
    const QString escrito = Escreve(relido, ajusta).Xml;
    EXPECT_TRUE(escrito == esperado) << Diferenca(esperado, escrito);
    const QString reescrito = TNFeIni(relido, conf).GerarNFeIni();
    EXPECT_TRUE(reescrito == ini) << Diferenca(ini, reescrito);
}

class TNFeIniIdaVoltaIcmsTest : public ::testing::TestWithParam<std::tuple<TCasoIcms, int>> { };

TEST_P(TNFeIniIdaVoltaIcmsTest, XmlThroughTheIniIsTheSameXml)
{
    const auto& [caso, modelo] = GetParam();
    ConfereIdaVolta(
        DocumentoIcms(caso, modelo), QStringLiteral("ini_nfe%1_%2").arg(modelo).arg(QLatin1String(caso.nome)));
}

INSTANTIATE_TEST_SUITE_P(CadaGrupo, TNFeIniIdaVoltaIcmsTest,
    ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Values(55, 65)), [](const auto& caso) {
        return std::string(std::get<0>(caso.param).nome) + "_modelo" + std::to_string(std::get<1>(caso.param));
    });

TEST(TNFeIniIdaVoltaTest, NFeWithEveryOptionalGroup)
{
    ConfereIdaVolta(NFeGruposOpcionais(), QStringLiteral("ini_nfe55_grupos_opcionais"), AjustaCSRT);
}

TEST(TNFeIniIdaVoltaTest, NFCeOfTheTill)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    ConfereIdaVolta(nfe, QStringLiteral("ini_nfe65_caixa"));
}

} // namespace
