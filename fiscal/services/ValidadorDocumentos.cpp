/*
 * Checks taxpayer documents and trade item numbers, answering only yes or no. CNPJ and CPF go to
 * VEZuValidador, while the GTIN checks are done here: one for the check digit, the other for the
 * prefix table. The two GTIN checks are independent, so a caller wanting both must call both.
 */
#include "fiscal/services/ValidadorDocumentos.h"

#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TextoDigitos.h"
#include "platform/security/VEZuValidador.h"

#include <utility>

namespace {

// GS1 prefixes (three digits of the GTIN-13 form) in use for trade items and publications.
constexpr std::pair<int, int> kPrefixosGS1[] = { { 0, 19 }, { 30, 39 }, { 60, 139 }, { 300, 380 }, { 383, 383 },
    { 385, 385 }, { 387, 387 }, { 389, 390 }, { 400, 440 }, { 450, 459 }, { 460, 471 }, { 474, 499 }, { 500, 509 },
    { 520, 521 }, { 528, 531 }, { 535, 535 }, { 539, 549 }, { 560, 560 }, { 569, 579 }, { 590, 590 }, { 594, 594 },
    { 599, 601 }, { 603, 604 }, { 608, 609 }, { 611, 611 }, { 613, 613 }, { 615, 629 }, { 640, 649 }, { 690, 709 },
    { 729, 746 }, { 750, 750 }, { 754, 755 }, { 759, 771 }, { 773, 773 }, { 775, 775 }, { 777, 780 }, { 784, 784 },
    { 786, 786 }, { 789, 790 }, { 800, 850 }, { 858, 860 }, { 865, 865 }, { 867, 880 }, { 884, 885 }, { 888, 888 },
    { 890, 890 }, { 893, 893 }, { 896, 896 }, { 899, 919 }, { 930, 951 }, { 955, 955 }, { 958, 958 }, { 960, 969 },
    { 977, 979 } };

// Both ends of a range count, so 383 to 383 is a single prefix.
bool PrefixoAtribuido(int prefixo)
{
    for (const auto& [inicio, fim] : kPrefixosGS1)
        if (prefixo >= inicio && prefixo <= fim)
            return true;
    return false;
}

} // namespace

bool ValidarCNPJ(const QString& ACNPJ)
{
    // The validator returns a text, and an empty one means the number was accepted.
    return VEZuValidador::ValidarCNPJ(ACNPJ).isEmpty();
}

bool ValidarCPF(const QString& ACPF)
{
    return VEZuValidador::ValidarCPF(ACPF).isEmpty();
}

bool ValidarCNPJouCPF(const QString& ADocumento)
{
    return VEZuValidador::Digitos(ADocumento).size() > 11 ? ValidarCNPJ(ADocumento) : ValidarCPF(ADocumento);
}

bool ValidarGTIN(const QString& AGTIN)
{
    const auto tamanho = AGTIN.size();
    if ((tamanho != 8 && tamanho != 12 && tamanho != 13 && tamanho != 14) || !TextoNumerico(AGTIN))
        return false;
    int soma = 0;
    // Weights alternate 3, 1, 3 from the digit beside the check digit leftwards, so one loop
    // serves all four lengths. For 12345670 the sum is 3+2+9+4+15+6+21 = 60, and the outer
    // remainder turns 10 into check digit 0.
    for (int i = static_cast<int>(tamanho) - 2, peso = 3; i >= 0; --i, peso = 4 - peso)
        soma += (AGTIN.at(i).unicode() - u'0') * peso;
    return (10 - soma % 10) % 10 == DigitoEm(AGTIN, static_cast<int>(tamanho));
}

bool ValidarPrefixoGTIN(const QString& AGTIN)
{
    const auto tamanho = AGTIN.size();
    if ((tamanho != 8 && tamanho != 12 && tamanho != 13 && tamanho != 14) || !TextoNumerico(AGTIN))
        return false;
    if (tamanho == 8) {
        // GTIN-8 codes beginning with 0 or 2 are numbers for restricted circulation.
        if (AGTIN.at(0) == u'0' || AGTIN.at(0) == u'2')
            return false;
        // The eight-digit form is looked up by its own first three digits, without widening.
        return PrefixoAtribuido(AGTIN.left(3).toInt());
    }
    // The GTIN-13 form: a GTIN-12 gains a leading zero, a GTIN-14 loses its packaging indicator.
    const QString gtin13 = PreencheEsquerda(AGTIN, 14).mid(1);
    // Filling to 14 and dropping the first character serves three lengths: 012345678905 gives
    // prefix 001, a GTIN-13 is unchanged, and a GTIN-14 starting 1789 gives 789.
    return PrefixoAtribuido(gtin13.left(3).toInt());
}
