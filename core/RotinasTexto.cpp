#include "core/RotinasTexto.h"

#include "core/TErroConversao.h"
#include "platform/os/FormatoRegional.h"

namespace {

// The accented letters and their plain letters, position by position.
const char16_t kAcentuadas[] = u"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ";
const char16_t kSemAcento[] = u"aaeouaoaeioucuAAEOUAOAEIOUCU";
static_assert(sizeof(kAcentuadas) == sizeof(kSemAcento), "one plain letter per accented letter");

bool Digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool LetraAscii(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

QString CompletaEspacos(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    return texto.left(largura).leftJustified(largura, u' ');
}

QString MontaChaveValor(const QString& chave, const QString& valor)
{
    return u'{' + chave + u':' + valor + u'}';
}

QString LeChaveValor(const QString& chave, const QString& texto)
{
    const QString marcador = u'{' + chave + u':';
    const qsizetype inicio = texto.indexOf(marcador);
    if (inicio < 0)
        return QString();
    const qsizetype valor = inicio + marcador.size();
    const qsizetype fim = texto.indexOf(u'}', valor);
    if (fim < 0)
        return QString();
    return texto.mid(valor, fim - valor);
}

QString RemoveAcentos(const QString& texto)
{
    const QStringView acentuadas(kAcentuadas);
    QString resultado = texto;
    for (QChar& c : resultado) {
        const qsizetype i = acentuadas.indexOf(c);
        if (i >= 0)
            c = QChar(kSemAcento[i]);
    }
    return resultado;
}

QString SoAlfanumericos(const QString& texto)
{
    QString resultado;
    for (QChar c : texto)
        if (Digito(c) || LetraAscii(c))
            resultado += c;
    return resultado;
}

QString SoNumeros(const QString& texto)
{
    QString resultado;
    for (QChar c : texto)
        if (Digito(c))
            resultado += c;
    return resultado;
}

QString RemoveAspas(const QString& texto)
{
    QString resultado = texto;
    resultado.remove(u'"');
    resultado.remove(u'\'');
    return resultado;
}

bool EmailValido(const QString& texto)
{
    return texto.contains(u'@') && texto.contains(u'.') && texto.size() > 8;
}

QChar SeparadorDecimal()
{
    // The terminal formats numbers the Brazilian way whatever the machine's locale.
    return u',';
}

QString AjustaSeparadorDecimal(const QString& texto)
{
    const QChar separador = SeparadorDecimal();
    QString resultado = texto;
    if (separador == u',') {
        const qsizetype i = resultado.indexOf(u'.');
        if (i >= 0)
            resultado[i] = u',';
    } else if (separador == u'.') {
        const qsizetype i = resultado.indexOf(u',');
        if (i >= 0)
            resultado[i] = u'.';
    }
    return resultado;
}

double TextoParaValor(const QString& texto)
{
    const QString ajustado = AjustaSeparadorDecimal(texto).trimmed();
    double valor = 0.0;
    if (!TryStrToFloat(ajustado, valor))
        throw TErroConversao(QStringLiteral("'%1' não é um valor numérico válido").arg(ajustado).toStdString());
    return valor;
}
