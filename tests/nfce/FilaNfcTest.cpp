// The send queue over the twin rows of a sale against the fake tax authority: which row is sent,
// which letters the rows end with, the documents settled without sending (a stored protocol, a
// query that finds them), the '?' rows, the denial, the rejection and its correction, the queries
// left unanswered, the stop after three failures, Esc, the single-sale pass of the previous
// half-year and the deferred cancellation.

#include "core/RegistrosSistema.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"

#include "tests/nfce/FilaNfcTeste.h"
#include "tests/support/ImpressaoQt.h"

namespace {

using TLetras = QMap<int, QString>;

// Each test stores the rows of a sale, scripts the authority's behaviour, runs the queue and
// compares the letters left per emission type (1 on-line, 9 off-line). In the expected results C
// is authorised, D denied, R rejected, F and ? still to settle; B marks the on-line row when the
// off-line twin took its place, A the off-line row when the on-line document prevailed. A rule
// running through them is that a sale must not end with two authorised documents.
class FilaNfc : public TFilaNfcTeste { };

TEST_F(FilaNfc, OnLineNaoRecebidaVaiPeloGemeoOffLineAssinadoUmaVez)
{
    Venda(101);
    const QString on = Documento(101, false);
    Grava(101, 1, on, "F");
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);

    // The on-line key is unknown to the authority, so the queue sets that document aside, signs an
    // off-line twin and sends it; only the twin's key may be authorised.
    EXPECT_EQ(Letras(101), (TLetras { { 1, "B" }, { 9, "C" } }));
    const QString off = Coluna(101, 9, "nf_chave").toString();
    // Index 34 counts from zero: the 35th digit of the key is the emission type, 9 for off-line.
    EXPECT_EQ(off.mid(34, 1), "9");
    EXPECT_NE(off, Chave(on));
    EXPECT_TRUE(sefaz.Autorizada(off));
    EXPECT_FALSE(sefaz.Autorizada(Chave(on)));
    EXPECT_TRUE(Coluna(101, 9, "documento_xml").toString().contains("<protNFe"));
    EXPECT_EQ(banco->Consulta("select nf_chave from vnd_nota where cod_vnd_nota = 101").Linhas.first().value(0), off);
}

TEST_F(FilaNfc, GemeoOffLineGuardadoESeguidoComoFoiAssinado)
{
    // The consumer holds the DANFCe of the stored off-line document: the authority gets that one.
    Venda(102);
    Grava(102, 1, Documento(102, false), "F");
    const QString off = Documento(102, true);
    Grava(102, 9, off, "F", "OFF");
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);

    EXPECT_EQ(Letras(102), (TLetras { { 1, "B" }, { 9, "C" } }));
    const QString autorizado = sefaz.NFeProc(Chave(off));
    ASSERT_FALSE(autorizado.isEmpty());
    // The digest covers the signed content, not the protocol added around it, so equal values show
    // that the stored twin was sent unchanged. Signing a rebuilt document, say with a new time,
    // would give another digest.
    EXPECT_EQ(TDMFiscal::AchaDigestValueDoc(autorizado), TDMFiscal::AchaDigestValueDoc(off));
}

TEST_F(FilaNfc, DocumentoJaConhecidoNaoEEnviadoDeNovo)
{
    struct TCaso {
        const char* Nome;
        int ModoPendente; // the row the queue takes
        bool OnLineNaSefaz; // the authority has the on-line document
        bool OffLineNaSefaz;
        bool ProtocoloGuardado; // the pending row's XML carries its protocol
        TLetras Esperadas;
    };
    // In the third case the twin is pending although the on-line document was authorised: sending
    // the twin would give the sale two documents, so it ends as A. In the fourth the authority
    // already holds the twin, and the duplicate answer 204 has to settle the row as authorised
    // rather than rejected.
    const TCaso casos[] = {
        { "protocolo guardado on", 1, true, false, true, { { 1, "C" }, { 9, "A" } } },
        { "consulta on 100", 1, true, false, false, { { 1, "C" }, { 9, "A" } } },
        { "off pendente, on na sefaz", 9, true, false, false, { { 1, "C" }, { 9, "A" } } },
        { "off pendente ja autorizada (204)", 9, false, true, false, { { 1, "B" }, { 9, "C" } } },
        { "protocolo guardado off", 9, false, true, true, { { 1, "B" }, { 9, "C" } } },
    };
    int cupom = 200;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        ++cupom;
        Venda(cupom);
        const QString on = Documento(cupom, false);
        const QString off = Documento(cupom, true);
        const QString procOn = caso.OnLineNaSefaz ? AutorizaNaSefaz(on) : QString();
        const QString procOff = caso.OffLineNaSefaz ? AutorizaNaSefaz(off) : QString();
        Grava(cupom, 1, caso.ProtocoloGuardado && caso.ModoPendente == 1 ? procOn : on,
            caso.ModoPendente == 1 ? "F" : "G");
        Grava(cupom, 9, caso.ProtocoloGuardado && caso.ModoPendente == 9 ? procOff : off,
            caso.ModoPendente == 9 ? "F" : "G");
        // When the twin is the pending one, the on-line row has to read as already replaced, so B
        // overwrites the G just stored.
        if (caso.ModoPendente == 9)
            fiscal->AtualizaStatusNFC(cupom, 1, "B");
        // Forgets requests made while preparing the case, so that what is looked at below comes
        // from the queue.
        sefaz.LimpaRecebidas();
        // VerificaEnviaNFC gives 1 for a settled document; other tests show 0 when no answer came
        // and the cStat, such as 882, for a rejection.
        EXPECT_EQ(fiscal->VerificaEnviaNFC(
                      cupom, caso.ModoPendente, Coluna(cupom, caso.ModoPendente, "documento_xml").toString(), 0),
            1);
        EXPECT_EQ(Letras(cupom), caso.Esperadas);
        EXPECT_EQ(AutorizadasNaSefaz({ Chave(on), Chave(off) }), 1);
        for (const TRequisicaoSefaz& r : sefaz.Recebidas())
            if (caso.ProtocoloGuardado)
                ADD_FAILURE() << "a document with its protocol reached the authority: " << r.Servico.toStdString();
    }
}

TEST_F(FilaNfc, LinhaDeResultadoIncertoEResolvida)
{
    Venda(301);
    Venda(302);
    const QString conhecido = Documento(301, false);
    AutorizaNaSefaz(conhecido);
    Grava(301, 1, conhecido, "?");
    Grava(302, 1, Documento(302, false), "?");
    // Rows marked ? must count as pending by themselves, or a sale with an unknown outcome would
    // be forgotten.
    EXPECT_TRUE(DMNfce->VerificaNFCPendente(100, false));
    EXPECT_EQ(fiscal->QtdeNotasPendente(), 2);
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);

    // The query finds 301, so no twin is made. 302 is unknown to the authority and takes the same
    // way as an F row.
    EXPECT_EQ(Letras(301), (TLetras { { 1, "C" } }));
    EXPECT_EQ(Letras(302), (TLetras { { 1, "B" }, { 9, "C" } }));
    EXPECT_FALSE(DMNfce->VerificaNFCPendente(100, false));
}

TEST_F(FilaNfc, DenegacaoFicaDenegadaENaoVaiParaOGemeo)
{
    TFalhasSefaz falhas(sefaz);
    Venda(401);
    const QString on = Documento(401, false);
    Grava(401, 1, on, "F");
    // Outcomes are used in request order: the query of the on-line key passes, the send of the
    // twin is denied.
    falhas.Proximas = { TFalhaSefaz::Nenhuma, TFalhaSefaz::Denegada };
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    const QString off = Coluna(401, 9, "nf_chave").toString();
    EXPECT_EQ(Letras(401), (TLetras { { 1, "B" }, { 9, "D" } }));
    EXPECT_EQ(Coluna(401, 9, "cod_rejeicao").toInt(), 301);
    EXPECT_EQ(sefaz.SituacaoChave(off), 301);
    EXPECT_EQ(AutorizadasNaSefaz({ Chave(on), off }), 0);

    // The denied sale is not pending any more: a later pass sends nothing.
    sefaz.LimpaRecebidas();
    // Passing true also takes up rejected sales; a denial is final and must stay out even then.
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), true), 0);
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0);
}

TEST_F(FilaNfc, DenegacaoNaConsultaDoOnLine)
{
    TFalhasSefaz falhas(sefaz);
    Venda(402);
    const QString on = Documento(402, false);
    falhas.Proximas = { TFalhaSefaz::Denegada };
    AutorizaNaSefaz(on);
    Grava(402, 1, on, "F");
    EXPECT_EQ(fiscal->VerificaEnviaNFC(402, 1, on, 0), 1);
    // The query itself reports the denial, so there is a single row: no twin may be made for a
    // denied sale.
    EXPECT_EQ(Letras(402), (TLetras { { 1, "D" } }));
}

TEST_F(FilaNfc, RejeicaoMarcaAsDuasLinhasECorrecaoCuraNaProxima)
{
    TFalhasSefaz falhas(sefaz);
    falhas.cStatRejeicao = 882;
    Venda(501);
    Grava(501, 1, Documento(501, false), "F");
    falhas.Proximas = { TFalhaSefaz::Nenhuma, TFalhaSefaz::Rejeitada };
    // The return value is the rejection code. The twin was the one refused, yet both rows become
    // R, so neither is taken as an ordinary pending document.
    EXPECT_EQ(fiscal->VerificaEnviaNFC(501, 1, Coluna(501, 1, "documento_xml").toString(), 0), 882);
    EXPECT_EQ(Letras(501), (TLetras { { 1, "R" }, { 9, "R" } }));
    EXPECT_EQ(Coluna(501, 1, "cod_rejeicao").toInt(), 882);
    EXPECT_EQ(Coluna(501, 9, "qtde_rejeicao").toInt(), 1);

    // Without "Reenviar notas rejeitadas" the rejected sale waits; with it, it is corrected and sent.
    sefaz.LimpaRecebidas();
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0);
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), true), 0);
    EXPECT_EQ(Letras(501), (TLetras { { 1, "B" }, { 9, "C" } }));
}

TEST_F(FilaNfc, CincoRejeicoesTiramAVendaDaFila)
{
    Venda(502);
    Grava(502, 1, Documento(502, false), "R");
    xml->Execute("update nfe_documento set qtde_rejeicao = 5, cod_rejeicao = 778 where cod_vnd_nota = 502");
    EXPECT_EQ(fiscal->QtdeNotasPendente(), 0);
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), true), 0);
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0);
}

TEST_F(FilaNfc, ConsultaSemRespostaDeixaAVendaParaAProxima)
{
    const TFalhaSefaz falhasConsulta[]
        = { TFalhaSefaz::TempoAntes, TFalhaSefaz::PortaFechada, TFalhaSefaz::Erro500, TFalhaSefaz::Lixo };
    int cupom = 600;
    for (TFalhaSefaz falha : falhasConsulta) {
        SCOPED_TRACE(static_cast<int>(falha));
        ++cupom;
        TFalhasSefaz falhas(sefaz);
        Venda(cupom);
        const QString on = Documento(cupom, false);
        Grava(cupom, 1, on, "F");
        falhas.Proximas = { falha };
        EXPECT_EQ(fiscal->VerificaEnviaNFC(cupom, 1, on, 0), 0);
        // One request means the query failed and nothing was sent after it. Sending a twin without
        // knowing the fate of the on-line document could leave the sale with two.
        EXPECT_EQ(falhas.Requisicoes, 1);
        EXPECT_EQ(Letras(cupom), (TLetras { { 1, "F" } }));
    }
}

// The authority kept a document whose answer the time-out lost: the next passes ask for it
// instead of sending it again (while the query goes unanswered the document waits, and nothing was
// delivered), and the query that is answered settles it.
TEST_F(FilaNfc, EnvioQueAAutoridadeGuardouSemResponderNaoEEnviadoDeNovo)
{
    TFalhasSefaz falhas(sefaz);
    Venda(701);
    const QString off = Documento(701, true);
    Grava(701, 9, off, "F", "OFF");
    // The authority stores the document and only the answer is lost, so the till sees no result
    // (0) while the key is authorised.
    falhas.Proximas = { TFalhaSefaz::TempoDepois };
    EXPECT_EQ(fiscal->VerificaEnviaNFC(701, 9, off, 0), 0);
    EXPECT_TRUE(sefaz.Autorizada(Chave(off)));
    EXPECT_EQ(Letras(701), (TLetras { { 9, "F" } }));

    falhas.Proximas = { TFalhaSefaz::TempoAntes };
    // The pass returns 0 although the document is still waiting, so the summary checked below is
    // what tells that nothing was delivered and why.
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_EQ(Letras(701), (TLetras { { 9, "F" } }));
    EXPECT_EQ(fiscal->ResumoPassagem.Enviados, 0);
    EXPECT_EQ(fiscal->ResumoPassagem.Falhas, 1);
    EXPECT_TRUE(fiscal->ResumoPassagem.Motivo.contains("12002")) << fiscal->ResumoPassagem.Motivo.toStdString();

    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_EQ(Letras(701), (TLetras { { 9, "C" } }));
    EXPECT_TRUE(Coluna(701, 9, "documento_xml").toString().contains("<protNFe"));
    // Queries are in the same list, so only the sending service is counted. The list is not
    // cleared in this test: the 1 is the first send, whose answer was lost.
    int envios = 0;
    for (const TRequisicaoSefaz& r : sefaz.Recebidas())
        envios += r.Servico == QLatin1String("NFeAutorizacao4") ? 1 : 0;
    EXPECT_EQ(envios, 1) << "the document was sent again";
}

// However the queue settles a document as authorised (a query, a protocol it already carried, the
// contingency send), the sale is confirmed with the document's key and number, its items' tax
// values and its payment forms.
TEST_F(FilaNfc, DocumentoAutorizadoConfirmaAVendaComSuasLinhas)
{
    CriaTabelaCatalogo(banco, "vnd_item_imp_nf");
    CriaTabelaCatalogo(banco, "vnd_nota_forma_pag");
    struct TCaso {
        const char* Nome;
        bool NaSefaz; // the authority has the on-line document
        bool Protocolo; // the stored row carries its protocol
    };
    const TCaso casos[] = {
        { "consulta on 100", true, false },
        { "protocolo guardado", true, true },
        { "envio do gemeo", false, false },
    };
    const TNFe modelo = ConstrutorNFeTeste::NFCeTeste();
    int cupom = 1200;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        ++cupom;
        Venda(cupom);
        const QString on = Documento(cupom, false);
        const QString proc = caso.NaSefaz ? AutorizaNaSefaz(on) : QString();
        Grava(cupom, 1, caso.Protocolo ? proc : on, "F");
        EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
        const QVariantList venda
            = banco
                  ->Consulta("select FLG_CONFIRMADA, NF_CHAVE, NF_NUMERO, NF_MODELO from vnd_nota where "
                             "COD_VND_NOTA = :c",
                      { "c" }, { cupom })
                  .Linhas.value(0);
        EXPECT_EQ(venda.value(0).toString(), "T");
        // The key is read from the sale and then looked up, because the third case ends under the
        // twin's key and not that of the on-line document.
        EXPECT_TRUE(sefaz.Autorizada(venda.value(1).toString())) << venda.value(1).toString().toStdString();
        EXPECT_EQ(venda.value(2).toInt(), cupom);
        EXPECT_EQ(venda.value(3).toString(), "65");
        auto linhas = [this, cupom](const char* tabela) {
            return banco
                ->Consulta(
                    QStringLiteral("select count(*) from %1 where cod_vnd_nota = :c").arg(tabela), { "c" }, { cupom })
                .Linhas.value(0)
                .value(0)
                .toInt();
        };
        EXPECT_EQ(linhas("vnd_item_imp_nf"), modelo.Det.Count());
        EXPECT_EQ(linhas("vnd_nota_forma_pag"), modelo.pag.Count());
    }
}

// A sale whose on-line and off-line documents are both pending is one pending document.
TEST_F(FilaNfc, UmaVendaComSeusDoisDocumentosPendentesContaUmaVez)
{
    QStringList log;
    // The capture points to a local list, so it is taken off before the test ends. EXPECT_ is used
    // in between, since a failing ASSERT_ would return with it still set.
    CapturaLog(&log);
    Venda(1301);
    Grava(1301, 1, Documento(1301, false), "F");
    Grava(1301, 9, Documento(1301, true), "F", "OFF");
    Venda(1302);
    Grava(1302, 9, Documento(1302, true), "F", "OFF");
    // Three pending rows but two sales: 1301 counts once.
    EXPECT_EQ(fiscal->QtdeNotasPendente(), 2);
    CapturaLog(nullptr);
    EXPECT_TRUE(log.contains("Notas pendentes:2")) << log.join('\n').toStdString();
}

TEST_F(FilaNfc, TresFalhasParamAPassagemMesmoComRejeicaoNoMeio)
{
    TFalhasSefaz falhas(sefaz);
    falhas.cStatRejeicao = 539;
    for (int c = 801; c <= 805; ++c) {
        Venda(c);
        Grava(c, 9, Documento(c, true), "F", "OFF");
    }
    // 801 refused, 802 rejected 539, 803 refused, 804 refused: the pass ends; 805 is not tried.
    falhas.Proximas
        = { TFalhaSefaz::PortaFechada, TFalhaSefaz::Rejeitada, TFalhaSefaz::PortaFechada, TFalhaSefaz::PortaFechada };
    const qint64 antes = relogio.Esperado();
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 3);
    // The count of failures goes to 1 at 801, stays 1 at the rejected 802, then reaches 2 and 3 at
    // 803 and 804. Had the rejection reset it, 804 would only be the second and a fifth request
    // would follow.
    EXPECT_EQ(falhas.Requisicoes, 4);
    EXPECT_EQ(relogio.Esperado() - antes, 3000);
    EXPECT_EQ(Letras(802), (TLetras { { 9, "R" } }));
    EXPECT_EQ(Letras(805), (TLetras { { 9, "F" } }));
    // The flag must fall even when the pass ends early, or the queue would look busy from then on.
    EXPECT_FALSE(ParametrosSistema.IsEnviandoPendente);
}

TEST_F(FilaNfc, EscParaDepoisDoDocumentoCorrente)
{
    TFalhasSefaz falhas(sefaz);
    for (int c = 901; c <= 903; ++c) {
        Venda(c);
        Grava(c, 9, Documento(c, true), "F", "OFF");
    }
    // Raised while the first request is under way: that document is still finished, and the two
    // left are not started.
    falhas.AntesDeCada = [] { ParametrosSistema.IsCancelaEnvioPendente = true; };
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 2);
    EXPECT_EQ(falhas.Requisicoes, 1);
    int enviadas = 0;
    for (int c = 901; c <= 903; ++c)
        enviadas += Letras(c).value(9) == "C" ? 1 : 0;
    EXPECT_EQ(enviadas, 1);
}

TEST_F(FilaNfc, VendaDoSemestreAnteriorPorUmaPassagemDeUmaVenda)
{
    CriaTabelasXml("BancoXML_2026_01");
    const QDateTime junho(QDate(2026, 6, 30), QTime(18, 0));
    Venda(1001, junho);
    Grava(1001, 9, Documento(1001, true), "F", "OFF");
    // Makes sure the row went to the earlier half-year's database; otherwise the pass would prove
    // nothing about finding it there.
    ASSERT_EQ(Letras(1001, "BancoXML_2026_01.dbo.nfe_documento").value(9), "F");
    EXPECT_EQ(fiscal->EnviaNotasPendentes(1001, junho, false), 0);
    EXPECT_EQ(Letras(1001, "BancoXML_2026_01.dbo.nfe_documento"), (TLetras { { 9, "C" } }));
    // The connection must return to the current catalogue, or later work would go to the old
    // half-year's database.
    EXPECT_EQ(xml->Catalogo(), NomeBancoXmlAtual());
}

TEST_F(FilaNfc, CancelamentoAdiadoSoComMarcaExataEFalhaFicaPendente)
{
    TFalhasSefaz falhas(sefaz);
    Venda(1101);
    Venda(1102);
    for (int c : { 1101, 1102 }) {
        const QString on = Documento(c, false);
        Grava(c, 1, AutorizaNaSefaz(on), "F");
    }
    xml->Execute("update nfe_documento set protocolo_canc = 'CANC' where cod_vnd_nota = 1101");
    xml->Execute("update nfe_documento set protocolo_canc = 'canc' where cod_vnd_nota = 1102");

    // The cancellation of 1101 finds the port closed: it stays pending, with the operator seeing it.
    falhas.Sorteio = [](const TRequisicaoHttp& r) {
        // Chosen by address and not by position, so only the cancellation event fails, however
        // many requests precede it.
        return r.Url.contains("RecepcaoEvento") ? TFalhaSefaz::PortaFechada : TFalhaSefaz::Nenhuma;
    };
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_EQ(Coluna(1101, 1, "protocolo_canc").toString(), "CANC");
    // The document itself settles as C, but the mark keeps the sale pending until the cancellation
    // gets through.
    EXPECT_EQ(Letras(1101), (TLetras { { 1, "C" } }));
    EXPECT_TRUE(DMNfce->VerificaNFCPendente(100, false));

    falhas.Sorteio = nullptr;
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    const QString prot = Coluna(1101, 1, "protocolo_canc").toString();
    // The column serves twice: it holds the mark while waiting and the 15-character protocol once
    // the sale is cancelled.
    EXPECT_EQ(prot.size(), 15) << prot.toStdString();
    EXPECT_EQ(banco->Consulta("select chk_cancelado_ecf from vnd_nota where cod_vnd_nota = 1101")
                  .Linhas.first()
                  .value(0)
                  .toString(),
        "T");
    EXPECT_EQ(xml->Consulta("select count(*) from nfe_cancelada where cod_vnd_nota = 1101").Linhas.first().value(0), 1);
    // Lower case is not the mark. A comparison blind to case would have cancelled 1102 as well.
    EXPECT_EQ(Coluna(1102, 1, "protocolo_canc").toString(), "canc");
    EXPECT_TRUE(xml->Consulta("select * from nfe_cancelada where cod_vnd_nota = 1102").Linhas.isEmpty());
}

TEST(LeituraRespostas, CStatEProtocolo)
{
    // Here -1 stands for an answer without a code.
    EXPECT_EQ(TDMFiscal::LeCStatRetorno("<retConsSitNFe><xMotivo>x</xMotivo></retConsSitNFe>"), -1);
    EXPECT_EQ(TDMFiscal::LeCStatRetorno("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>100"
                                        "</cStat></retConsSitNFe>"),
        100);
    // Characters that are not digits are dropped: 1a7 reads as 17.
    EXPECT_EQ(TDMFiscal::LeCStatRetorno("<cStat>1a7</cStat>"), 17);
    TDMFiscal::LeRetornoProtNFe("<retEnviNFe><cStat>104</cStat></retEnviNFe>");
    EXPECT_EQ(RetornoSefaz.Cod_status, 104);
    // The reader fills a global, so text without an answer must reset it; otherwise the 104 of the
    // previous call would be taken for a new reply.
    TDMFiscal::LeRetornoProtNFe("<x/>");
    EXPECT_EQ(RetornoSefaz.Cod_status, 0);
    EXPECT_TRUE(RetornoSefaz.Chave.isEmpty());
}

} // namespace
