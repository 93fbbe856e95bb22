// Written documents judged by tools nobody here wrote: every ICMS group, for the NF-e and the NFC-e,
// signed with the test A1 certificate, valid against the official layout schema (libxml2) and
// verified by xmlsec1; documents holding every optional group, checked by xmllint too; the
// authorised document and the rewrite of a signed document.

#include "tests/fiscal/services/TNFeWTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;

namespace {

using TPreenche = void (*)(TICMS&);

void Proprio(TICMS& i)
{
    i.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
    i.vBC = 100;
    i.pICMS = 18;
    i.vICMS = 18;
}
void FCP(TICMS& i)
{
    i.vBCFCP = 100;
    i.pFCP = 2;
    i.vFCP = 2;
}
void ST(TICMS& i)
{
    i.modBCST = TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    i.pMVAST = 40;
    i.pRedBCST = 10;
    i.vBCST = 126;
    i.pICMSST = 18;
    i.vICMSST = 4.68;
    i.vBCFCPST = 126;
    i.pFCPST = 2;
    i.vFCPST = 2.52;
}
void Desoneracao(TICMS& i)
{
    i.vICMSDeson = 1.8;
    i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
    i.indDeduzDeson = TIndicadorEx::tieSim;
}
void STDesoneracao(TICMS& i)
{
    i.vICMSSTDeson = 0.5;
    i.motDesICMSST = TnfMotivoDesoneracaoICMS::mdiOutros;
}
void Retido(TICMS& i)
{
    i.vBCSTRet = 100;
    i.pST = 18;
    i.vICMSSubstituto = 10;
    i.vICMSSTRet = 8;
    i.vBCFCPSTRet = 100;
    i.pFCPSTRet = 2;
    i.vFCPSTRet = 2;
}
void Efetivo(TICMS& i)
{
    i.pRedBCEfet = 10;
    i.vBCEfet = 90;
    i.pICMSEfet = 18;
    i.vICMSEfet = 16.2;
}
void Partilha(TICMS& i)
{
    i.pBCOp = 50;
    i.UFST = QStringLiteral("MG");
}

struct TCasoIcms {
    const char* nome;
    TnfCRT crt;
    TnfCSTIcms cst;
    TnfCSOSNIcms csosn;
    const char* grupo;
    TPreenche preenche;
};

using enum TnfCSTIcms;
using enum TnfCSOSNIcms;
constexpr TnfCRT kNormal = TnfCRT::crtRegimeNormal;
constexpr TnfCRT kSimples = TnfCRT::crtSimplesNacional;

const TCasoIcms kCasos[] = {
    { "cst00", kNormal, cst00, csosnVazio, "ICMS00", [](TICMS& i) { Proprio(i), FCP(i); } },
    { "cst10", kNormal, cst10, csosnVazio, "ICMS10", [](TICMS& i) { Proprio(i), FCP(i), ST(i), STDesoneracao(i); } },
    { "cst20", kNormal, cst20, csosnVazio, "ICMS20",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, FCP(i), Desoneracao(i); } },
    { "cst30", kNormal, cst30, csosnVazio, "ICMS30", [](TICMS& i) { ST(i), Desoneracao(i); } },
    { "cst40", kNormal, cst40, csosnVazio, "ICMS40", [](TICMS& i) { Desoneracao(i); } },
    { "cst41", kNormal, cst41, csosnVazio, "ICMS40", [](TICMS&) {} },
    { "cst50", kNormal, cst50, csosnVazio, "ICMS40",
        [](TICMS& i) { Desoneracao(i), i.indDeduzDeson = TIndicadorEx::tieNao; } },
    { "cst51", kNormal, cst51, csosnVazio, "ICMS51",
        [](TICMS& i) {
            Proprio(i), FCP(i), i.pRedBC = 5, i.cBenefRBC = QStringLiteral("SP800001"), i.vICMSOp = 18, i.pDif = 33.33,
                                i.vICMSDif = 6, i.vICMS = 12, i.pFCPDif = 1, i.vFCPDif = 0.5, i.vFCPEfet = 1.5;
        } },
    { "cst60", kNormal, cst60, csosnVazio, "ICMS60", [](TICMS& i) { Retido(i), Efetivo(i); } },
    { "cst70", kNormal, cst70, csosnVazio, "ICMS70",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, FCP(i), ST(i), Desoneracao(i), STDesoneracao(i); } },
    { "cst90", kNormal, cst90, csosnVazio, "ICMS90",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, FCP(i), ST(i), Desoneracao(i), STDesoneracao(i); } },
    { "cst90_vazio", kNormal, cst90, csosnVazio, "ICMS90", [](TICMS&) {} },
    { "part10", kNormal, cstPart10, csosnVazio, "ICMSPart",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, ST(i), Partilha(i); } },
    { "part90", kNormal, cstPart90, csosnVazio, "ICMSPart", [](TICMS& i) { Proprio(i), ST(i), Partilha(i); } },
    { "st41", kNormal, cstRep41, csosnVazio, "ICMSST",
        [](TICMS& i) { Retido(i), i.vBCSTDest = 100, i.vICMSSTDest = 12, Efetivo(i); } },
    { "st60", kNormal, cstRep60, csosnVazio, "ICMSST",
        [](TICMS& i) { Retido(i), i.vBCSTDest = 100, i.vICMSSTDest = 12; } },
    { "sn101", kSimples, cst00, csosn101, "ICMSSN101", [](TICMS& i) { i.pCredSN = 2.5, i.vCredICMSSN = 0.18; } },
    { "sn102", kSimples, cst00, csosn102, "ICMSSN102", [](TICMS&) {} },
    { "sn103", kSimples, cst00, csosn103, "ICMSSN102", [](TICMS&) {} },
    { "sn300", kSimples, cst00, csosn300, "ICMSSN102", [](TICMS&) {} },
    { "sn400", kSimples, cst00, csosn400, "ICMSSN102", [](TICMS&) {} },
    { "sn201", kSimples, cst00, csosn201, "ICMSSN201", [](TICMS& i) { ST(i), i.pCredSN = 2.5, i.vCredICMSSN = 0.18; } },
    { "sn202", kSimples, cst00, csosn202, "ICMSSN202", [](TICMS& i) { ST(i); } },
    { "sn203", kSimples, cst00, csosn203, "ICMSSN202",
        [](TICMS& i) { ST(i), i.vBCFCPST = 0, i.pFCPST = 0, i.vFCPST = 0; } },
    { "sn500", kSimples, cst00, csosn500, "ICMSSN500", [](TICMS& i) { Retido(i), Efetivo(i); } },
    { "sn900", kSimples, cst00, csosn900, "ICMSSN900",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, ST(i), i.pCredSN = 2.5, i.vCredICMSSN = 0.18; } },
    { "mono02", kNormal, cst02, csosnVazio, "ICMS02",
        [](TICMS& i) { i.qBCMono = 100, i.adRemICMS = 1.5, i.vICMSMono = 150; } },
    { "mono15", kNormal, cst15, csosnVazio, "ICMS15",
        [](TICMS& i) {
            i.qBCMono = 100, i.adRemICMS = 1.5, i.vICMSMono = 150, i.qBCMonoReten = 50, i.adRemICMSReten = 1.2,
            i.vICMSMonoReten = 60, i.pRedAdRem = 10, i.motRedAdRem = TmotRedAdRem::motOutros;
        } },
    { "mono53", kNormal, cst53, csosnVazio, "ICMS53",
        [](TICMS& i) {
            i.qBCMono = 100, i.adRemICMS = 1.5, i.vICMSMonoOp = 150, i.pDif = 20, i.vICMSMonoDif = 30,
            i.vICMSMono = 120;
        } },
    { "mono61", kSimples, cst61, csosn102, "ICMS61",
        [](TICMS& i) { i.qBCMonoRet = 100, i.adRemICMSRet = 1.5, i.vICMSMonoRet = 150; } },
};

class TNFeWGrupoIcmsTest : public ::testing::TestWithParam<std::tuple<TCasoIcms, int>> { };

TEST_P(TNFeWGrupoIcmsTest, SignedDocumentIsValidAndVerifies)
{
    const auto& [caso, modelo] = GetParam();
    TNFe nfe = DocumentoTeste(modelo);
    nfe.Emit.CRT = caso.crt;
    for (TDetCollectionItem& det : nfe.Det) {
        TICMS& icms = det.Imposto.ICMS;
        icms.CST = caso.cst;
        icms.CSOSN = caso.csosn;
        caso.preenche(icms);
    }
    if (modelo == 65)
        PreencheQrCode(nfe);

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

// The test NF-e with every group of the model, laid out as the layout allows: the vehicle, the
// medicine, the weapon, the fuel and the RECOPI number exclude each other, so each goes in an item
// of its own, and a service item carries the ISSQN.
TNFe NFeGruposOpcionais()
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    nfe.infNFeSupl = TinfNFeSupl();
    nfe.Transp.vagao.clear(); // the vehicle with its trailers, the wagon and the ferry exclude each other
    nfe.Transp.balsa.clear();

    const TDetCollectionItem modelo = nfe.Det[0];
    nfe.Det.Clear();
    const auto item = [&nfe, &modelo]() -> TDetCollectionItem& {
        TDetCollectionItem& det = nfe.Det.Add();
        det = modelo;
        det.Prod.nItem = nfe.Det.Count();
        det.Prod.veicProd = TveicProd();
        det.Prod.med.Clear();
        det.Prod.arma.Clear();
        det.Prod.comb = TComb();
        det.Prod.nRECOPI.clear();
        det.Imposto.ISSQN = TISSQN();
        return det;
    };
    item().Prod.veicProd = modelo.Prod.veicProd;
    item().Prod.med = modelo.Prod.med;
    item().Prod.arma = modelo.Prod.arma;
    item().Prod.comb = modelo.Prod.comb;
    TDetCollectionItem& recopi = item();
    recopi.Prod.nRECOPI = modelo.Prod.nRECOPI;
    recopi.Imposto.IPI.CST = TnfCstIpi::ipi53;
    TDetCollectionItem& servico = item();
    servico.Imposto.ISSQN = modelo.Imposto.ISSQN;
    TISSQN& iss = servico.Imposto.ISSQN;
    iss.vBC = 100;
    iss.vAliq = 5;
    iss.vISSQN = 5;
    iss.vDeducao = 1;
    iss.cServico = QStringLiteral("1401");
    iss.indISS = TnfindISS::iiExigivel;
    iss.indIncentivo = TnfindIncentivo::iiNao;

    TISSQNtot& t = nfe.Total.ISSQNtot;
    t.vServ = 100;
    t.vBC = 100;
    t.vISS = 5;

    TpagCollectionItem& cartao = nfe.pag.Add();
    cartao.tPag = TnfFormaPagamento::fpCartaoCredito;
    cartao.vPag = 10;
    cartao.tpIntegra = TtpIntegra::tiPagIntegrado;
    cartao.CNPJ = QStringLiteral("01027058000191");
    cartao.tBand = TnfBandeiraCartao::bcMasterCard;
    cartao.cAut = QStringLiteral("A1B2C3");
    cartao.CNPJReceb = QStringLiteral("11222333000181");
    cartao.idTermPag = QStringLiteral("POS-0001");
    return nfe;
}

TEST(TNFeWDocumentosCompletos, NFeWithEveryOptionalGroupIsValidAndVerifies)
{
    TNFe nfe = NFeGruposOpcionais();
    const TEscrita e = Escreve(nfe, [](TNFeW& w) {
        w.IdCSRT = 1;
        w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    });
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

// Writing the signed tree again gives the signed text itself (the signature still holds), and
// with its protocol the authorised document, valid against its own schema.
TEST(TNFeWDocumentosCompletos, RewriteOfASignedDocumentKeepsTheSignatureAndWrapsTheProtocol)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    PreencheQrCode(nfe);
    const QString assinado = Assina(Escreve(nfe).Xml);
    CopiaAssinatura(assinado, nfe);
    EXPECT_EQ(Escreve(nfe).Xml, assinado);

    TProcNFe& p = nfe.procNFe();
    p.tpAmb = TnfTipoAmbiente::taHomologacao;
    p.verAplic = QStringLiteral("SP_NFCE_PL_009_V400");
    p.chNFe = nfe.infNFe.ID.mid(3);
    p.dhRecbto = ConstrutorNFeTeste::Emissao().addSecs(2);
    p.nProt = QStringLiteral("135260000012345");
    p.digVal = nfe.signature().DigestValue;
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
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
