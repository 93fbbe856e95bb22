/*
 * Checks the printed lines of the bill check and of the quotation, built from the items that
 * DMRestaurante reads for one comanda. Two tests compare the whole text with golden files, so a
 * change of a single space shows up; the others look for particular lines. The fixture fixes
 * prices and captions, because the golden texts depend on them.
 */
#include "core/RegistrosSistema.h"
#include "restaurant/ConferenciaComanda.h"
#include "restaurant/ItensConferencia.h"
#include "restaurant/TDMRestaurante.h"

#include "tests/restaurant/BancoComandasTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QDir>
#include <QFile>

namespace {

// Adds an open document for comanda 101 to the base fixture: product 1 on two rows, 1.25 of
// product 6 and a cancelled product 2.
class Conferencia : public BancoComandas {
protected:
    void SetUp() override
    {
        // The base comes first, because the statements below need its connections.
        BancoComandas::SetUp();
        DadosEmitente.RAZAO = QStringLiteral("MERCADO DEMONSTRACAO LTDA");
        ParametrosSistema.CaptionServico = QStringLiteral("Total servico");
        // Cleared because this global outlives a test and one test here fills it.
        ParametrosSistema.MensagemAdicionalConferencia.clear();
        // With these prices the bill is 3 x 25 = 75 plus 1.25 x 20 = 25, so 100 before the service
        // charge of 10.
        DMConnect->DBVenda->Execute(QStringLiteral("UPDATE PRODUTO SET VLR_PRECO = 25 WHERE COD_PROD = 1"));
        DMConnect->DBVenda->Execute(QStringLiteral("UPDATE PRODUTO SET VLR_PRECO = 20 WHERE COD_PROD = 6"));
        documento = Documento(101);
        Item(documento, 101, 1, 2);
        // Only this row carries a service charge, so grouping has to join it with the other row of
        // product 1.
        const int comServico = Item(documento, 101, 1, 1);
        Cmd().Execute(QStringLiteral("UPDATE CMD_ITEM SET ACRESCIMO = 10 WHERE AUTONUM = :i"), { QStringLiteral("i") },
            { comServico });
        Item(documento, 101, 6, 1.25);
        Item(documento, 101, 2, 1, 0, QStringLiteral("T"));
    }

    // The golden text of tests/data/restaurant; a copy of the lines printed goes to the artifacts.
    void ConfereComOuro(const QStringList& linhas, const QString& nome)
    {
        // The copy is written before the comparison, so the printed text is there to inspect when
        // the golden text differs.
        const QString texto = linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
        QDir().mkpath(PastaArtefatos() + QStringLiteral("restaurant"));
        QFile copia(PastaArtefatos() + QStringLiteral("restaurant/") + nome);
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(texto.toUtf8());
        QFile ouro(PastaFonte() + QStringLiteral("tests/data/restaurant/") + nome);
        ASSERT_TRUE(ouro.open(QIODevice::ReadOnly)) << ouro.fileName().toStdString();
        EXPECT_EQ(texto, QString::fromUtf8(ouro.readAll()));
    }

    int documento = 0;
};

TEST_F(Conferencia, AgrupadaComServicoERateioConfereComOuro)
{
    // False groups rows of the same product; true, as in the next test, lists them in detail.
    const QList<TItemConferencia> itens = DMRestaurante->ItensConferencia(false, documento, 0);
    ASSERT_EQ(itens.size(), 2); // the unit product summed, the KG item by itself, the cancelled one left out
    ConfereComOuro(
        LinhasConferencia(itens, false, QStringLiteral("101"), 3), QStringLiteral("conferencia-agrupada.txt"));
}

TEST_F(Conferencia, AnaliticaSemRateioConfereComOuro)
{
    ParametrosSistema.MensagemAdicionalConferencia = QStringLiteral(" Volte sempre | Wi-fi: demo ");
    ConfereComOuro(
        LinhasConferencia(DMRestaurante->ItensConferencia(true, documento, 0), true, QStringLiteral("101"), 0),
        QStringLiteral("conferencia-analitica.txt"));
}

TEST_F(Conferencia, LarguraDosRotulosDeTotal)
{
    TItemConferencia item;
    item.Produto = 1;
    item.Quantidade = 1;
    item.Preco = 100;
    item.PrecoTotal = 100;
    item.Servico = 10;
    // The shorter label is filled with dots so that the colons line up: VALOR TOTAL (11 letters)
    // gains two to match TOTAL SERVICO (13), and SERV gains seven to reach 11. Beside the
    // 22-letter caption, VALOR TOTAL stays unfilled.
    const struct {
        const char* legenda;
        const char* servico;
        const char* total;
    } casos[] = {
        { "Total servico", "<a>TOTAL SERVICO: 10,00", "<a>VALOR TOTAL..: 110,00</fn>" },
        { "Serv", "<a>SERV.......: 10,00", "<a>VALOR TOTAL: 110,00</fn>" },
        { "Taxa de servico garcom", "<a>TAXA DE SERVICO GARCOM: 10,00", "<a>VALOR TOTAL: 110,00</fn>" },
    };
    for (const auto& caso : casos) {
        ParametrosSistema.CaptionServico = QLatin1String(caso.legenda);
        const QStringList linhas = LinhasConferencia({ item }, false, QStringLiteral("1"), 0);
        EXPECT_TRUE(linhas.contains(QLatin1String(caso.servico)))
            << caso.legenda << linhas.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(linhas.contains(QLatin1String(caso.total)))
            << caso.legenda << linhas.join(QStringLiteral(" | ")).toStdString();
    }
    // Without a service charge there is nothing to add, so the subtotal line must not be printed.
    item.Servico = 0;
    const QStringList semServico = LinhasConferencia({ item }, false, QStringLiteral("1"), 0);
    EXPECT_FALSE(semServico.join(QString()).contains(QLatin1String("SUB TOTAL")));
}

TEST_F(Conferencia, OrcamentoSemVendedor)
{
    Cmd().Execute(
        QStringLiteral("UPDATE CMD_NOTA SET COD_FUNC = 0, FLG_TIPO_DOC = 'D', CONTATO = 'ANA' WHERE DOCUMENTO = :d"),
        { QStringLiteral("d") }, { documento });
    // The header is looked up by document number but the items by comanda number. The printed
    // "document number" is the comanda's 101, padded to ten digits.
    const QStringList linhas
        = LinhasOrcamento(DMRestaurante->CabecalhoOrcamento(documento), DMRestaurante->ItensOrcamento(101));
    // Employee 0 prints as six zeros with a fixed text in place of a name.
    EXPECT_TRUE(linhas.contains(QStringLiteral("VENDEDOR: 000000-NAO INFORMADO")))
        << linhas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("NOME: ANA"))) << linhas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("NUMERO DO DOCUMENTO: 0000000101")))
        << linhas.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
