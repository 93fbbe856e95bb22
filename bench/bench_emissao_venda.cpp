// One sale of the demo home from Enter on its 20 rung-up items to the sale confirmed with an
// authorised NFC-e: the real closing and issuing window build the document from the sale, sign
// it, store it, send it over TLS to the fake tax authority on loopback (the certificates and the
// services table of the demo home, as the run command starts it), store the nfeProc and complete
// the sale, and the screen is painted once more for the next sale. Ringing up is outside the
// measured time, as is the painting of the rung-up sale that the event loop does between keys.
// Reports, besides the times of Google Benchmark, the median sale (wall and processor time of this
// thread) and the median and highest number of the database engine's waits for the disk per sale
// (durable syncs, counted on the disk the engine writes through). A sale that does not end
// confirmed with its stored authorised document stops the run with the reason.

#include "bench/ExecucaoBenchmarks.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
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
#include <vector>

namespace {

class TLeitorComponente final : public TNotaComponente {
public:
    bool Ativo() const override { return true; }
    const TNFe* PrimeiraNota(TVEZuNFe* NF) override { return PrimeiraNotaNfc(NF); }
};

const char* const Barras[] = { "7891000100103", "7891000100110", "7891000100127", "7891000100134" };

// Rings up 20 items and pays them in cash; false when an item was refused.
bool RegistraVenda(TFVendas& tela)
{
    for (int i = 0; i < 20; ++i) {
        if (!tela.LocalizaProduto(QString::fromLatin1(Barras[i % 4])))
            return false;
        tela.InsereNovoItem();
        if (!tela.GrvItem(0, 1, 0, 0, 0, 0, "F", 0))
            return false;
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

template <typename T> T Mediana(std::vector<T> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores.empty() ? T {} : valores[valores.size() / 2];
}

// The sale confirmed, with its authorised document stored.
bool Confirmada(int cupom)
{
    const TResultadoSql venda
        = DMConnect->DBVenda->Consulta(QStringLiteral("SELECT FLG_CONFIRMADA FROM VND_NOTA WHERE COD_VND_NOTA = :c"),
            { QStringLiteral("c") }, { cupom });
    const TResultadoSql documento = DMConnect->dbXml->Consulta(
        QStringLiteral("SELECT COUNT(*) FROM nfe_documento WHERE cod_vnd_nota = :c AND flg_enviada = 'C'"),
        { QStringLiteral("c") }, { cupom });
    return venda.Linhas.value(0).value(0).toString() == QLatin1String("T")
        && documento.Linhas.value(0).value(0).toInt() == 1;
}

void BM_EmissaoVenda(benchmark::State& estado)
{
    TDiscoObservado disco { TDiscoObservado::TModo::SoConta };
    TPastaTesteTerminal home;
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
    fmIni = new TfmIni();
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
        for (auto _ : estado) {
            estado.PauseTiming();
            const bool registrou = RegistraVenda(*tela);
            const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
            PintaTela();
            const int sincroniasAntes = disco.Sincronias();
            QElapsedTimer relogio;
            const double cpuAntes = TempoDeProcessador();
            relogio.start();
            estado.ResumeTiming();
            if (!registrou) {
                estado.SkipWithError("an item was refused");
                break;
            }
            tela->FechaNota(SessaoVenda.iItem);
            PintaTela();
            tempos.push_back(relogio.nsecsElapsed() / 1e6);
            processador.push_back(TempoDeProcessador() - cpuAntes);
            sincronias.push_back(disco.Sincronias() - sincroniasAntes);
            if (!Confirmada(cupom)) {
                std::fprintf(stderr, "sale %d: %s\n", cupom, qPrintable(operador.Textos().join(QStringLiteral(" / "))));
                estado.SkipWithError("the sale did not end confirmed with its authorised NFC-e");
                break;
            }
        }
        DefineNotaComponente(nullptr);
        fmNfce = nullptr;
        estado.counters["mediana_ms"] = Mediana(tempos);
        estado.counters["cpu_ms"] = Mediana(processador);
        estado.counters["sincronias_venda"] = Mediana(sincronias);
        estado.counters["sincronias_max"]
            = sincronias.empty() ? 0 : *std::max_element(sincronias.begin(), sincronias.end());
    }
    delete Impressao;
    Impressao = nullptr;
    ParametrosSistema.NF_Config = nullptr;
    delete SessaoVenda.Empresa;
    SessaoVenda.Empresa = nullptr;
    modulos.Libera();
    delete fmIni;
    fmIni = nullptr;
    estado.SetLabel("Enter on 20 items -> confirmed with an authorised NFC-e (fake SEFAZ over TLS)");
}
BENCHMARK(BM_EmissaoVenda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
