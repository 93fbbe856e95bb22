/*
 * Checks two plain in-memory classes: a user whose Clear takes every field back to its initial
 * state, and a receipt that grows line by line.
 */
#include "core/TRecibo.h"
#include "core/TUsuario.h"

#include <gtest/gtest.h>

TEST(TUsuario, NasceLimpoEClearApagaTudo)
{
    TUsuario usuario;
    EXPECT_EQ(usuario.Codigo, 0);
    EXPECT_TRUE(usuario.Nome.isEmpty());
    EXPECT_FALSE(usuario.Caixa);

    usuario.Codigo = 1000;
    usuario.Nome = "Maria";
    usuario.Senha = "segredo";
    usuario.CodBarras = "789";
    // All the rights are turned on first, so one that Clear forgets stays true and fails below. A
    // new right has to be added to both lists.
    usuario.Caixa = usuario.Exclusao = usuario.Sangrias = usuario.ExclusaoNotas = usuario.ExclusaoItens
        = usuario.LimiteCliente = usuario.RotinasFiscais = true;
    usuario.Clear();
    EXPECT_EQ(usuario.Codigo, 0);
    EXPECT_TRUE(usuario.Nome.isEmpty());
    EXPECT_TRUE(usuario.Senha.isEmpty());
    EXPECT_TRUE(usuario.CodBarras.isEmpty());
    for (bool direito : { usuario.Caixa, usuario.Exclusao, usuario.Sangrias, usuario.ExclusaoNotas,
             usuario.ExclusaoItens, usuario.LimiteCliente, usuario.RotinasFiscais })
        EXPECT_FALSE(direito);
}

TEST(TRecibo, LinhasVaziasETextoInteiroNumaLinha)
{
    TRecibo recibo;
    EXPECT_EQ(recibo.TotLinha(), 0);
    EXPECT_EQ(recibo.AddLinha(), 0);
    recibo.Linhas[0] = "CUPOM";
    // The text is stored as one entry with its line break inside. That is why the next AddLinha
    // returns 2 and not 3.
    recibo.AddText("primeira\r\nsegunda");
    EXPECT_EQ(recibo.AddLinha(), 2);
    ASSERT_EQ(recibo.TotLinha(), 3);
    EXPECT_EQ(recibo.Linhas[0], "CUPOM");
    EXPECT_EQ(recibo.Linhas[1], "primeira\r\nsegunda");
    EXPECT_TRUE(recibo.Linhas[2].isEmpty());
}
