// The cancellation window of the last sale on the demo terminal home, the sale authorised by the
// fake tax authority: what the cashier reads there before cancelling.

#include "sales/TDMVendas.h"
#include "sales/TfmExc.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

class CancelamentoDemo : public EmissaoDemoTeste { };

// The situation the authority answered is shown as its status and reason, and the key help says
// what each key does; the sale is then cancelled with its NFC-e as the cashier voids a sale the
// customer left, and the cancellation is printed.
TEST_F(CancelamentoDemo, JanelaMostraASituacaoDaNfceEmTextoECancela)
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
    ASSERT_TRUE(cancelamento.btCancelamento->isEnabled());

    const qint64 impresso = QFileInfo(home.Caminho() + QStringLiteral("impressora.prn")).size();
    RespostaPergunta = IDYES; // "Cancelar o Cupom?"
    operador.Limpa();
    cancelamento.btCancelamentoClick();
    EXPECT_EQ(cancelamento.result(), QDialog::Accepted);
    EXPECT_FALSE(Mensagens().filter("NFC-e cancelada com sucesso!\rProtocolo: ").isEmpty())
        << Mensagens().join('|').toStdString();
    EXPECT_GT(QFileInfo(home.Caminho() + QStringLiteral("impressora.prn")).size(), impresso);
    EXPECT_EQ(
        DMConnect->DBVenda
            ->Consulta(QStringLiteral("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA WHERE COD_VND_NOTA = %1").arg(cupom))
            .Linhas.value(0)
            .value(0)
            .toString(),
        "T");
}

} // namespace
