#pragma once
// The SAT's operational status as its status query answers it, and the texts of its enumerations
// (read without regard to case; a text that matches nothing gives the first value).

#include <QDateTime>
#include <QString>
#include <QStringList>

enum class TVEZuSATStatusLan { lanCONECTADO, lanNAO_CONECTADO };
enum class TVEZuSATNivelBateria { batALTO, batMEDIO, batBAIXO };
enum class TVEZuSATEstadoOperacao {
    opDESBLOQUEADO,
    opBLOQUEIO_SEFAZ,
    opBLOQUEIO_CONTRIBUINTE,
    opBLOQUEIO_AUTONOMO,
    opBLOQUEIO_DESATIVACAO
};
enum class TVEZuSATModoIP { DHCP, PPPoE, IPFIX };

// The SAT's network settings that the status answer carries.
struct TVEZuSATRede {
    TVEZuSATModoIP tipoLan = TVEZuSATModoIP::DHCP;
    QString lanIP, lanMask, lanGW, lanDNS1, lanDNS2;
    void Clear() { *this = TVEZuSATRede(); }
    // The settings as the device's configuration text (config: Ethernet, no security, no proxy).
    QString GerarXML() const;
    // Takes the address mode and addresses of a configuration text; false (nothing changed) when
    // the text is no configuration.
    bool LerXML(const QString& xml);
};

class TVEZuSATStatus {
public:
    QString NSERIE;
    QString LAN_MAC;
    TVEZuSATStatusLan STATUS_LAN = TVEZuSATStatusLan::lanCONECTADO;
    TVEZuSATNivelBateria NIVEL_BATERIA = TVEZuSATNivelBateria::batALTO;
    QString MT_TOTAL, MT_USADA;
    QDateTime DH_ATUAL;
    QString VER_SB, VER_LAYOUT, ULTIMO_CFe, LISTA_INICIAL, LISTA_FINAL;
    QDateTime DH_CFe, DH_ULTIMA, CERT_EMISSAO, CERT_VENCIMENTO;
    TVEZuSATEstadoOperacao ESTADO_OPERACAO = TVEZuSATEstadoOperacao::opDESBLOQUEADO;

    void Clear() { *this = TVEZuSATStatus(); }

    // Fills the network settings and then the status from the fields of a status answer (code
    // 10000): 27 fields carry no LISTA_FINAL, 28 or more do and every later field moves one place.
    void Preenche(const QStringList& campos, TVEZuSATRede& rede);

    static QString StatusLanToStr(TVEZuSATStatusLan t);
    static TVEZuSATStatusLan StrToStatusLan(bool& ok, const QString& s);
    static QString NivelBateriaToStr(TVEZuSATNivelBateria t);
    static TVEZuSATNivelBateria StrToNivelBateria(bool& ok, const QString& s);
    static QString EstadoOperacaoToStr(TVEZuSATEstadoOperacao t);
    static TVEZuSATEstadoOperacao StrToEstadoOperacao(bool& ok, const QString& s);
    // A YYYYMMDDhhnnss text (trimmed); a null date-time when it is not a valid one.
    static QDateTime DataHoraSat(const QString& texto);
};
