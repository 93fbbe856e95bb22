/*
 * Turns the promotion, customer-price and prepaid discounts of the open sale into amounts on the
 * receipt and new prices in its items. Before the closing, the loyalty query and its application
 * work only with the sums in TotaisDesconto and the receipt row. The two Executa methods then
 * reopen the shared item query, reprice its rows one by one, post each, and finish by writing the
 * new total into the receipt. DescontosAplicados holds one flag for each of the two, which keeps
 * the same discount from being taken off twice.
 */
#include "sales/TDescontosLoja.h"

#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/TServicosFechamento.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

#include <QLabel>

#include <cmath>

namespace {

// Reopens the shared qrItem for the open receipt and puts it on the first row. The query is closed
// before its parameter changes, so that Open reads the items as they stand now. The reference is
// to the data module's own query, not to a copy.
TConsultaBanco& AbreItens()
{
    DMVendas->PreparaConsultasVenda();
    TConsultaBanco& itens = *DMDados->qrItem;
    itens.Close();
    itens.ParamByName(QStringLiteral("iCupom")).Value = DMVendas->CupomAberto();
    itens.Open();
    itens.First();
    return itens;
}

// The receipt in edit state, for the totals the discounts change.
TConsultaBanco& NotaEmEdicao()
{
    TConsultaBanco& nota = NotaPagamento();
    // A receipt already being edited or inserted is left as it is, so its pending values are kept.
    if (nota.State() == dsBrowse)
        nota.Edit();
    return nota;
}

// The item's new prices posted, stamped again, and the sale's total read again.
void GravaItem(TConsultaBanco& itens, const QString& texto)
{
    // A refused row leaves the edit state and is logged; it is neither stamped nor totalled, and
    // the caller's loop goes on with the next item.
    if (!DMDados->GravaRegistro(&itens, texto)) {
        itens.Cancel();
        GravaLog(QStringLiteral("Item não gravado: ") + texto);
        return;
    }
    DMDados->AutenticaItem(itens.FieldByName(QStringLiteral("COD_VND_ITEM")).AsInteger());
    DMVendas->AtualizaTotal();
}

// Ends a run over the items, also when no item was changed: `flag` is 1 for the promotion and 2
// for the prepaid discount. The total is read again first, because the receipt takes it from
// qrTotal. The receipt stays in edit state; nothing is posted here.
void FechaDescontos(int flag)
{
    DMVendas->AtualizaTotal();
    NotaEmEdicao()
        .FieldByName(QStringLiteral("VLR_TOTAL"))
        .SetValue(DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat());
    // Only the prepaid discount also records the prepaid debit of the session as the receipt's
    // voucher value.
    if (flag == 2)
        NotaEmEdicao().FieldByName(QStringLiteral("VLR_VALE")).SetValue(SessaoPrePago.ValorDebito);
    DescontosAplicados[flag] = true;
}

} // namespace

bool TDescontosLoja::DescontoPromocao(const QString& tipo)
{
    DMVendas->DescontoPromocao(tipo);
    return true;
}

double TDescontosLoja::CalculaDescontoPromocao(int cupom)
{
    return DMVendas->CalculaDescontoPromocao(cupom);
}

bool TDescontosLoja::ConsultaDescontoFidelidade(QChar formaPag)
{
    // Without the sales screen both labels are null and only the totals are worked out.
    QLabel* desconto = FVendas ? FVendas->lbDesconto : nullptr;
    QLabel* acrescimo = FVendas ? FVendas->lbAcrescimo : nullptr;
    // Both labels go back to zero first, so that a total within a cent of zero leaves no earlier
    // amount on the panel.
    if (desconto)
        desconto->setText(QStringLiteral("R$ 0.00"));
    if (acrescimo)
        acrescimo->setText(QStringLiteral("R$ 0.00"));
    TotaisDesconto.TotalDescontoFidelidade = DMVendas->DescontoClienteFidelidade(formaPag, false);
    // The sale carries the customer's prices in its items: the completion then leaves the shares of
    // the sale-level adjustment that ignore them (VLR_RATEIO_REAL) alone.
    SessaoVenda.DescontoFidelidade = !ValoresIguais(TotaisDesconto.TotalDescontoFidelidade, 0.0);
    // The sum is signed: a promotion of 2.00 and a loyalty discount of 1.50 show 3.50 as discount,
    // while a negative sum goes to the surcharge label. The promotion part is only read here, so
    // it has to be worked out before.
    const double total = TotaisDesconto.TotalDescontoPromocao + TotaisDesconto.TotalDescontoFidelidade;
    if (total > 0.01 && desconto)
        desconto->setText(FormatFloat(QStringLiteral("R$ #0.00"), total));
    else if (total < -0.01 && acrescimo)
        acrescimo->setText(FormatFloat(QStringLiteral("R$ #0.00"), total));
    return true;
}

// Writes the discounted total, the payment kind and a zero change into the receipt, without
// posting it. With items of 50.00, a loyalty discount of 3.00 and a promotion of 2.00 the total
// becomes 45.00; for "P", a surcharge of 1.00 and a delivery fee of 4.00 then make VLR_PRAZO
// 50.00.
bool TDescontosLoja::AplicaDescontoFidelidade(const QString& formaPag)
{
    TConsultaBanco& nota = NotaEmEdicao();
    auto campo = [&nota](const char* nome) { return nota.FieldByName(QLatin1String(nome)); };
    const double total = DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat()
        - (TotaisDesconto.TotalDescontoFidelidade + TotaisDesconto.TotalDescontoPromocao);
    campo("VLR_TOTAL").SetValue(total);
    if (formaPag == QLatin1String("P"))
        campo("VLR_PRAZO")
            .SetValue(total - campo("VLR_DESCONTO").AsFloat() + campo("VLR_ACRESCIMO").AsFloat()
                + campo("VLR_TAXA_ENTREGA").AsFloat());
    campo("VLR_TROCO").SetValue(0.0);
    campo("FLG_FORMA_PAG").SetValue(formaPag);
    return true;
}

void TDescontosLoja::ExecutaDescontoPromocao()
{
    if (DescontosAplicados[1]) {
        MensagemEsc(QStringLiteral("Desconto já efetuado!"));
        return;
    }
    TConsultaBanco& itens = AbreItens();
    auto campo = [&itens](const char* nome) { return itens.FieldByName(QLatin1String(nome)); };
    for (; !itens.Eof(); itens.Next()) {
        const double lista = campo("VLR_VALOR_LIST").AsFloat();
        const double quantidade = campo("QTDE_SAIDA").AsFloat();
        // Cancelled items and amounts under a cent have nothing to carry, and a quantity of zero
        // would break the divisions below.
        if (campo("CHK_EXCLUIDO").AsString() == QLatin1String("T") || quantidade <= 0
            || (lista < 0.01 && lista > -0.01))
            continue;
        itens.Edit();
        double unitario = campo("VLR_PRECO_UNIT").AsFloat();
        // The sign of VLR_VALOR_LIST decides: positive lowers the unit price, negative raises it.
        const bool desconto = lista >= 0.01;
        if (desconto) {
            const double precoCliente = campo("VLR_PRECO_CLI").AsFloat();
            // The list amount covers the whole quantity, so it is divided, unless a customer price
            // replaces the unit price outright. For 2 units at 10.00 and a list amount of 3.00 the
            // discount is 1.50 and the new price 8.50; with a customer price of 9.00 they are 1.00
            // and 9.00.
            const double porUnidade = precoCliente > 0 ? unitario - precoCliente : lista / quantidade;
            campo("VLR_DESCONTO").SetValue(porUnidade);
            unitario = precoCliente > 0 ? precoCliente : unitario - porUnidade;
        } else {
            const double porUnidade = std::abs(lista) / quantidade;
            campo("VLR_ACRESCIMO").SetValue(porUnidade);
            unitario += ArredondaValor(2, porUnidade);
        }
        campo("VLR_PRECO_UNIT").SetValue(unitario);
        campo("VLR_PRECO_TOTAL").SetValue(ArredondaValor(2, quantidade * unitario));
        GravaItem(itens, desconto ? QStringLiteral("Desconto no item..") : QStringLiteral("Acrescimo no item.."));
    }
    FechaDescontos(1);
}

void TDescontosLoja::ExecutaDescontoPrepago()
{
    if (DescontosAplicados[2]) {
        MensagemEsc(QStringLiteral("Desconto já efetuado!"));
        return;
    }
    TConsultaBanco& itens = AbreItens();
    auto campo = [&itens](const char* nome) { return itens.FieldByName(QLatin1String(nome)); };
    for (; !itens.Eof(); itens.Next()) {
        if (campo("CHK_EXCLUIDO").AsString() == QLatin1String("T"))
            continue;
        const double percentual = ServicosFechamento().DescontoItemPrepago(campo("COD_PROD").AsInteger());
        if (percentual <= 0)
            continue;
        // The discount is rounded on the item's total and only then spread over the units: 4 units
        // at 5.00 with 10 percent give 2.00, so 0.50 a unit, a price of 4.50 and a total of 18.00.
        const double desconto = ArredondaValor(1, campo("VLR_PRECO_TOTAL").AsFloat() * percentual / 100.0);
        const double quantidade = campo("QTDE_SAIDA").AsFloat();
        // Checked before Edit, so that a skipped row is never left in edit state.
        if (desconto < 0.01 || quantidade <= 0)
            continue;
        itens.Edit();
        const double porUnidade = desconto / quantidade;
        const double unitario = campo("VLR_PRECO_UNIT").AsFloat() - porUnidade;
        campo("VLR_DESCONTO").SetValue(porUnidade);
        campo("VLR_PRECO_UNIT").SetValue(unitario);
        campo("VLR_PRECO_TOTAL").SetValue(ArredondaSimples(quantidade * unitario));
        campo("FLG_TIPO_PRECO").SetValue(QStringLiteral("p"));
        GravaItem(itens, QStringLiteral("Desconto no item.."));
    }
    FechaDescontos(2);
}

void TDescontosLoja::CarregaScanntech()
{
    DMVendas->CarregaScanntech();
}
