#include "core/RotinasDocumento.h"

#include "core/RotinasTexto.h"
#include "core/TErroConversao.h"

#include <QVector>

namespace {

struct TFaixa {
    int De;
    int Ate;
};

// Three-digit GTIN prefixes that GS1 has not assigned to any member organisation.
const TFaixa kPrefixosNaoAtribuidos[] = {
    { 140, 199 },
    { 381, 382 },
    { 384, 384 },
    { 386, 386 },
    { 388, 388 },
    { 390, 399 },
    { 441, 449 },
    { 472, 473 },
    { 510, 519 },
    { 522, 527 },
    { 532, 534 },
    { 536, 538 },
    { 550, 559 },
    { 561, 568 },
    { 580, 589 },
    { 591, 593 },
    { 595, 598 },
    { 602, 602 },
    { 605, 607 },
    { 610, 610 },
    { 612, 612 },
    { 614, 614 },
    { 617, 617 },
    { 630, 639 },
    { 650, 689 },
    { 710, 728 },
    { 747, 749 },
    { 751, 753 },
    { 756, 758 },
    { 772, 772 },
    { 774, 774 },
    { 776, 776 },
    { 781, 783 },
    { 785, 785 },
    { 787, 788 },
    { 791, 799 },
    { 851, 857 },
    { 861, 864 },
    { 866, 866 },
    { 881, 883 },
    { 886, 887 },
    { 889, 889 },
    { 891, 892 },
    { 894, 895 },
    { 897, 898 },
    { 920, 929 },
    { 952, 954 },
    { 956, 957 },
    { 959, 959 },
    { 970, 976 },
    { 985, 989 },
};

bool Digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int ValorDigito(QChar c)
{
    if (!Digito(c))
        throw TErroConversao(QStringLiteral("'%1' não é um dígito").arg(c).toStdString());
    return c.unicode() - u'0';
}

// The check digit of CPF and CNPJ over the first `n` values: weights 2, 3, ... from the last value,
// starting again at 2 after `pesoMaximo`; 11 - (sum mod 11), 0 when that is 10 or 11.
int DigitoVerificador(const int* valores, int n, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        soma += valores[i] * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool TodosIguais(const QString& texto)
{
    return texto.count(texto.at(0)) == texto.size();
}

} // namespace

QString DigitoGtin(const QString& digitos)
{
    int soma = 0;
    int peso = 3;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += ValorDigito(digitos.at(i)) * peso;
        peso = peso == 3 ? 1 : 3;
    }
    const int digito = (10 - soma % 10) % 10;
    return digitos + QChar(u'0' + digito);
}

bool PrefixoGtinAtribuido(const QString& codigo)
{
    const QString digitos = SoNumeros(codigo);
    if (digitos.isEmpty())
        return false;
    const int prefixo = digitos.left(3).toInt();
    for (const TFaixa& faixa : kPrefixosNaoAtribuidos)
        if (prefixo >= faixa.De && prefixo <= faixa.Ate)
            return false;
    return true;
}

QString ExpandeUpcE(const QString& upcE)
{
    // Characters 1-8: number system, the six UPC-E digits (2-7) and the check digit.
    const QString sistema = upcE.mid(0, 1);
    const QString d = upcE.mid(1, 6);
    const QString verificador = upcE.mid(7, 1);
    const QChar ultimo = d.size() == 6 ? d.at(5) : QChar();
    QString meio;
    if (ultimo == u'3')
        meio = d.mid(0, 3) + QStringLiteral("00000") + d.mid(3, 2);
    else if (ultimo == u'4')
        meio = d.mid(0, 4) + QStringLiteral("00000") + d.mid(4, 1);
    else if (ultimo >= u'5' && ultimo <= u'9')
        meio = d.mid(0, 5) + QStringLiteral("0000") + d.mid(5, 1);
    else
        meio = d.mid(0, 2) + d.mid(5, 1) + QStringLiteral("0000") + d.mid(2, 3);
    return sistema + meio + verificador;
}

bool ValidaUpcE(const QString& codigo)
{
    if (codigo.size() != 8 || codigo.at(0) != u'0')
        return false;
    const QString upcA = ExpandeUpcE(codigo);
    return DigitoGtin(upcA.left(11)) == upcA;
}

int Modulo11(const QString& texto)
{
    QVector<int> digitos;
    for (QChar c : texto)
        if (Digito(c))
            digitos.append(c.unicode() - u'0');
    return DigitoVerificador(digitos.constData(), static_cast<int>(digitos.size()), 9);
}

bool ValidaCpf(const QString& texto)
{
    const QString cpf = texto.left(11);
    if (cpf.size() < 11)
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        if (!Digito(cpf.at(i)))
            return false;
        d[i] = cpf.at(i).unicode() - u'0';
    }
    if (TodosIguais(cpf))
        return false;
    // Weights 10 to 2 for the first digit, 11 to 2 for the second.
    return d[9] == DigitoVerificador(d, 9, 11) && d[10] == DigitoVerificador(d, 10, 11);
}

bool ValidaCnpj(const QString& texto)
{
    const QString cnpj = texto.left(14);
    if (cnpj.size() < 14)
        return false;
    // The twelve root and branch characters may be digits or capital letters (each worth its code
    // minus 48); the two check digits are always digits.
    int v[14];
    for (int i = 0; i < 14; ++i) {
        const QChar c = cnpj.at(i);
        const bool letra = i < 12 && c >= u'A' && c <= u'Z';
        if (!Digito(c) && !letra)
            return false;
        v[i] = c.unicode() - u'0';
    }
    if (TodosIguais(cnpj))
        return false;
    // Weights 5 4 3 2 9 8 7 6 5 4 3 2 for the first digit, 6 5 4 3 2 9 8 7 6 5 4 3 2 for the second.
    return v[12] == DigitoVerificador(v, 12, 9) && v[13] == DigitoVerificador(v, 13, 9);
}

bool ValidaCpfCnpj(const QString& texto)
{
    if (texto.size() < 11)
        return false;
    if (texto.size() == 11)
        return ValidaCpf(texto);
    return ValidaCnpj(texto);
}
