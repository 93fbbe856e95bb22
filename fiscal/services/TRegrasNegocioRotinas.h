#pragma once
// What the business rules share: the key recomposed from the tree, state and municipality codes, the
// tolerance comparison and the "any field filled" test.

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"

#include <QtMath>

#include <cmath>
#include <initializer_list>

namespace RegrasNegocio {

// The IBGE code of a state abbreviation; 0 for anything else ("EX" included).
inline int CodigoUF(const QString& uf)
{
    return std::max(UFToCodigoUF(uf), 0);
}

// The first two characters of the code's decimal text as a number (0 when they are none).
inline int DoisPrimeiros(int codigo)
{
    return QString::number(codigo).left(2).toInt();
}

// The key of infNFe.ID equals the key composed again from the tree's fields.
inline bool ConferirChave(const TNFe& nfe)
{
    const TIde& ide = nfe.Ide;
    if (ide.cNF <= 0)
        return false; // without its code the key cannot be composed again
    const QString cnpj = AparaTexto(nfe.Avulsa.CNPJ).isEmpty() ? nfe.Emit.CNPJCPF : nfe.Avulsa.CNPJ;
    const QString chave = GerarChaveAcesso(
        ide.cUF, ide.dEmi, cnpj, ide.serie, ide.nNF, TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cNF, ide.modelo, -1);
    return ApenasDigitos(nfe.infNFe.ID) == chave;
}

// A pick-up or delivery place whose municipality code does not belong to its state (99 abroad).
inline bool LocalDifereDaUF(const TCamposLocal& local)
{
    if (local.UF.isEmpty() || local.cMun <= 0)
        return false;
    const int esperado = local.UF == QLatin1String("EX") ? 99 : CodigoUF(local.UF);
    return DoisPrimeiros(local.cMun) != esperado;
}

inline bool AlgumPreenchido(std::initializer_list<QString> textos)
{
    for (const QString& t : textos)
        if (!t.trimmed().isEmpty())
            return true;
    return false;
}

// The absolute difference, rounded half away from zero to 9 decimals, exceeds the tolerance.
inline bool DifereMais(double a, double b, double tolerancia)
{
    const double diferenca = std::round(std::fabs(a - b) * 1e9) / 1e9;
    return diferenca > tolerancia;
}

inline double D(TCurrency valor)
{
    return valor.ParaDouble();
}

} // namespace RegrasNegocio
