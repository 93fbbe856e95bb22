// A closing that ends abruptly at any of its steps, and what the next start of the till finds: the
// sale row, its items, its document in the XML database and the card marker. Whatever the step, no
// sale is lost, none is issued twice and none is booked as paid without its document.

#include "tests/sales/FechamentoTeste.h"

#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "sales/EtapaFechamento.h"

#include <QSet>

#include <string>
#include <tuple>

namespace {

// A step of the closing, and whether the terminal is set to take an unfinished receipt up again.
using TCasoQueda = std::tuple<TEtapaFechamento, bool>;

class Recuperacao : public TFechamentoTeste, public ::testing::WithParamInterface<TCasoQueda> {
protected:
    void SetUp() override
    {
        TFechamentoTeste::SetUp();
        ParametrosSistema.Recupera = std::get<1>(GetParam());
    }
    void TearDown() override
    {
        DefineObservadorFechamento(nullptr);
        TFechamentoTeste::TearDown();
    }

    // The sale of three items paid with cash and a card, its closing ended at step `etapa`; the
    // steps it went through.
    QList<TEtapaFechamento> FechaAte(TEtapaFechamento etapa)
    {
        Registra("7891000100103", 2);
        Registra("7891000100110");
        Paga({ { "VLR_DINHEIRO", 20.00 }, { "VLR_CARTAO", 10.00 } });
        QList<TEtapaFechamento> etapas;
        DefineObservadorFechamento([&etapas, etapa](TEtapaFechamento atual) {
            etapas << atual;
            if (atual == etapa)
                throw TQuedaFechamento { atual };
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
    // manager stay. Then it starts again on the same home, and the operator's movement starts.
    void Reinicia()
    {
        delete FVendas;
        FVendas = nullptr;
        delete fmTef;
        fmTef = nullptr;
        modulos.Libera();
        TEmpresa* empresa = SessaoVenda.Empresa;
        TUsuario* usuario = SessaoVenda.FuncLogon;
        const QList<ConfigTEF> gerenciadores = SessaoVenda.ATef;
        LiberaTefVenda(); // as the form's destruction does
        SessaoVenda = TSessaoVenda();
        SessaoVenda.Empresa = empresa;
        SessaoVenda.FuncLogon = usuario;
        SessaoVenda.ATef = gerenciadores;
        modulos.CriaAte(TEtapaModulos::Fiscal);
        banco = DMConnect->DBVenda;
        operador.Limpa();
        FVendas = new TFVendas(nullptr, false);
        FVendas->ListNcm->addItems({ "22030000" });
        FVendas->InicializaMovimento();
    }
    int Documentos()
    {
        return DMConnect->dbXml->Consulta("SELECT COUNT(*) FROM nfe_documento WHERE cod_vnd_nota = 2000001")
            .Linhas.value(0)
            .value(0)
            .toInt();
    }
};

TEST_P(Recuperacao, AClosingEndedAtAnyStepIsRecoverable)
{
    // Whatever the setting, a sale never issued is taken up again, never booked as paid in cash.
    const TEtapaFechamento etapa = std::get<0>(GetParam());
    const QList<TEtapaFechamento> etapas = FechaAte(etapa);
    ASSERT_TRUE(etapas.contains(etapa)) << "the closing of this sale has no step " << NomeEtapaFechamento(etapa)
                                        << "; last " << (etapas.isEmpty() ? "none" : NomeEtapaFechamento(etapas.last()))
                                        << " " << Mensagens().join(" / ").toStdString() << " "
                                        << gerenciador->Comandos().join(",").toStdString();
    const bool confirmada = DaNota(Cupom, "FLG_CONFIRMADA").toString() == QLatin1String("T");
    const int documentos = Documentos();
    const bool cartaoPendente = ExisteStsCupom();
    Reinicia();

    // No sale lost: the row and its items are there; at most one document.
    ASSERT_FALSE(DaNota(Cupom, "COD_VND_NOTA").isNull());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 2000001").toInt(), 2);
    EXPECT_LE(documentos, 1);
    const QStringList mensagens = Mensagens();
    if (confirmada) {
        // Confirmed: with its document, and its card left for the start to confirm.
        EXPECT_EQ(documentos, 1);
        EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString(),
            DMConnect->dbXml->Consulta("SELECT nf_chave FROM nfe_documento").Linhas.value(0).value(0).toString());
        EXPECT_EQ(DaNota(Cupom, "NF_NUMERO").toInt(), 1);
        EXPECT_FALSE(cartaoPendente);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" / ").toStdString();
        EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
    } else if (documentos == 1) {
        // Issued but not confirmed: completed with the payments posted before the document, not
        // opened again (it would be issued twice).
        EXPECT_EQ(mensagens.value(0), QString("Cupom anterior sem fechamento!"));
        EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
        EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_DINHEIRO").toDouble() + DaNota(Cupom, "VLR_CARTAO").toDouble(),
            DaNota(Cupom, "VLR_TOTAL").toDouble());
    } else {
        // Never issued: the open receipt again, never booked as paid; closed now, it gets its one
        // document.
        EXPECT_EQ(mensagens.value(0), QString("Cupom anterior não foi encerrado!\rEle será recuperado."));
        ASSERT_EQ(SessaoVenda.iNota, Cupom);
        EXPECT_TRUE(DaNota(Cupom, "NF_CHAVE").toString().isEmpty());
        if (!gerenciador->Comandos().isEmpty() && !gerenciador->Comandos().contains("NCN")) {
            EXPECT_TRUE(cartaoPendente);
        }
        SessaoVenda.iItem = 2;
        Paga({ { "VLR_DINHEIRO", 30.00 } });
        Fecha();
        EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
        EXPECT_EQ(Documentos(), 1);
    }
}

// Every step the closing of a sale paid in cash and by card reports, up to the issuing window,
// after it and in the completion (the authorisation of a discount is not asked for it).
QList<TEtapaFechamento> Etapas()
{
    QList<TEtapaFechamento> etapas = EtapasFechamento();
    etapas.removeOne(TEtapaFechamento::AutorizaDescontos);
    return etapas;
}

INSTANTIATE_TEST_SUITE_P(Etapas, Recuperacao, ::testing::Combine(::testing::ValuesIn(Etapas()), ::testing::Bool()),
    [](const ::testing::TestParamInfo<TCasoQueda>& caso) {
        return std::string(NomeEtapaFechamento(std::get<0>(caso.param)))
            + (std::get<1>(caso.param) ? "Recupera" : "NaoRecupera");
    });

} // namespace

namespace {

// The steps keep the numbers the log and the crash table always had, in the order they run, and
// each has its own name.
TEST(EtapasFechamento, KeepTheirNumbersInTheirOrderEachWithItsOwnName)
{
    QList<int> numeros;
    for (int etapa = 2; etapa <= 33; ++etapa) {
        if (etapa != 4 && etapa != 16)
            numeros << etapa;
    }
    for (int etapa = 101; etapa <= 135; ++etapa) {
        if (etapa != 104)
            numeros << etapa;
    }
    QList<int> dasEtapas;
    QSet<QString> nomes;
    for (TEtapaFechamento etapa : EtapasFechamento()) {
        dasEtapas << static_cast<int>(etapa);
        nomes.insert(QString::fromLatin1(NomeEtapaFechamento(etapa)));
    }
    EXPECT_EQ(dasEtapas, numeros);
    EXPECT_EQ(nomes.size(), numeros.size());
    EXPECT_FALSE(nomes.contains(QStringLiteral("?")));
    EXPECT_STREQ(NomeEtapaFechamento(TEtapaFechamento::PagaTef), "PagaTef");
}

} // namespace
