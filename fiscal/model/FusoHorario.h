#pragma once
// The shared time-zone rule of the dates written in fiscal messages: the machine's zone, the zone
// of the state, or a fixed offset. The fiscal configuration sets it; the writers ask it for the UTC
// offset text ("-03:00") of a state at a given local date-time. The date-times of a document are
// wall times of the zone the rule gives its state, so that what is written, printed and shown of
// it is one clock.

#include <QDateTime>
#include <QString>

enum class TTimeZoneModoDeteccao { tzSistema, tzUF, tzManual };

class TFusoHorario {
public:
    TTimeZoneModoDeteccao Modo() const { return modo_; }
    void SetModo(TTimeZoneModoDeteccao modo) { modo_ = modo; }
    QString TextoManual() const { return manual_; }
    // A sign, two-digit hours, a colon and two-digit minutes; another text raises EVEZuException.
    void SetTextoManual(const QString& texto);

    // The offset of the state (its two-letter abbreviation) at that local date-time. An unknown
    // state in tzUF uses the machine's zone.
    QString OffsetUTC(const QString& UF, const QDateTime& momento) const;
    // An instant expressed in the zone this rule gives the state: the state's zone of the time-zone
    // database at that instant (tzUF; the machine's for an unknown state), the fixed offset
    // (tzManual) or the machine's zone (tzSistema). The same instant, whatever the machine's zone.
    QDateTime NoFuso(const QString& UF, const QDateTime& instante) const;
    // A date-time that another party wrote with its own offset (`texto`, "2026-12-21T14:56:22-03:00",
    // read as the wall time `lido`) as the wall time of the same instant in the zone this rule gives
    // the state, the zone the documents of the state are written in. A text without an offset is
    // taken as it was read.
    QDateTime NoFusoDaUF(const QString& texto, const QDateTime& lido, const QString& UF) const;

private:
    TTimeZoneModoDeteccao modo_ = TTimeZoneModoDeteccao::tzSistema;
    QString manual_ = QStringLiteral("-03:00");
};

// The setting every fiscal writer reads.
TFusoHorario& FusoHorarioCompartilhado();

// The two-letter state of an IBGE state code (29 gives "BA"); empty when unknown.
QString SiglaUF(int codigoIBGE);
// An offset in seconds as "+hh:mm" / "-hh:mm".
QString TextoOffsetUTC(int segundos);
