/*
 * Checks that fresh records start empty and that each reset routine clears exactly the fields it
 * should. The reset tests run from one table: a row fills a global record with non-default values,
 * calls the routine and then checks both the cleared and the kept fields. The records are globals
 * shared by the whole program, so kept fields still hold their test values after a row has run.
 */
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Registros, CamposNuncaAtribuidosSaoVazios)
{
    // Default construction alone must give these values; nothing is assigned before the checks.
    const TParametrosSistema p;
    EXPECT_FALSE(p.GravaLog);
    EXPECT_EQ(p.Caixa, 0);
    EXPECT_TRUE(p.StringVda.isEmpty());
    EXPECT_EQ(p.NF_Config, nullptr);
    // An unset date is an invalid QDateTime, not some early date.
    EXPECT_FALSE(p.Cxa24.isValid());
    const TSessaoVenda s;
    EXPECT_EQ(s.iAbort, 0);
    EXPECT_EQ(s.TEF, nullptr);
    EXPECT_TRUE(s.ATef.isEmpty());
    // Looks at one element well inside the array, so initialising only the first elements would
    // not pass.
    EXPECT_TRUE(s.vIcms[19].isEmpty());
    EXPECT_EQ(s.NFCE.MODELO, 0);
    EXPECT_FALSE(s.NFCE.CONFIRMADA);
    EXPECT_EQ(s.NFCE.MODO, TTipoNFC::NFC);
    const TDescontosAplicados d;
    // The discount flags are numbered from 1 to 5, so the loop does not start at 0.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(d[i]);
}

// Each reset routine: which fields it clears and which it keeps.
struct CasoLimpeza {
    // Also the name of the generated test, so it must be unique in the table and hold only letters
    // and digits.
    const char* rotina;
    // Gives each field under test a value that differs from its cleared state; otherwise a field
    // that was never reset would pass unnoticed.
    std::function<void()> preenche;
    // The routine under test, which takes no arguments and works on the global record.
    std::function<void()> limpa;
    // Checks kept fields as well as cleared ones, so a routine that clears too much fails too.
    std::function<void()> confere;
};

class LimpezaTest : public ::testing::TestWithParam<CasoLimpeza> { };

TEST_P(LimpezaTest, LimpaApenasOQueDeve)
{
    // GetParam returns a reference to the stored row, which outlives the test body.
    const CasoLimpeza& c = GetParam();
    c.preenche();
    c.limpa();
    c.confere();
}

// A new reset routine needs only a new row here: name, filler, routine and checker, in that order.
INSTANTIATE_TEST_SUITE_P(Rotinas, LimpezaTest,
    ::testing::Values(CasoLimpeza { "LimpaConsumidor",
                          [] {
                              // A reference, so these assignments change the global record and not
                              // a copy.
                              auto& r = ConsumidorFidelidade;
                              r.Token = "tk";
                              r.Cupom = 9;
                              r.Cpf = "1";
                              r.Nome = "n";
                              r.Genero = "F";
                              r.TipoDocumento = "C";
                              r.Pontuar = true;
                              r.CodResposta = 100;
                              r.Saldo = 5.5;
                              r.Nacimento = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
                          },
                          LimpaConsumidor,
                          [] {
                              auto& r = ConsumidorFidelidade;
                              // Token, gender, document type and balance outlive the reset; the
                              // fields checked after them do not.
                              EXPECT_EQ(r.Token, "tk");
                              EXPECT_EQ(r.Genero, "F");
                              EXPECT_EQ(r.TipoDocumento, "C");
                              EXPECT_DOUBLE_EQ(r.Saldo, 5.5);
                              EXPECT_EQ(r.Cupom, 0);
                              EXPECT_TRUE(r.Cpf.isEmpty());
                              EXPECT_TRUE(r.Nome.isEmpty());
                              EXPECT_FALSE(r.Pontuar);
                              EXPECT_EQ(r.CodResposta, 0);
                              // A cleared date goes back to invalid, as in a record that was never
                              // filled.
                              EXPECT_FALSE(r.Nacimento.isValid());
                          } },
        CasoLimpeza { "LimpaInteracao",
            [] {
                // All three fields set here have to be cleared; this row expects none to be kept.
                Interacao.id_sessao = 3;
                Interacao.telefone = "t";
                Interacao.forma_pag = 2;
            },
            LimpaInteracao,
            [] {
                EXPECT_EQ(Interacao.id_sessao, 0);
                EXPECT_TRUE(Interacao.telefone.isEmpty());
                EXPECT_EQ(Interacao.forma_pag, 0);
            } },
        CasoLimpeza { "LimpaDependente",
            [] {
                // The flag is checked with the code and the name, so a dependant's sale cannot
                // stay marked after the dependant is gone.
                Dependente.Cod_Depend = 2;
                Dependente.Nome = "x";
                Dependente.VendaDependente = true;
            },
            LimpaDependente,
            [] {
                EXPECT_EQ(Dependente.Cod_Depend, 0);
                EXPECT_TRUE(Dependente.Nome.isEmpty());
                EXPECT_FALSE(Dependente.VendaDependente);
            } },
        CasoLimpeza { "LimpaCobrancaPix",
            [] {
                auto& r = CobrancaPix;
                r.Id = 1;
                r.Cupom = 2;
                r.Hash = "h";
                // Id and idPagamento are separate fields: the reset clears the first and keeps the
                // second.
                r.idPagamento = 7;
                r.Alias = "al";
                r.TarifaSh = 0.5;
                r.Valor = 10;
                r.Confirmado = true;
                r.QrCode = "qr";
            },
            LimpaCobrancaPix,
            [] {
                auto& r = CobrancaPix;
                // Payment id, alias and tariff survive, so the next charge starts with them
                // already in place.
                EXPECT_EQ(r.idPagamento, 7);
                EXPECT_EQ(r.Alias, "al");
                EXPECT_DOUBLE_EQ(r.TarifaSh, 0.5);
                EXPECT_EQ(r.Id, 0);
                EXPECT_EQ(r.Cupom, 0);
                EXPECT_TRUE(r.Hash.isEmpty());
                EXPECT_DOUBLE_EQ(r.Valor, 0);
                EXPECT_FALSE(r.Confirmado);
                EXPECT_TRUE(r.QrCode.isEmpty());
            } },
        CasoLimpeza { "LimpaMensagemInterativa",
            [] {
                // The text, the time and the interrupt flag are cleared together, so an old
                // interrupt cannot act on the next message.
                MensagemInterativa.Mensagem = "m";
                MensagemInterativa.Tempo = 9;
                MensagemInterativa.Interromper = true;
            },
            LimpaMensagemInterativa,
            [] {
                EXPECT_TRUE(MensagemInterativa.Mensagem.isEmpty());
                EXPECT_EQ(MensagemInterativa.Tempo, 0);
                EXPECT_FALSE(MensagemInterativa.Interromper);
            } },
        CasoLimpeza { "LimpaSatDocumento",
            [] {
                // This record is nested in the sale session, so the routine reaches it through
                // SessaoVenda.NFCE and not through a global of its own.
                auto& r = SessaoVenda.NFCE.SAT_DOCUMENTO;
                r.COD_VND_NOTA = 5;
                r.SAT_CFE = 6;
                r.DOCUMENTO_XML = "<x/>";
                r.PROT_CANCEL = "pc";
                r.COD_VERSAO_SAT = 8;
            },
            LimpaSatDocumento,
            [] {
                auto& r = SessaoVenda.NFCE.SAT_DOCUMENTO;
                // The cancellation protocol and the version code are kept while the document's
                // numbers and XML go.
                EXPECT_EQ(r.PROT_CANCEL, "pc");
                EXPECT_EQ(r.COD_VERSAO_SAT, 8);
                EXPECT_EQ(r.COD_VND_NOTA, 0);
                EXPECT_EQ(r.SAT_CFE, 0);
                EXPECT_TRUE(r.DOCUMENTO_XML.isEmpty());
            } },
        CasoLimpeza { "LimpaDescontosAplicados",
            [] {
                // Only the first and last flags are set, which catches a loop that stops short at
                // either end.
                DescontosAplicados[1] = true;
                DescontosAplicados[5] = true;
            },
            LimpaDescontosAplicados,
            [] {
                // Checks all five flags, including the three that were never set.
                for (int i = 1; i <= 5; ++i)
                    EXPECT_FALSE(DescontosAplicados[i]);
            } },
        CasoLimpeza { "LimpaVoucher",
            [] {
                auto& r = Voucher;
                r.Id = "v";
                r.Tipo = 1;
                r.Rg = "rg";
                r.Valor = 3;
                r.ServidorIniciado = true;
                r.ModeloVoucher = 2;
                r.Recompensa = 4;
                r.Confirmado = true;
            },
            LimpaVoucher,
            [] {
                auto& r = Voucher;
                // The kept fields are checked first: Rg, the started flag, the model and the
                // reward.
                EXPECT_EQ(r.Rg, "rg");
                EXPECT_TRUE(r.ServidorIniciado);
                EXPECT_EQ(r.ModeloVoucher, 2);
                EXPECT_EQ(r.Recompensa, 4);
                EXPECT_TRUE(r.Id.isEmpty());
                EXPECT_EQ(r.Tipo, 0);
                EXPECT_DOUBLE_EQ(r.Valor, 0);
                // Confirmation must go with the id and the value, or the next voucher would begin
                // as confirmed.
                EXPECT_FALSE(r.Confirmado);
            } },
        CasoLimpeza { "LimpaCartaoPrePago",
            [] {
                auto& r = SessaoPrePago;
                // The first thirteen fields are expected to be cleared; the last four, from CNPJ
                // on, are expected to stay.
                r.Cartao = "c";
                r.Nome = "n";
                r.CnpJCpf = "d";
                r.Email = "e";
                r.Telefone = "t";
                r.TokenApp = "ta";
                r.Saldo = 1;
                r.ValorDebito = 2;
                r.ValorCredito = 3;
                r.MostrarRecibo = true;
                r.DebitoAutorizado = true;
                r.VendaConfirmada = true;
                r.PagamentoRealizado = true;
                // CNPJ and CnpJCpf differ: CnpJCpf is cleared, CNPJ is kept.
                r.CNPJ = "keep";
                r.Hash = "keep";
                r.ValorDesconto = 4;
                r.LogadoApp = true;
            },
            LimpaCartaoPrePago,
            [] {
                auto& r = SessaoPrePago;
                EXPECT_TRUE(r.Cartao.isEmpty());
                EXPECT_TRUE(r.Nome.isEmpty());
                EXPECT_TRUE(r.CnpJCpf.isEmpty());
                EXPECT_TRUE(r.Email.isEmpty());
                EXPECT_TRUE(r.Telefone.isEmpty());
                EXPECT_TRUE(r.TokenApp.isEmpty());
                EXPECT_DOUBLE_EQ(r.Saldo, 0);
                EXPECT_DOUBLE_EQ(r.ValorDebito, 0);
                EXPECT_DOUBLE_EQ(r.ValorCredito, 0);
                EXPECT_FALSE(r.MostrarRecibo);
                // The three payment flags fall together, so an authorisation from one sale cannot
                // carry over to another.
                EXPECT_FALSE(r.DebitoAutorizado);
                EXPECT_FALSE(r.VendaConfirmada);
                EXPECT_FALSE(r.PagamentoRealizado);
                // These four stay as set, including the login flag, although TokenApp is cleared.
                EXPECT_EQ(r.CNPJ, "keep");
                EXPECT_EQ(r.Hash, "keep");
                EXPECT_DOUBLE_EQ(r.ValorDesconto, 4);
                EXPECT_TRUE(r.LogadoApp);
            } },
        CasoLimpeza { "LimpaTotaisDesconto",
            [] {
                auto& r = TotaisDesconto;
                // Each total gets a different number, so a value found in the wrong field would
                // show.
                r.TotalDesconto = 1;
                r.TotalDescontoPromocao = 2;
                r.TotalDescontoFidelidade = 3;
                r.TotalDescontoFidelidadePromocao = 4;
                r.TotalDescontoFidelidadeOutros = 5;
                r.TotalDescontoComanda = 6;
                r.TipoDesconto = "P";
                r.MensagemPromocao = "msg";
            },
            LimpaTotaisDesconto,
            [] {
                auto& r = TotaisDesconto;
                // The plain loyalty total stays at 3, while the promotion and other loyalty
                // totals, set to 4 and 5, go to zero.
                EXPECT_DOUBLE_EQ(r.TotalDescontoFidelidade, 3);
                EXPECT_DOUBLE_EQ(r.TotalDescontoComanda, 6);
                EXPECT_EQ(r.MensagemPromocao, "msg");
                EXPECT_DOUBLE_EQ(r.TotalDesconto, 0);
                EXPECT_DOUBLE_EQ(r.TotalDescontoPromocao, 0);
                EXPECT_DOUBLE_EQ(r.TotalDescontoFidelidadePromocao, 0);
                EXPECT_DOUBLE_EQ(r.TotalDescontoFidelidadeOutros, 0);
                EXPECT_TRUE(r.TipoDesconto.isEmpty());
            } }),
    [](const ::testing::TestParamInfo<CasoLimpeza>& caso) { return std::string(caso.param.rotina); });
