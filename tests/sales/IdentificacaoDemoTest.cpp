// The identification dialog of the demo terminal home taking the consumer from the loyalty key (the
// fake loyalty partner on loopback HTTPS), whose points are credited when the sale is issued, and
// from a finger read by the biometric program (a local socket playing it): a recognised consumer
// updated, a new finger filed under the consumer typed.

#include "tests/sales/DescontosDemoTeste.h"

#include "core/RegistrosCliente.h"
#include "platform/devices/TVorelFinger.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TBarraStatus.h"
#include "sales/TRecursosIdentificacaoVenda.h"
#include "sales/TfmIdentifica.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

class IdentificacaoDemo : public DescontosDemoTeste {
protected:
    void SetUp() override
    {
        DescontosDemoTeste::SetUp();
        DefineRecursosIdentificacao(&recursos);
    }
    void TearDown() override
    {
        DefineRecursosIdentificacao(nullptr);
        DescontosDemoTeste::TearDown();
    }
    QString Valor(const QString& sql)
    {
        QStringList valores;
        for (const QVariant& v : DMConnect->DBVenda->Consulta(sql).Linhas.value(0))
            valores << v.toString();
        return valores.join('|');
    }

    TRecursosIdentificacaoVenda recursos;
};

TEST_F(IdentificacaoDemo, AChaveDeFidelidadeIdentificaAVendaEOsPontosVemAoEmitir)
{
    TParceirosFalsos& falsos = Parceiros();
    falsos.ConsumidorFidelimax(R"({"cpf":"52998224725","nome":"MARIA","email":"maria@mail.test",)"
                               R"("telefone":"51999998888","data_nascimento":"1990-02-01T00:00:00",)"
                               R"("sexo":"F","CodigoResposta":100})");
    ParametrosSistema.AtivaFideliMax = true;
    ConsumidorFidelidade.TipoDocumento = "C";
    Registra("7891000100103"); // 24.90
    {
        TfmIdentifica dialogo(tela.get());
        dialogo.FormActivate();
        ASSERT_FALSE(dialogo.pnMax->isHidden());
        EXPECT_FALSE(dialogo.pnFidelidade->isHidden());
        EXPECT_EQ(dialogo.LabelChaveMax->text(), "CPF:");
        dialogo.edFidelimax->setText("529.982.247-25");
        dialogo.btMaxClick();
        EXPECT_TRUE(dialogo.pnMax->isHidden());
        EXPECT_EQ(dialogo.edCnpj->text(), "52998224725");
        EXPECT_EQ(dialogo.edRazao->text(), "MARIA");
        EXPECT_EQ(dialogo.edTelefone->text(), "51999998888");
        dialogo.bt01Click();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    // Nothing was changed: the programme is not asked to update the consumer.
    EXPECT_TRUE(falsos.Recebidas("/max/api/Integracao/AtualizarConsumidor").isEmpty());
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "52998224725");
    EXPECT_TRUE(ConsumidorFidelidade.Pontuar);

    tela->IniciaFechamento();
    PagaEmDinheiroEFecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    const auto pontos = Pontuacoes();
    ASSERT_EQ(pontos.size(), 1u);
    // The consumer of the key earns the points.
    EXPECT_EQ(pontos[0]["cpf"], "52998224725");
}

TEST_F(IdentificacaoDemo, UmaChaveQueOParceiroNaoAtendeDeixaDigitarODocumento)
{
    Parceiros();
    // Nobody listens at the partner's address.
    GravaValorInstalacao("FIDELIMAX", "Url", "https://127.0.0.1:1/max");
    ParametrosSistema.AtivaFideliMax = true;
    ConsumidorFidelidade.TipoDocumento = "C";
    Registra("7891000100103");
    TfmIdentifica dialogo(tela.get());
    dialogo.FormActivate();
    dialogo.edFidelimax->setText("529.982.247-25");
    dialogo.btMaxClick();
    EXPECT_TRUE(dialogo.pnMax->isHidden());
    EXPECT_TRUE(dialogo.edCnpj->text().isEmpty());
    dialogo.edCnpj->setText("52998224725");
    dialogo.bt01Click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "52998224725");
}

// The biometric program of the product family on its local socket: what it was posted, and its
// answers.
class ProgramaBiometrico {
public:
    ProgramaBiometrico()
    {
        QFile::remove(TVorelFinger::CaminhoPrograma());
        ouvindo = servidor.listen(TVorelFinger::CaminhoPrograma());
        QObject::connect(&servidor, &QLocalServer::newConnection, &servidor, [this] {
            conexao = servidor.nextPendingConnection();
            QObject::connect(conexao, &QLocalSocket::readyRead, conexao, [this] { recebido += conexao->readAll(); });
        });
    }
    // The codes posted so far (the handle left out), once at least `minimo` have come and nothing
    // more came for a moment (a loaded machine delivers late), or after 5 s.
    QStringList Codigos(int minimo = 1)
    {
        QElapsedTimer tempo;
        tempo.start();
        qsizetype visto = -1;
        QStringList codigos;
        while (tempo.elapsed() < 5000) {
            Espera(100);
            codigos.clear();
            for (const QString& linha : QString::fromUtf8(recebido).split('\n', Qt::SkipEmptyParts))
                codigos << linha.section(' ', 0, 0);
            if (codigos.size() >= minimo && recebido.size() == visto)
                break;
            visto = recebido.size();
        }
        return codigos;
    }
    void Responde(const QByteArray& linha)
    {
        Espera(50);
        ASSERT_NE(conexao, nullptr);
        conexao->write(linha + '\n');
        conexao->flush();
        Espera(200); // the dialog's answer handler runs on a loaded machine too
    }
    static void Espera(int ms)
    {
        QElapsedTimer tempo;
        tempo.start();
        while (tempo.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    bool ouvindo = false;
    QLocalServer servidor;
    QLocalSocket* conexao = nullptr;
    QByteArray recebido;
};

TEST_F(IdentificacaoDemo, ODedoReconhecidoPreencheOConsumidorEUmNovoEGravadoComOQueFoiDigitado)
{
    ParametrosSistema.Biometria = true;
    Sql("INSERT INTO enroll_consumidor (id, Documento, Nome, Endereco) VALUES (7, '52998224725', 'JOAO', "
        "'joao@mail.test')");
    ProgramaBiometrico programa;
    ASSERT_TRUE(programa.ouvindo);
    Registra("7891000100103");
    {
        TfmIdentifica dialogo(tela.get());
        EXPECT_FALSE(dialogo.btFinger->isHidden());
        dialogo.FormActivate();
        // The consumer page opens the reader on the consumers' index.
        EXPECT_EQ(programa.Codigos(), QStringList({ "716" }));
        EXPECT_EQ(dialogo.StatusBar->Texto(2), "Posicione o dedo no leitor");
        programa.Responde("2 7");
        EXPECT_EQ(dialogo.edCnpj->text(), "52998224725");
        EXPECT_EQ(dialogo.edRazao->text(), "JOAO");
        EXPECT_EQ(dialogo.edEnd->text(), "joao@mail.test");
        EXPECT_EQ(dialogo.StatusBar->Texto(2), "Qualidade ALTA | Será gravada!");
        // The operator corrects the name: the recognised consumer is updated.
        dialogo.edRazao->setFocus();
        dialogo.edRazao->selectAll();
        QTest::keyClicks(dialogo.edRazao, "JOAO SILVA");
        dialogo.bt01Click();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Valor("SELECT Documento, Nome FROM enroll_consumidor WHERE id = 7"), "52998224725|JOAO SILVA");
    // Closing the dialog closed the reader.
    EXPECT_EQ(programa.Codigos().last(), "721");

    // A finger that matched nobody, of medium quality, is filed under the consumer typed.
    programa.recebido.clear();
    TfmIdentifica outro(tela.get());
    outro.FormActivate();
    // F8 opens the reader again.
    QTest::keyClick(outro.edCnpj, Qt::Key_F8);
    programa.Responde("1 0");
    EXPECT_EQ(outro.StatusBar->Texto(2), "Qualidade MEDIA | Será gravada!");
    outro.edCnpj->setText("11144477735");
    outro.edRazao->setText("ANA");
    outro.bt01Click();
    EXPECT_EQ(Valor("SELECT documento, nome FROM enroll_tmp"), "11144477735|ANA");
    EXPECT_EQ(programa.Codigos(4), QStringList({ "716", "716", "723", "721" }));
}

} // namespace
