/*
 * Runs ValidaProduto over a table of product data and checks both its verdict and the exact text
 * shown to the operator. The fixture adds a CEST row to the sales screen's test database, and the
 * NCM codes are judged against the short list that the base fixture puts in ListNcm. Each case
 * starts from a fresh SetUp, so the texts compared belong to that case alone.
 */
#include "tests/sales/ItensTelaTeste.h"

namespace {

struct TCasoValida {
    const char* Barras;
    const char* Ncm;
    const char* Situacao;
    const char* Unidade;
    double Icms;
    // Either rate satisfies situation T: 0 with 12 here is accepted, while 0 in both is refused as
    // T0.
    double Bruto;
    const char* Mensagem; // empty: accepted
};

class ItensValida : public TItensTelaTeste, public ::testing::WithParamInterface<TCasoValida> {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        // Keyed by the first four digits of the NCM, so 22030000 has a CEST and 04061010 has none.
        banco->Execute("INSERT INTO produto_cest VALUES ('2203', '0302100')");
    }
};

TEST_P(ItensValida, MensagensDaValidacao)
{
    const TCasoValida& c = GetParam();
    const bool valido = tela->ValidaProduto(c.Barras, c.Ncm, c.Situacao, c.Unidade, c.Icms, c.Bruto);
    const QString mensagem = QString::fromUtf8(c.Mensagem);
    EXPECT_EQ(valido, mensagem.isEmpty());
    // An accepted product must show nothing, and a refused one a single text, however many
    // problems it has.
    EXPECT_EQ(operadorUi.Textos(), mensagem.isEmpty() ? QStringList {} : QStringList { mensagem });
}

// 7891000100103 ends in the right check digit: the weighted sum is 17 + 3 x 10 = 47, and 3 more
// reach 50, so the same code ending in 4 fails. The last case collects three faults in one text,
// in checking order, with no break before the CEST part; its unit passes despite the spaces around
// it.
INSTANTIATE_TEST_SUITE_P(Casos, ItensValida,
    ::testing::Values(TCasoValida { "7891000100103", "2203.00.00", "T", "UN", 18, 0, "" },
        TCasoValida { "4006381333931", "19012000", "I", "KG", 0, 0, "" }, // 19012000 taken as 19012010
        TCasoValida { "1234567", "22030000", "T", "UN", 0, 12, "" }, // under 8 characters: no barcode check
        TCasoValida { "01554336", "22030000", "T", "UN", 18, 0, "" }, // UPC-E
        TCasoValida { "01000000", "22030000", "T", "UN", 18, 0, "Código de barras UPC-E inválido! (01000000)" },
        TCasoValida { "7891000100104", "22030000", "T", "UN", 18, 0, "Código de barras inválido! (7891000100104)" },
        TCasoValida { "1234567890", "22030000", "T", "UN", 18, 0, "Código de barras inválido! (1234567890)" },
        TCasoValida { "7891000100103", "1234", "T", "UN", 18, 0, "\rCódigo NCM Inválido! (1234)" },
        TCasoValida { "7891000100103", "84713012", "T", "UN", 18, 0, "\rCódigo NCM Inválido! (84713012)" },
        TCasoValida { "7891000100103", "22030000", "X", "UN", 18, 0, "\rSitução tributária inválida! (X)" },
        TCasoValida { "7891000100103", "22030000", "", "UN", 18, 0, "\rSitução tributária inválida! ()" },
        TCasoValida { "7891000100103", "22030000", "T", "UN", 0, 0, "\rValor do ICMS inválido! (T0)" },
        TCasoValida { "7891000100103", "22030000", "T", "U", 18, 0, "\rUnidade de venda inválida! (U)" },
        TCasoValida { "7891000100103", "22030000", "F", "UN", 0, 0, "" }, // its NCM has a CEST
        TCasoValida { "7891000100103", "04061010", "F", "UN", 0, 0, "CEST obrigatório para este produto!" },
        TCasoValida { "7891000100104", "1234", "F", " UN ", 0, 0,
            "Código de barras inválido! (7891000100104)\rCódigo NCM Inválido! (1234)"
            "CEST obrigatório para este produto!" }));

} // namespace
