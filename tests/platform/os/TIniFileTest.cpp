/*
 * Checks that INI text is read and written as Windows programs expect: names ignore letter case,
 * the first of repeated keys or sections wins, and a change leaves the other lines where they
 * were. The writing tests set values, call UpdateFile and then compare the bytes of the file.
 */
#include "platform/os/TIniFile.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

TEST(TIniFile, LeComSemanticaDoWindows)
{
    TPastaTesteTerminal home;
    home.EscreveArquivo("a.ini",
        "; comentario\r\n[Caixa]\r\n  Loja =  01  \r\nNome=\"Loja Um\"\r\nloja=02\r\n"
        "[caixa]\r\nExtra=x\r\n[TEF]\nPasta=C:\\Client\n");
    TIniFile ini(home.Caminho() + "a.ini");
    EXPECT_TRUE(ini.ArquivoExiste());
    EXPECT_EQ(ini.ReadString("CAIXA", "LOJA", "?"), "01"); // case ignored, first wins, trimmed
    EXPECT_EQ(ini.ReadString("caixa", "nome", "?"), "Loja Um"); // quotes removed
    EXPECT_EQ(ini.ReadString("caixa", "Extra", "?"), "?"); // a repeated section is not read
    EXPECT_EQ(ini.ReadString("TEF", "Pasta", "?"), "C:\\Client"); // LF files too
    EXPECT_EQ(ini.ReadString("TEF", "Falta", "padrao"), "padrao");
    // Names come back as the file first spells them, and the repeated "[caixa]" is not listed
    // again.
    EXPECT_EQ(ini.ReadSections(), QStringList({ "Caixa", "TEF" }));
    EXPECT_EQ(ini.ReadSection("caixa"), QStringList({ "Loja", "Nome" }));
    EXPECT_EQ(ini.ReadInteger("caixa", "Loja", -1), 1);
}

TEST(TIniFile, ArquivoAusenteNaoECriadoAteGravar)
{
    TPastaTesteTerminal home;
    const QString arquivo = home.Caminho() + "novo.ini";
    TIniFile ini(arquivo);
    EXPECT_FALSE(ini.ArquivoExiste());
    EXPECT_EQ(ini.ReadString("A", "B", "padrao"), "padrao");
    EXPECT_FALSE(QFile::exists(arquivo));
    ini.WriteString("Sec", "Chave", "Valor");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(home.LeArquivo("novo.ini"), QByteArray("[Sec]\r\nChave=Valor\r\n"));
}

TEST(TIniFile, GravarMantemAsOutrasLinhasEAOrdem)
{
    TPastaTesteTerminal home;
    home.EscreveArquivo("a.ini", "[A]\r\n; nota\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
    TIniFile ini(home.Caminho() + "a.ini");
    ini.WriteString("a", "x", "9");
    ini.WriteString("A", "Z", "3");
    ini.WriteString("C", "W", "4");
    ASSERT_TRUE(ini.UpdateFile());
    // "x" changes the existing line and keeps its spelling "X"; "Z" goes after the last key of A,
    // before the blank line; the new section C goes to the end.
    EXPECT_EQ(home.LeArquivo("a.ini"), QByteArray("[A]\r\n; nota\r\nX=9\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n[C]\r\nW=4\r\n"));
}

TEST(TIniFile, AcentosEmWindows1252)
{
    TPastaTesteTerminal home;
    const QString arquivo = home.Caminho() + "acentos.ini";
    {
        TIniFile ini(arquivo);
        ini.WriteString("RECEBIMENTOS", "LabTicket", QString::fromUtf8("Cartão POS ç€"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    // One byte per character: E3, E7 and 80. The euro sign at 80 is what tells Windows-1252 from
    // Latin-1.
    EXPECT_TRUE(home.LeArquivo("acentos.ini").contains("Cart\xE3o POS \xE7\x80"));
    EXPECT_EQ(TIniFile(arquivo).ReadString("RECEBIMENTOS", "LabTicket", ""), QString::fromUtf8("Cartão POS ç€"));
    // These bytes are not valid UTF-8, but the plain letters before the first accent must survive.
    EXPECT_EQ(
        TIniFile(arquivo, TIniFile::Codificacao::Utf8).ReadString("RECEBIMENTOS", "LabTicket", "").contains("Cart"),
        true);
}

TEST(TIniFile, ApagaChaveESecao)
{
    TIniFile ini = TIniFile::DeTexto("[A]\nX=1\nY=2\n[B]\nZ=3\n");
    ini.DeleteKey("A", "x");
    EXPECT_FALSE(ini.ValueExists("A", "X"));
    EXPECT_TRUE(ini.ValueExists("A", "Y"));
    ini.EraseSection("b");
    EXPECT_FALSE(ini.SectionExists("B"));
    // The input has LF line ends, the text given back has CRLF.
    EXPECT_EQ(ini.Texto(), QString("[A]\r\nY=2\r\n"));
}
