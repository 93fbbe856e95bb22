#include "fiscal/services/RotinasIni.h"

#include "fiscal/model/EConvertError.h"
#include "platform/os/CodePage.h"
#include "platform/security/EVEZuDFeException.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace {

QString TrocaEscapes(const QString& texto)
{
    static const QRegularExpression escape(QStringLiteral("\\\\x([0-9A-Fa-f]{2})"));
    QString resultado;
    qsizetype inicio = 0;
    auto it = escape.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        resultado += texto.mid(inicio, m.capturedStart() - inicio);
        resultado += QChar(m.captured(1).toUShort(nullptr, 16));
        inicio = m.capturedEnd();
    }
    return resultado + texto.mid(inicio);
}

QString TextoDoArquivo(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? DeWindows1252(bytes) : texto;
}

} // namespace

TIniFile LerIniTextoOuArquivo(const QString& texto)
{
    if (texto.contains('[') && texto.contains(']') && texto.contains('='))
        return TIniFile::DeTexto(TrocaEscapes(texto));
    if (texto.isEmpty() || (texto.contains('<') && texto.contains('>')) || texto.size() >= 255)
        throw EVEZuDFeException(QStringLiteral("String INI informada não é válida."));
    QFile arquivo(texto);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        throw EVEZuDFeException(QStringLiteral("Arquivo: %1 não encontrado.").arg(texto));
    return TIniFile::DeTexto(TextoDoArquivo(arquivo.readAll()));
}

double TextoParaNumeroDef(const QString& texto, double padrao)
{
    QString t = texto.trimmed();
    t.replace(',', '.');
    const qsizetype ultimo = t.lastIndexOf('.');
    if (ultimo >= 0)
        t = t.left(ultimo).remove('.') + t.mid(ultimo);
    bool ok = false;
    const double valor = t.toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : padrao;
}

QDateTime TextoIniParaDataHora(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return {};
    static const QRegularExpression fuso(QStringLiteral("(Z|[+-]\\d{2}:?\\d{2})$"));
    static const QRegularExpression formato(QStringLiteral(
        "^(\\d{1,4})[/.-](\\d{1,2})[/.-](\\d{1,4})(?:[ T](\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.\\d+)?)?)?$"));
    if (t.size() > 10) // a designator only ever follows a time
        t.remove(fuso);
    const auto m = formato.match(t.trimmed());
    QDateTime momento;
    if (m.hasMatch()) {
        const bool iso = m.captured(1).size() == 4;
        const int ano = (iso ? m.captured(1) : m.captured(3)).toInt();
        const QDate data(ano, m.captured(2).toInt(), (iso ? m.captured(3) : m.captured(1)).toInt());
        const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if ((iso || m.captured(3).size() == 4) && data.isValid() && hora.isValid())
            momento = QDateTime(data, hora);
    }
    if (!momento.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
    return momento;
}

QString DataHoraParaTextoBr(const QDateTime& momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString NumeroParaTextoIni(double valor)
{
    if (valor == 0)
        return QStringLiteral("0");
    return QString::number(valor, 'g', 15);
}

QString DataParaTextoIni(const QDateTime& momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("0");
}

QString DataHoraParaTextoIni(const QDateTime& momento)
{
    if (!momento.isValid())
        return QStringLiteral("0");
    return momento.time() == QTime(0, 0) ? DataParaTextoIni(momento) : DataHoraParaTextoBr(momento);
}
