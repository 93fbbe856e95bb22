#pragma once
// The fingerprint SDK as the till uses it: three contexts numbered 1 to 3 (1 holds the employees'
// templates, 2 the customers', 3 is made and released but not searched), each with its reader,
// its extraction and its index.

#include <QString>

// Makes the context; false after showing "Erro ao inicializar biometria!" with the reason.
bool Bio_Inicializa(int n);
// Opens the reader that is detected; true when it opened.
bool Bio_AbreDispositivo(int n);
// Reads one finger; true when a reading was taken.
bool Bio_Captura(int n);
// The id of the last reading in the context's index at security level 5; 0 with the SDK's code in
// `erro` when the search failed.
int Bio_Identifica(int n, int& erro);
void Bio_LimpaBase(int n);
void Bio_AdicionaDigital(int n, const QString& modelo, int id);
// Releases the context.
void Bio_Finaliza(int n);
