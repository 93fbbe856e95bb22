// Data that holds tags of the printer language (a product name, a customer's name, a TEF receipt
// line) prints as the text it is: it never opens the drawer, cuts the paper or prints a file,
// on the receipt printer nor on a printer of the system. Only the program's own layout is tags.

#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TextoImpressao.h"
#include "printing/RecibosVenda.h"
#include "printing/TImpressao.h"
#include "printing/TextoSemTags.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// What a hostile value tries, one way or another, to make of the printer.
const QString kHostis[] = {
    QStringLiteral("</abre_gaveta>ARROZ"),
    QStringLiteral("<abre_gaveta>1</abre_gaveta>"),
    QStringLiteral("FEIJAO</corte_total>"),
    QStringLiteral("<bmp>/etc/passwd</bmp>"),
    QStringLiteral("</IGNORAR_TAGS></corte_total>"),
    QStringLiteral("<ignorar_tags></ignorar_tags></corte></ignorar_tags>"),
    QStringLiteral("a < b <n>c</n> <<</corte>>"),
    QStringLiteral("<ce><qrcode>x</qrcode></ce><"),
};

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
    for (const QString& dado : kHostis) {
        SCOPED_TRACE(dado.toStdString());
        TImpressoraTeste t;
        const TDecodificadorEscPos d(t.Traduz(EscapaTagsImpressao(dado).toLatin1() + '\n'));
        EXPECT_EQ(Comandos(d), 0) << d.Roteiro.join(" | ").toStdString();
        EXPECT_EQ(d.Textos(), QStringList { dado });
        EXPECT_TRUE(d.Desconhecidos.isEmpty());
        EXPECT_EQ(TextoSemTags(EscapaTagsImpressao(dado)), dado);
        EXPECT_EQ(TImpressao::RemoveTags(EscapaTagsImpressao(dado)), dado);
    }
    // Inside a block of the layout, the data stays inside it.
    TImpressoraTeste t;
    const TDecodificadorEscPos d(
        t.Traduz("<ce>" + EscapaTagsImpressao(QStringLiteral("</ce></corte_total>X")).toLatin1() + "</ce>\n"));
    EXPECT_EQ(Comandos(d), 0);
    ASSERT_EQ(d.Linhas.size(), 1);
    EXPECT_EQ(d.Linhas[0].Texto.trimmed(), "</ce></corte_total>X");
}

class TagsNosRecibos : public ::testing::Test {
protected:
    void SetUp() override
    {
        config.Impressora_Danfe = "COM1";
        impressao.IniciaComponente(&t.impressora);
        impressao.LeConfiguracao = [this] { return config; };
        Impressao = &impressao;
        empresa.Razao = kHostis[2];
        empresa.Fantasia = kHostis[0];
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
    ImprimeVendaPrazo(7, 12, 1, kHostis[1], kHostis[3], 25.0);
    QStringList fichas;
    AdicionaFichaProduto(kHostis[4], kHostis[5], 1, 7, 3.5, fichas);
    ImprimeFichas(fichas);
    const TDecodificadorEscPos d = Impresso();
    // Each receipt ends with its one cut; nothing else commands the printer.
    EXPECT_EQ(Comandos(d), 2) << d.Roteiro.join(" | ").toStdString();
    EXPECT_EQ(d.DoTipo("corte_total").size(), 2);
    const QString impresso = d.Textos().join('\n');
    for (const QString& dado : { kHostis[0], kHostis[1], kHostis[3], kHostis[4], kHostis[5] })
        EXPECT_TRUE(impresso.contains(dado.left(33))) << dado.toStdString() << "\n" << impresso.toStdString();
}

TEST_F(TagsNosRecibos, LinhasDoComprovanteTefSaoTexto)
{
    QString resposta = "028-000 = 3\r\n";
    for (int i = 1; i <= 3; ++i)
        resposta += QStringLiteral("029-%1 = ").arg(i, 3, 10, QLatin1Char('0')) + kHostis[i] + "\r\n";
    QStringList linhas;
    MontaViasTextoTef(resposta, linhas, vTOTAL);
    ASSERT_TRUE(impressao.ExecutaTrabalho(linhas, 0, QString()));
    const TDecodificadorEscPos d(t.Escrito());
    // The cut between the two copies is the program's; the lines of both copies are text.
    EXPECT_EQ(Comandos(d), 1) << d.Roteiro.join(" | ").toStdString();
    EXPECT_EQ(d.DoTipo("corte_total").size(), 1);
    EXPECT_EQ(d.Textos().count(kHostis[1]), 2);
    EXPECT_EQ(d.Textos().count(kHostis[2]), 2);
    EXPECT_EQ(d.Textos().count(kHostis[3]), 2);
}

} // namespace
