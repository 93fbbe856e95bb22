/*
 * Checks the company, address and NF-e configuration objects in memory, without a database. A
 * TConfigNFE creates its own TEmpresa and e-mail settings, and a TEmpresa its own address, so the
 * nested pointers can be used right after construction. Phones are added one at a time and read
 * back as digits through an index that may be out of range.
 */
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TTelefone.h"

#include <gtest/gtest.h>

#include <type_traits>

// The objects own what they hold: copying one would share or lose it.
static_assert(!std::is_copy_constructible_v<TEmpresa> && !std::is_copy_assignable_v<TEmpresa>);
// Evaluated at compile time, so making the class copyable breaks the build and not just a test.
static_assert(!std::is_copy_constructible_v<TConfigNFE> && !std::is_copy_assignable_v<TConfigNFE>);

TEST(TEmpresa, NasceComEnderecoESemTelefones)
{
    TEmpresa empresa;
    ASSERT_NE(empresa.Endereco, nullptr);
    EXPECT_EQ(empresa.Endereco->Numero, 0);
    EXPECT_EQ(empresa.TelefoneCount, 0);
    EXPECT_TRUE(empresa.Telefones.empty());
    EXPECT_EQ(empresa.RegimeTrib, 0);
}

TEST(TEmpresa, TelefonesSoComDigitosEIndiceForaDaLista)
{
    TEmpresa empresa;
    // AddTelefone returns the index of the new phone, starting at 0, which is also its place in
    // Telefones.
    EXPECT_EQ(empresa.AddTelefone(), 0);
    empresa.Telefones[0]->Prefixo = "(11)";
    empresa.Telefones[0]->Numero = "3456-7890";
    EXPECT_EQ(empresa.AddTelefone(), 1);
    empresa.Telefones[1]->Prefixo = "";
    empresa.Telefones[1]->Numero = "9 8765 4321";
    empresa.Telefones[1]->Tipo = Comercial;
    EXPECT_EQ(empresa.TelefoneCount, 2);

    // Prefix and number are joined and everything but digits is dropped: "(11)" and "3456-7890"
    // give 1134567890. An empty prefix adds nothing.
    EXPECT_EQ(empresa.GetFone(0), "1134567890");
    EXPECT_EQ(empresa.GetFone(1), "987654321");
    EXPECT_EQ(empresa.GetFone(2), ""); // the index equal to the count
    EXPECT_EQ(empresa.GetFone(-1), "");
    // Never assigned in this test, so it shows the type a new phone starts with.
    EXPECT_EQ(empresa.Telefones[0]->Tipo, Celular);
}

TEST(TEndereco, UmaLinhaComNumeroEComplemento)
{
    TEndereco endereco;
    endereco.Logradouro = "Rua das Flores";
    // Nothing is left out when unset: the number 0 is printed and the empty complement leaves a
    // space at the end.
    EXPECT_EQ(endereco.Endereco(), "Rua das Flores 0 ");
    endereco.Numero = 120;
    endereco.Complemento = "Sala 2";
    EXPECT_EQ(endereco.Endereco(), "Rua das Flores 120 Sala 2");
}

TEST(TConfigNFE, NasceComEmpresaEConfiguracaoDeEmail)
{
    TConfigNFE config;
    ASSERT_NE(config.Empresa, nullptr);
    ASSERT_NE(config.ConfigEmail, nullptr);
    ASSERT_NE(config.Empresa->Endereco, nullptr);
    EXPECT_EQ(config.ConfigEmail->SmtpPort, 0);
    EXPECT_FALSE(config.ConfigEmail->Automatico);
    EXPECT_EQ(config.Serie_NF, 0);
    EXPECT_FALSE(config.Impressao_Esc_Pos);
    EXPECT_DOUBLE_EQ(config.MargemDanfe, 0.0);
    // An invalid date stands for no certificate date yet, so code must test isValid() before
    // comparing it.
    EXPECT_FALSE(config.Certificado_Validade.isValid());
    config.Empresa->AddTelefone();
    config.Empresa->CNPJ = "12345678000195";
    EXPECT_EQ(config.Empresa->TelefoneCount, 1);
}
