/*
 * Validates CPF and CNPJ numbers through one shared routine, to which the public functions give
 * only the name, the length and the weights. Punctuation is removed first, then the length,
 * repeated digits and the two check digits are tested, and the first failure decides the message.
 * Digitos stands apart: it drops whatever is not 0-9 and validates nothing.
 */
#include "platform/security/VEZuValidador.h"

namespace {

// The digits of the number without its punctuation; false when another character is present.
bool DigitosSemPontuacao(const QString& numero, QString& digitos)
{
    digitos.clear();
    for (const QChar c : numero) {
        // isDigit also accepts digits of other scripts; the bound keeps to ASCII, which the later
        // subtraction of '0' relies on.
        if (c.isDigit() && c.unicode() < 128)
            digitos.append(c);
        else if (c != '.' && c != '-' && c != '/' && c != ' ')
            return false;
    }
    return true;
}

bool TodosIguais(const QString& digitos)
{
    for (const QChar c : digitos)
        if (c != digitos.at(0))
            return false;
    return true;
}

// Modulus 11 check digit over the first `quantos` digits with the weights given from the left.
int DigitoModulo11(const QString& digitos, int quantos, const int* pesos)
{
    int soma = 0;
    for (int i = 0; i < quantos; ++i)
        soma += (digitos.at(i).unicode() - '0') * pesos[i];
    const int resto = soma % 11;
    // For a remainder of 0 or 1 the subtraction would give 11 or 10, which do not fit in one
    // digit.
    return resto < 2 ? 0 : 11 - resto;
}

QString Valida(const QString& numero, const QString& nome, int tamanho, const int* pesos1, const int* pesos2)
{
    QString digitos;
    if (!DigitosSemPontuacao(numero, digitos))
        return nome + QStringLiteral(" deve conter apenas números");
    if (digitos.isEmpty())
        return nome + QStringLiteral(" não informado");
    if (digitos.size() != tamanho)
        return nome + QStringLiteral(" deve ter %1 dígitos").arg(tamanho);
    // Needed because repeated digits can satisfy the arithmetic: 111.111.111-11 gives 1 for both
    // check digits.
    if (TodosIguais(digitos))
        return nome + QStringLiteral(" inválido");
    const int d1 = DigitoModulo11(digitos, tamanho - 2, pesos1);
    // The second sum also covers the first check digit. For 123.456.789-09 the sums are 210 and
    // 255, with remainders 1 and 2, giving 0 and 9.
    const int d2 = DigitoModulo11(digitos, tamanho - 1, pesos2);
    if (digitos.at(tamanho - 2).unicode() - '0' != d1 || digitos.at(tamanho - 1).unicode() - '0' != d2)
        return QStringLiteral("Dígito verificador do ") + nome + QStringLiteral(" inválido");
    return QString();
}

} // namespace

namespace VEZuValidador {

QString ValidarCNPJ(const QString& numero)
{
    // The tables need 12 and 13 weights, length minus 2 and minus 1, because DigitoModulo11
    // indexes them without knowing their size.
    static const int pesos1[] = { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int pesos2[] = { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    return Valida(numero, QStringLiteral("CNPJ"), 14, pesos1, pesos2);
}

QString Digitos(const QString& texto)
{
    QString d;
    d.reserve(texto.size());
    for (const QChar c : texto)
        if (c >= '0' && c <= '9')
            d.append(c);
    return d;
}

QString ValidarCPF(const QString& numero)
{
    static const int pesos1[] = { 10, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int pesos2[] = { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 };
    return Valida(numero, QStringLiteral("CPF"), 11, pesos1, pesos2);
}

} // namespace VEZuValidador
