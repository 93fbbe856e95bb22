// Written documents judged by tools nobody here wrote: every ICMS group, for the NF-e and the NFC-e,
// signed with the test A1 certificate, valid against the official layout schema (libxml2) and
// verified by xmlsec1; documents holding every optional group, checked by xmllint too; the
// authorised document and the rewrite of a signed document.

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"

#include "tests/fiscal/services/TNFeWDocumentosTeste.h"
#include "tests/support/NomesFiscaisTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;
using namespace TNFeWDocumentosTeste;

namespace {

class TNFeWGrupoIcmsTest : public ::testing::TestWithParam<std::tuple<TCasoIcms, int>> { };

TEST_P(TNFeWGrupoIcmsTest, SignedDocumentIsValidAndVerifies)
{
    const auto& [caso, modelo] = GetParam();
    TNFe nfe = DocumentoIcms(caso, modelo);

    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    EXPECT_EQ(Conta(e.Xml, QLatin1String(caso.grupo)), nfe.Det.Count()) << caso.grupo;

    const QString assinado = Assina(e.Xml);
    QString mensagem;
    EXPECT_TRUE(ValidarSchemaXml(assinado, SchemaNFe(), mensagem)) << mensagem.toStdString();
    const QString arquivo = Artefato(QStringLiteral("nfe%1_%2.xml").arg(modelo).arg(QLatin1String(caso.nome)));
    GravaTexto(arquivo, assinado);
    EXPECT_EQ(ErroXmlSec(arquivo), QString());
}

INSTANTIATE_TEST_SUITE_P(CadaGrupo, TNFeWGrupoIcmsTest,
    ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Values(55, 65)), [](const auto& caso) {
        return std::string(std::get<0>(caso.param).nome) + "_modelo" + std::to_string(std::get<1>(caso.param));
    });

} // namespace

namespace {

// Signs, validates against the schema (libxml2 and xmllint), verifies with xmlsec1 and leaves the
// document under the artifacts folder.
void AssinaEValida(const QString& xml, const QString& nome, const QString& schema = SchemaNFe())
{
    const QString assinado = Assina(xml);
    QString mensagem;
    EXPECT_TRUE(ValidarSchemaXml(assinado, schema, mensagem)) << mensagem.toStdString();
    const QString arquivo = Artefato(nome);
    GravaTexto(arquivo, assinado);
    EXPECT_EQ(ErroXmlSec(arquivo), QString());
    const TResultadoFerramenta xmllint = RodaFerramenta(
        QStringLiteral("xmllint"), { QStringLiteral("--noout"), QStringLiteral("--schema"), schema, arquivo });
    EXPECT_EQ(xmllint.Codigo, 0) << xmllint.Erros.constData();
}

TEST(TNFeWDocumentosCompletos, NFeWithEveryOptionalGroupIsValidAndVerifies)
{
    TNFe nfe = NFeGruposOpcionais();
    const TEscrita e = Escreve(nfe, AjustaCSRT);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    for (const char* grupo : { "refNFe", "refNF", "refNFP", "refCTe", "refECF", "avulsa", "enderDest", "retirada",
             "entrega", "autXML", "NVE", "CEST", "gCred", "DI", "adi", "detExport", "exportInd", "rastro", "veicProd",
             "med", "arma", "comb", "CIDE", "encerrante", "origComb", "nRECOPI", "ICMS00", "IPITrib", "IPINT", "II",
             "ISSQN", "PISAliq", "PISST", "COFINSAliq", "COFINSST", "ICMSUFDest", "impostoDevol", "infAdProd",
             "obsItem", "ISSQNtot", "retTrib", "transporta", "retTransp", "veicTransp", "reboque", "vol", "lacres",
             "fat", "dup", "detPag", "card", "infIntermed", "infAdic", "obsCont", "obsFisco", "procRef", "exporta",
             "compra", "cana", "forDia", "deduc", "infRespTec", "hashCSRT" })
        EXPECT_GT(Conta(e.Xml, QLatin1String(grupo)), 0) << grupo;
    AssinaEValida(e.Xml, QStringLiteral("nfe55_grupos_opcionais.xml"));
}

TEST(TNFeWDocumentosCompletos, NFCeOfTheTillIsValidAndVerifies)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("dest")), 1);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("infNFeSupl")), 1);
    AssinaEValida(e.Xml, QStringLiteral("nfe65_caixa.xml"));
}

// Outside text with control characters (a TAB typed in the additional data or pasted into a
// product's description) still gives a document the schema takes.
TEST(TNFeWDocumentosCompletos, ControlCharactersInTextsStillGiveAValidDocument)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    nfe.InfAdic.infCpl = QStringLiteral("Pedido 12\tMesa 4\x01");
    nfe.Det[1].Prod.xProd = QStringLiteral("ARROZ\tTIPO 1"); // the first is the homologation's own
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<infCpl>Pedido 12?Mesa 4</infCpl>"))) << e.Xml.toStdString();
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<xProd>ARROZ?TIPO 1</xProd>")));
    AssinaEValida(e.Xml, QStringLiteral("nfe65_controles.xml"));
}

// A name pasted with characters outside the layout's set (typographic quotes and dashes, "€", an
// emoji, odd spaces) still gives a document the schema takes, in the NF-e and in the NFC-e, with
// the accents kept when the writer keeps them.
class TNFeWNomesForaDoConjunto : public ::testing::TestWithParam<std::tuple<TNomeFiscalTeste, int>> { };

TEST_P(TNFeWNomesForaDoConjunto, IssuedAndValid)
{
    const auto& [caso, modelo] = GetParam();
    TNFe nfe = DocumentoTeste(modelo);
    if (modelo == 65)
        PreencheQrCode(nfe);
    nfe.Det[1].Prod.xProd = caso.Nome; // the first is the homologation's own
    nfe.Emit.xFant = caso.Nome;
    nfe.Emit.EnderEmit.xLgr = caso.Nome;
    nfe.InfAdic.infCpl = caso.Nome;
    const TEscrita e = Escreve(nfe, [](TNFeW& w) { w.Gerador->Opcoes->RetirarAcentos = false; });
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("prod"), 1).value(2), QStringLiteral("xProd=") + caso.NoDocumento);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("emit")).filter(QStringLiteral("xFant=")).value(0),
        QStringLiteral("xFant=") + caso.NoDocumento);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("enderEmit")).value(0), QStringLiteral("xLgr=") + caso.NoDocumento);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("infAdic")).value(0), QStringLiteral("infCpl=") + caso.NoDocumento);
    AssinaEValida(e.Xml, QStringLiteral("nfe%1_nome_%2.xml").arg(modelo).arg(QLatin1String(caso.Caso)));
}

INSTANTIATE_TEST_SUITE_P(CadaNome, TNFeWNomesForaDoConjunto,
    ::testing::Combine(::testing::ValuesIn(kNomesFiscaisTeste), ::testing::Values(55, 65)), [](const auto& caso) {
        return std::string(std::get<0>(caso.param).Caso) + "_modelo" + std::to_string(std::get<1>(caso.param));
    });

// Writing the signed tree again gives the signed text itself (the signature still holds), and
// with its protocol the authorised document, valid against its own schema.
TEST(TNFeWDocumentosCompletos, RewriteOfASignedDocumentKeepsTheSignatureAndWrapsTheProtocol)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    const QString assinado = Assina(Escreve(nfe).Xml);
    CopiaAssinatura(assinado, nfe);
    EXPECT_EQ(Escreve(nfe).Xml, assinado);

    PreencheProtocolo(nfe);
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    ASSERT_TRUE(
        e.Xml.startsWith(QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe")));
    EXPECT_LT(e.Xml.indexOf(QStringLiteral("</Signature>")), e.Xml.indexOf(QStringLiteral("<protNFe")));

    QString mensagem;
    EXPECT_TRUE(ValidarSchemaXml(e.Xml, Schema(QStringLiteral("procNFe_v4.00.xsd")), mensagem))
        << mensagem.toStdString();
    const QString arquivo = Artefato(QStringLiteral("nfeProc65_caixa.xml"));
    GravaTexto(arquivo, e.Xml);
    EXPECT_EQ(ErroXmlSec(arquivo), QString());
}

// A version-3 QR text is shorter than 100 characters and valid: the length follows the layout.
TEST(TNFeWDocumentosCompletos, ShortVersion3QrCodeIsNoAlert)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    nfe.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + nfe.infNFe.ID.mid(3)
        + QStringLiteral("|3|2");
    ASSERT_LT(nfe.infNFeSupl.qrCode.size(), 100);
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    QString mensagem;
    EXPECT_TRUE(ValidarSchemaXml(Assina(e.Xml), SchemaNFe(), mensagem)) << mensagem.toStdString();

    nfe.infNFeSupl.qrCode = QStringLiteral("https://a.br/q?p=1|3|2"); // under the layout's 60
    EXPECT_EQ(AlertasDe(Escreve(nfe).Alertas, QStringLiteral("ZX02"), QStringLiteral("qrCode")).size(), 1);
}

// What the schema refuses is never reported as success: a CST without a group of the layout, and
// a layout-4.00 payment group without any payment.
TEST(TNFeWDocumentosCompletos, OutputTheSchemaRefusesComesWithAnAlert)
{
    for (const TnfCSTIcms cst : { cst45, cst80, cst81, cst01, cstICMSOutraUF }) {
        TNFe nfe = DocumentoTeste(55);
        nfe.Emit.CRT = TnfCRT::crtRegimeNormal;
        nfe.Det[0].Imposto.ICMS.CST = cst;
        const TEscrita e = Escreve(nfe);
        EXPECT_FALSE(e.Ok);
        EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("N12"), QStringLiteral("CST"))
                      .filter(QStringLiteral("CST sem grupo de ICMS no leiaute da NF-e"))
                      .size(),
            1)
            << static_cast<int>(cst);
        QString mensagem;
        EXPECT_FALSE(ValidarSchemaXml(Assina(e.Xml), SchemaNFe(), mensagem));
    }

    TNFe nfe = DocumentoTeste(65);
    PreencheQrCode(nfe);
    nfe.pag.Clear();
    const TEscrita e = Escreve(nfe);
    EXPECT_FALSE(e.Ok);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("YA01a"), QStringLiteral("detPag")),
        QStringList {
            QStringLiteral("TAG:<pag> ID:YA01a/detPag(Grupo Detalhamento do Pagamento) - Nenhum valor informado.") });
    QString mensagem;
    EXPECT_FALSE(ValidarSchemaXml(Assina(e.Xml), SchemaNFe(), mensagem));
}

} // namespace
