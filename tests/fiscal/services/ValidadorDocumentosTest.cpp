// CNPJ, CPF, state registration and GTIN checks.

#include "fiscal/services/ValidadorDocumentos.h"
#include "tests/support/CaminhosTeste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// The accepted numbers come from the shared JSON vectors plus two punctuated ones; the refused
// ones are written out below.
TEST(ValidadorDocumentos, CnpjAndCpf)
{
    QFile arquivo(PastaReferencia() + QStringLiteral("test-vectors/vectors.json"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QJsonObject vetores = QJsonDocument::fromJson(arquivo.readAll()).object();
    // An absent key reads as an empty array and the loop then runs zero times, so cpf_valid and
    // cnpj_valid must match the JSON names exactly.
    for (const auto& cpf : vetores.value(u"cpf_valid").toArray()) {
        EXPECT_TRUE(ValidarCPF(cpf.toString())) << cpf.toString().toStdString();
        EXPECT_TRUE(ValidarCNPJouCPF(cpf.toString()));
    }
    for (const auto& cnpj : vetores.value(u"cnpj_valid").toArray()) {
        EXPECT_TRUE(ValidarCNPJ(cnpj.toString())) << cnpj.toString().toStdString();
        EXPECT_TRUE(ValidarCNPJouCPF(cnpj.toString()));
    }
    // Punctuation is ignored. The weighted sum of the first twelve digits is 102, which leaves 3
    // mod 11, so the first check digit is 11 - 3 = 8; with that 8 included the sum is 120, which
    // leaves 10 and gives 1.
    EXPECT_TRUE(ValidarCNPJ(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(ValidarCPF(QStringLiteral("111.444.777-35")));
    // In order: second check digit wrong, first one wrong, all zeros, 13 digits, empty. The zeros
    // satisfy the mod-11 sums, so they need a rule of their own.
    for (const char* cnpj : { "11222333000182", "11222333000191", "00000000000000", "1122233300018", "" })
        EXPECT_FALSE(ValidarCNPJ(QString::fromLatin1(cnpj))) << cnpj;
    // 11111111111 also satisfies the arithmetic (sums 54 and 65 both give 1) and must be refused
    // as a repeated digit.
    for (const char* cpf : { "11144477736", "11111111111", "1114447773", "" })
        EXPECT_FALSE(ValidarCPF(QString::fromLatin1(cpf))) << cpf;
    EXPECT_FALSE(ValidarCNPJouCPF(QStringLiteral("112223330001"))); // 12 digits: a broken CNPJ
}

TEST(ValidadorDocumentos, Gtin)
{
    // Lengths 13, 12, 8 and 14 are covered. Weights 3 and 1 alternate leftwards from the digit
    // before the check digit: 7891000100103 sums to 17 + 3 × 10 = 47, so the digit is 3.
    for (const char* gtin : { "7891000100103", "036000291452", "4006381333931", "78912342", "17891000100100" })
        EXPECT_TRUE(ValidarGTIN(QString::fromLatin1(gtin))) << gtin;
    // 789100010010 has an accepted length but fails on its digit: 3 × 17 + 10 = 61 asks for 9, not
    // 0. The trailing space shows that the input is not trimmed.
    for (const char* gtin :
        { "7891000100104", "036000291453", "789100010010", "7891000100103 ", "SEM GTIN", "", "789100010010A" })
        EXPECT_FALSE(ValidarGTIN(QString::fromLatin1(gtin))) << gtin;
}

// The refused numbers, apart from "abc", carry correct check digits, so only the prefix can fail
// them: 1500000000004 sums to 1 + 3 × 5 = 16, which gives 4. In a GTIN-14 the prefix starts after
// the first digit, so 17891000100100 is read as 789.
TEST(ValidadorDocumentos, GtinPrefix)
{
    // Brazil, the United States (through a UPC), Germany, books, a GTIN-8 and GTIN-14 forms.
    for (const char* gtin : { "7891000100103", "036000291452", "4006381333931", "9788532600011", "78912342",
             "17891000100100", "04000000000013" })
        EXPECT_TRUE(ValidarPrefixoGTIN(QString::fromLatin1(gtin))) << gtin;
    // Internal use (2xx, 020-029, GTIN-8 starting with 0 or 2), unassigned (150), refund receipts, coupons.
    for (const char* gtin : { "2000000000015", "0200000000011", "00123457", "20123451", "1500000000004",
             "9800000000007", "9900000000004", "0500000000005", "abc" })
        EXPECT_FALSE(ValidarPrefixoGTIN(QString::fromLatin1(gtin))) << gtin;
}

TEST(ValidadorDocumentos, StateRegistrationOfEachState)
{
    // The examples that the states publish for their check-digit rules.
    struct Caso {
        const char* uf;
        const char* ie;
    };
    // A state appears twice where it has two accepted forms, such as BA with 8 and 9 digits or PE
    // with 9 and 14. The last row covers a lower-case state and an exemption word with spaces
    // around it.
    const Caso validas[] = {
        { "AC", "01.004.823/001-12" },
        { "AL", "240000048" },
        { "AP", "030123459" },
        { "AM", "999999990" },
        { "BA", "123456-63" },
        { "BA", "1000003-06" },
        { "CE", "06000001-5" },
        { "DF", "07300001001-09" },
        { "ES", "999999990" },
        { "GO", "10.987.654-7" },
        { "MA", "120000385" },
        { "MT", "0013000001-9" },
        { "MS", "283115947" },
        { "MG", "062.307.904/0081" },
        { "PA", "15-999999-5" },
        { "PB", "06000001-5" },
        { "PR", "123.45678-50" },
        { "PE", "0321418-40" },
        { "PE", "18.1.001.0000004-9" },
        { "PI", "012345679" },
        { "RJ", "99.999.99-3" },
        { "RN", "20.040.040-1" },
        { "RN", "20.0.040.040-0" },
        { "RS", "224/3658792" },
        { "RO", "0000000062521-3" },
        { "RO", "101.62521-3" },
        { "RR", "24006628-1" },
        { "SC", "251.040.852" },
        { "SP", "110.042.490.114" },
        { "SP", "P-01100424.3/002" },
        { "SE", "27123456-3" },
        { "TO", "29.01.022783-6" },
        { "TO", "ISENTO" },
        { "sp", " isento " },
    };
    for (const Caso& c : validas)
        EXPECT_TRUE(ValidarIE(QString::fromLatin1(c.ie), QString::fromLatin1(c.uf))) << c.uf << " " << c.ie;

    // Each with its last digit changed, or in the wrong state, or malformed.
    for (const Caso& c : validas) {
        // Trimmed so that " isento " is recognised as the exemption word and skipped; it has no
        // digit to change.
        QString ie = QString::fromLatin1(c.ie).trimmed();
        if (ie.compare(u"ISENTO", Qt::CaseInsensitive) == 0 || ie.startsWith(u'P'))
            continue; // the rural producer's last digits carry no check
        const int ultimo = ie.at(ie.size() - 1).digitValue();
        // The modulo keeps the replacement a single digit: 030123459 becomes 030123450.
        ie[ie.size() - 1] = QChar(u'0' + (ultimo + 1) % 10);
        if (QString::fromLatin1(c.uf) == u"GO" && ie.startsWith(u"11094402"))
            continue;
        EXPECT_FALSE(ValidarIE(ie, QString::fromLatin1(c.uf))) << c.uf << " " << ie.toStdString();
    }
    // Here the body changes and its check digit 3 stays: 01100424 sums to 91, which leaves 3 mod
    // 11, while 01100425 sums to 101, which leaves 2.
    EXPECT_FALSE(ValidarIE(QStringLiteral("P-01100425.3/002"), QStringLiteral("SP")));
    EXPECT_FALSE(ValidarIE(QStringLiteral("110.042.490.114"), QStringLiteral("RJ")));
    EXPECT_FALSE(ValidarIE(QStringLiteral("110042490114"), QStringLiteral("XX")));
    // An empty registration is not taken as exempt.
    EXPECT_FALSE(ValidarIE(QString(), QStringLiteral("SP")));
    EXPECT_FALSE(ValidarIE(QStringLiteral("11004249011A"), QStringLiteral("SP")));
    // Without the A this is the valid 240000048 of the table, so letters must cause a refusal and
    // not be dropped as punctuation is.
    EXPECT_FALSE(ValidarIE(QStringLiteral("24000004A8"), QStringLiteral("AL")));
}
