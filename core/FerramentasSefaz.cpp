#include "core/FerramentasSefaz.h"

#include "core/RegistrosSistema.h"

#include <QRegularExpression>

namespace {

// The digits among the `tamanho` characters after the first `marca`; empty when the mark is missing.
// With `espacoOpcional` one blank after the mark is skipped when present.
QString DigitosApos(const QString& texto, const QString& marca, int tamanho, bool espacoOpcional = false)
{
    const qsizetype posicao = texto.indexOf(marca);
    if (posicao < 0)
        return QString();
    qsizetype inicio = posicao + marca.size();
    if (espacoOpcional && inicio < texto.size() && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    QString digitos;
    for (const QChar c : texto.mid(inicio, tamanho)) {
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
    }
    return digitos;
}

int Numero(const QString& digitos, int padrao)
{
    bool ok = false;
    const int numero = digitos.toInt(&ok);
    return ok ? numero : padrao;
}

} // namespace

int LeCStat(const QString& resposta)
{
    static const QRegularExpression espacoNFe(
        QStringLiteral("\\s+xmlns(:\\w+)?\\s*=\\s*[\"']http://www\\.portalfiscal\\.inf\\.br/nfe[\"']"));
    QString texto = resposta;
    texto.remove(espacoNFe);
    return Numero(DigitosApos(texto, QStringLiteral("<cStat>"), 3), -1);
}

void LeProtNFe(const QString& resposta)
{
    RetornoSefaz = TRetornoSefaz {};
    qsizetype inicio = resposta.indexOf(QStringLiteral("<protNFe"));
    if (inicio < 0)
        inicio = 0;
    const qsizetype fim = resposta.indexOf(QStringLiteral("</protNFe>"), inicio);
    const QString protocolo = resposta.mid(inicio, fim < 0 ? -1 : fim - inicio);

    RetornoSefaz.Cod_status = Numero(DigitosApos(protocolo, QStringLiteral("<cStat>"), 3), 0);
    RetornoSefaz.Chave = DigitosApos(protocolo, QStringLiteral("<chNFe>"), 44);
    if (RetornoSefaz.Cod_status == 539)
        RetornoSefaz.Chave539 = DigitosApos(protocolo, QStringLiteral("[chNFe:"), 44, true);
    // The tax authorities write "[nRec:" with or without a blank after the colon.
    RetornoSefaz.Protocolo539 = DigitosApos(protocolo, QStringLiteral("[nRec:"), 15, true);
}
