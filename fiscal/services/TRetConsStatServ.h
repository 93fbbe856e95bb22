#pragma once
// The answer of the service status (retConsStatServ), read from its parsed tree.

#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString& AtagGrupoMsg = QString());

    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int tMed = 0; // seconds
    QDateTime dhRetorno;
    QString xObs;
    QString XmlRetorno; // the answer text

    // False for an empty text and when reading raised; true otherwise (also for a root without
    // any of the fields).
    bool LerXml();

private:
    QString tagGrupoMsg_;
};
