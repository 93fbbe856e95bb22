// The completion of a sale whose fiscal document was issued: the row confirmed with the document,
// the fiscal item data and payments of the document, vouchers, card payments, the delivery order,
// change returned as a voucher, totals, the customer, the apportionment and the loyalty partners.

#include "sales/TFVendas.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasCodigo.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TUsuario.h"
#include "nfce/TDMFiscal.h"
#include "payments/TServicosFechamento.h"
#include "payments/tef/ArquivosTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "printing/RecibosVenda.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/EtapaFechamento.h"
#include "sales/FechamentoAreas.h"
#include "sales/FechamentoNota.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

// Yields 0 when nobody is logged on, so the steps that store or send an operator code do not
// dereference a null FuncLogon.
int Operador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

// Reads the customer query as it stands at the moment of the call. A closed or empty query, or one
// whose SELECT lacks NOME, gives an empty name instead of an error, so a sale without a customer
// can use it too.
QString NomeCliente()
{
    TConsultaBanco& cliente = *DMDados->qrCli;
    return cliente.Active() && !cliente.IsEmpty() && cliente.FindField(QStringLiteral("NOME"))
        ? cliente.FieldByName(QStringLiteral("NOME")).AsString()
        : QString();
}

void GravaNota()
{
    DMDados->GravaRegistro(&NotaFechamento(), QStringLiteral("Nota"));
}

// A money amount as the voucher message shows it.
QString Moeda(double valor)
{
    // The sign goes in front of the currency and the digits come from the absolute value;
    // otherwise a negative amount would print its minus after R$.
    return (valor < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + FormatFloat(QStringLiteral("#,##0.00"),
                                                                                      std::abs(valor));
}

} // namespace

// A blank before the last three digits, and another three digits further left when the text is
// then longer than seven characters.
QString TFVendas::NumeroExibicaoVenda(int cupom)
{
    // For example, 123 stays as it is, 123456 becomes "123 456" (seven characters, so no second
    // blank), and 1234567 first becomes "1234 567" and then "1 234 567".
    QString texto = QString::number(cupom);
    if (texto.size() > 3) {
        texto.insert(texto.size() - 3, u' ');
        if (texto.size() > 7)
            texto.insert(texto.size() - 7, u' ');
    }
    return texto;
}

// The order of the steps matters. The confirmation is posted first, then the row goes through one
// more post and an edit in DocumentoConclusao, and the fields set after that wait for the post in
// FinalizaNotaConclusao. ValeTrocoConclusao must precede TotaisClienteConclusao, which adds the
// voucher it generated. Receipts come last, so a printing error finds the row already stored.
void TFVendas::ConcluiVendaEmitida()
{
    // This call stands outside the try: an exception that escapes it leaves the method at once,
    // and neither the later steps nor NovoCupomConclusao run.
    ConfirmaNotaEmitida();
    // The document is issued and the row says so: from here an error ends the steps left, but the
    // sale leaves the screen, so that it can never be closed (and issued) again.
    try {
        BaixaVouchersConclusao();
        EtapaFechamento(107);
        SessaoVenda.ForcarFechamento = false;
        imCpf->hide();
        DocumentoAtual.Documento = 0;
        DocumentoAtual.Comanda = 0;
        DocumentoAtual.Mesa = 0;
        DocumentoAtual.Coo = 0;
        DocumentoAtual.Ecf = 0;
        DocumentoAtual.Cer = 0;
        ApagaStsCupom();
        GravaNota();
        SessaoVenda.iMesa = 0;
        SessaoVenda.sNumCMD.clear();
        SessaoVenda.lCart = false;
        PagamentosCartaoConclusao();
        DocumentoConclusao();
        ValeTrocoConclusao();
        TotaisClienteConclusao();
        ParceirosConclusao();
        FinalizaNotaConclusao();
        ImpressoesConclusao();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
        MensagemEsc(MensagemErro(erro));
    }
    // Reached both after a complete run and after an error handled above, since the catch does not
    // rethrow.
    NovoCupomConclusao();
}

// Turns the row that EmiteDocumentoFechamento posted with FLG_CONFIRMADA "F" into a confirmed one,
// using the document data held in SessaoVenda.NFCE. That data must therefore still be the data of
// this sale. Side steps that may fail without undoing the issue, such as the LMDe command and the
// credit receipt, have their own try and only write to the log.
void TFVendas::ConfirmaNotaEmitida()
{
    EtapaFechamento(101);
    DMDados->LimpaIdentifica();
    SessaoVenda.CpfNota = false;
    imCpf->hide();
    const int cupom = CupomFechamento();
    const TNFCE& nfce = SessaoVenda.NFCE;
    CampoNota("FLG_CONFIRMADA").SetValue(QStringLiteral("T"));
    // The confirmation goes with the document's data, before any step that may fail.
    CampoNota("COD_FUNC").SetValue(Operador());
    CampoNota("NF_MODELO").SetValue(QString::number(nfce.MODELO));
    CampoNota("NF_CHAVE").SetValue(nfce.CHAVE);
    CampoNota("NF_NUMERO").SetValue(nfce.DOCUMENTO);
    CampoNota("NF_CNF").SetValue(cupom);
    CampoNota("DATA_MOVIMENTO").SetValue(SessaoVenda.dDataMov);
    // One clock reading serves both fields, so that date and time cannot fall on different days
    // around midnight. DATA_EMISSAO keeps just the day, with the time at 00:00.
    const QDateTime agora = Agora();
    CampoNota("HORA_EMISSAO").SetValue(agora);
    CampoNota("DATA_EMISSAO").SetValue(QDateTime(agora.date(), QTime(0, 0)));
    if (nfce.MODO == TTipoNFC::SAT)
        CampoNota("SAT_SERIE").SetValue(nfce.SAT_DOCUMENTO.SAT_SERIE);
    GravaNota();
    // The row goes back into edit mode after the post because later steps still assign fields to
    // it.
    NotaFechamento().Edit();
    // The card payments belong to an issued sale now: a start after an abrupt end confirms them.
    ApagaStsCupom();
    EtapaFechamento(102);
    // The item and payment data are written only for this model, and only after the post above has
    // stored the key and number. A sale with another NF_MODELO skips both calls.
    if (CampoNota("NF_MODELO").AsString() == QLatin1String("65")) {
        DMDados->AtualizaItensFiscal(cupom, DMDados->AcNFC);
        if (DMFiscal)
            DMFiscal->GravaFormaPag(cupom, DMDados->AcNFC);
    }
    EtapaFechamento(103);
    if (LeitorLM.Ativo && LeitorLM.LerCpf) {
        try {
            EnviaComandoLMDe(*DMDados, QStringLiteral("F"));
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
    GravaLog(QStringLiteral("NFC-e confirmada: ") + nfce.CHAVE);
    EtapaFechamento(105);
    // Printed only when part of the sale is on credit and CupAdic is on. The name comes from the
    // open customer query, so this has to run while that query is still on the customer.
    if (ValorFechamento("VLR_PRAZO") > 0 && ParametrosSistema.CupAdic) {
        try {
            ImprimeVendaPrazo(cupom, CampoNota("COD_CLI").AsInteger(), Dependente.Cod_Depend, NomeCliente(),
                              Dependente.Nome, ValorFechamento("VLR_PRAZO"));
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
}

// Does nothing unless a voucher was confirmed for this sale. Model 3 is redeemed through the
// loyalty call and also gets a printed receipt; the other models are redeemed with the operator's
// code and only show a message. When a service returns false, no message appears and the
// completion goes on.
void TFVendas::BaixaVouchersConclusao()
{
    EtapaFechamento(106);
    if (!Voucher.Confirmado)
        return;
    TServicosFechamento& servicos = ServicosFechamento();
    if (Voucher.ModeloVoucher != 3) {
        if (servicos.BaixarVoucher(Voucher.Id, Operador()))
            MensagemEnter(QStringLiteral("Voucher baixado com sucesso!"));
    } else if (servicos.BaixaVoucherFidelidade(Voucher.Id)) {
        ImprimeRecebimentoVoucher(SessaoVenda.iNota, Voucher.Id, Voucher.Recompensa, Voucher.Valor);
        MensagemEnter(QStringLiteral("Voucher baixado com sucesso!"));
    }
}

void TFVendas::PagamentosCartaoConclusao()
{
    EtapaFechamento(108);
    const bool cartao = ParametrosSistema.TefCartao && ValorFechamento("VLR_CARTAO") > 0;
    const bool cheque = ParametrosSistema.TefCheque && ValorFechamento("VLR_CHEQUE") > 0;
    // An amount in VLR_CARTAO or VLR_CHEQUE is not enough: the matching parameter must be on and
    // the TEF approved, or there is no transaction here to confirm.
    if ((cartao || cheque) && SessaoVenda.TefAprovado) {
        GravaLog(QStringLiteral("TEF"));
        ConfirmaTransacoesTEF();
    }
    EtapaFechamento(109);
    const TCartTef& pos = SessaoVenda.VCartTef;
    // A filled Rede is what marks a card payment kept in VCartTef; with an empty one no record is
    // written. A failure to write it is logged and the completion continues.
    if (!pos.Rede.isEmpty()) {
        try {
            DMDados->GravaTEF(CupomFechamento(), 0, 0, -77, pos.Valor, pos.Rede, QString(), pos.Tipo,
                              QString::number(CodigoHoraCiclo()), QString(), QString(), QStringLiteral("T"), pos.CNPJ,
                              QString(), 1);
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
}

void TFVendas::DocumentoConclusao()
{
    EtapaFechamento(110);
    // The post made just before the card step may have ended the edit, so the row is opened again
    // here, and once more after the next post for the fields set further down.
    NotaFechamento().Edit();
    GravaLog(QStringLiteral("Gravando dados da nota..."));
    GravaNota();
    NotaFechamento().Edit();
    EtapaFechamento(111);
    if (CampoNota("CHK_STS_TELE").AsString() == QLatin1String("T")) {
        pnAguarde->show();
        // repaint draws at once. Without it the waiting panel might not show, as the service call
        // below keeps the event loop from running.
        repaint();
        try {
            // The order number also decides the last argument of the call: 1000000 gives false,
            // 1000001 gives true.
            const int pedido = CampoNota("DOCUMENTO").AsInteger();
            if (ServicosDelivery().BaixaPedidoDelivery(QString(), CampoNota("NF_SERIE").AsInteger(), pedido,
                                                       CupomFechamento(), CampoNota("NF_NUMERO").AsInteger(),
                                                       CampoNota("NF_MODELO").AsInteger(), pedido > 1000000))
                MensagemEnter(QStringLiteral("Pedido baixado com sucesso!"));
            else
                MensagemEsc(QStringLiteral("Erro ao baixar pedido!"));
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
        // Placed after the catch so that the panel closes when the call throws as well.
        pnAguarde->hide();
    }
    EtapaFechamento(112);
    // Only assigned here; it reaches the database with the post in FinalizaNotaConclusao.
    if (ImpressaoSenha.Senha > 0)
        CampoNota("FICHA").SetValue(ImpressaoSenha.Senha);
}

void TFVendas::ValeTrocoConclusao()
{
    EtapaFechamento(113);
    const double troco = ValorFechamento("VLR_TROCO");
    const double pagoDinheiro
        = ValorFechamento("VLR_DINHEIRO") + ValorFechamento("VLR_CHEQUE") + ValorFechamento("VLR_CARTAO");
    // Change is negative when owed to the customer. A voucher is due only if cash, cheque and card
    // together are less than that change and tickets or vouchers were used. With 50 in tickets,
    // change of -10 and nothing else paid, 0 is below 10 and VLR_VALE_GERADO becomes 10. With 15
    // in cash as well as that change, 15 covers it and no voucher arises.
    if (ParametrosSistema.RecebeVale && troco < 0 && MenorQue(pagoDinheiro, -troco)
        && (ValorFechamento("VLR_TICKETS") > 0 || ValorFechamento("VLR_VALE") > 0)) {
        CampoNota("VLR_VALE_GERADO").SetValue(-troco);
        const QString numero = NumeroExibicaoVenda(CupomFechamento());
        if (Voucher.GerarVoucher) {
            TServicosFechamento& servicos = ServicosFechamento();
            const QString resposta = servicos.GerarVoucher(1, Operador(), std::abs(troco), Voucher.Validade,
                                                           Voucher.Nome, Voucher.Doc, Voucher.Rg);
            // A reply starting with -777 is treated as an error and shown whole. Any other reply
            // goes through LeRespostaVoucher before the message, which takes its identifier and
            // value from Voucher.
            if (resposta.startsWith(QLatin1String("-777"))) {
                MensagemEsc(QStringLiteral("Erro ao gerar voucher!\r") + resposta);
            } else {
                servicos.LeRespostaVoucher(resposta);
                MensagemEnter(QStringLiteral("Novo voucher gerado: \rIdentificador: ") + Voucher.Id
                              + QStringLiteral("\rValor: ") + FormatFloat(QStringLiteral("R$ #0.00"), Voucher.Valor));
                servicos.ImprimeVoucher();
            }
        } else {
            // Without automatic generation the operator is asked to make out the voucher by hand,
            // with the receipt number and the amount on the screen.
            MensagemEsc(QStringLiteral("Faça o Vale-Ticket!\r\rNota: |") + numero + QStringLiteral("\r\rValor: |")
                        + Moeda(troco) + QStringLiteral("\r"));
        }
    }
    EtapaFechamento(114);
    if (VoucherAuto.chk_ativo == QLatin1String("T")) {
        // This voucher does not depend on the change: it is offered whenever the feature is active
        // and the service works out a value above zero.
        const double valor = ServicosFechamento().ValorVoucherAuto();
        if (valor > 0)
            ServicosFechamento().MostraVoucherAvulso(ValorFechamento("VLR_TOTAL"), valor);
    }
}

void TFVendas::TotaisClienteConclusao()
{
    EtapaFechamento(115);
    // The cash kept in the drawer (the change given out being negative); cheque and Pix are not cash.
    SessaoVenda.nTotalSangria += ValorFechamento("VLR_DINHEIRO") + ValorFechamento("VLR_TROCO");
    // The generated voucher counts as part of the sales total: a sale of 40 that produced a
    // voucher of 10 adds 50. In the line above, 100 in cash with change of -12.50 adds 87.50.
    SessaoVenda.nTotalVenda += ValorFechamento("VLR_TOTAL") + ValorFechamento("VLR_VALE_GERADO");
    EtapaFechamento(116);
    TConsultaBanco& cliente = *DMDados->qrCli;
    // The customer row is updated only when the sale has a customer code and the query holds a
    // row; an Edit on a closed query would fail.
    if (CampoNota("COD_CLI").AsInteger() > 0 && cliente.Active() && !cliente.IsEmpty()) {
        cliente.Edit();
        auto campo = [&cliente](const char* coluna) { return cliente.FieldByName(QLatin1String(coluna)); };
        const QDateTime hoje(Hoje(), QTime(0, 0));
        // The first purchase date is filled once: a valid date already there is kept.
        if (!campo("DATA_PRIMEIRA_COMPRA").AsDateTime().isValid())
            campo("DATA_PRIMEIRA_COMPRA").SetValue(hoje);
        // A credit sale adds to the customer's balance the credit it gave.
        if (CampoNota("FLG_FORMA_PAG").AsString() == QLatin1String("P"))
            campo("VLR_SALDO").SetValue(campo("VLR_SALDO").AsFloat() + ValorFechamento("VLR_PRAZO"));
        campo("VLR_ULTIMA_COMPRA").SetValue(ValorFechamento("VLR_TOTAL"));
        campo("DATA_ULTIMA_COMPRA").SetValue(hoje);
        DMDados->GravaRegistro(&cliente, QStringLiteral("Cliente"));
    }
    EtapaFechamento(117);
    // The apportionment is written only if there is a surcharge, a discount or a delivery fee to
    // spread; a plain sale skips it.
    if (ValorFechamento("VLR_ACRESCIMO") > 0 || ValorFechamento("VLR_DESCONTO") > 0
        || ValorFechamento("VLR_TAXA_ENTREGA") > 0)
        DMDados->GravaRateio();
}

void TFVendas::ParceirosConclusao()
{
    EtapaFechamento(118);
    // Stays 0 when the registration fails, and that 0 is what the CCF field then receives if the
    // partner is active.
    int ccf = 0;
    TServicosFechamento& servicos = ServicosFechamento();
    if (SessaoCresce.Ativo) {
        try {
            ccf = servicos.RegistraCompraCresce(CupomFechamento(), SessaoCresce.Documento);
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
            ccf = 0;
        }
    }
    EtapaFechamento(119);
    if (ParametrosSistema.AtivaFideliMax) {
        if (ConsumidorFidelidade.Pontuar) {
            // Cleared before the call, so that a refusal or an exception cannot leave the points
            // pending for a later sale.
            ConsumidorFidelidade.Pontuar = false;
            int codigo = 0;
            QString mensagem;
            double saldo = 0;
            // A total of 100 with a surcharge of 5 and a discount of 10 sends 95.
            const double valor
                = ValorFechamento("VLR_TOTAL") + ValorFechamento("VLR_ACRESCIMO") - ValorFechamento("VLR_DESCONTO");
            if (servicos.Max_PontuaConsumidor(ConsumidorFidelidade.DocumentoChave, CupomFechamento(), valor, codigo,
                                              mensagem, saldo)) {
                // The call can succeed and still carry a refusal: only code 100 updates the stored
                // balance, and any other code shows the returned message. If the call itself
                // returns false, nothing is shown.
                if (codigo == 100) {
                    ConsumidorFidelidade.Saldo = saldo;
                    MensagemEnter(QStringLiteral("Fidelimax:") + ConsumidorFidelidade.Nome + QStringLiteral("\rSaldo: ")
                                  + FloatToStr(saldo));
                } else {
                    MensagemEsc(QStringLiteral("Fidelimax:") + mensagem);
                }
            }
        }
        // Clears the consumer even when no points were sent, so the next sale does not start with
        // this one's.
        LimpaConsumidor();
    }
    EtapaFechamento(120);
    CampoNota("CHK_EXPORTADO").SetValue(QStringLiteral("F"));
    if (ParametrosSistema.ControleImpressaoPedido)
        GravaStatusImpressaoDe(*DMDados, CupomFechamento(), QStringLiteral("P"));
    if (SessaoCresce.Ativo)
        CampoNota("CCF").SetValue(ccf);
}

void TFVendas::FinalizaNotaConclusao()
{
    EtapaFechamento(121);
    GravaLog(QStringLiteral("Gravando finalização da nota..."));
    // Last post of the completed row. It carries the fields assigned since DocumentoConclusao,
    // such as FICHA, VLR_VALE_GERADO, CHK_EXPORTADO and CCF; a field set after this point would
    // not be part of it.
    GravaNota();
    DMDados->AutenticaCupom(CupomFechamento(), false);
}
