/*
 * Builds the concrete service objects of the program and connects them to the areas that call them
 * through abstract interfaces. The objects live at namespace scope, and one table pairs each with
 * the calls that install it, remove it and ask whether the installed one is live.
 * DefineServicosPrograma and LimpaServicosPrograma walk that table to put every object in place or
 * take it out, and ServicosPrograma walks it to report the present state. The small classes here
 * bridge calls from those interfaces to data modules and modal windows. TPrograma installs the
 * services before it creates the modules, so code that runs during module creation already finds
 * them.
 */
#include "app/ServicosPrograma.h"

#include "core/AutorizacaoDigital.h"
#include "core/Mensagens.h"
#include "core/TDMDados.h"
#include "core/TNumeracaoNfc.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TServicosCartaoNfce.h"
#include "nfce/TServicosDocumentos.h"
#include "nfce/TServicosImpressaoLoja.h"
#include "nfce/TServicosPinpad.h"
#include "nfce/TfmNfcTools.h"
#include "payments/TFidelidadeParceiros.h"
#include "payments/TServicosCartao.h"
#include "payments/TServicosFechamento.h"
#include "payments/TServicosFechamentoLoja.h"
#include "payments/TServicosPagamento.h"
#include "payments/TServicosPagamentoLoja.h"
#include "payments/TVisorCliente.h"
#include "payments/TfmPrePago.h"
#include "payments/tef/TServicosCartaoNfceTef.h"
#include "payments/tef/TServicosCartaoTef.h"
#include "payments/tef/TServicosPinpadTef.h"
#include "payments/tef/TServicosSatTef.h"
#include "payments/tef/TfmRecPrazo.h"
#include "printing/TDMImpressao.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TServicosComandas.h"
#include "restaurant/TServicosDelivery.h"
#include "restaurant/TServicosDeliveryLoja.h"
#include "restaurant/TServicosReimpressao.h"
#include "sales/JanelaModal.h"
#include "sales/TDMVendas.h"
#include "sales/TDescontosLoja.h"
#include "sales/TLeitorDigitalVenda.h"
#include "sales/TRecursosIdentificacaoVenda.h"
#include "sales/TServicosCaixa.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosClienteVenda.h"
#include "sales/TServicosComandasVenda.h"
#include "sales/TServicosDocumentosVenda.h"
#include "sales/TServicosInteracao.h"
#include "sales/TServicosInteracaoVenda.h"
#include "sales/TServicosOperacoesCaixa.h"
#include "sales/TServicosReimpressaoVenda.h"
#include "sales/TfmConfigSistema.h"
#include "sales/TVisorClienteDisplay.h"
#include "sales/TfmEntSai.h"
#include "sat/TServicosCancelamentoSatBanco.h"
#include "sat/TServicosSat.h"

#include <QCoreApplication>

namespace {

// The NFC-e numbering of the fiscal area (nfce) for the cloud statistics (core).
class TNumeracaoNfcFiscal final : public TNumeracaoNfc {
public:
    // Answers true so that the table's Ativo column reports this object as live once it is
    // installed; the other service classes defined here do the same.
    bool Ativo() const override { return true; }
    // The service is installed before the modules are created, so DMNfce may still be null when
    // this is called. The caller then gets -1, which it must not use as a document number.
    int ProximaNfc(int serie, bool ajusta) override { return DMNfce ? DMNfce->ProximaNfc(serie, ajusta) : -1; }
};

// The fiscal component of the data module, whose first document is the one the window issued.
class TNotaComponenteNfc final : public TNotaComponente {
public:
    // A constant: it tells that this implementation is installed, not that a document has been
    // issued.
    bool Ativo() const override { return true; }
    const TNFe* PrimeiraNota(TVEZuNFe* NF) override { return PrimeiraNotaNfc(NF); }
};

// The setters receive the addresses of these objects, so they sit at namespace scope and outlive
// every call made through the interfaces. They can be constructed before main creates the
// application object, so their constructors must not depend on it.
TNumeracaoNfcFiscal numeracaoNfc;
TNotaComponenteNfc notaComponente;
TServicosPinpadTef pinpad;
TDescontosLoja descontos;
TFidelidadeParceiros fidelidade;
TRecursosIdentificacaoVenda recursosIdentificacao;
TLeitorDigitalVenda leitorDigital;
TServicosClienteVenda servicosCliente;
TServicosInteracaoVenda interacao;
TServicosComandasVenda servicosComandas;
TServicosDeliveryLoja servicosDelivery;

// The till's cash movements and the special shift of the movement date (sales).
class TServicosCaixaPrograma final : public TServicosCaixa {
public:
    bool Ativo() const override { return true; }
    void MovimentoCaixa(bool suprimentoSangria, bool rotinasFiscais) override
    {
        // The window is a local object, built afresh for each movement and destroyed on return, so
        // nothing typed in one movement carries over to the next.
        TfmEntSai janela;
        // Both flags are applied before the window is shown, so the operator never sees it without
        // them.
        janela.AplicaDireitos(suprimentoSangria, rotinasFiscais);
        MostraJanelaModal(&janela);
    }
    bool TemMovimentoTurnoEspecial(int funcionario) override
    {
        // The null test comes first and short-circuits the query. False therefore has two
        // meanings: no movement was found for the employee, or the sales data module does not
        // exist at the moment.
        return DMVendas && DMVendas->TemMovimentoTurnoEspecial(funcionario);
    }
};

// The terminal settings window (sales); the update ends the program when the updater starts.
class TServicosConfiguracaoPrograma final : public TServicosConfiguracao {
public:
    bool Ativo() const override { return true; }
    void MostraConfiguracao(const QString& pagina) override
    {
        TfmConfigSistema janela;
        // Set before the window opens, because the update can be started while it is on screen.
        // QCoreApplication::exit only asks the event loop to stop and then returns, so the
        // window's code goes on running after the call; main later receives 0 from exec as its
        // result.
        janela.EncerraPrograma = [] { QCoreApplication::exit(0); };
        // The page is chosen before the modal call, which holds control here while the window is
        // open; a choice made after it would come too late.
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
    // True tells the caller that the operation exists in this program. It is returned however the
    // window was closed, so it must not be read as proof that a payment was received; the other
    // overrides of this class follow the same rule.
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
        // The printing call's outcome is not passed on: true says that the summary was requested,
        // not that paper came out.
        return true;
    }
    bool FerramentasNfc() override
    {
        TfmNfcTools janela;
        MostraJanelaModal(&janela);
        return true;
    }
};

// Declared after the classes above because three of these objects are instances of them, and
// before the table because its lambdas name them.
TServicosCaixaPrograma caixa;
TServicosReimpressaoVenda reimpressao;
TServicosOperacoesCaixaPrograma operacoesCaixa;
TServicosConfiguracaoPrograma configuracao;
TServicosFechamentoLoja fechamento;
TServicosPagamentoLoja pagamento;
TServicosCartaoTef cartao;
TServicosCartaoNfceTef cartaoNfce;
TServicosSatTef sat;
TServicosCancelamentoSatBanco cancelamentoSat;
TVisorClienteDisplay visor;
TServicosDocumentosVenda documentos;
TServicosImpressaoLoja impressao;

// Every service of the program, in one table: its name, the routine that puts a service of its kind
// in use (as its header names it), how the program puts its live one in place (none: it keeps its
// "not active" default), how the default is put back, and whether the one in use is live.
struct TRegistroServico {
    // Text with accents, stored as UTF-8 and decoded that way by ServicosPrograma.
    const char* Nome;
    // Plain text that the compiler does not compare with the lambdas of the same row, so renaming
    // a setter means changing this string by hand as well.
    const char* Definidor;
    // A plain function pointer accepts only lambdas that capture nothing, which is why the service
    // objects must be reachable by name from the table. This is the one pointer that may be null.
    void (*Define)();
    // Must be filled in every row, even one without Define, because LimpaServicosPrograma calls it
    // without a test.
    void (*Limpa)();
    // Asks through the accessor of the interface rather than the object of this row, so it
    // describes whatever is installed at the time of the call. It too is called without a test.
    bool (*Ativo)();
};

// A new service needs its object above and one row here; the three routines below then include it
// without change. No two rows name the same setter, so a row does not replace what an earlier one
// installed. A row copied from another must have its setter changed in both lambdas and its
// accessor in the third, or it would install one service and report on another.
const TRegistroServico Registro[] = {
    { "Numeração da NFC-e", "DefineNumeracaoNfc", [] { DefineNumeracaoNfc(&numeracaoNfc); },
        [] { DefineNumeracaoNfc(nullptr); }, [] { return NumeracaoNfc().Ativo(); } },
    { "Configurações do sistema", "DefineServicosConfiguracao", [] { DefineServicosConfiguracao(&configuracao); },
        [] { DefineServicosConfiguracao(nullptr); }, [] { return ServicosConfiguracao().Ativo(); } },
    { "Leitor de digitais", "DefineLeitorDigital", [] { DefineLeitorDigital(&leitorDigital); },
        [] { DefineLeitorDigital(nullptr); }, [] { return LeitorDigital().Ativo(); } },
    { "Impressão", "DefineServicosImpressao", [] { DefineServicosImpressao(&impressao); },
        [] { DefineServicosImpressao(nullptr); }, [] { return ServicosImpressao().Ativo(); } },
    { "Componente fiscal", "DefineNotaComponente", [] { DefineNotaComponente(&notaComponente); },
        [] { DefineNotaComponente(nullptr); }, [] { return NotaComponente().Ativo(); } },
    { "Documentos fiscais", "DefineServicosDocumentos", [] { DefineServicosDocumentos(&documentos); },
        [] { DefineServicosDocumentos(nullptr); }, [] { return ServicosDocumentos().Ativo(); } },
    { "Pinpad", "DefineServicosPinpad", [] { DefineServicosPinpad(&pinpad); }, [] { DefineServicosPinpad(nullptr); },
        [] { return ServicosPinpad().Ativo(); } },
    { "Pagamento", "DefineServicosPagamento", [] { DefineServicosPagamento(&pagamento); },
        [] { DefineServicosPagamento(nullptr); }, [] { return ServicosPagamento().Ativo(); } },
    { "Fechamento", "DefineServicosFechamento", [] { DefineServicosFechamento(&fechamento); },
        [] { DefineServicosFechamento(nullptr); }, [] { return ServicosFechamento().Ativo(); } },
    { "Cartões dos pagamentos", "DefineServicosCartao", [] { DefineServicosCartao(&cartao); },
        [] { DefineServicosCartao(nullptr); }, [] { return ServicosCartao().Ativo(); } },
    { "Cartão do documento fiscal", "DefineServicosCartaoNfce", [] { DefineServicosCartaoNfce(&cartaoNfce); },
        [] { DefineServicosCartaoNfce(nullptr); }, [] { return ServicosCartaoNfce().Ativo(); } },
    { "Visor do cliente", "DefineVisorCliente", [] { DefineVisorCliente(&visor); }, [] { DefineVisorCliente(nullptr); },
        [] { return VisorCliente().Ativo(); } },
    { "Comandas", "DefineServicosComandas", [] { DefineServicosComandas(&servicosComandas); },
        [] { DefineServicosComandas(nullptr); }, [] { return ServicosComandas().Ativo(); } },
    { "Delivery", "DefineServicosDelivery", [] { DefineServicosDelivery(&servicosDelivery); },
        [] { DefineServicosDelivery(nullptr); }, [] { return ServicosDelivery().Ativo(); } },
    { "Reimpressão do pedido delivery", "DefineServicosReimpressao", [] { DefineServicosReimpressao(&reimpressao); },
        [] { DefineServicosReimpressao(nullptr); }, [] { return ServicosReimpressao().Ativo(); } },
    { "Descontos da venda", "DefineDescontosVenda", [] { DefineDescontosVenda(&descontos); },
        [] { DefineDescontosVenda(nullptr); }, [] { return DescontosVenda().Ativo(); } },
    { "Fidelidade", "DefineServicosFidelidade", [] { DefineServicosFidelidade(&fidelidade); },
        [] { DefineServicosFidelidade(nullptr); }, [] { return ServicosFidelidade().Ativo(); } },
    { "Caixa", "DefineServicosCaixa", [] { DefineServicosCaixa(&caixa); }, [] { DefineServicosCaixa(nullptr); },
        [] { return ServicosCaixa().Ativo(); } },
    { "Operações do caixa", "DefineServicosOperacoesCaixa", [] { DefineServicosOperacoesCaixa(&operacoesCaixa); },
        [] { DefineServicosOperacoesCaixa(nullptr); }, [] { return ServicosOperacoesCaixa().Ativo(); } },
    { "Atendimento ao cliente", "DefineServicosCliente", [] { DefineServicosCliente(&servicosCliente); },
        [] { DefineServicosCliente(nullptr); }, [] { return ServicosCliente().Ativo(); } },
    { "Interação com o cliente", "DefineServicosInteracao", [] { DefineServicosInteracao(&interacao); },
        [] { DefineServicosInteracao(nullptr); }, [] { return ServicosInteracao().Ativo(); } },
    { "Digital e pinpad da identificação", "DefineRecursosIdentificacao",
        [] { DefineRecursosIdentificacao(&recursosIdentificacao); }, [] { DefineRecursosIdentificacao(nullptr); },
        [] { return RecursosIdentificacao().Ativo(); } },
    { "SAT", "DefineServicosSat", [] { DefineServicosSat(&sat); }, [] { DefineServicosSat(nullptr); },
        [] { return ServicosSat().Ativo(); } },
    { "Cancelamento do CF-e", "DefineServicosCancelamentoSat", [] { DefineServicosCancelamentoSat(&cancelamentoSat); },
        [] { DefineServicosCancelamentoSat(nullptr); }, [] { return ServicosCancelamentoSat().Ativo(); } },
};

} // namespace

// Runs through the table from top to bottom. A row whose Define is null is skipped and its service
// stays as it was; at present every row has one. A second call passes the same addresses again.
void DefineServicosPrograma()
{
    for (const TRegistroServico& servico : Registro)
        if (servico.Define)
            servico.Define();
}

// Passes null to every setter, including those of rows that would have no Define. The service
// objects themselves are not destroyed and can be installed again by DefineServicosPrograma.
void LimpaServicosPrograma()
{
    for (const TRegistroServico& servico : Registro)
        servico.Limpa();
}

// Returns a snapshot in table order, with Ativo read at the moment of the call. Taken before
// DefineServicosPrograma, it describes the defaults; a list kept from then does not change when
// the services are installed.
QList<TServicoPrograma> ServicosPrograma()
{
    QList<TServicoPrograma> servicos;
    // The two texts are decoded differently on purpose. In "Numeração" the letter ç takes two
    // bytes in UTF-8, and fromLatin1 would turn them into two wrong characters; the setter names
    // are pure ASCII, for which fromLatin1 is exact.
    for (const TRegistroServico& servico : Registro)
        servicos.append({ QString::fromUtf8(servico.Nome), QString::fromLatin1(servico.Definidor), servico.Ativo() });
    return servicos;
}
