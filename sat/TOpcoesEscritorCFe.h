#pragma once
// The options of the CF-e and CF-e cancellation writers, with the values a new writer starts with.
// Only AjustarTagNro, GerarTagAssinatura and ValidarListaServicos change what is written.

#include "fiscal/model/TiposConversao.h"

#include <QString>

class TGerador;

struct TOpcoesEscritorCFe {
    bool AjustarTagNro = true; // address numbers of one or two digits zero-filled to three
    TnfTagAssinatura GerarTagAssinatura = TnfTagAssinatura::taSomenteSeAssinada;
    bool ValidarListaServicos = false; // alert on a cListServ outside the service list
    bool GerarTagIPIparaNaoTributado = true;
    bool GerarTXTSimultaneamente = false;
    bool NormatizarMunicipios = false;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
};

// Whether the signature block is written under the option, for a signature holding these values.
bool EscreveAssinaturaCFe(
    TnfTagAssinatura opcao, const QString& digest, const QString& valor, const QString& certificado);
// The digits of an access key held with or without its "CFe" prefix.
QString DigitosChaveCFe(const QString& id);
// The Id of the signed element, as the SAT writes it: "CFe" and the key's digits (empty without a key).
QString IdAssinadoCFe(const QString& id);
// The IE element: checked padded on the right with blanks to 12 characters, so that a short or an
// empty one raises no length alert, and written trimmed (an empty one as an empty pair).
void CampoIECFe(TGerador& gerador, const QString& ID, const QString& IE);
