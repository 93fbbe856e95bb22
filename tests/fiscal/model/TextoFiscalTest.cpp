// The text treatment of the tag writer and its reverse, zero fill, the search from a position, and
// the self-contained access-key check.

#include "fiscal/model/TextoFiscal.h"

#include "tests/fiscal/model/TextoFiscalImpressao.h"

#include <gtest/gtest.h>

namespace {

// Feeds literal texts to the functions of TextoFiscal.h and compares the results, often through
// tables of local TCaso rows walked by one loop. The first tests follow a text on its way out
// (blanks, accents, line breaks, escaping, characters outside the layout), and one follows it back
// through decoding, ending in a round trip. The rest check zero fill, searching, access keys with
// their parts, and document numbers. The tests share no data.
TEST(TextoFiscalTest, NormalizarTextoXML)
{
    // Rows are filled by position, so the field order matters; it differs from the argument order
    // of the call below, where the text comes second and the line-break replacement last.
    struct TCaso {
        bool espacos, acentos;
        QString quebra, entrada, esperado;
    };
    const QString ponto = QStringLiteral(";");
    // A CR LF pair counts as one break and gives one ";", not two, and an empty replacement joins
    // the lines. The emoji takes two UTF-16 units yet gives a single "?". The typographic
    // apostrophe in "D’Ouro" comes out as "&#39;", so it must become a plain quote before escaping
    // happens. With accents kept, "½" stays while "€" still turns into "EUR".
    for (const TCaso& c : {
             TCaso { true, true, ponto, QStringLiteral("Pão  &  Café"), QStringLiteral("Pao &amp; Cafe") },
             TCaso { false, false, ponto, QStringLiteral("Pão  &  Café"), QStringLiteral("Pão  &amp;  Café") },
             TCaso { true, true, ponto, QStringLiteral("linha 1\r\nlinha 2\rlinha 3\nfim"),
                 QStringLiteral("linha 1;linha 2;linha 3;fim") },
             TCaso { true, true, QString(), QStringLiteral("um\r\ndois"), QStringLiteral("umdois") },
             TCaso { true, true, QStringLiteral("\n"), QStringLiteral("um\r\ndois"), QStringLiteral("um\ndois") },
             TCaso { true, true, ponto, QStringLiteral("café 😀 <x> \"a\" 'b'"),
                 QStringLiteral("cafe ? &lt;x&gt; &quot;a&quot; &#39;b&#39;") },
             TCaso { true, false, ponto, QStringLiteral("  Ação € ½  "), QStringLiteral("Ação EUR ½") },
             TCaso { true, false, ponto, QStringLiteral("Pão D’Ouro – 1 kg"), QStringLiteral("Pão D&#39;Ouro - 1 kg") },
             TCaso { true, true, ponto, QStringLiteral("ÇÃÉÍÕÚÜñ"), QStringLiteral("CAEIOUUn") },
         })
        EXPECT_EQ(NormalizarTextoXML(c.espacos, c.entrada, c.acentos, true, c.quebra), c.esperado)
            << c.entrada.toStdString();
    // With the fourth argument false the break stays as CR LF, even though a replacement is
    // passed.
    EXPECT_EQ(NormalizarTextoXML(true, QStringLiteral("a\r\nb"), true, false, ponto), QStringLiteral("a\r\nb"));
}

// The layout's texts hold no control character: one typed or pasted into a text (a TAB, a form feed,
// an escape) becomes "?" as a character of no code page does; at the ends it is trimmed as a blank
// is, and line breaks keep their own treatment.
TEST(TextoFiscalTest, NormalizarTextoXMLReplacesControlCharacters)
{
    const QString ponto = QStringLiteral(";");
    struct TCaso {
        QString entrada, esperado;
    };
    // An inner TAB becomes "?" and is not folded as a blank, even next to a line break: "um", TAB,
    // CR LF, "dois" gives "um?;dois".
    for (const TCaso& c : {
             // The row below splits its literal because a hex escape takes in all hex digits that
             // follow: written in one piece, "\x01b" would be a single character.
             TCaso { QStringLiteral("Troco\tR$ 5"), QStringLiteral("Troco?R$ 5") },
             TCaso { QStringLiteral("a\x01"
                                    "b\x1B"
                                    "c\x0C"
                                    "d\x0B"
                                    "e"),
                 QStringLiteral("a?b?c?d?e") },
             TCaso { QStringLiteral("um\t\r\ndois"), QStringLiteral("um?;dois") },
             TCaso { QString(QChar(0)) + QStringLiteral("x\t"), QStringLiteral("x") }, // trimmed as blanks are
         })
        EXPECT_EQ(NormalizarTextoXML(true, c.entrada, true, true, ponto), c.esperado) << c.entrada.toStdString();
    // Control characters are replaced even with blank, accent and line-break treatment all off.
    EXPECT_EQ(NormalizarTextoXML(false, QStringLiteral("a\tb\r\nc"), false, false, ponto), QStringLiteral("a?b\r\nc"));
}

// The layouts' text type admits the blank and the printable characters up to U+00FF: accents stay,
// typographic punctuation takes its plain form and anything else becomes "?".
TEST(TextoFiscalTest, TextoNoConjuntoDoLayout)
{
    struct TCaso {
        QString entrada, esperado;
    };
    // Collects U+0020 to U+007E and U+00A0 to U+00FF, 95 plus 96 characters, which must pass
    // unchanged. DEL and U+0080 to U+009F are left out because they turn into "?".
    QString latin1; // every printable character of the set
    for (char16_t c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0)
            latin1 += QChar(c);
    // Replacements may change the length: "…" grows to three dots, zero-width marks vanish without
    // a "?", and a letter with a combining accent becomes one composed character. The thin space
    // turns into a plain blank, but U+00A0 stays because it lies inside the set. The heart with
    // its variation selector gives one "?", so ten symbols give ten marks.
    for (const TCaso& c : {
             TCaso { latin1, latin1 },
             TCaso { QStringLiteral("ÁÉÍÓÚÂÊÔÃÕÇáéíóúâêôãõçàü ºª°½¼ ×÷ ¿¡ «»"),
                 QStringLiteral("ÁÉÍÓÚÂÊÔÃÕÇáéíóúâêôãõçàü ºª°½¼ ×÷ ¿¡ «»") },
             TCaso { QStringLiteral("D‘Ávila’s ‚a‛ ′b″ “c” „d‟"), QStringLiteral("D'Ávila's 'a' 'b\" \"c\" \"d\"") },
             TCaso { QStringLiteral("a‐b‑c‒d–e—f―g−h"), QStringLiteral("a-b-c-d-e-f-g-h") },
             TCaso { QStringLiteral("Vinho € 12… fim"), QStringLiteral("Vinho EUR 12... fim") },
             TCaso { QStringLiteral("um\u2009dois\u202Ftrês\u3000quatro\u00A0cinco"),
                 QStringLiteral("um dois três quatro\u00A0cinco") },
             TCaso { QStringLiteral("linha\u2028outra\u2029fim"), QStringLiteral("linha\noutra\nfim") },
             TCaso { QStringLiteral("\uFEFFzero\u200Blargura\u200D\u200E"), QStringLiteral("zerolargura") },
             TCaso { QStringLiteral("Cafe\u0301 Ac\u0327u\u0301car"), QStringLiteral("Café Açúcar") }, // decomposed
             TCaso { QStringLiteral("❤️ 😀 ™ • ‰ Œ Š ł Ω 中"), QStringLiteral("? ? ? ? ? ? ? ? ? ?") },
             TCaso { QStringLiteral("a\u007Fb\u0080c\u0092d\u009Fe"), QStringLiteral("a?b?c?d?e") },
             TCaso { QStringLiteral("tab\tcr\rlf\n"), QStringLiteral("tab\tcr\rlf\n") }, // the text treatment's
             TCaso { QString(), QString() },
         })
        EXPECT_EQ(TextoNoConjuntoDoLayout(c.entrada), c.esperado) << c.entrada.toStdString();
}

TEST(TextoFiscalTest, DecodificarTextoXMLDecodesEachEntityOnce)
{
    struct TCaso {
        QString entrada, esperado;
    };
    // CDATA content is copied as it stands while the text around it is still decoded. Unknown
    // entities and a lone "&" pass through, a malformed numeric reference leaves its digits
    // ("ZZ"), and outer blanks are trimmed.
    for (const TCaso& c : {
             TCaso { QStringLiteral("a &amp; b"), QStringLiteral("a & b") },
             TCaso { QStringLiteral("&lt;x&gt; &quot;q&quot; &#39;a&#39; &apos;"), QStringLiteral("<x> \"q\" 'a' '") },
             TCaso { QStringLiteral("&amp;lt;"), QStringLiteral("&lt;") }, // a stored "&lt;" stays text
             TCaso { QStringLiteral("Caf&#xE9; &#233; &#x20AC; &#x1F600;"), QStringLiteral("Café é € 😀") },
             TCaso { QStringLiteral("&#xE7;"), QStringLiteral("ç") },
             TCaso { QStringLiteral("<![CDATA[a &amp; <b>]]>"), QStringLiteral("a &amp; <b>") },
             TCaso { QStringLiteral("x <![CDATA[1&amp;]]> &amp; <![CDATA[2]]>"), QStringLiteral("x 1&amp; & 2") },
             TCaso { QStringLiteral("&nbsp; &desconhecida; & solto"), QStringLiteral("&nbsp; &desconhecida; & solto") },
             TCaso { QStringLiteral("&#xZZ;"), QStringLiteral("ZZ") },
             TCaso { QStringLiteral("  texto  "), QStringLiteral("texto") },
         })
        EXPECT_EQ(DecodificarTextoXML(c.entrada), c.esperado) << c.entrada.toStdString();
    // Decoding what the writer escaped gives the text back.
    const QString original = QStringLiteral("A & B <x> \"c\" 'd' &lt;");
    // The round trip needs blank folding and accent removal off, and a text without outer blanks,
    // since decoding trims them. The literal "&lt;" travels as "&amp;lt;" and must come back
    // undecoded.
    EXPECT_EQ(DecodificarTextoXML(NormalizarTextoXML(false, original, false, true, QString())), original);
}

TEST(TextoFiscalTest, ZeroFillAndSearchFromAPosition)
{
    EXPECT_EQ(IntToStrZero(123, 5), QStringLiteral("00123"));
    EXPECT_EQ(IntToStrZero(7, 15), QStringLiteral("000000000000007"));
    // A number wider than the field loses its leading digits: 123456 in three places gives "456".
    // Width 0 gives an empty text.
    EXPECT_EQ(IntToStrZero(123456, 3), QStringLiteral("456"));
    EXPECT_EQ(IntToStrZero(5, 0), QString());

    // Positions count from 1 and 0 means not found. In "xxabyab" the matches start at 3 and 6, so
    // a search from 4 gives 6 and one from 7 gives 0. An empty search text is not found either.
    EXPECT_EQ(PosicaoDesde(QStringLiteral("ab"), QStringLiteral("xxabyab"), 1), 3);
    EXPECT_EQ(PosicaoDesde(QStringLiteral("ab"), QStringLiteral("xxabyab"), 4), 6);
    EXPECT_EQ(PosicaoDesde(QStringLiteral("ab"), QStringLiteral("xxabyab"), 7), 0);
    EXPECT_EQ(PosicaoDesde(QString(), QStringLiteral("abc"), 1), 0);
    EXPECT_EQ(PosicaoDesde(QStringLiteral("zz"), QStringLiteral("abc"), 1), 0);
}

TEST(TextoFiscalTest, AccessKeyCheck)
{
    // A key has 44 digits, the last being the check digit over the first 43; blanks between groups
    // are accepted.
    const QString rs = QStringLiteral("43180906929383000163550010000000261000010301");
    EXPECT_TRUE(ValidaChaveAcesso(rs));
    EXPECT_TRUE(ValidaChaveAcesso(QStringLiteral("4318 0906 9293 8300 0163 5500 1000 0000 2610 0001 0301")));
    EXPECT_FALSE(ValidaChaveAcesso(QStringLiteral("29181033657677000156650010001654399001654399"))); // its digit is 8
    int digito = -1;
    EXPECT_TRUE(DigitoVerificadorChave(digito, QStringLiteral("2918103365767700015665001000165439900165439")));
    EXPECT_EQ(digito, 8);
    // The digit is refused for 42 digits, so callers must test the result before using the output.
    EXPECT_FALSE(DigitoVerificadorChave(digito, rs.left(42)));

    // Appends the right check digit to an altered key, so a refusal below comes from the altered
    // field and not from a digit that no longer matches.
    auto comDigito = [](QString chave43) {
        int d = 0;
        DigitoVerificadorChave(d, chave43);
        return chave43 + QString::number(d);
    };
    QString mes13 = rs.left(43);
    // Characters 4 and 5, counted from 0, are the month: "1809" becomes "1813".
    mes13.replace(4, 2, QStringLiteral("13"));
    EXPECT_FALSE(ValidaChaveAcesso(comDigito(mes13)));
    QString uf99 = rs.left(43);
    uf99.replace(0, 2, QStringLiteral("99"));
    EXPECT_FALSE(ValidaChaveAcesso(comDigito(uf99)));
    QString umAMais = rs;
    umAMais[43] = QChar('2');
    EXPECT_FALSE(ValidaChaveAcesso(umAMais));
    EXPECT_FALSE(ValidaChaveAcesso(rs.left(43)));

    EXPECT_TRUE(CodigoUFChaveValido(35));
    EXPECT_FALSE(CodigoUFChaveValido(34));
    EXPECT_TRUE(AnoMesChaveValido(QStringLiteral("2412")));
    EXPECT_FALSE(AnoMesChaveValido(QStringLiteral("2400")));
    EXPECT_FALSE(AnoMesChaveValido(QStringLiteral("24a1")));
    EXPECT_FALSE(AnoMesChaveValido(QStringLiteral("241")));
}

TEST(TextoFiscalTest, IssuerNumberAndPiecesOfTheKey)
{
    // cUF 35, AAMM 2401, then the issuer field (14), model, series, number, emission type, code.
    struct TCaso {
        // The keys end in "x" because taking the issuer out works by position and does not verify
        // the check digit.
        const char* chave;
        const char* emitente;
    };
    // The issuer field has 14 digits, and a CPF sits there behind three zeros. Whether they are
    // dropped depends on model, series and emission type, not on the zeros: two rows differ only
    // in the document number, 000000001 against 000020000. Its fifth digit is position 30 of the
    // key, and the "2" there makes the result an 11-digit CPF.
    for (const TCaso& c : {
             TCaso { "3524011122233300018165001000000001100000001x", "11222333000181" },
             TCaso { "3524010001234567890965920000000001100000001x", "12345678909" }, // model 65, series 920
             TCaso { "3524010001234567890955001000000001300000001x", "00012345678909" }, // tpEmis 3, position 30 not 2
             TCaso { "3524010001234567890955001000020000300000001x", "12345678909" }, // tpEmis 3, position 30 is 2
             TCaso { "3524010001234567890957001000000001300000001x", "12345678909" }, // model 57, tpEmis 3
             TCaso { "3524010001234567890958930000000001100000001x", "12345678909" }, // model 58, series 930
             TCaso { "3524011122233300018199001000000001100000001x", "11222333000181" }, // another model
         })
        EXPECT_EQ(CNPJCPFDaChave(QString::fromLatin1(c.chave)), QString::fromLatin1(c.emitente)) << c.chave;
    const QString chave = QStringLiteral("35240111222333000181650010000000011000000019");
    EXPECT_EQ(ModeloDaChave(chave), QStringLiteral("65"));
    EXPECT_EQ(SerieDaChave(chave), 1);
    EXPECT_EQ(TipoEmissaoDaChave(chave), 1);
    // The "CFe" prefix is skipped, and in model 59 the series takes nine digits: 000123456 gives
    // 123456. Such a key has no emission type, so the result is 0 although the digit at the usual
    // place is 4.
    const QString cfe = QStringLiteral("CFe35240111222333000181590001234561234567890123");
    EXPECT_EQ(ModeloDaChave(cfe), QStringLiteral("59"));
    EXPECT_EQ(SerieDaChave(cfe), 123456);
    EXPECT_EQ(TipoEmissaoDaChave(cfe), 0);
}

TEST(TextoFiscalTest, DocumentNumbers)
{
    EXPECT_TRUE(CNPJValido(QStringLiteral("11222333000181")));
    EXPECT_TRUE(CNPJValido(QStringLiteral("11.222.333/0001-81")));
    EXPECT_FALSE(CNPJValido(QStringLiteral("11222333000182")));
    // All zeros would satisfy the check-digit arithmetic, so this needs a refusal of its own; the
    // same goes for the CPF made of eleven ones.
    EXPECT_FALSE(CNPJValido(QStringLiteral("00000000000000")));
    EXPECT_FALSE(CNPJValido(QStringLiteral("1122233300018")));
    EXPECT_TRUE(CPFValido(QStringLiteral("123.456.789-09")));
    EXPECT_FALSE(CPFValido(QStringLiteral("12345678900")));
    EXPECT_FALSE(CPFValido(QStringLiteral("11111111111")));
    EXPECT_TRUE(TextoNumerico(QStringLiteral("0123")));
    EXPECT_FALSE(TextoNumerico(QString()));
    EXPECT_FALSE(TextoNumerico(QStringLiteral("12 3")));
    EXPECT_EQ(PreencherEsquerda(QStringLiteral("12"), 5, '0'), QStringLiteral("00012"));
    // Text too long for the width keeps its leading characters, "1234", the reverse of
    // IntToStrZero, which keeps the last ones.
    EXPECT_EQ(PreencherEsquerda(QStringLiteral("123456"), 4, '0'), QStringLiteral("1234"));
}

} // namespace
