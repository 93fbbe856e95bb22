#pragma once
// The file exchange with the outside TEF manager. The program hands it a request (Req/IntPos.001,
// written as Req/IntPos.sat and renamed), waits for the acknowledgement (Resp/IntPos.sts with the
// same document number and command), waits for the answer (Resp/IntPos.001 with the same document
// number) and finally confirms (CNF) or undoes (NCN) every approved transaction. A confirmation
// the manager did not acknowledge is kept as Req/IntPos.Pen and sent again before the next
// transaction. Every wait goes through the clock and is bounded.
//
// Folder arguments are the TEF folders as the settings name them ("C:\Client").

#include <QString>

#include <functional>

class TTef;

// The value of the field at the start of a line of the text; empty when absent.
QString ExtraiCampoTef(const QString& chave, const QString& texto);
// The amount text of field 003-000: "#0.00" with the separator's first character as the decimal
// separator, or without a separator when it is empty (12.5 gives "12,50", "12.50" or "1250").
QString FormataValorTef(const QString& separador, double valor);

// Writes and hands over one transaction request; false (after the system's error text) when the
// request file cannot be created.
bool GravaRequisicaoTef(
    int documento, const QString& pasta, const QString& comando, const QString& valor, bool maisCartoes);
// Waits up to 100 x 100 ms for the acknowledgement of that document and command; `processa` keeps
// the windows painted meanwhile. The acknowledgement file is left in place.
bool AguardaStsTef(int documento, const QString& comando, const QString& pasta, bool processa);
// Sends the activation request "ATV" and waits for its acknowledgement.
bool AtivaGerenciadorTef(int documento, const QString& pasta);
// Starts the manager program of the folder when it does not answer, then activates it.
bool IniciaGerenciadorTef(int documento, const QString& pasta, const QString& programa);

enum class TEnvioTef {
    Aceito, // the manager acknowledged the request
    NaoGravado, // the request file could not be written
    TempoEsgotado // no acknowledgement: the manager start was tried
};
// One card transaction up to its acknowledgement, for the TEF's selected manager, operation and
// document number: an unacknowledged confirmation first, then the request for the amount.
// `status` receives the texts for the operator's status line.
TEnvioTef EnviaTransacaoTef(
    const TTef& tef, double valor, bool maisCartoes, const std::function<void(const QString&)>& status);
// Polls for the answer of the document once a second, up to `limiteSegundos`; an answer of another
// document is deleted and the wait goes on. True with the answer's text.
bool AguardaRespostaTef(int documento, const QString& pasta, int limiteSegundos, QString& resposta);

// Confirms ("S": CNF) or undoes (NCN) one answered transaction; `limpa` deletes the folder's
// pending answers first. Not acknowledged, the request is kept as Req/IntPos.Pen.
void EnviaConfirmacaoTef(
    int documento, const QString& confirma, const QString& pasta, bool limpa, const QString& resposta);
