// One NFC-e of 20 items from its tree to the stored nfeProc, per document and in sequence: the
// document is built, signed, validated against the layout's schema, sent synchronously to the
// fake tax authority on loopback over TLS with the store's A1 certificate (the connection and its
// handshake are made once and reused) and its authorised XML saved in the documents folder. The
// fake checks each batch against its schema and each signature inside the measured time.

#include "bench/ExecucaoBenchmarks.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// The till's NFC-e with 18 more unit items: 20 in all.
TNFe MontaNFCe(int numero)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Ide.nNF = numero;
    nfe.Ide.cNF = 10000000 + numero;
    for (int i = 0; i < 18; ++i)
        ConstrutorNFeTeste::AdicionaItem(nfe, QString::number(3000 + i), QStringLiteral("7891000100103"),
            QStringLiteral("REFRIGERANTE LATA 350ML"), QStringLiteral("22021000"), QStringLiteral("UN"), 2, 3.50, 7.00)
            .Imposto.vTotTrib
            = 1.50;
    auto& total = nfe.Total.ICMSTot;
    total.vProd += TCurrency(126);
    total.vNF += TCurrency(126);
    total.vTotTrib += TCurrency(27);
    nfe.pag.Items(1).vPag += TCurrency(126);
    return nfe;
}

// Issues one document; false (with the reason on stderr) when it did not end authorised and stored.
bool EmiteNFCe(TVEZuNFe& componente, int numero)
{
    componente.NotasFiscais().Clear();
    NotaFiscal& nota = componente.NotasFiscais().Add();
    nota.NFe() = MontaNFCe(numero);
    try {
        nota.Assinar();
        nota.Validar();
        componente.WebServices().Envia(QString::number(numero), true);
    } catch (const EVEZuException& erro) {
        std::fprintf(stderr, "NFC-e %d: %s\n", numero, qPrintable(erro.Mensagem()));
        return false;
    }
    if (!nota.Confirmada() || !QFileInfo::exists(nota.CalcularNomeArquivoCompleto())) {
        std::fprintf(stderr, "NFC-e %d: cStat %d, not stored\n", numero, nota.cStat());
        return false;
    }
    return true;
}

void BM_EnvioNFCe(benchmark::State& estado)
{
    TPastaTesteTerminal home;
    TServidorSefazTeste sefaz;
    TVEZuNFe componente;
    AmbienteSefazTeste::ConfiguraComponente(componente, sefaz.TabelaServicos());
    TArquivosConfNFe& arquivos = componente.Configuracoes().Arquivos();
    arquivos.Salvar = true;
    arquivos.PathNFe = home.Caminho() + QStringLiteral("nfce");
    componente.Configuracoes().Geral().Salvar = false; // the request files are not the document
    int numero = 1;
    // The certificate is read, the schemas compiled and the connection opened once.
    if (!EmiteNFCe(componente, numero++)) {
        estado.SkipWithError("the first NFC-e was not authorised");
        return;
    }
    for (auto _ : estado) {
        if (!EmiteNFCe(componente, numero++)) {
            estado.SkipWithError("an NFC-e was not authorised");
            break;
        }
    }
    estado.SetLabel("build + sign + validate + send over TLS + store nfeProc");
}
BENCHMARK(BM_EnvioNFCe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
