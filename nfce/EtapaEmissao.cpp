/*
 * Names the steps of issuing a document and reports them to one optional observer. A single table
 * feeds the list of steps and the name lookup. EtapaEmissao calls the stored function directly, so
 * the issuing code waits for it and receives whatever it throws.
 */
#include "nfce/EtapaEmissao.h"

#include "platform/maker/NorvaFls.h"

#include <utility>

namespace {

struct TNomeEtapa {
    TEtapaEmissao Etapa;
    const char* Nome;
};

// The row order is the order of EtapasEmissao. A step without a row is missing from that list and
// is named "?".
const TNomeEtapa Nomes[] = {
    { TEtapaEmissao::GeraDocumento, "GeraDocumento" },
    { TEtapaEmissao::GravaGerada, "GravaGerada" },
    { TEtapaEmissao::TransmiteDocumento, "TransmiteDocumento" },
    { TEtapaEmissao::GravaAutorizada, "GravaAutorizada" },
    { TEtapaEmissao::ConfirmaVenda, "ConfirmaVenda" },
    { TEtapaEmissao::ConsultaProtocolo, "ConsultaProtocolo" },
    { TEtapaEmissao::GravaConsultada, "GravaConsultada" },
    { TEtapaEmissao::GeraContingencia, "GeraContingencia" },
    { TEtapaEmissao::MarcaOnLineContingencia, "MarcaOnLineContingencia" },
    { TEtapaEmissao::GravaContingencia, "GravaContingencia" },
    { TEtapaEmissao::GeraDanfeContingencia, "GeraDanfeContingencia" },
};

std::function<void(TEtapaEmissao)>& Observador()
{
    // A local static is built on first use, so it is ready even when called during static
    // initialisation.
    static std::function<void(TEtapaEmissao)> observador;
    return observador;
}

} // namespace

const QList<TEtapaEmissao>& EtapasEmissao()
{
    static const QList<TEtapaEmissao> etapas = [] {
        QList<TEtapaEmissao> lista;
        for (const TNomeEtapa& nome : Nomes)
            lista << nome.Etapa;
        return lista;
    }();
    return etapas;
}

const char* NomeEtapaEmissao(TEtapaEmissao etapa)
{
    for (const TNomeEtapa& nome : Nomes) {
        if (nome.Etapa == etapa)
            return nome.Nome;
    }
    return "?";
}

void EtapaEmissao(TEtapaEmissao etapa)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (Observador())
        Observador()(etapa);
}

void DefineObservadorEmissao(std::function<void(TEtapaEmissao)> observador)
{
    // Replaces the previous observer; an empty function turns reporting off.
    Observador() = std::move(observador);
}
