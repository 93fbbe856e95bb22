// The cancellation window of the last sale on the demo terminal home, the sale authorised by the
// fake tax authority: what the cashier reads there before cancelling.

#include "sales/TDMVendas.h"
#include "sales/TfmExc.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

class CancelamentoDemo : public EmissaoDemoTeste { };

// The situation the authority answered is shown as its status and reason, and the key help says
// what each key does.
TEST_F(CancelamentoDemo, JanelaMostraASituacaoDaNfceEmTexto)
{
    const int cupom = VendeEFecha();
    ASSERT_EQ(Venda(cupom).value(0), "T");
    ASSERT_TRUE(DMVendas->AbreNotaExclusao(cupom));
    TfmExc cancelamento;
    cancelamento.tmIniciaTimer();
    QStringList textos;
    for (const QLabel* rotulo : cancelamento.findChildren<QLabel*>())
        if (!rotulo->isHidden())
            textos << rotulo->text();
    EXPECT_TRUE(textos.contains("Situação na SEFAZ: 100 - Autorizado o uso da NF-e")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("F3-Nota específica  |  F8-Cancela PIX")) << textos.join('|').toStdString();
    EXPECT_TRUE(cancelamento.btCancelamento->isEnabled());
}

} // namespace
