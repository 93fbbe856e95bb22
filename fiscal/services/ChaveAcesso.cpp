/*
 * Builds a key by joining fixed-width fields into 43 digits and appending a mod-11 digit; checks
 * one by recomputing that digit and then testing the state, date and issuer cut from it. The
 * extractors cut by position counted from 0, one less than the positions in the header, and some
 * positions depend on the model. Numeric codes come from a replaceable random source, held in a
 * process-wide pointer, and are redrawn until they pass the refusal rules.
 */
#include "fiscal/services/ChaveAcesso.h"

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TextoDigitos.h"
#include "fiscal/services/ValidadorDocumentos.h"
#include "fiscal/services/ValidadoresCampos.h"
#include "platform/security/VEZuValidador.h"

#include <QRandomGenerator>

#include <array>

namespace {

class TFonteSistema final : public TFonteAleatoria {
public:
    std::uint32_t Sorteia(std::uint32_t limite) override { return QRandomGenerator::system()->bounded(limite); }
};

// Null selects the system generator. The pointer is only borrowed, so it must be reset before its
// object is destroyed.
TFonteAleatoria* fonteDefinida = nullptr;

// The twenty codes that the tax authorities refuse as cNF, as integers (leading zeros do not count).
constexpr std::array<int, 20> kProibidos8
    = { 0, 11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, 99999999, 12345678, 23456789,
          34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456, 1234567 };
// The same patterns for seven digits: 123456 stands for 0123456, as 1234567 in the list above
// stands for 01234567.
constexpr std::array<int, 20> kProibidos7 = { 0, 1111111, 2222222, 3333333, 4444444, 5555555, 6666666, 7777777, 8888888,
    9999999, 1234567, 2345678, 3456789, 4567890, 5678901, 6789012, 7890123, 8901234, 9012345, 123456 };

// A number as text of exactly `largura` characters: zero-filled, or its leftmost characters.
QString Campo(qint64 valor, int largura)
{
    return PreencheEsquerda(QString::number(valor), largura);
}

// Integer value of a text of digits; `ok` false when it is empty or not numeric.
int Numero(const QString& texto, bool* ok = nullptr)
{
    bool lido = TextoNumerico(texto);
    // toInt clears the flag when the digits overflow an int, so 9999999999 gives 0 with `ok`
    // false.
    const int valor = lido ? texto.toInt(&lido) : 0;
    if (ok)
        *ok = lido;
    return lido ? valor : 0;
}

} // namespace

TFonteAleatoria& FonteAleatoria()
{
    static TFonteSistema sistema;
    return fonteDefinida ? *fonteDefinida : sistema;
}

void DefineFonteAleatoria(TFonteAleatoria* fonte)
{
    fonteDefinida = fonte;
}

bool ValidarCodigoNumerico(int ACodigo, int ANumero, int ADigitos)
{
    if (ACodigo == ANumero)
        return false;
    // Any ADigitos other than 7 is treated as 8.
    const auto& proibidos = ADigitos == 7 ? kProibidos7 : kProibidos8;
    for (const int proibido : proibidos)
        if (ACodigo == proibido)
            return false;
    return true;
}

int GerarCodigoNumerico(int ANumero, int ADigitos)
{
    // The bound is exclusive, so the highest draw is 9999998 or 99999998. The loop has no retry
    // limit: a scripted source must sooner or later return an accepted code.
    const std::uint32_t limite = ADigitos == 7 ? 9999999u : 99999999u; // 0 .. 10^d - 2
    int codigo = 0;
    do
        codigo = static_cast<int>(FonteAleatoria().Sorteia(limite));
    while (!ValidarCodigoNumerico(codigo, ANumero, ADigitos));
    return codigo;
}

bool CalcularDigitoChave(int& Digito, const QString& AChave)
{
    // Set before the length test, so a failed call leaves 0. A whole 44-digit key fails too;
    // callers pass its first 43 digits.
    Digito = 0;
    const QString digitos = VEZuValidador::Digitos(AChave);
    if (digitos.size() != 43)
        return false;
    int soma = 0;
    int peso = 2;
    // Weights run from the right: 2 to 9 for the last eight digits, then 2 again for the ninth.
    for (int i = 42; i >= 0; --i) {
        soma += (digitos.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // A sum of 450 leaves 10 and gives digit 1. Remainders 0 and 1 would give 11 and 10, which do
    // not fit in one digit, so both become 0.
    Digito = resto < 2 ? 0 : 11 - resto;
    return true;
}

QString GerarChaveAcesso(int AUF, const QDateTime& ADataEmissao, const QString& ACNPJ, int ASerie, int ANumero,
    int AtpEmi, int ACodigo, int AModelo, int ASiteAutoriz)
{
    // Any code that is not a real one (0, -1, or the "absent" marks below -1 that a read document
    // carries) gets a fresh draw: writing 00000000 would put a refused code in the key.
    if (ACodigo <= 0)
        ACodigo = GerarCodigoNumerico(ANumero, 8);

    // These fields take 2+4+14+2+3+9+1 = 35 digits. An 11-digit CPF gets three leading zeros,
    // which is why the extractor finds it at index 9 instead of 6.
    QString chave = Campo(AUF, 2) + ADataEmissao.toString(QStringLiteral("yyMM"))
        + PreencheEsquerda(VEZuValidador::Digitos(ACNPJ), 14) + Campo(AModelo, 2) + Campo(ASerie, 3) + Campo(ANumero, 9)
        + Campo(AtpEmi, 1);
    // Both branches add eight digits, keeping the total at 43: with a site, 12345678 is written as
    // the site digit and 1234567.
    if (ASiteAutoriz == -1)
        chave += Campo(ACodigo, 8);
    else
        chave += Campo(ASiteAutoriz, 1) + Campo(ACodigo, 8).left(7);

    int digito = 0;
    CalcularDigitoChave(digito, chave);
    return chave + QString::number(digito);
}

QString FormatarChaveAcesso(const QString& AChave)
{
    const QString digitos = VEZuValidador::Digitos(AChave);
    QString resultado;
    // A full key gives eleven groups, 54 characters with the blanks; for other lengths the last
    // group may be shorter.
    for (int i = 0; i < digitos.size(); i += 4) {
        if (!resultado.isEmpty())
            resultado += u' ';
        resultado += digitos.mid(i, 4);
    }
    return resultado.trimmed();
}

bool ValidarChave(const QString& AChave)
{
    const QString digitos = VEZuValidador::Digitos(AChave);
    // Must come first: the cuts below rely on all 44 positions being present.
    if (digitos.size() != 44)
        return false;
    int digito = 0;
    if (!CalcularDigitoChave(digito, digitos.left(43)) || digito != DigitoEm(digitos, 44))
        return false;
    if (!ValidarCodigoUF(digitos.left(2).toInt()) || !ValidarAAMM(digitos.mid(2, 4)))
        return false;
    const QString documento = ExtrairCNPJCPFChaveAcesso(digitos);
    return documento.size() == 11 ? ValidarCPF(documento) : ValidarCNPJ(documento);
}

int ExtrairUFChaveAcesso(const QString& AChave)
{
    return Numero(VEZuValidador::Digitos(AChave).left(2));
}

QString ExtrairModeloChaveAcesso(const QString& AChave)
{
    // Cuts the text as given, so it needs bare digits; a key printed in groups of four would shift
    // the positions.
    return AChave.mid(20, 2);
}

int ExtrairSerieChaveAcesso(const QString& AChave)
{
    const QString digitos = VEZuValidador::Digitos(AChave);
    // Model 59 has a nine-digit series, at indexes 22 to 30.
    return Numero(digitos.mid(22, ExtrairModeloChaveAcesso(digitos) == u"59" ? 9 : 3));
}

int ExtrairTipoEmissaoChaveAcesso(const QString& AChave)
{
    const QString digitos = VEZuValidador::Digitos(AChave);
    if (ExtrairModeloChaveAcesso(digitos) == u"59")
        return 0;
    return Numero(digitos.mid(34, 1));
}

int ExtrairCodigoChaveAcesso(const QString& AChave)
{
    const QString digitos = VEZuValidador::Digitos(AChave);
    bool ok = false;
    const int modelo = Numero(digitos.mid(20, 2), &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" não é um modelo de documento válido").arg(digitos.mid(20, 2)));
    // Every variant ends at index 42, just before the check digit. The seven-digit form starts one
    // later because index 35 holds the site digit.
    switch (modelo) {
    case 59:
        return Numero(digitos.mid(37, 6));
    case 62:
    case 66:
    case 99:
        return Numero(digitos.mid(36, 7));
    default:
        return Numero(digitos.mid(35, 8));
    }
}

int ExtrairDigitoChaveAcesso(const QString& AChave)
{
    const QString digitos = VEZuValidador::Digitos(AChave);
    return digitos.isEmpty() ? 0 : DigitoEm(digitos, static_cast<int>(digitos.size()));
}

QString ExtrairCNPJCPFChaveAcesso(const QString& AChave)
{
    const QString cnpj = AChave.mid(6, 14);
    const QString cpf = AChave.mid(9, 11);
    const int modelo = Numero(ExtrairModeloChaveAcesso(AChave));
    const int serie = ExtrairSerieChaveAcesso(AChave);
    const int tpEmis = ExtrairTipoEmissaoChaveAcesso(AChave);
    // The issuer's field is the same for both documents; series, emission type or, for type 3, the
    // digit at index 29 decides how it is read. Model 55 with series 915 and normal emission gives
    // the 11-digit CPF, with series 1 the 14-digit CNPJ.
    switch (modelo) {
    case 55:
    case 65:
        if (tpEmis == 3)
            return AChave.mid(29, 1) == u"2" ? cpf : cnpj;
        return serie >= 910 && serie <= 969 ? cpf : cnpj;
    case 57:
        return tpEmis == 3 ? cpf : cnpj;
    case 58:
        return serie >= 920 && serie <= 969 ? cpf : cnpj;
    default:
        return VEZuValidador::Digitos(AChave).mid(6, 14);
    }
}
