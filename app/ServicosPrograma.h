#pragma once
// The services through which the lower areas reach the areas above them or not built yet, as the
// program composes them, all from one table: DefineServicosPrograma puts the program's live services
// in place (the others keep their "not active" defaults), once, when the modules are created.

#include <QList>
#include <QString>

void DefineServicosPrograma();
// Puts every service's default back.
void LimpaServicosPrograma();

// Each service of the program with whether the one in use is live.
struct TServicoPrograma {
    QString Nome;
    QString Definidor; // the routine that puts a service of its kind in use (DefineServicosImpressao, ...)
    bool Ativo = false;
};
QList<TServicoPrograma> ServicosPrograma();
