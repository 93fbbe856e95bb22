#pragma once
// Small helpers of the payment panel and the closing: the sale row being paid and amounts compared
// in cents.

#include "core/RotinasValores.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"

#include <QString>

// The sale row (VND_NOTA) while the panel is open.
inline TConsultaBanco& NotaPagamento()
{
    return *DMDados->tbNota;
}

inline double ValorNota(const char* coluna)
{
    return NotaPagamento().FieldByName(QLatin1String(coluna)).AsFloat();
}

inline void DefineValorNota(const char* coluna, double valor)
{
    NotaPagamento().FieldByName(QLatin1String(coluna)).SetValue(valor);
}

// Amounts compared to a tolerance below a cent, never by floating-point equality.
inline bool ValorMenor(double a, double b)
{
    return a < b && !ValoresIguais(a, b);
}

inline bool ValorMaior(double a, double b)
{
    return ValorMenor(b, a);
}
