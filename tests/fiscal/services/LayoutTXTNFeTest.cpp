// The TXT layout of the NF-e and the writer's TXT rendering that follows it.

#include "fiscal/services/LayoutTXTNFe.h"
#include "tests/fiscal/services/TNFeWTeste.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

using namespace TNFeWTeste;

namespace {

QStringList Modelos(const QString& layout)
{
    return layout.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")), Qt::SkipEmptyParts);
}

TEST(LayoutTXTNFeTest, OnlyTheVersionTextFourHundredHasALayout)
{
    const QString layout = LayoutTXTNFe(QStringLiteral("4.00"));
    EXPECT_TRUE(layout.endsWith(QStringLiteral("\n\r")));
    const QStringList modelos = Modelos(layout);
    EXPECT_EQ(modelos.size(), 130);
    EXPECT_EQ(modelos.first(), QStringLiteral("<B> NOTA FISCAL|1"));
    EXPECT_EQ(modelos.at(1), QStringLiteral("<B01> A|4.00|^ID^"));
    for (const QString& m : modelos)
        EXPECT_EQ(m, m.toUpper());
    EXPECT_TRUE(modelos.contains(QStringLiteral("<N01> N|")));
    EXPECT_TRUE(modelos.contains(QStringLiteral("<Q01> Q")));
    for (const char* outra : { "4.0", "4,00", "", "3.10" })
        EXPECT_TRUE(LayoutTXTNFe(QLatin1String(outra)).isEmpty()) << outra;
}

// The cane record carries its own name, not that of the purchase record before it.
TEST(LayoutTXTNFeTest, CaneRecordHasItsOwnName)
{
    const QStringList modelos = Modelos(LayoutTXTNFe(QStringLiteral("4.00")));
    EXPECT_TRUE(modelos.contains(QStringLiteral("<ZB> ZB|XNEMP¨|XPED¨|XCONT¨")));
    EXPECT_TRUE(
        modelos.contains(QStringLiteral("<ZC> ZC|SAFRA¨|REF¨|QTOTMES¨|QTOTANT¨|QTOTGER¨|VFOR¨|VTOTDED¨|VLIQFOR¨")));
}

TEST(LayoutTXTNFeTest, NoTextUnlessTheWriterIsAsked)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    TNFeW w(&nfe);
    w.GerarXml();
    EXPECT_TRUE(w.Gerador->ArquivoFormatoTXT.isEmpty());
}

// Each record of the text has the fields of its template, in order; the records of the groups the
// document has not are dropped, those it has carry its values.
TEST(LayoutTXTNFeTest, TxtOfTheTillsDocumentFollowsItsTemplates)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    TNFeW w(&nfe);
    w.Opcoes.GerarTXTSimultaneamente = true;
    w.GerarXml();
    const QString txt = w.Gerador->ArquivoFormatoTXT;
    GravaTexto(Artefato(QStringLiteral("nfce_caixa.txt")), txt);
    ASSERT_TRUE(txt.endsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(txt.contains(QChar(0x00A8)));

    // Record name (as written: last letter in lower case) -> number of fields of its template.
    QMap<QString, qsizetype> campos;
    for (const QString& m : Modelos(LayoutTXTNFe(QStringLiteral("4.00")))) {
        QString registro = m.mid(m.indexOf('>') + 1).trimmed();
        const QStringList partes = registro.split('|');
        QString nome = partes.first();
        if (nome.size() >= 3 && nome != QLatin1String("NOTA FISCAL") && !nome.back().isDigit())
            nome = nome.left(nome.size() - 1) + nome.back().toLower();
        campos.insert(nome, partes.size());
    }
    const QStringList linhas = txt.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList registros;
    for (const QString& linha : linhas) {
        const QStringList partes = linha.split('|');
        registros << partes.first();
        ASSERT_TRUE(campos.contains(partes.first())) << linha.toStdString();
        EXPECT_EQ(partes.size(), campos.value(partes.first())) << linha.toStdString();
    }
    EXPECT_EQ(linhas.first(), QStringLiteral("A|4.00|") + nfe.infNFe.ID);
    // A consumer identified by CPF fills E03; E02 and E03a, brought in by the same group, are dropped.
    EXPECT_TRUE(registros.contains(QStringLiteral("E03")));
    EXPECT_FALSE(registros.contains(QStringLiteral("E02")));
    EXPECT_FALSE(registros.contains(QStringLiteral("E03a")));
    EXPECT_EQ(registros.count(QStringLiteral("H")), 2);
    EXPECT_TRUE(linhas.contains(QStringLiteral("C05|RUA DAS FLORES|100||CENTRO|3550308|SAO PAULO|SP|01001000|1058|"
                                               "BRASIL|1133334444")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("N10d|0|102")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("W02|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|20.97|0.00|0.00|0.00|"
                                               "0.00|0.00|0.00|0.00|0.00|0.00|20.97|3.90")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("YA01|0|03|10.97")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("YA04|01027058000191|01|123456")));
}

} // namespace
