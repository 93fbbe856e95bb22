// The automatic corrections by rejection code on the till's NFC-e, with the master data of the
// test store (loja, produto, cad_cst, ncm_list): what each code changes, the codes that share a
// correction, and an unknown code that leaves the document as it was.

#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMFiscal.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <functional>
#include <memory>

namespace {

// Prepara may be null when the base document already shows the error. Confere is called without a
// test, so a row must supply it. Nome becomes part of the gtest name, so it has to be unique and
// made of letters, digits or underscores.
struct TCasoRejeicao {
    const char* Nome;
    int Codigo;
    std::function<void(TNFe&)> Prepara; // the document before the correction
    std::function<void(const TNFe&)> Confere; // what the correction left
};

// gtest makes a new fixture for each row, so a correction starts from a newly prepared database
// and document and rows cannot affect one another.
class TrataRejeicao : public TBancoFiscalTeste, public ::testing::WithParamInterface<TCasoRejeicao> {
protected:
    void SetUp() override
    {
        // The base must run first, because the lines below already use the inherited connection.
        TBancoFiscalTeste::SetUp();
        CriaTabelaCatalogo(banco, "cad_cst");
        CriaTabelaCatalogo(banco, "ncm_list");
        banco->Execute("insert into loja (cod_loja, ie) values (1, '999888777666')");
        // The two products differ on purpose in form: 1001 has a dotted NCM and a benefit code of
        // two blanks, 2002 has a plain NCM and a real benefit code. The checks for 778, 882, 884,
        // 928, 930 and 931 rest on these values.
        banco->Execute("insert into produto (cod_prod, codigo_barras, cod_ncm, cod_cbenef) values "
                       "(1001, '7891000100103', '2202.99.00', '  '), (2002, '7896000000017', '04061010', 'SP000930')");
        // Makes 22029900 an expired code with successor 22029990. Product 1001 reaches it once the
        // dots of 2202.99.00 are removed, so the 778 case goes through two steps.
        banco->Execute("insert into ncm_list (ncm, vigencia_fin, ncm_pos_vigencia) values (:n, :d, '22029990')",
            { "n", "d" }, { "22029900", QDateTime(QDate(2025, 1, 1), QTime(0, 0)) });
        fiscal = std::make_unique<TDMFiscal>();
        fiscal->IniciaConexao(DMConnect->dbXml, banco);
        // The document goes into the first position of the list, the one that Nota() reads.
        fiscal->AcNFC().NotasFiscais().Add().NFe() = ConstrutorNFeTeste::NFCeTeste();
    }
    void TearDown() override
    {
        // The module was given the test's connection, so it is released before the base tears the
        // database down.
        fiscal.reset();
        TBancoFiscalTeste::TearDown();
    }
    TNFe& Nota() { return fiscal->AcNFC().NotasFiscais().Items(0).NFe(); }

    std::unique_ptr<TDMFiscal> fiscal;
};

// Replaces the payments with cash ones and sets the change and the total, so that a case controls
// the relation between sum of payments, change and vNF.
void Pagamentos(TNFe& nfe, std::initializer_list<double> valores, double troco, double vNF)
{
    nfe.pag.Clear();
    for (double v : valores) {
        TpagCollectionItem& p = nfe.pag.Add();
        p.tPag = TnfFormaPagamento::fpDinheiro;
        p.vPag = v;
    }
    nfe.pag.vTroco = troco;
    nfe.Total.ICMSTot.vNF = vNF;
}

void InstantaneoEDinheiroIntegrado(TNFe& nfe)
{
    // Puts a marker on the cash payment, which the correction must remove. The instant payment
    // added next, at index 2, is given none and must end up with one.
    nfe.pag.Items(0).tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    TpagCollectionItem& pix = nfe.pag.Add();
    pix.tPag = TnfFormaPagamento::fpPagamentoInstantaneo;
    pix.vPag = 1;
}

void ConfereIntegracao(const TNFe& nfe)
{
    EXPECT_EQ(nfe.pag.Items(0).tpIntegra, TtpIntegra::tiNaoInformado);
    EXPECT_EQ(nfe.pag.Items(1).tpIntegra, TtpIntegra::tiPagNaoIntegrado); // the card keeps its marker
    EXPECT_EQ(nfe.pag.Items(2).tpIntegra, TtpIntegra::tiPagNaoIntegrado);
}

void ConfereGtin(const TNFe& nfe)
{
    EXPECT_EQ(nfe.Det.Items(0).Prod.cEAN, "7891000100103");
    EXPECT_EQ(nfe.Det.Items(1).Prod.cEAN, "7896000000017");
    // The taxable-unit barcode is filled together with the commercial one.
    EXPECT_EQ(nfe.Det.Items(1).Prod.cEANTrib, "7896000000017");
}

void ConferePagamento865(const TNFe& nfe)
{
    // With the change at zero the payments must add up to the total: 10.00 + 10.97 = 20.97.
    EXPECT_EQ(nfe.pag.Items(0).vPag, TCurrency(10.0));
    EXPECT_EQ(nfe.pag.Items(1).vPag, TCurrency(10.97));
}

void SemBeneficio(TNFe& nfe)
{
    nfe.Det.Items(0).Prod.cBenef.clear();
    nfe.Det.Items(1).Prod.cBenef.clear();
}

void ConfereBeneficioPreenchido(const TNFe& nfe)
{
    // The register holds two blanks for this product, which count as no code, and no row is
    // inserted in cad_cst to supply a default.
    EXPECT_TRUE(nfe.Det.Items(0).Prod.cBenef.isEmpty()); // no code for the product nor its CST
    EXPECT_EQ(nfe.Det.Items(1).Prod.cBenef, "SP000930");
    // The exemption reason is set along with the benefit code that was filled in.
    EXPECT_EQ(nfe.Det.Items(1).Imposto.ICMS.motDesICMS, TnfMotivoDesoneracaoICMS::mdiOutros);
}

// Codes that share a correction appear as separate rows with the same check function, so a change
// to one of them that breaks the sharing shows up.
const TCasoRejeicao kCasos[] = {
    { "IE231", 231, nullptr, [](const TNFe& n) { EXPECT_EQ(n.Emit.IE, "999888777666"); } },
    { "Integracao391", 391, InstantaneoEDinheiroIntegrado, ConfereIntegracao },
    { "Integracao963", 963, InstantaneoEDinheiroIntegrado, ConfereIntegracao },
    { "QrCodeEstado31", 395,
        [](TNFe& n) {
            // State 31 is what allows the change of host. The next case has the old host without
            // this state and must keep its address. What follows the question mark stays as it
            // was.
            n.Ide.cUF = 31;
            n.infNFeSupl.qrCode = "https://nfce.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml?p=123|2|2|1|ABC";
        },
        [](const TNFe& n) {
            EXPECT_EQ(n.infNFeSupl.qrCode,
                "https://portalsped.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml?p=123|2|2|1|ABC");
        } },
    { "QrCodeOutroEstado", 395,
        [](TNFe& n) { n.infNFeSupl.qrCode = "https://nfce.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml?p=1"; },
        [](const TNFe& n) {
            EXPECT_EQ(n.infNFeSupl.qrCode, "https://nfce.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml?p=1");
        } },
    { "Intermediador434", 434, [](TNFe& n) { n.Ide.indIntermed = TindIntermed::iiSemOperacao; },
        [](const TNFe& n) { EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoSemIntermediador); } },
    { "Tributos528", 528,
        [](TNFe& n) {
            // Item values are rounded to cents and the totals follow: 0.1249 becomes 0.12, 0.2051
            // becomes 0.21, and vPIS is 0.33. The discount of 0.004 rounds to zero.
            n.Det.Items(0).Imposto.PIS.vPIS = 0.1249;
            n.Det.Items(1).Imposto.PIS.vPIS = 0.2051;
            n.Det.Items(1).Prod.vDesc = 0.004;
            // A wrong total, so that the 20.97 checked below can only come from a recalculation.
            n.Total.ICMSTot.vNF = 99;
        },
        [](const TNFe& n) {
            EXPECT_EQ(n.Det.Items(0).Imposto.PIS.vPIS, TCurrency(0.12));
            EXPECT_EQ(n.Total.ICMSTot.vPIS, TCurrency(0.33));
            EXPECT_EQ(n.Det.Items(1).Prod.vDesc, TCurrency(0));
            EXPECT_EQ(n.Total.ICMSTot.vNF, TCurrency(20.97));
            EXPECT_EQ(n.Total.ICMSTot.vTotTrib, TCurrency(3.90));
        } },
    { "Ncm778", 778, nullptr,
        [](const TNFe& n) {
            EXPECT_EQ(n.Det.Items(0).Prod.NCM, "22029990"); // the register's code, expired: its successor
            EXPECT_EQ(n.Det.Items(1).Prod.NCM, "04061010");
        } },
    { "Pagamento865", 865, [](TNFe& n) { n.pag.vTroco = 0; }, ConferePagamento865 },
    { "Pagamento866", 866, [](TNFe& n) { n.pag.vTroco = 0; }, ConferePagamento865 },
    { "Troco869", 869,
        [](TNFe& n) {
            // Paid 60 + 50 = 110, less 10 of change, gives the total of 100. The correction takes
            // the 10 from the first payment and clears the change, leaving 50 + 50 = 100.
            Pagamentos(n, { 60, 50 }, 10, 100);
        },
        [](const TNFe& n) {
            EXPECT_EQ(n.pag.vTroco, TCurrency(0));
            EXPECT_EQ(n.pag.Items(0).vPag, TCurrency(50));
            EXPECT_EQ(n.pag.Items(1).vPag, TCurrency(50));
        } },
    { "Troco869Faltando", 869,
        [](TNFe& n) {
            // Paid 60 + 30 = 90 does not reach the total of 100 even before the change, so
            // payments and change are left alone.
            Pagamentos(n, { 60, 30 }, 10, 100);
        },
        [](const TNFe& n) {
            EXPECT_EQ(n.pag.vTroco, TCurrency(10));
            EXPECT_EQ(n.pag.Items(0).vPag, TCurrency(60));
        } },
    { "Gtin882", 882, nullptr, ConfereGtin },
    { "Gtin884", 884, nullptr, ConfereGtin },
    { "Beneficio928", 928,
        [](TNFe& n) {
            // This code is not the one registered for product 1001, so it is cleared. The second
            // item's code matches its product and stays.
            n.Det.Items(0).Prod.cBenef = "SP999999";
            n.Det.Items(1).Prod.cBenef = "SP000930";
        },
        [](const TNFe& n) {
            EXPECT_TRUE(n.Det.Items(0).Prod.cBenef.isEmpty());
            EXPECT_EQ(n.Det.Items(1).Prod.cBenef, "SP000930");
        } },
    { "Beneficio930", 930, SemBeneficio, ConfereBeneficioPreenchido },
    { "Beneficio931", 931, SemBeneficio, ConfereBeneficioPreenchido },
    { "Beneficio930JaInformado", 930, [](TNFe& n) { n.Det.Items(1).Prod.cBenef = "SP111111"; },
        [](const TNFe& n) {
            // A code already in the document wins over the registered SP000930, and the exemption
            // reason is then not touched either.
            EXPECT_EQ(n.Det.Items(1).Prod.cBenef, "SP111111");
            EXPECT_NE(n.Det.Items(1).Imposto.ICMS.motDesICMS, TnfMotivoDesoneracaoICMS::mdiOutros);
        } },
};

TEST_P(TrataRejeicao, CorrigeOQueOCodigoAponta)
{
    const TCasoRejeicao& caso = GetParam();
    // A row with nullptr yields an empty std::function, and calling that would throw.
    if (caso.Prepara)
        caso.Prepara(Nota());
    // True means that the code has a correction, not that something changed: the 395 case of
    // another state and the 869 case with too little paid also expect true.
    EXPECT_TRUE(fiscal->TrataRejeicao(caso.Codigo));
    caso.Confere(Nota());
}

INSTANTIATE_TEST_SUITE_P(Codigos, TrataRejeicao, ::testing::ValuesIn(kCasos),
    [](const ::testing::TestParamInfo<TCasoRejeicao>& caso) { return std::string(caso.param.Nome); });

// Reuses the database and the document of the parameterized fixture under its own suite name.
// These tests have no parameter, so they must not call GetParam().
class TrataRejeicaoDesconhecida : public TrataRejeicao { };

TEST_F(TrataRejeicaoDesconhecida, CodigoSemCorrecaoDeixaODocumento)
{
    NotaFiscal& nota = fiscal->AcNFC().NotasFiscais().Items(0);
    // Comparing the generated XML before and after catches a change in any field that reaches the
    // document, without naming the fields.
    const QString antes = nota.GerarXML();
    for (int codigo : { 539, 897, 0, 999 })
        EXPECT_FALSE(fiscal->TrataRejeicao(codigo)) << codigo;
    EXPECT_EQ(nota.GerarXML(), antes);
}

} // namespace
