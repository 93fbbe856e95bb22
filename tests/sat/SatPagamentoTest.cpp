// The card payments of an MF-e through nfe_sat_pagamento and cad_pos, with the fake SAT service
// answering the card steps: one row per sale, the card answer read back, the fiscal answer, and
// which cards are still pending.

#include "core/RegistrosPagamento.h"
#include "core/TDMDados.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "sat/TDMSat.h"

#include "tests/sat/SatBancoTeste.h"
#include "tests/support/ImpressaoQt.h"

namespace {

const int kCupom = 1000077;

class SatPagamento : public TBancoSatTeste {
protected:
    void SetUp() override
    {
        TBancoSatTeste::SetUp();
        resposta_ = RespostaPos;
        banco->Execute("INSERT INTO CAD_POS (cod_pos, serial_pos, rede_pos, chk_ativo, codigo_estabelecimento) VALUES "
                       "(7, 'POS-0007', 'CIELO', 'T', '1020304050'), (8, 'POS-0008', 'REDE', 'F', '99')");
    }
    void TearDown() override
    {
        RespostaPos = resposta_;
        TBancoSatTeste::TearDown();
    }
    int LinhasPagamento()
    {
        return banco->Consulta("SELECT COUNT(*) FROM nfe_sat_pagamento WHERE cod_vnd_nota = :c", { "c" }, { kCupom })
            .Linhas.value(0)
            .value(0)
            .toInt();
    }

private:
    TRespostaPos resposta_;
};

TEST_F(SatPagamento, ThePosListHoldsTheActiveTerminalsAndTheUndefinedOne)
{
    DMSat->CarregaDadosPos(DMDados->cdsPos);
    TTabelaMemoria& lista = *DMDados->cdsPos;
    QStringList redes;
    for (lista.First(); !lista.Eof(); lista.Next())
        redes << lista.FieldByName("Rede").AsString();
    EXPECT_EQ(redes, (QStringList { "CIELO", "INDEFINIDO" }));
    EXPECT_EQ(RespostaPos.Codigo, 7);
    EXPECT_EQ(RespostaPos.Serial, "POS-0007");
    EXPECT_EQ(RespostaPos.Codigo_Estabelecimento, "1020304050");
    DMSat->CarregaRPos(99);
    EXPECT_EQ(RespostaPos.Codigo, 0);
    EXPECT_TRUE(RespostaPos.Serial.isEmpty());
}

TEST_F(SatPagamento, ASecondPaymentRequestUpdatesTheSalesOneRow)
{
    RespostaPos.Serial = "11111";
    RespostaPos.Codigo_Estabelecimento = "11111";
    DMSat->EnviarPagamentoSAT(kCupom, 7, 30.0, "F");
    DMSat->EnviarPagamentoSAT(kCupom, 7, 32.5, "F");
    EXPECT_EQ(LinhasPagamento(), 1);
    const QVariantList l = banco
                               ->Consulta("SELECT valor_pagamento, icms_base, serial_pos, chk_tef FROM "
                                          "nfe_sat_pagamento WHERE cod_vnd_nota = :c",
                                   { "c" }, { kCupom })
                               .Linhas.value(0);
    EXPECT_DOUBLE_EQ(l.value(0).toDouble(), 32.5);
    EXPECT_DOUBLE_EQ(l.value(1).toDouble(), 32.5);
    EXPECT_EQ(l.value(2).toString(), "11111");
    EXPECT_EQ(l.value(3).toString(), "F");
    // No request row: the payment waits for the service outside the terminal.
    EXPECT_TRUE(Linha(kCupom).isEmpty());
}

TEST_F(SatPagamento, TheCardAnswerIsReadBackAndALetteredAuthorisationCountsAsNone)
{
    DMSat->EnviarPagamentoSAT(kCupom, 7, 30.0, "F");
    DMSat->GravarDadosPos(kCupom, "000123", "AB12", "VISA", "CIELO", "1000077");
    banco->Execute("UPDATE nfe_sat_pagamento SET id_pagamento = 55 WHERE cod_vnd_nota = :c", { "c" }, { kCupom });
    DMSat->CarregaPagSat(kCupom);
    EXPECT_EQ(RespostaPos.IDPagamento, 55);
    EXPECT_EQ(RespostaPos.NSU, "000123");
    EXPECT_EQ(RespostaPos.Rede, "CIELO");
    EXPECT_EQ(RespostaPos.Codigo_Autorizacao, 0);
    DMSat->GravarDadosPos(kCupom, "000123", "4711", "VISA", "CIELO", "1000077");
    DMSat->CarregaPagSat(kCupom);
    EXPECT_EQ(RespostaPos.Codigo_Autorizacao, 4711);
    DMSat->InicializaPagamentoPOS(kCupom);
    EXPECT_EQ(LinhasPagamento(), 0);
    EXPECT_EQ(RespostaPos.IDPagamento, 0);
}

TEST_F(SatPagamento, TheFiscalAnswerStepAndItsMissingPayment)
{
    DMSat->EnviarRespostaFiscalSAT(kCupom);
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Erro ao enviar Resposta Fiscal!" });
    EXPECT_TRUE(Linha(kCupom).isEmpty());
    operadorUi.Limpa();
    DMSat->VerificarStatusPagamentoSAT(kCupom);
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Pagamento não encontrado!" });

    DMSat->EnviarPagamentoSAT(kCupom, 7, 30.0, "F");
    DMSat->VerificarStatusPagamentoSAT(kCupom);
    EXPECT_EQ(RespostaPos.IDPagamento, 501);
    DMSat->GravarChavePos(kCupom, "35261214200166000166599000040190001011234567");
    DMSat->EnviarRespostaFiscalSAT(kCupom);
    EXPECT_EQ(RespostaPos.Resposta_Fiscal, "RESPFISCAL01");
    EXPECT_EQ(servico->Atendidos, (QStringList { "2:1000077", "3:1000077" }));
}

TEST_F(SatPagamento, TheStatusStepWithoutAPaymentRowStillAsksTheService)
{
    DMSat->EnviarStatusPagamentoSAT(kCupom);
    EXPECT_EQ(Linha(kCupom).value(1).toString(), "4");
    EXPECT_EQ(Linha(kCupom).value(0).toString(), "C");
}

TEST_F(SatPagamento, OnlyACardWithItsAnswerAndKeyButNoFiscalAnswerIsPending)
{
    const QString chave = "35261214200166000166599000040190001011234567";
    DMSat->EnviarPagamentoSAT(kCupom, 7, 30.0, "F");
    // The card answer came back without an NSU: it is kept as one blank, which is no card answer.
    DMSat->GravarDadosPos(kCupom, "", "4711", "VISA", "CIELO", "1000077");
    DMSat->GravarChavePos(kCupom, chave);
    EXPECT_EQ(banco->Consulta("SELECT nsu FROM nfe_sat_pagamento").Linhas.value(0).value(0).toString(), " ");
    EXPECT_FALSE(DMSat->VerificaCartaoSatPendente(10));
    DMSat->GravarDadosPos(kCupom, "000123", "4711", "VISA", "CIELO", "1000077");
    EXPECT_TRUE(DMSat->VerificaCartaoSatPendente(10));
    banco->Execute("UPDATE nfe_sat_pagamento SET resposta_fiscal = 'OK'");
    EXPECT_FALSE(DMSat->VerificaCartaoSatPendente(10));
}

} // namespace
