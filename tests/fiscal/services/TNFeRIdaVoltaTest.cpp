// The reader as the writer's inverse: every document of the writer's tests, written, signed, read
// back into a fresh tree and written again, gives the signed text itself, and that text still
// verifies with xmlsec1.

#include "tests/fiscal/services/IdaVoltaTeste.h"
#include "tests/fiscal/services/TNFeWDocumentosTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;
using namespace TNFeWDocumentosTeste;
using namespace IdaVoltaTeste;

namespace {

using TAjuste = std::function<void(TNFeW&)>;

// The text read back and written again with the same writer settings equals `xml`, with the same
// alerts, and still verifies.
void ConfereReescrita(const QString& xml, const QStringList& alertas, const QString& nome, const TAjuste& ajusta)
{
    TNFe lido = Le(xml);
    const TEscrita reescrito = Escreve(lido, ajusta);
    EXPECT_TRUE(reescrito.Xml == xml) << Diferenca(xml, reescrito.Xml);
    EXPECT_EQ(reescrito.Alertas, alertas);
    const QString arquivo = Artefato(QStringLiteral("relido_") + nome + QStringLiteral(".xml"));
    GravaTexto(arquivo, reescrito.Xml);
    EXPECT_EQ(ErroXmlSec(arquivo), QString());
}

// Writes and signs the document as the document object does, then checks its rewrite.
void ConfereIdaVolta(TNFe nfe, const QString& nome, const TAjuste& ajusta = {})
{
    const TEscrita escrito = Escreve(nfe, ajusta);
    ConfereReescrita(Assina(escrito.Xml), escrito.Alertas, nome, ajusta);
}

class TNFeRIdaVoltaIcmsTest : public ::testing::TestWithParam<std::tuple<TCasoIcms, int>> { };

TEST_P(TNFeRIdaVoltaIcmsTest, RewriteOfTheReadDocumentIsTheSignedText)
{
    const auto& [caso, modelo] = GetParam();
    ConfereIdaVolta(DocumentoIcms(caso, modelo), QStringLiteral("nfe%1_%2").arg(modelo).arg(QLatin1String(caso.nome)));
}

INSTANTIATE_TEST_SUITE_P(CadaGrupo, TNFeRIdaVoltaIcmsTest,
    ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Values(55, 65)), [](const auto& caso) {
        return std::string(std::get<0>(caso.param).nome) + "_modelo" + std::to_string(std::get<1>(caso.param));
    });

TEST(TNFeRIdaVoltaTest, NFeWithEveryOptionalGroup)
{
    ConfereIdaVolta(NFeGruposOpcionais(), QStringLiteral("nfe55_grupos_opcionais"), AjustaCSRT);
}

TEST(TNFeRIdaVoltaTest, NFCeOfTheTill)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    ConfereIdaVolta(nfe, QStringLiteral("nfe65_caixa"));
}

// The authorised document: the wrapper and its protocol come back as they were written.
TEST(TNFeRIdaVoltaTest, AuthorisedNFCe)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    CopiaAssinatura(Assina(Escreve(nfe).Xml), nfe);
    PreencheProtocolo(nfe);
    const TProcNFe& p = nfe.procNFe();
    const TEscrita e = Escreve(nfe);
    ASSERT_TRUE(e.Xml.startsWith(QStringLiteral("<nfeProc")));
    ConfereReescrita(e.Xml, e.Alertas, QStringLiteral("nfeProc65_caixa"), {});

    const TNFe lido = Le(e.Xml);
    EXPECT_EQ(lido.procNFe().nProt, p.nProt);
    EXPECT_EQ(lido.procNFe().dhRecbto, p.dhRecbto);
    EXPECT_EQ(lido.procNFe().digVal, p.digVal);
}

// Documents of other software, read and written again by our writer, still follow the layout's
// schema (their signatures cannot survive: those generators format numbers their own way).
TEST(TNFeRIdaVoltaTest, SamplesOfOtherSoftwareRewrittenFollowTheSchema)
{
    struct {
        const char* amostra;
        const char* schema;
    } casos[] = {
        { "nfce/nfce_ba_homolog_tpEmis9_signed.xml", "nfe_v4.00.xsd" },
        { "nfe/nfe55_layout4_signed.xml", "nfe_v4.00.xsd" },
        { "nfe/nfeProc_layout4_com_protNFe_prettyprinted.xml", "procNFe_v4.00.xsd" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.amostra);
        TNFe nfe = Le(Amostra(QLatin1String(caso.amostra)));
        const TEscrita e = Escreve(nfe);
        QString mensagem;
        EXPECT_TRUE(ValidarSchemaXml(e.Xml, Schema(QLatin1String(caso.schema)), mensagem)) << mensagem.toStdString();
        // The values travel: the rewrite reads back as the sample did.
        const TNFe relido = Le(e.Xml);
        EXPECT_EQ(relido.Det.Count(), nfe.Det.Count());
        EXPECT_EQ(relido.Total.ICMSTot.vNF, nfe.Total.ICMSTot.vNF);
        EXPECT_EQ(relido.signature().DigestValue, nfe.signature().DigestValue);
        EXPECT_EQ(relido.procNFe().nProt, nfe.procNFe().nProt);
    }
}

} // namespace
