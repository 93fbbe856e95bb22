// The statements of ringing up and closing a demo sale find their rows through an index: none reads
// the whole of a table that grows with the sales, the catalogue or the documents (at every item or
// receipt that would cost more with each day of the store), as the embedded engine's own query plan
// of each statement says. The demo store's database comes with none of these indexes: the
// terminal's start makes them.

#include "tests/sales/EmissaoDemoTeste.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The tables that grow with the store's sales, products and documents.
const char* const TabelasQueCrescem[]
    = { "VND_ITEM", "VND_NOTA", "PRODUTO", "produto_cest", "vnd_nota_forma_pag", "nfe_documento" };

class ConsultasIndexadas : public EmissaoDemoTeste {
protected:
    // Keeps each statement that the connection runs from now on, once.
    static void Observa(TConexaoBanco& conexao, QStringList& vistos)
    {
        conexao.AntesDeExecutar = [&vistos](const QString& sql) {
            if (!vistos.contains(sql))
                vistos << sql;
        };
    }

    // The step of the statement's plan that reads a whole growing table ("SCAN VND_ITEM"), else empty.
    static QString LeituraInteira(TConexaoBanco& conexao, const QString& sql)
    {
        static const QRegularExpression consulta(
            QStringLiteral("^\\s*(SELECT|UPDATE|DELETE)\\b"), QRegularExpression::CaseInsensitiveOption);
        if (!consulta.match(sql).hasMatch())
            return {};
        TResultadoSql plano;
        try {
            plano = conexao.Consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        } catch (const std::exception&) {
            // A statement the engine refused in the sale too (a column this database lacks) read nothing.
            return {};
        }
        for (const QVariantList& linha : plano.Linhas) {
            const QString passo = linha.value(3).toString();
            for (const char* tabela : TabelasQueCrescem) {
                // A search with no index named ("SEARCH VND_NOTA", a highest value under a condition)
                // reads the whole table too.
                const QRegularExpression inteira(
                    QStringLiteral("^(SCAN (\\w+\\.)?%1( |$)|SEARCH (\\w+\\.)?%1$)").arg(QLatin1String(tabela)),
                    QRegularExpression::CaseInsensitiveOption);
                if (inteira.match(passo).hasMatch())
                    return passo;
            }
        }
        return {};
    }
};

TEST_F(ConsultasIndexadas, NoStatementOfASaleReadsAWholeGrowingTable)
{
    // The first sale prepares what a till prepares once; the second is any sale.
    ASSERT_GT(VendeEFecha(), 0);
    TConexaoBanco& venda = *DMConnect->DBVenda;
    TConexaoBanco& xml = *DMConnect->dbXml;
    QStringList daVenda;
    QStringList doXml;
    Observa(venda, daVenda);
    Observa(xml, doXml);
    const int cupom = VendeEFecha();
    venda.AntesDeExecutar = nullptr;
    xml.AntesDeExecutar = nullptr;
    EXPECT_EQ(Venda(cupom).value(0), QString("T")) << Mensagens().join(" / ").toStdString();

    QStringList inteiras;
    for (const auto& [conexao, vistos] : { std::pair { &venda, &daVenda }, std::pair { &xml, &doXml } }) {
        for (const QString& sql : *vistos) {
            const QString leitura = LeituraInteira(*conexao, sql);
            if (!leitura.isEmpty())
                inteiras << leitura + QStringLiteral(": ") + sql.simplified().left(200);
        }
    }
    // The sale's total, read twice at every item, comes from the index alone.
    const auto total = std::find_if(daVenda.cbegin(), daVenda.cend(),
        [](const QString& sql) { return sql.contains(QLatin1String("SUM(VLR_PRECO_TOTAL) AS Total")); });
    ASSERT_NE(total, daVenda.cend());
    const QString plano
        = venda.Consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + *total).Linhas.value(0).value(3).toString();
    EXPECT_TRUE(plano.contains(QLatin1String("USING COVERING INDEX"))) << plano.toStdString();
    EXPECT_GT(daVenda.size(), 20);
    EXPECT_FALSE(doXml.isEmpty());
    EXPECT_TRUE(inteiras.isEmpty()) << inteiras.join(QStringLiteral("\n")).toStdString();
}

} // namespace
