// The services through which the lower areas reach the upper ones or those not built yet, as the
// program composes them: which are live and which keep their "not active" default.

#include "app/ServicosPrograma.h"

#include "core/AutorizacaoDigital.h"
#include "core/TNumeracaoNfc.h"
#include "sales/TServicosCliente.h"

#include <gtest/gtest.h>

namespace {

TEST(ServicosPrograma, ListaOsServicosAtivosEOsInativosDoProgramaComposto)
{
    DefineServicosPrograma();
    QStringList ativos;
    QStringList inativos;
    for (const TServicoPrograma& servico : ServicosPrograma())
        (servico.Ativo ? ativos : inativos) << servico.Nome;
    EXPECT_EQ(ativos, QStringList({ "Numeração da NFC-e", "Leitor de digitais", "Atendimento ao cliente" }));
    EXPECT_EQ(inativos,
        QStringList({ "Configurações do sistema", "Impressão", "Componente fiscal", "Documentos fiscais", "Pagamento",
            "Fechamento", "Comandas", "Delivery", "Descontos da venda", "Caixa", "SAT" }));
    // Without the data module the live numbering has no number to give.
    EXPECT_EQ(NumeracaoNfc().ProximaNfc(1, false), -1);
    DefineNumeracaoNfc(nullptr);
    DefineLeitorDigital(nullptr);
    DefineServicosCliente(nullptr);
}

} // namespace
