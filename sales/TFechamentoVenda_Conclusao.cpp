// The completion of a sale whose fiscal document was issued: the row confirmed with the document,
// the fiscal item data and payments of the document, vouchers, card payments, the delivery order,
// change returned as a voucher, totals, the customer, the apportionment and the loyalty partners.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasCodigo.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "payments/TServicosFechamento.h"
#include "payments/TServicosFidelidade.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TDMTef.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConjuntoDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDurabilidadeAdiada.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "printing/RecibosVenda.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TFechamentoVenda.h"
#include "sales/TServicosCliente.h"
#include "sales/TTelaFechamento.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

int Operador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

QString NomeCliente()
{
    TConsultaBanco& cliente = *DMDados->qrCli;
    return cliente.Active() && !cliente.IsEmpty() && cliente.FindField(QStringLiteral("NOME"))
        ? cliente.FieldByName(QStringLiteral("NOME")).AsString()
        : QString();
}

// A money amount as the voucher message shows it.
QString Moeda(double valor)
{
    return (valor < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ "))
        + FormatFloat(QStringLiteral("#,##0.00"), std::abs(valor));
}

} // namespace

// A blank before the last three digits, and another three digits further left when the text is
// then longer than seven characters.
bool TFechamentoVenda::GravaNotaConclusao(const QString& etapa)
{
    if (DMDados->GravaRegistro(&Nota(), QStringLiteral("Nota")))
        return true;
    GravaLog(QStringLiteral("Venda não gravada: ") + etapa);
    return false;
}

QString TFechamentoVenda::NumeroExibicaoVenda(int cupom)
{
    QString texto = QString::number(cupom);
    if (texto.size() > 3) {
        texto.insert(texto.size() - 3, u' ');
        if (texto.size() > 7)
            texto.insert(texto.size() - 7, u' ');
    }
    return texto;
}

void TFechamentoVenda::ConcluiVendaEmitida()
{
    ConfirmaNotaEmitida();
    // The document is issued and the row says so: from here an error ends the steps left, but the
    // sale leaves the screen, so that it can never be closed (and issued) again.
    try {
        BaixaVouchersConclusao();
        Etapa(TEtapaFechamento::LimpaEstadoVenda);
        SessaoVenda.ForcarFechamento = false;
        Widgets().imCpf->hide();
        DocumentoAtual.Documento = 0;
        DocumentoAtual.Comanda = 0;
        DocumentoAtual.Mesa = 0;
        DocumentoAtual.Coo = 0;
        DocumentoAtual.Ecf = 0;
        DocumentoAtual.Cer = 0;
        ApagaStsCupom();
        GravaNotaConclusao(QStringLiteral("limpeza da venda"));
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
    NovoCupomConclusao();
}

void TFechamentoVenda::ConfirmaNotaEmitida()
{
    Etapa(TEtapaFechamento::MarcaVendaConfirmada);
    DMVendas->LimpaIdentifica();
    SessaoVenda.CpfNota = false;
    Widgets().imCpf->hide();
    const int cupom = Cupom();
    const TNFCE& nfce = SessaoVenda.NFCE;
    Campo("FLG_CONFIRMADA").SetValue(QStringLiteral("T"));
    Campo("COD_FUNC").SetValue(Operador());
    Campo("NF_MODELO").SetValue(QString::number(nfce.MODELO));
    Campo("NF_CHAVE").SetValue(nfce.CHAVE);
    Campo("NF_NUMERO").SetValue(nfce.DOCUMENTO);
    Campo("NF_CNF").SetValue(cupom);
    Campo("DATA_MOVIMENTO").SetValue(SessaoVenda.dDataMov);
    const QDateTime agora = Agora();
    Campo("HORA_EMISSAO").SetValue(agora);
    Campo("DATA_EMISSAO").SetValue(QDateTime(agora.date(), QTime(0, 0)));
    if (nfce.MODO == TTipoNFC::SAT)
        Campo("SAT_SERIE").SetValue(nfce.SAT_DOCUMENTO.SAT_SERIE);
    // The document is issued and stored (the issuing window waited for the disk): the card payments
    // belong to an issued sale now, and a start after an abrupt end confirms them.
    ApagaStsCupom();
    Etapa(TEtapaFechamento::GravaDadosFiscais);
    // The row confirmed with the document's data and the document's item data and payments are one
    // step, written whole or not at all, on the disk before the receipts and the card confirmations
    // leave the till: the sale is never confirmed without its rows. Its tries share the operator's
    // questions with the rest of the closing; a row it could not confirm is posted unconfirmed by
    // the steps after it, for the next start to confirm from the stored document.
    const TConjuntoDados::TAntesDoPost antes = Nota().AntesDoPost();
    const QString modelo = Campo("NF_MODELO").AsString();
    const bool confirmada = DMDados->GravaComTentativas(
        Nota().objectName(), QStringLiteral("Nota"),
        [cupom, &modelo] {
            Nota().Post();
            if (modelo == QLatin1String("65")) {
                DMNfce->AtualizaItensFiscal(cupom, DMDados->AcNFC);
                if (DMFiscal)
                    DMFiscal->GravaFormaPag(cupom, DMDados->AcNFC);
            } else if (modelo == QLatin1String("59")) {
                // The CF-e as the SAT issued it, held by the SAT holder.
                DMNfce->AtualizaItensFiscalCF(cupom, AcSAT().CFe);
                if (DMFiscal)
                    DMFiscal->GravaFormaPagCFe(cupom, AcSAT().CFe);
            }
        },
        [&antes] {
            if (Nota().State() != antes.Estado)
                Nota().VoltaAntesDoPost(antes);
        });
    if (!confirmada) {
        GravaLog(QStringLiteral("Venda não gravada: confirmação"));
        GravaLog(QStringLiteral("Venda não confirmada: ") + QString::number(cupom));
        Campo("FLG_CONFIRMADA").SetValue(QStringLiteral("F"));
    }
    Nota().Edit();
    Etapa(TEtapaFechamento::AvisaTerminalCliente);
    if (LeitorLM.Ativo && LeitorLM.LerCpf) {
        try {
            ServicosCliente().EnviaComandoLM(QStringLiteral("F"));
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
    GravaLog(QStringLiteral("NFC-e confirmada: ") + nfce.CHAVE);
    Etapa(TEtapaFechamento::ImprimeVendaPrazo);
    if (Valor("VLR_PRAZO") > 0 && ParametrosSistema.CupAdic) {
        try {
            ImprimeVendaPrazo(cupom, Campo("COD_CLI").AsInteger(), Dependente.Cod_Depend, NomeCliente(),
                Dependente.Nome, Valor("VLR_PRAZO"));
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
}

void TFechamentoVenda::BaixaVouchersConclusao()
{
    Etapa(TEtapaFechamento::BaixaVouchers);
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

void TFechamentoVenda::PagamentosCartaoConclusao()
{
    Etapa(TEtapaFechamento::ConfirmaTransacoesTef);
    const bool cartao = ParametrosSistema.TefCartao && Valor("VLR_CARTAO") > 0;
    const bool cheque = ParametrosSistema.TefCheque && Valor("VLR_CHEQUE") > 0;
    if ((cartao || cheque) && SessaoVenda.TefAprovado) {
        GravaLog(QStringLiteral("TEF"));
        tela_.ConfirmaTransacoesTEF();
    }
    Etapa(TEtapaFechamento::GravaCartaoPos);
    const TCartTef& pos = SessaoVenda.VCartTef;
    if (!pos.Rede.isEmpty()) {
        try {
            DMTef->GravaTEF(Cupom(), 0, 0, -77, pos.Valor, pos.Rede, QString(), pos.Tipo,
                QString::number(CodigoHoraCiclo()), QString(), QString(), QStringLiteral("T"), pos.CNPJ, QString(), 1);
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
    }
}

void TFechamentoVenda::DocumentoConclusao()
{
    Etapa(TEtapaFechamento::GravaDadosDocumento);
    Nota().Edit();
    GravaLog(QStringLiteral("Gravando dados da nota..."));
    GravaNotaConclusao(QStringLiteral("dados da nota"));
    Nota().Edit();
    Etapa(TEtapaFechamento::BaixaPedidoDelivery);
    if (Campo("CHK_STS_TELE").AsString() == QLatin1String("T")) {
        Widgets().pnAguarde->show();
        Widgets().Janela->repaint();
        try {
            const int pedido = Campo("DOCUMENTO").AsInteger();
            if (ServicosDelivery().BaixaPedidoDelivery(QString(), Campo("NF_SERIE").AsInteger(), pedido, Cupom(),
                    Campo("NF_NUMERO").AsInteger(), Campo("NF_MODELO").AsInteger(), pedido > 1000000))
                MensagemEnter(QStringLiteral("Pedido baixado com sucesso!"));
            else
                MensagemEsc(QStringLiteral("Erro ao baixar pedido!"));
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
        }
        Widgets().pnAguarde->hide();
    }
    // The kit comandas of the sale stayed open while it held their items: they are settled now.
    if (ParametrosSistema.Cartao || !ComandasVenda.isEmpty()) {
        try {
            DMRestaurante->BaixaComandasKit(Cupom());
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("Comandas kit não baixadas: ") + MensagemErro(erro));
        }
    }
    Etapa(TEtapaFechamento::GravaFicha);
    if (ImpressaoSenha.Senha > 0)
        Campo("FICHA").SetValue(ImpressaoSenha.Senha);
}

void TFechamentoVenda::ValeTrocoConclusao()
{
    Etapa(TEtapaFechamento::GeraValeTroco);
    const double troco = Valor("VLR_TROCO");
    const double pagoDinheiro = Valor("VLR_DINHEIRO") + Valor("VLR_CHEQUE") + Valor("VLR_CARTAO");
    if (ParametrosSistema.RecebeVale && troco < 0 && ValorMenor(pagoDinheiro, -troco)
        && (Valor("VLR_TICKETS") > 0 || Valor("VLR_VALE") > 0)) {
        Campo("VLR_VALE_GERADO").SetValue(-troco);
        const QString numero = NumeroExibicaoVenda(Cupom());
        if (Voucher.GerarVoucher) {
            TServicosFechamento& servicos = ServicosFechamento();
            const QString resposta = servicos.GerarVoucher(
                1, Operador(), std::abs(troco), Voucher.Validade, Voucher.Nome, Voucher.Doc, Voucher.Rg);
            if (resposta.startsWith(QLatin1String("-777"))) {
                MensagemEsc(QStringLiteral("Erro ao gerar voucher!\r") + resposta);
            } else {
                servicos.LeRespostaVoucher(resposta);
                MensagemEnter(QStringLiteral("Novo voucher gerado: \rIdentificador: ") + Voucher.Id
                    + QStringLiteral("\rValor: ") + FormatFloat(QStringLiteral("R$ #0.00"), Voucher.Valor));
                servicos.ImprimeVoucher();
            }
        } else {
            MensagemEsc(QStringLiteral("Faça o Vale-Ticket!\r\rNota: |") + numero + QStringLiteral("\r\rValor: |")
                + Moeda(troco) + QStringLiteral("\r"));
        }
    }
    Etapa(TEtapaFechamento::OfereceVoucherAutomatico);
    if (VoucherAuto.chk_ativo == QLatin1String("T")) {
        const double valor = ServicosFechamento().ValorVoucherAuto();
        if (valor > 0)
            ServicosFechamento().MostraVoucherAvulso(Valor("VLR_TOTAL"), valor);
    }
}

void TFechamentoVenda::TotaisClienteConclusao()
{
    Etapa(TEtapaFechamento::SomaTotaisCaixa);
    // The cash kept in the drawer (the change given out being negative); cheque and Pix are not cash.
    SessaoVenda.nTotalSangria += Valor("VLR_DINHEIRO") + Valor("VLR_TROCO");
    SessaoVenda.nTotalVenda += Valor("VLR_TOTAL") + Valor("VLR_VALE_GERADO");
    Etapa(TEtapaFechamento::AtualizaCliente);
    TConsultaBanco& cliente = *DMDados->qrCli;
    if (Campo("COD_CLI").AsInteger() > 0 && cliente.Active() && !cliente.IsEmpty()) {
        cliente.Edit();
        auto campo = [&cliente](const char* coluna) { return cliente.FieldByName(QLatin1String(coluna)); };
        const QDateTime hoje(Hoje(), QTime(0, 0));
        if (!campo("DATA_PRIMEIRA_COMPRA").AsDateTime().isValid())
            campo("DATA_PRIMEIRA_COMPRA").SetValue(hoje);
        // A credit sale adds to the customer's balance the credit it gave.
        if (Campo("FLG_FORMA_PAG").AsString() == QLatin1String("P"))
            campo("VLR_SALDO").SetValue(campo("VLR_SALDO").AsFloat() + Valor("VLR_PRAZO"));
        campo("VLR_ULTIMA_COMPRA").SetValue(Valor("VLR_TOTAL"));
        campo("DATA_ULTIMA_COMPRA").SetValue(hoje);
        if (!DMDados->GravaRegistro(&cliente, QStringLiteral("Cliente"))) {
            cliente.Cancel();
            GravaLog(QStringLiteral("Cliente não gravado: ") + QString::number(Campo("COD_CLI").AsInteger()));
        }
    }
    Etapa(TEtapaFechamento::RateiaDescontos);
    if (Valor("VLR_ACRESCIMO") > 0 || Valor("VLR_DESCONTO") > 0 || Valor("VLR_TAXA_ENTREGA") > 0)
        DMVendas->GravaRateio();
}

void TFechamentoVenda::ParceirosConclusao()
{
    Etapa(TEtapaFechamento::RegistraCompraParceiro);
    int ccf = 0;
    TServicosFidelidade& servicos = ServicosFidelidade();
    if (SessaoCresce.Ativo) {
        try {
            ccf = servicos.RegistraCompraCresce(Cupom(), SessaoCresce.Documento);
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
            ccf = 0;
        }
    }
    Etapa(TEtapaFechamento::PontuaFidelidade);
    if (ParametrosSistema.AtivaFideliMax) {
        if (ConsumidorFidelidade.Pontuar) {
            ConsumidorFidelidade.Pontuar = false;
            int codigo = 0;
            QString mensagem;
            double saldo = 0;
            const double valor = Valor("VLR_TOTAL") + Valor("VLR_ACRESCIMO") - Valor("VLR_DESCONTO");
            if (servicos.Max_PontuaConsumidor(
                    ConsumidorFidelidade.DocumentoChave, Cupom(), valor, codigo, mensagem, saldo)) {
                if (codigo == 100) {
                    ConsumidorFidelidade.Saldo = saldo;
                    MensagemEnter(QStringLiteral("Fidelimax:") + ConsumidorFidelidade.Nome + QStringLiteral("\rSaldo: ")
                        + FloatToStr(saldo));
                } else {
                    MensagemEsc(QStringLiteral("Fidelimax:") + mensagem);
                }
            }
        }
        LimpaConsumidor();
    }
    Etapa(TEtapaFechamento::MarcaExportacao);
    Campo("CHK_EXPORTADO").SetValue(QStringLiteral("F"));
    if (ParametrosSistema.ControleImpressaoPedido)
        ServicosImpressao().GravaStatusImpressao(Cupom(), QStringLiteral("P"));
    if (SessaoCresce.Ativo)
        Campo("CCF").SetValue(ccf);
}

void TFechamentoVenda::FinalizaNotaConclusao()
{
    Etapa(TEtapaFechamento::GravaFinalizacao);
    GravaLog(QStringLiteral("Gravando finalização da nota..."));
    // The stamp is that of the final row: a row not posted is stamped by the start that completes it.
    // The row and its stamp are one wait for the disk, before the receipts leave the till.
    TConexaoBanco& venda = DMDados->ConexaoVenda();
    {
        TDurabilidadeAdiada semEspera(venda);
        if (GravaNotaConclusao(QStringLiteral("finalização")))
            DMDados->AutenticaCupom(Cupom(), false);
    }
    try {
        venda.Sincroniza();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Finalização da venda não confirmada no disco: ") + MensagemErro(erro));
    }
}
