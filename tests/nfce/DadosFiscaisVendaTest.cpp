// The fiscal data of an issued sale: the item tax rows and the payment rows of the document, the
// approximate taxes of the sale, the terminal's on-line status and the issuing window's fields.

#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"

#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/nfce/TNotaComponenteFixa.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Fixture over the terminal's test database, whose connection is banco. It adds the tables these
// tests write to and one document in memory, model 65, series 2, number 123. Tests fill in nota
// and then compare the stored rows as text.
class DadosFiscaisVenda : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the connection that the table creation uses.
        TBancoTerminalTeste::SetUp();
        CriaTabelaCatalogo(banco, "vnd_item_imp_nf");
        CriaTabelaCatalogo(banco, "vnd_nota_forma_pag");
        CriaTabelaCatalogo(banco, "nfe_terminal_status");
        nota.Ide.modelo = 65;
        nota.Ide.serie = 2;
        nota.Ide.nNF = 123;
    }
    void TearDown() override
    {
        // The component is a member of this fixture, so its global pointer is withdrawn before the
        // object goes away. It does no harm in tests that set none.
        DefineNotaComponente(nullptr);
        TBancoTerminalTeste::TearDown();
    }
    // Adds an item to the shared document and returns it by reference, so the caller sets the
    // taxes directly on the stored item.
    TDetCollectionItem& Item(int numero, double vProd)
    {
        TDetCollectionItem& item = nota.Det.Add();
        item.Prod.nItem = numero;
        item.Prod.vProd = vProd;
        return item;
    }
    // Turns each row into one text with its values separated by bars, which makes whole rows easy
    // to compare. Null and empty text look the same here, and numbers lose trailing zeros: 20.00
    // reads 20.
    QStringList Linhas(const QString& sql)
    {
        QStringList linhas;
        for (const auto& linha : banco->Consulta(sql).Linhas) {
            QStringList valores;
            for (const QVariant& valor : linha)
                valores << valor.toString();
            linhas << valores.join('|');
        }
        return linhas;
    }
    TNFe nota;
    // Declared after nota, whose address it holds, and so destroyed before it.
    TNotaComponenteFixa componente { &nota };
};

// A row is identified by model, series, number and item, not by the sale. When the same document
// is written again for another sale, the two rows stay two and take on the new sale code and
// values.
TEST_F(DadosFiscaisVenda, TheItemRowsOfADocumentIssuedTwiceAreUpdatedNotDuplicated)
{
    TDetCollectionItem& item = Item(1, 20.00);
    item.Prod.vDesc = 1.50;
    item.Imposto.ICMS.CST = TnfCSTIcms::cst00;
    item.Imposto.ICMS.vBC = 18.50;
    item.Imposto.ICMS.pICMS = 18;
    item.Imposto.ICMS.vICMS = 3.33;
    item.Imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
    item.Imposto.PIS.CST = TnfCstPis::pis01;
    item.Imposto.COFINS.CST = TnfCstCofins::cof01;
    Item(2, 5.00).Imposto.ICMS.CST = TnfCSTIcms::cst60;
    // The component holds the document: the closing passes the component.
    DefineNotaComponente(&componente);
    // Here the document is reached through the component; the second write below passes nota
    // itself, so both ways in are covered.
    DMNfce->AtualizaItensFiscal(2000001, DMDados->AcNFC);
    const QString colunas
        = "SELECT nf_modelo, nf_serie, nf_numero, nf_item, cod_vnd_nota, cst, CSOSN, vBC, pICMS, "
          "vICMS, motDesICMS, PIS_CST, COFINS_CST, vProd, vDesc FROM vnd_item_imp_nf ORDER BY nf_item";
    // Item 2 sets just its CST, so its amounts are stored as zeros. CSOSN is a single space in
    // both rows, because this issuer uses the CST.
    EXPECT_EQ(Linhas(colunas),
        (QStringList {
            "65|2|123|1|2000001|00| |18.5|18|3.33|8|01|01|20|1.5", "65|2|123|2|2000001|60| |0|0|0|0|01|01|5|0" }));

    // A changed amount shows that the existing row is really updated: vICMS goes from 3.33 to 3.4.
    nota.Det[0].Imposto.ICMS.vICMS = 3.40;
    DMNfce->AtualizaItensFiscal(2000002, nota);
    EXPECT_EQ(Linhas("SELECT nf_item, cod_vnd_nota, vICMS FROM vnd_item_imp_nf ORDER BY nf_item"),
        (QStringList { "1|2000002|3.4", "2|2000002|0" }));
}

// Whether a document's item has its row: the document's rows are read at the first question and
// its other items answered from that one read; another document is read again.
TEST_F(DadosFiscaisVenda, TheItemRowsOfADocumentAreLookedUpOnceForAllItsItems)
{
    // The four rows differ in one part of the key or another: two belong to the document asked
    // for, one to number 124 and one to model 59.
    banco->Execute("INSERT INTO vnd_item_imp_nf (nf_modelo, nf_serie, nf_numero, nf_item) VALUES "
                   "('65', 2, 123, 1), ('65', 2, 123, 2), ('65', 2, 124, 3), ('59', 2, 123, 4)");
    // The caller owns this record of the rows already read and passes it to each call. It
    // remembers one document at a time.
    TItensFiscaisLidos lidos;
    EXPECT_TRUE(DMNfce->AchaItensFiscal(65, 2, 123, 1, lidos));
    // Written after the first question, behind the back of the rows already read.
    banco->Execute("INSERT INTO vnd_item_imp_nf (nf_modelo, nf_serie, nf_numero, nf_item) VALUES ('65', 2, 123, 5)");
    struct TCaso {
        int modelo, serie, numero, item;
        bool existe;
    };
    // The cases depend on their order. Item 5 is not found while document 123 is still the one
    // remembered. Asking for 124 and then for model 59 replaces it, so on coming back 123 is read
    // again and item 5 appears.
    for (const TCaso& c : {
             TCaso { 65, 2, 123, 2, true },
             TCaso { 65, 2, 123, 3, false }, // another document's item
             TCaso { 65, 2, 123, 5, false }, // written after the document was read: not read again
             TCaso { 65, 2, 124, 3, true }, // another document: read
             TCaso { 65, 2, 124, 1, false },
             TCaso { 59, 2, 123, 4, true }, // the model is part of the key
             TCaso { 65, 2, 123, 5, true }, // back to the first document: read again
             TCaso { 65, 3, 123, 1, false },
         })
        EXPECT_EQ(DMNfce->AchaItensFiscal(c.modelo, c.serie, c.numero, c.item, lidos), c.existe)
            << c.modelo << "/" << c.serie << "/" << c.numero << "/" << c.item;
    banco->Execute("DROP TABLE vnd_item_imp_nf");
    // An empty record forces a read, which meets the dropped table. The error must come out as an
    // exception, since false would be taken as an item without a row.
    TItensFiscaisLidos semTabela;
    EXPECT_ANY_THROW(DMNfce->AchaItensFiscal(65, 2, 123, 1, semTabela)); // the caller logs it
}

// The regime of the issuer decides which of the two codes is stored. The other is written as one
// space, the reverse of the rows of a normal issuer.
TEST_F(DadosFiscaisVenda, ASimplesNacionalIssuerKeepsTheCsosnAndABlankCst)
{
    nota.Emit.CRT = TnfCRT::crtSimplesNacional;
    Item(1, 10.00).Imposto.ICMS.CSOSN = TnfCSOSNIcms::csosn102;
    DMNfce->AtualizaItensFiscal(2000001, nota);
    EXPECT_EQ(Linhas("SELECT cst, CSOSN FROM vnd_item_imp_nf"), QStringList { " |102" });
}

// Each payment becomes a row with two codes, that of the document and its primary kind. The
// instant payment is stored as 17 with primary kind 2, the debit card as 4 and 4, the other kind
// as 99 and 99.
TEST_F(DadosFiscaisVenda, EachPaymentOfTheDocumentIsOneRowWithItsPrimaryKind)
{
    nota.pag.Add().tPag = TnfFormaPagamento::fpPagamentoInstantaneo;
    nota.pag[0].vPag = 10.50;
    nota.pag.Add().tPag = TnfFormaPagamento::fpCartaoDebito;
    nota.pag[1].vPag = 5.00;
    nota.pag.Add().tPag = TnfFormaPagamento::fpOutro;
    nota.pag[2].vPag = 1.00;
    TDMFiscal fiscal;
    // Another sale is written first, so that the repeated write of 2000001 has foreign rows it
    // could damage.
    fiscal.GravaFormaPag(2000002, nota);
    fiscal.GravaFormaPag(2000001, nota);
    // A confirmation repeated writes the sale's rows once; another sale's rows stay.
    fiscal.GravaFormaPag(2000001, nota);
    // Ordering by id gives the order of insertion, which must be that of the payments in the
    // document. Three rows after two writes show that the second replaced the first.
    EXPECT_EQ(Linhas("SELECT cod_vnd_nota, cod_forma_nfe, forma_primaria, vlr_total FROM vnd_nota_forma_pag "
                     "WHERE cod_vnd_nota = 2000001 ORDER BY id"),
        (QStringList { "2000001|17|2|10.5", "2000001|4|4|5", "2000001|99|99|1" }));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM vnd_nota_forma_pag WHERE cod_vnd_nota = 2000002"), QStringList { "3" });
}

TEST_F(DadosFiscaisVenda, PaymentCodesOfEachKind)
{
    using F = TnfFormaPagamento;
    // The codes do not follow the position in the enumeration, so they are listed one by one. The
    // last two kinds have no code of their own here and share 99.
    const std::pair<F, int> casos[] = { { F::fpDinheiro, 1 }, { F::fpCheque, 2 }, { F::fpCartaoCredito, 3 },
        { F::fpCreditoLoja, 5 }, { F::fpValeAlimentacao, 10 }, { F::fpValeRefeicao, 11 }, { F::fpValePresente, 12 },
        { F::fpValeCombustivel, 13 }, { F::fpDuplicataMercantil, 14 }, { F::fpBoletoBancario, 15 },
        { F::fpDepositoBancario, 16 }, { F::fpTransfBancario, 18 }, { F::fpProgramaFidelidade, 19 },
        { F::fpSemPagamento, 90 }, { F::fpRegimeEspecial, 99 }, { F::fpPagamentoInstantaneoEstatico, 99 } };
    for (const auto& [forma, codigo] : casos)
        EXPECT_EQ(TDMFiscal::TPagToPag(forma), codigo) << static_cast<int>(forma);
}

// Item 1 has a base of 100 and only a federal rate, which gives 13.45. Item 2 has a base of 20 - 2
// = 18, which gives 1.8 at 10% and 0.9 at 5%. Item 3 is cancelled, and the last row belongs to
// another sale.
TEST_F(DadosFiscaisVenda, ApproximateTaxesOfTheLiveItemsByTheProductsRates)
{
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, PERC_IBPT, PERC_IBPT_FED) VALUES (1, 0, 13.45), (2, 10, 5), "
                   "(3, 50, 50)");
    banco->Execute("INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, CHK_EXCLUIDO, VLR_PRECO_TOTAL, VLR_RATEIO) VALUES "
                   "(2000001, 1, 'F', 100, 0), (2000001, 2, 'F', 20, -2), (2000001, 3, 'T', 100, 0), "
                   "(2000002, 3, 'F', 100, 0)");
    SessaoVenda.iNota = 2000001;
    // Both results start at 99 to prove that CalcTrib sets them and does not add to what the
    // caller had.
    double estadual = 99;
    double federal = 99;
    DMNfce->CalcTrib(estadual, federal);
    EXPECT_DOUBLE_EQ(estadual, 1.8);
    EXPECT_DOUBLE_EQ(federal, 13.45 + 0.9);
}

// The sums item by item in the order of entry, as the products' rates give them: an item without its
// product, a cancelled one (a missing mark is a live item), zero and negative rates and a missing
// share add nothing of their own, and the estimates are the same to the last bit.
TEST_F(DadosFiscaisVenda, ApproximateTaxesOverATableOfItems)
{
    // Product 9, used by one of the items, is deliberately absent. Product 4 has a negative state
    // rate with a positive federal one, so each rate has to be judged separately.
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, PERC_IBPT, PERC_IBPT_FED) VALUES (1, 0, 13.45), (2, 10, 5), "
                   "(3, 17.3, 0), (4, -5, 4.2), (5, 33.33, 7.77)");
    struct TItem {
        int produto;
        const char* excluido; // nullptr: no mark
        double total;
        QVariant rateio;
    };
    // The order counts: adding doubles in another order can change the last bit, and the
    // comparison below is exact.
    const TItem itens[] = { { 5, "F", 3.33, 0.01 }, { 1, "F", 19.9, QVariant() }, { 9, "F", 50, 0 },
        { 2, nullptr, 7.1, -0.35 }, { 3, "T", 80, 0 }, { 4, "F", 12.5, 1.25 }, { 5, "F", 0.1, 0 }, { 3, "F", 1e-3, 0 },
        { 2, "F", 250.75, -12.5 }, { 5, "F", 9.99, 0.03 } };
    double estadual = 0;
    double federal = 0;
    for (const TItem& item : itens) {
        banco->Execute("INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, CHK_EXCLUIDO, VLR_PRECO_TOTAL, VLR_RATEIO) "
                       "VALUES (2000003, :p, :e, :t, :r)",
            { "p", "e", "t", "r" },
            { item.produto, item.excluido ? QVariant(QString::fromLatin1(item.excluido)) : QVariant(), item.total,
                item.rateio });
        // The rates are read back from the database, so both calculations start from the same
        // stored values.
        const auto produto = banco->Consulta(
            "SELECT PERC_IBPT, PERC_IBPT_FED FROM PRODUTO WHERE COD_PROD = :p", { "p" }, { item.produto });
        if (produto.Linhas.isEmpty() || QLatin1String(item.excluido ? item.excluido : "F") == QLatin1String("T"))
            continue;
        // A null share converts to 0, so the base is then the item's total.
        const double base = item.total + item.rateio.toDouble();
        const double e = produto.Linhas.first().value(0).toDouble();
        const double f = produto.Linhas.first().value(1).toDouble();
        if (e > 0)
            estadual += base * e / 100;
        if (f > 0)
            federal += base * f / 100;
    }
    SessaoVenda.iNota = 2000003;
    double calculadoEstadual = 99;
    double calculadoFederal = 99;
    DMNfce->CalcTrib(calculadoEstadual, calculadoFederal);
    // EXPECT_EQ allows no rounding difference. Regrouping the formula, for example dividing the
    // rate by 100 before multiplying, could already fail here.
    EXPECT_EQ(calculadoEstadual, estadual);
    EXPECT_EQ(calculadoFederal, federal);
    // Two zeros would also be equal, so these checks make sure that something was added up.
    EXPECT_GT(estadual, 0);
    EXPECT_GT(federal, 0);
}

TEST_F(DadosFiscaisVenda, OnLineOnlyInMode1WithALastTransmissionUnder8Seconds)
{
    // StatusTerminal is global; the previous value is kept and put back at the end.
    const TStatusTerminal anterior = StatusTerminal;
    StatusTerminal.token32 = "T"; // the terminal reads its own row
    // With no row for this terminal the answer is false.
    EXPECT_FALSE(DMNfce->VerificaNotaOnLine());
    // Seven seconds in mode 1 is on line and eight is not, so the limit is exclusive. Mode 9 is
    // off line even with a time of 2.
    const std::tuple<int, int, bool> casos[] = { { 1, 7, true }, { 1, 8, false }, { 9, 2, false } };
    for (const auto& [modo, tempo, online] : casos) {
        banco->Execute("DELETE FROM nfe_terminal_status");
        banco->Execute("INSERT INTO nfe_terminal_status (token32, modo_envio_atual, ultimo_tempo_transmissao) "
                       "VALUES ('T', :m, :t)",
            { "m", "t" }, { modo, tempo });
        EXPECT_EQ(DMNfce->VerificaNotaOnLine(), online) << modo << " " << tempo;
    }
    StatusTerminal = anterior;
}

TEST_F(DadosFiscaisVenda, TheSalesDocumentOfEachEmissionModeAndAnIssuedCfe)
{
    // The document table cannot be read: the document is not taken as missing.
    EXPECT_EQ(DMNfce->AchaDocNfc(2000001, 1), 0);
    CriaDocumentosXml(DMConnect->dbXml);
    DMConnect->dbXml->Execute("INSERT INTO nfe_documento (cod_vnd_nota, modo_emissao, cod_status, flg_enviada) "
                              "VALUES (2000001, 9, 100, 'G'), (2000002, 1, NULL, 'G')");
    // Sale 2000001 has a document in mode 9 only. Asked for mode 1 the answer is -777, and for
    // mode 9 it is the stored status 100. The null status of 2000002 reads as 0.
    EXPECT_EQ(DMNfce->AchaDocNfc(2000001, 1), -777);
    EXPECT_EQ(DMNfce->AchaDocNfc(2000001, 9), 100);
    EXPECT_EQ(DMNfce->AchaDocNfc(2000002, 1), 0);
    // Checked before the CF-e case, so that the true expected further down can only come from that
    // call.
    EXPECT_FALSE(SessaoVenda.ForcarFechamento);
    CriaTabelaCatalogo(banco, "nfe_sat_documento");
    banco->Execute("INSERT INTO nfe_sat_documento (COD_VND_NOTA, FLG_TIPO, FLG_ENVIADA, COD_RESPOSTA) "
                   "VALUES (2000003, 'V', 'C', 6000)");
    // The result is the same -777 as for a sale without a document; what tells the issued CF-e
    // apart is ForcarFechamento, so callers must look at both.
    EXPECT_EQ(DMNfce->AchaDocNfc(2000003, 1), -777);
    EXPECT_TRUE(SessaoVenda.ForcarFechamento);
    // A card step of the MF-e answered after the CF-e: the CF-e still counts as issued.
    SessaoVenda.ForcarFechamento = false;
    // The type is 3 and the response code 0, unlike the row above, but the CF-e number and key are
    // filled in.
    banco->Execute(
        "INSERT INTO nfe_sat_documento (COD_VND_NOTA, FLG_TIPO, FLG_ENVIADA, COD_RESPOSTA, SAT_CFE, NF_CHAVE) "
        "VALUES (2000004, '3', 'C', 0, 101, '35261211222333000181599000040190001010001088')");
    EXPECT_EQ(DMNfce->AchaDocNfc(2000004, 1), -777);
    EXPECT_TRUE(SessaoVenda.ForcarFechamento);

    // The document with status 100 goes from G to F. The other sale keeps its G.
    DMNfce->VerificaStatusDocumento(2000001);
    EXPECT_EQ(DMConnect->dbXml->Consulta("SELECT flg_enviada FROM nfe_documento ORDER BY cod_vnd_nota").Linhas,
        (QList<QVector<QVariant>> { { "F" }, { "G" } }));
}

TEST_F(DadosFiscaisVenda, LimpaCamposEmptiesTheConsumerFieldsAndStartsANewDocument)
{
    TfmNfce janela;
    // Each field is filled first, otherwise finding it empty after LimpaCampos would prove
    // nothing.
    for (QLineEdit* campo : janela.findChildren<QLineEdit*>())
        campo->setText("X");
    janela.lbStatus->setText("Rejeição 539");
    EXPECT_FALSE(janela.InicioDoProcesso());
    janela.LimpaCampos();
    // Fixes the number of fields, so the loop below cannot pass by finding none. Adding a field to
    // the window means changing this count.
    EXPECT_EQ(janela.findChildren<QLineEdit*>().size(), 12);
    for (QLineEdit* campo : janela.findChildren<QLineEdit*>())
        EXPECT_TRUE(campo->text().isEmpty()) << campo->objectName().toStdString();
    EXPECT_EQ(janela.lbStatus->text(), "...");
    EXPECT_TRUE(janela.InicioDoProcesso());
    // The activation that follows the showing consumes it.
    janela.show();
    // The activation is delivered through the event queue, so the events have to be processed
    // before the flag is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela.InicioDoProcesso());
}

} // namespace
