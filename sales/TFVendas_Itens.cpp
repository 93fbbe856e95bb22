// The receipt row of the next sale and the recording of its items.

#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasCodigo.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "nfce/TDMNfce.h"
#include "nfce/TServicosDocumentos.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDurabilidadeAdiada.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "printing/TServicosImpressao.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosInteracao.h"
#include "sales/TfmDisplay.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {

// A 4-decimal currency amount.
double Moeda(double valor)
{
    // Works in ten-thousandths: 1.23456 becomes 12345.6, is rounded to 12346 and comes back as
    // 1.2346. Under the default rounding mode nearbyint sends exact ties to the even neighbour,
    // not always upwards.
    return std::nearbyint(valor * 10000.0) / 10000.0;
}

// A time with no date of its own: the day is pinned to 30/12/1899, day zero of OLE and Delphi
// dates, so only the clock part carries meaning.
QDateTime HoraAtual()
{
    return QDateTime(QDate(1899, 12, 30), Agora().time());
}

// The cast to a pointer yields null for other exception types instead of throwing, so database
// errors give their own Message() and the rest fall back to what().
QString MensagemDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromUtf8(erro.what());
}

// Opens a dataset of the open sale when it is closed.
void AbreDaVenda(TConsultaBanco* dataset, int cupom)
{
    // An open dataset keeps its rows and the parameter it was opened with; cupom counts only when
    // the dataset has to be opened here.
    if (dataset->Active())
        return;
    dataset->ParamByName(QStringLiteral("piNot")).Value = cupom;
    dataset->Open();
}

} // namespace

// Prepares the sale's row in memory only. The row is left in insert state, and GrvItem posts it
// when the first item is rung up, so this method alone writes no sale row through tbNota.
void TFVendas::InsereNovoCupom()
{
    TDMDados& dados = *DMDados;
    DMVendas->PreparaConsultasVenda();
    TConsultaBanco* nota = dados.tbNota;
    const TConfigNFE* config = ParametrosSistema.NF_Config;

    LimpaDescontosAplicados();
    // Any pending edit is dropped before closing, and the parameter is set while the dataset is
    // closed, so Open reads with the new receipt's number and Append starts from there.
    nota->Cancel();
    nota->Close();
    nota->ParamByName(QStringLiteral("piNot")).Value = SessaoVenda.iNota;
    nota->Open();
    nota->Append();
    auto campo = [nota](const char* nome) { return nota->FieldByName(QString::fromLatin1(nome)); };
    campo("COD_LOJA").SetValue(ParametrosSistema.Loja);
    campo("COD_VND_NOTA").SetValue(SessaoVenda.iNota);
    campo("NF_SERIE").SetValue(ParametrosSistema.Caixa);
    campo("IDH").SetValue(GeraGuidTexto());
    // All three must hold for model 59: UF_CFe, a configuration and its SatDefault. Anything else,
    // a null configuration included, gives 65.
    const bool sat = SessaoVenda.UF_CFe && config && config->SatDefault;
    campo("NF_MODELO").SetValue(sat ? QStringLiteral("59") : QStringLiteral("65"));
    // After the code: the numbering may align the number with it.
    campo("NF_NUMERO").SetValue(DMNfce->ProximaNfc(config ? config->Serie_NF : 0, true));
    // Copied back from the field set above, so COD_VND_NOTA has to be filled before this line.
    campo("NF_CNF").SetValue(campo("COD_VND_NOTA").Value());
    campo("CNPJ").SetValue(SoNumeros(SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString()));
    for (const char* zero : { "ECF", "CCF", "CRZ", "COD_VENDA" })
        campo(zero).SetValue(0);
    campo("COD_CLI").Clear();
    campo("FLG_FORMA_PAG").SetValue(QStringLiteral("V"));
    campo("HORA_EMISSAO").SetValue(HoraAtual());
    // Midnight of today: the date goes here and the time goes separately into HORA_EMISSAO.
    campo("DATA_EMISSAO").SetValue(QDateTime(Hoje(), QTime(0, 0)));
    campo("DATA_MOVIMENTO").SetValue(SessaoVenda.dDataMov);
    // With nobody logged on the employee is recorded as 0 rather than reading through a null
    // pointer.
    campo("COD_FUNC").SetValue(SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0);
    campo("CHK_EXPORTADO").SetValue(QStringLiteral("T"));
    campo("COD_VERSAO_APP").SetValue(SessaoVenda.CodVersaoAPP);
    GravaLog(QStringLiteral("Bco Novo Cupom: ") + campo("COD_VND_NOTA").AsString());

    if (!SessaoVenda.UF_CFe) {
        GravaLog(QStringLiteral("Verificando NFC pendente..."));
        btNfcPendentes->hide();
        // The pending window comes up only when something is pending and the contingency time has
        // already passed; before that time the sale goes on without it. The clock is read only if
        // the first test holds.
        if (DMNfce->VerificaNFCPendente(100, false) && Agora() > SessaoVenda.NFCE.CONTINGENCIA_TEMPO) {
            GravaLog(QStringLiteral("NFC-e pendente"));
            ServicosDocumentos().MostraNfcPendentes(this);
            // Run again once the window's call returns, since the pending documents may have
            // changed there. The result is not used here; AtualizaNfcPendentes follows in either
            // case.
            DMNfce->VerificaNFCPendente(100, false);
        }
        AtualizaNfcPendentes();
    }
    GravaLog(QStringLiteral("...."));

    if (ParametrosSistema.ZapInteracao) {
        // The previous customer's interaction is wiped before one is started for this receipt.
        // GrvItem later reads Interacao to identify the receipt, so data left over would end up on
        // the wrong sale.
        LimpaInteracao();
        ServicosCliente().IniciaInteracao(SessaoVenda.iNota);
        // The customer display follows the new receipt with the QR code of its messaging link.
        if (fmDisplay) {
            fmDisplay->LabelTitulo->setText(QStringLiteral("Cupom ") + QString::number(SessaoVenda.iNota));
            fmDisplay->move(2323, 150);
            fmDisplay->show();
        }
        ServicosInteracao().ExibeQrCode(SessaoVenda.iNota);
        // Lets Qt paint the display and the QR code now instead of after this method returns.
        // Other waiting events are handled here too, so other slots may run in the middle of this
        // method.
        QApplication::processEvents();
    }
    ComandasVenda.clear();
    // Cleared only when it shows a product: clearing repaints the picture's whole frame.
    if (!imPrFun->pixmap().isNull() || !imPrFun->text().isEmpty())
        imPrFun->clear();
}

// Starts an item row for the open receipt, or keeps the one already started.
// EscolheProdutoConsulta calls it when a product is chosen and GrvItem calls it again when
// recording, so the second call must find the same row and not append another.
void TFVendas::InsereNovoItem()
{
    TDMDados& dados = *DMDados;
    DMVendas->PreparaConsultasVenda();
    TConsultaBanco* item = dados.tbItem;
    // A row in insert or edit state holds values not yet posted; returning here keeps them.
    if (item->State() == dsInsert || item->State() == dsEdit)
        return;
    const int cupom = DMVendas->CupomAberto();
    AbreDaVenda(item, cupom);
    item->Append();
    item->FieldByName(QStringLiteral("COD_LOJA")).SetValue(ParametrosSistema.Loja);
    item->FieldByName(QStringLiteral("COD_VND_NOTA")).SetValue(cupom);
}

// Records one item. It posts the sale's row if that is still pending, fills the item from
// qrProduto, runs the checks, then writes total, item, stamp and stock as one unit. The caller
// must have opened qrProduto on the product. It returns true only when the item was recorded; a
// refusal, a post given up by the operator or an exception gives false, and the messages and
// logging are done here.
bool TFVendas::GrvItem(double Preco, double Quantidade, double Desconto, double Acrescimo, int Vendedor, int Cmd,
    const QString& Sts_Tele, int Documento)
{
    TDMDados& dados = *DMDados;
    // The sale row and the item share the operator's questions on a failure.
    const TDMDados::TAcaoOperador acao;
    DMVendas->PreparaConsultasVenda();
    DMVendas->PreparaConsultasProduto();
    TConsultaBanco* nota = dados.tbNota;
    TConsultaBanco* item = dados.tbItem;
    TConsultaBanco* produto = dados.qrProduto;
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    const int regime = config ? config->Regime_Trib : 0;
    // These helpers look the field up at each call instead of holding on to it, which matters
    // because nota is closed and reopened further down.
    auto doProduto = [produto](const char* nome) { return produto->FieldByName(QString::fromLatin1(nome)); };
    auto doItem = [item](const char* nome) { return item->FieldByName(QString::fromLatin1(nome)); };
    auto daNota = [nota](const char* nome) { return nota->FieldByName(QString::fromLatin1(nome)); };

    // No item goes under a sale whose row the operator gave up posting: the next item posts it again.
    // The open sale's rows do not wait for the disk (the closing does, before anything of the sale
    // leaves the till): a power cut loses at most what was rung up since the last write that waited.
    bool notaPostada = true;
    // Insert state means that InsereNovoCupom's row has not reached the database yet. After an
    // item is recorded the row is left in edit state, so later items skip this.
    if (nota->State() == dsInsert) {
        TDurabilidadeAdiada semEspera(TDMDados::ConexaoVenda());
        notaPostada = dados.GravaRegistro(nota, QStringLiteral("Notas"));
    }
    if (!notaPostada) {
        GravaLog(QStringLiteral("GrvItem: venda não gravada, item não registrado"));
        return false;
    }
    bool resultado = true;
    // iItem counts recorded items, so 0 marks the first item of the sale here and in the tests
    // below.
    if (SessaoVenda.iItem == 0)
        CalculaDataMovimento();

    QString cfop;
    QString cst;
    int pis = 0;
    int cofins = 0;
    const QString situacao = doProduto("FLG_SITUACAO_TRIB").AsString();
    // cfop, cst, pis and cofins go in blank or zero and are used further down as this call leaves
    // them.
    DMNfce->AchaCfopCstItem(
        doProduto("COD_PROD").AsInteger(), doProduto("COD_DEPART").AsInteger(), situacao, cfop, cst, pis, cofins);
    try {
        // The product's ICMS row as finding the product read it: read again only for another code.
        TConsultaBanco& icms = *DMVendas->qrIcms;
        const QVariant codigoIcms = doProduto("COD_ICMS").Value();
        // The parameter still holds the code of the last opening, so comparing it with the
        // product's code tells whether the open row is the right one. Without this test an item
        // could take the percentage of another product.
        if (!icms.Active() || icms.ParamByName(QStringLiteral("piCod")).Value != codigoIcms) {
            icms.Close();
            icms.ParamByName(QStringLiteral("piCod")).Value = codigoIcms;
            icms.Open();
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("GrvItem: ") + MensagemDoErro(erro));
        // Leaves before this method starts or changes an item row.
        return false;
    }
    GravaLog(QStringLiteral("Gravando Item") + QString::number(SessaoVenda.iItem + 1));

    try {
        InsereNovoItem();
        const double precoReal = doProduto("PrecoReal").AsFloat();
        // A Preco of 0 means that no price was given, and the product's PrecoReal is used.
        const double unitario = Moeda(Preco != 0 ? Preco : precoReal);
        doItem("COD_LOJA").SetValue(ParametrosSistema.Loja);
        doItem("COD_VND_NOTA").SetValue(daNota("COD_VND_NOTA").Value());
        doItem("ITEM").SetValue(SessaoVenda.iItem + 1);
        doItem("COD_CLI").Clear();
        doItem("DATA_SAIDA").SetValue(QDateTime(Hoje(), QTime(0, 0)));
        doItem("COD_PROD").SetValue(doProduto("COD_PROD").Value());
        doItem("CODIGO_BARRAS").SetValue(doProduto("CODIGO_BARRAS").Value());
        doItem("DESCPROD").SetValue(doProduto("DESCRICAO").Value());
        doItem("QTDE_SAIDA").SetValue(Quantidade);
        if (Cmd > 0)
            doItem("NUM_COMANDA").SetValue(Cmd);
        doItem("VLR_PRECO_UNIT").SetValue(unitario);
        // Quantity, then product, are brought to four decimals before the store's rounding: 0.3333
        // at 10.99 is 3.662967, which becomes 3.6630 and then goes through ArredondaValor with
        // iArredonda. The pack, discount and scale steps below may replace this total.
        doItem("VLR_PRECO_TOTAL")
            .SetValue(ArredondaValor(ParametrosSistema.iArredonda, Moeda(Moeda(Quantidade) * unitario)));
        doItem("VLR_PRECO_CUSTO").SetValue(doProduto("VLR_ULTIMO_CUSTO").Value());
        doItem("HORA_SAIDA").SetValue(HoraAtual());
        doItem("FLG_SITUACAO_TRIB").SetValue(situacao);
        // Only situation T takes the percentage from qrIcms; for the others the rate is 0,
        // whatever that row holds.
        const double icms = situacao == QLatin1String("T")
            ? DMVendas->qrIcms->FieldByName(QStringLiteral("Percentual")).AsFloat()
            : 0.0;
        doItem("VLR_ICMS").SetValue(icms);
        doItem("COD_DESCRICAO").SetValue(doProduto("COD_DESCRICAO").Value());
        doItem("NF_CFOP").SetValue(cfop);
        doItem("NF_CST_ICMS").SetValue(cst);
        doItem("COD_PIS").SetValue(pis);
        doItem("COD_COFINS").SetValue(cofins);
        if (regime == 1)
            doItem("NF_CSOSN").SetValue(QStringLiteral("T"));
        const double bruto = doProduto("PERC_ICMS_BRUTO").AsFloat();
        // Must come after NF_CST_ICMS was filled above, because a reduced base replaces that code
        // with 020.
        if (DMNfce->VerificaReducaoBaseCalculo(regime, situacao, bruto, icms)) {
            doItem("PERC_ICMS_INTERNO").SetValue(bruto);
            doItem("NF_CST_ICMS").SetValue(QStringLiteral("020"));
        }
        if (Vendedor > 0)
            doItem("COD_VEND").SetValue(Vendedor);
        if (Acrescimo > 0)
            doItem("VLR_TAXA_SERVICO").SetValue(ArredondaValor(1, Acrescimo));

        // The pack price: whole packs at the pack price, the rest at the unit price.
        const double qtdeEspecial = doProduto("QTDE_ESPECIAL").AsFloat();
        const double precoEspecial = doProduto("VLR_PRECO_ESPECIAL").AsFloat();
        // The leading tests keep the division from running with a zero pack size. The rule is left
        // out for scale labels, for fewer units than one pack, and when the pack is no cheaper per
        // unit than PrecoReal.
        if (qtdeEspecial > 0 && precoEspecial > 0 && !SessaoVenda.IsBarrasBalanca && Quantidade >= qtdeEspecial
            && precoReal > precoEspecial / qtdeEspecial) {
            // With PrecoReal 5.00, packs of 3 at 12.00 and 4 units: one pack, 12.00 + 1 × 5.00 =
            // 17.00, so 4.25 a unit before rounding and a discount of 0.75 per unit.
            const double pacotes = std::trunc(Quantidade / qtdeEspecial);
            const double valor = precoEspecial * pacotes + (Quantidade - qtdeEspecial * pacotes) * precoReal;
            const double unidade = ArredondaSimples(valor / Quantidade);
            doItem("VLR_DESCONTO").SetValue(precoReal - unidade);
            doItem("VLR_PRECO_UNIT").SetValue(unidade);
            doItem("VLR_PRECO_TOTAL").SetValue(ArredondaSimples(Quantidade * unidade));
        }
        // Runs after the pack price and replaces its unit price, total and discount, so the two
        // never add up. With PrecoReal 10.00, a discount of 1.50 and 2 units, the unit price is
        // 8.50 and the total 17.00 before the store's rounding.
        if (Desconto > 0) {
            const double unidade = precoReal - Desconto;
            doItem("VLR_PRECO_UNIT").SetValue(unidade);
            doItem("VLR_PRECO_TOTAL")
                .SetValue(ArredondaValor(ParametrosSistema.iArredonda, doItem("QTDE_SAIDA").AsFloat() * unidade));
            doItem("VLR_DESCONTO").SetValue(Desconto);
        }
        // For a scale label nQuant holds an amount of money, and the quantity is worked back from
        // it: 15.00 at 30.00 a unit gives 0.5. The flag is cleared only here, after the pack rule
        // has read it, so that the next item is not taken for a label.
        if (SessaoVenda.IsBarrasBalanca) {
            const double quantidade = MoedaParaValor(SessaoVenda.nQuant / precoReal);
            doItem("QTDE_SAIDA").SetValue(quantidade);
            doItem("VLR_PRECO_TOTAL").SetValue(ArredondaValor(ParametrosSistema.iArredonda, precoReal * quantidade));
            SessaoVenda.IsBarrasBalanca = false;
            SessaoVenda.iQtde = 0;
        }

        // The checks: a refused item leaves its row open for the next code.
        const QString unidadeVenda = doProduto("FLG_UNIDADE_VENDA").AsString();
        // Quantity and rate are read back from the item, not from the parameters, because a scale
        // label has just replaced the quantity.
        if (!VerificaQuantidade(unidadeVenda, doItem("QTDE_SAIDA").AsFloat())
            || !ValidaProduto(doProduto("CODIGO_BARRAS").AsString(), doProduto("COD_NCM").AsString(), situacao,
                unidadeVenda, doItem("VLR_ICMS").AsFloat(), bruto)) {
            SessaoVenda.iQtde = 0;
            DbUn2->hide();
            return false;
        }

        // Placed after the checks, so a refused first item does not reach these steps. iItem is
        // still 0 then, and they run with the next accepted one.
        if (SessaoVenda.iItem == 0) {
            LimpaTotaisDesconto();
            if (ParametrosSistema.CartaoPrePago)
                LimpaCartaoPrePago();
            if (ParametrosSistema.IdentificaAuto)
                MostraIdentificacao();
            if (ParametrosSistema.VerificarStatusGaveta) {
                bool aberta = false;
                try {
                    aberta = ServicosImpressao().StatusGaveta();
                } catch (const std::exception&) {
                    // A sensor that cannot be read counts as a closed drawer: the failure is
                    // logged and the sale goes on.
                    GravaLog(QStringLiteral("Erro ao verificar status da Gaveta!"));
                }
                if (aberta) {
                    MensagemEsc(QStringLiteral("Feche a gaveta!"));
                    // The item row stays open and iItem stays 0, so the drawer is asked about
                    // again at the next attempt.
                    return false;
                }
            }
        }

        // Run before the item is posted, so the sum covers the earlier items only. The new one is
        // added by hand below: 20.00 already recorded plus 5.50 gives 25.50.
        DMVendas->AtualizaTotal();
        const double somaItens = dados.qrTotal->FieldByName(QStringLiteral("Total")).AsFloat();
        // Kept in a local because nota is closed next; it also serves the reopening inside desfaz.
        const int cupom = daNota("COD_VND_NOTA").AsInteger();
        nota->Cancel();
        nota->Close();
        nota->ParamByName(QStringLiteral("piNot")).Value = cupom;
        nota->Open();
        nota->Edit();
        if (SessaoVenda.iItem == 0) {
            daNota("CHK_STS_TELE").SetValue(Sts_Tele);
            daNota("DOCUMENTO").SetValue(Documento);
        }
        daNota("VLR_TOTAL").SetValue(Moeda(doItem("VLR_PRECO_TOTAL").AsFloat()) + Moeda(somaItens));

        // The item's rows (the sale's total, the item, its stamp, the stock) are one transaction: one
        // commit, and a failure leaves none of them. It does not wait for the disk: the closing's
        // first write takes the sale's items there together.
        // Under a transaction of the caller's, the item is a savepoint of it.
        TConexaoBanco& venda = TDMDados::ConexaoVenda();
        const TDurabilidadeAdiada semEspera(venda);
        // Decides who ends the work: our own transaction is committed or rolled back here, while a
        // caller's is only returned to the savepoint, leaving the caller's earlier writes and the
        // final commit alone.
        const bool propria = !venda.InTransaction();
        const QString ponto = QStringLiteral("norva_grava_item");
        if (propria)
            venda.BeginTrans();
        else
            venda.MarcaPonto(ponto);
        bool itemPostado = false;
        // Undoes the writes and reads nota again from the database, because the total set in
        // memory was never kept. It leaves nota in edit state, as a successful item does, so the
        // next item can go on.
        auto desfaz = [&] {
            if (propria) {
                venda.RollbackTrans();
            } else {
                try {
                    venda.DesfazAtePonto(ponto);
                } catch (const std::exception& erro) {
                    // Logged and not passed on, so that nota is still reopened below.
                    GravaLog(QStringLiteral("GrvItem: ") + MensagemDoErro(erro));
                }
            }
            nota->Cancel();
            nota->Close();
            nota->ParamByName(QStringLiteral("piNot")).Value = cupom;
            nota->Open();
            nota->Edit();
            // A row posted in the undone transaction is not in the database: the next item reads again.
            if (itemPostado)
                item->Close();
        };
        try {
            // A total that is not posted is only logged; the item is still recorded.
            if (!dados.GravaRegistro(nota, QStringLiteral("Notas")))
                GravaLog(QStringLiteral("GrvItem: total da venda não gravado"));
            nota->Edit();

            // With no seller given for the item, the sale's own seller is used, if it has one.
            if (Vendedor <= 0 && daNota("VENDEDOR").AsInteger() > 0)
                doItem("COD_VEND").SetValue(daNota("VENDEDOR").AsInteger());
            doItem("COD_VENDA").SetValue(daNota("COD_VENDA").Value());
            // An item the operator gave up posting is not recorded: no stamp, no stock, no number.
            if (!dados.GravaRegistro(item, QStringLiteral("Item"))) {
                // Also takes back the sale's total posted just above, which already counted this
                // item. The item row was not posted, so it stays open.
                desfaz();
                return false;
            }
            // Set straight after the post: if the stamp or the stock fails from here on, desfaz
            // knows that it must close the item dataset.
            itemPostado = true;
            dados.AutenticaItem(doItem("COD_VND_ITEM").AsInteger());
            // Uses the quantity held by the row, which for a scale label is the one worked out
            // from its value and not the Quantidade parameter.
            DMVendas->AtualizaEstoqueProduto(doItem("COD_PROD").AsInteger(), doItem("QTDE_SAIDA").AsFloat(), true);
            if (propria)
                venda.CommitTrans();
            else
                venda.LiberaPonto(ponto);
        } catch (...) {
            // Undo first, then rethrow: the outer handler writes the log, tells the operator about
            // a full disk and turns the failure into false.
            desfaz();
            throw;
        }
        // The item counter counts the items recorded: the next one is numbered after them.
        ++SessaoVenda.iItem;
        // The second run brings the recorded item into the total.
        DMVendas->AtualizaTotal();
        DMVendas->AtualizaGridItem(doItem("COD_VND_ITEM").AsInteger());

        if (ParametrosSistema.ZapInteracao) {
            ServicosCliente().VerificaRestIdentificacao(doItem("COD_VND_NOTA").AsInteger());
            if (!Interacao.documento.isEmpty() || !Interacao.email.isEmpty())
                DMVendas->AtualizaIdCupom(Interacao.documento, Interacao.email, Interacao.nome, TREnderecoCep {});
        }
    } catch (const std::exception& erro) {
        // Nothing derived from std::exception leaves this block: the caller sees false, and the
        // clean-up below runs as it does after a success.
        GravaLog(QStringLiteral("GrvItem: ") + MensagemDoErro(erro));
        // A full disk is the operator's to mend (it says where): the item was not recorded.
        if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro); banco && banco->DiscoCheio())
            MensagemEsc(banco->Message());
        resultado = false;
    }
    SessaoVenda.iQtde = 0;
    DbUn2->hide();
    return resultado;
}
