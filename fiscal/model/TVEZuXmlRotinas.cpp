/*
 * Turns the text of XML nodes and attributes into typed values. ObterConteudoTag chooses the
 * conversion by code and hands integers, decimals and dates to Inteiro, Decimal and
 * TextoParaDataHoraXml, while the signature and CNPJ/CPF readers look up child elements and take
 * their text. A null node or attribute counts as an empty one, so optional elements need no test
 * before the call. Texts refused by the integer or date conversion surface as EConvertError.
 */
#include "fiscal/model/TVEZuXmlRotinas.h"

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TextoFiscal.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void Invalido(const QString& texto)
{
    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

QTime Hora(const QString& texto, const QString& original)
{
    if (texto.isEmpty())
        return QTime(0, 0);
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const auto m = re.match(texto);
    if (!m.hasMatch())
        Invalido(original);
    // Without seconds the third capture is empty and toInt gives 0, so 08:30 is read as 08:30:00.
    // The pattern lets 25:10 through; the isValid test refuses it.
    const QTime hora(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!hora.isValid())
        Invalido(original);
    return hora;
}

QVariant Inteiro(const QString& texto, bool longo, const TVEZuXmlNode* no)
{
    qint64 valor = 0;
    // Only the out-of-limit outcome raises here; any other returns what LeInteiro left in valor.
    if (LeInteiro(texto, longo, valor) == TLeituraInteiro::ForaDoLimite)
        throw EConvertError(
            QStringLiteral("Node <") + no->Name() + QStringLiteral("> com conteúdo inválido. ") + texto);
    return longo ? QVariant(valor) : QVariant(static_cast<int>(valor));
}

double Decimal(const QString& texto, int casas, bool inteiroComCasas)
{
    double valor = 0;
    if (inteiroComCasas)
        LeDecimalImplicito(texto, casas, valor);
    else
        LeDecimal(texto, valor);
    return valor;
}

const TVEZuXmlNode* Filho(const TVEZuXmlNode* no, const char* nome)
{
    // Passing null through lets LerSignature nest lookups without testing each level.
    return no ? no->Childrens().FindAnyNs(QString::fromLatin1(nome)) : nullptr;
}

QString Texto(const TVEZuXmlNode* no)
{
    return no ? no->Content() : QString();
}

} // namespace

QDateTime TextoParaDataHoraXml(const QString& Texto, const QString& Formato)
{
    QString t = Texto.trimmed().toUpper();
    if (t.isEmpty())
        return QDateTime();
    if (t.endsWith('Z'))
        t.chop(1);
    QString data = t;
    QString hora;
    qsizetype separador = -1;
    for (qsizetype i = 0; i < t.size() && separador < 0; ++i) {
        if (t.at(i) == u'T' || t.at(i) == u' ')
            separador = i;
    }
    if (separador >= 0) {
        data = t.left(separador);
        hora = t.mid(separador + 1).trimmed();
    } else if (t.contains(':') && !t.contains('/') && !t.contains('-')) {
        // A time alone, such as 08:30, leaves the date part empty and so falls on 30/12/1899.
        data.clear();
        hora = t;
    }
    data.replace('-', '/');
    // Fractions of a second and a UTC offset after the time are not part of the value.
    static const QRegularExpression resto(QStringLiteral("(\\.\\d+)?([+-]\\d{2}:?\\d{2})?$"));
    // 10:20:30.123-03:00 becomes 10:20:30; the offset is dropped, not applied, so the clock time
    // stays as written.
    if (!hora.isEmpty())
        hora.remove(resto);

    QDate dia(1899, 12, 30);
    if (!data.isEmpty()) {
        const QStringList partes = data.split('/');
        const QStringList ordem = Formato.trimmed().toUpper().split('/');
        if (partes.size() != 3 || ordem.size() != 3)
            Invalido(Texto);
        int ano = -1, mes = -1, diaMes = -1;
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const int valor = partes.at(i).toInt(&ok);
            if (!ok)
                Invalido(Texto);
            // The first letter of each format part says what the number is: 10/05/2024 under
            // DD/MM/YYYY gives day 10, month 5, year 2024.
            if (ordem.at(i).startsWith('Y'))
                ano = valor;
            else if (ordem.at(i).startsWith('M'))
                mes = valor;
            else if (ordem.at(i).startsWith('D'))
                diaMes = valor;
        }
        // Must come before the validity check: QDate has no year 0, so 0000-00-00 would raise
        // instead of giving a null date-time.
        if (ano == 0)
            return QDateTime();
        dia = QDate(ano, mes, diaMes);
        if (!dia.isValid())
            Invalido(Texto);
    }
    return QDateTime(dia, Hora(hora, Texto));
}

QString ObterConteudoAtributo(const TVEZuXmlAttribute* AAttribute)
{
    return AAttribute ? AAttribute->Content().trimmed() : QString();
}

QVariant ObterConteudoTag(const TVEZuXmlNode* ANode, int ATipo)
{
    const QString c = ANode ? ANode->Content().trimmed() : QString();
    // A null node makes c empty, and the conversions that dereference ANode run only when vazio is
    // false.
    const bool vazio = c.isEmpty();
    switch (ATipo) {
    case 0:
    case 5:
    case 20:
    case 21:
        return c;
    case 1:
        return vazio ? QVariant(0) : Inteiro(c, false, ANode);
    case 2:
        return vazio ? QVariant(qint64(0)) : Inteiro(c, true, ANode);
    case 3:
    case 4:
    case 15:
    case 18:
        return TextoParaDataHoraXml(c, QStringLiteral("YYYY/MM/DD"));
    case 14:
        // Cut by position: 12:34:56 gives 12, 34 and 56 from offsets 0, 3 and 6. Code 16 has no
        // separators, hence its offsets 0, 2 and 4.
        return vazio ? QTime(0, 0) : QTime(c.mid(0, 2).toInt(), c.mid(3, 2).toInt(), c.mid(6, 2).toInt());
    case 16:
        return vazio ? QTime(0, 0) : QTime(c.mid(0, 2).toInt(), c.mid(2, 2).toInt(), c.mid(4, 2).toInt());
    case 17:
        return TextoParaDataHoraXml(c, QStringLiteral("DD/MM/YYYY"));
    case 19:
        return !vazio && c.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    case 22:
        return TextoParaDataHoraXml(c, QStringLiteral("MM/DD/YYYY"));
    default:
        break;
    }
    if (ATipo >= 6 && ATipo <= 13) {
        // Indexed by the code minus 6: code 8 takes entry 2, which is 4 decimals, and code 13 the
        // last, 10. The count matters only when FloatIsIntString is set; Decimal ignores it
        // otherwise.
        static const int casas[] = { 2, 3, 4, 5, 6, 7, 8, 10 };
        return vazio ? 0.0 : Decimal(c, casas[ATipo - 6], ANode->FloatIsIntString);
    }
    throw EConvertError(QStringLiteral("Node <") + (ANode ? ANode->Name() : QString())
        + QStringLiteral("> com conteúdo inválido. ") + c);
}

QString ObterCNPJCPF(const TVEZuXmlNode* ANode)
{
    if (!ANode)
        return QString();
    const QString cnpj = Texto(ANode->Childrens().Find(QStringLiteral("CNPJ"))).trimmed();
    // The text is trimmed before the test, so a CNPJ element holding only blanks also falls back
    // to CPF.
    return cnpj.isEmpty() ? Texto(ANode->Childrens().Find(QStringLiteral("CPF"))).trimmed() : cnpj;
}

TVEZuTipoAmbiente StrToVEZuTipoAmbiente(bool& ok, const QString& s)
{
    ok = true;
    if (s.compare(QLatin1String("1"), Qt::CaseInsensitive) == 0)
        return TVEZuTipoAmbiente::taProducao;
    if (s.compare(QLatin1String("2"), Qt::CaseInsensitive) == 0)
        return TVEZuTipoAmbiente::taHomologacao;
    // The value returned with ok false is the same as for "1", so callers must test ok before
    // using it.
    ok = false;
    return TVEZuTipoAmbiente::taProducao;
}

void LerSignature(const TVEZuXmlNode* ANode, TSignature& ASignature)
{
    // A null element leaves ASignature untouched, whereas a missing child overwrites its field
    // with an empty text.
    if (!ANode)
        return;
    const TVEZuXmlNode* info = Filho(ANode, "SignedInfo");
    const TVEZuXmlNode* referencia = Filho(info, "Reference");
    ASignature.URI
        = referencia ? ObterConteudoAtributo(referencia->Attributes().GetItem(QStringLiteral("URI"))) : QString();
    ASignature.DigestValue = Texto(Filho(referencia, "DigestValue"));
    ASignature.SignatureValue = Texto(Filho(ANode, "SignatureValue"));
    ASignature.X509Certificate = Texto(Filho(Filho(Filho(ANode, "KeyInfo"), "X509Data"), "X509Certificate"));
}
