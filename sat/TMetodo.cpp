/*
 * Writes the XML envelope of an Integrador command through a generator. GerarMetodo leaves the
 * component, method and optional parameter groups open, and FinalizarMetodo closes them in reverse
 * order, so the content of the method must be written between the two calls. The constructor and
 * parameter writers each produce a complete group that is closed before they return.
 */
#include "sat/TMetodo.h"

#include "fiscal/model/TGerador.h"

void TMetodo::GerarMetodo(int Valor, const QString& Componente, const QString& Metodo)
{
    gerador_.wGrupo("Integrador");
    gerador_.wGrupo("Identificador");
    gerador_.wCampo(TnfTipoCampo::tcStr, "", "Valor", 1, 99, 1, QString::number(Valor), "Valor do Identificador");
    gerador_.wGrupo("/Identificador");
    gerador_.wGrupo("Componente" + AtributoXML("Nome", Componente));
    gerador_.wGrupo("Metodo" + AtributoXML("Nome", Metodo));
    if (AdicionarParametros)
        gerador_.wGrupo("Parametros");
}

void TMetodo::FinalizarMetodo()
{
    // AdicionarParametros must not change between GerarMetodo and this call, or the group would be
    // closed without being opened, or left open.
    if (AdicionarParametros)
        gerador_.wGrupo("/Parametros");
    gerador_.wGrupo("/Metodo");
    gerador_.wGrupo("/Componente");
    gerador_.wGrupo("/Integrador");
}

void TConstrutor::GerarConstructor(const QString& Nome, const QString& Valor)
{
    gerador_.wGrupo("Construtor");
    gerador_.wGrupo("Parametros");
    gerador_.wGrupo("Parametro");
    gerador_.wCampo(TnfTipoCampo::tcStr, "", "Nome", 1, 99, 1, Nome, "Nome do Construtor");
    gerador_.wCampo(TnfTipoCampo::tcStr, "", "Valor", 1, 99, 1, Valor, "Valor do Construtor");
    gerador_.wGrupo("/Parametro");
    gerador_.wGrupo("/Parametros");
    gerador_.wGrupo("/Construtor");
}

void TParametro::GerarParametro(const QString& Nome, const QString& Valor, bool ParseTextoXML)
{
    gerador_.wGrupo("Parametro");
    gerador_.wCampo(TnfTipoCampo::tcStr, "", "Nome", 1, 99, 1, Nome, "Nome do Parâmetro");
    gerador_.wCampo(TnfTipoCampo::tcStr, "", "Valor", 1, 99, 1, Valor, "Valor do Parâmetro", ParseTextoXML);
    gerador_.wGrupo("/Parametro");
}
