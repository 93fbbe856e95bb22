#include "platform/os/CodePage.h"

#include <gtest/gtest.h>

namespace {

struct TCasoCodePage {
    const char* CodePage;
    const char* Texto; // UTF-8
    QByteArray Bytes;
};

// ASCII texts come out as they are on the ASCII code pages; accented letters take each code
// page's own bytes, and a character the code page lacks becomes "?", both ways.
TEST(CodePage, ConverteParaECadaCodePage)
{
    const TCasoCodePage casos[] = {
        { "CP1252", "Gravando Item 12 - R$ 3,50", QByteArray("Gravando Item 12 - R$ 3,50") },
        { "CP850", "TOTAL\t10\r\n", QByteArray("TOTAL\t10\r\n") },
        { "CP437", "abc~", QByteArray("abc~") },
        { "ISO-8859-1", "A\x7f", QByteArray("A\x7f") },
        { "CP1252", "ÁÉÇ ção", QByteArray("\xc1\xc9\xc7 \xe7\xe3o") },
        { "CP850", "ÁÉÇ", QByteArray("\xb5\x90\x80") },
        { "CP437", "Ç€", QByteArray("\x80?") },
        { "CP1252", "€ ☃", QByteArray("\x80 ?") },
    };
    for (const TCasoCodePage& caso : casos) {
        const QString texto = QString::fromUtf8(caso.Texto);
        EXPECT_EQ(ParaCodePage(texto, caso.CodePage), caso.Bytes) << caso.CodePage << " " << caso.Texto;
        const QString volta = DeCodePage(caso.Bytes, caso.CodePage);
        EXPECT_EQ(ParaCodePage(volta, caso.CodePage), caso.Bytes) << caso.CodePage << " " << caso.Texto;
        if (!caso.Bytes.contains('?')) {
            EXPECT_EQ(volta, texto) << caso.CodePage << " " << caso.Texto;
        }
    }
    EXPECT_TRUE(ParaWindows1252(QString()).isEmpty());
    EXPECT_TRUE(DeWindows1252(QByteArray()).isEmpty());
}

} // namespace
