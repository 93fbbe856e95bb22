// The SAT hand-off through nfe_sat_documento with the fake SAT service on the same database: the
// issued CF-e and its answer, the refusal, the time-out on the test clock, the repeat that never
// issues a second CF-e (also after the MF-e card steps rewrote the row, and after a time-out), the
// cancellation, the SAT settings and the remote SAT database.

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Servicos.h"
#include "sat/TDMSat.h"

#include "tests/sat/CFeTeste.h"
#include "tests/sat/SatBancoTeste.h"
#include "tests/support/ImpressaoQt.h"

namespace {

// Runs DMSat against a database row that the fake service answers: EnviarNotaSat writes the
// request, polls the row as the test clock advances, and loads the outcome into SessaoVenda.NFCE.
// The row decides what happens next: an issued or cancelled document is reported as already
// issued, a refused one is written again, and a pending one is waited for. The tests therefore
// check the row, the session data, the operator's messages and the list of requests served.
// Further tests cover the SAT settings, and the last one reloads a stored CF-e from the XML
// database. kCupom is the sale used by nearly all of them.
const int kCupom = 1000042;

class SatBanco : public TBancoSatTeste { };

TEST_F(SatBanco, TheIssuedCFeComesBackWithItsKeyNumberVersionAndCancelProtocol)
{
    const qint64 antes = relogio.Esperado();
    ASSERT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    const TNFCE& nfce = SessaoVenda.NFCE;
    const TSatXml& doc = nfce.SAT_DOCUMENTO;
    ASSERT_EQ(nfce.CHAVE.size(), 44);
    EXPECT_TRUE(nfce.CHAVE.startsWith("35"));
    EXPECT_EQ(nfce.MODELO, 59);
    EXPECT_EQ(nfce.DOCUMENTO, 101);
    EXPECT_EQ(doc.SAT_CFE, 101);
    EXPECT_EQ(doc.COD_RESPOSTA, 6000);
    EXPECT_EQ(doc.FLG_ENVIADA, "C");
    EXPECT_EQ(doc.SAT_SERIE, "900004019");
    EXPECT_EQ(doc.COD_VERSAO_SAT, 210);
    EXPECT_EQ(doc.RESPOSTA, "Emitido com sucesso + conteudo notas.");
    // The protocol is KV plus the last 13 of the key's 44 digits: offset 31 plus 13 reaches the
    // end, and 2 + 13 gives the 15 characters checked next.
    EXPECT_EQ(doc.PROT_CANCEL, "KV" + nfce.CHAVE.mid(31, 13));
    EXPECT_EQ(doc.PROT_CANCEL.size(), 15);
    EXPECT_TRUE(doc.DOCUMENTO_XML.contains("Id=\"CFe" + nfce.CHAVE + "\""));
    // The first poll a second after the request; the service answers three seconds after it.
    EXPECT_EQ(relogio.Esperado() - antes, 3000);
    // Requests served are listed as type, colon and sale number; one entry means that polling did
    // not write the request again.
    EXPECT_EQ(servico->Atendidos, QStringList { "V:1000042" });
    EXPECT_EQ(operadorUi.Textos(), QStringList {});
}

TEST_F(SatBanco, ARepeatShowsAlreadyIssuedLoadsTheAnswerAndWritesNothing)
{
    ASSERT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    const QString chave = SessaoVenda.NFCE.CHAVE;
    // Column 3 is the emission value of the row; comparing it later shows that the repeat did not
    // rewrite the row.
    const QVariant emissao = Linha(kCupom).value(3);
    // The session data is wiped so that the key and code checked below can only have come from the
    // stored row.
    SessaoVenda.NFCE = TNFCE {};
    // The repeat still returns true, because the sale does have its CF-e; what tells it apart is
    // the message to the operator.
    EXPECT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    EXPECT_EQ(SessaoVenda.NFCE.CHAVE, chave);
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA, 6000);
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Documento já emitido!" });
    EXPECT_EQ(Linha(kCupom).value(3), emissao);
    EXPECT_EQ(servico->Emissoes(), 1);
    EXPECT_TRUE(DMSat->VerificaNotaSat(kCupom));
    // A sale that has no row counts as not issued.
    EXPECT_FALSE(DMSat->VerificaNotaSat(kCupom + 1));
}

TEST_F(SatBanco, ARefusalGivesTheServicesCodeAndTextWithoutAccents)
{
    servico->Modo = TServicoSatFalso::TModo::Erro;
    EXPECT_FALSE(DMSat->EnviarNotaSat("V", kCupom));
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA, 1999);
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA, "Codigo de ativacao invalido");
    // E marks the refusal, against C for an answer with an issued document. The call returns
    // false, and the code and text come from the service.
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.FLG_ENVIADA, "E");
    // A refused CF-e may be handed over again: the row is rewritten and this time issued.
    servico->Modo = TServicoSatFalso::TModo::Conclui;
    EXPECT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    EXPECT_EQ(servico->Emissoes(), 1);
}

TEST_F(SatBanco, NoAnswerIn75SecondsIsATimeOutAndTheRetryWaitsForTheSameRequest)
{
    servico->Modo = TServicoSatFalso::TModo::Silencio;
    const qint64 antes = relogio.Esperado();
    EXPECT_FALSE(DMSat->EnviarNotaSat("V", kCupom));
    // The clock counts milliseconds and is moved by the test, so the 75 seconds cost no real time.
    EXPECT_EQ(relogio.Esperado() - antes, 75000);
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA, -1);
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA, "Tempo esgotado aguardando resposta!");
    EXPECT_EQ(SessaoVenda.NFCE.TEMPO_PROCESSO, 0);
    // Read before the service is switched back on: the time-out has left the row at F, still
    // pending, and that is what lets the retry join the same request.
    const QVariantList pendente = Linha(kCupom);
    EXPECT_EQ(pendente.value(0).toString(), "F");

    // The service comes back: the operator's retry waits for the request already written (never a
    // second one with a new date), and the sale gets one CF-e.
    servico->Modo = TServicoSatFalso::TModo::Conclui;
    EXPECT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    EXPECT_EQ(servico->Emissoes(), 1);
    EXPECT_EQ(servico->Atendidos, QStringList { "V:1000042" });
}

TEST_F(SatBanco, TheIssuedRecordSurvivesTheCardStepsSoARetriedIssueIsRefused)
{
    ASSERT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    const QString chave = SessaoVenda.NFCE.CHAVE;
    banco->Execute(
        "INSERT INTO nfe_sat_pagamento (cod_vnd_nota, valor_pagamento) VALUES (:c, 30)", { "c" }, { kCupom });
    // An empty fiscal answer makes the card step end without a result, yet the step has still
    // rewritten the row, whose type column is now 3.
    servico->RespostaFiscal.clear();
    DMSat->EnviarRespostaFiscalSAT(kCupom);
    EXPECT_TRUE(RespostaPos.Resposta_Fiscal.isEmpty());
    EXPECT_EQ(Linha(kCupom).value(1).toString(), "3");
    // The operator presses the CF-e key again after "Erro Resposta Fiscal!".
    operadorUi.Limpa();
    EXPECT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Documento já emitido!" });
    EXPECT_EQ(SessaoVenda.NFCE.CHAVE, chave);
    // The issued XML must still be in the row after the card step, since the repeat loads it from
    // there.
    EXPECT_TRUE(SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML.contains(chave));
    EXPECT_EQ(servico->Emissoes(), 1);
    EXPECT_TRUE(DMSat->VerificaNotaSat(kCupom));
}

TEST_F(SatBanco, ACardStepBeforeTheCFeDoesNotCountAsIssued)
{
    banco->Execute(
        "INSERT INTO nfe_sat_pagamento (cod_vnd_nota, valor_pagamento) VALUES (:c, 30)", { "c" }, { kCupom });
    DMSat->EnviarStatusPagamentoSAT(kCupom);
    // The payment status step leaves type 4 in the row. Its presence alone must not pass for a
    // CF-e, or the sale could not be issued afterwards.
    EXPECT_EQ(Linha(kCupom).value(1).toString(), "4");
    EXPECT_FALSE(DMSat->VerificaNotaSat(kCupom));
    EXPECT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    EXPECT_EQ(servico->Emissoes(), 1);
}

TEST_F(SatBanco, TheCancellationRewritesTheRowAndASecondOneIsRefused)
{
    ASSERT_TRUE(DMSat->EnviarNotaSat("V", kCupom));
    // CFe2CFeCanc builds the cancellation from the document held in AcSAT().CFe, so the issued XML
    // has to be loaded before it, and both steps come before the request of type X.
    AcSAT().CFe.SetXMLString(SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML.toUtf8());
    AcSAT().CFe2CFeCanc();
    ASSERT_TRUE(DMSat->EnviarNotaSat("X", kCupom));
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA, 7000);
    EXPECT_EQ(Linha(kCupom).value(1).toString(), "X");
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
    EXPECT_TRUE(DMSat->EnviarNotaSat("X", kCupom));
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Documento já emitido!" });
    // Two requests for three calls: the second cancellation was stopped by the row and did not
    // reach the service.
    EXPECT_EQ(servico->Atendidos, (QStringList { "V:1000042", "X:1000042" }));
}

TEST_F(SatBanco, AFailedWriteIsReportedToTheCaller)
{
    // With the table gone the request cannot be written, and the failure comes back at once
    // instead of as an exception.
    banco->Execute("DROP TABLE nfe_sat_documento");
    EXPECT_FALSE(DMSat->EnviarNotaSat("V", kCupom));
    // The code -1 is shared with the time-out, so the text is what tells the two apart.
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA, -1);
    EXPECT_EQ(SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA, "Erro ao gravar dados para o S@T Fiscal!");
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
}

TEST_F(SatBanco, TheStatusRequestIsAShortRowThatTheServiceAnswers)
{
    // The service puts its status into this settings row, so the row must exist before the request
    // is answered.
    banco->Execute("INSERT INTO nfe_sat_cfg (cnpj) VALUES ('14200166000166')");
    // GeraSatDocumento writes the row and returns without waiting: the flag is still F until
    // Espera moves the clock by three seconds, and then it turns to C.
    DMSat->GeraSatDocumento(-777, 0, "S");
    EXPECT_EQ(Linha(-777).value(0).toString(), "F");
    EXPECT_EQ(Linha(-777).value(1).toString(), "S");
    Espera(3000);
    EXPECT_EQ(Linha(-777).value(0).toString(), "C");
    EXPECT_EQ(
        banco->Consulta("SELECT sat_status FROM nfe_sat_cfg").Linhas.value(0).value(0).toString(), "DESBLOQUEADO");
}

// A service manager that touches no real service: it notes the units it is asked to start and
// afterwards reports state 4 instead of 1. The test can then tell whether ConfiguraSat asked for a
// start, and how often.
class TServicosGravados final : public TGerenciadorServicos {
public:
    int estado = 1;
    QStringList iniciados;
    int Estado(const QString&) override { return estado; }
    bool Inicia(const QString& unidade) override
    {
        iniciados << unidade;
        estado = 4;
        return true;
    }
    bool Para(const QString&) override { return false; }
};

TEST_F(SatBanco, TheSettingsTheLocalServiceAndTheRemoteDatabase)
{
    // No settings row exists yet, so this call can do no more than tell the operator.
    DMSat->CarregaConfigSAT();
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Configuração S@T não encontrada!" });

    config->Empresa->IE = "111222333444";
    // The address has blanks around it and the layout is 0: the first must come out trimmed and
    // the second must fall back to 0.07. The state registration is not in this row; it comes from
    // the company settings above.
    banco->Execute("INSERT INTO nfe_sat_cfg (cnpj, assinatura_ac, codigo_ativacao, numero_caixa, ip_sat, layout) "
                   "VALUES ('14200166000166', 'SIGN', '12345678', 3, ' 127.0.0.1 ', 0)");
    TServicosGravados servicos;
    DefineGerenciadorServicos(&servicos);
    const QString local = ParametrosSistema.StringSatFiscal;
    DMSat->ConfiguraSat();
    EXPECT_EQ(ConfigSat.Numero_Caixa, 3);
    EXPECT_EQ(ConfigSat.IpSat, "127.0.0.1");
    EXPECT_EQ(ConfigSat.Cnpj_Emit, "14200166000166");
    EXPECT_EQ(ConfigSat.Ie_Emit, "111222333444");
    EXPECT_DOUBLE_EQ(ConfigSat.LayOut, 0.07);
    EXPECT_TRUE(SessaoVenda.VerificarSat);
    EXPECT_EQ(servicos.iniciados.size(), 1);
    // With a local address the connection text stays as it was, and the local service is started
    // once.
    EXPECT_EQ(ParametrosSistema.StringSatFiscal, local);

    // A SAT on another machine: its database, the password kept out of the log.
    LoginBanco.sPassWord = "s3gr3d0-banco";
    LoginBanco.sSourceVda = "LOJA\\VOREL";
    banco->Execute("UPDATE nfe_sat_cfg SET ip_sat = '10.0.0.5', layout = 0.08");
    QStringList log;
    CapturaLog(&log);
    DMSat->ConfiguraSat();
    // Both hooks point at locals of this test, so they are cleared before those go out of scope.
    CapturaLog(nullptr);
    DefineGerenciadorServicos(nullptr);
    EXPECT_DOUBLE_EQ(ConfigSat.LayOut, 0.08);
    EXPECT_TRUE(ParametrosSistema.StringSatFiscal.contains("Data Source=10.0.0.5\\Vorel;"));
    EXPECT_EQ(DMConnect->DBSatFiscal->ConnectionString(), ParametrosSistema.StringSatFiscal);
    // Looks for just the beginning of the password, so a shortened copy in the log would be caught
    // as well.
    EXPECT_FALSE(log.join('\n').contains("s3gr3d0"));
    // The count is still 1 from the local run: a SAT on another machine does not make the till
    // start a service.
    EXPECT_EQ(servicos.iniciados.size(), 1);
}

} // namespace

namespace {

TEST_F(SatBanco, TheStoredCFeIsLoadedBackIntoTheSatHolder)
{
    CriaDocumentosXml(DMConnect->dbXml);
    // The table exists but has no row for the sale, so loading fails with a message to the
    // operator.
    EXPECT_FALSE(DMSat->CarregaXmlSat(kCupom));
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Documento não encontrado!" });
    const QByteArray amostra = AmostraCFe(kVendaAutorizada);
    // XmlParaBanco puts the text into the form that the database's dialect expects for its XML
    // column.
    DMConnect->dbXml->Execute("INSERT INTO nfe_documento (cod_vnd_nota, nf_modelo, flg_enviada, documento_xml, "
                              "modo_emissao) VALUES (:c, '59', 'C', :x, 2)",
        { "c", "x" }, { kCupom, DMConnect->dbXml->Dialeto().XmlParaBanco(QString::fromUtf8(amostra)) });
    // The holder is emptied and the mode set to NFC, so the ID and the SAT mode checked below have
    // to come from CarregaXmlSat.
    AcSAT().CFe.Clear();
    SessaoVenda.NFCE.MODO = TTipoNFC::NFC;
    ASSERT_TRUE(DMSat->CarregaXmlSat(kCupom));
    EXPECT_EQ(AcSAT().CFe.infCFe.ID, "35210814200166000166599000238700000482452078");
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::SAT);
    EXPECT_TRUE(SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML.contains("<CFe>"));
}

} // namespace
