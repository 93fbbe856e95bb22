#include "core/TextoImpressao.h"

#include <algorithm>

namespace {

bool Controle(QChar c)
{
    // Covers the C0 and C1 control ranges and DEL.
    return c.category() == QChar::Other_Control;
}

} // namespace

QString EscapaTagsImpressao(const QString& dado)
{
    const auto sensivel = [](QChar c) { return c == QLatin1Char('<') || Controle(c); };
    // Most data needs no change and is returned without building a new text.
    if (std::none_of(dado.cbegin(), dado.cend(), sensivel))
        return dado;
    QString texto = dado;
    // Replaces one for one, so the length stays the same: "A<B" still has 3 characters.
    for (QChar& c : texto) {
        if (c == QLatin1Char('<'))
            c = MenorDadoImpressao;
        else if (Controle(c))
            c = QLatin1Char(' ');
    }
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
    resolvido.replace(MenorDadoImpressao, decodificaTags ? QString::fromLatin1(MenorDadoComoTag) : QStringLiteral("<"));
    return resolvido;
}
