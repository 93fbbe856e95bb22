#pragma once
// The services through which the lower areas reach the areas above them or not built yet, as the
// program composes them: DefineServicosPrograma puts the program's live services in place (the
// others keep their "not active" defaults), once, when the modules are created.

#include <QList>
#include <QString>

void DefineServicosPrograma();

// Each service of the program with whether the one in use is live.
struct TServicoPrograma {
    QString Nome;
    bool Ativo = false;
};
QList<TServicoPrograma> ServicosPrograma();
