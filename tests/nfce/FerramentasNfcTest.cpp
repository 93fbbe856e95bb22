// The fiscal tools window against the fake tax authority and a fake SMTP server: the lookup by
// series and number, the repair of a key the authority knows under the other emission type (539)
// and "Atualizar Dados" with the repaired document checked by xmlsec1, the voiding of a range (102,
// then 563 for the same range) behind its authorisation, and the month's export in zip parts, each
// part mailed, with the entries of each part listed by unzip.

#include "core/TConfigEmail.h"
#include "nfce/ArquivoZipPartes.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfcTools.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"

#include "tests/fakes/smtp/TServidorSmtpTeste.h"
#include "tests/nfce/AmbienteFiscalSefazTeste.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The operator is played by a rule that answers each dialog by window name, so a test drives the
// tools window by calling its click methods and then reads the collected texts. What the
// authorisation dialog returns comes from a field, which lets one test be refused and then
// accepted without replacing the rule.
class FerramentasNfc : public TAmbienteFiscalSefaz {
protected:
    void SetUp() override
    {
        TAmbienteFiscalSefaz::SetUp();
        // Capturing this makes the rule read the field at the moment a dialog opens, so an
        // assignment between two clicks takes effect on the next one. Message boxes get Yes; a
        // window not named here gets OK with no text.
        operadorUi.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, autorizador };
            if (p.Janela == QLatin1String("MensagemBox"))
                return TRespostaOperador { mrYes, {} };
            return TRespostaOperador { mrOk, {} };
        });
    }

    // Looks for a fragment among the texts gathered since the last Limpa(), so a message from an
    // earlier click still counts. Clear the texts first when a later click must be shown to say,
    // or not to say, the same thing.
    bool Disse(const QString& texto) const { return !operadorUi.Textos().filter(texto).isEmpty(); }
    QString Todos() const { return operadorUi.Textos().join(" | "); }

    QString autorizador = QStringLiteral("2\n4321");
};

TEST_F(FerramentasNfc, ConsultaPorSerieENumeroOuCodigo)
{
    const QString chave = AutorizaNaSefaz(95);
    const int cupom = InsereVenda(95, chave);
    ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, chave, sefaz.NFeProc(chave), "C", "P", "", 1, 0));
    TfmNfcTools fm;
    EXPECT_EQ(fm.edSerie->text(), "1");
    // One field takes either the document number or the sale code; both must lead to the same
    // document, so the heading shows 95 even when the sale code was typed.
    for (const QString& digitado : { QStringLiteral("95"), QString::number(cupom) }) {
        fm.edNumero->setText(digitado);
        fm.btConsultaClick();
        EXPECT_EQ(fm.lbCabecalho->text(), "NFC: 95  Série: 1") << digitado.toStdString();
        EXPECT_EQ(fm.lbChave->text(), chave);
        EXPECT_EQ(fm.lbSituacao->text(), "C");
        EXPECT_TRUE(fm.btSefaz->isHidden()); // it has its protocol
    }
    fm.edNumero->setText("96");
    fm.btConsultaClick();
    EXPECT_TRUE(Disse("Nota não encontrada!"));
}

// The till stored the number off line (emission type 9) while the authority authorised it on line:
// the query of the stored key answers 539, the repaired key 100, and the repaired document is
// stored signed again, with the protocol, under the key of its own fields.
TEST_F(FerramentasNfc, ChaveReparadaDe539ReassinadaConferidaEGravada)
{
    const QString chave1 = AutorizaNaSefaz(97);
    NotaFiscal& off = NovaNota(97, TnfTipoEmissao::teOffLine);
    off.NFe().Ide.dhCont = QDateTime();
    off.NFe().Ide.xJust.clear();
    off.Assinar();
    const QString xml9 = off.XMLAssinado();
    const QString chave9 = off.NumID();
    // Precondition of the repair: apart from what the emission type changes, both keys describe
    // the same document. If the number or series differed, the repaired key would miss the one the
    // authority holds.
    ASSERT_EQ(TDMNfce::ChaveNfeOfToChaveNfeOn(chave9), chave1);
    // Empties the shared component, so that the document found in it later is the one the window
    // loaded. The XML and the key were copied out above because the reference to the note is not
    // to be used after this.
    componente->NotasFiscais().Clear();
    const int cupom = InsereVenda(97, chave9);
    ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, chave9, xml9, "F", "", "", 9, 0));

    TfmNfcTools fm;
    fm.edNumero->setText("97");
    fm.btConsultaClick();
    EXPECT_FALSE(fm.btSefaz->isHidden());
    fm.btSefazClick();
    EXPECT_TRUE(Disse("Consultando " + chave1 + "[539]")) << Todos().toStdString();
    EXPECT_TRUE(Disse("Consta na base da Sefaz com o protocolo: " + sefaz.ProtocoloAutorizacao(chave1)))
        << Todos().toStdString();
    EXPECT_FALSE(fm.btGravaDoc->isHidden());

    // A document whose key does not match its own fields is not stored.
    NotaFiscal& carregada = componente->NotasFiscais().Items(0);
    const QString original = carregada.XMLOriginal();
    // Only the field changes: the infNFe Id still carries the key of 97, while a key worked out
    // from the fields would be that of 98.
    carregada.SetXMLOriginal(QString(original).replace("<nNF>97</nNF>", "<nNF>98</nNF>"));
    fm.btGravaDocClick();
    EXPECT_TRUE(Disse("Documento não gravado!")) << Todos().toStdString();
    EXPECT_TRUE(xml->Consulta("SELECT flg_enviada FROM nfe_documento WHERE modo_emissao = 1").Linhas.isEmpty());
    carregada.SetXMLOriginal(original);

    fm.btGravaDocClick();
    EXPECT_TRUE(Disse("Dados Atualizados com sucesso!")) << Todos().toStdString();
    const auto linha = xml->Consulta(
        "SELECT flg_enviada, nf_chave, protocolo_aut, documento_xml FROM nfe_documento WHERE modo_emissao = 1");
    ASSERT_EQ(linha.Linhas.size(), 1);
    EXPECT_EQ(linha.Linhas[0].value(0).toString(), "C");
    EXPECT_EQ(linha.Linhas[0].value(1).toString(), chave1);
    EXPECT_EQ(linha.Linhas[0].value(2).toString(), sefaz.ProtocoloAutorizacao(chave1));
    const QString guardado = xml->Dialeto().XmlDoBanco(linha.Linhas[0].value(3).toString());
    EXPECT_TRUE(guardado.contains("<tpEmis>1</tpEmis>"));
    EXPECT_TRUE(guardado.contains("<protNFe"));
    // The sale row is in the other database and has to move to the repaired key too, or the sale
    // would point to a key the authority does not know.
    EXPECT_EQ(banco->Consulta("SELECT NF_CHAVE FROM VND_NOTA").Linhas.value(0).value(0).toString(), chave1);

    // xmlsec1 verifies the signature of the stored document.
    QDir().mkpath(PastaArtefatos() + "nfce");
    const QString arquivo = PastaArtefatos() + "nfce/chave-reparada-539.xml";
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saida.write(guardado.toUtf8());
    saida.close();
    // No DTD declares Id as an identifier, so xmlsec1 must be told which attribute of which
    // element to use; without that the signature's reference to infNFe cannot be resolved. The
    // test CA is the trust anchor for the signing certificate.
    const TResultadoFerramenta r = RodaFerramenta("xmlsec1",
        { "--verify", "--trusted-pem", CertificadosTeste().CaCert, "--id-attr:Id",
            "http://www.portalfiscal.inf.br/nfe:infNFe", arquivo });
    EXPECT_EQ(r.Codigo, 0) << r.Erros.toStdString();
}

TEST_F(FerramentasNfc, InutilizaFaixa102DepoisRecusa563)
{
    SessaoVenda.Empresa->CNPJ = QStringLiteral("11222333000181");
    TfmNfcTools fm;
    fm.edNotaIni->setText("5");
    fm.edNotaFin->setText("8");

    autorizador = QStringLiteral("3\n5555"); // without the right
    fm.btInutilizaClick();
    // Counting requests at the authority, not just messages, shows that authorisation comes before
    // anything is sent.
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0);

    autorizador = QStringLiteral("2\n4321");
    fm.btInutilizaClick();
    EXPECT_TRUE(Disse("NFC-e inutilizada com sucesso!\rModelo.: 65   Serie..: 1   Numeros: 5 até 8"))
        << Todos().toStdString();
    const auto linhas = xml->Consulta("SELECT nf_ini, nf_fin, protocolo, documento_xml FROM nfe_Inutiliza");
    // One row stands for the whole range, not one per number.
    ASSERT_EQ(linhas.Linhas.size(), 1);
    EXPECT_EQ(linhas.Linhas[0].value(0).toInt(), 5);
    EXPECT_EQ(linhas.Linhas[0].value(2).toString().size(), 15);
    EXPECT_TRUE(linhas.Linhas[0].value(3).toString().contains("<ProcInutNFe"));

    // Without this the success message of the first voiding would still be found, and the check
    // for its absence would fail.
    operadorUi.Limpa();
    fm.btInutilizaClick();
    EXPECT_TRUE(Disse("563") || Disse("mesma faixa")) << Todos().toStdString();
    EXPECT_FALSE(Disse("NFC-e inutilizada com sucesso!"));
    EXPECT_EQ(xml->Consulta("SELECT COUNT(*) FROM nfe_Inutiliza").Linhas[0].value(0).toInt(), 1);
    EXPECT_TRUE(fm.btInutiliza->isEnabled());
}

// Adds a local mail server and the issuer's data to the fixture, so the month's export can run
// from stored rows to received messages. The server is a member, hence already built when SetUp
// reads its port.
class ExportacaoNfc : public FerramentasNfc {
protected:
    void SetUp() override
    {
        FerramentasNfc::SetUp();
        ASSERT_TRUE(GravaValorInstalacao("EMAIL", "PacoteCa", CertificadosTeste().CaCert));
        TConfigEmail& email = *config->ConfigEmail;
        email.SmtpHost = QStringLiteral("127.0.0.1");
        email.SmtpPort = smtp.Porta();
        email.SmtpUser = QStringLiteral("nfe@loja.test");
        email.SmtpPasswd = QStringLiteral("smtp-secreta");
        email.TLS = true;
        DadosEmitente.CNPJ = QStringLiteral("11222333000181");
        DadosEmitente.RAZAO = QStringLiteral("MERCADO DEMO");
    }

    // `n` stored NFC-e of December with their protocol and one cancellation.
    void DocumentosDoMes(int n)
    {
        for (int i = 1; i <= n; ++i) {
            const int cupom = 1000000 + i;
            // The padded number keeps the keys distinct: i = 23 gives 000000023, then 11000000,
            // then 23 % 10 = 3, so the key ends in 000000023110000003. Tests that look for a file
            // name depend on this pattern.
            const QString chave = QStringLiteral("35261211222333000181650010")
                + QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')) + QStringLiteral("11000000")
                + QString::number(i % 10);
            banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, NF_MODELO, DATA_EMISSAO) VALUES (:c, '65', :d)",
                { "c", "d" }, { cupom, QDateTime(QDate(2026, 12, 3), QTime(9, 0)) });
            // A failing ASSERT_ leaves only this helper; the calling test goes on. The 3000 filler
            // characters are the same text from which the export test works out its part-size
            // limit.
            ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, chave,
                "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe" + chave + "\" versao=\"4.00\"><ide><nNF>"
                    + QString::number(i) + "</nNF></ide>" + QString(3000, 'x') + "</infNFe></NFe><protNFe/></nfeProc>",
                "C", "P", "", 1, 0));
        }
        // Refers to sale 1000001, which the loop makes only when n is at least 1. The key is a
        // literal and not the one built for i = 1; the file names expected for the cancellation
        // use this literal.
        ASSERT_TRUE(DMNfce->GravaDocNfcCancelada(1000001, 65, "35261211222333000181650010000000011100000011",
            "<procEventoNFe versao=\"1.00\"/>", "135260000000001"));
    }

    // The names of the entries of a zip file, by unzip.
    static QStringList Entradas(const QString& arquivo)
    {
        const TResultadoFerramenta r = RodaFerramenta("unzip", { "-Z1", arquivo });
        // EXPECT_ and not ASSERT_, which cannot be used in a function that returns a value.
        EXPECT_EQ(r.Codigo, 0) << arquivo.toStdString();
        return QString::fromUtf8(r.Saida).split('\n', Qt::SkipEmptyParts);
    }

    TServidorSmtpTeste smtp { TModoSmtp::StartTls };
};

TEST_F(ExportacaoNfc, MesEmPartesCadaParteEnviada)
{
    DocumentosDoMes(23);
    // About two entries per part: more than twenty parts, every one mailed.
    ParametrosSistema.TamanhoMaximoArquivoZip = static_cast<int>(TamanhoCompactado(QByteArray(3000, 'x')) * 1.5);
    TfmNfcTools fm;
    fm.btEmailClick();
    fm.edEmail->setText("contador@exemplo.test");
    fm.btSendMailClick();
    EXPECT_TRUE(Disse("Arquivo enviado com sucesso!")) << Todos().toStdString();

    const auto mensagens = smtp.Mensagens();
    // Twenty-one parts of NFC-e and one of cancellations already make 22 messages, so 21 or fewer
    // is too few.
    ASSERT_GT(mensagens.size(), 21);
    QStringList anexos, entradas;
    for (const TMensagemSmtpRecebida& m : mensagens) {
        EXPECT_EQ(m.Para, QStringList { "contador@exemplo.test" });
        EXPECT_EQ(m.Cabecalho("Subject"), "XML 11222333000181 Serie: 1 - 2026-12");
        anexos += m.NomesAnexos();
    }
    EXPECT_EQ(anexos.first(), "NORVA_NFC-SR1_2026_12-01.zip");
    EXPECT_TRUE(anexos.contains("NORVA_NFC-SR1_2026_12-21.zip"));
    EXPECT_TRUE(anexos.contains("NORVA_CNC-SR1_2026_12-01.zip"));
    for (const QString& nome : anexos)
        if (nome.startsWith("NORVA_NFC"))
            entradas += Entradas(PastaTerminal() + "Zip/" + nome);
    // The parts together must hold the 23 stored documents; the cancellation is not counted,
    // because only archives named NORVA_NFC are opened in the loop.
    EXPECT_EQ(entradas.size(), 23);
    EXPECT_TRUE(entradas.contains("NFe35261211222333000181650010000000023110000003.xml"))
        << entradas.join(',').toStdString();
    EXPECT_EQ(Entradas(PastaTerminal() + "Zip/NORVA_CNC-SR1_2026_12-01.zip"),
        QStringList { "35261211222333000181650010000000011100000011.xml" });
    EXPECT_TRUE(QDir(PastaTerminal() + "_temp202612").isEmpty() || !QDir(PastaTerminal() + "_temp202612").exists());
}

TEST_F(ExportacaoNfc, MesVazioNaoDizSucessoESemDireitoNadaSai)
{
    TfmNfcTools fm;
    fm.btEmailClick();
    fm.edEmail->setText("contador@exemplo.test");
    fm.btSendMailClick();
    EXPECT_FALSE(Disse("Arquivo enviado com sucesso!"));
    EXPECT_TRUE(Disse("Nenhum documento do mês para enviar!"));

    DocumentosDoMes(2);
    operadorUi.Limpa();
    autorizador = QStringLiteral("3\n5555"); // no fiscal-routines right
    fm.btEmailClick();
    fm.edEmail->setText("contador@exemplo.test");
    fm.btSendMailClick();
    EXPECT_FALSE(Disse("Arquivo enviado com sucesso!"));
    // Covers both attempts so far: neither the empty month nor the refused authorisation reached
    // the server.
    EXPECT_TRUE(smtp.Mensagens().isEmpty());

    // A server that refuses the messages: the failure is reported, every part was tried.
    autorizador = QStringLiteral("2\n4321");
    smtp.RecusaMensagens(true);
    ParametrosSistema.TamanhoMaximoArquivoZip = -1;
    operadorUi.Limpa();
    fm.btEmailClick();
    fm.edEmail->setText("contador@exemplo.test");
    fm.btSendMailClick();
    // Two NFC-e and one cancellation account for the 3; a run that stopped at the first refusal
    // would not report 3 of 3.
    EXPECT_TRUE(Disse("Falha ao enviar e-mail!\r3 de 3")) << Todos().toStdString();
}

TEST_F(ExportacaoNfc, ExportaParaPastasDoAnoEMes)
{
    DocumentosDoMes(2);
    TfmNfcTools fm;
    fm.btLocalizaClick();
    // The click methods are called directly, which works even on a disabled button, so the enabled
    // state is checked by itself.
    EXPECT_TRUE(fm.btExporta->isEnabled());
    fm.btExportaClick();
    EXPECT_TRUE(Disse("3 arquivos gerados!")) << Todos().toStdString();
    const QString mes = fm.edPasta->text() + "NFCe/2026/12/";
    EXPECT_TRUE(QFile::exists(mes + "NFe35261211222333000181650010000000001110000001.xml"));
    EXPECT_TRUE(QFile::exists(mes + "canc/35261211222333000181650010000000011100000011.xml"));
}

} // namespace
