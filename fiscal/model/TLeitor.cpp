#include "fiscal/model/TLeitor.h"

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/os/CodePage.h"

#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

#include <stdexcept>

namespace {

// Upper case of the ASCII letters only, so that positions stay those of the original text.
QString MaiusculasAscii(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString TextoDeBytes(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = DeWindows1252(bytes);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas.isEmpty() ? QString() : linhas.join('\n') + '\n';
}

[[noreturn]] void ConteudoInvalido(const QString& tag, const QString& conteudo)
{
    throw EConvertError(QStringLiteral("Tag <") + tag + QStringLiteral("> com conteúdo inválido. ") + conteudo);
}

// A number of the text at 1-based positions, which must be digits.
int Parte(const QString& tag, const QString& conteudo, int inicio, int quantos)
{
    const QString parte = conteudo.mid(inicio - 1, quantos);
    if (parte.size() != quantos || !TextoNumerico(parte))
        ConteudoInvalido(tag, conteudo);
    return parte.toInt();
}

QDate Data(const QString& tag, const QString& c, int posAno, int posMes, int posDia)
{
    const QDate data(Parte(tag, c, posAno, 4), Parte(tag, c, posMes, 2), Parte(tag, c, posDia, 2));
    if (!data.isValid())
        ConteudoInvalido(tag, c);
    return data;
}

QTime Hora(
    const QString& tag, const QString& c, int posHora, int posMinuto, int posSegundo, bool segundoOpcional = false)
{
    int segundo = 0;
    const QString textoSegundo = c.mid(posSegundo - 1, 2);
    if (textoSegundo.size() == 2 && TextoNumerico(textoSegundo))
        segundo = textoSegundo.toInt();
    else if (!segundoOpcional)
        ConteudoInvalido(tag, c);
    const QTime hora(Parte(tag, c, posHora, 2), Parte(tag, c, posMinuto, 2), segundo);
    if (!hora.isValid())
        ConteudoInvalido(tag, c);
    return hora;
}

QDateTime DataHora(const QString& tag, const QString& c)
{
    if (c.contains('/')) {
        if (c.size() >= 11 && (c.at(10) == 'T' || c.at(10) == ' '))
            return QDateTime(Data(tag, c, 7, 4, 1), Hora(tag, c, 12, 15, 18, true));
        return QDateTime(Data(tag, c, 7, 4, 1), Hora(tag, c, 11, 14, 17, true));
    }
    return QDateTime(Data(tag, c, 1, 6, 9), Hora(tag, c, 12, 15, 18, true));
}

QVariant Inteiro(const QString& tag, const QString& conteudo, bool longo)
{
    qint64 valor = 0;
    // Not an integer gives 0 (signs and points are not dropped); beyond its type it is an error.
    if (LeInteiro(conteudo, longo, valor) == TLeituraInteiro::ForaDoLimite)
        ConteudoInvalido(tag, conteudo);
    return longo ? QVariant(valor) : QVariant(static_cast<int>(valor));
}

QVariant Decimal(const QString& tag, const QString& conteudo, int casas, bool inteiroComCasas)
{
    double valor = 0;
    if (inteiroComCasas) {
        if (!LeDecimalImplicito(conteudo, casas, valor))
            ConteudoInvalido(tag, conteudo);
    } else {
        LeDecimal(conteudo, valor);
    }
    return valor;
}

} // namespace

TLeitor::TLeitor()
{
    for (int i = 0; i <= 10; ++i)
        FNivel.append(QString());
}

bool TLeitor::CarregarArquivo(const QString& CaminhoArquivo)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível abrir o arquivo " + CaminhoArquivo.toStdString());
    Arquivo = TextoDeBytes(arquivo.readAll());
    return true;
}

bool TLeitor::CarregarArquivo(QIODevice& Stream)
{
    Arquivo = TextoDeBytes(Stream.readAll());
    return true;
}

QString TLeitor::rExtrai(int nivel, const QString& TagInicio, const QString& TagFim, int item)
{
    FNivel[0] = Arquivo;
    Grupo.clear();
    if (nivel < 1 || nivel > 10)
        return QString();
    const QString inicio = TagInicio.trimmed();
    const QString fimTag = TagFim.trimmed().isEmpty() ? inicio : TagFim.trimmed();
    const QString fecha = QStringLiteral("</") + fimTag + '>';
    const QString fechaPrefixo = QStringLiteral("</") + fimTag + ':';
    const int tamanhoFecha = static_cast<int>(fimTag.size()) + 3;

    QString texto = FNivel.at(nivel - 1);
    for (int k = 1; k < item; ++k) {
        const qsizetype p = texto.indexOf(fecha);
        texto = texto.mid(p >= 0 ? p + tamanhoFecha : tamanhoFecha);
    }
    auto fechamento = [&](const QString& t, qsizetype de) {
        qsizetype p = t.indexOf(fecha, de);
        if (p < 0)
            p = t.indexOf(fechaPrefixo, de);
        return p;
    };
    const qsizetype fim = fechamento(texto, 0);
    texto = texto.left(fim >= 0 ? fim + tamanhoFecha : tamanhoFecha);

    qsizetype comeco = texto.indexOf('<' + inicio + '>');
    if (comeco < 0)
        comeco = texto.indexOf('<' + inicio + ' ');
    if (comeco < 0)
        comeco = texto.indexOf('<' + inicio + ':');
    if (comeco < 0)
        return QString();
    const qsizetype fimGrupo = fechamento(texto, comeco);
    QString grupo = fimGrupo >= 0 ? texto.mid(comeco, fimGrupo + tamanhoFecha - comeco) : texto.mid(comeco);
    while (!grupo.isEmpty() && grupo.back().unicode() <= ' ')
        grupo.chop(1);
    FNivel[nivel] = grupo;
    Grupo = grupo;
    return grupo;
}

QVariant TLeitor::rCampo(TnfTipoCampo Tipo, const QString& TAG, const QString& TAGparada)
{
    const QString tag = MaiusculasAscii(TAG.trimmed());
    const QString grupo = MaiusculasAscii(Grupo);
    const QString abre = '<' + tag + '>';
    const QString fecha = QStringLiteral("</") + tag + '>';
    const qsizetype posAbre = grupo.indexOf(abre);
    const qsizetype posFecha = grupo.indexOf(fecha);
    qsizetype parada = posFecha;
    if (!TAGparada.trimmed().isEmpty()) {
        parada = grupo.indexOf('<' + MaiusculasAscii(TAGparada.trimmed()) + '>');
        if (parada < 0)
            parada = posAbre;
    }

    QString conteudo;
    if (parada >= posAbre && posFecha >= 0) {
        const qsizetype comeco = posAbre >= 0 ? posAbre + abre.size() : grupo.lastIndexOf('>', posFecha - 1) + 1;
        if (posFecha >= comeco)
            conteudo = AparaTexto(Grupo.mid(comeco, posFecha - comeco));
    }

    switch (Tipo) {
    case TnfTipoCampo::tcStr:
        return DecodificarTextoXML(conteudo);
    case TnfTipoCampo::tcEsp:
        return conteudo;
    default:
        break;
    }
    const bool vazio = conteudo.isEmpty();
    switch (Tipo) {
    case TnfTipoCampo::tcInt:
        return vazio ? QVariant(0) : Inteiro(tag, conteudo, false);
    case TnfTipoCampo::tcInt64:
        return vazio ? QVariant(qint64(0)) : Inteiro(tag, conteudo, true);
    case TnfTipoCampo::tcDat:
        return vazio ? QDateTime() : QDateTime(Data(tag, conteudo, 1, 6, 9), QTime(0, 0));
    case TnfTipoCampo::tcDatHor:
        return vazio ? QDateTime() : DataHora(tag, conteudo);
    case TnfTipoCampo::tcHor:
        return vazio ? QTime(0, 0) : Hora(tag, conteudo, 1, 4, 7);
    case TnfTipoCampo::tcDatCFe:
        return vazio ? QDateTime() : QDateTime(Data(tag, conteudo, 1, 5, 7), QTime(0, 0));
    case TnfTipoCampo::tcHorCFe:
        return vazio ? QTime(0, 0) : Hora(tag, conteudo, 1, 3, 5);
    case TnfTipoCampo::tcDatVcto:
        return vazio ? QDateTime() : QDateTime(Data(tag, conteudo, 7, 4, 1), QTime(0, 0));
    case TnfTipoCampo::tcDatHorCFe:
        return vazio ? QDateTime() : QDateTime(Data(tag, conteudo, 1, 5, 7), Hora(tag, conteudo, 9, 11, 13));
    case TnfTipoCampo::tcDatBol:
        return vazio ? QDateTime() : QDateTime(Data(tag, conteudo, 5, 3, 1), QTime(0, 0));
    default:
        break;
    }
    const int casas = CasasDecimaisDoTipo(Tipo);
    if (casas < 0 || Tipo == TnfTipoCampo::tcDe1)
        ConteudoInvalido(tag, conteudo);
    return vazio ? QVariant(0) : Decimal(tag, conteudo, casas, FloatIsIntString);
}

QString TLeitor::rCampoCNPJCPF(const QString& TAGparada)
{
    const QString cnpj = rCampo(TnfTipoCampo::tcStr, QStringLiteral("CNPJ"), TAGparada).toString();
    if (!AparaTexto(cnpj).isEmpty())
        return cnpj;
    return rCampo(TnfTipoCampo::tcStr, QStringLiteral("CPF"), TAGparada).toString();
}

QString TLeitor::rAtributo(const QString& Atributo, const QString& Tag)
{
    const QString nome = Atributo.trimmed();
    if (nome.isEmpty())
        return QString();
    const QString tag = Tag.trimmed();
    const qsizetype posTag = tag.isEmpty() ? -1 : Grupo.indexOf(tag);

    // The position just after the attribute's name, or -1.
    auto procura = [&](qsizetype de) -> qsizetype {
        if (nome.endsWith('=')) {
            const qsizetype p = Grupo.indexOf(nome, de);
            return p < 0 ? -1 : p + nome.size() - 1;
        }
        qsizetype p = Grupo.indexOf(nome + '=', de);
        if (p < 0)
            p = Grupo.indexOf(nome + ' ', de);
        return p < 0 ? -1 : p + nome.size();
    };
    qsizetype achado = procura(0);
    if (posTag >= 0 && achado < posTag) {
        const qsizetype depois = procura(posTag);
        if (depois >= 0)
            achado = depois;
    }
    if (achado < 0)
        return QString();

    // After the name: blanks, "=", blanks, then the quoted value.
    qsizetype i = achado;
    while (i < Grupo.size() && Grupo.at(i) == ' ')
        ++i;
    if (i >= Grupo.size() || Grupo.at(i) != '=')
        return QString();
    ++i;
    while (i < Grupo.size() && Grupo.at(i) == ' ')
        ++i;
    if (i >= Grupo.size() || (Grupo.at(i) != '"' && Grupo.at(i) != '\''))
        return QString();
    const QChar aspas = Grupo.at(i);
    const qsizetype fecha = Grupo.indexOf(aspas, i + 1);
    if (fecha < 0 || fecha == i + 1)
        return QString();
    return DecodificarTextoXML(Grupo.mid(i + 1, fecha - i - 1));
}

int TLeitor::PosLast(const QString& SubStr, const QString& S) const
{
    if (SubStr.isEmpty())
        return 0;
    return static_cast<int>(S.lastIndexOf(SubStr)) + 1;
}

void TLeitor::GroupStore()
{
    FGroup.append(Grupo);
}

void TLeitor::GroupRestore(bool ARemoveLast)
{
    if (FGroup.isEmpty()) {
        Grupo = Arquivo;
        return;
    }
    Grupo = FGroup.last();
    if (ARemoveLast)
        FGroup.removeLast();
}
