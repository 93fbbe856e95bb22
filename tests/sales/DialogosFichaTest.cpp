// The order-ticket number, the electronic order ticket's lines and the prize window.

#include "sales/SenhaEletronica.h"
#include "sales/TfmFicha.h"
#include "sales/TfmPromo.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "sales/JanelaModal.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a known store, operator and clock. The windows read and write global records, so
// SetUp copies those before changing them and TearDown puts the copies back, before the fixture's
// own members are destroyed.
class DialogosVenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        parametros_ = ParametrosSistema;
        sessao_ = SessaoVenda;
        config = std::make_unique<TConfigNFE>();
        config->Impressora_Danfe = QStringLiteral("COM3");
        config->Empresa->Fantasia = QStringLiteral("MERCADO BOM PRECO");
        // The globals get plain pointers into objects owned by the fixture; restoring the saved
        // records in TearDown keeps them from dangling in later tests.
        ParametrosSistema.NF_Config = config.get();
        SessaoVenda.Empresa = config->Empresa.get();
        operador.Codigo = 15;
        // Longer than the ticket allows: the operator line keeps the first 25 characters, and the
        // code 15 is padded to 000015.
        operador.Nome = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA");
        SessaoVenda.FuncLogon = &operador;
        // The ticket record is reset before and after each test because the windows store the
        // chosen number and printer in it.
        ImpressaoSenha = TImpressaoSenha();
    }
    void TearDown() override
    {
        ParametrosSistema = parametros_;
        SessaoVenda = sessao_;
        ImpressaoSenha = TImpressaoSenha();
    }

    TPastaTesteTerminal home;
    // The ticket prints the current time, so the clock is fixed to make its date line comparable.
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 21), QTime(10, 5, 7)) };
    TOperadorRoteirizado ui;
    std::unique_ptr<TConfigNFE> config;
    TUsuario operador;

private:
    TParametrosSistema parametros_;
    TSessaoVenda sessao_;
};

TEST_F(DialogosVenda, FichaSugereOsTresUltimosDigitosDaVenda)
{
    // The last three digits are 042, suggested as the number 42 without the leading zero.
    SessaoVenda.iNota = 2000042;
    // This flag turns the suggestion on; the next test leaves it off and gets 0.
    ImpressaoSenha.GerarSenha = true;
    TfmFicha ficha;
    EXPECT_EQ(ficha.edFicha->text(), QStringLiteral("42"));
    // Without a printer of its own the ticket goes to the DANFE printer.
    EXPECT_EQ(ImpressaoSenha.Impressora_Senha, QStringLiteral("COM3"));
    ficha.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ficha));
    // Keyboard focus can be checked only in an active window, so the window is activated first.
    ficha.activateWindow();
    EXPECT_TRUE(ficha.edFicha->hasFocus());
    EXPECT_EQ(ficha.edFicha->selectedText(), QStringLiteral("42"));
    // The suggestion is selected, so the 7 replaces it instead of being added to the 42.
    QTest::keyClicks(ficha.edFicha, QStringLiteral("7"));
    // The first Enter just moves to the button; the second, on the button, records the number and
    // accepts the window.
    QTest::keyClick(ficha.edFicha, Qt::Key_Return);
    EXPECT_TRUE(ficha.btGravar->hasFocus());
    QTest::keyClick(ficha.btGravar, Qt::Key_Return);
    EXPECT_EQ(ImpressaoSenha.Senha, 7);
    EXPECT_EQ(ficha.result(), QDialog::Accepted);
}

TEST_F(DialogosVenda, FichaSemSugestaoEscECancelarDaoZero)
{
    SessaoVenda.iNota = 2000042;
    // A printer already set for the ticket is kept, so the fallback to the DANFE printer must not
    // overwrite it.
    ImpressaoSenha.Impressora_Senha = QStringLiteral("COZINHA");
    TfmFicha ficha;
    EXPECT_EQ(ficha.edFicha->text(), QStringLiteral("0"));
    EXPECT_EQ(ImpressaoSenha.Impressora_Senha, QStringLiteral("COZINHA"));
    // A value other than 0 beforehand, so that the 0 below can come only from the Escape.
    ImpressaoSenha.Senha = 9;
    ficha.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ficha));
    QTest::keyClick(ficha.edFicha, Qt::Key_Escape);
    EXPECT_EQ(ImpressaoSenha.Senha, 0);

    // Through the operator seam: the number given is recorded, a cancel records 0.
    ui.Responde(mrOk, QStringLiteral("15"));
    TfmFicha outra;
    // The scripted operator answers in place of a person: its text goes in as the typed number and
    // its button decides the result.
    EXPECT_EQ(MostraJanelaModal(&outra), QDialog::Accepted);
    EXPECT_EQ(ImpressaoSenha.Senha, 15);
    ui.Responde(mrCancel);
    TfmFicha terceira;
    EXPECT_EQ(MostraJanelaModal(&terceira), QDialog::Rejected);
    EXPECT_EQ(ImpressaoSenha.Senha, 0);
    // Windows shown directly with show() are not among the requests, so the first one is the
    // window opened through MostraJanelaModal.
    EXPECT_EQ(ui.Pedidos().first().Janela, QStringLiteral("TfmFicha"));
}

TEST_F(DialogosVenda, SenhaEletronicaNaImpressoraDeTags)
{
    // This setting selects the ticket with printer tags and a barcode; the next test turns it off
    // for plain text.
    config->Impressao_Esc_Pos = true;
    const QStringList linhas = MontaSenhaEletronica(42);
    // The large number is padded to three digits, 042, while the barcode carries the bare 42.
    const QStringList esperado = {
        "</c>",
        " ",
        "MERCADO BOM PRECO",
        QString(40, '='),
        "Data: 21/12/2026 10:05:07",
        "Operador: 000015 MARIA APARECIDA DOS SANTO",
        QString(40, '-'),
        QString(40, ' '),
        "            SENHA ELETRONICA            ",
        QString(40, ' '),
        "<e><a><n>042</n></a></e>",
        "</zera></lf></ce><barra_mostrar>1</barra_mostrar><barra_largura>3</barra_largura><barra_altura>75</"
        "barra_altura>"
        "</ce><code39>42</code39></lf>",
        " ",
        " ",
        " ",
    };
    // Compared as one text, so a failure prints both whole tickets rather than two lists.
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());
}

TEST_F(DialogosVenda, SenhaEletronicaEmTextoSimples)
{
    config->Impressao_Esc_Pos = false;
    const QStringList linhas = MontaSenhaEletronica(7);
    // Stops here on a wrong size, since the indexes read below would be out of range.
    ASSERT_EQ(linhas.size(), 17);
    EXPECT_EQ(linhas.at(10), QStringLiteral("            SENHA ELETRONICA            "));
    // Plain text has no centring tag, so 18 spaces put the three digits near the middle of the 40
    // columns.
    EXPECT_EQ(linhas.at(11), QString(18, ' ') + QStringLiteral("007"));
    // Nothing but blank lines follows the number: the plain ticket has no barcode.
    for (int i = 12; i < 17; ++i)
        EXPECT_EQ(linhas.at(i), QStringLiteral(" ")) << i;
    EXPECT_FALSE(linhas.join(QString()).contains(QStringLiteral("<code39>")));
}

TEST_F(DialogosVenda, PremioMostraAFiguraDaPromocaoQuandoExiste)
{
    {
        // Built while the test folder has no picture yet: the window must still open with its
        // texts and an empty image.
        TfmPromo semFigura;
        EXPECT_EQ(semFigura.windowTitle(), QString::fromUtf8("Promoção"));
        EXPECT_EQ(semFigura.lbParabens->text(), QStringLiteral("Parabéns !"));
        EXPECT_EQ(semFigura.lbContemplado->text(), QStringLiteral("Você foi contemplado!"));
        EXPECT_EQ(semFigura.lbStatus->text(), QStringLiteral("[Esc]-Sair"));
        EXPECT_TRUE(semFigura.imPromo->pixmap().isNull());
    }
    QImage figura(64, 48, QImage::Format_RGB32);
    figura.fill(Qt::red);
    // The picture has to be on disk before the second window is built, since its image is checked
    // right after construction.
    ASSERT_TRUE(figura.save(home.Caminho() + QStringLiteral("NorvaPromo.jpg"), "JPG"));
    TfmPromo promo;
    EXPECT_FALSE(promo.imPromo->pixmap().isNull());
    promo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&promo));
    // The key goes to the window itself, not to a field or button inside it.
    QTest::keyClick(&promo, Qt::Key_Escape);
    EXPECT_FALSE(promo.isVisible());
}

} // namespace
