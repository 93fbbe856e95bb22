#pragma once
// The sale row that the closing works on (tbNota, in edit state) and amounts compared in cents.

#include "core/RotinasValores.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"

#include <QString>

namespace {

inline TConsultaBanco& NotaFechamento()
{
    return *DMDados->tbNota;
}

inline TCampoBanco CampoNota(const char* coluna)
{
    return NotaFechamento().FieldByName(QLatin1String(coluna));
}

inline double ValorFechamento(const char* coluna)
{
    return CampoNota(coluna).AsFloat();
}

inline int CupomFechamento()
{
    return CampoNota("COD_VND_NOTA").AsInteger();
}

// Amounts compared to a tolerance below a cent.
inline bool MaiorQue(double a, double b)
{
    return a > b && !ValoresIguais(a, b);
}

inline bool MenorQue(double a, double b)
{
    return MaiorQue(b, a);
}

} // namespace
