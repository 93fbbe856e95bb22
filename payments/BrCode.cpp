#include "payments/BrCode.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace {

const QString GuiPix = QStringLiteral("br.gov.bcb.pix");

using TCampos = QList<QPair<int, QString>>;

// The fields of a text of TLV fields; false when one is cut short or its id or length is no number.
bool LeCampos(const QString& texto, TCampos& campos)
{
    campos.clear();
    qsizetype i = 0;
    while (i < texto.size()) {
        if (i + 4 > texto.size())
            return false;
        bool idOk = false;
        bool tamanhoOk = false;
        const int id = texto.mid(i, 2).toInt(&idOk);
        const int tamanho = texto.mid(i + 2, 2).toInt(&tamanhoOk);
        if (!idOk || !tamanhoOk || !texto.at(i).isDigit() || !texto.at(i + 1).isDigit() || !texto.at(i + 2).isDigit()
            || !texto.at(i + 3).isDigit() || i + 4 + tamanho > texto.size())
            return false;
        campos.append({ id, texto.mid(i + 4, tamanho) });
        i += 4 + tamanho;
    }
    return true;
}

QString Campo(const TCampos& campos, int id)
{
    for (const auto& [chave, valor] : campos)
        if (chave == id)
            return valor;
    return QString();
}

bool Tem(const TCampos& campos, int id)
{
    for (const auto& campo : campos)
        if (campo.first == id)
            return true;
    return false;
}

QString Tlv(int id, const QString& valor)
{
    return QStringLiteral("%1%2").arg(id, 2, 10, QLatin1Char('0')).arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

bool Falha(QString* erro, const QString& motivo)
{
    if (erro)
        *erro = motivo;
    return false;
}

QString Crc(const QString& texto)
{
    return QStringLiteral("%1").arg(Crc16BrCode(texto.toUtf8()), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

quint16 Crc16BrCode(const QByteArray& dados)
{
    quint16 crc = 0xFFFF;
    for (const char c : dados) {
        crc ^= static_cast<quint16>(static_cast<quint8>(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021) : static_cast<quint16>(crc << 1);
    }
    return crc;
}

bool LeBrCode(const QString& texto, TBrCode& brCode, QString* erro)
{
    brCode = TBrCode();
    for (const QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return Falha(erro, QStringLiteral("caractere inválido"));
    TCampos campos;
    if (!LeCampos(texto, campos) || campos.isEmpty())
        return Falha(erro, QStringLiteral("campos malformados"));
    if (campos.first().first != 0 || campos.first().second != QLatin1String("01"))
        return Falha(erro, QStringLiteral("formato do payload"));
    if (campos.last().first != 63 || campos.last().second.size() != 4)
        return Falha(erro, QStringLiteral("CRC ausente"));
    if (Crc(texto.left(texto.size() - 4)) != campos.last().second.toUpper())
        return Falha(erro, QStringLiteral("CRC inválido"));
    bool conta = false;
    for (const auto& [id, valor] : campos) {
        if (id < 26 || id > 51)
            continue;
        TCampos internos;
        if (!LeCampos(valor, internos) || Campo(internos, 0).compare(GuiPix, Qt::CaseInsensitive) != 0)
            continue;
        conta = true;
        brCode.Chave = Tem(internos, 1) ? Campo(internos, 1) : Campo(internos, 25);
    }
    if (!conta || brCode.Chave.isEmpty())
        return Falha(erro, QStringLiteral("sem conta Pix"));
    if (Campo(campos, 53) != QLatin1String("986") || Campo(campos, 58) != QLatin1String("BR"))
        return Falha(erro, QStringLiteral("moeda ou país"));
    brCode.Nome = Campo(campos, 59);
    brCode.Cidade = Campo(campos, 60);
    if (brCode.Nome.isEmpty() || brCode.Cidade.isEmpty())
        return Falha(erro, QStringLiteral("sem nome ou cidade"));
    if (Tem(campos, 54)) {
        bool ok = false;
        const QString valor = Campo(campos, 54);
        brCode.Valor = valor.toDouble(&ok);
        if (!ok || valor.contains(QLatin1Char(',')) || brCode.Valor <= 0)
            return Falha(erro, QStringLiteral("valor inválido"));
        brCode.TemValor = true;
    }
    TCampos adicionais;
    if (LeCampos(Campo(campos, 62), adicionais))
        brCode.Identificador = Campo(adicionais, 5);
    return true;
}

QString MontaBrCode(const TBrCode& brCode)
{
    QString texto = Tlv(0, QStringLiteral("01"));
    texto += Tlv(26, Tlv(0, GuiPix) + Tlv(1, brCode.Chave));
    texto += Tlv(52, QStringLiteral("0000")) + Tlv(53, QStringLiteral("986"));
    if (brCode.TemValor)
        texto += Tlv(54, QString::number(brCode.Valor, 'f', 2));
    texto += Tlv(58, QStringLiteral("BR")) + Tlv(59, brCode.Nome.left(25)) + Tlv(60, brCode.Cidade.left(15));
    texto += Tlv(62, Tlv(5, brCode.Identificador.isEmpty() ? QStringLiteral("***") : brCode.Identificador.left(25)));
    texto += QStringLiteral("6304");
    return texto + Crc(texto);
}
