// The consumer's mail of the sale's NFC-e, to the fake SMTP server over TLS: the body, the XML and
// the DANFE PDF attached, the settings of the store; a mail that fails is shown once and the caller
// goes on.

#include "core/TConfigEmail.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

#include "tests/fakes/smtp/TServidorSmtpTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString ChaveAmostra = "29181033657677000156650010001654399001654399";

QByteArray LeArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return arquivo.readAll();
}

// The report-form DANFE in the small: its PDF is the fixture file, written as the report names it.
class TDanfePdfFixo final : public TVEZuDFeDANFeReport {
public:
    TnfTipoImpressao TipoDANFE() const override { return TnfTipoImpressao::tiNFCe; }
    void ImprimirDANFE(const TNFe&) override { }
    void ImprimirDANFEPDF(const TNFe& NFe) override
    {
        arquivo_ = pasta_.filePath(NFe.procNFe().chNFe + "-nfe.pdf");
        QFile saida(arquivo_);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(LeArquivo(PastaFonte() + "tests/data/nfce/danfce-fixa.pdf"));
    }
    void ImprimirDANFEPDF(QByteArray& Stream, const TNFe&) override
    {
        Stream = LeArquivo(PastaFonte() + "tests/data/nfce/danfce-fixa.pdf");
    }
    QString ArquivoPDF() const override { return arquivo_; }

private:
    QTemporaryDir pasta_;
    QString arquivo_;
};

class EmailNfc : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        TBancoTerminalTeste::SetUp();
        GravaValorInstalacao("EMAIL", "PacoteCa", CertificadosTeste().CaCert);
        config->Empresa->Fantasia = "Mercado Demo";
        TConfigEmail& email = *config->ConfigEmail;
        email.SmtpHost = "127.0.0.1";
        email.SmtpPort = servidor.Porta();
        email.SmtpEmail = "nfe@loja.test";
        email.SmtpUser = "nfe@loja.test";
        email.SmtpPasswd = "smtp-secreta";
        email.TLS = true;
        email.NomeRemetente = "Mercado Demo";

        TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
        componente.Configuracoes().Arquivos().SetPathSalvar(home.Caminho() + "#NFC_XML/");
        componente.DANFE = &danfe;
        NotaFiscal& nota = componente.NotasFiscais().Add();
        ASSERT_TRUE(nota.LerXML(
            QString::fromUtf8(LeArquivo(PastaReferencia() + "samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml"))));
        nota.NFe().procNFe().chNFe = ChaveAmostra;
    }
    void TearDown() override
    {
        DMDados->AcNFC->DANFE = nullptr;
        TBancoTerminalTeste::TearDown();
    }

    TServidorSmtpTeste servidor { TModoSmtp::StartTls };
    TDanfePdfFixo danfe;
};

TEST_F(EmailNfc, NotaComXmlEDanfePdfSobTls)
{
    EXPECT_TRUE(DMNfce->EnviaEmail("cliente@exemplo.test"));
    EXPECT_TRUE(operadorUi.Textos().isEmpty()) << operadorUi.Textos().join(" | ").toStdString();
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TMensagemSmtpRecebida mensagem = servidor.Mensagens().first();
    EXPECT_TRUE(mensagem.Tls);
    EXPECT_EQ(mensagem.Usuario, "nfe@loja.test");
    EXPECT_EQ(mensagem.Para, QStringList { "cliente@exemplo.test" });
    EXPECT_EQ(mensagem.Cabecalho("From"), "Mercado Demo <nfe@loja.test>");
    EXPECT_EQ(mensagem.Cabecalho("Subject"), "Nota fiscal eletronica do consumidor");
    EXPECT_EQ(mensagem.Texto(),
        "Em anexo a nota fiscal eletronica do consumidor\r\nEmpresa.: Mercado Demo\r\n"
        "Chave NFC-e: "
            + ChaveAmostra);
    const QString id = ChaveAmostra;
    EXPECT_EQ(mensagem.NomesAnexos(), (QStringList { id + "-nfe.xml", id + "-nfe.pdf" }));
    const QList<TAnexoRecebido> anexos = mensagem.Anexos();
    EXPECT_TRUE(anexos.value(0).Dados.contains("<infNFe"));
    EXPECT_EQ(anexos.value(1).Dados, LeArquivo(PastaFonte() + "tests/data/nfce/danfce-fixa.pdf"));
    EXPECT_EQ(anexos.value(1).Tipo, "application/pdf");
}

// With the receipt printer's DANFCe (or none) linked, the report form writes the PDF of the mail:
// a real PDF of this document, in the terminal's private PDF folder; the link is given back.
TEST_F(EmailNfc, SemDanfeEmPdfOFormularioEscreveOPdfDoEmail)
{
    TVEZuNFe& componente = *DMDados->AcNFC;
    componente.DANFE = nullptr;
    EXPECT_TRUE(DMNfce->EnviaEmail("cliente@exemplo.test"));
    EXPECT_EQ(componente.DANFE, nullptr);
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TMensagemSmtpRecebida mensagem = servidor.Mensagens().first();
    EXPECT_EQ(mensagem.NomesAnexos(), (QStringList { ChaveAmostra + "-nfe.xml", ChaveAmostra + "-nfe.pdf" }));
    const QByteArray pdf = mensagem.Anexos().value(1).Dados;
    EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(16).toStdString();
    const QFileInfo pasta(PastaTerminal() + "pdf");
    EXPECT_EQ(pasta.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

// A server that refuses, a server without TLS, a store without a server: one message, false, and
// the password in neither the message nor the log.
TEST_F(EmailNfc, FalhaMostradaUmaVezESemSenha)
{
    struct TCaso {
        const char* Nome;
        std::function<void(TConfigEmail&)> Prepara;
    };
    TServidorSmtpTeste semTls(TModoSmtp::Simples);
    QStringList log;
    CapturaLog(&log);
    const QList<TCaso> casos {
        { "recusada", [&](TConfigEmail&) { servidor.RecusaMensagens(true); } },
        { "sem TLS", [&](TConfigEmail& email) { email.SmtpPort = semTls.Porta(); } },
        { "sem servidor", [&](TConfigEmail& email) { email.SmtpHost.clear(); } },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TConfigEmail antes = *config->ConfigEmail;
        caso.Prepara(*config->ConfigEmail);
        operadorUi.Limpa();
        EXPECT_FALSE(DMNfce->EnviaEmail("cliente@exemplo.test"));
        ASSERT_EQ(operadorUi.Textos().size(), 1);
        EXPECT_TRUE(operadorUi.Textos().first().startsWith("Falha ao enviar email!\r"));
        EXPECT_FALSE(operadorUi.Textos().first().contains("smtp-secreta"));
        *config->ConfigEmail = antes;
        servidor.RecusaMensagens(false);
    }
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
    EXPECT_TRUE(semTls.Mensagens().isEmpty());
    EXPECT_FALSE(semTls.Comandos().join('\n').contains("AUTH"));
    CapturaLog(nullptr);
    EXPECT_EQ(log.filter("Falha ao enviar email").size(), 3);
    EXPECT_FALSE(log.join('\n').contains("smtp-secreta"));
}

// A CF-e sale: its XML as "AD" + key and the extract of this CF-e as PDF, written in the SAT folder
// over whatever an earlier sale left there.
TEST_F(EmailNfc, CupomSatComOExtratoDaPastaSat)
{
    const QByteArray cfe = LeArquivo(PastaReferencia() + "samples/cfe/cfe-sat-0.08_venda_autorizada_sat-teste.xml");
    TVEZuSAT& sat = AcSAT();
    sat.CFe.Clear();
    sat.CFe.SetXMLString(cfe);
    const QString chave = sat.CFe.infCFe.ID;
    ASSERT_FALSE(chave.isEmpty());
    SessaoVenda.NFCE.MODO = TTipoNFC::SAT;
    const QByteArray antigo = LeArquivo(PastaFonte() + "tests/data/nfce/danfce-fixa.pdf");
    home.EscreveArquivo("#NFC_XML/SAT/ExtratoCFe.pdf", antigo);

    EXPECT_TRUE(DMNfce->EnviaEmail("cliente@exemplo.test"));
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TMensagemSmtpRecebida mensagem = servidor.Mensagens().first();
    EXPECT_EQ(mensagem.Cabecalho("Subject"), "Cupom fiscal eletronico");
    EXPECT_TRUE(mensagem.Texto().contains("Chave CF-e: " + chave));
    EXPECT_EQ(mensagem.NomesAnexos(), (QStringList { "AD" + chave + ".xml", "ExtratoCFe.pdf" }));
    const QByteArray pdf = mensagem.Anexos().value(1).Dados;
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_NE(pdf, antigo);

    // Where the extract cannot be written the mail is not sent incomplete: it fails, once, and the
    // sale goes on.
    QDir(home.Caminho() + "#NFC_XML/SAT").removeRecursively();
    home.EscreveArquivo("#NFC_XML/SAT", "não é uma pasta");
    operadorUi.Limpa();
    EXPECT_FALSE(DMNfce->EnviaEmail("cliente@exemplo.test"));
    EXPECT_EQ(operadorUi.Textos().size(), 1);
    EXPECT_EQ(servidor.Mensagens().size(), 1);
    QFile::remove(home.Caminho() + "#NFC_XML/SAT");
    sat.CFe.Clear();
}

} // namespace
