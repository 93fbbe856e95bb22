#pragma once
// The 44-digit access key of a fiscal document: building it, checking it, printing it and taking
// it apart, and drawing the numeric code (cNF) that goes into it.
//
// Layout (positions from 1): 1-2 cUF, 3-6 year and month of emission (YYMM), 7-20 the issuer's CNPJ
// (or its CPF padded to 14), 21-22 model, 23-25 series, 26-34 number, 35 emission type, 36-43 the
// numeric code (or a site-of-authorisation digit and a 7-digit code), 44 the mod-11 check digit.

#include <QDateTime>
#include <QString>

#include <cstdint>

// The key of a document. ACodigo of 0, -1 or below draws a fresh numeric code; ASiteAutoriz -1
// means "no site of authorisation".
QString GerarChaveAcesso(int AUF, const QDateTime& ADataEmissao, const QString& ACNPJ, int ASerie, int ANumero,
    int AtpEmi, int ACodigo, int AModelo, int ASiteAutoriz = -1);
// The digits in groups of four separated by one blank (printed layouts).
QString FormatarChaveAcesso(const QString& AChave);
// The check digit of the first 43 digits; false when the text does not hold exactly 43 digits.
bool CalcularDigitoChave(int& Digito, const QString& AChave);
// The full check of a key (digits, check digit, state, year-month, issuer's CNPJ or CPF).
bool ValidarChave(const QString& AChave);

int ExtrairUFChaveAcesso(const QString& AChave);
QString ExtrairModeloChaveAcesso(const QString& AChave);
QString ExtrairCNPJCPFChaveAcesso(const QString& AChave);
int ExtrairSerieChaveAcesso(const QString& AChave);
int ExtrairTipoEmissaoChaveAcesso(const QString& AChave);
// Raises EConvertError for a text of fewer than 21 digits (its model cannot be read).
int ExtrairCodigoChaveAcesso(const QString& AChave);
int ExtrairDigitoChaveAcesso(const QString& AChave);

// A numeric code of ADigitos digits (7 or 8) that is neither ANumero nor a forbidden sequence.
int GerarCodigoNumerico(int ANumero, int ADigitos);
bool ValidarCodigoNumerico(int ACodigo, int ANumero, int ADigitos);

// Where the numeric codes are drawn from; tests put a scripted source in place.
class TFonteAleatoria {
public:
    virtual ~TFonteAleatoria() = default;
    // A number from 0 to limite - 1.
    virtual std::uint32_t Sorteia(std::uint32_t limite) = 0;
};
// The source in use: the system's random generator unless a test replaced it.
TFonteAleatoria& FonteAleatoria();
// Replaces the source (nullptr puts the system's back); the caller keeps ownership.
void DefineFonteAleatoria(TFonteAleatoria* fonte);
