#pragma once
// The service-status request (consStatServ), written by plain concatenation.

#include "fiscal/model/TiposIdentificacao.h"

#include <QString>

class TConsStatServ {
public:
    // ANameSpace is the namespace attribute text (xmlns="..."); AtagGrupoMsg the suffix of the tag.
    TConsStatServ(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg, bool AGerarcUF);

    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    int cUF = 0;

    QString GerarXML() const;
    // The current time "yyyymmddhhnnss" + "-ped-sta.xml".
    QString ObterNomeArquivo() const;

private:
    QString versao_;
    QString nameSpace_;
    QString tagGrupoMsg_;
    bool gerarcUF_;
};
