#include "app/ServicosPrograma.h"

#include "core/AutorizacaoDigital.h"
#include "core/TDMDados.h"
#include "core/TNumeracaoNfc.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TServicosDocumentos.h"
#include "payments/TServicosFechamento.h"
#include "payments/TServicosPagamento.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TServicosComandas.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/TDescontosVenda.h"
#include "sales/TServicosCaixa.h"
#include "sales/TLeitorDigitalVenda.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosClienteVenda.h"
#include "sat/TServicosSat.h"

namespace {

// The NFC-e numbering of the fiscal area (nfce) for the cloud statistics (core).
class TNumeracaoNfcFiscal final : public TNumeracaoNfc {
public:
    bool Ativo() const override { return true; }
    int ProximaNfc(int serie, bool ajusta) override { return DMDados ? DMDados->ProximaNfc(serie, ajusta) : -1; }
};

TNumeracaoNfcFiscal numeracaoNfc;
TLeitorDigitalVenda leitorDigital;
TServicosClienteVenda servicosCliente;

} // namespace

void DefineServicosPrograma()
{
    DefineNumeracaoNfc(&numeracaoNfc);
    DefineLeitorDigital(&leitorDigital);
    DefineServicosCliente(&servicosCliente);
}

QList<TServicoPrograma> ServicosPrograma()
{
    return {
        { QStringLiteral("Numeração da NFC-e"), NumeracaoNfc().Ativo() },
        { QStringLiteral("Configurações do sistema"), ServicosConfiguracao().Ativo() },
        { QStringLiteral("Leitor de digitais"), LeitorDigital().Ativo() },
        { QStringLiteral("Impressão"), ServicosImpressao().Ativo() },
        { QStringLiteral("Componente fiscal"), NotaComponente().Ativo() },
        { QStringLiteral("Documentos fiscais"), ServicosDocumentos().Ativo() },
        { QStringLiteral("Pagamento"), ServicosPagamento().Ativo() },
        { QStringLiteral("Fechamento"), ServicosFechamento().Ativo() },
        { QStringLiteral("Comandas"), ServicosComandas().Ativo() },
        { QStringLiteral("Delivery"), ServicosDelivery().Ativo() },
        { QStringLiteral("Descontos da venda"), DescontosVenda().Ativo() },
        { QStringLiteral("Caixa"), ServicosCaixa().Ativo() },
        { QStringLiteral("Atendimento ao cliente"), ServicosCliente().Ativo() },
        { QStringLiteral("SAT"), ServicosSat().Ativo() },
    };
}
