// The messaging interaction on the demo terminal home: the till's start makes the customer display,
// each new receipt shows there its title and the QR code of the store's messaging link with the
// sale's greeting, the closing draws it again, and a Pix charge shows its BR Code there. What the
// customer sees is read from a grab of the window by zbarimg.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "payments/TVisorCliente.h"
#include "payments/TfmPix.h"
#include "sales/TServicosInteracao.h"
#include "sales/TServicosInteracaoVenda.h"
#include "sales/TVisorClienteDisplay.h"
#include "sales/TfmDisplay.h"

#include "tests/sales/FechamentoDemoTeste.h"
#include "tests/sales/LeitorQrTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QLabel>
#include <QTest>

namespace {

const QString Link = QStringLiteral("https://wa.me/5511999990000");

QString Saudacao(int cupom)
{
    return Link + QStringLiteral("?text=NF:") + QString::number(cupom)
        + QString::fromUtf8("%0AOlá!%0AQuero%20interagir%20com%20a%20venda!");
}

class InteracaoDemo : public FechamentoDemoTeste {
protected:
    void SetUp() override
    {
        DefineServicosInteracao(&interacao);
        FechamentoDemoTeste::SetUp();
    }
    void TearDown() override
    {
        FechamentoDemoTeste::TearDown();
        DefineServicosInteracao(nullptr);
    }
    void PreparaHome() override
    {
        GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("CAIXA"), QStringLiteral("ZapInteracao"),
            QStringLiteral("Sim"));
        GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("CAIXA"), QStringLiteral("LinkInteracao"), Link);
    }
    // The start-up reaches the screen through its global, as in the program.
    void AntesDoInicio() override { FVendas = tela.get(); }
    // What a phone reads on the display as the customer sees it.
    QString LeDisplay(const QString& artefato = QString())
    {
        const QPixmap vista = fmDisplay->grab();
        if (!artefato.isEmpty())
            vista.save(PastaArtefatos() + artefato);
        return LeCodigos(vista);
    }

    TServicosInteracaoVenda interacao;
};

TEST_F(InteracaoDemo, DisplayDoInicioMostraOQrCodeDeCadaCupomEOFechamentoODesenhaDeNovo)
{
    ASSERT_NE(fmDisplay, nullptr) << "the till's start makes the display";
    EXPECT_TRUE(log.contains(QStringLiteral("ZapInteracao")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fmDisplay));
    const int cupom = SessaoVenda.iNota;
    EXPECT_EQ(fmDisplay->LabelTitulo->text(), QStringLiteral("Cupom ") + QString::number(cupom));
    EXPECT_EQ(fmDisplay->pos(), QPoint(2323, 150));
    EXPECT_EQ(fmDisplay->LabelRodape->text(), QStringLiteral("Leia o QR Code para interagir com a venda"));
    EXPECT_EQ(LeDisplay(QStringLiteral("display-interacao.png")), Saudacao(cupom));

    // The closing draws the sale's code again before the document is issued.
    Registra(QStringLiteral("7891000100103"));
    Paga({ { "VLR_DINHEIRO", 30.00 } });
    fmDisplay->ImageCentral->clear();
    QString noFechamento;
    janela->AoEmitir = [&] { noFechamento = LeDisplay(); };
    Fecha();
    ASSERT_EQ(janela->Vistos.size(), 1) << operador.Textos().join(" | ").toStdString();
    EXPECT_EQ(noFechamento, Saudacao(cupom));
    // The next receipt takes the display over.
    ASSERT_NE(SessaoVenda.iNota, cupom);
    EXPECT_EQ(fmDisplay->LabelTitulo->text(), QStringLiteral("Cupom ") + QString::number(SessaoVenda.iNota));
    EXPECT_EQ(LeDisplay(), Saudacao(SessaoVenda.iNota));
}

TEST_F(InteracaoDemo, SemLinkOQrCodeTrazSoASaudacaoEAPixVaiParaODisplay)
{
    ParametrosSistema.LinkInteracao.clear();
    interacao.ExibeQrCode(2000123);
    EXPECT_EQ(LeDisplay(), QString::fromUtf8("NF:2000123%0AOlá!%0AQuero%20interagir%20com%20a%20venda!"));

    // The Pix charge's BR Code, drawn by the Pix window, is what the display shows next.
    TVisorClienteDisplay visor;
    DefineVisorCliente(&visor);
    CobrancaPix.QrCode = QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-"
                                        "42665544000052040000530398654041.005802BR5913Fulano de Tal6008BRASILIA"
                                        "62070503***6304B836");
    {
        TfmPix pix;
        pix.ExibirQRCode();
    }
    DefineVisorCliente(nullptr);
    EXPECT_EQ(LeDisplay(QStringLiteral("display-pix.png")), CobrancaPix.QrCode);
    EXPECT_EQ(fmDisplay->LabelRodape->text(), QStringLiteral("Leia o QR Code com o aplicativo do seu banco"));
    LimpaCobrancaPix();
}

} // namespace
