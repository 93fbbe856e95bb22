// Signing and schema validation of one NFC-e of 20 items, per document: the enveloped signature of
// infNFe with the store's A1 certificate, and the check against the layout's schema (compiled once
// and kept, as the terminal does).

#include "bench/ExecucaoBenchmarks.h"
#include "fiscal/model/TSignature.h"
#include "platform/security/TDFeSSL.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/support/CertificadosTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

// Reads a file of the source tree's reference folder, whose root is compiled in, as UTF-8 text. A
// file that can't be opened ends the program, since no figure would mean anything without it.
QString Referencia(const char* relativo)
{
    QFile arquivo(QStringLiteral(NORVA_SOURCE_DIR "/reference/") + QLatin1String(relativo));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing %s\n", relativo);
        std::abort();
    }
    return QString::fromUtf8(arquivo.readAll());
}

// The NFC-e sample, unsigned, with its first item repeated to 20 items.
QString NfceDe20Itens()
{
    QString xml = Referencia("samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml");
    // The option lets the dot cross line breaks, so a signature spread over several lines goes as
    // a whole.
    xml.remove(QRegularExpression(
        QStringLiteral("<Signature xmlns=.*</Signature>"), QRegularExpression::DotMatchesEverythingOption));
    // The lazy .*? ends at the first </det>, so a match is a single item; a greedy one would run
    // on to the last item's end.
    const QRegularExpression item(
        QStringLiteral("<det nItem=\"\\d+\">.*?</det>"), QRegularExpression::DotMatchesEverythingOption);
    // Taken before the items are removed below. Renumbering looks for the literal nItem="1", so
    // the sample's first item has to carry number 1; the copies then get 1 to 20.
    const QString primeiro = item.match(xml).captured(0);
    QString itens;
    // replace() changes the string it is called on, hence a fresh copy of the item on each pass.
    for (int i = 1; i <= 20; ++i)
        itens += QString(primeiro).replace(QStringLiteral("nItem=\"1\""), QStringLiteral("nItem=\"%1\"").arg(i));
    // Every item of the sample goes, however many there are, and the 20 copies take their place
    // just before the totals, which keep the sample's figures.
    xml.remove(item);
    xml.replace(QStringLiteral("<total>"), itens + QStringLiteral("<total>"));
    return xml;
}

// What the three benchmarks share, built in the order the steps need: certificate, unsigned text,
// signed text. The signed document is checked here once because the timed loops discard their
// results and would time a failure just as readily.
struct TAmbiente {
    TAmbiente()
    {
        const TCertificadosTeste& c = CertificadosTeste();
        ssl.SetArquivoPFX(c.A1Pfx);
        ssl.SetSenha(c.SenhaA1.toUtf8());
        ssl.CarregarCertificado();
        nfce = NfceDe20Itens();
        assinada = ssl.Assinar(nfce, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        schema = QStringLiteral(NORVA_SOURCE_DIR "/reference/schemas/nfe-pl009/nfe_v4.00.xsd");
        QString mensagem;
        // The second check runs only if the first passes, so the message printed is that of the
        // check that failed.
        if (!ssl.Validar(assinada, schema, mensagem)
            || !ssl.VerificarAssinatura(assinada, mensagem, QStringLiteral("infNFe"))) {
            std::fprintf(stderr, "the 20-item NFC-e is not valid: %s\n", qPrintable(mensagem));
            std::abort();
        }
    }
    TDFeSSL ssl;
    QString nfce, assinada, schema;
};

TAmbiente& Ambiente()
{
    // Built at the first call, hence after main has registered the signature model; an object at
    // namespace scope would be built before main. Each benchmark calls this ahead of its loop,
    // which keeps the set-up out of the times.
    static TAmbiente ambiente;
    return ambiente;
}

void BM_AssinaturaNfce20Itens(benchmark::State& estado)
{
    TAmbiente& a = Ambiente();
    for (auto _ : estado)
        benchmark::DoNotOptimize(a.ssl.Assinar(a.nfce, QStringLiteral("NFe"), QStringLiteral("infNFe")));
}
BENCHMARK(BM_AssinaturaNfce20Itens)->Unit(benchmark::kMillisecond);

// The constructor has already validated once against this schema, so its compilation falls outside
// the loop.
void BM_ValidacaoSchemaNfce20Itens(benchmark::State& estado)
{
    TAmbiente& a = Ambiente();
    QString mensagem;
    for (auto _ : estado)
        benchmark::DoNotOptimize(a.ssl.Validar(a.assinada, a.schema, mensagem));
}
BENCHMARK(BM_ValidacaoSchemaNfce20Itens)->Unit(benchmark::kMillisecond);

void BM_VerificacaoAssinaturaNfce20Itens(benchmark::State& estado)
{
    TAmbiente& a = Ambiente();
    QString mensagem;
    for (auto _ : estado)
        benchmark::DoNotOptimize(a.ssl.VerificarAssinatura(a.assinada, mensagem, QStringLiteral("infNFe")));
}
BENCHMARK(BM_VerificacaoAssinaturaNfce20Itens)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    RegistraModeloAssinatura(ModeloAssinaturaFiscal); // the fiscal model's Signature element is the template
    return ExecutaBenchmarks(argc, argv);
}
