/*
 * Checks coded fiscal fields one at a time, by table lookup, length and digit tests, check digit
 * arithmetic or a mix of these, and pads short address numbers. The functions stand apart from one
 * another, except that ValidarMunicipio asks ValidarCodigoUF about its first two digits. The two
 * codes weighed by DigitoModulo11 have length and digits settled first, because that helper
 * subtracts u'0' without any test. No result is kept between calls, yet a number carrying a year
 * can pass now and fail in a later year.
 */
#include "fiscal/services/ValidadoresCampos.h"

#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TextoDigitos.h"
#include "platform/os/Relogio.h"
#include "platform/security/VEZuValidador.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

// The size must equal the number of entries: a larger one would fill the rest with zeros, and
// Contem would then accept 0 as a code. The same holds for the other std::array tables below.
constexpr std::array<int, 29> kCodigosUF = { 12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15, 25, 41, 26, 22, 33,
    24, 43, 11, 14, 42, 35, 28, 17, 90, 91 };

// Real municipalities whose codes were issued without a valid check digit.
constexpr std::array<int, 9> kMunicipiosExcecao
    = { 2201919, 2202251, 2201988, 2611533, 3117836, 3152131, 4305871, 5203939, 5203962 };

// The central bank's country table (its codes, leading zeros dropped).
constexpr std::array<int, 254> kPaises = {
    9946,
    132,
    7560,
    175,
    230,
    370,
    400,
    418,
    434,
    477,
    531,
    590,
    639,
    647,
    655,
    698,
    728,
    736,
    779,
    809,
    9950,
    817,
    833,
    850,
    876,
    884,
    2291,
    906,
    973,
    990,
    981,
    1015,
    1058,
    1082,
    1112,
    310,
    1155,
    1198,
    1279,
    1457,
    1414,
    1490,
    1511,
    1546,
    1376,
    1538,
    7889,
    1589,
    1600,
    1635,
    5118,
    7412,
    1651,
    1694,
    1732,
    1775,
    8885,
    1830,
    1872,
    1902,
    1937,
    1961,
    1988,
    1953,
    1996,
    2003,
    2321,
    7838,
    2356,
    2402,
    6874,
    2445,
    2399,
    2437,
    2470,
    2461,
    2453,
    2496,
    2518,
    7544,
    2534,
    2550,
    2593,
    8702,
    2674,
    2712,
    1619,
    2755,
    2810,
    2852,
    2895,
    2917,
    2933,
    2976,
    3018,
    3050,
    3093,
    3131,
    3174,
    1504,
    3379,
    3255,
    3298,
    3344,
    3310,
    3417,
    3450,
    3514,
    3557,
    3573,
    3611,
    3654,
    3727,
    3697,
    3751,
    3794,
    3832,
    3867,
    3913,
    3999,
    1508,
    3964,
    4030,
    4111,
    4200,
    4235,
    4260,
    4278,
    4316,
    4340,
    4383,
    4405,
    4421,
    4456,
    4472,
    4499,
    4502,
    4525,
    4553,
    4588,
    4618,
    4642,
    4677,
    3595,
    4723,
    4740,
    4766,
    4774,
    4855,
    4880,
    4885,
    4936,
    930,
    4995,
    4901,
    5053,
    4944,
    4952,
    4979,
    4985,
    5010,
    5070,
    5088,
    5177,
    5215,
    5258,
    5282,
    5312,
    5355,
    5380,
    5428,
    5487,
    5568,
    9970,
    5665,
    5738,
    5754,
    5780,
    5800,
    5452,
    5762,
    5860,
    5894,
    5932,
    5991,
    6033,
    6114,
    6076,
    9903,
    6238,
    6254,
    6289,
    6408,
    6475,
    6602,
    6700,
    6750,
    6769,
    6858,
    6781,
    6777,
    6904,
    6912,
    6971,
    7102,
    7153,
    6955,
    6980,
    6998,
    699,
    7005,
    7200,
    7056,
    7285,
    7358,
    7370,
    7315,
    7447,
    7480,
    7501,
    7595,
    7600,
    7641,
    7676,
    7706,
    7722,
    7765,
    7803,
    7919,
    7820,
    7951,
    8001,
    8109,
    8052,
    8150,
    8206,
    8230,
    8249,
    8273,
    8281,
    8311,
    8338,
    8451,
    8478,
    5517,
    8486,
    8508,
    8583,
    8630,
    8664,
    8737,
    8907,
    6653,
    8958,
};

// Items of the service list, as item number times 100 plus sub-item (1.01 is 101), in ranges.
constexpr std::pair<int, int> kListaServicos[] = { { 101, 108 }, { 201, 201 }, { 302, 305 }, { 401, 423 }, { 501, 509 },
    { 601, 605 }, { 701, 713 }, { 716, 722 }, { 801, 802 }, { 901, 903 }, { 1001, 1010 }, { 1101, 1104 },
    { 1201, 1217 }, { 1302, 1305 }, { 1401, 1413 }, { 1501, 1518 }, { 1601, 1601 }, { 1701, 1706 }, { 1708, 1724 },
    { 1801, 1801 }, { 1901, 1901 }, { 2001, 2003 }, { 2101, 2101 }, { 2201, 2201 }, { 2301, 2301 }, { 2401, 2401 },
    { 2501, 2504 }, { 2601, 2601 }, { 2701, 2701 }, { 2801, 2801 }, { 2901, 2901 }, { 3001, 3001 }, { 3101, 3101 },
    { 3201, 3201 }, { 3301, 3301 }, { 3401, 3401 }, { 3501, 3501 }, { 3601, 3601 }, { 3701, 3701 }, { 3801, 3801 },
    { 3901, 3901 }, { 4001, 4001 } };

// Searches from end to end because the tables are not in ascending order; a binary search would
// miss codes.
template <class Lista> bool Contem(const Lista& lista, int valor)
{
    return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// Mod-11 check digit of a text of digits with the weights running from the right, starting at
// `primeiro` and restarting after `ultimo` (0 when the remainder is 0 or 1).
int DigitoModulo11(const QString& digitos, int primeiro, int ultimo)
{
    int soma = 0;
    int peso = primeiro;
    for (int i = static_cast<int>(digitos.size()) - 1; i >= 0; --i) {
        soma += (digitos.at(i).unicode() - u'0') * peso;
        // With 2 and 9 the ninth digit from the right weighs 2 again. ValidarRECOPI passes the
        // text's own length as `ultimo`, so there the weights never restart.
        peso = peso == ultimo ? primeiro : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit.
    return resto < 2 ? 0 : 11 - resto;
}

int AnoCorrenteDoisDigitos()
{
    return Hoje().year() % 100;
}

} // namespace

bool ValidarUF(const QString& AUF)
{
    // The comparison is case-sensitive. Keep single spaces in the literal: a double one would add
    // an empty entry, and empty text would pass.
    static const QStringList ufs
        = QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO EX")
              .split(u' ');
    return ufs.contains(AUF);
}

bool ValidarCodigoUF(int ACodigo)
{
    return Contem(kCodigosUF, ACodigo);
}

bool ValidarMunicipio(int AMun)
{
    // Has to come first, since 99 is not a state code and the test below would refuse it.
    if (AMun == 9999999)
        return true;
    // The first six digits pick out an exception, and then only the listed code passes: 2201919 is
    // accepted, while 2201911 is refused although the arithmetic below would accept it.
    for (const int excecao : kMunicipiosExcecao)
        if (AMun / 10 == excecao / 10)
            return Contem(kMunicipiosExcecao, AMun);

    const QString texto = QString::number(AMun);
    if (texto.size() != 7 || !TextoNumerico(texto) || !ValidarCodigoUF(texto.left(2).toInt())
        || texto.mid(2, 4) == u"0000")
        return false;

    // The last weight is 0, so the check digit stays out of its own sum. For 3550308 the products
    // are 3, 10, 5, 0, 3, 0; the 10 counts as 1 + 0, the sum is 12, and 10 - 2 gives the final 8.
    static constexpr int pesos[7] = { 1, 2, 1, 2, 1, 2, 0 };
    int soma = 0;
    for (int i = 0; i < 7; ++i) {
        const int produto = (texto.at(i).unicode() - u'0') * pesos[i];
        soma += produto >= 10 ? produto / 10 + produto % 10 : produto;
    }
    const int c = soma % 10;
    const int esperado = c == 0 ? 0 : 10 - c;
    return esperado == DigitoEm(texto, 7);
}

// The result has three values, so compare it with 1, 0 or -1: used as a plain condition, -1 would
// count as true.
int ValidarCodigoPais(int ACodigo)
{
    const QString codigo = (QStringLiteral("0000") + QString::number(ACodigo)).right(4);
    if (TextoNumerico(codigo) && Contem(kPaises, codigo.toInt()))
        return 1;
    if (!TextoNumerico(codigo))
        return -1;
    // A code outside the table can still have a fitting digit: 19 becomes 0019, the sum is 1 * 2 =
    // 2, and 11 - 2 = 9 matches the fourth digit, so the result is 0.
    const int soma = DigitoEm(codigo, 1) * 4 + DigitoEm(codigo, 2) * 3 + DigitoEm(codigo, 3) * 2;
    const int resto = soma % 11;
    const int quarto = DigitoEm(codigo, 4);
    if ((resto < 2 && quarto == 0) || 11 - resto == quarto)
        return 0;
    return -1;
}

bool ValidarAAMM(const QString& AAAMM)
{
    // Any two digits pass as the year; only the month is limited, so 2512 passes and 2513 does
    // not.
    if (AAAMM.size() != 4 || !TextoNumerico(AAAMM))
        return false;
    const int mes = AAAMM.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool ValidarModeloReferenciado(int AModelo, double AVersao)
{
    if (AVersao >= 4.0)
        return AModelo == 1 || AModelo == 2;
    return AModelo == 1;
}

// Both ends of a range count. Numbers between ranges are refused, such as 1707, which lies between
// 1706 and 1708.
bool ValidarCListServ(int ACListServ)
{
    for (const auto& [inicio, fim] : kListaServicos)
        if (ACListServ >= inicio && ACListServ <= fim)
            return true;
    return false;
}

bool ValidarNRE(const QString& ANRE)
{
    // An empty or all-zero number passes before the year and sequence tests, which would refuse
    // the zeros for their sequence 000.
    if (ANRE.isEmpty() || ANRE == u"000000000000")
        return true;
    if (ANRE.size() != 12 || !TextoNumerico(ANRE))
        return false;
    const int ano = ANRE.left(2).toInt();
    const int yy = AnoCorrenteDoisDigitos();
    const int sequencia = ANRE.mid(9, 3).toInt();
    // With 2025 as the current year, the first two digits may be 24, 25 or 26. The last three must
    // not be 000; the digits between are not limited.
    return ano >= yy - 1 && ano <= yy + 1 && sequencia >= 1 && sequencia <= 999;
}

bool ValidarNumeroDrawback(const QString& ANumero)
{
    if (!TextoNumerico(ANumero))
        return false;
    // Eleven digits lose the first two, so 20250000121 is checked as 250000121.
    const QString numero = ANumero.size() == 11 ? ANumero.mid(2, 9) : ANumero;
    if (numero.size() != 9)
        return false;
    const int ano = numero.left(2).toInt();
    const int yy = AnoCorrenteDoisDigitos();
    if (ano < yy - 2 || ano > yy + 2)
        return false;
    // Eight digits take the weights 2 to 9 exactly once. For 25000012 the sum is 4 + 3 + 40 + 18 =
    // 65, the remainder 10 and the digit 1, so 250000121 passes.
    return DigitoModulo11(numero.left(8), 2, 9) == DigitoEm(numero, 9);
}

bool ValidarRECOPI(const QString& ARECOPI)
{
    if (ARECOPI.size() != 20 || !TextoNumerico(ARECOPI))
        return false;
    // The second digit also covers the first, so the order matters. Seventeen zeros and a 5 give
    // 11 - 5 = 6; then 6 * 1 + 5 * 2 = 16 leaves 5 and gives 6 again, so the number ends in 566.
    return DigitoModulo11(ARECOPI.left(18), 1, 18) == DigitoEm(ARECOPI, 19)
        && DigitoModulo11(ARECOPI.left(19), 1, 19) == DigitoEm(ARECOPI, 20);
}

bool ValidarNVE(const QString& ANVE)
{
    if (ANVE.size() != 6)
        return false;
    for (int i = 0; i < 2; ++i) {
        // Explicit ranges admit only unaccented letters, in either case; a general letter test
        // would let accented ones through.
        const char16_t c = ANVE.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return TextoNumerico(ANVE.mid(2));
}

bool ValidarISUF(const QString& AISUF)
{
    const QString digitos = VEZuValidador::Digitos(AISUF);
    // The loop below reads positions 1 to 9, so fewer digits must stop here.
    if (digitos.size() < 9)
        return false;
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += DigitoEm(digitos, i + 1) * (9 - i);
    int d = 11 - soma % 11;
    if (d > 9)
        d = 0;
    return d == DigitoEm(digitos, 9);
}

QString AjustarNro(bool AAjustar, const QString& ANro)
{
    const QString nro = ANro.trimmed();
    // Only lengths 1 and 2 are padded: 7 becomes 007 and 42 becomes 042, while empty text and
    // longer numbers come back just trimmed.
    if (AAjustar && TextoNumerico(nro)) {
        if (nro.size() == 1)
            return QStringLiteral("00") + nro;
        if (nro.size() == 2)
            return QStringLiteral("0") + nro;
    }
    return nro;
}
