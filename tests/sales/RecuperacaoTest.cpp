// A closing that ends abruptly at any of its steps, and what the next start of the till finds: the
// sale row, its items, its document in the XML database and the card marker. Whatever the step, no
// sale is lost, none is issued twice and none is booked as paid without its document.

#include "tests/sales/FechamentoTeste.h"

#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TfmTef.h"
#include "sales/EtapaFechamento.h"


namespace {

// What the movement start does with the till's last sale.
enum class TDecisao { Nova, Recupera, Completa };

class Recuperacao : public TFechamentoTeste, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        DefineObservadorFechamento(nullptr);
        TFechamentoTeste::TearDown();
    }

    // The sale of three items paid with cash and a card, its closing ended at step `etapa`; the
    // steps it went through.
    QList<int> FechaAte(int etapa)
    {
        Registra("7891000100103", 2);
        Registra("7891000100110");
        Paga({{"VLR_DINHEIRO", 20.00}, {"VLR_CARTAO", 10.00}});
        QList<int> etapas;
        DefineObservadorFechamento([&etapas, etapa](int atual) {
            etapas << atual;
            if (atual == etapa)
                throw TQuedaFechamento{atual};
        });
        PagaNoTef();
        try {
            Fecha();
        } catch (const TQuedaFechamento&) {
        }
        DefineObservadorFechamento(nullptr);
        return etapas;
    }

    // The program ends: everything it held in memory is gone; the databases, the files and the TEF
    // manager stay. Then it starts again on the same home.
    void Reinicia()
    {
        delete FVendas;
        FVendas = nullptr;
        delete fmTef;
        fmTef = nullptr;
        delete DMDados;
        DMDados = nullptr;
        delete DMConnect;
        DMConnect = nullptr;
        TEmpresa* empresa = SessaoVenda.Empresa;
        TUsuario* usuario = SessaoVenda.FuncLogon;
        SessaoVenda = TSessaoVenda();
        SessaoVenda.Empresa = empresa;
        SessaoVenda.FuncLogon = usuario;
        DMConnect = new TDMConnect();
        DMDados = new TDMDados();
        banco = DMConnect->DBVenda;
    }

    // The movement start's decision on an unconfirmed last sale: a sale with a document is completed,
    // one without a document is taken up again as the open receipt (never booked as paid).
    TDecisao Decide(bool& temDocumento)
    {
        temDocumento = DMDados->AchaDocNfc(Cupom, 1) != -777 || DMDados->AchaDocNfc(Cupom, 9) != -777;
        if (DaNota(Cupom, "FLG_CONFIRMADA").toString() == QLatin1String("T"))
            return TDecisao::Nova;
        return temDocumento ? TDecisao::Completa : TDecisao::Recupera;
    }
};

TEST_P(Recuperacao, AClosingEndedAtAnyStepIsRecoverable)
{
    const int etapa = GetParam();
    const QList<int> etapas = FechaAte(etapa);
    ASSERT_TRUE(etapas.contains(etapa)) << "the closing of this sale has no step " << etapa << "; last "
                                        << (etapas.isEmpty() ? 0 : etapas.last()) << " "
                                        << Mensagens().join(" / ").toStdString() << " "
                                        << gerenciador->Comandos().join(",").toStdString();
    Reinicia();

    // No sale lost: the row and its items are there.
    ASSERT_FALSE(DaNota(Cupom, "COD_VND_NOTA").isNull());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 2000001").toInt(), 2);
    const int documentos
        = DMConnect->dbXml->Consulta("SELECT COUNT(*) FROM nfe_documento WHERE cod_vnd_nota = 2000001")
              .Linhas.value(0)
              .value(0)
              .toInt();
    EXPECT_LE(documentos, 1);

    bool temDocumento = false;
    const TDecisao decisao = Decide(temDocumento);
    switch (decisao) {
    case TDecisao::Nova:
        // Confirmed: with its document, and the card left for the start to confirm.
        EXPECT_TRUE(temDocumento);
        EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString(),
                  DMConnect->dbXml->Consulta("SELECT nf_chave FROM nfe_documento").Linhas.value(0).value(0).toString());
        EXPECT_EQ(DaNota(Cupom, "NF_NUMERO").toInt(), 101);
        EXPECT_FALSE(ExisteStsCupom());
        break;
    case TDecisao::Completa:
        // Issued but not confirmed: its payments were posted before the document.
        EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "F");
        EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_DINHEIRO").toDouble() + DaNota(Cupom, "VLR_CARTAO").toDouble()
                             + DaNota(Cupom, "VLR_TROCO").toDouble(),
                         DaNota(Cupom, "VLR_TOTAL").toDouble());
        break;
    case TDecisao::Recupera:
        // Never issued: open again for the operator, never booked as paid; an approved card is
        // left for the start to ask about.
        EXPECT_EQ(documentos, 0);
        EXPECT_NE(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
        EXPECT_TRUE(DaNota(Cupom, "NF_CHAVE").toString().isEmpty());
        if (!gerenciador->Comandos().isEmpty() && !gerenciador->Comandos().contains("NCN")) {
            EXPECT_TRUE(ExisteStsCupom());
        }
        break;
    }
}

// Every step the closing of a sale paid in cash and by card reports, up to the issuing window,
// after it and in the completion (the authorisation, step 8, is not asked for it).
QList<int> Etapas()
{
    QList<int> etapas;
    for (int etapa = 2; etapa <= 33; ++etapa) {
        if (etapa != 4 && etapa != 8 && etapa != 16)
            etapas << etapa;
    }
    for (int etapa = 101; etapa <= 135; ++etapa) {
        if (etapa != 104)
            etapas << etapa;
    }
    return etapas;
}

INSTANTIATE_TEST_SUITE_P(Etapas, Recuperacao, ::testing::ValuesIn(Etapas()),
                         [](const ::testing::TestParamInfo<int>& caso) { return "Etapa" + std::to_string(caso.param); });

} // namespace
