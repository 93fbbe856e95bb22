#include "printing/RegistroTags.h"
#include "printing/TVEZuTag.h"
#include "printing/TVEZuTagProcessor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A processor with the printer's tags whose handlers write what they were given, so that the
// decoding itself can be read from the result: "[n]" for a simple tag, "{ce|content}" for a block.
class ProcessadorGravador : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistraTagsPosPrinter(p);
        p.OnTraduzirTag = [](const QByteArray& tag, QByteArray& t) { t = '[' + tag.mid(1, tag.size() - 2) + ']'; };
        p.OnTraduzirTagBloco = [this](const QByteArray& tag, const QByteArray& conteudo, QByteArray& t) {
            brutos << t;
            t = '{' + tag.mid(1, tag.size() - 2) + '|' + conteudo + '}';
        };
        p.OnAdicionarBlocoResposta = [this](const QByteArray& bloco) { pedacos << bloco; };
    }
    TVEZuTagProcessor p;
    QList<QByteArray> brutos;
    QList<QByteArray> pedacos;
};

} // namespace

TEST(TVEZuTag, NomeNormalizado)
{
    TVEZuTag tag;
    tag.SetNome("  N ");
    EXPECT_EQ(tag.Nome(), QByteArray("<n>"));
    tag.SetNome("</CE>");
    EXPECT_EQ(tag.Nome(), QByteArray("</ce>"));
    EXPECT_EQ(tag.Tamanho(), 5);
}

TEST_F(ProcessadorGravador, Decodificacao)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        { "<N>x</n>", "[n]x[/n]" }, // capitals are recognised
        { "a < b <n>c", "a < b [n]c" }, // a lone "<" stays text
        { "a < b", "a < b" }, // "<" without ">"
        { "x <B> y", "x <b> y" }, // unregistered: printed lower-cased
        { "<ce>abc</ce>", "{ce|abc}" },
        { "<ce>sem fim <n>x", "sem fim [n]x" }, // block without closing tag vanishes
        { "<ce>a<ce>b</ce>c</ce>", "{ce|ab}c[/ce]" }, // blocks of one name do not nest
        { "<ignorar_tags><n>x</n></ignorar_tags>", "<n>x</n>" },
        { "<ad><n>x</n></ad>", "{ad|[n]x[/n]}" }, // the content is decoded first
        { "</ce><ae>t</ae></ae>", "[/ce]{ae|t}[/ae]" }, // "</ae>" alone is the simple tag
        { "<qrcode>http://a?b=<c></qrcode>", "{qrcode|http://a?b=[c]}" },
    };
    for (const auto& caso : casos)
        EXPECT_EQ(p.DecodificarTagsFormatacao(caso.texto), QByteArray(caso.esperado)) << caso.texto;
}

TEST_F(ProcessadorGravador, BlocoRecebeConteudoBrutoEDecodificado)
{
    p.DecodificarTagsFormatacao("<ce><n>x</n></ce>");
    ASSERT_EQ(brutos.size(), 1);
    EXPECT_EQ(brutos[0], QByteArray("<n>x</n>"));
}

TEST_F(ProcessadorGravador, SoOsPedacosDoNivelDeForaVaoParaAResposta)
{
    p.DecodificarTagsFormatacao("a<ce><n>b</ce>c");
    QList<QByteArray> naoVazios;
    for (const QByteArray& pedaco : pedacos) {
        if (!pedaco.isEmpty())
            naoVazios << pedaco;
    }
    EXPECT_EQ(naoVazios, (QList<QByteArray> { "a", "{ce|[n]b}", "c" }));
}

TEST_F(ProcessadorGravador, Chaves)
{
    p.IgnorarTags = true;
    EXPECT_EQ(p.DecodificarTagsFormatacao("<n>x</n><ce>y</ce><zz>"), QByteArray("xy<zz>"));
    p.IgnorarTags = false;
    p.TraduzirTags = false;
    EXPECT_EQ(p.DecodificarTagsFormatacao("<n>x</n>"), QByteArray("<n>x</n>"));
}

TEST_F(ProcessadorGravador, ProfundidadeVoltaAZeroDepoisDeUmErro)
{
    p.OnTraduzirTagBloco = [](const QByteArray&, const QByteArray&, QByteArray&) { throw std::runtime_error("falha"); };
    EXPECT_THROW(p.DecodificarTagsFormatacao("a<ce><n>x</n></ce>"), std::runtime_error);
    EXPECT_EQ(p.Profundidade(), 0);
}

TEST_F(ProcessadorGravador, ListaDeTagsNaOrdemDoRegistro)
{
    QStringList nomes;
    p.RetornarTags(nomes, false);
    ASSERT_EQ(nomes.size(), p.Tags.Count());
    EXPECT_EQ(nomes.first(), "<e>");
    EXPECT_EQ(nomes.indexOf("</fn>"), 12);
    EXPECT_EQ(nomes.indexOf("<ad>"), 33);
    EXPECT_EQ(nomes.last(), "<ignorar_tags>");
    EXPECT_EQ(nomes.count("<qrcode>"), 2);

    QStringList ajudas;
    p.RetornarTags(ajudas, true);
    EXPECT_EQ(ajudas[nomes.indexOf("<ce>")], "<ce> - Bloco - Texto Centralizado");
    EXPECT_EQ(ajudas[0], "<e> - Liga Expandido");
    // The first registration of "<qrcode>" is the one found, with its own help.
    EXPECT_EQ(p.Tags.AcharTag("<QRCODE>")->Ajuda, "Cod.Barras QrCode");
    EXPECT_EQ(p.Tags.AcharTag("<qrcode>")->Sequencia, nomes.indexOf("<qrcode>") + 1);
}
