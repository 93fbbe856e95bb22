#pragma once
// Checks of coded fields of the fiscal layouts: state, municipality and country codes, year-month,
// referenced model, service-list item, export registration (NRE), drawback, RECOPI, NVE and the
// SUFRAMA registration; and the address-number adjustment of the CF-e writers.

#include <QString>

bool ValidarUF(const QString& AUF);
// IBGE state codes, plus 90 and 91 of the national environments.
bool ValidarCodigoUF(int ACodigo);
bool ValidarMunicipio(int AMun);
// 1 for a code of the central bank's country table, 0 for a code with a valid check digit,
// -1 otherwise.
int ValidarCodigoPais(int ACodigo);
bool ValidarAAMM(const QString& AAAMM);
bool ValidarModeloReferenciado(int AModelo, double AVersao);
bool ValidarCListServ(int ACListServ);
// The year windows of NRE and drawback numbers follow the terminal's clock.
bool ValidarNRE(const QString& ANRE);
bool ValidarNumeroDrawback(const QString& ANumero);
bool ValidarRECOPI(const QString& ARECOPI);
bool ValidarNVE(const QString& ANVE);
bool ValidarISUF(const QString& AISUF);

// The trimmed address number; with AAjustar a number of one or two digits is zero-filled to three.
QString AjustarNro(bool AAjustar, const QString& ANro);
