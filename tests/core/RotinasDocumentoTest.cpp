#include "core/RotinasDocumento.h"
#include "core/TErroConversao.h"

#include "tests/support/CaminhosTeste.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The published vectors of the reference folder (CPF, CNPJ and access keys checked elsewhere).
nlohmann::ordered_json Vetores()
{
    QFile arquivo(PastaReferencia() + "test-vectors/vectors.json");
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return nlohmann::ordered_json::parse(arquivo.readAll().toStdString());
}

struct TCaso {
    const char* Texto;
    bool Esperado;
};

} // namespace

TEST(ValidaCpf, ValoresDaReceita)
{
    const TCaso casos[] = {
        { "52998224725", true }, { "11144477735", true }, { "12345678909", true },
        { "52998224724", false }, // second check digit wrong
        { "52998224715", false }, // first check digit wrong
        { "11111111111", false }, { "00000000000", false }, { "99999999999", false }, // one repeated digit
        { "529.982.247-25", false }, { "5299822472", false }, { "", false },
        { "52998224725999", true }, // only the first 11 characters count
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(ValidaCpf(c.Texto), c.Esperado) << c.Texto;
    const nlohmann::ordered_json vetores = Vetores();
    for (const auto& cpf : vetores["cpf_valid"])
        EXPECT_TRUE(ValidaCpf(QString::fromStdString(cpf.get<std::string>()))) << cpf;
}

TEST(ValidaCnpj, NumericoEAlfanumerico)
{
    const TCaso casos[] = {
        { "11222333000181", true },
        { "06157250000116", true },
        { "12ABC34501DE35", true }, // alphanumeric: each character worth its code - 48
        { "12ABC34501DE36", false },
        { "12abc34501de35", false }, // capital letters only
        { "12ABC34501DE3A", false }, // the check digits are digits
        { "11222333000182", false },
        { "11222333000191", false },
        { "00000000000000", false },
        { "11111111111111", false },
        { "11.222.333/0001-81", false },
        { "1122233300018", false },
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(ValidaCnpj(c.Texto), c.Esperado) << c.Texto;
    const nlohmann::ordered_json vetores = Vetores();
    for (const auto& cnpj : vetores["cnpj_valid"])
        EXPECT_TRUE(ValidaCnpj(QString::fromStdString(cnpj.get<std::string>()))) << cnpj;
    for (const auto& cnpj : vetores["cnpj_alphanumeric_valid"])
        EXPECT_TRUE(ValidaCnpj(QString::fromStdString(cnpj["cnpj"].get<std::string>()))) << cnpj;
}

TEST(ValidaCpfCnpj, EscolhePeloTamanho)
{
    const TCaso casos[] = {
        { "1114447773", false },
        { "11144477735", true },
        { "112223330001", false },
        { "11222333000181", true },
        { "112223330001819", true }, // 15 digits: the first 14 are checked
        { "12ABC34501DE35", true },
        { "11222333000181x", true },
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(ValidaCpfCnpj(c.Texto), c.Esperado) << c.Texto;
}

TEST(Modulo11, DigitoDaChaveDeAcesso)
{
    const nlohmann::ordered_json vetores = Vetores();
    for (const auto& chave : vetores["access_key_check_digit"]["valid"]) {
        const QString texto = QString::fromStdString(chave["key"].get<std::string>());
        EXPECT_EQ(Modulo11(texto.left(43)), chave["dv"].get<int>()) << texto.toStdString();
    }
    EXPECT_EQ(Modulo11("1"), 9);
    EXPECT_EQ(Modulo11("4120-0323.2850"), Modulo11("41200323 2850")); // only digits count
    EXPECT_EQ(Modulo11("sem digitos"), 0); // 11 - 0 = 11, hence 0
    EXPECT_EQ(Modulo11(""), 0);
}

TEST(DigitoGtin, RegraGs1Mod10)
{
    const struct {
        const char* Digitos;
        const char* Esperado;
    } casos[] = {
        { "400638133393", "4006381333931" }, // GTIN-13
        { "03600029145", "036000291452" }, // GTIN-12 (UPC-A)
        { "9638507", "96385074" }, // GTIN-8
        { "1001234567890", "10012345678902" }, // GTIN-14
        { "789100031550", "7891000315507" },
        { "", "0" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(DigitoGtin(c.Digitos), c.Esperado) << c.Digitos;
    EXPECT_THROW(DigitoGtin("78910A"), TErroConversao);
}

TEST(PrefixoGtinAtribuido, FaixasNaoAtribuidas)
{
    const TCaso casos[] = {
        { "1390000000000", true }, { "1400000000000", false }, { "1990000000000", false }, { "2000000000000", true },
        { "3800000000000", true }, { "3810000000000", false }, { "3830000000000", true }, { "3840000000000", false },
        { "7890000000000", true }, { "6020000000000", false }, { "6030000000000", true }, { "9890000000000", false },
        { "9900000000000", true }, { "789-100", true }, { "ab1-4-5", false }, // digits only: 145
        { "78", true }, // fewer than three digits: the number they make
        { "", false }, { "sem", false }, // no digit, no prefix
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(PrefixoGtinAtribuido(c.Texto), c.Esperado) << c.Texto;
}

TEST(UpcE, ExpansaoDosQuatroLeiautesGs1)
{
    const struct {
        const char* UpcE;
        const char* UpcA;
    } casos[] = {
        { "04252614", "042100005264" }, // last digit 0-2: the manufacturer ends in it
        { "01234505", "012000003455" },
        { "01234523", "012200003453" },
        { "04963406", "049000006346" },
        { "01234531", "012300000451" }, // 3
        { "01234543", "012340000053" }, // 4
        { "01234558", "012345000058" }, // 5-9
        { "01234565", "012345000065" },
        { "01234596", "012345000096" },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ExpandeUpcE(c.UpcE), c.UpcA) << c.UpcE;
        EXPECT_TRUE(ValidaUpcE(c.UpcE)) << c.UpcE;
        EXPECT_EQ(DigitoGtin(QString(c.UpcA).left(11)), c.UpcA); // the expansion is a valid UPC-A
    }
}

TEST(UpcE, Recusas)
{
    EXPECT_FALSE(ValidaUpcE("01234564")); // wrong check digit
    EXPECT_FALSE(ValidaUpcE("11234565")); // number system 1 is not UPC-E
    EXPECT_FALSE(ValidaUpcE("1ABCDEFG")); // refused before looking at the digits
    EXPECT_FALSE(ValidaUpcE("0123456"));
    EXPECT_FALSE(ValidaUpcE("012345650"));
    EXPECT_FALSE(ValidaUpcE("0123456X")); // the check character is compared, not converted
    EXPECT_THROW(ValidaUpcE("0A234565"), TErroConversao);
}
