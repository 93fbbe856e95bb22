// The TXT rendering of the tag writer: it acts only when a TXT layout is loaded. A layout line is
// "<group id>" followed by the record text, in which every field place is "|" + NAME + "¨".

#include "fiscal/model/TGerador.h"

#include <QRegularExpression>

namespace {

const QChar kMarca(0x00A8); // "¨" closes a field place that is still empty

QStringList Linhas(const QString& texto)
{
    QStringList linhas = texto.split('\r');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString Juntas(const QStringList& linhas, const QString& separador)
{
    return linhas.isEmpty() ? QString() : linhas.join(separador) + separador;
}

} // namespace

void TGerador::gtNivel(const QString& ID)
{
    IDNivel = ID.toUpper();
    if (LayoutArquivoTXT.isEmpty() || ID.isEmpty())
        return;
    const QString marca = '<' + IDNivel + '>';
    for (const QString& linha : std::as_const(LayoutArquivoTXT))
        if (linha.toUpper().contains(marca))
            ArquivoFormatoTXT += linha + '\r';
}

void TGerador::gtCampo(const QString& Tag, const QString& ConteudoProcessado)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    const QString nivel = '<' + IDNivel + '>';
    const QString lugar = '|' + Tag.trimmed().toUpper() + kMarca;
    QStringList linhas = Linhas(ArquivoFormatoTXT);
    for (QString& linha : linhas) {
        if (!linha.contains(nivel) || !linha.toUpper().contains(lugar))
            continue;
        const qsizetype p = linha.indexOf(lugar);
        if (p >= 0)
            linha.replace(p, lugar.size(), '|' + ConteudoProcessado);
    }
    ArquivoFormatoTXT = Juntas(linhas, QStringLiteral("\r"));
}

void TGerador::gtAjustarRegistros(const QString& ID)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    static const QRegularExpression reLugar(QStringLiteral("\\|[^|\\x{00A8}]*\\x{00A8}"));
    QStringList lugares;
    for (const QString& modelo : std::as_const(LayoutArquivoTXT)) {
        auto it = reLugar.globalMatch(modelo);
        while (it.hasNext()) {
            const QString lugar = it.next().captured(0);
            if (!lugares.contains(lugar))
                lugares.append(lugar);
        }
    }

    QStringList resultado;
    for (QString linha : Linhas(ArquivoFormatoTXT)) {
        if (linha.contains(kMarca) && LayoutArquivoTXT.contains(linha))
            continue; // a record that received no value
        const qsizetype id = linha.indexOf(QLatin1String("^ID^"), 1);
        if (id > 0)
            linha.replace(id, 4, ID);
        for (const QString& lugar : std::as_const(lugares)) {
            const qsizetype p = linha.indexOf(lugar);
            if (p >= 0)
                linha.replace(p, lugar.size(), QStringLiteral("|"));
        }
        const qsizetype fimGrupo = linha.indexOf('>');
        if (fimGrupo >= 0) {
            linha = linha.mid(fimGrupo + 1).trimmed();
            const qsizetype barra = linha.indexOf('|');
            const QString registro = barra >= 0 ? linha.left(barra) : linha;
            if (registro.size() >= 3 && registro.compare(QLatin1String("NOTA FISCAL"), Qt::CaseInsensitive) != 0
                && !registro.back().isDigit())
                linha.replace(0, registro.size(), registro.left(registro.size() - 1) + registro.back().toLower());
        }
        resultado.append(linha);
    }
    ArquivoFormatoTXT = Juntas(resultado, QStringLiteral("\r\n"));
}
