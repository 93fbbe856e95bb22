// The maker's prepaid-card and credit-sales libraries that the installation puts beside the
// program, played by stand-in shared objects built with their exports: every operation reaches the
// library with its arguments as the library takes them and brings its answer back, and an empty
// setting, a missing file or a library of the other kind leaves the "not installed" answers.

#include "platform/maker/NorvaFls.h"
#include "platform/maker/NorvaPzo.h"
#include "platform/maker/Qelprepago.h"
#include "platform/maker/TBibliotecaPrePagoDinamica.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/fakes/maker/TBibliotecaFabricanteFalsa.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TTipo = TBibliotecaFabricanteFalsa::TTipo;

// 01/01/2000 is day 36526 of the library's date count.
const QDate Dia(2000, 1, 1);

class BibliotecasInstaladas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EncerraSistemaPrepago();
        GravaValorInstalacao("PREPAGO", "TabelaOrigem", "0123456789ABCDEF");
        GravaValorInstalacao("PREPAGO", "TabelaDestino", "QWERTYUIOPASDFGH");
    }
    void TearDown() override
    {
        CapturaLog(nullptr);
        DescarregaBibliotecaPrePago();
        DescarregaNorvaPzo();
        EncerraSistemaPrepago();
    }
    TPastaTesteTerminal home;
};

TEST_F(BibliotecasInstaladas, CadaOperacaoPrePagoChegaABibliotecaERespondeOQueElaDisse)
{
    TBibliotecaFabricanteFalsa falsa(TTipo::PrePago, home.Caminho(), "libQelprepago.so");
    ASSERT_TRUE(falsa.Carregada());
    GravaValorInstalacao("PREPAGO", "Biblioteca", "libQelprepago.so");
    ASSERT_TRUE(CarregaBibliotecaPrePago());
    EXPECT_TRUE(BibliotecaPrePagoInstalada());

    struct TCaso {
        std::function<QString()> Chamada;
        QString Resposta; // what the library answers, and so the call
        QString Registro; // what the library was given
    };
    const QString longo(300, u'9');
    TBibliotecaPrePagoDinamica direta;
    ASSERT_TRUE(direta.Carregada());
    const TCaso casos[] = {
        { [] { return GetKey("11222333000181"); }, "09AF", "GetKey|11222333000181" },
        { [] { return QString::number(IniciaSistemaPrepago("11222333000181", TransformaChavePrepago("09AF"))); }, "1",
            "IniciaSistemaPrepago|11222333000181|QPAH" },
        { [] { return GetCfgCpp("11222333000181"); }, "{cnpj_master:11222333000181}", "GetCfgCpp|11222333000181" },
        { [&] { return DadosCartaoTxt(longo); }, "-777", "DadosCartaoTxt|" + longo.left(255) },
        { [] { return DadosUsuario("52998224725"); }, "{nome:JOSÉ AÇÃO}", "DadosUsuario|52998224725" },
        { [] { return QString::number(SaldoPrePago("6055000000000099")); }, "12.5", "SaldoPrePago|6055000000000099" },
        { [] { return ExtratoPrePago("6055000000000099", Dia, Dia.addDays(30)); }, "[{\"valor\":\"100\"}]",
            "ExtratoPrePago|6055000000000099|36526|36556" },
        { [] { return RecargaPrePago("6055000000000099", 20.5, 7, 123456, 2, "11222333000181", "99888777000166"); },
            "777{hash:abc}{saldo:3050}",
            "RecargaPrePago|6055000000000099|20.5|7|123456|2|11222333000181|99888777000166" },
        { [] { return GetNovoCartao(); }, "6055000000000100", "GetNovoCartao" },
        { [] {
             return AtivaCartaoNovo("6055000000000100", "52998224725", "José", "51999990000", "jose@exemplo.com", "111",
                 "222", 30, 7, 123457, 0, QDate(1980, 5, 17));
         },
            "777{hash:def}",
            "AtivaCartaoNovo|6055000000000100|52998224725|José|51999990000|jose@exemplo.com|111|222|30|7|123457|0|"
            "29358" },
        { [] { return PreCadastraUser("52998224725", "Ana", "51999990000", "ana@exemplo.com", "222", QDate()); },
            "-777 CPF já cadastrado", "PreCadastraUser|52998224725|Ana|51999990000|ana@exemplo.com|222|0" },
        { [] { return DebitoPrePago("6055000000000099", 44.99, 7, 2000001, "99888777000166"); },
            "777{hash:ghi}{autentica:123}", "DebitoPrePago|6055000000000099|44.99|7|2000001|99888777000166" },
        { [] { return LogUsuario("7", "segredo"); }, "{nome:GERENTE}", "LogUsuario|7|segredo" },
        { [] { return QString::number(GravaKeyAutoriza("texto", 4242, 2000001, 4499)); }, "777",
            "GravaKeyAutoriza|texto|4242|2000001|4499" },
        { [] { return GetKeyAutoriza(4242); }, "{cpf:52998224725}{token_app:xyz}", "GetKeyAutoriza|4242" },
        { [] { return ValorRecargaPrePago(); }, "[{\"valor\":\"2000\"}]", "ValorRecargaPrePago" },
        { [] { return DadosConvenios(); }, "[{\"cnpj\":\"222\",\"nome\":\"Clube\",\"status\":\"A\"}]",
            "DadosConvenios" },
        { [] { return ProdutoPromoPrePago(); }, "-777", "ProdutoPromoPrePago" },
        { [] {
             IniciaServidorLocal("11222333000181", "127.0.0.1", "8080");
             return QString();
         },
            "", "IniciaServidorLocal|11222333000181|127.0.0.1|8080" },
        { [] { return GerarVoucher(1, 7, 15.25, Dia.addDays(10), "Ana", "52998224725", "123"); },
            "{\"id\":\"1234567890123\"}", "GerarVoucher|1|7|15.25|36536|Ana|52998224725|123" },
        { [] { return GetVoucher("1234567890123"); }, "-1 não encontrado", "GetVoucher|1234567890123" },
        { [] { return QString::number(BaixarVoucher("1234567890123", 7)); }, "1", "BaixarVoucher|1234567890123|7" },
        // The store server's calls, which the program makes through its own client.
        { [&] { return direta.GetUrlServidorDataSnapClient("11222333000181"); }, "E",
            "GetUrlServidorDataSnapClient|11222333000181" },
        { [&] { return direta.GetDadosServidorDataSnap("/SaldoCliLojas/15"); }, "[]",
            "GetDadosServidorDataSnap|/SaldoCliLojas/15" },
    };
    for (const TCaso& caso : casos) {
        falsa.Reinicia();
        falsa.Responde(caso.Registro.section(u'|', 0, 0), caso.Resposta);
        EXPECT_EQ(caso.Chamada(), caso.Resposta) << caso.Registro.toStdString();
        EXPECT_EQ(falsa.Registro(), QStringList({ caso.Registro }));
    }
    // The library accepted the answer to its key: the session is open.
    EXPECT_TRUE(SistemaPrepagoIniciado());
    EXPECT_EQ(TextoSistemaPrepago(), "11222333000181");
    falsa.Responde("IniciaSistemaPrepago", "0");
    EXPECT_FALSE(IniciaSistemaPrepago("11222333000181", "QPAH"));
    EXPECT_FALSE(SistemaPrepagoIniciado());
}

TEST_F(BibliotecasInstaladas, VendasAPrazoPelaBibliotecaInstalada)
{
    TBibliotecaFabricanteFalsa falsa(TTipo::VendaPrazo, home.Caminho(), "libNorvaPzo.so");
    ASSERT_TRUE(falsa.Carregada());
    GravaValorInstalacao("VENDAPRAZO", "Biblioteca", "libNorvaPzo.so");
    ASSERT_TRUE(CarregaNorvaPzo());
    EXPECT_TRUE(NorvaPzoDisponivel());

    falsa.Responde("SaldoPrazo", "1;250.75;36526.5");
    double debito = 0;
    QDateTime primeiro;
    EXPECT_TRUE(SaldoPrazo(15, 99.9, Dia.addDays(1), debito, primeiro, true));
    EXPECT_DOUBLE_EQ(debito, 250.75);
    EXPECT_EQ(primeiro, QDateTime(Dia, QTime(12, 0)));

    falsa.Responde("FaturaAberta", "1;36536;150.5;3.25;50");
    const TFaturaAberta fatura = FaturaAberta("Server=loja;Database=retaguarda", 15);
    EXPECT_EQ(fatura.Vencimento, QDate(2000, 1, 11));
    EXPECT_DOUBLE_EQ(fatura.Valor, 150.5);
    EXPECT_DOUBLE_EQ(fatura.Juros, 3.25);
    EXPECT_DOUBLE_EQ(fatura.PagamentoMinimo, 50);

    falsa.Responde("CuponsAbertos", "1;80;2.5;9");
    falsa.Responde("Extrato", "CUPOM 1   10,00\r\nCUPOM 2   70,00\r\n");
    QStringList extrato;
    const TCuponsAbertos cupons = CuponsAbertos(15, QDateTime(Dia, QTime(18, 0)), &extrato);
    EXPECT_DOUBLE_EQ(cupons.Valor, 80);
    EXPECT_DOUBLE_EQ(cupons.Juros, 2.5);
    EXPECT_DOUBLE_EQ(cupons.Outro, 9);
    EXPECT_EQ(extrato, QStringList({ "CUPOM 1   10,00", "CUPOM 2   70,00" }));
    (void)CuponsAbertos(15, QDateTime(Dia, QTime(0, 0)));

    falsa.Responde("BaixaDebitos", "1");
    EXPECT_TRUE(BaixaDebitos(Dia, 15, 7, 100.0));
    falsa.Responde("ProgessoDebito", "40");
    EXPECT_EQ(ProgessoDebito(), 40);
    EXPECT_EQ(falsa.Registro(),
        QStringList({ "SaldoPrazo|15|99.9|36527|1", "FaturaAberta|Server=loja;Database=retaguarda|15",
            "CuponsAbertos|15|36526.75|extrato", "CuponsAbertos|15|36526|-", "BaixaDebitos|36526|15|7|100",
            "ProgessoDebito" }));

    // A library that could not read the debts: the reading fails as without one.
    falsa.Responde("FaturaAberta", "0");
    EXPECT_THROW(FaturaAberta("", 15), std::exception);
    falsa.Responde("CuponsAbertos", "0");
    EXPECT_THROW(CuponsAbertos(15, QDateTime(Dia, QTime(0, 0))), std::exception);
    falsa.Responde("BaixaDebitos", "0");
    EXPECT_FALSE(BaixaDebitos(Dia, 15, 7, 100.0));
}

TEST_F(BibliotecasInstaladas, SemBibliotecaUtilizavelFicaONaoInstalado)
{
    // A library of the other kind lacks the functions.
    const TBibliotecaFabricanteFalsa pzo(TTipo::VendaPrazo, home.Caminho(), "libNorvaPzo.so");
    const TBibliotecaFabricanteFalsa prepago(TTipo::PrePago, home.Caminho(), "libQelprepago.so");
    struct TCaso {
        QString Nome;
        QString Log; // the line that says why; none for an empty setting
    };
    const TCaso prePago[] = {
        { "", "" },
        { "libAusente.so", "Biblioteca pré-pago não encontrada: " + home.Caminho() + "libAusente.so" },
        { "libNorvaPzo.so", "Biblioteca pré-pago sem a função GetKey: " + home.Caminho() + "libNorvaPzo.so" },
    };
    for (const TCaso& caso : prePago) {
        QStringList log;
        CapturaLog(&log);
        GravaValorInstalacao("PREPAGO", "Biblioteca", caso.Nome);
        EXPECT_FALSE(CarregaBibliotecaPrePago()) << caso.Nome.toStdString();
        EXPECT_FALSE(BibliotecaPrePagoInstalada());
        EXPECT_EQ(DadosCartaoTxt("52998224725"), "-777 Serviço pré-pago não instalado!");
        EXPECT_EQ(log.contains(caso.Log), !caso.Log.isEmpty()) << log.join(" / ").toStdString();
        CapturaLog(nullptr);
    }
    const TCaso vendaPrazo[] = {
        { "", "" },
        { "libAusente.so", "Biblioteca de vendas a prazo não encontrada: " + home.Caminho() + "libAusente.so" },
        { "libQelprepago.so",
            "Biblioteca de vendas a prazo sem a função SaldoPrazo: " + home.Caminho() + "libQelprepago.so" },
    };
    for (const TCaso& caso : vendaPrazo) {
        QStringList log;
        CapturaLog(&log);
        GravaValorInstalacao("VENDAPRAZO", "Biblioteca", caso.Nome);
        EXPECT_FALSE(CarregaNorvaPzo()) << caso.Nome.toStdString();
        EXPECT_FALSE(NorvaPzoDisponivel());
        double debito = 0;
        QDateTime primeiro;
        EXPECT_FALSE(SaldoPrazo(15, 10, Dia, debito, primeiro, false));
        EXPECT_THROW(FaturaAberta("", 15), std::runtime_error);
        EXPECT_EQ(log.contains(caso.Log), !caso.Log.isEmpty()) << log.join(" / ").toStdString();
        CapturaLog(nullptr);
    }
}

} // namespace
