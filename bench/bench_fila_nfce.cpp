// The send queue's pass over pending NFC-e: batches of 50 sales issued off line (their signed
// contingency documents stored as 'F' by the store's writer) sent by one pass to the fake tax
// authority on loopback over TLS with the store's A1 certificate. Each document is checked against
// its schema, sent as it was signed, authorised and stored back with its protocol inside the
// measured time; the fake checks each batch and signature. Reports documents per second; a
// document left unauthorised stops the run.

#include "bench/BancoVendasBenchmark.h"
#include "bench/ExecucaoBenchmarks.h"
#include "core/CatalogoEstrutura.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "sales/TDMVendas.h"

#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QApplication>

#include <cstdio>

namespace {

// Two separate components meet only through the database: one signs each document, and the signed
// text goes into the XML database, where the fiscal module's own component picks it up for
// sending. Each iteration prepares a batch with the clock paused, times one pass, then pauses
// again to count the rows the pass marked 'C'. Numbers keep rising across iterations, which lets a
// count tell one batch from the next.
constexpr int Lote = 50;

// Reuses the one component by clearing its list first, so each call holds a single document. The
// number and the contingency fields are set before Assinar, since a later change would not match
// the signature. For numero 7, nNF is 7 and cNF is 30000007.
QString DocumentoOff(TVEZuNFe& emissor, int numero)
{
    emissor.NotasFiscais().Clear();
    NotaFiscal& nota = emissor.NotasFiscais().Add();
    nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
    TIde& ide = nota.NFe().Ide;
    ide.nNF = numero;
    ide.cNF = 30000000 + numero;
    ide.tpEmis = TnfTipoEmissao::teOffLine;
    ide.dhCont = ide.dEmi;
    ide.xJust = QStringLiteral("Problemas tecnicos de conexao");
    nota.Assinar();
    return nota.XMLAssinado();
}

void BM_FilaNfcePendentes(benchmark::State& estado)
{
    TPastaTesteTerminal home;
    // The same instant as the DATA_EMISSAO given to each sale below.
    TRelogioTeste relogio(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    TOperadorRoteirizado operadorUi;
    TModulosSistema modulos { TDMVendas::CriaAreas };
    if (!AbreBancoVendasBenchmark(estado, home.Caminho(), modulos))
        return;
    TConexaoBanco& xml = *DMConnect->dbXml;
    // Steps that name a column are passed over; the others each create a table from its
    // definition.
    for (const TPassoEstrutura& passo : TabelasBancoXml())
        if (!passo.Coluna)
            xml.Execute(QStringLiteral("CREATE TABLE ") + QString::fromLatin1(passo.Tabela) + QLatin1Char(' ')
                + QString::fromLatin1(passo.Definicao));

    TServidorSefazTeste sefaz;
    TVEZuNFe emissor;
    TDMFiscal fiscal;
    fiscal.IniciaConexao(DMConnect->dbXml, DMConnect->DBVenda);
    // Signer and sender get the same service table, and both have file saving off, which keeps
    // those writes out of the measured pass.
    for (TVEZuNFe* componente : { &emissor, &fiscal.AcNFC() }) {
        AmbienteSefazTeste::ConfiguraComponente(*componente, sefaz.TabelaServicos());
        componente->Configuracoes().Arquivos().Salvar = false;
        componente->Configuracoes().Geral().Salvar = false;
    }
    ParametrosSistema.CFG_NFC_CARREGADA = true;

    int numero = 0;
    int enviadas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        // First number of this batch: 1 on the first iteration, 51 on the second.
        const int primeiro = numero + 1;
        for (int i = 0; i < Lote; ++i) {
            ++numero;
            // The one parameter :c fills both the sale code and the document number, so the count
            // below can select by cod_vnd_nota.
            DMConnect->DBVenda->Execute(
                QStringLiteral("INSERT INTO vnd_nota (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO, DATA_EMISSAO) "
                               "VALUES (:c, 1, :c, '65', :d)"),
                { QStringLiteral("c"), QStringLiteral("d") }, { numero, QDateTime(QDate(2026, 12, 21), QTime(10, 0)) });
            if (!DMNfce->GravaDocNfc(numero, QString(), DocumentoOff(emissor, numero), QStringLiteral("F"),
                    QStringLiteral("OFF"), QString(), 9, 0)) {
                estado.SkipWithError("a pending document was not stored");
                return;
            }
        }
        estado.ResumeTiming();
        if (fiscal.EnviaNotasPendentes(0, QDateTime(), false) != 0) {
            estado.SkipWithError("the pass stopped");
            break;
        }
        estado.PauseTiming();
        // Rows of earlier batches stay in the table; the lower bound leaves them out, so a full
        // pass gives exactly 50.
        const int autorizadas = xml.Consulta(QStringLiteral("select count(*) from nfe_documento where "
                                                            "flg_enviada = 'C' and cod_vnd_nota >= :p"),
                                       { QStringLiteral("p") }, { primeiro })
                                    .Linhas.first()
                                    .value(0)
                                    .toInt();
        // The clock must be running again before the next iteration, which starts by pausing it.
        estado.ResumeTiming();
        if (autorizadas != Lote) {
            std::fprintf(stderr, "%d of %d documents authorised\n", autorizadas, Lote);
            estado.SkipWithError("a pending document was not authorised");
            break;
        }
        // Reached only after a whole batch was authorised: three good iterations give 150.
        enviadas += Lote;
    }
    estado.SetItemsProcessed(enviadas);
    estado.SetLabel("pending off-line NFC-e: query row, validate, send as signed over TLS, store");
    ParametrosSistema.CFG_NFC_CARREGADA = false;
}
// The library may call the function several times to settle the iteration count; each call builds
// a new home and numbers from 1 again.
BENCHMARK(BM_FilaNfcePendentes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
