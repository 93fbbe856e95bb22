/*
 * Converts between CST values and their codes in both directions, looking in a small local table
 * first and leaving the rest to the shared conversion.
 */
#include "sat/CodigosCFe.h"

#include "fiscal/model/ConversaoImpostos.h"

#include <array>
#include <utility>

namespace {

// Both directions scan this one table, so an added row is written and read alike, and it takes
// precedence over the shared conversion.
constexpr std::array<std::pair<TnfCSTIcms, const char*>, 8> kSemCodigoComum { {
    { TnfCSTIcms::cst01, "01" },
    { TnfCSTIcms::cst12, "12" },
    { TnfCSTIcms::cst13, "13" },
    { TnfCSTIcms::cst14, "14" },
    { TnfCSTIcms::cst21, "21" },
    { TnfCSTIcms::cst72, "72" },
    { TnfCSTIcms::cst73, "73" },
    { TnfCSTIcms::cst74, "74" },
} };

} // namespace

QString CSTIcmsCFeToStr(TnfCSTIcms valor)
{
    for (const auto& [cst, codigo] : kSemCodigoComum)
        if (cst == valor)
            return QString::fromLatin1(codigo);
    return CSTIcmsToStr(valor);
}

TnfCSTIcms StrToCSTIcmsCFe(const QString& s)
{
    for (const auto& [cst, codigo] : kSemCodigoComum)
        if (s == QLatin1String(codigo))
            return cst;
    bool ok = false;
    return StrToCSTIcms(ok, s);
}
