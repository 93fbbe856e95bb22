// The demo terminal on a small file system of its own (a tmpfs of a few megabytes mounted over its
// home), closing a sale through the real issuing window and the fake tax authority while the disk
// fills after the authorisation.

#include "nfce/EtapaEmissao.h"
#include "sales/EtapaFechamento.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/TDiscoPequeno.h"

#include <memory>

namespace {

// The disk fills once the authorised document is stored, and has room again right after the
// closing's step of the document's item data and payments. The closing asks at most the bound for
// all its writes, and the sale is confirmed only with its rows: left unconfirmed by the closing,
// it is confirmed with them by the next start.
class DiscoCheioEmissao : public EmissaoDemoTeste {
protected:
    void SetUp() override
    {
        disco = std::make_unique<TDiscoPequeno>(home.Caminho(), 8 << 20);
        if (!disco->Montado())
            GTEST_SKIP() << "no small file system here: " << disco->Erro().toStdString();
        EmissaoDemoTeste::SetUp();
        RespostaPergunta = IDYES; // an operator who keeps trying
    }
    void TearDown() override
    {
        DefineObservadorEmissao(nullptr);
        DefineObservadorFechamento(nullptr);
        if (disco && disco->Montado()) {
            disco->Libera();
            EmissaoDemoTeste::TearDown();
        }
        disco.reset();
    }

    std::unique_ptr<TDiscoPequeno> disco;
};

TEST_F(DiscoCheioEmissao, TheSaleIsConfirmedOnlyWithItsRowsAndTheClosingAsksAtMostTheBound)
{
    DefineObservadorEmissao([this](TEtapaEmissao etapa) {
        if (etapa == TEtapaEmissao::ConfirmaVenda)
            disco->Enche();
    });
    DefineObservadorFechamento([this](TEtapaFechamento etapa) {
        if (etapa == TEtapaFechamento::AvisaTerminalCliente)
            disco->Libera();
    });
    operador.Limpa();
    const int cupom = VendeEFecha();
    DefineObservadorEmissao(nullptr);
    DefineObservadorFechamento(nullptr);
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs[0].Status, "C");
    QStringList perguntas;
    for (const TPedidoOperador& p : operador.Pedidos())
        if (p.Texto.contains(QStringLiteral("Tenta Novamente?")))
            perguntas << p.Texto;
    EXPECT_GE(perguntas.size(), 1);
    EXPECT_LE(perguntas.size(), TDMDados::PerguntasGravacao) << perguntas.join('\n').toStdString();
    if (Venda(cupom).value(0) == QLatin1String("T")) {
        EXPECT_EQ(LinhasFiscais(cupom, "vnd_item_imp_nf"), 2) << "a sale confirmed without its rows";
    }

    ReiniciaTerminal();
    EXPECT_EQ(Venda(cupom), (QStringList { "T", docs[0].Chave })) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(LinhasFiscais(cupom, "vnd_item_imp_nf"), 2);
    EXPECT_GE(LinhasFiscais(cupom, "vnd_nota_forma_pag"), 1);
}

} // namespace
