#pragma once
// The maker's prepaid-card library: the start of its session. The program asks the library for a
// key for a text (the master CNPJ of the prepaid service), turns the key into the answer with the
// substitution that the program and the service share, and starts the session with the text and
// that answer. The substitution's tables are installation data ([PREPAGO] TabelaOrigem and
// TabelaDestino of Instalacao.ini), never built into the program.

#include <QString>

// A new key for the text; each call gives another one.
QString GetKey(const QString& texto);
// Opens the session of the text when the answer is the shared substitution of the last key given
// for it; false (and the session closed) otherwise. A key answers one start only.
bool IniciaSistemaPrepago(const QString& texto, const QString& resposta);
// Whether a session is open, and for which text.
bool SistemaPrepagoIniciado();
QString TextoSistemaPrepago();
// Closes the session and forgets the keys given.
void EncerraSistemaPrepago();

// The key with every character found in the origin table replaced by the character at the same
// position of the destination table; empty when the tables are missing, differ in length or the
// key holds a character that the origin table lacks.
QString TransformaChavePrepago(const QString& chave);
