// The state registration (IE) as the DANFCe prints it, per state and number of digits.

#include "printing/TVEZuNFeDANFCEClass.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatoInscricao, MascaraDeCadaEstado)
{
    struct TCaso {
        const char* UF;
        const char* IE;
        const char* Impresso;
    };
    for (const TCaso& caso : {
             TCaso { "SP", "110042490114", "110.042.490.114" },
             TCaso { "MG", "0623079040081", "062.307.904/0081" },
             TCaso { "RS", "2243658792", "224/3658792" },
             TCaso { "PR", "1234567850", "12345678-50" },
             TCaso { "RJ", "99.999.99-3", "99.999.99-3" },
             TCaso { "BA", "12345663", "123456-63" },
             TCaso { "BA", "100000306", "1000003-06" },
             TCaso { "PE", "032141840", "0321418-40" },
             TCaso { "PE", "18100100000049", "18.1.001.0000004-9" },
             TCaso { "DF", "0730000100109", "07.300001.001-09" },
             TCaso { "AC", "0100482300112", "01.004.823/001-12" },
             TCaso { "SC", "251040852", "251.040.852" },
             TCaso { "ba", " 12345663 ", "123456-63" },
             // Another length, or an unknown state, goes out as its digits; no digits as written.
             TCaso { "SP", "1100424901", "1100424901" },
             TCaso { "XX", "110042490114", "110042490114" },
             TCaso { "SP", "ISENTO", "ISENTO" },
         }) {
        EXPECT_EQ(TVEZuNFeDANFCEClass::FormatarIE(QString::fromLatin1(caso.IE), QString::fromLatin1(caso.UF)),
            QString::fromLatin1(caso.Impresso))
            << caso.UF << " " << caso.IE;
    }
}

} // namespace
