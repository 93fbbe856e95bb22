#pragma once
// The tag reader: reads XML text by plain text search, without a document tree. A reader cuts a
// group out of the level above (rExtrai), which becomes the current group, and then reads its
// fields and attributes by tag name; the first match counts.

#include "fiscal/model/TiposConversao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;

class TLeitor {
public:
    TLeitor();

    QString Arquivo; // the whole text: level 0
    QString Grupo; // the current group, where fields and attributes are read
    bool FloatIsIntString = false; // decimal fields hold integers with implied decimals

    // Loads a text file (UTF-8, or Windows-1252 when it is not UTF-8), its lines joined with line
    // breaks; a missing file raises std::runtime_error.
    bool CarregarArquivo(const QString& CaminhoArquivo);
    bool CarregarArquivo(QIODevice& Stream);

    // The text of one group (tags included), cut from the level above and made the current group
    // and the text of level `nivel` (1 to 10); `item` is the occurrence, 1 for the first.
    QString rExtrai(int nivel, const QString& TagInicio, const QString& TagFim = QString(), int item = 1);
    // The first field TAG of the current group (the tag is found ignoring case), converted by Tipo:
    // QString for texts, int or qint64 for integers, double for decimals, QDateTime for dates (null
    // for the zero date), QTime for times; empty numbers give 0. A number beyond its type, a date or
    // time that is no date or time, and the types the reader does not read raise EConvertError.
    QVariant rCampo(TnfTipoCampo Tipo, const QString& TAG, const QString& TAGparada = QString());
    QString rCampoCNPJCPF(const QString& TAGparada = QString());
    // The value of an attribute of the current group, preferring the occurrence at or after `Tag`.
    QString rAtributo(const QString& Atributo, const QString& Tag = QString());
    int PosLast(const QString& SubStr, const QString& S) const;

    void GroupStore();
    void GroupRestore(bool ARemoveLast);

    // The text of a level (for the readers that look back at a level).
    QString Nivel(int nivel) const { return nivel >= 0 && nivel < FNivel.size() ? FNivel.at(nivel) : QString(); }

private:
    QStringList FNivel; // levels 0 to 10
    QStringList FGroup; // the stack of GroupStore
};
