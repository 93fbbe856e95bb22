#pragma once
// The answer of the TEF manager (Resp/IntPos.001 of its exchange folder): its fields, and the card
// receipt it carries split into the customer copy and the establishment copy.
//
// An answer has one field per line: "NNN-SSS = value" (field number, index, value). A field is
// found only at the start of a line, so that a key written inside another field's value (a
// receipt line, a message) is never taken for the field itself.

#include <QString>
#include <QStringList>

// Which copies of a TEF receipt to print.
enum TViaTEF : int { vTOTAL = 0, vCLIENTE = 1, vESTABELECIMENTO = 2 };

// The exchange folder of a TEF manager as the settings name it ("C:\Client") as a folder of this
// machine, ending with "/".
QString CaminhoPastaTef(const QString& pasta);
// Reads a TEF file (8-bit text in Windows-1252); false when it cannot be read.
bool LeArquivoTef(const QString& caminho, QString& texto);

// The key of a field: the number and the index with three digits each ("029-001").
QString ChaveCampoTef(int numero, int indice);
// The value of the field (the rest of its line), or empty when the field is absent.
QString LeCampoTef(const QString& campo, const QString& texto);
// The value trimmed and converted; 0 when empty or not a number.
int LeCampoTefInteiro(const QString& campo, const QString& texto);
// The receipt line counts of an answer (028-000 and its cut line 028-001, 710-000, 712-000,
// 714-000) have three digits at most, as the protocol writes them. False, with the field and its
// value in `erro`, when one has not: the receipt routines below give no line of such an answer
// (and log why), so that no count of an outside file makes them loop beyond the protocol.
bool ConfereContagensTef(const QString& texto, QString& erro);
// A receipt line: the value with every double quote removed, cut to its first 42 characters.
QString LinhaCupomTef(const QString& valor);

// True when TEF by card is on, a manager is configured, the first manager's answer file exists and
// its 001-000 is the identifier; false otherwise and on any reading error.
bool VerificaRespostaTef(int identificacao);

// Fills ViasTef with the copies of the receipt of the answer text.
void CalculaViasTef(const QString& texto);
// The fields that hold the customer and the establishment copies (0: none) and the line of the
// full receipt at which the establishment copy follows (SiTef answers).
void AnalisaViasTef(const QString& texto, int& viaCliente, int& viaEstabelecimento, int& linhaCorte);
// The customer copy of the folder's answer, when it has at most 4 lines (its blank lines left out).
bool LeViaClienteTef(const QString& pasta, QStringList& lista);
// Splits the receipt of a TEF answer text into the two copies (blank lines left out).
void SeparaViasTextoTef(const QString& texto, QStringList& cliente, QStringList& estabelecimento);
// The same on the answer file of the folder; nothing when the file is missing.
void SeparaViasArquivoTef(const QString& pasta, QStringList& cliente, QStringList& estabelecimento);
// The printable receipt of the folder's answer file for the copies wanted (both with a cut between
// them; the customer's; the establishment's), in the printer tag language: the receipt's lines
// print as the text they are; an absent file leaves the list empty.
void MontaViasTef(const QString& pasta, QStringList& lista, TViaTEF modo);
// The same on an answer text.
void MontaViasTextoTef(const QString& texto, QStringList& lista, TViaTEF modo);
