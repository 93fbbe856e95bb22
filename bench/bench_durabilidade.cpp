// What durable commits cost a sale on the embedded SQLite engine, on real files of a temporary
// terminal home: the program's setting (synchronous FULL, every commit on the disk before it
// returns) against the former one (NORMAL, the last commits lost on a power cut). A sale is 10 items
// rung up one by one through the sales screen (GrvItem: checks, total, item row, stamps, stock),
// then the writes of its closing as the closing makes them for 10 items, each its own commit:
// the row confirmed, each item's document number and tax row, the document's XML (8 KB) in the
// XML database, the document data, the payment row, the export mark and the stamp. Reports the
// median item, the median whole sale and the commits of a sale.

#include "bench/BancoVendasBenchmark.h"
#include "bench/ExecucaoBenchmarks.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasDocumento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TModulosSistema.h"
#include "core/TUsuario.h"
#include "platform/db/TConexaoBanco.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

#include "tests/sales/CupomTabelasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Produtos = 2000;
constexpr int ItensPorVenda = 10;
constexpr int Vendas = 20;

QString BarrasDoProduto(int codigo)
{
    return DigitoGtin(QString::number(789000000000LL + codigo));
}

double Mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos.empty() ? 0.0 : tempos[tempos.size() / 2];
}

// The closing's writes of a sale of `itens` items, each its own commit as the closing makes them.
int GravaFechamento(TConexaoBanco& banco, TConexaoBanco& xml, int cupom, int itens, const QString& documento)
{
    int commits = 0;
    auto executa
        = [&](TConexaoBanco& conexao, const QString& sql, const QStringList& nomes, const QVariantList& valores) {
              conexao.Execute(sql, nomes, valores);
              ++commits;
          };
    const QStringList cupomNome { QStringLiteral("c") };
    const QVariantList cupomValor { cupom };
    executa(banco, QStringLiteral("UPDATE VND_NOTA SET FLG_CONFIRMADA = 'T' WHERE COD_VND_NOTA = :c"), cupomNome,
        cupomValor);
    for (int item = 1; item <= itens; ++item) {
        executa(banco, QStringLiteral("UPDATE VND_ITEM SET NF_ITEM = :n WHERE COD_VND_NOTA = :c AND ITEM = :n"),
            { QStringLiteral("n"), QStringLiteral("c") }, { item, cupom });
        executa(banco, QStringLiteral("INSERT INTO bench_imposto_item (cupom, item, valor) VALUES (:c, :n, 1.8)"),
            { QStringLiteral("c"), QStringLiteral("n") }, { cupom, item });
    }
    executa(xml, QStringLiteral("INSERT INTO bench_documento (cupom, xml) VALUES (:c, :x)"),
        { QStringLiteral("c"), QStringLiteral("x") }, { cupom, documento });
    executa(banco, QStringLiteral("UPDATE VND_NOTA SET NF_NUMERO = :c WHERE COD_VND_NOTA = :c"), cupomNome, cupomValor);
    executa(banco, QStringLiteral("INSERT INTO bench_pagamento (cupom, valor) VALUES (:c, 10)"), cupomNome, cupomValor);
    executa(banco, QStringLiteral("UPDATE VND_NOTA SET CHK_EXPORTADO = 'F' WHERE COD_VND_NOTA = :c"), cupomNome,
        cupomValor);
    executa(banco, QStringLiteral("UPDATE VND_NOTA SET AUTENTICA = 1 WHERE COD_VND_NOTA = :c"), cupomNome, cupomValor);
    return commits;
}

// Argument: the synchronous setting of the connections, 2 (FULL, the program's) or 1 (NORMAL).
void BM_VendaDuravel(benchmark::State& estado)
{
    TPastaTesteTerminal home;
    TModulosSistema modulos { TDMVendas::CriaAreas };
    TOperadorRoteirizado operadorUi;
    if (!AbreBancoVendasBenchmark(estado, home.Caminho(), modulos))
        return;
    TConexaoBanco& banco = *DMConnect->DBVenda;
    TConexaoBanco& xml = *DMConnect->dbXml;
    CriaTabelasVenda(banco);
    banco.Execute(QStringLiteral("INSERT INTO ICMS VALUES (1, 18)"));
    banco.Execute(QStringLiteral("INSERT INTO DEPARTAMENTO VALUES (1, 'MERCEARIA', 'F', 'F')"));
    banco.Execute(QStringLiteral("CREATE TABLE bench_imposto_item (cupom int, item int, valor float)"));
    banco.Execute(QStringLiteral("CREATE TABLE bench_pagamento (cupom int, valor float)"));
    xml.Execute(QStringLiteral(
        "CREATE TABLE nfe_documento (cod_vnd_nota int NOT NULL, data_emissao datetime, flg_enviada varchar(1), "
        "nf_modelo varchar(2), modo_emissao int NOT NULL DEFAULT 0, cod_rejeicao int, protocolo_canc varchar(15), "
        "PRIMARY KEY (cod_vnd_nota, modo_emissao))"));
    xml.Execute(QStringLiteral("CREATE TABLE bench_documento (cupom int, xml varchar(max))"));
    banco.BeginTrans();
    for (int codigo = 1; codigo <= Produtos; ++codigo) {
        auto produto = ProdutoComum(codigo, BarrasDoProduto(codigo), QStringLiteral("PRODUTO %1").arg(codigo), 2.5);
        produto["QTDE_ESTOQUE_LOJA"] = 100000.0;
        InsereProduto(banco, produto);
    }
    banco.CommitTrans();
    const QString modo = estado.range(0) == 2 ? QStringLiteral("FULL") : QStringLiteral("NORMAL");
    banco.Execute(QStringLiteral("PRAGMA synchronous=") + modo);
    xml.Execute(QStringLiteral("PRAGMA synchronous=") + modo);

    TConfigNFE config;
    config.Regime_Trib = 3;
    config.Serie_NF = 2;
    config.Empresa->CNPJ = QStringLiteral("11222333000181");
    config.Empresa->Endereco->UF = QStringLiteral("PR");
    ParametrosSistema.NF_Config = &config;
    ParametrosSistema.Loja = 1;
    ParametrosSistema.Caixa = 2;
    ParametrosSistema.Decimais = 2;
    ParametrosSistema.iArredonda = 2;
    ParametrosSistema.LimiteQtde = 1000;
    TUsuario operador;
    operador.Codigo = 15;
    SessaoVenda.FuncLogon = &operador;
    SessaoVenda.Empresa = config.Empresa.get();

    const QString documento(8192, QLatin1Char('x'));
    std::vector<double> itens;
    std::vector<double> vendas;
    int commitsFechamento = 0;
    {
        TFVendas tela(nullptr, false);
        tela.ListNcm->addItem(QStringLiteral("22030000"));
        int venda = 0;
        for (auto _ : estado) {
            QElapsedTimer relogioVenda;
            relogioVenda.start();
            SessaoVenda.iNota = 2000000 + (++venda);
            SessaoVenda.iItem = 0;
            tela.InsereNovoCupom();
            for (int i = 0; i < ItensPorVenda; ++i) {
                QElapsedTimer relogio;
                relogio.start();
                const bool gravado = tela.LocalizaProduto(BarrasDoProduto(1 + (i * 197 + venda * 7) % Produtos))
                    && (tela.InsereNovoItem(), tela.GrvItem(0, 1, 0, 0, 0, 0, QStringLiteral("F"), 0));
                itens.push_back(relogio.nsecsElapsed() / 1e6);
                if (!gravado)
                    estado.SkipWithError("item não gravado");
            }
            commitsFechamento = GravaFechamento(banco, xml, SessaoVenda.iNota, ItensPorVenda, documento);
            vendas.push_back(relogioVenda.nsecsElapsed() / 1e6);
        }
    }
    estado.SetLabel(modo.toStdString());
    estado.counters["item_mediana_ms"] = Mediana(itens);
    estado.counters["venda_mediana_ms"] = Mediana(vendas);
    estado.counters["commits_fechamento"] = commitsFechamento;

    modulos.Libera();
    ParametrosSistema.NF_Config = nullptr;
    SessaoVenda = TSessaoVenda {};
}
BENCHMARK(BM_VendaDuravel)->Arg(2)->Arg(1)->Iterations(Vendas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
