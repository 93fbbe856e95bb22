// The state registration (inscrição estadual) check of each state, as the states publish them.

#include "fiscal/services/ValidadorDocumentos.h"

#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TextoDigitos.h"
#include "platform/security/VEZuValidador.h"

#include <initializer_list>

namespace {

using Pesos = std::initializer_list<int>;

// Sum of the first digits of the text times the weights, from the left.
int Soma(const QString& d, Pesos pesos)
{
    // The number of weights decides how many digits are read, so the text must have at least that
    // many; callers test the length first.
    int soma = 0;
    int i = 0;
    for (const int peso : pesos)
        soma += DigitoEm(d, ++i) * peso;
    return soma;
}

// Sum of the first digits times the weights maior, maior - 1, ..., 2.
int SomaDecrescente(const QString& d, int maior)
{
    // Reads maior - 1 digits: with 9 it takes the first eight, leaving the ninth as check digit.
    int soma = 0;
    for (int peso = maior, i = 1; peso >= 2; --peso, ++i)
        soma += DigitoEm(d, i) * peso;
    return soma;
}

// 0 when the remainder of the sum by 11 is 0 or 1, otherwise 11 minus it.
int Mod11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// 11 minus the remainder, 0 when that gives 10 or 11.
int Mod11Complemento(int soma)
{
    // For the non-negative sums used here this gives the same digit as Mod11: remainders 0 and 1
    // become 11 and 10, and both end as 0.
    const int d = 11 - soma % 11;
    return d >= 10 ? 0 : d;
}

// The outer remainder turns 10 into 0 when the sum is a multiple of ten.
int Mod10(int soma)
{
    return (10 - soma % 10) % 10;
}

// An expected value of 10 or 11 matches no digit, so a rule that leaves one rejects the number.
bool Digito(const QString& d, int posicao, int esperado)
{
    return DigitoEm(d, posicao) == esperado;
}

// States whose number has nine digits and one check digit over weights 9 to 2.
bool NoveDigitos(const QString& d, int (*regra)(int))
{
    // The length test comes first because the sum reads eight digits and the comparison a ninth.
    return d.size() == 9 && Digito(d, 9, regra(SomaDecrescente(d, 9)));
}

bool ValidaAC(const QString& d)
{
    return d.size() == 13 && d.startsWith(QStringLiteral("01"))
        && Digito(d, 12, Mod11Complemento(Soma(d, { 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 })))
        && Digito(d, 13, Mod11Complemento(Soma(d, { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaAL(const QString& d)
{
    if (d.size() != 9 || !d.startsWith(QStringLiteral("24")))
        return false;
    // Ten times the sum, modulo 11, equals 11 minus the remainder. For 24000004 the sum is 58, and
    // 580 % 11 = 8, so 240000048 is valid.
    const int resto = SomaDecrescente(d, 9) * 10 % 11;
    return Digito(d, 9, resto == 10 ? 0 : resto);
}

bool ValidaAP(const QString& d)
{
    if (d.size() != 9 || !d.startsWith(QStringLiteral("03")))
        return false;
    const int numero = d.left(8).toInt();
    int p = 0;
    int dEspecial = 0;
    // The number's range sets a constant added to the sum and the digit used when the result is
    // 11. 03012345 lies in the first range: 5 + 74 = 79, remainder 2, check digit 9.
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dEspecial = 1;
    }
    int dv = 11 - (p + SomaDecrescente(d, 9)) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = dEspecial;
    return Digito(d, 9, dv);
}

bool ValidaAM(const QString& d)
{
    if (d.size() != 9)
        return false;
    const int soma = SomaDecrescente(d, 9);
    // The small-sum branch matters for eight zeros: it expects 11, which no digit equals, whereas
    // Mod11 would give 0 and accept nine zeros.
    return Digito(d, 9, soma < 11 ? 11 - soma : Mod11(soma));
}

bool ValidaBA(const QString& d)
{
    if (d.size() != 8 && d.size() != 9)
        return false;
    const int n = static_cast<int>(d.size());
    // The first digit (second, in nine-digit numbers) chooses modulus 10 or 11.
    const QChar seletor = d.at(n == 8 ? 0 : 1);
    // First digits 6, 7 and 9 select modulus 11, the rest modulus 10.
    const bool modulo10 = QStringLiteral("0123458").contains(seletor);
    auto calcula = [&](int soma) {
        if (modulo10)
            return Mod10(soma);
        return Mod11(soma);
    };
    // The last digit first, over the digits before the two check digits.
    const QString base = d.left(n - 2);
    int soma2 = 0;
    // Weights run from n - 1 down to 2. For 12345663 the base 123456 gives 7+12+15+16+15+12 = 77,
    // so the last digit is 3.
    for (int i = 0; i < n - 2; ++i)
        soma2 += DigitoEm(base, i + 1) * (n - 1 - i);
    const int dv2 = calcula(soma2);
    // The other check digit also covers the last one, which is therefore appended to the base
    // before its own position is known: 1234563 gives 104, hence 6.
    const QString comDv2 = base + QString::number(dv2);
    int soma1 = 0;
    for (int i = 0; i < n - 1; ++i)
        soma1 += DigitoEm(comDv2, i + 1) * (n - i);
    return Digito(d, n - 1, calcula(soma1)) && Digito(d, n, dv2);
}

bool ValidaDF(const QString& d)
{
    // The second check digit's twelve weights take in the first check digit, so both must be
    // right.
    return d.size() == 13 && d.startsWith(u'0')
        && Digito(d, 12, Mod11Complemento(Soma(d, { 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 })))
        && Digito(d, 13, Mod11Complemento(Soma(d, { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaGO(const QString& d)
{
    if (d.size() != 9)
        return false;
    const QString prefixo = d.left(2);
    if (prefixo != u"10" && prefixo != u"11" && prefixo != u"15" && !prefixo.startsWith(u'2'))
        return false;
    // This number accepts two check digits, so it must be handled before the general rule, which
    // would give only 0.
    if (d.left(8) == u"11094402")
        return DigitoEm(d, 9) == 0 || DigitoEm(d, 9) == 1;
    const int resto = SomaDecrescente(d, 9) % 11;
    const int numero = d.left(8).toInt();
    int dv = 11 - resto;
    if (resto == 0)
        dv = 0;
    else if (resto == 1)
        dv = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    return Digito(d, 9, dv);
}

bool ValidaMG(const QString& d)
{
    if (d.size() != 13)
        return false;
    // First check digit: a zero after the municipality code, weights 1 and 2 alternating, the
    // digits of the products added up.
    const QString comZero = d.left(3) + u'0' + d.mid(3, 8);
    int soma = 0;
    for (int i = 0; i < 12; ++i) {
        const int produto = DigitoEm(comZero, i + 1) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    return Digito(d, 12, Mod10(soma)) && Digito(d, 13, Mod11(Soma(d, { 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaMT(const QString& digitos)
{
    if (digitos.size() > 11)
        return false;
    // Leading zeros may be left out: 130000019 becomes 00130000019, whose sum 9+24+2 = 35 leaves 2
    // and gives check digit 9.
    const QString d = PreencheEsquerda(digitos, 11);
    return Digito(d, 11, Mod11(Soma(d, { 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaMS(const QString& d)
{
    if (d.size() != 9 || (!d.startsWith(QStringLiteral("28")) && !d.startsWith(QStringLiteral("50"))))
        return false;
    const int resto = SomaDecrescente(d, 9) % 11;
    const int t = 11 - resto;
    // Remainders 0 and 1 both give check digit 0.
    return Digito(d, 9, resto == 0 || t > 9 ? 0 : t);
}

bool ValidaPR(const QString& d)
{
    return d.size() == 10 && Digito(d, 9, Mod11(Soma(d, { 3, 2, 7, 6, 5, 4, 3, 2 })))
        && Digito(d, 10, Mod11(Soma(d, { 4, 3, 2, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaPE(const QString& d)
{
    // The eighth digit checks the first seven, and the ninth checks the first eight, including
    // that check digit.
    if (d.size() == 9)
        return Digito(d, 8, Mod11(SomaDecrescente(d, 8))) && Digito(d, 9, Mod11(SomaDecrescente(d, 9)));
    if (d.size() == 14) {
        int dv = 11 - Soma(d, { 5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2 }) % 11;
        // Here 10 becomes 0 but 11 becomes 1, unlike in Mod11.
        if (dv > 9)
            dv -= 10;
        return Digito(d, 14, dv);
    }
    return false;
}

bool ValidaRJ(const QString& d)
{
    return d.size() == 8 && Digito(d, 8, Mod11(Soma(d, { 2, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaRN(const QString& d)
{
    if ((d.size() != 9 && d.size() != 10) || !d.startsWith(QStringLiteral("20")))
        return false;
    const int n = static_cast<int>(d.size());
    // The weights start at the length, 9 or 10, and end at 2 just before the check digit. For
    // 200400401 the sum is 54, and 540 % 11 = 1.
    const int resto = SomaDecrescente(d, n) * 10 % 11;
    return Digito(d, n, resto == 10 ? 0 : resto);
}

bool ValidaRS(const QString& d)
{
    return d.size() == 10 && Digito(d, 10, Mod11Complemento(Soma(d, { 2, 9, 8, 7, 6, 5, 4, 3, 2 })));
}

bool ValidaRO(const QString& d)
{
    auto digito = [](int soma) {
        const int dv = 11 - soma % 11;
        // Results 10 and 11 become 0 and 1, so Mod11 can't replace this rule.
        return dv >= 10 ? dv - 10 : dv;
    };
    if (d.size() == 14)
        return Digito(d, 14, digito(Soma(d, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 })));
    // The three municipality digits take no part in the sum. For 101625213 the digits 62521 give
    // 74, remainder 8, check digit 3.
    if (d.size() == 9) // the former layout: municipality, company, check digit
        return Digito(d, 9, digito(Soma(d.mid(3), { 6, 5, 4, 3, 2 })));
    return false;
}

bool ValidaRR(const QString& d)
{
    // The remainder by 9 is itself the check digit, so it is never 9. For 24006628 the sum is 154,
    // giving 1.
    return d.size() == 9 && d.startsWith(QStringLiteral("24")) && Digito(d, 9, Soma(d, { 1, 2, 3, 4, 5, 6, 7, 8 }) % 9);
}

bool ValidaSP(const QString& texto)
{
    if (texto.startsWith(u'P', Qt::CaseInsensitive)) { // rural producer: P, 8 digits, check digit, 3 digits
        const QString d = texto.mid(1);
        // The last three digits must be present but aren't checked.
        return d.size() == 12 && TextoNumerico(d) && Digito(d, 9, Soma(d, { 1, 3, 4, 5, 6, 7, 8, 10 }) % 11 % 10);
    }
    const QString d = VEZuValidador::Digitos(texto);
    // The last digit of the remainder is taken, so 10 counts as 0. For 110042490114 the first sum
    // is 164, remainder 10, digit 0; the second is 125, remainder 4.
    return d.size() == 12 && Digito(d, 9, Soma(d, { 1, 3, 4, 5, 6, 7, 8, 10 }) % 11 % 10)
        && Digito(d, 12, Soma(d, { 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2 }) % 11 % 10);
}

bool ValidaTO(const QString& d)
{
    if (d.size() == 9)
        return Digito(d, 9, Mod11(SomaDecrescente(d, 9)));
    if (d.size() != 11)
        return false;
    const QString tipo = d.mid(2, 2);
    if (tipo != u"01" && tipo != u"02" && tipo != u"03" && tipo != u"99")
        return false;
    // The two type digits are checked above but left out of the sum: 29010227836 becomes
    // 290227836, whose sum 170 leaves 5 and gives 6.
    const QString semTipo = d.left(2) + d.mid(4);
    return Digito(semTipo, 9, Mod11(SomaDecrescente(semTipo, 9)));
}

} // namespace

bool ValidarIE(const QString& AIE, const QString& AUF)
{
    // The exemption is tested before the state, so it is accepted with any AUF.
    const QString ie = AIE.trimmed();
    if (ie.compare(QStringLiteral("ISENTO"), Qt::CaseInsensitive) == 0)
        return true;
    const QString uf = AUF.trimmed().toUpper();
    // Handled before the digit filter below, which would refuse the letter P of a rural producer.
    if (uf == u"SP")
        return ValidaSP(QString(ie).remove(u'.').remove(u'-').remove(u'/').remove(u' '));
    // Punctuation is ignored; any other character makes the number invalid.
    QString d;
    for (const QChar c : ie) {
        if (c >= u'0' && c <= u'9')
            d.append(c);
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return false;
    }
    // Without this test an empty number would pass for MT, where it would be filled up to eleven
    // zeros with a matching check digit 0.
    if (d.isEmpty())
        return false;
    if (uf == u"AC")
        return ValidaAC(d);
    if (uf == u"AL")
        return ValidaAL(d);
    if (uf == u"AP")
        return ValidaAP(d);
    if (uf == u"AM")
        return ValidaAM(d);
    if (uf == u"BA")
        return ValidaBA(d);
    if (uf == u"CE" || uf == u"PB" || uf == u"PI" || uf == u"SE")
        return NoveDigitos(d, Mod11Complemento);
    if (uf == u"DF")
        return ValidaDF(d);
    if (uf == u"ES" || uf == u"SC")
        return NoveDigitos(d, Mod11);
    if (uf == u"GO")
        return ValidaGO(d);
    if (uf == u"MA")
        return d.startsWith(QStringLiteral("12")) && NoveDigitos(d, Mod11);
    if (uf == u"MT")
        return ValidaMT(d);
    if (uf == u"MS")
        return ValidaMS(d);
    if (uf == u"MG")
        return ValidaMG(d);
    if (uf == u"PA")
        return d.startsWith(QStringLiteral("15")) && NoveDigitos(d, Mod11);
    if (uf == u"PR")
        return ValidaPR(d);
    if (uf == u"PE")
        return ValidaPE(d);
    if (uf == u"RJ")
        return ValidaRJ(d);
    if (uf == u"RN")
        return ValidaRN(d);
    if (uf == u"RS")
        return ValidaRS(d);
    if (uf == u"RO")
        return ValidaRO(d);
    if (uf == u"RR")
        return ValidaRR(d);
    if (uf == u"TO")
        return ValidaTO(d);
    // An abbreviation that matches no state above is invalid, whatever the number.
    return false;
}
