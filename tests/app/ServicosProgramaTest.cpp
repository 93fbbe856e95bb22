// The services through which the lower areas reach the upper ones or those not built yet, as the
// program composes them: which are live and which keep their "not active" default.

#include "app/ServicosPrograma.h"

#include "core/AutorizacaoDigital.h"
#include "core/TNumeracaoNfc.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/TServicosCartaoNfce.h"
#include "nfce/TServicosPinpad.h"
#include "sales/TServicosCaixa.h"
#include "payments/TServicosFidelidade.h"
#include "sales/TDescontosVenda.h"
#include "sales/TRecursosIdentificacao.h"
#include "restaurant/TServicosComandas.h"
#include "restaurant/TServicosDelivery.h"
#include "payments/TServicosCartao.h"
#include "payments/TServicosFechamento.h"
#include "payments/TServicosPagamento.h"
#include "payments/TVisorCliente.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosOperacoesCaixa.h"

#include <gtest/gtest.h>

#include "sat/TServicosSat.h"

namespace {

TEST(ServicosPrograma, ListaOsServicosAtivosEOsInativosDoProgramaComposto)
{
    DefineServicosPrograma();
    QStringList ativos;
    QStringList inativos;
    for (const TServicoPrograma& servico : ServicosPrograma())
        (servico.Ativo ? ativos : inativos) << servico.Nome;
    EXPECT_EQ(ativos,
        QStringList({ "Numeração da NFC-e", "Configurações do sistema", "Leitor de digitais", "Pinpad", "Pagamento",
            "Fechamento", "Cartões dos pagamentos", "Cartão do documento fiscal", "Visor do cliente", "Comandas",
            "Delivery", "Descontos da venda", "Fidelidade", "Caixa", "Operações do caixa", "Atendimento ao cliente",
            "Digital e pinpad da identificação", "SAT" }));
    EXPECT_EQ(inativos, QStringList({ "Impressão", "Componente fiscal", "Documentos fiscais" }));
    // Without the data module the live numbering has no number to give.
    EXPECT_EQ(NumeracaoNfc().ProximaNfc(1, false), -1);
    DefineNumeracaoNfc(nullptr);
    DefineServicosPinpad(nullptr);
    DefineServicosCartaoNfce(nullptr);
    DefineLeitorDigital(nullptr);
    DefineServicosCliente(nullptr);
    DefineServicosCaixa(nullptr);
    DefineServicosOperacoesCaixa(nullptr);
    DefineServicosConfiguracao(nullptr);
    DefineDescontosVenda(nullptr);
    DefineServicosFidelidade(nullptr);
    DefineRecursosIdentificacao(nullptr);
    DefineServicosComandas(nullptr);
    DefineServicosDelivery(nullptr);
    DefineServicosFechamento(nullptr);
    DefineServicosPagamento(nullptr);
    DefineServicosCartao(nullptr);
    DefineVisorCliente(nullptr);
    DefineServicosSat(nullptr);
}

} // namespace
