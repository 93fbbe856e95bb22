/*
 * Translates between the ICMS enumerations, their three-digit texts and the tax situation letter.
 * Two constant tables serve the text conversions in both directions, so a row added there works
 * both ways, whereas the letters come from switches that need their own case. CodigoDaLetra
 * returns one representative code per letter, so going through the letter can change the code: 020
 * gives T, and T gives 000 in the normal regime.
 */
#include "nfce/CodigosTributarios.h"

#include <utility>

namespace {

// The partition, retention and other special values, such as cstPart10 or cstRep60, have no row:
// no text leads to them and NfCstToString writes nothing for them.
constexpr std::pair<TnfCSTIcms, const char*> TabelaCst[] = { { TnfCSTIcms::cst00, "000" }, { TnfCSTIcms::cst10, "010" },
    { TnfCSTIcms::cst20, "020" }, { TnfCSTIcms::cst30, "030" }, { TnfCSTIcms::cst40, "040" },
    { TnfCSTIcms::cst41, "041" }, { TnfCSTIcms::cst45, "045" }, { TnfCSTIcms::cst50, "050" },
    { TnfCSTIcms::cst51, "051" }, { TnfCSTIcms::cst60, "060" }, { TnfCSTIcms::cst70, "070" },
    { TnfCSTIcms::cst80, "080" }, { TnfCSTIcms::cst81, "081" }, { TnfCSTIcms::cst90, "090" } };

constexpr std::pair<TnfCSOSNIcms, const char*> TabelaCsosn[] = { { TnfCSOSNIcms::csosn101, "101" },
    { TnfCSOSNIcms::csosn102, "102" }, { TnfCSOSNIcms::csosn103, "103" }, { TnfCSOSNIcms::csosn201, "201" },
    { TnfCSOSNIcms::csosn202, "202" }, { TnfCSOSNIcms::csosn203, "203" }, { TnfCSOSNIcms::csosn300, "300" },
    { TnfCSOSNIcms::csosn400, "400" }, { TnfCSOSNIcms::csosn500, "500" }, { TnfCSOSNIcms::csosn900, "900" } };

} // namespace

QString CSTIcmsToSitTrib(TnfCSTIcms cst)
{
    // Covers more values than TabelaCst, so a special value such as cstPart10 has a letter
    // although it has no text. A value added to the enumeration falls to the empty default until
    // it gets a case.
    switch (cst) {
    case TnfCSTIcms::cst00:
    case TnfCSTIcms::cst20:
        return QStringLiteral("T");
    case TnfCSTIcms::cst10:
    case TnfCSTIcms::cst60:
    case TnfCSTIcms::cst70:
    case TnfCSTIcms::cstPart10:
    case TnfCSTIcms::cstRep60:
        return QStringLiteral("F");
    case TnfCSTIcms::cst30:
    case TnfCSTIcms::cst40:
        return QStringLiteral("I");
    case TnfCSTIcms::cst41:
    case TnfCSTIcms::cst45:
    case TnfCSTIcms::cst50:
    case TnfCSTIcms::cst51:
    case TnfCSTIcms::cst80:
    case TnfCSTIcms::cst81:
    case TnfCSTIcms::cst90:
    case TnfCSTIcms::cstPart90:
    case TnfCSTIcms::cstRep41:
    case TnfCSTIcms::cstICMSOutraUF:
    case TnfCSTIcms::cstICMSSN:
        return QStringLiteral("N");
    default:
        return QString();
    }
}

QString CSOSNIcmsToSitTrib(TnfCSOSNIcms csosn)
{
    switch (csosn) {
    case TnfCSOSNIcms::csosn101:
    case TnfCSOSNIcms::csosn102:
        return QStringLiteral("T");
    case TnfCSOSNIcms::csosn103:
    case TnfCSOSNIcms::csosn300:
        return QStringLiteral("I");
    case TnfCSOSNIcms::csosn201:
    case TnfCSOSNIcms::csosn202:
    case TnfCSOSNIcms::csosn203:
    case TnfCSOSNIcms::csosn500:
        return QStringLiteral("F");
    case TnfCSOSNIcms::csosn400:
    case TnfCSOSNIcms::csosn900:
        return QStringLiteral("N");
    default:
        return QString();
    }
}

bool CSTValido(const QString& codigo)
{
    return !codigo.isEmpty() && QStringLiteral("000-020-040-041-060-102-103-300-400-500-900").contains(codigo);
}

void NfCstToString(TnfCSTIcms cst, QString& texto)
{
    // Each value has one row, so at most one assignment happens. A caller that must detect a
    // missing value passes in an empty text, as AchaCstCadastro does.
    for (const auto& [valor, codigo] : TabelaCst)
        if (valor == cst)
            texto = QString::fromLatin1(codigo);
}

TnfCSTIcms StringCstNfCst(const QString& texto)
{
    // The comparison is exact: "20" or " 020" does not find cst20, so callers trim the text first.
    for (const auto& [valor, codigo] : TabelaCst)
        if (texto == QLatin1String(codigo))
            return valor;
    return TnfCSTIcms::cstVazio;
}

void PcnCsosnToString(TnfCSOSNIcms csosn, QString& texto)
{
    // As with the CSTs, the caller's text survives when no row matches, so it should start with
    // the value wanted in that case.
    for (const auto& [valor, codigo] : TabelaCsosn)
        if (valor == csosn)
            texto = QString::fromLatin1(codigo);
}

TnfCSOSNIcms StringCsosnNfCsosn(const QString& texto)
{
    // Exact match as well; "102" gives csosn102, while "0102" runs through the table and ends as
    // csosnVazio.
    for (const auto& [valor, codigo] : TabelaCsosn)
        if (texto == QLatin1String(codigo))
            return valor;
    return TnfCSOSNIcms::csosnVazio;
}

QString CodigoDaLetra(const QString& letra, bool simples)
{
    // Letters are compared with case, so "t" falls through to the empty result.
    if (letra == QLatin1String("T"))
        return simples ? QStringLiteral("102") : QStringLiteral("000");
    if (letra == QLatin1String("F"))
        return simples ? QStringLiteral("500") : QStringLiteral("060");
    if (letra == QLatin1String("I"))
        return simples ? QStringLiteral("300") : QStringLiteral("040");
    // In Simples this is the same code as for I, so reading "300" back through CSOSNIcmsToSitTrib
    // gives I, not N.
    if (letra == QLatin1String("N"))
        return simples ? QStringLiteral("300") : QStringLiteral("041");
    return QString();
}

bool BaseIcmsReduzida(double bruto, double normal)
{
    // With a gross rate of 18, a normal rate of 12 counts as reduced (6 is more than 1), but 17
    // does not.
    return bruto > 0 && bruto - normal > 1;
}
