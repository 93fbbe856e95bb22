/*
 * Checks how the next receipt number is picked, how a sale's date and model are found, which
 * documents count as pending and how payments are fitted to a total. InsereNota puts finished
 * notes in the sales table, while AbreCupom leaves a receipt in tbNota unposted, so the numbering
 * meets it only as the open record. What the operator was told is read back from operadorUi. The
 * pending test works on two half-year XML databases around the fixture's clock, 21 December 2026.
 * The payment cases need no database and run on a TNFe in memory.
 */
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"

#include "tests/nfce/NumeracaoBancoTeste.h"

namespace {

class Numeracao : public TBancoFiscalTeste {
protected:
    // The tests pass codes that hold series and number together, series x 1000000 + number: series
    // 2, number 59 is 2000059. The adjustment cases depend on that pattern.
    void InsereNota(int codigo, int serie, int numero, const QString& modelo)
    {
        banco->Execute("INSERT INTO vnd_nota (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO) VALUES (:c, :s, :n, :m)",
            { "c", "s", "n", "m" }, { codigo, serie, numero, modelo });
    }
    // The receipt being inserted, with its code set.
    void AbreCupom(int codigo)
    {
        // No sale has code -1, so the query opens empty but with its columns, which Append and
        // FieldByName need.
        DMDados->tbNota->SetSQL("SELECT * FROM vnd_nota WHERE COD_VND_NOTA = -1");
        DMDados->tbNota->Open();
        DMDados->tbNota->Append();
        DMDados->tbNota->FieldByName("COD_VND_NOTA").SetValue(codigo);
    }
};

TEST_F(Numeracao, ProximoNumeroDaSerieDoModelo65)
{
    EXPECT_EQ(DMNfce->ProximaNfc(2, false), 1);
    InsereNota(2000059, 2, 59, "65");
    InsereNota(2000060, 2, 60, "65");
    // Neither of these two may count: 99 belongs to model 59 and 80 to series 3, so series 2 goes
    // on from 60 to 61.
    InsereNota(2000099, 2, 99, "59");
    InsereNota(3000080, 3, 80, "65");
    EXPECT_EQ(DMNfce->ProximaNfc(2, false), 61);
    // Asking for the adjustment with no receipt open and no note in the series still gives 1.
    EXPECT_EQ(DMNfce->ProximaNfc(4, true), 1);
}

struct TCasoAjuste {
    const char* Uf;
    bool Ajusta;
    int Esperado;
    bool Mensagem;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in ::testing::Test a
// second time, next to the one Numeracao already has.
class AjusteNumeracao : public Numeracao, public ::testing::WithParamInterface<TCasoAjuste> { };

// The last number is 60, so the plain answer is 61, while the open code 2000057 stands for 57. The
// code wins, with a message, only in the PR case that asks for the adjustment; SP, CE and PR
// without it keep 61 in silence.
TEST_P(AjusteNumeracao, CodigoDoCupomAbertoAlinhaONumero)
{
    InsereNota(2000060, 2, 60, "65");
    DefineUf(GetParam().Uf);
    AbreCupom(2000057);
    EXPECT_EQ(DMNfce->ProximaNfc(2, GetParam().Ajusta), GetParam().Esperado);
    EXPECT_EQ(operadorUi.Textos(), GetParam().Mensagem ? QStringList { "Ajustando numero da NFC" } : QStringList {});
}

INSTANTIATE_TEST_SUITE_P(Estados, AjusteNumeracao,
    ::testing::Values(TCasoAjuste { "PR", true, 57, true }, TCasoAjuste { "SP", true, 61, false },
        TCasoAjuste { "CE", true, 61, false }, TCasoAjuste { "PR", false, 61, false }));

TEST_F(Numeracao, NumeroJaUsadoNuncaEDadoDeNovo)
{
    InsereNota(2000060, 2, 60, "65");
    InsereNota(2000057, 2, 57, "65"); // 57 went to the authority already
    AbreCupom(2000057);
    EXPECT_EQ(DMNfce->ProximaNfc(2, true), 61);
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
}

TEST_F(Numeracao, DataDaNota)
{
    const QDateTime data(QDate(2026, 6, 30), QTime(23, 59));
    banco->Execute("INSERT INTO vnd_nota (COD_VND_NOTA, DATA_EMISSAO) VALUES (7, :d)", { "d" }, { data });
    EXPECT_EQ(DMNfce->AchaDataNota(7), data);
    // A sale without a row gives an invalid date, not an error.
    EXPECT_FALSE(DMNfce->AchaDataNota(8).isValid());
}

TEST_F(Numeracao, CupomDeCodigoCoerenteNaoAjusta)
{
    // Code 2000001 stands for number 1, which is also the next number of an empty table, so there
    // is nothing to align or to ask.
    AbreCupom(2000001);
    EXPECT_EQ(DMNfce->ProximaNfc(2, true), 1);
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
}

TEST_F(Numeracao, ModeloDaNota)
{
    InsereNota(2000059, 2, 59, "65");
    EXPECT_EQ(DMNfce->AchaModeloNota(2000059), 65);
    EXPECT_EQ(DMNfce->AchaModeloNota(1), 0);
    // Without the table the query itself fails, and the answer must be the same 0 as for a sale
    // not found.
    banco->Execute("DROP TABLE vnd_nota");
    EXPECT_EQ(DMNfce->AchaModeloNota(2000059), 0);
}

TEST_F(Numeracao, PendentesDoSemestreAtualEDoAnterior)
{
    TConexaoBanco* xml = DMConnect->dbXml;
    // The key is sale plus emission mode, so one sale can have a document in mode 1 and another in
    // mode 9.
    const QString tabela
        = "(cod_vnd_nota int NOT NULL, data_emissao datetime, flg_enviada varchar(1), "
          "nf_modelo varchar(2), modo_emissao int NOT NULL DEFAULT 0, cod_rejeicao int, "
          "protocolo_canc varchar(15), CONSTRAINT pk_nfc_documento PRIMARY KEY (cod_vnd_nota, modo_emissao))";
    xml->Execute("CREATE TABLE nfe_documento " + tabela);
    auto insere = [&](const QString& base, int cupom, const char* flag, const char* modelo, int modo) {
        xml->Execute("INSERT INTO " + base
                + ".dbo.nfe_documento (cod_vnd_nota, data_emissao, flg_enviada, nf_modelo, "
                  "modo_emissao) VALUES (:c, :d, :f, :m, :o)",
            { "c", "d", "f", "m", "o" }, { cupom, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), flag, modelo, modo });
    };
    // Flag C is not pending. The database of the previous half-year does not exist yet, and the
    // check must work without it.
    insere("BancoXML_2026_07", 2000001, "C", "65", 1);
    EXPECT_FALSE(DMNfce->VerificaNFCPendente(100, false));

    insere("BancoXML_2026_07", 2000002, "F", "65", 1);
    // Second document of the same sale, also pending: it must not add a row, and the row shown
    // keeps the flag F of mode 1.
    insere("BancoXML_2026_07", 2000002, "R", "65", 9);
    insere("BancoXML_2026_07", 2000003, "F", "59", 1);
    EXPECT_TRUE(DMNfce->VerificaNFCPendente(100, false));
    EXPECT_EQ(DMDados->qrNfcPendente->RecordCount(), 1); // one row per sale
    EXPECT_EQ(DMDados->qrNfcPendente->FieldByName("flg_enviada").AsString(), "F");

    xml->CriaBanco("BancoXML_2026_01");
    xml->Execute("CREATE TABLE BancoXML_2026_01.dbo.nfe_documento " + tabela);
    // Counted although insere dates it 1 December, outside the half-year of the database that
    // holds it.
    insere("BancoXML_2026_01", 2000000, "R", "65", 1);
    EXPECT_TRUE(DMNfce->VerificaNFCPendente(100, false));
    EXPECT_EQ(DMDados->qrNfcPendente->RecordCount(), 2);
}

struct TCasoPagamento {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Nome;
    double vNF, vTroco;
    std::vector<std::pair<TnfFormaPagamento, double>> Pagamentos;
    std::vector<double> Esperados;
    const char* PrimeiraDescricao;
};

class ConciliacaoPagamento : public ::testing::TestWithParam<TCasoPagamento> { };

// What is missing is vNF + vTroco less the payments. For TrocoConta that is 10 + 2 - 11 = 1, so
// the 11 in cash becomes 12. A surplus changes nothing, and neither does a gap of 0.008, while a
// gap of 0.01 is made up.
TEST_P(ConciliacaoPagamento, FaltaSomadaAoPrimeiroPagamentoPositivo)
{
    const TCasoPagamento& caso = GetParam();
    TNFe nfe;
    nfe.Total.ICMSTot.vNF = caso.vNF;
    nfe.pag.vTroco = caso.vTroco;
    for (const auto& [forma, valor] : caso.Pagamentos) {
        TpagCollectionItem& pag = nfe.pag.New();
        pag.tPag = forma;
        pag.vPag = valor;
    }
    TDMNfce::VerificaPagNF(nfe);
    for (size_t i = 0; i < caso.Esperados.size(); ++i)
        EXPECT_DOUBLE_EQ(nfe.pag[static_cast<int>(i)].vPag.ParaDouble(), caso.Esperados[i]) << i;
    // In the voucher case the first payment is zero: it stays 0 and carries the description, and
    // the missing cent goes to the card, 19.99 to 20.
    EXPECT_EQ(nfe.pag[0].xPag, QString::fromUtf8(caso.PrimeiraDescricao));
}

INSTANTIATE_TEST_SUITE_P(Casos, ConciliacaoPagamento,
    ::testing::Values(
        TCasoPagamento { "Falta50Centavos", 15.50, 0,
            { { TnfFormaPagamento::fpDinheiro, 10 }, { TnfFormaPagamento::fpCartaoCredito, 5 } }, { 10.50, 5 }, "" },
        TCasoPagamento { "Falta8Milesimos", 15.008, 0, { { TnfFormaPagamento::fpDinheiro, 15 } }, { 15 }, "" },
        TCasoPagamento { "SobraNaoMexe", 10, 0, { { TnfFormaPagamento::fpDinheiro, 12 } }, { 12 }, "" },
        TCasoPagamento { "TrocoConta", 10, 2, { { TnfFormaPagamento::fpDinheiro, 11 } }, { 12 }, "" },
        TCasoPagamento { "VoucherAntesDoCartao", 20, 0,
            { { TnfFormaPagamento::fpOutro, 0 }, { TnfFormaPagamento::fpCartaoDebito, 19.99 } }, { 0, 20 },
            "Voucher" }),
    [](const auto& caso) { return std::string(caso.param.Nome); });

} // namespace
