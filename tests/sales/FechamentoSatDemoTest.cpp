// Whole sales on the demo terminal home set for São Paulo, where the sale's document is a CF-e: the
// issuing window hands it to the fake SAT service through the sales database, and the closing
// confirms the sale with the CF-e's key and number. The repeat that finds the CF-e issued, the
// refusal, the time-out of 75 s on the test clock and a card paid on a POS declared to the MF-e.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/Servicos.h"
#include "sales/EtapaFechamento.h"
#include "sales/TDMVendas.h"
#include "sat/ComponenteSat.h"
#include "sat/TDMSat.h"
#include "sat/TVEZuSAT.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/sales/FechamentoSatDemoTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QFile>
#include <QRegularExpression>

#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

TEST_F(FechamentoSatDemo, ASaleIsConfirmedWithItsCFeAndItsRowsWrittenOnce)
{
    Vende();
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    Fecha();
    ASSERT_EQ(servico->Emissoes(), 1) << Mensagens().join(" / ").toStdString();
    const QString chave = SessaoVenda.NFCE.CHAVE;
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(DaNota("NF_MODELO").toString(), "59");
    EXPECT_EQ(DaNota("NF_CHAVE").toString(), chave);
    EXPECT_EQ(DaNota("NF_NUMERO").toInt(), 101);
    EXPECT_EQ(DaNota("SAT_SERIE").toString(), "900004019");
    // The issued CF-e in the document store, and the sale's tax and payment rows, once each.
    EXPECT_EQ(DMConnect->dbXml
                  ->Consulta("SELECT COUNT(*), MAX(modo_emissao), MAX(flg_enviada), MAX(nf_modelo) FROM nfe_documento "
                             "WHERE cod_vnd_nota = :c",
                      { "c" }, { Cupom })
                  .Linhas.value(0),
        (QVariantList { 1, 2, "C", "59" }));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM vnd_item_imp_nf WHERE cod_vnd_nota = :c AND nf_modelo = '59' AND "
                    "nf_numero = 101"),
        2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM vnd_nota_forma_pag WHERE cod_vnd_nota = :c"), 1);
    // The CF-e handed over was the sale's: its items and cash, and the change the SAT worked out.
    const TCFe& cfe = AcSAT().CFe;
    ASSERT_EQ(cfe.Det.Count(), 2);
    EXPECT_EQ(cfe.Det[0].Prod.qCom + cfe.Det[1].Prod.qCom, TCurrency(3));
    EXPECT_EQ(cfe.Pagto[0].cMP, TnfCodigoMP::mpDinheiro);
    EXPECT_EQ(cfe.Total.vCFe.ParaDouble() + cfe.Pagto.vTroco.ParaDouble(), 50.0);
    EXPECT_EQ(cfe.infCFe.ID, chave);
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);

    // The extract of the CF-e on a receipt printer, read back.
    QByteArray impresso;
    {
        TExtratoGravado impressora;
        impressora.extrato.ImprimeLogoLateral = false;
        impressora.extrato.ImprimeQRCodeLateral = false;
        AcSAT().ImprimirExtrato();
        impresso = impressora.Escrito();
    }
    const TDecodificadorEscPos leitura(impresso);
    // The sale's own identifier (IDH) is new in every run.
    QString texto = leitura.Textos().join(u'\n') + u'\n';
    texto.replace(QRegularExpression(QStringLiteral("ID:[0-9A-F]{32}")), QStringLiteral("ID:<IDH>"));
    QFile golden(PastaFonte() + QStringLiteral("tests/sales/extrato/extrato-demo-sp.txt"));
    if (qEnvironmentVariableIsSet("NORVA_GRAVA_TEXTOS") && golden.open(QIODevice::WriteOnly))
        golden.write(texto.toUtf8());
    golden.close();
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(golden.readAll()), texto);
    const auto qr = leitura.DoTipo(QStringLiteral("qr_dados"));
    ASSERT_EQ(qr.size(), 1);
    EXPECT_EQ(QString::fromUtf8(qr[0].Dados),
        chave + u'|' + cfe.ide.dEmi().date().toString("yyyyMMdd") + cfe.ide.hEmi().toString("HHmmss") + u'|'
            + cfe.Total.vCFe.Texto(2) + u'|' + u'|' + cfe.ide.assinaturaQRCODE);
}

TEST_F(FechamentoSatDemo, ARepeatOfTheIssueFindsTheCFeAndIssuesNoOther)
{
    Vende();
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    Fecha();
    ASSERT_EQ(servico->Emissoes(), 1);
    // The same sale handed over again (a repeated confirmation, a second press of the key).
    operador.Limpa();
    EXPECT_TRUE(DMSat->EnviarNotaSat("V", Cupom));
    EXPECT_EQ(Mensagens(), QStringList { "Documento já emitido!" });
    EXPECT_EQ(servico->Emissoes(), 1);
    EXPECT_EQ(SessaoVenda.NFCE.CHAVE, DaNota("NF_CHAVE").toString());
    DMFiscal->GravaFormaPagCFe(Cupom, AcSAT().CFe);
    DMNfce->AtualizaItensFiscalCF(Cupom, AcSAT().CFe);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM vnd_nota_forma_pag WHERE cod_vnd_nota = :c"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM vnd_item_imp_nf WHERE cod_vnd_nota = :c"), 2);
}

TEST_F(FechamentoSatDemo, ARefusalShowsTheServicesAnswerWithoutAccentsAndLeavesTheSaleOpen)
{
    servico->Modo = TServicoSatFalso::TModo::Erro;
    Vende();
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    Fecha();
    EXPECT_TRUE(Mensagens().contains("Erro ao enviar CF-e:\r1999-Codigo de ativacao invalido"))
        << Mensagens().join(" / ").toStdString();
    EXPECT_TRUE(sat_->IsRejeitada);
    EXPECT_NE(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(SessaoVenda.iNota, Cupom);
    // Tried again once the SAT answers: one CF-e, the sale confirmed.
    servico->Modo = TServicoSatFalso::TModo::Conclui;
    Fecha();
    EXPECT_EQ(servico->Emissoes(), 1);
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
}

TEST_F(FechamentoSatDemo, NoAnswerIn75SecondsLeavesTheSaleOpenAndTheRetryIssuesOne)
{
    servico->Modo = TServicoSatFalso::TModo::Silencio;
    Vende();
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    const qint64 antes = relogio.Esperado();
    Fecha();
    EXPECT_GE(relogio.Esperado() - antes, 75000);
    EXPECT_TRUE(Mensagens().contains("Erro ao enviar CF-e:\r-1-Tempo esgotado aguardando resposta!"))
        << Mensagens().join(" / ").toStdString();
    EXPECT_NE(DaNota("FLG_CONFIRMADA").toString(), "T");
    servico->Modo = TServicoSatFalso::TModo::Conclui;
    Fecha();
    EXPECT_EQ(servico->Emissoes(), 1);
    EXPECT_EQ(servico->Atendidos, QStringList { "V:1000001" });
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
}

TEST_F(FechamentoSatDemo, ACardOnAnMFePosIsDeclaredAndGetsItsKeyAndFiscalAnswer)
{
    banco->Execute("INSERT INTO CAD_POS (cod_pos, serial_pos, rede_pos, chk_ativo, codigo_estabelecimento) VALUES "
                   "(7, 'POS-0007', 'CIELO', 'T', '1020304050'), (8, 'POS-0008', 'REDE', 'T', '99'), "
                   "(9, 'POS-0009', 'STONE', 'F', '98')");
    banco->Execute("INSERT INTO tef_bandeiras (bandeira, flg_tipo) VALUES ('Visa', 'C')");
    Pos = QStringLiteral("POS-0008 - REDE");
    Vende();
    DMVendas->AtualizaTotal();
    const double total = DMDados->qrTotal->FieldByName("Total").AsFloat();
    Paga({ { "VLR_TICKETS", total } });
    Fecha();
    ASSERT_EQ(servico->Emissoes(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    // The active POS were offered, with the unknown one.
    const auto pedidos = operador.Pedidos();
    const auto escolha = std::find_if(pedidos.begin(), pedidos.end(),
        [](const TPedidoOperador& p) { return p.Janela == QLatin1String("EscolhaPos"); });
    ASSERT_NE(escolha, pedidos.end());
    EXPECT_EQ(escolha->Botoes, (QStringList { "POS-0007 - CIELO", "POS-0008 - REDE", "INDEFINIDO" }));
    // The payment declared before the CF-e, its number from the service, and after the CF-e its key
    // and the fiscal answer.
    const QVariantList pagamento
        = banco
              ->Consulta("SELECT cod_pos, serial_pos, codigo_estabelecimento, valor_pagamento, "
                         "icms_base, chk_tef, id_pagamento, chave_nfe, resposta_fiscal FROM "
                         "nfe_sat_pagamento WHERE cod_vnd_nota = :c",
                  { "c" }, { Cupom })
              .Linhas.value(0);
    ASSERT_FALSE(pagamento.isEmpty());
    EXPECT_EQ(pagamento.mid(0, 3), (QVariantList { 8, "11111", "11111" }));
    EXPECT_DOUBLE_EQ(pagamento.value(3).toDouble(), total);
    EXPECT_DOUBLE_EQ(pagamento.value(4).toDouble(), total);
    EXPECT_EQ(pagamento.value(5).toString(), "F");
    EXPECT_EQ(pagamento.value(6).toInt(), 501);
    EXPECT_EQ(pagamento.value(7).toString(), DaNota("NF_CHAVE").toString());
    EXPECT_EQ(pagamento.value(8).toString(), "RESPFISCAL01");
    EXPECT_EQ(RespostaPos.IDPagamento, 501);
    EXPECT_EQ(RespostaPos.Resposta_Fiscal, "RESPFISCAL01");
    EXPECT_EQ(AcSAT().CFe.Pagto[0].cMP, TnfCodigoMP::mpCartaodeCredito);
    EXPECT_EQ(servico->Atendidos, (QStringList { "V:1000001", "3:1000001" }));
    EXPECT_FALSE(Mensagens().contains("Erro Resposta Fiscal!"));
}

// A card on a POS where the store has no MF-e terminal, after a sale whose payment number was kept:
// nothing is declared and no card step follows the CF-e.
TEST_F(FechamentoSatDemo, NoMFePosNoDeclarationAndNoNumberOfAnEarlierSale)
{
    banco->Execute(
        "INSERT INTO CAD_POS (cod_pos, serial_pos, rede_pos, chk_ativo) VALUES (9, 'POS-0009', 'STONE', 'F')");
    RespostaPos.IDPagamento = 777;
    Vende();
    DMVendas->AtualizaTotal();
    Paga({ { "VLR_TICKETS", DMDados->qrTotal->FieldByName("Total").AsFloat() } });
    Fecha();
    ASSERT_EQ(servico->Emissoes(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM nfe_sat_pagamento WHERE cod_vnd_nota = :c"), 0);
    EXPECT_EQ(RespostaPos.IDPagamento, 0);
    EXPECT_EQ(servico->Atendidos, QStringList { "V:1000001" });
}

} // namespace

namespace {

// A closing over the CF-e road that ends abruptly at a step (an exception no step catches): the
// sale is never confirmed without its CF-e, and handing it over again, as its recovery closes it,
// never issues a second one.
class QuedaSatDemo : public FechamentoSatDemo, public ::testing::WithParamInterface<TEtapaFechamento> { };

TEST_P(QuedaSatDemo, NeverTwoCFeNorASaleConfirmedWithoutOne)
{
    const TEtapaFechamento etapa = GetParam();
    Vende();
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    QList<TEtapaFechamento> etapas;
    DefineObservadorFechamento([&etapas, etapa](TEtapaFechamento atual) {
        etapas << atual;
        if (atual == etapa)
            throw TQuedaFechamento { atual };
    });
    try {
        Fecha();
    } catch (const TQuedaFechamento& queda) {
        // The closing ended at the step that the watcher stopped it at.
        EXPECT_EQ(queda.Etapa, etapa);
    }
    DefineObservadorFechamento(nullptr);
    if (!etapas.contains(etapa))
        GTEST_SKIP() << "a cash sale under CF-e has no step " << NomeEtapaFechamento(etapa);
    EXPECT_LE(servico->Emissoes(), 1);
    if (DaNota("FLG_CONFIRMADA").toString() == QLatin1String("T")) {
        ASSERT_EQ(servico->Emissoes(), 1);
        TCFe emitido;
        emitido.SetXMLString(servico->Emitidos.value(Cupom));
        EXPECT_EQ(DaNota("NF_CHAVE").toString(), emitido.infCFe.ID);
    }
    DMSat->EnviarNotaSat("V", Cupom);
    EXPECT_EQ(servico->Emissoes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Etapas, QuedaSatDemo, ::testing::ValuesIn(EtapasFechamento()),
    [](const ::testing::TestParamInfo<TEtapaFechamento>& caso) {
        return std::string(NomeEtapaFechamento(caso.param));
    });

} // namespace
