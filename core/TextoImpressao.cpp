#include "core/TextoImpressao.h"

QString EscapaTagsImpressao(const QString& dado)
{
    if (!dado.contains(QLatin1Char('<')))
        return dado;
    QString texto = dado;
    texto.replace(QLatin1String("<"), QLatin1String("<ignorar_tags><</ignorar_tags>"));
    return texto;
}

QStringList EscapaTagsImpressao(const QStringList& dados)
{
    QStringList linhas;
    linhas.reserve(dados.size());
    for (const QString& dado : dados)
        linhas << EscapaTagsImpressao(dado);
    return linhas;
}
