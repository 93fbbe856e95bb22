#pragma once
// One batch of events and its envEvento message: the writer (with the detail of each event type),
// the file name of a batch by its type, and the readers of a stored event (XML) and of a batch
// described in INI text.

#include "fiscal/model/TiposEventos.h"
#include "fiscal/services/TInfEvento.h"

#include <QString>

#include <memory>
#include <stdexcept>

class TGerador;

class EventoException : public std::runtime_error {
public:
    explicit EventoException(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
    {
    }
};

class TEventoNFe {
public:
    TEventoNFe();
    ~TEventoNFe();
    TEventoNFe(const TEventoNFe&) = delete;
    TEventoNFe& operator=(const TEventoNFe&) = delete;

    std::unique_ptr<TGerador> Gerador; // ArquivoFormatoXML: the batch; ListaDeAlertas: its alerts
    qint64 idLote = 0;
    TInfEventoCollection Evento;
    QString Versao; // written in the versao attributes and verEvento

    // Writes the batch and stores each event's computed Id; true when no alert was raised by this
    // run (the alerts of an earlier run are cleared first).
    bool GerarXML();
    // The file name of a batch of that type; raises EventoException for a type without one.
    QString ObterNomeArquivo(TnfTpEvento tpEvento) const;
    bool LerXML(const QString& CaminhoArquivo);
    // Appends one event read from the text (also when reading fails); false when it failed.
    bool LerXMLFromString(const QString& AXML);
    // Replaces the list with the events of the INI text or file; CCe makes every event a correction
    // letter. Raises EVEZuException for a text that is no INI or a file that does not exist.
    bool LerFromIni(const QString& AIniString, bool CCe = false);

private:
    void GerarAutor(const TInfEvento& inf);
    void GerarDetalhe(const TInfEvento& inf);
    void GerarDestinatarioEPEC(const TInfEvento& inf);
    QString DataHoraNoFuso(const QDateTime& momento, int cUF) const;
    QString DataHoraNoFuso(const QDateTime& momento, const QString& UF) const;
};
