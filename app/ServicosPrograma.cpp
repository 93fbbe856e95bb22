#include "app/ServicosPrograma.h"

#include "core/AutorizacaoDigital.h"
#include "core/Mensagens.h"
#include "core/TDMDados.h"
#include "printing/TDMImpressao.h"
#include "nfce/TDMNfce.h"
#include "sales/TDMVendas.h"
#include "core/TNumeracaoNfc.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TServicosCartaoNfce.h"
#include "nfce/TfmNfcTools.h"
#include "nfce/TServicosDocumentos.h"
#include "nfce/TServicosPinpad.h"
#include "payments/TFidelidadeParceiros.h"
#include "payments/TServicosCartao.h"
#include "payments/TServicosFechamento.h"
#include "payments/TServicosFechamentoLoja.h"
#include "payments/TServicosPagamento.h"
#include "payments/tef/TServicosPinpadTef.h"
#include "payments/tef/TfmRecPrazo.h"
#include "payments/TServicosPagamentoLoja.h"
#include "payments/TVisorCliente.h"
#include "payments/TfmPrePago.h"
#include "payments/tef/TServicosCartaoTef.h"
#include "payments/tef/TServicosCartaoNfceTef.h"
#include "payments/tef/TServicosSatTef.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TServicosComandas.h"
#include "restaurant/TServicosDelivery.h"
#include "restaurant/TServicosDeliveryLoja.h"
#include "sales/TDescontosLoja.h"
#include "sales/TRecursosIdentificacaoVenda.h"
#include "sales/TServicosCaixa.h"
#include "sales/TLeitorDigitalVenda.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosDocumentosVenda.h"
#include "sales/TServicosClienteVenda.h"
#include "sales/TServicosComandasVenda.h"
#include "sales/TServicosOperacoesCaixa.h"
#include "sales/TfmConfigSistema.h"
#include "sales/TfmEntSai.h"
#include "sales/JanelaModal.h"
#include "sales/TfmDisplay.h"
#include "sat/TServicosSat.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace {

// The NFC-e numbering of the fiscal area (nfce) for the cloud statistics (core).
class TNumeracaoNfcFiscal final : public TNumeracaoNfc {
public:
    bool Ativo() const override { return true; }
    int ProximaNfc(int serie, bool ajusta) override { return DMDados ? DMNfce->ProximaNfc(serie, ajusta) : -1; }
};

// The fiscal component of the data module, whose first document is the one the window issued.
class TNotaComponenteNfc final : public TNotaComponente {
public:
    bool Ativo() const override { return true; }
    const TNFe* PrimeiraNota(TVEZuNFe* NF) override { return PrimeiraNotaNfc(NF); }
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
TNotaComponenteNfc notaComponente;
TServicosPinpadTef pinpad;
TDescontosLoja descontos;
TFidelidadeParceiros fidelidade;
TRecursosIdentificacaoVenda recursosIdentificacao;
TLeitorDigitalVenda leitorDigital;
TServicosClienteVenda servicosCliente;
TServicosComandasVenda servicosComandas;
TServicosDeliveryLoja servicosDelivery;

// The till's cash movements and the special shift of the movement date (sales).
class TServicosCaixaPrograma final : public TServicosCaixa {
public:
    bool Ativo() const override { return true; }
    void MovimentoCaixa(bool suprimentoSangria, bool rotinasFiscais) override
    {
        TfmEntSai janela;
        janela.AplicaDireitos(suprimentoSangria, rotinasFiscais);
        MostraJanelaModal(&janela);
    }
    bool TemMovimentoTurnoEspecial(int funcionario) override
    {
        return DMDados && DMVendas->TemMovimentoTurnoEspecial(funcionario);
    }
};

// The terminal settings window (sales); the update ends the program when the updater starts.
class TServicosConfiguracaoPrograma final : public TServicosConfiguracao {
public:
    bool Ativo() const override { return true; }
    void MostraConfiguracao(const QString& pagina) override
    {
        TfmConfigSistema janela;
        janela.EncerraPrograma = [] { QCoreApplication::exit(0); };
        janela.MostraPagina(pagina);
        MostraJanelaModal(&janela);
    }
};

// The other areas' windows that the cash-movement window opens: of them this program carries the
// credit-sale receiving (payments/tef), the prepaid cards (payments), the accounting summary
// (printing) and the fiscal tools (nfce); the others stay "Função não habilitada!".
class TServicosOperacoesCaixaPrograma final : public TServicosOperacoesCaixa {
public:
    bool Ativo() const override { return true; }
    bool RecebeConvenio() override
    {
        TfmRecPrazo janela;
        MostraJanelaModal(&janela);
        return true;
    }
    bool CartaoPrePago() override
    {
        MostraServicosPrePago(nullptr);
        return true;
    }
    bool ImprimeResumoContabel(bool grava, const QDate& inicio, const QDate& fim) override
    {
        DMImpressao->ImprimeResumoContabel(grava, inicio, fim);
        return true;
    }
    bool FerramentasNfc() override
    {
        TfmNfcTools janela;
        MostraJanelaModal(&janela);
        return true;
    }
};

TServicosCaixaPrograma caixa;
TServicosOperacoesCaixaPrograma operacoesCaixa;
TServicosConfiguracaoPrograma configuracao;
TServicosFechamentoLoja fechamento;
TServicosPagamentoLoja pagamento;
TServicosCartaoTef cartao;
TServicosCartaoNfceTef cartaoNfce;
TServicosSatTef sat;
TVisorClienteDisplay visor;
TServicosDocumentosVenda documentos;

} // namespace

void DefineServicosPrograma()
{
    DefineNumeracaoNfc(&numeracaoNfc);
    DefineNotaComponente(&notaComponente);
    DefineServicosPinpad(&pinpad);
    DefineDescontosVenda(&descontos);
    DefineServicosFidelidade(&fidelidade);
    DefineRecursosIdentificacao(&recursosIdentificacao);
    DefineLeitorDigital(&leitorDigital);
    DefineServicosCliente(&servicosCliente);
    DefineServicosCaixa(&caixa);
    DefineServicosOperacoesCaixa(&operacoesCaixa);
    DefineServicosConfiguracao(&configuracao);
    DefineServicosComandas(&servicosComandas);
    DefineServicosDelivery(&servicosDelivery);
    DefineServicosFechamento(&fechamento);
    DefineServicosPagamento(&pagamento);
    DefineServicosCartao(&cartao);
    DefineServicosCartaoNfce(&cartaoNfce);
    DefineVisorCliente(&visor);
    DefineServicosDocumentos(&documentos);
    DefineServicosSat(&sat);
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
        { QStringLiteral("Pinpad"), ServicosPinpad().Ativo() },
        { QStringLiteral("Pagamento"), ServicosPagamento().Ativo() },
        { QStringLiteral("Fechamento"), ServicosFechamento().Ativo() },
        { QStringLiteral("Cartões dos pagamentos"), ServicosCartao().Ativo() },
        { QStringLiteral("Cartão do documento fiscal"), ServicosCartaoNfce().Ativo() },
        { QStringLiteral("Visor do cliente"), VisorCliente().Ativo() },
        { QStringLiteral("Comandas"), ServicosComandas().Ativo() },
        { QStringLiteral("Delivery"), ServicosDelivery().Ativo() },
        { QStringLiteral("Descontos da venda"), DescontosVenda().Ativo() },
        { QStringLiteral("Fidelidade"), ServicosFidelidade().Ativo() },
        { QStringLiteral("Caixa"), ServicosCaixa().Ativo() },
        { QString::fromUtf8("Operações do caixa"), ServicosOperacoesCaixa().Ativo() },
        { QStringLiteral("Atendimento ao cliente"), ServicosCliente().Ativo() },
        { QStringLiteral("Digital e pinpad da identificação"), RecursosIdentificacao().Ativo() },
        { QStringLiteral("SAT"), ServicosSat().Ativo() },
    };
}
