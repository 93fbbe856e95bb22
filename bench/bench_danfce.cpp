// The DANFCe of a 50-item NFC-e rendered by the receipt-printer layout through the printer
// component (tags decoded, code page applied) to the ESC/POS bytes that go to the port; the bytes
// are taken by the component's send event, so no device is involved.

#include "bench/ExecucaoBenchmarks.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"
#include "tests/support/ConstrutorNFeTeste.h"
#include "tests/support/TPortaGravadora.h"

#include <QCoreApplication>

namespace {

// Builds the note in memory: identification and issuer first, because the access key further down
// is made from the issue date and the issuer's CNPJ.
TNFe NFCe(int itens)
{
    using namespace ConstrutorNFeTeste;
    TNFe nfe;
    PreencheIdentificacao(nfe, 65);
    PreencheEmitente(nfe);
    TCurrency total;
    // The items differ only in their code, 1000 onwards. 0.35 kg at 39.90 is 13.965, given rounded
    // as 13.97. The total is added up from the items' own values, so it follows whatever count is
    // asked for.
    for (int i = 0; i < itens; ++i)
        total += AdicionaItem(nfe, QString::number(1000 + i), QStringLiteral("SEM GTIN"),
            QStringLiteral("QUEIJO MUSSARELA KG"), QStringLiteral("04061010"), QStringLiteral("KG"), 0.35, 39.90, 13.97)
                     .Prod.vProd;
    nfe.Total.ICMSTot.vProd = total;
    nfe.Total.ICMSTot.vNF = total;
    TpagCollectionItem& dinheiro = nfe.pag.Add();
    dinheiro.vPag = total;
    nfe.infNFe.ID = QStringLiteral("NFe") + GerarChaveAcesso(35, nfe.Ide.dEmi, nfe.Emit.CNPJCPF, 1, 123, 1, 4242, 65);
    // mid(3) drops the "NFe" prefix of the ID and leaves the bare key, so the ID has to be set
    // before this.
    nfe.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + nfe.infNFe.ID.mid(3)
        + QStringLiteral("|2|1|1|3C5F8A1B2D4E6F708192A3B4C5D6E7F809A1B2C3");
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    nfe.procNFe().nProt = QStringLiteral("135260000012345");
    return nfe;
}

void BM_DanfceEscPos(benchmark::State& state)
{
    // Declared ahead of the printer, so it exists before the port is set and is destroyed after
    // the printer.
    TFabricaPortaTeste portas;
    TVEZuPosPrinter impressora;
    impressora.SetModelo(ppEscPosEpson);
    impressora.SetPorta(QStringLiteral("COM1"));
    qsizetype enviados = 0;
    // Only the sizes are added up and no bytes are kept, so memory doesn't grow with the
    // iterations.
    impressora.OnEnviarStringDevice = [&](const QByteArray& bytes, bool& tratado) {
        enviados += bytes.size();
        tratado = true;
    };
    TVEZuNFeDANFeESCPOS danfe;
    danfe.PosPrinter = &impressora;
    danfe.ImprimeLogoLateral = false;
    danfe.ImprimeQRCodeLateral = false;
    // Built once outside the loop: only the rendering is timed, not the making of the note.
    const TNFe nfe = NFCe(static_cast<int>(state.range(0)));
    for (auto _ : state)
        danfe.ImprimirDANFE(nfe);
    // A layout that sent nothing would otherwise pass as a very fast one; the error makes the
    // program's exit status 1.
    if (enviados == 0)
        state.SkipWithError("no bytes sent");
}
BENCHMARK(BM_DanfceEscPos)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
