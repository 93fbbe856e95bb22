// The hand-off to the outside electronic-document service through its request rows on the SAT
// hand-off database (a database of its own here, apart from the sales one), and its waiting window:
// the insert and a repeated id, the progress and the answer, the cancel mark where the request
// lives, the states of the window and its bounded wait.

#include "nfce/TDMNfce.h"
#include "nfce/TfmMsgInterativa.h"
#include "platform/db/TConexaoBanco.h"

#include "tests/nfce/AmbienteFiscalSefazTeste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Fixture that gives the hand-off its own catalog on DMConnect's DBSatFiscal connection. Linha and
// Servico work on the row by plain SQL, with Servico playing the outside service, so the tests
// check what the database holds and not only what DMNfce reports.
class DocumentoEletronico : public TAmbienteFiscalSefaz {
protected:
    void SetUp() override
    {
        TAmbienteFiscalSefaz::SetUp();
        // The SAT hand-off database is another database than the sales one.
        sat = DMConnect->DBSatFiscal;
        // The connection is closed before its string changes and reopened once the new catalog
        // exists. Only the catalog name is replaced; if that text were absent the string would
        // stay as it was, which the catalog comparison in the first test would reveal.
        sat->Close();
        sat->DefineConnectionString(
            sat->ConnectionString().replace("Initial Catalog=BancoNorva", "Initial Catalog=BancoSat"));
        sat->CriaBancoSeAusente(QStringLiteral("BancoSat"), home.Caminho() + QStringLiteral("/BancoDados"));
        sat->Open();
        CriaTabelaCatalogo(sat, "nfe_documento_eletronico");
    }

    // Gives the row's columns in SELECT order: 0 status, 1 model, 2 cod_fun, 3 cod_cli, 4 seq_cxa,
    // 5 the XML sent. An unknown id gives an empty list, so a test must know the row exists before
    // it indexes.
    QVariantList Linha(const QString& id)
    {
        const auto r = sat->Consulta("SELECT status_envio, nf_modelo, cod_fun, cod_cli, seq_cxa, documento_xml_envio "
                                     "FROM nfe_documento_eletronico WHERE id = :i",
            { "i" }, { id });
        return r.Linhas.isEmpty() ? QVariantList() : QVariantList(r.Linhas.first().begin(), r.Linhas.first().end());
    }
    // Writes message, finished mark and status together, so a call that leaves out the status puts
    // it back to "F". An id without a row updates nothing and raises no failure here.
    void Servico(const QString& id, const QString& msg, const QString& fim, const QString& status = "F")
    {
        sat->Execute("UPDATE nfe_documento_eletronico SET msg_interativa = :m, chk_finalizado = :f, status_envio = :s "
                     "WHERE id = :i",
            { "m", "f", "s", "i" }, { msg, fim, status, id });
    }

    TConexaoBanco* sat = nullptr;
};

TEST_F(DocumentoEletronico, PedidoGravadoNoBancoDoSatComOXmlDaNota)
{
    // Were both connections on one catalog, the checks below on where the row lands would prove
    // nothing.
    ASSERT_NE(sat->Catalogo(), DMConnect->DBVenda->Catalogo());
    NovaNota(90, TnfTipoEmissao::teNormal).Assinar();
    ASSERT_TRUE(DMNfce->EnviaDocumentoEletronico("A1B2", 65, 42));
    const QVariantList linha = Linha("A1B2");
    ASSERT_FALSE(linha.isEmpty());
    EXPECT_EQ(linha[0].toString(), "F");
    EXPECT_EQ(linha[1].toInt(), 65);
    // The call passes only the id, model 65 and customer 42; cod_fun here and seq_cxa below are
    // filled in from state outside its arguments.
    EXPECT_EQ(linha[2].toInt(), 1);
    EXPECT_EQ(linha[3].toInt(), 42);
    EXPECT_EQ(linha[4].toInt(), 1);
    EXPECT_TRUE(linha[5].toString().contains("<nNF>90</nNF>"));
    // The sales database passes with the table absent or empty; the && keeps the SELECT from
    // running on a table that is not there.
    EXPECT_FALSE(DMConnect->DBVenda->TabelaExiste("nfe_documento_eletronico")
        && !DMConnect->DBVenda->Consulta("SELECT id FROM nfe_documento_eletronico").Linhas.isEmpty());

    // The same id again is refused; the first request stays as it was.
    EXPECT_FALSE(DMNfce->EnviaDocumentoEletronico("A1B2", 65, 7));
    // The refused call carried customer 7, so 42 shows that the row was not overwritten.
    EXPECT_EQ(Linha("A1B2")[3].toInt(), 42);
}

TEST_F(DocumentoEletronico, ProgressoRespostaECancelamentoNoBancoDoSat)
{
    NovaNota(91, TnfTipoEmissao::teNormal).Assinar();
    ASSERT_TRUE(DMNfce->EnviaDocumentoEletronico("C3", 65, 0));
    QString status = "?";
    EXPECT_EQ(DMNfce->StsDocumentoEletronico("nenhum", status), "");
    EXPECT_EQ(status, "?"); // an unknown id leaves it
    Servico("C3", "Transmitindo...", "F");
    // The progress text is the return value, while status_envio comes back through the reference
    // argument.
    EXPECT_EQ(DMNfce->StsDocumentoEletronico("C3", status), "Transmitindo...");
    EXPECT_EQ(status, "F");

    // The service's whole answer is written at once: status C together with the number, series,
    // key, reply XML, protocol and sale code.
    sat->Execute("UPDATE nfe_documento_eletronico SET status_envio = 'C', nf_numero = 91, nf_serie = '1', nf_chave = "
                 "'K', nf_modelo = 65, documento_xml_resposta = '<nfeProc/>', txt_resposta = '135260000000009', "
                 "cod_vnd_nota = 1000091 WHERE id = 'C3'");
    QString serie, chave, xmlResposta, protocolo;
    int documento = 0, nfe = 0, modelo = 0;
    EXPECT_TRUE(DMNfce->ProcessaRespostaDocumentoEletronico(
        "C3", serie, chave, xmlResposta, protocolo, documento, nfe, modelo));
    EXPECT_EQ(serie, "1");
    // documento is the sale code (cod_vnd_nota) and nfe the fiscal number (nf_numero). Both are
    // int arguments side by side, so a swap would compile; 1000091 against 91 exposes it.
    EXPECT_EQ(documento, 1000091);
    EXPECT_EQ(nfe, 91);
    EXPECT_EQ(protocolo, "135260000000009");
    EXPECT_EQ(xmlResposta, "<nfeProc/>");

    // The operator's cancel reaches the request where it lives.
    EXPECT_TRUE(DMNfce->CancelaProcessoDocumentoEletronico("C3"));
    EXPECT_EQ(Linha("C3")[0].toString(), "X");
    // The same id was accepted with status C and is refused with X, so a cancelled request no
    // longer delivers its answer.
    EXPECT_FALSE(DMNfce->ProcessaRespostaDocumentoEletronico(
        "C3", serie, chave, xmlResposta, protocolo, documento, nfe, modelo));
}

TEST_F(DocumentoEletronico, JanelaDeEsperaCancelaAteAPrimeiraMensagemEConclui)
{
    NovaNota(92, TnfTipoEmissao::teNormal).Assinar();
    ASSERT_TRUE(DMNfce->EnviaDocumentoEletronico("D4", 65, 0));
    TfmMsgInterativa fm;
    fm.IdMsg = "D4";
    // The timer's handler is called directly: each call is one poll of the row, at the moment the
    // test chooses and without real waiting.
    fm.Timer1Timer();
    EXPECT_EQ(fm.lbStatus->text(), "Aguardando serviços...");
    // isHidden is asked because this window is never shown, and isVisible would be false for both
    // buttons whatever their state.
    EXPECT_FALSE(fm.btCancel->isHidden());
    EXPECT_TRUE(fm.btConcluido->isHidden());
    EXPECT_TRUE(fm.Timer1->isActive());

    // The service's first message withdraws the cancel button, although the request is not
    // finished.
    Servico("D4", "Assinando documento", "F");
    fm.Timer1Timer();
    EXPECT_EQ(fm.lbStatus->text(), "Assinando documento");
    EXPECT_TRUE(fm.btCancel->isHidden());

    // The finished mark T ends the wait: the conclude button appears and both timers stop.
    Servico("D4", "Documento autorizado", "T", "C");
    fm.Timer1Timer();
    EXPECT_FALSE(fm.btConcluido->isHidden());
    EXPECT_FALSE(fm.Timer1->isActive());
    EXPECT_FALSE(fm.Timer2->isActive());
    fm.btConcluidoClick();
    EXPECT_EQ(fm.result(), QDialog::Accepted);
    // Concluding only closes the window; the status stays C and is not turned into a cancel mark.
    EXPECT_EQ(Linha("D4")[0].toString(), "C");
}

TEST_F(DocumentoEletronico, JanelaCanceladaMarcaOPedido)
{
    NovaNota(93, TnfTipoEmissao::teNormal).Assinar();
    ASSERT_TRUE(DMNfce->EnviaDocumentoEletronico("E5", 65, 0));
    TfmMsgInterativa fm;
    fm.IdMsg = "E5";
    fm.Timer1Timer();
    // No message has been written yet, so cancelling is still open to the operator, and it must
    // reach the row as X.
    fm.btCancelClick();
    EXPECT_FALSE(operadorUi.Textos().filter("Processo cancelado!").isEmpty());
    EXPECT_EQ(Linha("E5")[0].toString(), "X");
}

// A service that writes its first message and then never finishes: the wait ends and the window
// can be closed; Esc closes it too, leaving the request as the service has it.
TEST_F(DocumentoEletronico, EsperaLimitadaSempreComSaida)
{
    NovaNota(94, TnfTipoEmissao::teNormal).Assinar();
    ASSERT_TRUE(DMNfce->EnviaDocumentoEletronico("F6", 65, 0));
    Servico("F6", "Consultando SEFAZ", "F");
    TfmMsgInterativa fm;
    fm.IdMsg = "F6";
    fm.TempoMaximoMs = 60000;
    fm.show();
    fm.Timer1Timer();
    // With a message written but no finish, neither button is offered; from here the time limit
    // has to bring one back.
    EXPECT_TRUE(fm.btCancel->isHidden());
    EXPECT_TRUE(fm.btConcluido->isHidden());
    // The clock moves after both the show and the first poll, so 61000 ms have passed against the
    // limit of 60000 whichever of them began the wait.
    relogio.Avanca(61000);
    fm.Timer1Timer();
    EXPECT_TRUE(fm.TempoEsgotado());
    EXPECT_FALSE(fm.btConcluido->isHidden());
    // The conclude button serves as the way out under another caption, which tells giving up from
    // a finished request.
    EXPECT_EQ(fm.btConcluido->text(), "Fechar");
    EXPECT_FALSE(fm.Timer1->isActive());

    // A second window on the same request keeps its default limit and the clock stands still, so
    // only Esc can close it.
    TfmMsgInterativa outra;
    outra.IdMsg = "F6";
    outra.show();
    outra.Timer1Timer();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&outra, &esc);
    // A plain QDialog answers Esc with Rejected; this window must end as Accepted.
    EXPECT_EQ(outra.result(), QDialog::Accepted);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(Linha("F6")[0].toString(), "F");
}

TEST_F(DocumentoEletronico, ConsultaNaSefazPorSerieENumeroEPorVenda)
{
    const QString chave = AutorizaNaSefaz(99);
    const int cupom = InsereVenda(99, chave);
    ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, chave, sefaz.NFeProc(chave), "C", "P", "", 1, 0));
    // Emptying the component's list keeps the queries from leaning on the note that the
    // authorisation left loaded.
    componente->NotasFiscais().Clear();
    EXPECT_EQ(DMNfce->ConsultaNotaSefaz(99, 1), 100);
    EXPECT_EQ(DMNfce->ConsultaNFC(cupom), 100);
    // Number 98 was neither authorised nor sold, so both ways of asking give -1, and the operator
    // is told.
    EXPECT_EQ(DMNfce->ConsultaNotaSefaz(98, 1), -1);
    EXPECT_FALSE(operadorUi.Textos().filter("Nota não encontrada!").isEmpty());
    EXPECT_EQ(DMNfce->ConsultaNFC(1000098), -1);
}

} // namespace
