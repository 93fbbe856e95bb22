// One sale of the demo home from Enter on its rung-up items to the sale confirmed with an
// authorised NFC-e: the real closing and issuing window build the document from the sale, sign
// it, store it, send it over TLS to the fake tax authority on loopback (the certificates and the
// services table of the demo home, as the run command starts it), store the nfeProc and complete
// the sale, and the screen is painted once more for the next sale. Ringing up is outside the
// measured time, as is the painting of the rung-up sale that the event loop does between keys, and
// the check that the sale ended confirmed. Run with 1, 20 and 100 items on the demo home as it
// comes, and with 20 items on the same home with a month of a busy till behind it (6,000 earlier
// sales of 20 items, each with its stored document): the time of a sale must not grow with the
// store's history. Reports, besides the times of Google Benchmark, the median sale (wall) and its
// cost per item, the processor time of this thread, the median and highest number of the database
// engine's waits for the disk per sale (durable syncs, counted on the disk the engine writes
// through) and the median item rung up (wall). A sale that does not end confirmed with its stored
// authorised document stops the run with the reason. The 20-item document pipeline alone (build,
// write, sign, validate, as bench_nfce measures it) runs beside it, and the run ends with the
// comparisons read from its own figures: the cost of an item of the closing, 100 items against 20,
// and the closing against its document.

#include "bench/EmissaoNFCe.h"
#include "bench/ExecucaoBenchmarks.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TfmConfirmaVenda.h"
#include "core/TfmIni.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/os/TIniFile.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TModulosVenda.h"

#include "tests/fakes/sefaz/TServidorSefazTeste.h"
#include "tests/support/TDiscoObservado.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TerminalDemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class TLeitorComponente final : public TNotaComponente {
public:
    bool Ativo() const override { return true; }
    const TNFe* PrimeiraNota(TVEZuNFe* NF) override { return PrimeiraNotaNfc(NF); }
};

// The history of a month of a busy till.
constexpr int VendasHistorico = 6000;

const char* const Barras[] = { "7891000100103", "7891000100110", "7891000100127", "7891000100134" };

// Rings up `itens` items, each timed into `tempos` (ms), and pays them in cash; false when an item
// was refused.
bool RegistraVenda(TFVendas& tela, int itens, std::vector<double>& tempos)
{
    for (int i = 0; i < itens; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        if (!tela.LocalizaProduto(QString::fromLatin1(Barras[i % 4])))
            return false;
        tela.InsereNovoItem();
        if (!tela.GrvItem(0, 1, 0, 0, 0, 0, "F", 0))
            return false;
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
    }
    DMVendas->AtualizaTotal();
    TConsultaBanco& nota = *DMDados->tbNota;
    if (nota.State() == dsBrowse)
        nota.Edit();
    const double total = DMDados->qrTotal->FieldByName("Total").AsFloat();
    nota.FieldByName("VLR_TOTAL").SetValue(total);
    nota.FieldByName("VLR_DINHEIRO").SetValue(std::ceil(total));
    nota.FieldByName("VLR_TROCO").SetValue(std::round((total - std::ceil(total)) * 100) / 100);
    return true;
}

// `vendas` closed and exported sales of another series before the till's first one, each of 20 items
// and with its authorised document of about 10 KB in the XML database of the half-year.
void PreencheHistorico(int vendas)
{
    if (vendas <= 0)
        return;
    // The rows 1 to `ate` of a table n(i), for an INSERT … SELECT … FROM n.
    const auto numeros = [](int ate) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(ate);
    };
    TConexaoBanco& venda = *DMConnect->DBVenda;
    venda.BeginTrans();
    venda.Execute(numeros(vendas)
        + QStringLiteral("INSERT INTO VND_NOTA (COD_LOJA, COD_VND_NOTA, COD_FUNC, NF_SERIE, NF_MODELO, NF_NUMERO, "
                         "FLG_CONFIRMADA, CHK_EXPORTADO, CHK_CUPOM_EXCLUIDO, VLR_TOTAL, VLR_DINHEIRO, DATA_MOVIMENTO, "
                         "DATA_EMISSAO) SELECT 1, 99000000 + i, 1, 99, '65', i, 'T', 'T', 'F', 50, 50, "
                         "'2026-11-01 00:00:00', '2026-11-01 00:00:00' FROM n"));
    venda.Execute(numeros(vendas * 20)
        + QStringLiteral("INSERT INTO VND_ITEM (COD_LOJA, ITEM, COD_VND_NOTA, COD_PROD, CODIGO_BARRAS, DESCPROD, "
                         "CHK_EXCLUIDO, CHK_EXPORTADO, QTDE_SAIDA, VLR_PRECO_UNIT, VLR_PRECO_TOTAL) SELECT 1, "
                         "(i - 1) % 20 + 1, 99000000 + (i - 1) / 20 + 1, 1, '7891000100103', 'PRODUTO', 'F', 'T', 1, "
                         "2.5, 2.5 FROM n"));
    venda.CommitTrans();
    TConexaoBanco& xml = *DMConnect->dbXml;
    xml.BeginTrans();
    xml.Execute(numeros(vendas)
        + QStringLiteral("INSERT INTO %1.dbo.nfe_documento (cod_vnd_nota, modo_emissao, data_emissao, documento_xml, "
                         "flg_enviada, chk_exportado, nf_modelo, cod_status) SELECT 99000000 + i, 0, "
                         "'2026-11-01 00:00:00', hex(randomblob(5000)), 'C', 'T', '65', 100 FROM n")
              .arg(NomeBancoXmlAtual()));
    xml.CommitTrans();
}

// The processor time of this thread, in milliseconds.
double TempoDeProcessador()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What the event loop does between two keys of the operator: the screen painted, with the item
// views' delayed layouts and the paint they ask for.
void PintaTela()
{
    for (int passo = 0; passo < 3; ++passo)
        QCoreApplication::processEvents();
}

// The sale confirmed, with its document authorised online and stored, each row read by its table's
// key (the sale; the sale and the issuing mode, 1 for online) so that the check costs the same
// whatever the history.
bool Confirmada(int cupom)
{
    const TResultadoSql venda
        = DMConnect->DBVenda->Consulta(QStringLiteral("SELECT FLG_CONFIRMADA FROM VND_NOTA WHERE COD_VND_NOTA = :c"),
            { QStringLiteral("c") }, { cupom });
    const TResultadoSql documento = DMConnect->dbXml->Consulta(
        QStringLiteral("SELECT flg_enviada FROM nfe_documento WHERE cod_vnd_nota = :c AND modo_emissao = 1"),
        { QStringLiteral("c") }, { cupom });
    return venda.Linhas.value(0).value(0).toString() == QLatin1String("T")
        && documento.Linhas.value(0).value(0).toString() == QLatin1String("C");
}

// range(0) items per sale, range(1) earlier sales in the history.
void BM_EmissaoVenda(benchmark::State& estado)
{
    const int itensVenda = static_cast<int>(estado.range(0));
    TDiscoObservado disco { TDiscoObservado::TModo::SoConta };
    // Each case's home stays until the program ends: a folder removed between the cases would leave
    // thousands of freshly deleted files, which the file system skips over at every file the next
    // case's closings create (ext4 without a journal), a cost of the benchmark and not of a till.
    static std::vector<std::unique_ptr<TPastaTesteTerminal>> homes;
    TPastaTesteTerminal& home = *homes.emplace_back(std::make_unique<TPastaTesteTerminal>());
    if (!PreparaTerminalDemo(home.Caminho())) {
        estado.SkipWithError("no demo home");
        return;
    }
    const QString pasta = home.Caminho() + QStringLiteral("Certificados/sefaz/");
    TOpcoesServidorSefaz opcoes;
    opcoes.Certificado = pasta + QStringLiteral("servidor.pem");
    opcoes.Chave = pasta + QStringLiteral("servidor.key");
    opcoes.CaClientes = pasta + QStringLiteral("clientes.pem");
    TServidorSefazTeste sefaz(opcoes);
    {
        QFile tabela(home.Caminho() + QStringLiteral("VEZuNFeServicos.ini"));
        if (!tabela.open(QIODevice::WriteOnly))
            return estado.SkipWithError("no services table");
        tabela.write(sefaz.TabelaServicos(QStringLiteral("RS")).join(QStringLiteral("\r\n")).toLatin1());
    }
    {
        // The issuing's internet check dials the bench's authority on loopback, never a public host.
        TIniFile ini(home.Caminho() + QStringLiteral("Norva.ini"));
        ini.WriteString(QStringLiteral("NFC"), QStringLiteral("HostInternet"), QStringLiteral("127.0.0.1"));
        ini.WriteString(QStringLiteral("NFC"), QStringLiteral("PortaInternet"), QString::number(sefaz.Porta()));
        if (!ini.UpdateFile())
            return estado.SkipWithError("no Norva.ini");
    }
    TOperadorRoteirizado operador;
    operador.DefineRegra([](const TPedidoOperador& p) {
        if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
            return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
        if (p.Janela == QLatin1String("TfmConfirmaVenda"))
            return TRespostaOperador { mrYes, {} };
        return TRespostaOperador { mrOk, {} };
    });
    CriaSplash();
    TModulosVenda fiscais;
    TModulosSistema modulos(&fiscais);
    modulos.CriaAte(TEtapaModulos::Fiscal);
    TConfigNFE config;
    ParametrosSistema.NF_Config = &config;
    Impressao = new TImpressao();
    DMImpressao->CriaComponentesImpressao();
    Impressao->IniciaComponente(DMImpressao->VEZuPosPrinter1);
    {
        auto tela = std::make_unique<TFVendas>(nullptr, false);
        tela->FormCreate();
        // The sale confirmation, as the sales stage makes it after the screen.
        std::unique_ptr<TfmConfirmaVenda> confirmaVenda;
        CriaModulo(confirmaVenda, fmConfirmaVenda);
        // After the start, which makes the structure the history is written to.
        PreencheHistorico(static_cast<int>(estado.range(1)));
        TfmNfce janela;
        janela.tmClick->setInterval(0);
        fmNfce = &janela;
        TLeitorComponente leitor;
        DefineNotaComponente(&leitor);
        // A window left waiting for the operator (the document not issued) is closed: the sale then
        // stays open and the run stops with the reason.
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&janela] {
            if (QApplication::activeModalWidget() == &janela && !janela.Enviando() && !janela.InicioDoProcesso())
                janela.done(QDialog::Rejected);
        });
        vigia.start(200);
        std::vector<double> tempos;
        std::vector<double> processador;
        std::vector<int> sincronias;
        std::vector<double> itens;
        for (auto _ : estado) {
            estado.PauseTiming();
            if (!RegistraVenda(*tela, itensVenda, itens)) {
                estado.SkipWithError("an item was refused");
                break;
            }
            const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
            PintaTela();
            const int sincroniasAntes = disco.Sincronias();
            QElapsedTimer relogio;
            const double cpuAntes = TempoDeProcessador();
            relogio.start();
            estado.ResumeTiming();
            tela->FechaNota(SessaoVenda.iItem);
            PintaTela();
            estado.PauseTiming();
            tempos.push_back(relogio.nsecsElapsed() / 1e6);
            processador.push_back(TempoDeProcessador() - cpuAntes);
            sincronias.push_back(disco.Sincronias() - sincroniasAntes);
            if (!Confirmada(cupom)) {
                std::fprintf(stderr, "sale %d: %s\n", cupom, qPrintable(operador.Textos().join(QStringLiteral(" / "))));
                estado.SkipWithError("the sale did not end confirmed with its authorised NFC-e");
                break;
            }
            estado.ResumeTiming();
        }
        DefineNotaComponente(nullptr);
        fmNfce = nullptr;
        LiberaModulo(confirmaVenda, fmConfirmaVenda);
        estado.counters["mediana_ms"] = Mediana(tempos);
        estado.counters["por_item_ms"] = Mediana(tempos) / itensVenda;
        estado.counters["cpu_ms"] = Mediana(processador);
        estado.counters["sincronias_venda"] = Mediana(sincronias);
        estado.counters["sincronias_max"]
            = sincronias.empty() ? 0 : *std::max_element(sincronias.begin(), sincronias.end());
        estado.counters["item_ms"] = Mediana(itens);
    }
    delete Impressao;
    Impressao = nullptr;
    ParametrosSistema.NF_Config = nullptr;
    LiberaEmpresaVenda();
    modulos.Libera();
    LiberaSplash();
    estado.SetLabel(estado.range(1) == 0 ? "Enter -> confirmed with an authorised NFC-e (fake SEFAZ over TLS)"
                                         : "the same, behind the history");
}
BENCHMARK(BM_EmissaoVenda)
    ->ArgNames({ "itens", "vendas_antes" })
    ->Args({ 1, 0 })
    ->Args({ 20, 0 })
    ->Args({ 100, 0 })
    ->Args({ 20, VendasHistorico })
    ->Unit(benchmark::kMillisecond);

// The document of the 20-item sale on its own, for the comparison below.
BENCHMARK(BM_EmissaoNFCe)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The median sale or document (counter mediana_ms) of one benchmark ("function/arguments" as
// reported), the median of its repetitions; NaN when it did not run.
double Medida(const std::vector<benchmark::BenchmarkReporter::Run>& execucoes, const std::string& nome)
{
    std::vector<double> valores;
    for (const auto& execucao : execucoes) {
        const auto contador = execucao.counters.find("mediana_ms");
        if (execucao.run_name.function_name + '/' + execucao.run_name.args == nome
            && contador != execucao.counters.end())
            valores.push_back(contador->second.value);
    }
    return valores.empty() ? std::nan("") : Mediana(valores);
}

// The comparisons of the closing's cost, each from the figures of this run (the median sale or
// document of each case, the median of its repetitions); a line whose cases did not run is left out.
void ComparaFechamentos(const std::vector<benchmark::BenchmarkReporter::Run>& execucoes)
{
    const auto venda = [&execucoes](int itens, int vendasAntes) {
        return Medida(execucoes,
            "BM_EmissaoVenda/itens:" + std::to_string(itens) + "/vendas_antes:" + std::to_string(vendasAntes));
    };
    const double um = venda(1, 0);
    const double vinte = venda(20, 0);
    const double cem = venda(100, 0);
    const double historico = venda(20, VendasHistorico);
    const double documento = Medida(execucoes, "BM_EmissaoNFCe/20");
    std::printf("\nFrom this run (median sale or document of each case, median of its repetitions):\n");
    const std::pair<int, double> casos[] = { { 1, um }, { 20, vinte }, { 100, cem } };
    for (const auto& [itens, valor] : casos)
        if (!std::isnan(valor))
            std::printf("  %d-item closing: %.3f ms, %.3f ms per item\n", itens, valor, valor / itens);
    if (!std::isnan(historico))
        std::printf("  20-item closing behind %d sales: %.3f ms, %.3f ms per item\n", VendasHistorico, historico,
            historico / 20);
    if (!std::isnan(documento))
        std::printf("  20-item pipeline (build + write + sign + validate): %.3f ms\n", documento);
    if (!std::isnan(um) && !std::isnan(cem))
        std::printf("  closing per item (100 - 1 items) / 99: %.3f ms\n", (cem - um) / 99);
    if (!std::isnan(vinte) && !std::isnan(cem))
        std::printf("  100 items / 20 items: %.2f (target <= 1.5)\n", cem / vinte);
    if (!std::isnan(vinte) && !std::isnan(documento))
        std::printf("  20-item closing / 20-item pipeline: %.1f (target <= 10)\n", vinte / documento);
    if (!std::isnan(vinte) && !std::isnan(historico))
        std::printf("  20 items behind %d sales / 20 items: %.2f\n", VendasHistorico, historico / vinte);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv, ComparaFechamentos);
}
