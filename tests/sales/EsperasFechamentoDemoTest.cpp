// The closing of a demo sale through the real issuing window and the fake tax authority waits for
// the disk the same few times whatever the number of its items: each state that something outside
// the till relies on reaches the disk once, before it leaves, and the items' rows go with the
// sale's steps instead of one by one.

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/TDiscoObservado.h"

#include <cmath>
#include <memory>

namespace {

class EsperasFechamento : public EmissaoDemoTeste {
protected:
    void SetUp() override
    {
        disco = std::make_unique<TDiscoObservado>();
        EmissaoDemoTeste::SetUp();
    }
    void TearDown() override
    {
        EmissaoDemoTeste::TearDown();
        disco.reset();
    }

    // The waits for the disk of the closing of a sale of `itens` items, which ends confirmed with its
    // authorised document.
    int EsperasDoFechamento(int itens)
    {
        for (int i = 0; i < itens; ++i)
            Registra(i % 2 == 0 ? QStringLiteral("7891000100103") : QStringLiteral("7891000100110"));
        const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
        DMVendas->AtualizaTotal();
        const double total = DMDados->qrTotal->FieldByName("Total").AsFloat();
        const int antes = disco->Sincronias();
        PagaEFecha(std::ceil(total));
        const int esperas = disco->Sincronias() - antes;
        EXPECT_EQ(Venda(cupom).value(0), QString("T")) << Mensagens().join(" / ").toStdString();
        return esperas;
    }

    std::unique_ptr<TDiscoObservado> disco;
};

TEST_F(EsperasFechamento, AClosingWaitsForTheDiskTheSameFewTimesWhateverItsItems)
{
    EsperasDoFechamento(1); // the till's first closing
    const int um = EsperasDoFechamento(1);
    const int vinte = EsperasDoFechamento(20);
    EXPECT_LE(vinte, 10);
    EXPECT_EQ(vinte, um);
}

} // namespace
