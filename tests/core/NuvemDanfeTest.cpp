/*
 * Follows EnviaDanfeZap against test servers: the PDF is uploaded by FTP, then the cloud is logged
 * into and asked to send the public link. The fixture prepares the settings, the file and the
 * global sale data, and resets those globals afterwards. The tests make one step fail and look at
 * what the later steps received; the last one calls EnviaArquivoFTP directly.
 */
#include "core/EFalhaTransferencia.h"
#include "core/ServicosNuvem.h"
#include "core/TDMDados.h"

#include "tests/core/NuvemTeste.h"
#include "tests/fakes/ftp/TServidorFtpTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <QRegularExpression>

namespace {

using json = nlohmann::ordered_json;

class NuvemDanfe : public NuvemTeste {
protected:
    // `pdf` and `ftp` are initialised where they are declared, so they are ready before this body
    // uses them.
    NuvemDanfe()
    {
        GravaValorInstalacao("DANFE_FTP", "Host", ftp.Host());
        GravaValorInstalacao("DANFE_FTP", "PacoteCa", CertificadosTeste().CaCert);
        GravaValorInstalacao("DANFE_FTP", "Usuario", "norva");
        GravaValorInstalacao("DANFE_FTP", "Senha", "ftp-secreta");
        GravaValorInstalacao("DANFE_FTP", "EnderecoPublico", "https://danfe.loja.test");
        DadosEmitente.CNPJ = "12345678000195";
        SessaoVenda.iNota = 1000042;
        Interacao.nome = QString::fromUtf8("José da Silva");
        Interacao.telefone = "11987654321";
        home.EscreveArquivo("DANFE_PDF/chave-nfe.pdf", pdf);
        arquivo = home.Caminho() + "DANFE_PDF/chave-nfe.pdf";
        RespondeLogin(200, R"({"token":"tk-danfe"})");
        servidor.Responde("POST", "/api/norva/norvadanfes", RespostaNuvem(200, R"({"status":"enviado"})"));
    }
    ~NuvemDanfe() override
    {
        // These globals outlive the fixture, and the next test would otherwise start with this
        // sale.
        DadosEmitente = TDadosEmitente {};
        SessaoVenda.iNota = 0;
        LimpaInteracao();
    }

    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The CR LF, the zero and the 0xFF also reveal a transfer that alters bytes.
    const QByteArray pdf = QByteArray("%PDF-1.4\r\n\x00\xff", 12).repeated(100);
    TServidorFtpTeste ftp { TModoFtp::Tls };
    QString arquivo;
};

TEST_F(NuvemDanfe, PublicaComNomeImprevisivelEPedeOEnvio)
{
    DMDados->EnviaDanfeZap(arquivo);
    ASSERT_EQ(ftp.Gravados().size(), 1);
    const QString remoto = ftp.Gravados()[0];
    // The sale number is followed by 32 random-looking hex digits. The group keeps the file name,
    // which must reappear in the public link, there without `public_html`.
    const QRegularExpressionMatch nome
        = QRegularExpression("^public_html/norvanfe/12345678000195/(1000042-[0-9a-f]{32}\\.pdf)$").match(remoto);
    ASSERT_TRUE(nome.hasMatch()) << remoto.toStdString();
    EXPECT_EQ(ftp.Arquivo(remoto), pdf);

    ASSERT_EQ(Pedidos("/api/norva/norvadanfes"), 1);
    const TRequisicaoRecebida envio = servidor.Ultima();
    EXPECT_EQ(envio.Metodo, "POST");
    EXPECT_EQ(envio.TokenPortador(), "tk-danfe");
    const json corpo = json::parse(envio.Corpo.toStdString());
    std::vector<std::string> chaves;
    // ordered_json keeps the members as they came, so this checks their order as well as their
    // names.
    for (const auto& par : corpo.items())
        chaves.push_back(par.key());
    EXPECT_EQ(chaves, (std::vector<std::string> { "nome", "telefone", "mensagem", "danfe", "id_sessao" }));
    EXPECT_EQ(corpo["nome"], "José da Silva");
    EXPECT_EQ(corpo["telefone"], "11987654321");
    EXPECT_FALSE(corpo["mensagem"].get<std::string>().empty());
    EXPECT_EQ(
        QString::fromStdString(corpo["danfe"]), "https://danfe.loja.test/norvanfe/12345678000195/" + nome.captured(1));
    EXPECT_EQ(corpo["id_sessao"], "1000042");

    // The same sale published again gets another name.
    DMDados->EnviaDanfeZap(arquivo);
    ASSERT_EQ(ftp.Gravados().size(), 2);
    EXPECT_NE(ftp.Gravados()[1], remoto);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
    EXPECT_FALSE(LogContem("ftp-secreta"));
}

TEST_F(NuvemDanfe, SemArquivoOuSemUploadNadaVaiANuvem)
{
    DMDados->EnviaDanfeZap(home.Caminho() + "DANFE_PDF/outra.pdf");
    EXPECT_TRUE(ftp.Comandos().isEmpty());
    GravaValorInstalacao("DANFE_FTP", "Senha", "errada");
    // The rejected upload ends the work before the login, so the cloud gets no request at all.
    DMDados->EnviaDanfeZap(arquivo);
    EXPECT_TRUE(ftp.Gravados().isEmpty());
    EXPECT_EQ(servidor.QuantidadeRecebida(), 0);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST_F(NuvemDanfe, SemTokenNaoPedeOEnvioEOErroDoLoginSobe)
{
    RespondeLogin(401, "{}");
    DMDados->EnviaDanfeZap(arquivo);
    // The upload comes before the login, so the file is already on the server when the token is
    // refused.
    EXPECT_EQ(ftp.Gravados().size(), 1);
    EXPECT_EQ(Pedidos("/api/norva/norvadanfes"), 0);

    int porta = 0;
    {
        // The server closes at the end of this block, which leaves a port where nobody listens:
        // the login then fails to connect instead of being refused.
        TServidorHttpTeste fechado;
        porta = fechado.Porta();
    }
    GravaValorInstalacao("NUVEM", "EnderecoApi", "http://127.0.0.1:" + QString::number(porta));
    EXPECT_ANY_THROW(DMDados->EnviaDanfeZap(arquivo));
}

TEST_F(NuvemDanfe, EnviaArquivoFtpFalsoSemArquivoEExcecaoComOTexto)
{
    EXPECT_FALSE(EnviaArquivoFTP(ftp.Host(), "norva", "ftp-secreta", "a.pdf", home.Caminho() + "nada.pdf"));
    // A folder is treated like a file that does not exist: false, without an exception.
    EXPECT_FALSE(EnviaArquivoFTP(ftp.Host(), "norva", "ftp-secreta", "a.pdf", home.Caminho() + "DANFE_PDF"));
    EXPECT_TRUE(EnviaArquivoFTP(ftp.Host(), "norva", "ftp-secreta", "a.pdf", arquivo));
    EXPECT_EQ(ftp.Arquivo("a.pdf"), pdf);
    try {
        EnviaArquivoFTP(ftp.Host(), "norva", "errada", "b.pdf", arquivo);
        ADD_FAILURE() << "sem exceção";
    } catch (const EFalhaTransferencia& erro) {
        // 530 is the FTP reply for a failed login; the exception must carry the server's answer.
        EXPECT_TRUE(erro.Texto().contains("530")) << erro.Texto().toStdString();
    }
}

} // namespace
