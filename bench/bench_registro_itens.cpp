// Ringing up on the embedded SQLite engine as the program sets it (synchronous=FULL: a commit waits
// for the disk, unless it is of rows the program leaves to its next such commit), on a database
// with the tables and indexes that the terminal's start makes (its structure upgrade): ten sales of
// 100 items, each item recorded one by one, looked up in a products table of 200,000 rows by its
// barcode or by its code in turn, and recorded with GrvItem (checks, receipt total, item row, row
// stamps, stock, item grid). Reports the median and the 99th percentile per item, the median
// processor time per item (the rest is the wait for the disk), and the database engine's waits for
// the disk (durable syncs, counted on the disk the engine writes through) per item; an item refused
// stops the run with the reason.

#include "bench/BancoVendasBenchmark.h"
#include "bench/ExecucaoBenchmarks.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasDocumento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TModulosSistema.h"
#include "core/TUsuario.h"
#include "platform/db/TConexaoBanco.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

#include "tests/sales/CupomTabelasTeste.h"
#include "tests/support/TDiscoObservado.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Produtos = 200000;
constexpr int Itens = 100;

// The processor time of this thread, in milliseconds.
double TempoDeProcessador()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QString BarrasDoProduto(int codigo)
{
    return DigitoGtin(QString::number(789000000000LL + codigo));
}

void BM_RegistroDeItens(benchmark::State& estado)
{
    TDiscoObservado disco { TDiscoObservado::TModo::SoConta };
    TPastaTesteTerminal home;
    TModulosSistema modulos { TDMVendas::CriaAreas };
    TOperadorRoteirizado operadorUi;
    if (!AbreBancoVendasBenchmark(estado, home.Caminho(), modulos))
        return;
    TConexaoBanco& banco = *DMConnect->DBVenda;
    // The tables, columns and indexes as the terminal's start makes them, with the back office's
    // stock column that the row stamps read and the demo store lacks.
    DMDados->VerificaEstrutura();
    banco.Execute(QStringLiteral("ALTER TABLE PRODUTO ADD QTDE_ESTOQUE_RED float"));
    banco.Execute(QStringLiteral("INSERT INTO ICMS VALUES (1, 18)"));
    banco.Execute(QStringLiteral("INSERT INTO DEPARTAMENTO VALUES (1, 'MERCEARIA', 'F', 'F')"));
    banco.BeginTrans();
    for (int codigo = 1; codigo <= Produtos; ++codigo) {
        auto produto = ProdutoComum(
            codigo, BarrasDoProduto(codigo), QStringLiteral("PRODUTO %1").arg(codigo), 1.0 + (codigo % 500) / 10.0);
        produto["QTDE_ESTOQUE_LOJA"] = 1000.0;
        InsereProduto(banco, produto);
    }
    banco.CommitTrans();
    for (TConexaoBanco* conexao : { DMConnect->DBVenda, DMConnect->dbXml })
        conexao->Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    for (int codigo = 1; codigo <= Produtos; codigo += 997)
        DMDados->AutenticaProduto(codigo);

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
    ParametrosSistema.CodBalanca = 4;
    ParametrosSistema.LimiteQtde = 1000;
    TUsuario operador;
    operador.Codigo = 15;
    SessaoVenda.FuncLogon = &operador;
    SessaoVenda.Empresa = config.Empresa.get();

    std::vector<double> tempos;
    std::vector<double> processador;
    int sincronias = 0;
    {
        TFVendas tela(nullptr, false);
        tela.ListNcm->addItem(QStringLiteral("22030000"));
        int venda = 0;
        for (auto _ : estado) {
            SessaoVenda.iNota = 2000000 + (++venda);
            SessaoVenda.iItem = 0;
            tela.InsereNovoCupom();
            for (int i = 0; i < Itens && !estado.error_occurred(); ++i) {
                const int codigo = 1 + (i * 1999 + venda * 7) % Produtos;
                const QString digitado = i % 2 == 0 ? BarrasDoProduto(codigo) : QString::number(codigo);
                const int sincroniasAntes = disco.Sincronias();
                QElapsedTimer relogio;
                const double cpuAntes = TempoDeProcessador();
                relogio.start();
                const bool achado = tela.LocalizaProduto(digitado);
                const bool gravado
                    = achado && (tela.InsereNovoItem(), tela.GrvItem(0, 1, 0, 0, 0, 0, QStringLiteral("F"), 0));
                tempos.push_back(relogio.nsecsElapsed() / 1e6);
                processador.push_back(TempoDeProcessador() - cpuAntes);
                sincronias += disco.Sincronias() - sincroniasAntes;
                if (!gravado) {
                    const QString motivo = QStringLiteral("item %1 (%2) não gravado: %3")
                                               .arg(i + 1)
                                               .arg(digitado,
                                                   operadorUi.Textos().value(
                                                       operadorUi.Textos().size() - 1, QStringLiteral("sem mensagem")));
                    estado.SkipWithError(motivo.toStdString().c_str());
                }
            }
        }
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(processador.begin(), processador.end());
    estado.counters["cpu_ms"] = processador[processador.size() / 2];
    estado.counters["mediana_ms"] = tempos[tempos.size() / 2];
    estado.counters["p99_ms"] = tempos[std::min(tempos.size() - 1, tempos.size() * 99 / 100)];
    estado.counters["itens"] = static_cast<double>(tempos.size());
    estado.counters["sincronias_item"] = static_cast<double>(sincronias) / static_cast<double>(tempos.size());

    modulos.Libera();
    ParametrosSistema.NF_Config = nullptr;
    SessaoVenda = TSessaoVenda {};
}
BENCHMARK(BM_RegistroDeItens)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
