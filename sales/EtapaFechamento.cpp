/*
 * Ties each closing step to its printable name in one table, whose row order is also the order of
 * the steps, and passes each reported step to a single replaceable watcher. EtapasFechamento
 * copies the steps from the table and NomeEtapaFechamento searches the same rows, so list and
 * names cannot drift apart. EtapaFechamento does not consult the table: it calls whatever
 * DefineObservadorFechamento last stored, and returns only when that call has ended. With no
 * watcher stored, a report has no effect.
 */
#include "sales/EtapaFechamento.h"

#include <utility>

namespace {

// One row per step. A step added to the enumeration needs its row here too, at the place where it
// runs, or it is absent from the list and its name comes back as "?".
struct TNomeEtapa {
    TEtapaFechamento Etapa;
    // Points to a string literal, so the pointer that NomeEtapaFechamento returns stays valid for
    // the whole run and must not be freed.
    const char* Nome;
};

// In the order the closing runs them.
const TNomeEtapa Nomes[] = {
    { TEtapaFechamento::RegistraInicio, "RegistraInicio" },
    { TEtapaFechamento::AjustaPainelTroco, "AjustaPainelTroco" },
    { TEtapaFechamento::ZeraTrocoResidual, "ZeraTrocoResidual" },
    { TEtapaFechamento::VerificaLimiteTroco, "VerificaLimiteTroco" },
    { TEtapaFechamento::VerificaAutorizacao, "VerificaAutorizacao" },
    { TEtapaFechamento::AutorizaDescontos, "AutorizaDescontos" },
    { TEtapaFechamento::VerificaTrocoFormas, "VerificaTrocoFormas" },
    { TEtapaFechamento::VerificaCartaoPix, "VerificaCartaoPix" },
    { TEtapaFechamento::PedeFicha, "PedeFicha" },
    { TEtapaFechamento::LimpaCartaoPos, "LimpaCartaoPos" },
    { TEtapaFechamento::IdentificaBandeira, "IdentificaBandeira" },
    { TEtapaFechamento::ConfirmaVenda, "ConfirmaVenda" },
    { TEtapaFechamento::DefineTelaEnvio, "DefineTelaEnvio" },
    { TEtapaFechamento::DebitaPrePago, "DebitaPrePago" },
    { TEtapaFechamento::DoaTroco, "DoaTroco" },
    { TEtapaFechamento::ValidaComandas, "ValidaComandas" },
    { TEtapaFechamento::LimpaEstadoTef, "LimpaEstadoTef" },
    { TEtapaFechamento::PagaTef, "PagaTef" },
    { TEtapaFechamento::CobraPix, "CobraPix" },
    { TEtapaFechamento::ExibeQrCodeInteracao, "ExibeQrCodeInteracao" },
    { TEtapaFechamento::AplicaDescontoPromocao, "AplicaDescontoPromocao" },
    { TEtapaFechamento::AplicaPrecoCliente, "AplicaPrecoCliente" },
    { TEtapaFechamento::LancaValoresTef, "LancaValoresTef" },
    { TEtapaFechamento::RegistraRecebimento, "RegistraRecebimento" },
    { TEtapaFechamento::CalculaTributos, "CalculaTributos" },
    { TEtapaFechamento::GravaVendaNaoConfirmada, "GravaVendaNaoConfirmada" },
    { TEtapaFechamento::EmiteDocumento, "EmiteDocumento" },
    { TEtapaFechamento::VerificaEmissao, "VerificaEmissao" },
    { TEtapaFechamento::ConcluiVenda, "ConcluiVenda" },
    { TEtapaFechamento::FinalizaFechamento, "FinalizaFechamento" },
    { TEtapaFechamento::MarcaVendaConfirmada, "MarcaVendaConfirmada" },
    { TEtapaFechamento::GravaDadosFiscais, "GravaDadosFiscais" },
    { TEtapaFechamento::AvisaTerminalCliente, "AvisaTerminalCliente" },
    { TEtapaFechamento::ImprimeVendaPrazo, "ImprimeVendaPrazo" },
    { TEtapaFechamento::BaixaVouchers, "BaixaVouchers" },
    { TEtapaFechamento::LimpaEstadoVenda, "LimpaEstadoVenda" },
    { TEtapaFechamento::ConfirmaTransacoesTef, "ConfirmaTransacoesTef" },
    { TEtapaFechamento::GravaCartaoPos, "GravaCartaoPos" },
    { TEtapaFechamento::GravaDadosDocumento, "GravaDadosDocumento" },
    { TEtapaFechamento::BaixaPedidoDelivery, "BaixaPedidoDelivery" },
    { TEtapaFechamento::GravaFicha, "GravaFicha" },
    { TEtapaFechamento::GeraValeTroco, "GeraValeTroco" },
    { TEtapaFechamento::OfereceVoucherAutomatico, "OfereceVoucherAutomatico" },
    { TEtapaFechamento::SomaTotaisCaixa, "SomaTotaisCaixa" },
    { TEtapaFechamento::AtualizaCliente, "AtualizaCliente" },
    { TEtapaFechamento::RateiaDescontos, "RateiaDescontos" },
    { TEtapaFechamento::RegistraCompraParceiro, "RegistraCompraParceiro" },
    { TEtapaFechamento::PontuaFidelidade, "PontuaFidelidade" },
    { TEtapaFechamento::MarcaExportacao, "MarcaExportacao" },
    { TEtapaFechamento::GravaFinalizacao, "GravaFinalizacao" },
    { TEtapaFechamento::EnviaDanfeInteracao, "EnviaDanfeInteracao" },
    { TEtapaFechamento::ImprimeDanfe, "ImprimeDanfe" },
    { TEtapaFechamento::ImprimeTef, "ImprimeTef" },
    { TEtapaFechamento::ImprimePix, "ImprimePix" },
    { TEtapaFechamento::ImprimeReciboPrePago, "ImprimeReciboPrePago" },
    { TEtapaFechamento::ImprimeSenha, "ImprimeSenha" },
    { TEtapaFechamento::MostraObsEntrega, "MostraObsEntrega" },
    { TEtapaFechamento::ImprimeCartaoPos, "ImprimeCartaoPos" },
    { TEtapaFechamento::ImprimeComprovanteVendedor, "ImprimeComprovanteVendedor" },
    { TEtapaFechamento::ImprimeTrocoSolidario, "ImprimeTrocoSolidario" },
    { TEtapaFechamento::ImprimeComandasQuitadas, "ImprimeComandasQuitadas" },
    { TEtapaFechamento::ImprimeCupomPromocao, "ImprimeCupomPromocao" },
    { TEtapaFechamento::ImprimeFichasProduto, "ImprimeFichasProduto" },
    { TEtapaFechamento::AbreProximoCupom, "AbreProximoCupom" },
};

// The single slot for the watcher, empty at first. It is returned by reference so that the setter
// assigns to the same object that the reporter calls.
std::function<void(TEtapaFechamento)>& Observador()
{
    static std::function<void(TEtapaFechamento)> observador;
    return observador;
}

} // namespace

const QList<TEtapaFechamento>& EtapasFechamento()
{
    // Built from the table on the first call and then kept, so later calls return the same list.
    static const QList<TEtapaFechamento> etapas = [] {
        QList<TEtapaFechamento> lista;
        for (const TNomeEtapa& nome : Nomes)
            lista << nome.Etapa;
        return lista;
    }();
    return etapas;
}

const char* NomeEtapaFechamento(TEtapaFechamento etapa)
{
    // Searched by value because the step numbers have gaps and are not positions: PagaTef is 21
    // but stands in the 18th row.
    for (const TNomeEtapa& nome : Nomes) {
        if (nome.Etapa == etapa)
            return nome.Nome;
    }
    // Reached by a value without a row, such as 4 cast to the type; the caller still gets text and
    // not a null pointer.
    return "?";
}

void EtapaFechamento(TEtapaFechamento etapa)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test. An exception
    // raised by the watcher is not caught here and passes to the code that reported the step.
    if (Observador())
        Observador()(etapa);
}

// The new watcher replaces the former one; nullptr arrives as an empty function and so turns the
// reports off.
void DefineObservadorFechamento(std::function<void(TEtapaFechamento)> observador)
{
    Observador() = std::move(observador);
}
