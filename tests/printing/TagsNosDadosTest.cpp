// Data that holds tags of the printer language (a product name, a customer's name, a TEF receipt
// line, any text of a fiscal document) prints as the text it is: it never opens the drawer, cuts
// the paper or prints a file, on the receipt printer nor on a printer of the system, in any layout
// of the DANFCe either. Only the program's own layout is tags.

#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TextoImpressao.h"
#include "printing/RecibosVenda.h"
#include "printing/TImpressao.h"
#include "printing/TextoSemTags.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TinutNFe.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/fakes/escpos/TagsNosDados.h"
#include "tests/printing/DocumentosDANFCe.h"
#include "tests/printing/ImpressoraTeste.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The commands that only the program's own layout may send.
int Comandos(const TDecodificadorEscPos& d)
{
    int total = 0;
    for (const TEventoEscPos& e : d.Eventos)
        if (e.Tipo == "gaveta" || e.Tipo.startsWith("corte") || e.Tipo.startsWith("qr") || !e.Imagem.isEmpty()
            || e.Tipo.contains("logo"))
            ++total;
    return total;
}

TEST(TagsNosDados, UmDadoImprimeSeuTextoSemComando)
{
    for (const QString& dado : TagsHostis()) {
        SCOPED_TRACE(dado.toStdString());
        TImpressoraTeste t;
        t.impressora.Ativar();
        t.impressora.Imprimir(EscapaTagsImpressao(dado), true);
        const TDecodificadorEscPos d(t.Escrito());
        EXPECT_EQ(Comandos(d), 0) << d.Roteiro.join(" | ").toStdString();
        EXPECT_EQ(d.Textos(), QStringList { dado });
        EXPECT_TRUE(d.Desconhecidos.isEmpty());
        EXPECT_EQ(TextoSemTags(EscapaTagsImpressao(dado)), dado);
        EXPECT_EQ(TImpressao::RemoveTags(EscapaTagsImpressao(dado)), dado);
        // Where the component sends tags as they stand, the data is its own text too.
        TImpressoraTeste semTags;
        semTags.impressora.Ativar();
        semTags.impressora.Imprimir(EscapaTagsImpressao(dado), true, false);
        EXPECT_TRUE(semTags.Escrito().contains(dado.toLatin1()));
    }
    // Inside a block of the layout, the data stays inside it.
    TImpressoraTeste t;
    t.impressora.Ativar();
    t.impressora.Imprimir("<ce>" + EscapaTagsImpressao(QStringLiteral("</ce></corte_total>X")) + "</ce>", true);
    const TDecodificadorEscPos d(t.Escrito());
    EXPECT_EQ(Comandos(d), 0);
    ASSERT_EQ(d.Linhas.size(), 1);
    EXPECT_EQ(d.Linhas[0].Texto.trimmed(), "</ce></corte_total>X");
}

TEST(TagsNosDados, BytesDeControleEParecidosComMenorSaoTexto)
{
    // In every code page, with the tags decoded or sent as they stand, the data sends no control
    // byte: after the start bytes, only the text and the line's end.
    for (const TVEZuPosPaginaCodigo pagina : { pc850, pc437, pc852, pc860, pc1252, pcUTF8, pcNone }) {
        for (const bool decodifica : { true, false }) {
            for (const TDadoHostil& hostil : BytesHostis()) {
                SCOPED_TRACE(hostil.Impresso.toStdString() + " página " + std::to_string(pagina)
                    + (decodifica ? " com tags" : " sem tags"));
                TImpressoraTeste t;
                t.impressora.PaginaDeCodigo = pagina;
                t.impressora.Ativar();
                t.impressora.Inicializada = true;
                t.impressora.Imprimir(EscapaTagsImpressao(hostil.Dado), true, decodifica);
                QByteArray texto = t.Escrito();
                ASSERT_TRUE(texto.endsWith('\n'));
                texto.chop(1);
                EXPECT_TRUE(std::none_of(texto.cbegin(), texto.cend(), [](char c) {
                    return static_cast<quint8>(c) < 0x20 || c == 0x7F;
                })) << texto.toHex(' ').toStdString();
                if (pagina == pc850 && decodifica) {
                    EXPECT_EQ(TDecodificadorEscPos(t.Escrito()).Textos(), QStringList { hostil.Impresso });
                }
            }
        }
    }
}

class TagsNosRecibos : public ::testing::Test {
protected:
    void SetUp() override
    {
        config.Impressora_Danfe = "COM1";
        impressao.IniciaComponente(&t.impressora);
        impressao.LeConfiguracao = [this] { return config; };
        Impressao = &impressao;
        empresa.Razao = TagsHostis()[2];
        empresa.Fantasia = TagsHostis()[0];
        SessaoVenda.Empresa = &empresa;
    }
    void TearDown() override
    {
        Impressao = nullptr;
        SessaoVenda.Empresa = nullptr;
    }
    TDecodificadorEscPos Impresso()
    {
        QCoreApplication::processEvents();
        return TDecodificadorEscPos(t.Escrito());
    }

    TImpressoraTeste t;
    TConfigImpressao config;
    TImpressao impressao;
    TEmpresa empresa;
};

TEST_F(TagsNosRecibos, NomesDoClienteEDoProdutoSaoTexto)
{
    ImprimeVendaPrazo(7, 12, 1, TagsHostis()[1], TagsHostis()[3], 25.0);
    QStringList fichas;
    AdicionaFichaProduto(TagsHostis()[4], TagsHostis()[5], 1, 7, 3.5, fichas);
    ImprimeFichas(fichas);
    const TDecodificadorEscPos d = Impresso();
    // Each receipt ends with its one cut; nothing else commands the printer.
    EXPECT_EQ(Comandos(d), 2) << d.Roteiro.join(" | ").toStdString();
    EXPECT_EQ(d.DoTipo("corte_total").size(), 2);
    const QString impresso = d.Textos().join('\n');
    for (const QString& dado : { TagsHostis()[0], TagsHostis()[1], TagsHostis()[3], TagsHostis()[4], TagsHostis()[5] })
        EXPECT_TRUE(impresso.contains(dado.left(33))) << dado.toStdString() << "\n" << impresso.toStdString();
}

TEST_F(TagsNosRecibos, LinhasDoComprovanteTefSaoTexto)
{
    QString resposta = "028-000 = 3\r\n";
    for (int i = 1; i <= 3; ++i)
        resposta += QStringLiteral("029-%1 = ").arg(i, 3, 10, QLatin1Char('0')) + TagsHostis()[i] + "\r\n";
    QStringList linhas;
    MontaViasTextoTef(resposta, linhas, vTOTAL);
    ASSERT_TRUE(impressao.ExecutaTrabalho(linhas, 0, QString()));
    const TDecodificadorEscPos d(t.Escrito());
    // The cut between the two copies is the program's; the lines of both copies are text.
    EXPECT_EQ(Comandos(d), 1) << d.Roteiro.join(" | ").toStdString();
    EXPECT_EQ(d.DoTipo("corte_total").size(), 1);
    EXPECT_EQ(d.Textos().count(TagsHostis()[1]), 2);
    EXPECT_EQ(d.Textos().count(TagsHostis()[2]), 2);
    EXPECT_EQ(d.Textos().count(TagsHostis()[3]), 2);
}

} // namespace

namespace {

// The DANFCe's document with `dado` in every text that the layouts print: the issuer, the
// consumer, the items, the payment, the additional and the contributor's information, the
// authority's message and protocol, the query address and the QR code.
TNFe DocumentoComDado(const QString& dado)
{
    TNFe nfe = DocumentoDANFCe(QStringLiteral("consumidor"));
    for (TCamposEndereco* endereco :
        { static_cast<TCamposEndereco*>(&nfe.Emit.EnderEmit), static_cast<TCamposEndereco*>(&nfe.Dest.EnderDest) }) {
        endereco->xLgr = endereco->nro = endereco->xCpl = endereco->xBairro = endereco->xMun = dado;
        endereco->fone = dado;
    }
    nfe.Emit.xNome = nfe.Emit.xFant = nfe.Emit.IE = dado;
    nfe.Dest.xNome = dado;
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        TDetCollectionItem& item = nfe.Det[i];
        item.Prod.xProd = item.Prod.cProd = item.Prod.uCom = item.infAdProd = dado;
    }
    nfe.pag[0].tPag = TnfFormaPagamento::fpOutro;
    nfe.pag[0].xPag = dado;
    nfe.InfAdic.infCpl = nfe.InfAdic.infAdFisco = dado;
    TobsContCollectionItem& observacao = nfe.InfAdic.obsCont.New();
    observacao.xCampo = observacao.xTexto = dado;
    nfe.procNFe().xMsg = nfe.procNFe().nProt = dado;
    nfe.infNFeSupl.urlChave = nfe.infNFeSupl.qrCode = dado;
    return nfe;
}

// One layout of the DANFCe on a printer of its own: the bytes it sent.
QByteArray ImprimeDANFCe(const std::function<void(TVEZuNFeDANFeESCPOS&)>& layout, int colunas = 48)
{
    TImpressoraTeste t;
    t.impressora.Ativar();
    t.impressora.ColunasFonteNormal = colunas;
    TVEZuNFeDANFeESCPOS danfe;
    danfe.PosPrinter = &t.impressora;
    danfe.ImprimeLogoLateral = false;
    danfe.ImprimeQRCodeLateral = false;
    layout(danfe);
    return t.Escrito();
}

TEST(TagsNosDados, CadaLayoutDoDANFCeImprimeOsDadosComoTexto)
{
    ConfereTagsNosDados("venda, 48 colunas", [](const QString& dado) {
        return ImprimeDANFCe([&](TVEZuNFeDANFeESCPOS& danfe) { danfe.ImprimirDANFE(DocumentoComDado(dado)); });
    });
    ConfereTagsNosDados("venda, 42 colunas, itens em duas linhas", [](const QString& dado) {
        return ImprimeDANFCe(
            [&](TVEZuNFeDANFeESCPOS& danfe) {
                danfe.SetImprimeEmUmaLinha(false);
                danfe.ExibeInforAdicProduto = TExibeInforAdicProduto::infSeparadamente;
                danfe.ImprimirDANFE(DocumentoComDado(dado));
            },
            42);
    });
    ConfereTagsNosDados("venda, logo e QR code ao lado", [](const QString& dado) {
        return ImprimeDANFCe([&](TVEZuNFeDANFeESCPOS& danfe) {
            danfe.ImprimeLogoLateral = danfe.ImprimeQRCodeLateral = true;
            danfe.ImprimirDANFE(DocumentoComDado(dado));
        });
    });
    ConfereTagsNosDados("resumo", [](const QString& dado) {
        return ImprimeDANFCe([&](TVEZuNFeDANFeESCPOS& danfe) {
            const TNFe nfe = DocumentoComDado(dado);
            danfe.ImprimirDANFEResumido(&nfe);
        });
    });
    ConfereTagsNosDados("cancelamento", [](const QString& dado) {
        return ImprimeDANFCe([&](TVEZuNFeDANFeESCPOS& danfe) {
            TVEZuNFe nfc;
            danfe.VEZuNFe = &nfc;
            auto& evento = nfc.EventoNFe().Evento.Add();
            evento.InfEvento.detEvento.xJust = dado;
            evento.InfEvento.versaoEvento = dado;
            evento.RetInfEvento.xMotivo = evento.RetInfEvento.nProt = dado;
            danfe.Cancelada = true;
            danfe.ImprimirDANFE(DocumentoComDado(dado));
            danfe.VEZuNFe = nullptr;
        });
    });
    ConfereTagsNosDados("inutilização", [](const QString& dado) {
        return ImprimeDANFCe([&](TVEZuNFeDANFeESCPOS& danfe) {
            TinutNFe inutilizacao;
            inutilizacao.RetInutNFe.xMotivo = inutilizacao.RetInutNFe.xJust = inutilizacao.RetInutNFe.nProt = dado;
            const TNFe nfe = DocumentoComDado(dado);
            danfe.ImprimirINUTILIZACAO(&inutilizacao, &nfe);
        });
    });
}

} // namespace
