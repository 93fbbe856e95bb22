#include "resources/TabelaServicosSefaz.h"

#include <QFile>

bool LeTabelaServicosSefaz(const QString& nome, QByteArray& conteudo)
{
    // The tables are compiled into this static library; naming their initialiser keeps the linker
    // from dropping them.
    Q_INIT_RESOURCE(VEZuNFeServicos);
    conteudo.clear();
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')))
        return false;
    QFile arquivo(QStringLiteral(":/servicos/") + nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    conteudo = arquivo.readAll();
    return true;
}
