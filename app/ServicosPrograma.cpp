#include "app/ServicosPrograma.h"

#include "core/AutorizacaoDigital.h"
#include "core/TDMDados.h"
#include "core/TNumeracaoNfc.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TServicosDocumentos.h"
#include "payments/TServicosCartao.h"
#include "payments/TServicosFechamento.h"
#include "payments/TServicosFechamentoLoja.h"
#include "payments/TServicosPagamento.h"
#include "payments/TServicosPagamentoLoja.h"
#include "payments/TVisorCliente.h"
#include "payments/tef/TServicosCartaoTef.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TServicosComandas.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/TDescontosVenda.h"
#include "sales/TServicosCaixa.h"
#include "sales/TLeitorDigitalVenda.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosClienteVenda.h"
#include "sales/TfmDisplay.h"
#include "sat/TServicosSat.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The NFC-e numbering of the fiscal area (nfce) for the cloud statistics (core).
class TNumeracaoNfcFiscal final : public TNumeracaoNfc {
public:
    bool Ativo() const override { return true; }
    int ProximaNfc(int serie, bool ajusta) override { return DMDados ? DMDados->ProximaNfc(serie, ajusta) : -1; }
};

// The customer display of the sales screen for the Pix window, when the screen has one.
class TVisorClienteDisplay final : public TVisorCliente {
public:
    bool Ativo() const override { return true; }
    void MostraImagem(const QImage& imagem, const QString& rodape) override
    {
        if (!fmDisplay)
            return;
        fmDisplay->ImageCentral->setPixmap(QPixmap::fromImage(imagem));
        fmDisplay->LabelRodape->setText(rodape);
    }
};

TNumeracaoNfcFiscal numeracaoNfc;
TLeitorDigitalVenda leitorDigital;
TServicosClienteVenda servicosCliente;
TServicosFechamentoLoja fechamento;
TServicosPagamentoLoja pagamento;
TServicosCartaoTef cartao;
TVisorClienteDisplay visor;

} // namespace

void DefineServicosPrograma()
{
    DefineNumeracaoNfc(&numeracaoNfc);
    DefineLeitorDigital(&leitorDigital);
    DefineServicosCliente(&servicosCliente);
    DefineServicosFechamento(&fechamento);
    DefineServicosPagamento(&pagamento);
    DefineServicosCartao(&cartao);
    DefineVisorCliente(&visor);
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
        { QStringLiteral("Cartões dos pagamentos"), ServicosCartao().Ativo() },
        { QStringLiteral("Visor do cliente"), VisorCliente().Ativo() },
        { QStringLiteral("Comandas"), ServicosComandas().Ativo() },
        { QStringLiteral("Delivery"), ServicosDelivery().Ativo() },
        { QStringLiteral("Descontos da venda"), DescontosVenda().Ativo() },
        { QStringLiteral("Caixa"), ServicosCaixa().Ativo() },
        { QStringLiteral("Atendimento ao cliente"), ServicosCliente().Ativo() },
        { QStringLiteral("SAT"), ServicosSat().Ativo() },
    };
}
