/*
 * Turns the fields of a status answer into typed values, and the enumerations into their texts and
 * back. Each text table is indexed by the numeric value of its enumeration, so the two must keep
 * the same order. Preenche reads the fields through Campo, which gives empty text past the end of
 * the list, so a short answer leaves later values empty, null or at their fallback.
 */
#include "sat/TVEZuSATStatus.h"

namespace {

const QStringList& TextosLan()
{
    static const QStringList t { "CONECTADO", "NAO_CONECTADO" };
    return t;
}
const QStringList& TextosBateria()
{
    static const QStringList t { "ALTO", "MEDIO", "BAIXO" };
    return t;
}
const QStringList& TextosEstado()
{
    static const QStringList t { "DESBLOQUEADO", "BLOQUEIO_SEFAZ", "BLOQUEIO_CONTRIBUINTE", "BLOQUEIO_AUTONOMO",
        "BLOQUEIO_DESATIVACAO" };
    return t;
}

// Returns the position of the text, which callers cast straight to the enumeration. Position 0 is
// both the first text and the fallback, so only ok tells a real match from an unknown text.
int Procura(bool& ok, const QStringList& textos, const QString& s)
{
    for (qsizetype i = 0; i < textos.size(); ++i)
        if (textos[i].compare(s.trimmed(), Qt::CaseInsensitive) == 0) {
            ok = true;
            return int(i);
        }
    ok = false;
    return 0;
}

QString Campo(const QStringList& campos, qsizetype i)
{
    return i < campos.size() ? campos[i].trimmed() : QString();
}

} // namespace

QString TVEZuSATStatus::StatusLanToStr(TVEZuSATStatusLan t)
{
    return TextosLan()[int(t)];
}
TVEZuSATStatusLan TVEZuSATStatus::StrToStatusLan(bool& ok, const QString& s)
{
    return TVEZuSATStatusLan(Procura(ok, TextosLan(), s));
}
QString TVEZuSATStatus::NivelBateriaToStr(TVEZuSATNivelBateria t)
{
    return TextosBateria()[int(t)];
}
TVEZuSATNivelBateria TVEZuSATStatus::StrToNivelBateria(bool& ok, const QString& s)
{
    return TVEZuSATNivelBateria(Procura(ok, TextosBateria(), s));
}
QString TVEZuSATStatus::EstadoOperacaoToStr(TVEZuSATEstadoOperacao t)
{
    return TextosEstado()[int(t)];
}
TVEZuSATEstadoOperacao TVEZuSATStatus::StrToEstadoOperacao(bool& ok, const QString& s)
{
    return TVEZuSATEstadoOperacao(Procura(ok, TextosEstado(), s));
}

QDateTime TVEZuSATStatus::DataHoraSat(const QString& texto)
{
    const QString t = texto.trimmed();
    // Shorter text can't hold all six parts; characters after the fourteenth are ignored.
    if (t.size() < 14)
        return {};
    bool ok = true;
    // Each part adds its result to the shared ok, so a single part that isn't a number voids the
    // whole date-time.
    auto parte = [&](int de, int n) {
        bool bom = false;
        const int v = t.mid(de, n).toInt(&bom);
        ok = ok && bom;
        return v;
    };
    const QDate dia(parte(0, 4), parte(4, 2), parte(6, 2));
    const QTime hora(parte(8, 2), parte(10, 2), parte(12, 2));
    // Numeric parts may still be impossible, such as month 13 or a text of zeros, so date and time
    // are checked as well.
    if (!ok || !dia.isValid() || !hora.isValid())
        return {};
    return QDateTime(dia, hora);
}

void TVEZuSATStatus::Preenche(const QStringList& campos, TVEZuSATRede& rede)
{
    const QString modo = Campo(campos, 6);
    rede.tipoLan = modo.compare("PPPoE", Qt::CaseInsensitive) == 0 ? TVEZuSATModoIP::PPPoE
        : modo.compare("IPFIX", Qt::CaseInsensitive) == 0          ? TVEZuSATModoIP::IPFIX
                                                                   : TVEZuSATModoIP::DHCP;
    // The MAC address, field 8, sits between the IP address and the mask and goes to the status
    // instead.
    rede.lanIP = Campo(campos, 7);
    rede.lanMask = Campo(campos, 9);
    rede.lanGW = Campo(campos, 10);
    rede.lanDNS1 = Campo(campos, 11);
    rede.lanDNS2 = Campo(campos, 12);

    // Resets values from an earlier answer; LISTA_FINAL in particular isn't assigned when the
    // answer has only 27 fields.
    Clear();
    bool ok = false;
    NSERIE = Campo(campos, 5);
    LAN_MAC = Campo(campos, 8);
    // Compared directly and not through StrToStatusLan, whose fallback is lanCONECTADO: here an
    // unknown or missing text must count as not connected.
    STATUS_LAN = Campo(campos, 13).compare("CONECTADO", Qt::CaseInsensitive) == 0 ? TVEZuSATStatusLan::lanCONECTADO
                                                                                  : TVEZuSATStatusLan::lanNAO_CONECTADO;
    NIVEL_BATERIA = StrToNivelBateria(ok, Campo(campos, 14));
    MT_TOTAL = Campo(campos, 15);
    MT_USADA = Campo(campos, 16);
    DH_ATUAL = DataHoraSat(Campo(campos, 17));
    VER_SB = Campo(campos, 18);
    VER_LAYOUT = Campo(campos, 19);
    ULTIMO_CFe = Campo(campos, 20);
    LISTA_INICIAL = Campo(campos, 21);
    // With 27 fields DH_CFe is read at 22 and the state at 26; with 28, LISTA_FINAL takes 22, k
    // becomes 23 and the state is read at 27.
    qsizetype k = 22;
    if (campos.size() >= 28)
        LISTA_FINAL = Campo(campos, k++);
    DH_CFe = DataHoraSat(Campo(campos, k));
    DH_ULTIMA = DataHoraSat(Campo(campos, k + 1));
    CERT_EMISSAO = DataHoraSat(Campo(campos, k + 2));
    CERT_VENCIMENTO = DataHoraSat(Campo(campos, k + 3));
    const QString estado = Campo(campos, k + 4);
    bool numero = false;
    const int ordinal = estado.toInt(&numero);
    // The state may come as a number or as a text: 3 gives opBLOQUEIO_AUTONOMO, while 9 is outside
    // the table and gives opDESBLOQUEADO, as an unknown text does.
    if (numero)
        ESTADO_OPERACAO = ordinal >= 0 && ordinal < TextosEstado().size() ? TVEZuSATEstadoOperacao(ordinal)
                                                                          : TVEZuSATEstadoOperacao::opDESBLOQUEADO;
    else
        ESTADO_OPERACAO = StrToEstadoOperacao(ok, estado);
}
