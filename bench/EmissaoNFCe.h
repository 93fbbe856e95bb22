#pragma once
// The document pipeline of one NFC-e, from its tree to a signed, schema-checked text: the tree is
// built, written by the document writer, signed with the store's A1 certificate over the canonical
// bytes the writer hands over (as the document object signs it) and validated against the layout's
// schema (compiled once and kept, as the terminal does; the signed element is read on a pool thread
// while it is written and signed). Shared by the programs that measure it alone and beside the
// closing of a sale, so that both measure the same work.

#include "bench/ExecucaoBenchmarks.h"
#include "fiscal/services/ChaveAcesso.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/fiscal/services/TNFeWTeste.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

inline const QString& SchemaNFCe()
{
    static const QString schema = QStringLiteral(NORVA_SOURCE_DIR "/reference/schemas/nfe-pl009/nfe_v4.00.xsd");
    return schema;
}

// An NFC-e of the till with `itens` items alternating a unit item and a weighed one, paid in cash
// and by card, with its QR text.
inline TNFe MontaNFCe(int itens)
{
    using namespace ConstrutorNFeTeste;
    TNFe nfe;
    PreencheIdentificacao(nfe, 65);
    PreencheEmitente(nfe);
    nfe.Dest.CNPJCPF = QStringLiteral("11144477735");
    nfe.Dest.indIEDest = TnfindIEDest::inNaoContribuinte;
    TCurrency total;
    for (int i = 0; i < itens; ++i) {
        TDetCollectionItem& item = i % 2 == 0 ? AdicionaItem(nfe, QString::number(1000 + i),
                                       QStringLiteral("7891000100103"), QStringLiteral("REFRIGERANTE LATA 350ML"),
                                       QStringLiteral("22021000"), QStringLiteral("UN"), 2, 3.50, 7.00)
                                              : AdicionaItem(nfe, QString::number(1000 + i), QStringLiteral("SEM GTIN"),
                                                  QStringLiteral("QUEIJO MUSSARELA KG"), QStringLiteral("04061010"),
                                                  QStringLiteral("KG"), 0.35, 39.90, 13.97);
        item.Imposto.vTotTrib = 1.50;
        total += item.Prod.vProd;
    }
    nfe.Total.ICMSTot.vProd = total;
    nfe.Total.ICMSTot.vNF = total;
    nfe.Transp.modFrete = TnfModalidadeFrete::mfSemFrete;
    TpagCollectionItem& dinheiro = nfe.pag.Add();
    dinheiro.indPag = TnfIndicadorPagamento::ipVista;
    dinheiro.vPag = 5;
    TpagCollectionItem& cartao = nfe.pag.Add();
    cartao.tPag = TnfFormaPagamento::fpCartaoCredito;
    cartao.vPag = total - TCurrency(5);
    cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    nfe.infRespTec.CNPJ = QStringLiteral("06157250000116");
    nfe.infRespTec.xContato = QStringLiteral("Suporte Norva");
    nfe.infRespTec.email = QStringLiteral("suporte@norva.example");
    nfe.infRespTec.fone = QStringLiteral("1140040000");
    const QString chave = GerarChaveAcesso(35, nfe.Ide.dEmi, nfe.Emit.CNPJCPF, 1, 123, 1, nfe.Ide.cNF, 65);
    nfe.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") + chave
        + QStringLiteral("|2|2|1|3C5F8A1B2D4E6F708192A3B4C5D6E7F809A1B2C3");
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    return nfe;
}

// Writes, signs and validates one tree; aborts when the document is not a valid one.
inline void Emite(TNFe& nfe, TNFeW& escritor)
{
    // As the document object does it: the signed element is read against the schema while it is
    // written and signed, and the check concluded on the signed text.
    TValidacaoEmPartes validacao(SchemaNFCe());
    escritor.AoEscreverInfNFe = [&validacao](QStringView parte) { validacao.Acrescenta(parte); };
    const bool escrito = escritor.GerarXml();
    escritor.AoEscreverInfNFe = nullptr;
    validacao.FechaInicio();
    if (!escrito) {
        std::fprintf(stderr, "alerts: %s\n", qPrintable(escritor.Gerador->ListaDeAlertas.join('\n')));
        std::abort();
    }
    const QString assinado = TNFeWTeste::SSLTeste().Assinar(escritor.Gerador->ArquivoFormatoXML,
        escritor.ElementoAssinado(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QString mensagem;
    if (!validacao.Conclui(assinado, mensagem)) {
        std::fprintf(stderr, "invalid: %s\n", qPrintable(mensagem));
        std::abort();
    }
    if (!validacao.EmPartes()) {
        std::fprintf(stderr, "the signed text does not begin as the written one\n");
        std::abort();
    }
    benchmark::DoNotOptimize(nfe.infNFe.ID);
}

// The measured documents only, apart from the first one (a profiler can collect just this:
// `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*EmiteNFCe*'`).
[[gnu::noinline]] inline void EmiteNFCe(TNFe& nfe, TNFeW& escritor)
{
    Emite(nfe, escritor);
}

// One document of range(0) items per iteration, built, written, signed and validated; reports the
// median document (wall) besides the times of Google Benchmark. Registered by each program with its
// item counts, with real time.
inline void BM_EmissaoNFCe(benchmark::State& estado)
{
    const int itens = static_cast<int>(estado.range(0));
    {
        TNFe aquecimento = MontaNFCe(itens); // the certificate is read and the schema compiled once
        TNFeW escritor(&aquecimento);
        Emite(aquecimento, escritor);
    }
    std::vector<double> tempos;
    for (auto _ : estado) {
        QElapsedTimer relogio;
        relogio.start();
        {
            TNFe nfe = MontaNFCe(itens);
            TNFeW escritor(&nfe);
            EmiteNFCe(nfe, escritor);
        }
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
    }
    estado.counters["mediana_ms"] = Mediana(tempos);
    estado.SetLabel("build + write + sign + validate");
}
