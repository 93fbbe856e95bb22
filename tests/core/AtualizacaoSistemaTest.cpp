// The program's update from a loopback update server: the updater and the package run only when
// their signatures, made with openssl as the maker signs them, verify with the key the update
// trusts; a bad, missing or foreign signature refuses the update and leaves nothing to run.

#include "core/TAtualizacaoSistema.h"

#include "core/ArquivosIni.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Processos.h"
#include "platform/security/AssinaturaPacote.h"
#include "resources/RecursosAtualizacao.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A key pair of the test and signatures made with it by openssl (pkeyutl -sign -rawin).
class TChaveTeste {
public:
    // Makes a fresh Ed25519 pair in a temporary folder that goes away with the object, so two
    // TChaveTeste objects never share a key. The openssl program must be on the path for this.
    TChaveTeste()
    {
        Roda({ "genpkey", "-algorithm", "ED25519", "-out", Caminho("chave.pem") });
        Roda({ "pkey", "-in", Caminho("chave.pem"), "-pubout", "-out", Caminho("publica.pem") });
    }
    QByteArray Publica() const { return Le("publica.pem"); }
    // Overwrites the same two files on each call, so the signature is read back before the next
    // one is made. The data file is closed before openssl starts; otherwise bytes still in Qt's
    // buffer could be left out of what is signed.
    QByteArray Assina(const QByteArray& dados) const
    {
        QFile arquivo(Caminho("dados"));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(dados);
        arquivo.close();
        Roda({ "pkeyutl", "-sign", "-rawin", "-inkey", Caminho("chave.pem"), "-in", Caminho("dados"), "-out",
            Caminho("dados.sig") });
        return Le("dados.sig");
    }

private:
    QString Caminho(const char* nome) const { return pasta_.filePath(QLatin1String(nome)); }
    QByteArray Le(const char* nome) const
    {
        QFile arquivo(Caminho(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome;
        return arquivo.readAll();
    }
    // The ASSERT macros leave this method but not its caller: after a failed openssl run the test
    // is marked as failed and goes on, and Le then reports the file that was not made.
    void Roda(const QStringList& argumentos) const
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), argumentos);
        ASSERT_TRUE(openssl.waitForFinished(10000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }
    QTemporaryDir pasta_;
};

// Takes the place of the system's process manager: it reports two fixed running programs, notes
// which pids are ended and which programs are started, and touches no real process. Setting inicia
// to false plays an updater that cannot be started.
class TProcessosGravados final : public TGerenciadorProcessos {
public:
    QList<TProcessoSistema> Processos() override
    {
        return { { 11, QStringLiteral("NorvaNfcStatus"), {} }, { 12, QStringLiteral("NorvaNFCPendente"), {} } };
    }
    bool Encerra(qint64 pid) override
    {
        encerrados << pid;
        return true;
    }
    bool Inicia(const QString& programa, const QStringList&) override
    {
        iniciados << programa;
        return inicia;
    }
    QList<qint64> encerrados;
    QStringList iniciados;
    bool inicia = true;
};

// Joins a loopback server, a scripted operator and the recorded process manager around one update.
// SetUp publishes a valid updater and package signed by maker, so a test only has to spoil the
// part it is about.
class AtualizacaoSistema : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineGerenciadorProcessos(&processos);
        GravaValorInstalacao("ATUALIZACAO", "Endereco", servidor.Endereco() + "/atualizacao");
        // The store's state decides which services the updater's ini lists: with CE the SAT
        // service is there, with MG it is not.
        empresa.Endereco->UF = "CE";
        SessaoVenda.Empresa = &empresa;
        Publica("AtualizaSys/AtualizaSys.ex_", "#!/bin/sh\necho atualizador\n", maker);
        Publica("nfc/AtualizaNfc.pak", "pacote da versao nova", maker);
    }
    void TearDown() override
    {
        // Both globals point at members of this fixture, so they are cleared before those members
        // are destroyed and cannot reach into the next test.
        SessaoVenda.Empresa = nullptr;
        DefineGerenciadorProcessos(nullptr);
    }
    // The file and its signature made with that key.
    void Publica(const QString& caminho, const QByteArray& dados, const TChaveTeste& chave)
    {
        Serve(caminho, dados);
        Serve(caminho + ".sig", chave.Assina(dados));
    }
    void Serve(const QString& caminho, const QByteArray& dados, int status = 200)
    {
        TRespostaFalsa resposta;
        resposta.Status = status;
        resposta.Corpo = dados;
        resposta.TipoConteudo = "application/octet-stream";
        servidor.Responde("GET", "/atualizacao/" + caminho, resposta);
    }
    bool Atualiza(TAtualizacaoSistema atualizacao)
    {
        // The shutdown callback is replaced by a counter, so an update that succeeds does not end
        // the test process and the number of shutdowns can be checked.
        atualizacao.EncerraPrograma = [this] { ++encerramentos; };
        return atualizacao.Executa();
    }
    QString Arquivo(const char* nome) const { return PastaPrograma() + QLatin1String(nome); }
    // The update was refused: the box said so and nothing downloaded is left to run.
    void Recusada()
    {
        // The whole list of texts is compared, so the operator must be cleared before each further
        // attempt in a test. The shutdown count is never reset either, which means this check fits
        // only tests where no update has succeeded yet.
        EXPECT_EQ(operador.Textos(), QStringList { "Não foi possivel atualizar o aplicativo!" });
        EXPECT_TRUE(processos.iniciados.isEmpty());
        EXPECT_EQ(encerramentos, 0);
        for (const char* nome : { "AtualizaSys.exe", "AtualizaSys.ex_", "AtualizaNfc.pak", "AtualizaNfc.pak.sig" })
            EXPECT_FALSE(QFile::exists(Arquivo(nome))) << nome;
    }

    TPastaTesteTerminal home;
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 21), QTime(10, 0)) };
    TOperadorRoteirizado operador;
    TServidorHttpTeste servidor;
    TProcessosGravados processos;
    TEmpresa empresa;
    TChaveTeste maker;
    int encerramentos = 0;
};

TEST_F(AtualizacaoSistema, PacotesAssinadosRodamOAtualizador)
{
    ASSERT_TRUE(Atualiza(TAtualizacaoSistema(maker.Publica())));
    EXPECT_EQ(processos.iniciados, QStringList { Arquivo("AtualizaSys.exe") });
    EXPECT_TRUE(QFileInfo(Arquivo("AtualizaSys.exe")).isExecutable());
    EXPECT_EQ(processos.encerrados, QList<qint64>({ 11, 12 }));
    EXPECT_EQ(encerramentos, 1);
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, "MensagemTimer");
    const QString ini = Arquivo("AtualizaSys.ini");
    EXPECT_EQ(LeValorIni(ini, "Atualizacao", "Classe", ""), "TFVendas");
    EXPECT_EQ(LeValorIni(ini, "Atualizacao", "Pacote", ""), "AtualizaNfc.pak");
    EXPECT_EQ(LeValorIni(ini, "Atualizacao", "NomeExe", ""), "NorvaNFC.exe");
    EXPECT_EQ(LeValorIni(ini, "SERVICOS", "SRV0", ""), "NorvaStatus;NorvaNfcStatus.exe;True");
    EXPECT_EQ(LeValorIni(ini, "SERVICOS", "SRV1", ""), "NorvaSat;SrvNorvaSat.exe;False");

    // A forced update asks nothing; a store in MG has no SAT service for the updater.
    operador.Limpa();
    empresa.Endereco->UF = "MG";
    TAtualizacaoSistema forcada(maker.Publica());
    forcada.Forcada = true;
    ASSERT_TRUE(Atualiza(std::move(forcada)));
    EXPECT_TRUE(operador.Pedidos().isEmpty());
    // The first run wrote SRV1 into this same ini, so its absence here shows that a later update
    // does not keep service entries from an earlier one.
    EXPECT_EQ(LeValorIni(ini, "SERVICOS", "SRV1", "<ausente>"), "<ausente>");
}

TEST_F(AtualizacaoSistema, AssinaturaRuimRecusaAAtualizacao)
{
    TChaveTeste outra;
    // In the last case the false signature has 64 bytes, the right length for Ed25519, so it has
    // to be refused by the verification itself and not by its size.
    const struct {
        const char* Caso;
        std::function<void()> Prepara;
    } casos[] = {
        { "package signed with another key", [&] { Publica("nfc/AtualizaNfc.pak", "pacote da versao nova", outra); } },
        { "package changed after signing",
            [&] {
                Publica("nfc/AtualizaNfc.pak", "pacote da versao nova", maker);
                // Serving the body alone keeps the .sig of the line above, which was made for the
                // earlier bytes and no longer fits.
                Serve("nfc/AtualizaNfc.pak", "pacote com outra coisa");
            } },
        { "updater signed with another key",
            [&] { Publica("AtualizaSys/AtualizaSys.ex_", "#!/bin/sh\necho outro\n", outra); } },
        { "no signature of the package", [&] { Serve("nfc/AtualizaNfc.pak.sig", "", 404); } },
        { "a signature that is no signature", [&] { Serve("nfc/AtualizaNfc.pak.sig", QByteArray(64, 'x')); } },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // The server keeps its answers from one case to the next, so both files are published
        // again with good signatures first. Without this the 404 of one case would still be there
        // in the following one and hide what that case tests.
        Publica("AtualizaSys/AtualizaSys.ex_", "#!/bin/sh\necho atualizador\n", maker);
        Publica("nfc/AtualizaNfc.pak", "pacote da versao nova", maker);
        caso.Prepara();
        operador.Limpa();
        EXPECT_FALSE(Atualiza(TAtualizacaoSistema(maker.Publica())));
        Recusada();
    }
}

TEST_F(AtualizacaoSistema, SoAChaveQueOProgramaCarregaValeParaElePorPadrao)
{
    // Packages signed by anyone but the maker are refused by the program's own key.
    EXPECT_FALSE(Atualiza(TAtualizacaoSistema()));
    Recusada();
    EXPECT_TRUE(ChaveAtualizacaoPrograma().startsWith("-----BEGIN PUBLIC KEY-----"));
}

TEST_F(AtualizacaoSistema, SemServidorOuSemOAtualizadorIniciar)
{
    GravaValorInstalacao("ATUALIZACAO", "Endereco", "");
    EXPECT_FALSE(Atualiza(TAtualizacaoSistema(maker.Publica())));
    Recusada();
    // With an empty address the update gives up before any request goes out, yet the operator sees
    // the same refusal text.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 0);

    // SetUp writes the address without the final slash; here it has one, and the published paths
    // must still be found. The update then gets as far as starting the updater, which inicia makes
    // fail.
    GravaValorInstalacao("ATUALIZACAO", "Endereco", servidor.Endereco() + "/atualizacao/");
    processos.inicia = false;
    operador.Limpa();
    EXPECT_FALSE(Atualiza(TAtualizacaoSistema(maker.Publica())));
    // A failed start has its own text, different from the refusal. Only the last text is compared
    // because the MensagemTimer box of an unforced update may come before it.
    EXPECT_EQ(operador.Textos().last(), "Falha ao atualizar o aplicativo!");
    EXPECT_EQ(encerramentos, 0);
}

TEST(AssinaturaPacote, SoEd25519ComAssinaturaDe64Bytes)
{
    TChaveTeste chave;
    const QByteArray dados = "dados";
    const QByteArray assinatura = chave.Assina(dados);
    EXPECT_TRUE(VerificaAssinaturaPacote(dados, assinatura, chave.Publica()));
    EXPECT_FALSE(VerificaAssinaturaPacote(dados + "!", assinatura, chave.Publica()));
    // A valid signature cut to 63 bytes is refused, and text that is no PEM key gives false
    // instead of an error.
    EXPECT_FALSE(VerificaAssinaturaPacote(dados, assinatura.left(63), chave.Publica()));
    EXPECT_FALSE(VerificaAssinaturaPacote(dados, assinatura, "nao e uma chave"));
    // An RSA key is not the update's kind of key.
    QTemporaryDir pasta;
    QProcess openssl;
    openssl.start("openssl",
        { "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024", "-out", pasta.filePath("rsa.pem") });
    ASSERT_TRUE(openssl.waitForFinished(20000));
    openssl.start("openssl", { "pkey", "-in", pasta.filePath("rsa.pem"), "-pubout" });
    ASSERT_TRUE(openssl.waitForFinished(10000));
    EXPECT_FALSE(VerificaAssinaturaPacote(dados, assinatura, openssl.readAllStandardOutput()));
}

} // namespace
