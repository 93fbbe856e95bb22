/*
 * Turns registry values and free texts into the codes the fiscal document carries. The PIS and
 * COFINS lookups share one helper that normalises the number before the enumeration conversion,
 * while the ICMS lookups rely on the tables of CodigosTributarios and can report whether the text
 * was found. The others classify or clean a single text. No function keeps state between calls,
 * and unrecognised input gives a fallback value.
 */
#include "nfce/CodigosNfce.h"

#include "core/RotinasDocumento.h"
#include "core/RotinasTexto.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "nfce/CodigosTributarios.h"

namespace {

const QString SemGtin = QStringLiteral("SEM GTIN");

// The two-digit text of a PIS or COFINS code of the table, empty for the others.
QString TextoCstPisCofins(int codigo)
{
    const bool noQuadro = (codigo >= 1 && codigo <= 9) || (codigo >= 50 && codigo <= 56)
        || (codigo >= 60 && codigo <= 67) || (codigo >= 70 && codigo <= 75) || codigo == 98 || codigo == 99;
    // Padded to two digits, so 1 becomes "01"; a number between the ranges, such as 10 or 57,
    // becomes "49".
    return noQuadro ? QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')) : QStringLiteral("49");
}

bool SoDigitos(const QString& texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    // The loop accepts an empty text without looking at anything, so it is refused here.
    return !texto.isEmpty();
}

} // namespace

TnfCstPis AchaCstPis(int codigo)
{
    bool ok = false;
    const TnfCstPis cst = StrToCstPis(ok, TextoCstPisCofins(codigo));
    return ok ? cst : TnfCstPis::pis49;
}

TnfCstCofins AchaCstCofins(int codigo)
{
    bool ok = false;
    const TnfCstCofins cst = StrToCstCofins(ok, TextoCstPisCofins(codigo));
    return ok ? cst : TnfCstCofins::cof49;
}

TnfCSTIcms AchaCstCadastro(const QString& codigo, bool* achou)
{
    const TnfCSTIcms cst = StringCstNfCst(codigo.trimmed());
    QString volta;
    // Converting back proves the match: "20" finds no CST, so `volta` stays empty and `achou` is
    // false, while "020" comes back equal.
    NfCstToString(cst, volta);
    if (achou)
        *achou = !volta.isEmpty() && volta == codigo.trimmed();
    return cst;
}

TnfCSOSNIcms AchaCsoCadastro(const QString& codigo, bool* achou)
{
    const TnfCSOSNIcms csosn = StringCsosnNfCsosn(codigo.trimmed());
    if (achou)
        *achou = csosn != TnfCSOSNIcms::csosnVazio;
    return csosn;
}

TnfBandeiraCartao AchaBandeira(const QString& bandeira)
{
    const QString texto = bandeira.toLower();
    TnfBandeiraCartao resultado = TnfBandeiraCartao::bcVisa;
    if (texto.contains(QLatin1String("master")) || texto.contains(QLatin1String("maestro")))
        resultado = TnfBandeiraCartao::bcMasterCard;
    if (texto.contains(QLatin1String("america")) || texto.contains(QLatin1String("amex")))
        resultado = TnfBandeiraCartao::bcAmericanExpress;
    if (texto.contains(QLatin1String("soro")))
        resultado = TnfBandeiraCartao::bcSorocred;
    if (texto.contains(QLatin1String("elo")))
        resultado = TnfBandeiraCartao::bcElo;
    // Must follow the "elo" test, because "alelo" contains "elo" and would otherwise end as bcElo.
    if (texto.contains(QLatin1String("alelo")))
        resultado = TnfBandeiraCartao::bcAlelo;
    if (texto.contains(QLatin1String("hiper")))
        resultado = TnfBandeiraCartao::bcHipercard;
    return resultado;
}

void VerificaBeneficio(const QString& codigo, QString& beneficio)
{
    beneficio = codigo;
    // Only letters and digits count towards the 5, but the text is kept with its punctuation:
    // "PR-81" has four and is cleared.
    if (SoAlfanumericos(codigo).size() < 5)
        beneficio.clear();
}

QString FormataIE(const QString& ie, const QString& uf)
{
    const QString digitos = SoNumeros(ie);
    // For MG "062.307" becomes "0000000062307"; a registration already longer than 13 digits is
    // not cut.
    return uf.compare(QLatin1String("MG"), Qt::CaseInsensitive) == 0 ? digitos.rightJustified(13, QLatin1Char('0'))
                                                                     : digitos;
}

QString GtinItemNfce(const QString& barras, int produto)
{
    const QString c = barras.trimmed();
    QString gtin;
    if (c.size() <= 7)
        return SemGtin;
    // Tested before the general length and prefix rules, so an eight-character code with a leading
    // zero is judged only as UPC-E.
    if (c.size() == 8 && c.startsWith(QLatin1Char('0')))
        gtin = ValidaUpcE(c) ? ExpandeUpcE(c) : SemGtin;
    else if (!SoDigitos(c) || (c.size() != 8 && c.size() < 12) || c.size() > 14 || !PrefixoGtinAtribuido(c))
        gtin = SemGtin;
    else
        gtin = c;
    // For product 123, "7890000001234" has "000" in places 4 to 6 and "000123" in places 7 to 12,
    // so it counts as a store code. The last digit is not compared.
    if (gtin.size() == 13 && gtin.mid(3, 3) == QLatin1String("000")) {
        bool numero = false;
        // toInt sets `numero` before the right side of && reads it, so a failed conversion, which
        // returns 0, cannot match product 0.
        if (gtin.mid(6, 6).toInt(&numero) == produto && numero)
            return SemGtin;
    }
    return gtin;
}
