#include "resources/TabelaMunicipios.h"

#include <QFile>

QByteArray TabelaMunicipiosIBGE()
{
    // The table is compiled into this static library; naming its initialiser keeps the linker
    // from dropping it.
    Q_INIT_RESOURCE(MunicipiosIBGE);
    QFile arquivo(QStringLiteral(":/ibge/MunicipiosIBGE.txt"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}
