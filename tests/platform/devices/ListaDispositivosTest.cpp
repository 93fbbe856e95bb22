#include "platform/devices/ListaDispositivos.h"

#include <gtest/gtest.h>

TEST(ListaImpressoras, LimpaALista)
{
    // Whatever CUPS knows on this machine (nothing when its scheduler is not running).
    QStringList lista { "antiga" };
    ListaImpressoras(lista);
    EXPECT_FALSE(lista.contains("antiga"));
    for (const QString& nome : lista)
        EXPECT_FALSE(nome.isEmpty());
}

TEST(ListaPortasSeriais, AcrescentaSemLimpar)
{
    QStringList lista { "primeira" };
    ListaPortasSeriais(lista);
    ASSERT_FALSE(lista.isEmpty());
    EXPECT_EQ(lista.first(), "primeira");
    for (const QString& porta : lista.mid(1))
        EXPECT_TRUE(porta.startsWith("/dev/")) << porta.toStdString();
}
