// The terminal settings window: each "Salvar" writes what the next start reads (Norva.ini read back
// by the start-up's reader, nfe_cfg read back by the fiscal configuration), placeholders and an
// emptied message keep the former values, the scale page's reading, speed code and detection, and
// the pages shown by the store's state.

#include "tests/sales/CupomBancoTeste.h"

#include "platform/os/ConfigInstalacao.h"
#include "core/ArquivosIni.h"
#include "core/RegistrosPagamento.h"
#include "core/SegredosGuardados.h"
#include "core/TConfigEmail.h"
#include "platform/maker/NorvaBal.h"
#include "platform/os/TIniFile.h"
#include "sales/ConfiguracaoNorvaIni.h"
#include "sales/TfmConfigSistema.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// A scale answering from a script, one answer per reading ("" when the script ran out).
class TBalancaRoteirizada final : public TBalanca {
public:
    QString LeBalanca() override
    {
        ++leituras;
        return respostas.isEmpty() ? QString() : respostas.takeFirst();
    }
    void EnviaPcoBal(double preco) override { precos << preco; }
    void FinalizaBalanca() override { }
    QStringList respostas;
    QList<double> precos;
    int leituras = 0;
};

// The window is built last in SetUp and destroyed first in TearDown: what it shows on opening
// comes from the database row, the parameters and the scale prepared before it.
class ConfigSistema : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        TBancoVendasTeste::SetUp();
        // The installation's key, with which the SMTP password is stored.
        ASSERT_TRUE(GravaValorInstalacao("SEGREDOS", "Chave", QString(64, 'a')));
        // ConfigPense is a global that the settings test changes, so its former content is kept
        // here and put back in TearDown; otherwise the change would reach the tests that run
        // afterwards.
        pense_ = ConfigPense;
        banco->Execute("INSERT INTO nfe_cfg (cnpj, imp_forma, imp_modelo, imp_offline) VALUES ('11.222.333/0001-81', "
                       "0, 0, 0)");
        // Set before the window exists: the first test expects the printer list to open at COM1
        // and the brand list at "Epson", matched to "EPSON" in spite of the letter case.
        config->Impressora_Danfe = "COM1";
        ParametrosSistema.ModeloGaveta = "EPSON";
        ParametrosSistema.PortaGaveta = "COMPARTILHADA";
        ParametrosSistema.MensagemFixa = "VOLTE SEMPRE";
        // Only the address of a fixture member is handed over, so TearDown must replace it with
        // nullptr before the fixture is destroyed, or a dangling pointer would stay behind.
        DefineBalanca(&balanca);
        janela = std::make_unique<TfmConfigSistema>();
    }
    void TearDown() override
    {
        janela.reset();
        DefineBalanca(nullptr);
        ConfigPense = pense_;
        TBancoVendasTeste::TearDown();
    }
    // The "<ausente>" default tells a key that was never written from one saved with an empty
    // value.
    QString Ini(const char* secao, const char* chave) { return LeValorIni("Norva.ini", secao, chave, "<ausente>"); }
    // Norva.ini as the next start reads it.
    std::unique_ptr<TConfigNFE> Relido()
    {
        // Read into a new object, not into the fixture's config, so a value the window changed
        // only in memory cannot pass for one saved in the file. The reader also fills globals such
        // as ConfigPense, and one test calls this for that effect alone.
        auto relido = std::make_unique<TConfigNFE>();
        TIniFile ini(PastaPrograma() + "Norva.ini");
        LeNorvaIni(ini, *relido);
        return relido;
    }

    TBalancaRoteirizada balanca;
    std::unique_ptr<TfmConfigSistema> janela;

private:
    TConfigPense pense_;
};

// The prompt's own text must not reach the file: ImpressoraDanfe stays COM1 although entry 0 is
// selected, while the brand, the port and both check boxes of the same save are written.
TEST_F(ConfigSistema, ImpressoraMantemOQueAindaMostraOTextoDeEscolha)
{
    EXPECT_EQ(janela->ListMarcas->currentText(), "Epson");
    EXPECT_EQ(janela->ListPrinter->currentText(), "COM1");
    janela->ListPrinter->setCurrentIndex(0); // "Escolha uma impressora instalada"
    janela->ListMarcas->setCurrentText("Bematech");
    janela->ListPorta->setEditText("COM3");
    janela->ckEscPos->setChecked(true);
    janela->ckGaveta->setChecked(true);
    janela->SalvarImpressoraClick();
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Configuração gravada com sucesso!") });
    EXPECT_EQ(Ini("NFC", "ImpressoraDanfe"), "COM1");
    EXPECT_EQ(Ini("GAVETA", "Modelo"), "Bematech");
    EXPECT_EQ(Ini("GAVETA", "Porta"), "COM3");
    EXPECT_EQ(Ini("GAVETA", "Ativo"), "Sim");
    EXPECT_EQ(Ini("NFC", "ImpressaoDireta"), "Sim");
    const auto relido = Relido();
    EXPECT_EQ(relido->Impressora_Danfe, "COM1");
    EXPECT_TRUE(relido->Impressao_Esc_Pos);
    // The file keeps the brand as the list spells it ("Bematech"), but the running parameters hold
    // it in upper case.
    EXPECT_EQ(ParametrosSistema.ModeloGaveta, "BEMATECH");
    EXPECT_TRUE(ParametrosSistema.Gaveta);
}

TEST_F(ConfigSistema, AjustesLidosDeVoltaNoProximoInicio)
{
    janela->edAvanco->setValue(3);
    janela->edLinhasItem->setValue(12);
    janela->edMargem->setValue(1.5);
    janela->edResolucao->setValue(280);
    janela->edTamQrCode->setValue(4);
    janela->edMsgFixa->setText("   "); // only blanks: the former message stays
    janela->ckImprimeBarras->setChecked(true);
    janela->ckDuasVias->setChecked(true);
    janela->SalvarAjustesClick();
    // The margin is written with a decimal comma, so the reader has to turn "1,5" back into 1.5;
    // the check on MargemDanfe below covers that half of the way.
    EXPECT_EQ(Ini("NFC", "MargemDanfe"), "1,5");
    EXPECT_EQ(Ini("NFC", "MensagemFixa"), "VOLTE SEMPRE");
    const auto relido = Relido();
    EXPECT_EQ(relido->LinhasFinalCupom, 3);
    EXPECT_EQ(relido->LinhasEntreItens, 12);
    EXPECT_DOUBLE_EQ(relido->MargemDanfe, 1.5);
    EXPECT_EQ(relido->ResolucaoDanfe, 280);
    EXPECT_EQ(relido->TamanhoQrCode, 4);
    EXPECT_TRUE(relido->ImprimirBarras);
    EXPECT_TRUE(relido->ComprovanteDuasVias);
    EXPECT_EQ(ParametrosSistema.MensagemFixa, "VOLTE SEMPRE");

    janela->ComboCep->setCurrentIndex(10); // ViaCep
    janela->SalvarCepClick();
    // The entry's position is itself the saved number (entry 10 is read back as WSCep 10), so
    // reordering the list would change what files already saved mean.
    EXPECT_EQ(Relido()->WSCep, 10);
    janela->ckPixAvulso->setChecked(true);
    // The expectations compare the whole list of messages, so those of the earlier saves have to
    // go first.
    operadorUi.Limpa();
    janela->SalvarOutrasClick();
    EXPECT_EQ(
        operadorUi.Textos(), QStringList { QString::fromUtf8("Reinicie o Norva para atualizar a configuração!") });
    // Cleared in memory so that only the value read from the file can make it true again; the
    // object Relido returns is not needed here.
    ConfigPense.Avulso = false;
    Relido();
    EXPECT_TRUE(ConfigPense.Avulso);
}

TEST_F(ConfigSistema, ModoDeImpressaoEEmailNaTabelaFiscal)
{
    // The id of the checked button is what gets stored: 1, 1 and 2 come back from the three
    // columns, and 4 from the ini key.
    janela->gbImp_Forma->button(1)->setChecked(true);
    janela->gbImp_Modelo->button(1)->setChecked(true);
    janela->gbImp_Offline->button(2)->setChecked(true);
    janela->rgPadraoDoc->button(4)->setChecked(true);
    janela->SalvarModoImpressaoClick();
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Configuração gravada com sucesso!") });
    const auto linha = banco->Consulta("SELECT imp_forma, imp_modelo, imp_offline FROM nfe_cfg").Linhas.value(0);
    EXPECT_EQ(linha.value(0).toInt(), 1);
    EXPECT_EQ(linha.value(1).toInt(), 1);
    EXPECT_EQ(linha.value(2).toInt(), 2);
    EXPECT_EQ(Ini("NFC", "MetodoContingenciaSat"), "4");

    janela->edSmtp->setText("smtp.loja.com.br");
    janela->edEmail->setText("nfce@loja.com.br");
    janela->edUser->setText("nfce");
    janela->edSenha->setText("s3nha");
    janela->edPorta->setText("587");
    janela->ckTLS->setChecked(true);
    operadorUi.Limpa();
    janela->SalvarEmailClick();
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Configuração gravada com sucesso!") });
    const auto email
        = banco->Consulta("SELECT server_smtp, psmail, porta_email, chk_ssl, chk_tls FROM nfe_cfg").Linhas.value(0);
    EXPECT_EQ(email.value(0).toString(), "smtp.loja.com.br");
    // The stored text must not contain the typed password, yet must decode to it with the key that
    // SetUp placed in the installation's settings.
    EXPECT_FALSE(email.value(1).toString().contains("s3nha"));
    EXPECT_EQ(DecodificaSenha(email.value(1).toString()), "s3nha");
    EXPECT_EQ(email.value(2).toInt(), 587);
    // Check boxes are kept as 'F' and 'T'; SSL was not ticked in this test.
    EXPECT_EQ(email.value(3).toString(), "F");
    EXPECT_EQ(email.value(4).toString(), "T");

    // A write that fails is not reported as saved; the SAT method still goes to Norva.ini.
    banco->Execute("DROP TABLE nfe_cfg");
    // A different method from the 4 saved above, so the last expectation cannot be met by the
    // earlier write.
    janela->rgPadraoDoc->button(2)->setChecked(true);
    operadorUi.Limpa();
    janela->SalvarModoImpressaoClick();
    EXPECT_FALSE(operadorUi.Textos().contains(QString::fromUtf8("Configuração gravada com sucesso!")));
    EXPECT_EQ(Ini("NFC", "MetodoContingenciaSat"), "2");
}

TEST_F(ConfigSistema, LeituraDaBalanca)
{
    janela->ListPortaBal->clear();
    janela->ListPortaBal->addItems({ "COM1", "COM3" });
    // With no port selected the reading returns false and asks for the settings.
    janela->ListPortaBal->setCurrentIndex(-1);
    EXPECT_FALSE(janela->LerPesoBalanca(true));
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Escolha as configurações!") });
    janela->ListPortaBal->setCurrentIndex(1);
    janela->ListSpeed->setCurrentText("9600");
    const struct {
        const char* Resposta;
        bool Leu;
        const char* Mensagem;
    } casos[] = {
        { "0", false, "Não há produto na balança!" },
        { "IIIII", false, "O Peso não está estável!" },
        { " 1500 ", true, nullptr },
    };
    // The list ends with the accepted answer, because the weight and the ini keys checked after
    // the loop are those left by its last pass.
    for (const auto& caso : casos) {
        balanca.respostas = { caso.Resposta };
        operadorUi.Limpa();
        EXPECT_EQ(janela->LerPesoBalanca(true), caso.Leu) << caso.Resposta;
        EXPECT_EQ(
            operadorUi.Textos(), caso.Mensagem ? QStringList { QString::fromUtf8(caso.Mensagem) } : QStringList());
    }
    // The blanks around the answer are dropped and 1500 is shown as thousandths, with a decimal
    // comma: "1,500".
    EXPECT_EQ(janela->edPeso->text(), "1,500");
    // The number in the port's name is saved, not its position: COM3 is entry 1 of the list and
    // gives "3". The speed is saved as a code, 6 for 9600.
    EXPECT_EQ(Ini("BALANCA", "Porta"), "3");
    EXPECT_EQ(Ini("BALANCA", "Velocidade"), "6");
    janela->EnviaPrecoClick();
    // The test enters no price; the click alone sends 7.77, and just once.
    EXPECT_EQ(balanca.precos, QList<double> { 7.77 });
}

TEST_F(ConfigSistema, DetectarTentaCadaPortaComCadaVelocidade)
{
    janela->ListPortaBal->clear();
    janela->ListPortaBal->addItems({ "COM1", "COM2" });
    janela->DetectarClick();
    // Two ports with six speeds each make twelve tries. The script is empty, so each one gets ""
    // and the search runs to its end.
    EXPECT_EQ(balanca.leituras, 12);
    EXPECT_FALSE(operadorUi.Textos().contains(QString::fromUtf8("Configuração detectada!")));
    // The button has to come back after a failed search too, or the operator could not try again.
    EXPECT_TRUE(janela->btDetectar->isEnabled());
    // The eighth try (the second port at 2400) reads a weight.
    balanca.leituras = 0;
    balanca.respostas = { "", "", "", "", "", "", "", "750" };
    operadorUi.Limpa();
    janela->DetectarClick();
    // The seven empty answers use up the six speeds of COM1 and the first of COM2. The search
    // stops at the first weight instead of going on to twelve.
    EXPECT_EQ(balanca.leituras, 8);
    EXPECT_EQ(operadorUi.Textos().last(), QString::fromUtf8("Configuração detectada!"));
    EXPECT_EQ(Ini("BALANCA", "Porta"), "2");
    EXPECT_EQ(Ini("BALANCA", "Velocidade"), "4");
    janela->ListPortaBal->clear();
    operadorUi.Limpa();
    janela->DetectarClick();
    EXPECT_EQ(operadorUi.Textos().last(), QStringLiteral("Não Existe portas instaladas"));
}

TEST_F(ConfigSistema, PaginasPeloEstadoDaLoja)
{
    // Walks the tabs the control still holds, so a page has to be taken out of it, not merely
    // disabled, to be missing from this list.
    const auto paginas = [](const TfmConfigSistema& form) {
        QStringList titulos;
        for (int i = 0; i < form.PageControl->count(); ++i)
            titulos << form.PageControl->tabText(i);
        return titulos;
    };
    EXPECT_FALSE(paginas(*janela).contains("S@T"));
    // isHidden and not isVisible: the window is never shown in the test, and a widget inside an
    // unshown window is not visible whatever its own setting.
    EXPECT_TRUE(janela->btCertificado->isHidden());
    // The state is defined before each new window is built, since the pages are checked right
    // after construction. Both presence and absence are compared: SP alone gets the S@T page, AM
    // and CE the certificate button, MG neither.
    for (const char* uf : { "SP", "AM", "CE", "MG" }) {
        DefineUf(uf);
        TfmConfigSistema outra;
        EXPECT_EQ(paginas(outra).contains("S@T"), QLatin1String(uf) == QLatin1String("SP")) << uf;
        EXPECT_EQ(!outra.btCertificado->isHidden(),
            QLatin1String(uf) == QLatin1String("AM") || QLatin1String(uf) == QLatin1String("CE"))
            << uf;
    }
    // The forced update: the button disabled, the gauge at 5 and the update under way in 2000 ms.
    SessaoVenda.ForcaAtualizacao = true;
    janela->MostraPagina(QString::fromUtf8("Atualização"));
    EXPECT_EQ(janela->PageControl->currentWidget(), janela->tsAtualizacao);
    EXPECT_FALSE(janela->btDownload->isEnabled());
    EXPECT_EQ(janela->Gauge->value(), 5);
    EXPECT_TRUE(janela->tmAtualiza->isActive());
    EXPECT_EQ(janela->tmAtualiza->interval(), 2000);
    // Stopped before the 2000 ms pass, so the update itself does not start from the test.
    janela->tmAtualiza->stop();
}

} // namespace
