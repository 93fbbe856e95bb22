// Cancelling a finished sale in its window, with the fake tax authority on loopback TLS and the
// scripted operator: an authorised NFC-e by the cancellation event (the sale, its items, stock and
// customer balance given back), a sale whose document is not stored, an off-line document still
// pending, a document the authority already has cancelled, and the authorisation it needs.

#include "core/RegistrosPagamento.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "nfce/TDMNfce.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"
#include "sales/TfmExc.h"
#include "sat/ComponenteSat.h"
#include "sat/TServicosCancelamentoSat.h"
#include "sat/TVEZuSAT.h"

#include "tests/nfce/AmbienteFiscalSefazTeste.h"
#include "tests/nfce/CatalogoTeste.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the cancellation window TfmExc over sales inserted straight into the sales database, then
// checks the sale, the stock, the SessaoVenda totals, the XML database and the requests the fake
// authority recorded. A test stores a sale, with its document where the case needs one, opens it
// through Janela and calls the window's handlers directly, without showing it. Dialogs are
// answered by the rule set on operadorUi, so a test steers the flow by changing autorizador or by
// replacing the rule. CancelamentoCFe extends the fixture with a fake SAT service, registered for
// the length of each test.
class CancelamentoVenda : public TAmbienteFiscalSefaz {
protected:
    void SetUp() override
    {
        TAmbienteFiscalSefaz::SetUp();
        // These stocks are the starting point of the sums checked later: 5 + 1.275 = 6.275 for
        // product 10 and 7 + 2 = 9 for product 12, while product 11 stays at 2.
        banco->Execute("INSERT INTO PRODUTO (COD_LOJA, COD_PROD, DESCRICAO, QTDE_ESTOQUE_LOJA) VALUES "
                       "(1, 10, 'ARROZ', 5), (1, 11, 'QUEIJO', 2), (1, 12, 'SUCO', 7)");
        CriaTabelaCatalogo(banco, "pse_pix");
        banco->Execute("INSERT INTO CLIENTE (COD_LOJA, COD_CLI, NOME, VLR_SALDO) VALUES (1, 5, 'ANA', 100)");
        // The rule reads autorizador each time the authorisation is asked, so a test may change
        // the member after SetUp and the next dialog gets the new value.
        operadorUi.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, autorizador };
            // The question about the comandas is recognised by its text and answered no; the other
            // message boxes are answered yes, which lets the cancellation go on.
            if (p.Janela == QLatin1String("MensagemBox"))
                return TRespostaOperador { p.Texto.contains("comandas") ? mrNo : mrYes, {} };
            return TRespostaOperador { mrOk, {} };
        });
    }

    // The unit price is 1 and :q serves as both quantity and total, so an item's total equals its
    // quantity. The sale's own total is given to InsereVenda and does not follow from the items.
    void InsereItem(int cupom, int produto, double qtde, const char* excluido = "F", int comanda = 0)
    {
        banco->Execute("INSERT INTO VND_ITEM (COD_LOJA, COD_VND_NOTA, COD_PROD, QTDE_SAIDA, VLR_PRECO_UNIT, "
                       "VLR_PRECO_TOTAL, NUM_COMANDA, CHK_EXCLUIDO, CHK_CANCELADO_ECF) VALUES (1, :c, :p, :q, 1, :q, "
                       ":m, :e, 'F')",
            { "c", "p", "q", "m", "e" }, { cupom, produto, qtde, comanda, QString::fromLatin1(excluido) });
    }

    // A sale with three items (one excluded before, one from a comanda) whose NFC-e is authorised.
    int VendaAutorizada(int numero, const char* formaPag = "D", int cliente = 0)
    {
        // The authorisation comes first because its key goes into both the sale and the stored
        // document, which ties the two together.
        const QString chave = AutorizaNaSefaz(numero);
        const int cupom = InsereVenda(numero, chave, 10.0, formaPag, cliente);
        InsereItem(cupom, 10, 1.275);
        InsereItem(cupom, 11, 1, "T");
        InsereItem(cupom, 12, 2, "F", 31);
        EXPECT_TRUE(
            DMNfce->GravaDocNfc(cupom, chave, sefaz.NFeProc(chave), "C", sefaz.ProtocoloAutorizacao(chave), "", 1, 0));
        // Emptied so that no note left by the authorisation is still in the component when the
        // window loads the sale.
        componente->NotasFiscais().Clear();
        return cupom;
    }

    // Opens the sale for cancellation before the window is built, then runs the timer's routine by
    // hand, so the fields, Acao and the button are already settled when the caller gets the
    // window.
    std::unique_ptr<TfmExc> Janela(int cupom)
    {
        EXPECT_TRUE(DMVendas->AbreNotaExclusao(cupom));
        auto fm = std::make_unique<TfmExc>();
        fm->tmIniciaTimer();
        return fm;
    }

    // First column of the first row. With no row the value is invalid and reads as 0 or an empty
    // string, so a missing row does not stop the test here.
    QVariant Valor(const QString& sql) { return banco->Consulta(sql).Linhas.value(0).value(0); }
    // Counts only cancellation-type requests by their service name; status queries and
    // authorisations in the same record do not add to it.
    int Eventos() const
    {
        int n = 0;
        for (const TRequisicaoSefaz& r : sefaz.Recebidas())
            n += r.Servico == QLatin1String("NFeRecepcaoEvento4");
        return n;
    }

    // Employee code and password, one per line. Code 2 is the one the sale later keeps in
    // COD_FUNC_CANCEL.
    QString autorizador = QStringLiteral("2\n4321");
};

// The full path of a credit sale of 10,00 to customer 5: the totals and balance checked below each
// follow from that amount and from the two items still valid.
TEST_F(CancelamentoVenda, NfceAutorizadaCanceladaPorEventoDevolveVendaItensEstoqueESaldo)
{
    ParametrosSistema.RestauraCrt = true;
    SessaoVenda.nTotalVenda = 50;
    SessaoVenda.nTotalSangria = 30;
    const int cupom = VendaAutorizada(77, "P", 5);
    auto fm = Janela(cupom);
    EXPECT_EQ(fm->edTipo->text(), "NFC");
    EXPECT_EQ(fm->edNumero->text(), "77");
    EXPECT_EQ(fm->edChave->text().size(), 44);
    EXPECT_EQ(fm->Acao, TfmExc::acEvento);
    EXPECT_EQ(fm->btCancelamento->text(), "Cancelar a venda e a NFC-e");
    EXPECT_TRUE(fm->btCancelamento->isEnabled());

    operadorUi.Limpa();
    fm->btCancelamentoClick();
    EXPECT_EQ(fm->result(), QDialog::Accepted);
    EXPECT_EQ(Eventos(), 1);
    // Goes through every request still recorded, not just the event, so a badly signed or
    // malformed message sent earlier in the test fails here too.
    for (const TRequisicaoSefaz& r : sefaz.Recebidas())
        EXPECT_TRUE(r.SchemaValido && r.AssinaturaValida) << r.Servico.toStdString();

    const QStringList textos = operadorUi.Textos();
    ASSERT_FALSE(textos.filter("NFC-e cancelada com sucesso!").isEmpty()) << textos.join('|').toStdString();
    EXPECT_FALSE(textos.filter("Restauras as comandas?").isEmpty()); // an item came from a comanda

    // The sale and its items cancelled by the authorising supervisor; stock back with fractions.
    const auto nota = banco->Consulta("SELECT CHK_CUPOM_EXCLUIDO, CHK_CANCELADO_ECF, CHK_EXPORTADO, COD_FUNC_CANCEL, "
                                      "DATA_CANCEL FROM VND_NOTA WHERE COD_VND_NOTA = "
        + QString::number(cupom));
    EXPECT_EQ(nota.Linhas.value(0).value(0).toString(), "T");
    EXPECT_EQ(nota.Linhas.value(0).value(1).toString(), "T");
    EXPECT_EQ(nota.Linhas.value(0).value(2).toString(), "F");
    EXPECT_EQ(nota.Linhas.value(0).value(3).toInt(), 2);
    EXPECT_FALSE(nota.Linhas.value(0).value(4).isNull());
    // Two of the three items: the one excluded before the cancellation was inserted with
    // CHK_CANCELADO_ECF = 'F' and keeps it, so it does not meet both conditions.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE CHK_EXCLUIDO = 'T' AND CHK_CANCELADO_ECF = 'T'").toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 10").toDouble(), 6.275);
    EXPECT_DOUBLE_EQ(
        Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 11").toDouble(), 2); // excluded before
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 12").toDouble(), 9);
    // The credit sale's 10,00 leaves the customer's debt: 100 - 10 = 90.
    EXPECT_DOUBLE_EQ(Valor("SELECT VLR_SALDO FROM CLIENTE WHERE COD_CLI = 5").toDouble(), 90);
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalVenda, 40);
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 30) << "a credit sale left no cash in the drawer";

    // The cancellation protocol and event in the XML database.
    const auto canc = xml->Consulta("SELECT protocolo_canc, nf_chave, documento_xml FROM nfe_cancelada");
    // Fatal on purpose, as the lines below index the first row directly.
    ASSERT_EQ(canc.Linhas.size(), 1);
    EXPECT_EQ(canc.Linhas[0].value(0).toString().size(), 15);
    EXPECT_EQ(canc.Linhas[0].value(1).toString(), fm->edChave->text());
    EXPECT_TRUE(canc.Linhas[0].value(2).toString().contains("procEventoNFe"));
    // The protocol is also written on the stored document, and must be the same one as in the
    // cancellation row.
    EXPECT_EQ(xml->Consulta("SELECT protocolo_canc FROM nfe_documento").Linhas.value(0).value(0).toString(),
        canc.Linhas[0].value(0).toString());
}

// Calls GrvExc without window or authority, to isolate the drawer arithmetic. The change is stored
// as a negative amount, so the cash left by a sale is VLR_DINHEIRO + VLR_TROCO: 20 - 10 = 10 for
// the second case, and 0 for the card.
TEST_F(CancelamentoVenda, AGavetaDevolveSoODinheiroQueAVendaDeixou)
{
    struct TCaso {
        double Dinheiro, Cartao, Troco; // of a sale of 10,00
        double Gaveta; // what the cancellation takes from the drawer's estimate
    };
    const TCaso casos[] = {
        { 0, 10, 0, 0 }, // by card
        { 20, 0, -10, 10 }, // cash with change
        { 5, 5, 0, 5 }, // half and half
    };
    // Incremented before use, so the three sales get numbers 91 to 93 and do not collide.
    int numero = 90;
    for (const TCaso& caso : casos) {
        const int cupom = InsereVenda(++numero, QString());
        banco->Execute("UPDATE VND_NOTA SET VLR_DINHEIRO = :d, VLR_CARTAO = :c, VLR_TROCO = :t WHERE COD_VND_NOTA = :n",
            { "d", "c", "t", "n" }, { caso.Dinheiro, caso.Cartao, caso.Troco, cupom });
        // Both totals are set again in each round because GrvExc subtracts from them; otherwise
        // the second case would start from what the first one left.
        SessaoVenda.nTotalSangria = 100;
        SessaoVenda.nTotalVenda = 50;
        ASSERT_TRUE(DMVendas->AbreNotaExclusao(cupom));
        bool comanda = false;
        DMVendas->GrvExc(comanda);
        EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 100 - caso.Gaveta) << numero;
        EXPECT_DOUBLE_EQ(SessaoVenda.nTotalVenda, 40) << numero;
    }
}

// The sale has an empty key and nothing is stored for it in the XML database, so the window
// reports the lack and leaves its button disabled.
TEST_F(CancelamentoVenda, VendaSemDocumentoGuardadoNaoPodeSerCancelada)
{
    const int cupom = InsereVenda(78, QString());
    auto fm = Janela(cupom);
    EXPECT_FALSE(operadorUi.Textos().filter("Documento não encontrado!").isEmpty());
    EXPECT_FALSE(fm->btCancelamento->isEnabled());

    // F3 with a number that no sale has.
    operadorUi.Limpa();
    // Replaces the fixture's whole rule, not just the answer to InputQuery: from here on the other
    // windows get OK with an empty text.
    operadorUi.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == QLatin1String("InputQuery") ? QStringLiteral("999") : QString() };
    });
    fm->CarregaNotaEspecifica();
    EXPECT_FALSE(operadorUi.Textos().filter("Cupom não encontrado!").isEmpty());
    // The failed search also clears the coupon field, so the window no longer names the sale it
    // was opened with.
    EXPECT_TRUE(fm->edCupom->text().isEmpty());
    EXPECT_EQ(Eventos(), 0);
}

TEST_F(CancelamentoVenda, ContingenciaPendenteMostraOffENaoCancela)
{
    const QString xml9 = AssinadaSemEnvio(79, TnfTipoEmissao::teOffLine);
    // The marker is 7 characters long (Id, the equals sign, the quote and NFe), so adding 7 lands
    // on the first of the key's 44 digits.
    const QString chave = xml9.mid(xml9.indexOf("Id=\"NFe") + 7, 44);
    const int cupom = InsereVenda(79, chave);
    // Stored with no protocol, unlike the document in VendaAutorizada, since the authority has not
    // received it yet.
    ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, chave, xml9, "F", "", "", 9, 0));
    // Forgets what was received so far, so that the count of zero below speaks only for the
    // opening of the window.
    sefaz.LimpaRecebidas();
    auto fm = Janela(cupom);
    EXPECT_EQ(fm->edTipo->text(), "OFF");
    EXPECT_FALSE(fm->btCancelamento->isEnabled());
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0); // a pending document is not asked

    // Called although the button is disabled: the handler has to refuse by itself, with its own
    // message and without touching the sale.
    fm->btCancelamentoClick();
    EXPECT_FALSE(
        operadorUi.Textos().filter("A nota em contingência só poderá ser cancelada depois de enviada!").isEmpty());
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA").toString(), "F");
    EXPECT_EQ(Eventos(), 0);
}

TEST_F(CancelamentoVenda, JaCanceladaNaSefazCancelaSoAVendaComOProtocoloDaConsulta)
{
    const int cupom = VendaAutorizada(80);
    const QString chave = Valor("SELECT NF_CHAVE FROM VND_NOTA").toString();
    // Cancelled by another terminal: the authority answers 101 with the event.
    ASSERT_TRUE(DMNfce->CarregaXmlBco(cupom, true));
    // The event sets no key of its own, which is why the document is loaded into the component
    // first. This is a reference to the component's own batch, not a copy.
    TEventoNFe& lote = componente->EventoNFe();
    lote.Evento.Clear();
    TInfEvento& evento = lote.Evento.New().InfEvento;
    evento.dhEvento = Agora();
    evento.tpEvento = TnfTpEvento::teCancelamento;
    evento.detEvento.xJust = QStringLiteral("O cliente desistiu da compra.");
    ASSERT_TRUE(componente->EnviarEvento(1));
    // Copied out before the window opens, because the window works on the same component and may
    // reuse the batch.
    const QString nProt = lote.Evento.Items(0).RetInfEvento.nProt;

    auto fm = Janela(cupom);
    // The authority already reports the document as cancelled, so the window chooses to cancel the
    // sale alone and sends no second event.
    EXPECT_EQ(fm->Acao, TfmExc::acSoVenda);
    EXPECT_EQ(fm->btCancelamento->text(), "Cancelar a venda");
    fm->btCancelamentoClick();
    EXPECT_EQ(fm->result(), QDialog::Accepted);
    EXPECT_EQ(Eventos(), 1); // only the other terminal's
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA").toString(), "T");
    const auto canc = xml->Consulta("SELECT protocolo_canc, nf_chave, documento_xml FROM nfe_cancelada");
    ASSERT_EQ(canc.Linhas.size(), 1);
    EXPECT_EQ(canc.Linhas[0].value(0).toString(), nProt);
    EXPECT_EQ(canc.Linhas[0].value(1).toString(), chave);
    // This event was not sent by the window, so its XML has to be taken out of the authority's
    // answer and stored starting at its own element.
    EXPECT_TRUE(canc.Linhas[0].value(2).toString().startsWith("<procEventoNFe"));
}

// Each round opens a new window over the same authorised sale. A refused authorisation must leave
// the button enabled, so that the cashier can try again with another supervisor.
TEST_F(CancelamentoVenda, SemAutorizacaoValidaNadaSeCancela)
{
    const int cupom = VendaAutorizada(81);
    struct TCaso {
        const char* Autorizador;
        const char* Porque;
    };
    for (const TCaso& caso : { TCaso { "1000\n9999", "the master user" }, TCaso { "3\n5555", "no right" },
             TCaso { "2\nerrada", "wrong password" } }) {
        autorizador = QString::fromLatin1(caso.Autorizador);
        auto fm = Janela(cupom);
        fm->btCancelamentoClick();
        EXPECT_NE(fm->result(), QDialog::Accepted) << caso.Porque;
        EXPECT_TRUE(fm->btCancelamento->isEnabled()) << caso.Porque;
    }
    EXPECT_EQ(Eventos(), 0);
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA").toString(), "F");
}

// The operator may type the number within the series or the full sale code, and both must lead to
// the same coupon.
TEST_F(CancelamentoVenda, F3ComNumeroDaSerieOuCodigoCompleto)
{
    const int cupom = VendaAutorizada(82);
    auto fm = Janela(cupom);
    for (const QString& digitado : { QStringLiteral("82"), QString::number(cupom) }) {
        // Janela has already filled this field with the same code; without the clearing, the check
        // would pass even if the search did nothing.
        fm->edCupom->clear();
        operadorUi.DefineRegra([&](const TPedidoOperador& p) {
            return TRespostaOperador { mrOk, p.Janela == QLatin1String("InputQuery") ? digitado : QString() };
        });
        fm->CarregaNotaEspecifica();
        EXPECT_EQ(fm->edCupom->text(), QString::number(cupom)) << digitado.toStdString();
    }
    // Also drops the previous rule, which held a reference to the loop's variable.
    operadorUi.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == QLatin1String("InputQuery") ? QStringLiteral("12a") : QString() };
    });
    fm->CarregaNotaEspecifica();
    EXPECT_FALSE(operadorUi.Textos().filter("Dados inválidos!").isEmpty());
}

// The SAT hand-off of a test: the sale's CF-e, and the answer the SAT service gives.
class TCancelamentoSatFalso final : public TServicosCancelamentoSat {
public:
    bool Ativo() const override { return true; }
    // Ignores the coupon and fills the shared SAT component with one fixed CF-e. Its 12.5 equals
    // the total of the sale inserted by the CancelamentoCFe fixture.
    bool CarregaXmlSat(int) override
    {
        TVEZuSAT& Sat = AcSAT();
        Sat.CFe.Clear();
        Sat.CFe.infCFe.ID = QStringLiteral("35261211222333000181590000123450000100000017");
        Sat.CFe.Total.vCFe = 12.5;
        Sat.CFe.ide.SetdEmi(QDateTime(QDate(2026, 12, 20), QTime(18, 30)));
        Sat.CFe.ide.SethEmi(QTime(18, 30));
        return true;
    }
    bool EnviarCancelamentoSat(int) override
    {
        // Taken from the cancellation the window prepared in the component before calling the
        // service, so a test can see which CF-e it refers to.
        Enviado = QString::fromUtf8(AcSAT().CFeCanc.GerarXML(true));
        // The answer is filled in on refusal as well, since the window builds its error message
        // from the code and the text.
        SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA = Aceita ? 7000 : 7007;
        SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA = Resposta;
        SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML = QStringLiteral("<CFeCanc/>");
        SessaoVenda.NFCE.SAT_DOCUMENTO.PROT_CANCEL = QStringLiteral("CANC123");
        SessaoVenda.NFCE.CHAVE = QStringLiteral("CFe35261211222333000181590000123450000200000010");
        return Aceita;
    }
    bool Aceita = true;
    QString Resposta;
    QString Enviado;
};

// Adds a model 59 sale of 12,50 whose document comes from the fake service and not from the XML
// database.
class CancelamentoCFe : public CancelamentoVenda {
protected:
    void SetUp() override
    {
        CancelamentoVenda::SetUp();
        DefineServicosCancelamentoSat(&sat);
        banco->Execute("INSERT INTO VND_NOTA (COD_LOJA, COD_VND_NOTA, COD_FUNC, NF_MODELO, NF_NUMERO, VLR_TOTAL, "
                       "CHK_CUPOM_EXCLUIDO, FLG_FORMA_PAG) VALUES (1, 2000045, 1, '59', 12345, 12.5, 'F', 'D')");
    }
    void TearDown() override
    {
        // The service is unregistered before anything else because sat dies with the fixture, and
        // the registered pointer would outlive it. The component is shared between tests, so its
        // CF-e and cancellation are emptied too.
        DefineServicosCancelamentoSat(nullptr);
        AcSAT().CFe.Clear();
        AcSAT().CFeCanc.Clear();
        CancelamentoVenda::TearDown();
    }
    TCancelamentoSatFalso sat;
};

TEST_F(CancelamentoCFe, CFeCanceladoPeloServicoSat)
{
    auto fm = Janela(2000045);
    EXPECT_EQ(fm->edTipo->text(), "SAT");
    EXPECT_EQ(fm->Acao, TfmExc::acSat);
    EXPECT_EQ(fm->edValor->text(), "12,50");
    fm->btCancelamentoClick();
    EXPECT_EQ(fm->result(), QDialog::Accepted);
    // The ID was loaded without a prefix; the cancellation must name the same CF-e with CFe in
    // front of its 44 digits.
    EXPECT_TRUE(sat.Enviado.contains("CFe35261211222333000181590000123450000100000017")) << sat.Enviado.toStdString();
    EXPECT_FALSE(operadorUi.Textos().filter("CF-e cancelado com sucesso!").isEmpty());
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA WHERE COD_VND_NOTA = 2000045").toString(), "T");
    const auto canc = xml->Consulta("SELECT protocolo_canc, nf_chave FROM nfe_cancelada");
    ASSERT_EQ(canc.Linhas.size(), 1);
    EXPECT_EQ(canc.Linhas[0].value(0).toString(), "CANC123");
}

// The expired deadline is recognised by the wording of the answer whatever its letter case, and
// both wordings end in the same message to the operator.
TEST_F(CancelamentoCFe, ForaDoPrazoEmQualquerCaixa)
{
    sat.Aceita = false;
    for (const char* resposta : { "Cancelamento fora do INTERVALO DE TEMPO", "fora do intervalo de tempo permitido" }) {
        sat.Resposta = QString::fromLatin1(resposta);
        operadorUi.Limpa();
        auto fm = Janela(2000045);
        fm->btCancelamentoClick();
        EXPECT_NE(fm->result(), QDialog::Accepted);
        EXPECT_FALSE(operadorUi.Textos().filter("Erro ao enviar CF-e:\r7007-Prazo de cancelamento excedido").isEmpty())
            << operadorUi.Textos().join('|').toStdString();
        EXPECT_TRUE(fm->btCancelamento->isEnabled());
    }
    EXPECT_EQ(Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA WHERE COD_VND_NOTA = 2000045").toString(), "F");
}

// Without the SAT hand-off the CF-e cannot be loaded and the window offers nothing.
TEST_F(CancelamentoVenda, CFeSemServicoSatNaoCancela)
{
    banco->Execute("INSERT INTO VND_NOTA (COD_LOJA, COD_VND_NOTA, COD_FUNC, NF_MODELO, VLR_TOTAL, CHK_CUPOM_EXCLUIDO) "
                   "VALUES (1, 2000046, 1, '59', 5, 'F')");
    // Janela still expects the sale itself to open; it is the CF-e that cannot be loaded, as this
    // fixture registers no SAT service.
    auto fm = Janela(2000046);
    EXPECT_FALSE(fm->btCancelamento->isEnabled());
}

// The cases follow the order of the refusals, each passing the checks before its own: function
// enabled, not yet refunded, charge of this coupon, length of the identifier, and its match with
// the charge's hash.
TEST_F(CancelamentoVenda, DevolucaoPixSoComOIdentificadorDoCupom)
{
    const int cupom = VendaAutorizada(83);
    auto fm = Janela(cupom);
    // CobrancaPix and ConfigPense are global, so their values are kept here and put back at the
    // end. The loop uses only non-fatal checks, so a failing case still reaches the restoring
    // lines.
    const TCobrancaPix anterior = CobrancaPix;
    const bool permitia = ConfigPense.PermiteCancelar;
    struct TCaso {
        bool Permite;
        bool Devolvido;
        int Cupom;
        const char* Digitado;
        const char* Mensagem;
    };
    // The fourth case types fewer than these 36 characters; the fifth differs in its last
    // character, so only the comparison can refuse it.
    const QString hash = QString(36, 'a');
    for (const TCaso& c : {
             TCaso { false, false, cupom, "", "Função não habilitada!" },
             TCaso { true, true, cupom, "", "PIX já devolvido!" },
             TCaso { true, false, cupom + 1, "", "Não há PIX nesse cupom!" },
             TCaso { true, false, cupom, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "Informe os dados corretamente!" },
             TCaso {
                 true, false, cupom, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "O identificador não pertence ao cupom!" },
         }) {
        ConfigPense.PermiteCancelar = c.Permite;
        CobrancaPix.Devolvido = c.Devolvido;
        CobrancaPix.Cupom = c.Cupom;
        CobrancaPix.Hash = hash;
        operadorUi.Limpa();
        const QString digitado = QString::fromUtf8(c.Digitado);
        operadorUi.DefineRegra([&](const TPedidoOperador& p) {
            return TRespostaOperador { mrOk, p.Janela == QLatin1String("InputQuery") ? digitado : QString() };
        });
        fm->DevolvePix();
        EXPECT_FALSE(operadorUi.Textos().filter(QString::fromUtf8(c.Mensagem)).isEmpty())
            << c.Mensagem << " | " << operadorUi.Textos().join('|').toStdString();
        EXPECT_TRUE(operadorUi.Textos().filter("PIX Devolvido com sucesso!").isEmpty());
    }
    CobrancaPix = anterior;
    ConfigPense.PermiteCancelar = permitia;
}

} // namespace
