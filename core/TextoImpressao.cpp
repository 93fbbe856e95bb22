#include "core/TextoImpressao.h"

QString EscapaTagsImpressao(const QString& dado)
{
    if (!dado.contains(QLatin1Char('<')))
        return dado;
    QString texto = dado;
    texto.replace(QLatin1Char('<'), MenorDadoImpressao);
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

QString ResolveDadosImpressao(const QString& texto, bool decodificaTags)
{
    if (!texto.contains(MenorDadoImpressao))
        return texto;
    QString resolvido = texto;
    resolvido.replace(
        MenorDadoImpressao, decodificaTags ? QStringLiteral("<ignorar_tags><</ignorar_tags>") : QStringLiteral("<"));
    return resolvido;
}
