// Access keys: building, checking, printing and taking apart; drawing the numeric code.

#include "fiscal/model/EConvertError.h"
#include "fiscal/services/ChaveAcesso.h"
#include "tests/support/CaminhosTeste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <deque>

namespace {

// A random source that gives the numbers it was handed, then the last one again.
class TFonteRoteirizada final : public TFonteAleatoria {
public:
    // Key building draws from this object without being handed it, so it installs itself here and
    // clears the slot on destruction. Two must not live at once, as the first to go would unhook
    // the other. The script needs at least one number, because Sorteia reads the front unchecked.
    explicit TFonteRoteirizada(std::deque<std::uint32_t> numeros)
        : numeros_(std::move(numeros))
    {
        DefineFonteAleatoria(this);
    }
    ~TFonteRoteirizada() override { DefineFonteAleatoria(nullptr); }

    std::uint32_t Sorteia(std::uint32_t limite) override
    {
        limites.push_back(limite);
        const std::uint32_t n = numeros_.front();
        // The last number stays, so repeated draws never empty the queue. A script must therefore
        // end in an acceptable number, or a caller that redraws until one fits would never stop.
        if (numeros_.size() > 1)
            numeros_.pop_front();
        return n;
    }
    std::vector<std::uint32_t> limites;

private:
    std::deque<std::uint32_t> numeros_;
};

QJsonObject VetoresChave()
{
    // The folder has to end in a separator, as the name is simply appended. If the file does not
    // open, the result is an empty object and the size check in the calling test stops it.
    QFile arquivo(PastaReferencia() + QStringLiteral("test-vectors/vectors.json"));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(arquivo.readAll()).object().value(u"access_key_check_digit").toObject();
}

const QDateTime kSetembro2018(QDate(2018, 9, 25), QTime(15, 14));

} // namespace

TEST(ChaveAcesso, PublishedKeysCheckAndTheirDigitsAgree)
{
    const QJsonObject vetores = VetoresChave();
    const QJsonArray validas = vetores.value(u"valid").toArray();
    ASSERT_GE(validas.size(), 4);
    for (const auto& v : validas) {
        const QString chave = v.toObject().value(u"key").toString();
        SCOPED_TRACE(chave.toStdString());
        EXPECT_TRUE(ValidarChave(chave));
        // -1 is no digit, so a calculation that reported success without writing its result would
        // show.
        int digito = -1;
        EXPECT_TRUE(CalcularDigitoChave(digito, chave.left(43)));
        EXPECT_EQ(digito, v.toObject().value(u"dv").toInt());
        EXPECT_EQ(ExtrairDigitoChaveAcesso(chave), digito);
    }
    for (const auto& v : vetores.value(u"invalid_or_illustrative").toArray()) {
        const QJsonObject o = v.toObject();
        const QString chave = o.value(u"key").toString();
        SCOPED_TRACE(chave.toStdString());
        EXPECT_FALSE(ValidarChave(chave));
        if (o.contains(u"computed_dv")) {
            int digito = -1;
            EXPECT_TRUE(CalcularDigitoChave(digito, chave.left(43)));
            EXPECT_EQ(digito, o.value(u"computed_dv").toInt());
        }
    }
}

// The first key reads 43, 1809, 06929383000163, 55, 001, 000000026, 1, 00001030 and the check
// digit. Weighting its 43 digits by 2 to 9 repeatedly from the right gives 527; 527 mod 11 is 10,
// and 11 - 10 gives the digit 1.
TEST(ChaveAcesso, BuildsTheKeysOfTheSignedSamplesFromTheirFields)
{
    // The RS NF-e sample: every part as the document carries it.
    EXPECT_EQ(GerarChaveAcesso(43, kSetembro2018, QStringLiteral("06.929.383/0001-63"), 1, 26, 1, 1030, 55),
        u"43180906929383000163550010000000261000010301");
    // The BA NFC-e sample carries the check digit 9 where 8 is due.
    const QString ba = GerarChaveAcesso(
        29, QDateTime(QDate(2018, 10, 1), QTime(7, 28)), QStringLiteral("33657677000156"), 1, 165439, 9, 165439, 65);
    // This code equals the document number, which ValidarCodigoNumerico refuses, yet a code handed
    // in is kept and ValidarChave accepts the key.
    EXPECT_EQ(ba, u"29181033657677000156650010001654399001654398");
    EXPECT_TRUE(ValidarChave(ba));
    EXPECT_FALSE(ValidarChave(QStringLiteral("29181033657677000156650010001654399001654399")));
}

TEST(ChaveAcesso, WidthsAndSiteOfAuthorisation)
{
    // Longer parts keep their leftmost characters; the site digit takes the place of the code's first digit.
    const QString chave
        = GerarChaveAcesso(35, kSetembro2018, QStringLiteral("11222333000181"), 1234, 1234567890, 1, 12345679, 65, 3);
    // Series 1234 becomes 123 and number 1234567890 becomes 123456789. Site 3 stands before the
    // code, whose last digit falls off to keep the width at eight: 12345679 gives 31234567.
    EXPECT_EQ(chave.left(43), u"3518091122233300018165123123456789131234567");
    const QString comSite
        = GerarChaveAcesso(35, kSetembro2018, QStringLiteral("11222333000181"), 1, 7, 1, 98765432, 65, 4);
    EXPECT_EQ(comSite.mid(35, 8), u"49876543");
    EXPECT_EQ(comSite.size(), 44);
}

TEST(ChaveAcesso, AbsentCodesAreDrawnAndNeverForbidden)
{
    // The source offers nNF and forbidden codes first; the key must take the first acceptable one.
    for (const int codigo : { 0, -1, -2, -5 }) {
        SCOPED_TRACE(codigo);
        // 26 is the document number, 12345678 and 90123456 are runs, 0 is forbidden, and 1234567
        // is the run 01234567 at eight digits, which leaves 4242. Each pass needs a fresh source,
        // since the one before has run down to its last number.
        TFonteRoteirizada fonte({ 26, 12345678, 0, 90123456, 1234567, 4242 });
        const QString chave
            = GerarChaveAcesso(43, kSetembro2018, QStringLiteral("06929383000163"), 1, 26, 1, codigo, 55);
        EXPECT_EQ(chave.mid(35, 8), u"00004242");
        EXPECT_EQ(ExtrairCodigoChaveAcesso(chave), 4242);
        EXPECT_TRUE(ValidarChave(chave));
        EXPECT_EQ(fonte.limites.front(), 99999999u); // 0 .. 10^8 - 2
    }
}

TEST(ChaveAcesso, ForbiddenCodeTable)
{
    // Equal digits and ascending runs are refused, and a run goes on from 9 to 0, as in 89012345.
    for (const int proibido : { 0, 11111111, 55555555, 99999999, 12345678, 23456789, 34567890, 45678901, 56789012,
             67890123, 78901234, 89012345, 90123456, 1234567 }) {
        EXPECT_FALSE(ValidarCodigoNumerico(proibido, 1, 8)) << proibido;
    }
    for (const int proibido : { 0, 1111111, 9999999, 1234567, 2345678, 9012345, 123456 })
        EXPECT_FALSE(ValidarCodigoNumerico(proibido, 1, 7)) << proibido;
    EXPECT_FALSE(ValidarCodigoNumerico(165439, 165439, 8));
    // The width decides what counts as a run: these eight digits match no seven-digit one.
    EXPECT_TRUE(ValidarCodigoNumerico(12345678, 1, 7));
    EXPECT_TRUE(ValidarCodigoNumerico(1030, 26, 8));

    TFonteRoteirizada fonte({ 1234567, 5 });
    EXPECT_EQ(GerarCodigoNumerico(1, 7), 5);
    EXPECT_EQ(fonte.limites.front(), 9999999u);
}

TEST(ChaveAcesso, CheckRefusals)
{
    const QString rs = QStringLiteral("43180906929383000163550010000000261000010301");
    EXPECT_TRUE(ValidarChave(FormatarChaveAcesso(rs)));
    EXPECT_FALSE(ValidarChave(rs.left(43)));
    EXPECT_FALSE(ValidarChave(rs + u'1'));
    EXPECT_FALSE(ValidarChave(rs.left(43) + u'2')); // digit off by one
    // Each altered key gets its own recalculated check digit, so a refusal can come only from the
    // altered part.
    QString uf10 = QStringLiteral("10") + rs.mid(2, 41);
    int digito = 0;
    CalcularDigitoChave(digito, uf10);
    EXPECT_FALSE(ValidarChave(uf10 + QString::number(digito))); // no state 10
    QString mes13 = rs.left(4) + QStringLiteral("13") + rs.mid(6, 37);
    CalcularDigitoChave(digito, mes13);
    EXPECT_FALSE(ValidarChave(mes13 + QString::number(digito))); // month 13
    QString cnpjErrado = rs.left(19) + u'4' + rs.mid(20, 23);
    CalcularDigitoChave(digito, cnpjErrado);
    EXPECT_FALSE(ValidarChave(cnpjErrado + QString::number(digito))); // issuer's check digits
    EXPECT_FALSE(CalcularDigitoChave(digito, rs.left(42)));
    // The previous call left 3 in digito, so 0 shows that a refused calculation overwrites the
    // result.
    EXPECT_EQ(digito, 0);
}

TEST(ChaveAcesso, Formatting)
{
    const QString rs = QStringLiteral("43180906929383000163550010000000261000010301");
    const QString impressa = FormatarChaveAcesso(rs);
    EXPECT_EQ(impressa, u"4318 0906 9293 8300 0163 5500 1000 0000 2610 0001 0301");
    EXPECT_EQ(impressa.size(), 54);
    EXPECT_EQ(FormatarChaveAcesso(rs + u'7').split(u' ').size(), 12);
    EXPECT_TRUE(FormatarChaveAcesso(rs + u'7').endsWith(u" 7"));
    EXPECT_EQ(FormatarChaveAcesso(QStringLiteral(" 12-34.5 ")), u"1234 5");
}

TEST(ChaveAcesso, Parts)
{
    // Positions in the key: 1-2 state, 3-6 year and month, 7-20 issuer, 21-22 model, 23-25 series,
    // 26-34 number, 35 emission type, 36-43 code, 44 check digit.
    const QString rs = QStringLiteral("43180906929383000163550010000000261000010301");
    EXPECT_EQ(ExtrairUFChaveAcesso(rs), 43);
    EXPECT_EQ(ExtrairModeloChaveAcesso(rs), u"55");
    EXPECT_EQ(ExtrairSerieChaveAcesso(rs), 1);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(rs), 1);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(rs), 1030);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(rs), u"06929383000163");

    // CF-e SAT: the series is the equipment's number and the code has six digits.
    const QString sat = QStringLiteral("35210814200166000166599000238700000482452078");
    EXPECT_EQ(ExtrairSerieChaveAcesso(sat), 900023870);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(sat), 0);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(sat), 245207);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(sat), u"14200166000166");

    // Issuers with a CPF: series 910-969 of models 55/65, tpEmis 3 with digit 30 "2", model 57 in tpEmis 3,
    // model 58 in series 920-969.
    struct Caso {
        const char* chave;
        const char* documento;
    };
    // These keys have 43 digits and no check digit, so extraction does not validate. A CPF sits
    // behind three zeros, which are dropped only where the rule holds. Paired rows differ in the
    // deciding field: series 920 against 909, or number 000020001 against 000010001 at position
    // 30.
    const Caso casos[] = {
        { "3518090001112223334465920000000001112345678", "11122233344" },
        { "3518090001112223334465909000000001112345678", "00011122233344" },
        { "3518090001112223334455001000020001312345678", "11122233344" },
        { "3518090001112223334455001000010001312345678", "00011122233344" },
        { "3518090001112223334457001000000001312345678", "11122233344" },
        { "3518090001112223334457001000000001112345678", "00011122233344" },
        { "3518090001112223334458920000000001112345678", "11122233344" },
        { "3518090001112223334462920000000001112345678", "00011122233344" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(QString::fromLatin1(c.chave)), QString::fromLatin1(c.documento)) << c.chave;

    // Models 62, 66 and 99 keep a seven-digit code.
    EXPECT_EQ(ExtrairCodigoChaveAcesso(QStringLiteral("3518090001112223334466001000000001912345678")), 2345678);
    // An unreadable state or an empty key yields 0, whereas asking a 20-digit key for its code
    // raises.
    EXPECT_EQ(ExtrairUFChaveAcesso(QStringLiteral("xx")), 0);
    EXPECT_EQ(ExtrairDigitoChaveAcesso(QString()), 0);
    EXPECT_THROW(ExtrairCodigoChaveAcesso(QStringLiteral("43180906929383000163")), EConvertError);
}
