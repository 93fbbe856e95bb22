#include "sat/TCFe.h"

#include <gtest/gtest.h>

TEST(CFeModelo, DefaultsDepoisDeCriar)
{
    TCFe cfe;
    EXPECT_EQ(cfe.ide.tpAmb, TnfTipoAmbiente::taHomologacao);
}
