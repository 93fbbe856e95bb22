// The settings window of the program on the demo terminal home, opened with F12 on the sales
// screen: what it saves is what the next start of the program reads, and an update whose package
// carries a bad signature is refused with nothing started and the program still running.

#include "app/TPrograma.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Processos.h"
#include "sales/TFVendas.h"
#include "sales/TfmConfigSistema.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TJanelasReais.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/TerminalDemo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the system's processes: it starts nothing, reports success and records the
// program's name, so a test can tell whether the code under test tried to start something.
class TProcessosNenhum final : public TGerenciadorProcessos {
public:
    QList<TProcessoSistema> Processos() override { return {}; }
    bool Encerra(qint64) override { return true; }
    bool Inicia(const QString& programa, const QStringList&) override
    {
        iniciados << programa;
        return true;
    }
    QStringList iniciados;
};

// Prepares a demo home for each test and puts the scripted operator and the process fake in place
// before any TPrograma starts. The fake is a member and is registered by address, so TearDown has
// to unregister it before the members are destroyed.
class ConfiguracaoTerminalDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PreparaTerminalDemo(home.Caminho()));
        // The demo operator logs on; the settings need the demo supervisor.
        operador.DefineRegra([](const TPedidoOperador& p) {
            // An answer holds the code and the password on two lines: 1 and 1234 for the logon, 2
            // and 4321 for the supervisor's authorisation. Any other window gets OK with no text.
            if (p.Janela == "TfmLogon")
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            return TRespostaOperador { mrOk, p.Janela == "TfmAutoriza" ? QStringLiteral("2\n4321") : QString() };
        });
        DefineGerenciadorProcessos(&processos);
    }
    void TearDown() override { DefineGerenciadorProcessos(nullptr); }
    // F12 on the sales screen, and what the operator does in the settings window once it shows.
    void NaConfiguracao(const std::function<void(TfmConfigSistema&)>& acoes)
    {
        bool feito = false;
        std::function<void()> espera;
        // The F12 key click does not return while the modal window is open, so the actions must be
        // queued beforehand and run from the window's own event loop. The function looks for the
        // window and, until it is the active modal one, queues itself again every 10 ms.
        espera = [&] {
            auto* janela = dynamic_cast<TfmConfigSistema*>(QApplication::activeModalWidget());
            if (!janela) {
                QTimer::singleShot(10, espera);
                return;
            }
            acoes(*janela);
            feito = true;
            // Closing the window ends its modal loop and lets the key click below return. The
            // locals captured by reference are still alive while the actions run.
            janela->reject();
        };
        QTimer::singleShot(0, espera);
        TJanelasReais reais(operador, { "TfmConfigSistema" });
        // FVendas must exist by now, so a test calls this only after Inicia has succeeded.
        QTest::keyClick(FVendas->EdBarras, Qt::Key_F12);
        // Guards against a test that passes without its actions having run, for instance because
        // F12 opened nothing.
        EXPECT_TRUE(feito);
    }

    TPastaTesteTerminal home;
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 21), QTime(10, 0)) };
    TOperadorRoteirizado operador;
    TProcessosNenhum processos;
};

// Saves on five pages of settings with one program, destroys it and reads the values back through
// a second one.
TEST_F(ConfiguracaoTerminalDemo, OQueAJanelaGravaEOQueOProximoInicioLe)
{
    {
        TPrograma programa;
        ASSERT_TRUE(programa.Inicia());
        NaConfiguracao([](TfmConfigSistema& janela) {
            janela.ListMarcas->setCurrentText("Bematech");
            janela.SalvarImpressoraClick();
            janela.edAvanco->setValue(3);
            janela.edMargem->setValue(1.5);
            janela.edMsgFixa->setText("OBRIGADO PELA PREFERENCIA");
            janela.SalvarAjustesClick();
            // The button is picked by its id in the group, and that id is what is expected back as
            // Imp_Forma, 2. In the same way index 10 of ComboCep comes back as WSCep 10.
            janela.gbImp_Forma->button(2)->setChecked(true);
            janela.SalvarModoImpressaoClick();
            janela.edSmtp->setText("smtp.mercadodemo.com.br");
            janela.edSenha->setText("s3nha-smtp");
            janela.SalvarEmailClick();
            janela.ComboCep->setCurrentIndex(10);
            janela.SalvarCepClick();
        });
        // There are five save calls above, so five confirmations are expected; a lower count means
        // that a page refused its values.
        EXPECT_EQ(operador.Textos().count(QString::fromUtf8("Configuração gravada com sucesso!")), 5)
            << operador.Textos().join(" / ").toStdString();
    }
    // The parameters live in a global that outlasts the first program. Resetting them makes sure
    // that the values checked below were read from storage and are not left over in memory.
    ParametrosSistema = TParametrosSistema();
    TPrograma programa;
    ASSERT_TRUE(programa.Inicia());
    const TConfigNFE& lida = *ParametrosSistema.NF_Config;
    // The brand was chosen as Bematech and is read back in capitals.
    EXPECT_EQ(ParametrosSistema.ModeloGaveta, "BEMATECH");
    EXPECT_EQ(lida.LinhasFinalCupom, 3);
    EXPECT_DOUBLE_EQ(lida.MargemDanfe, 1.5);
    EXPECT_EQ(ParametrosSistema.MensagemFixa, "OBRIGADO PELA PREFERENCIA");
    EXPECT_EQ(lida.Imp_Forma, 2);
    EXPECT_EQ(lida.WSCep, 10);
    EXPECT_EQ(lida.ConfigEmail->SmtpHost, "smtp.mercadodemo.com.br");
    EXPECT_EQ(lida.ConfigEmail->SmtpPasswd, "s3nha-smtp");
}

TEST_F(ConfiguracaoTerminalDemo, PacoteComAssinaturaRuimERecusado)
{
    TServidorHttpTeste servidor;
    // The address is stored before the program starts, so the update asks the local test server.
    GravaValorInstalacao("ATUALIZACAO", "Endereco", servidor.Endereco() + "/");
    const auto serve = [&servidor](const QString& caminho, const QByteArray& dados) {
        TRespostaFalsa resposta;
        resposta.Corpo = dados;
        resposta.TipoConteudo = "application/octet-stream";
        servidor.Responde("GET", caminho, resposta);
    };
    serve("/AtualizaSys/AtualizaSys.ex_", "#!/bin/sh\n");
    // Both signatures have 64 bytes but are filler, so neither can match its file.
    serve("/AtualizaSys/AtualizaSys.ex_.sig", QByteArray(64, '\x01'));
    serve("/nfc/AtualizaNfc.pak", "pacote");
    serve("/nfc/AtualizaNfc.pak.sig", QByteArray(64, '\x02'));
    TPrograma programa;
    ASSERT_TRUE(programa.Inicia());
    // Drops the messages of the start, so that the check below sees only those of the update.
    operador.Limpa();
    NaConfiguracao([](TfmConfigSistema& janela) {
        janela.MostraPagina(QString::fromUtf8("Atualização"));
        janela.btDownload->click();
        // The button being enabled again right after the click shows that the attempt has ended
        // and can be repeated.
        EXPECT_TRUE(janela.btDownload->isEnabled());
    });
    EXPECT_TRUE(operador.Textos().contains("Não foi possivel atualizar o aplicativo!"))
        << operador.Textos().join(" / ").toStdString();
    // Two packages and their two signatures make four requests: everything was fetched, so the
    // refusal comes from checking the content and not from a failed download.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 4);
    EXPECT_TRUE(processos.iniciados.isEmpty());
    // The refused program must not be left in the home under its executable name either.
    EXPECT_FALSE(QFile::exists(home.Caminho() + "AtualizaSys.exe"));
    EXPECT_NE(FVendas, nullptr);
}

} // namespace
