// Delivery orders and baskets into the sale.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "restaurant/PedidosDelivery.h"
#include "restaurant/TCarrinhoDelivery.h"
#include "restaurant/TItemDelivery.h"
#include "restaurant/TenderecoDelivery.h"
#include "restaurant/TfmPedidoDelivery.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

namespace {

QString Produto(int codigo)
{
    return FormatFloat(QStringLiteral("000000"), codigo);
}

// Reads text with a point as decimal separator, whatever the regional settings: "2.5" gives 2.5,
// while "2,5" and an empty text give 0 instead of an error.
double Numero(const QString& texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    return ok ? valor : 0.0;
}

// Keeps the digits of a postal code: "01310-100" becomes "01310100", the form used for the lookup
// and for storing.
QString Digitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit())
            digitos += c;
    }
    return digitos;
}

} // namespace

// Lets the operator choose an order, brings it into the sale and refreshes the screen. Closing the
// sale is forced when at least one item was recorded and the configuration does not allow the
// order to be changed.
bool TFVendas::ImportaPedido()
{
    if (!MostraPedidoDelivery())
        return false;
    if (ImportaProdutoPedido(true) && !ConfiguracaoAdicional.PedidoPermiteAlteracao)
        SessaoVenda.ForcarFechamento = true;
    AtualizaGradeTotal();
    FocusBarras();
    return false;
}

// Brings the loaded order into the sale. ImportaPedido asks for items, fee and customer;
// RecuperaPedidoDelivery passes false, because the items are already in the sale, and gets the fee
// and customer data again. The result tells whether at least one item was recorded, so it is false
// without items even if the rest succeeded.
bool TFVendas::ImportaProdutoPedido(bool ImportarItens)
{
    if (!PedidoDelivery)
        return false;
    TCarrinhoDelivery& pedido = *PedidoDelivery;
    bool gravou = false;
    if (ImportarItens) {
        for (const auto& item : pedido.itens) {
            // An unknown product is reported and skipped; the rest of the order is still imported.
            if (!LocalizaProduto(QString::number(item->codigo))) {
                MensagemEsc(QStringLiteral("O PRODUTO ") + Produto(item->codigo)
                    + QString::fromUtf8(" NÃO FOI ENCONTRADO E NÃO SERÁ REGISTRADO!"));
                continue;
            }
            InsereNovoItem();
            // The order holds whole numbers as text: the value in hundredths and the quantity in
            // thousandths. "1250" and "1500" are recorded as a price of 12.50 and a quantity of
            // 1.5.
            if (GrvItem(Numero(item->valor_item) / 100, Numero(item->qtde) / 1000, 0, 0, pedido.id_funcionario, 0,
                    QStringLiteral("T"), pedido.id))
                gravou = true;
            else
                MensagemEsc(QStringLiteral("O PRODUTO ") + Produto(item->codigo) + QStringLiteral(" Quantidade: ")
                    + item->qtde + QString::fromUtf8(" NÃO SERÁ REGISTRADO!"));
        }
    }
    TDMDados& dados = *DMDados;
    TConsultaBanco* nota = dados.tbNota;
    const bool comCpf = !pedido.cpf.trimmed().isEmpty();
    if (pedido.vlr_taxa > 0 && nota->Active()) {
        if (nota->State() != dsEdit && nota->State() != dsInsert)
            nota->Edit();
        // With a CPF the fee goes to its own column, without one it is recorded as a surcharge. A
        // fee of 500 is stored as 5. The value is set and not added, so recovering the same order
        // does not charge it twice.
        nota->FieldByName(comCpf ? QStringLiteral("VLR_TAXA_ENTREGA") : QStringLiteral("VLR_ACRESCIMO"))
            .SetValue(pedido.vlr_taxa / 100);
        if (!dados.GravaRegistro(nota, QStringLiteral("Notas")))
            GravaLog(QStringLiteral("Taxa de entrega não gravada"));
        // Saving ends the edit, so the row is put back into edit mode for the changes that follow
        // in the sale.
        nota->Edit();
    }
    // Without a CPF there is no customer to identify, and the name and address of the order are
    // not used.
    if (!comCpf)
        return gravou;
    TClienteNF& cliente = SessaoVenda.VClienteNF;
    cliente.Documento = pedido.cpf.trimmed();
    cliente.Nome = pedido.nome;
    if (pedido.vlr_taxa > 0)
        cliente.Taxa_Entrega = pedido.vlr_taxa / 100;
    const TenderecoDelivery& entrega = *pedido.endereco_entrega;
    // An order collected at the counter, or one without a postal code, has no delivery address to
    // record.
    if (pedido.retirar_local != 0 || entrega.cep.trimmed().isEmpty())
        return gravou;
    TREnderecoCep endereco;
    if (DMVendas->AchaEnderecoPorCep(Digitos(entrega.cep), endereco)) {
        // A postal code can cover a whole town and come without street or district; the gaps are
        // filled from the order and what the lookup did find is kept.
        if (endereco.Logradouro.trimmed().isEmpty())
            endereco.Logradouro = entrega.logradouro;
        if (endereco.Bairro.trimmed().isEmpty())
            endereco.Bairro = entrega.bairro;
    } else {
        endereco.CEP = Digitos(entrega.cep);
        endereco.Logradouro = entrega.logradouro;
        endereco.Municipio = entrega.municipio;
        endereco.Bairro = entrega.bairro;
        endereco.UF = entrega.uf;
        endereco.CodMuni = entrega.cod_municipio;
        endereco.CodUF = entrega.cod_uf;
    }
    // A postal code does not give the house number or complement, so both come from the order,
    // whichever way the address was found.
    endereco.Numero = entrega.numero;
    endereco.Complemento = entrega.complemento;
    try {
        DMVendas->AtualizaIdCupom(cliente.Documento, QString(), pedido.nome, endereco);
    } catch (const std::exception& erro) {
        // The items are already in the sale, so a failure to store the customer is logged and does
        // not change the result.
        GravaLog(MensagemErro(erro));
    }
    return gravou;
}

// Loads the delivery order of a sale that is already open, found through the document number in
// its row. It acts on rows marked "T" with a positive number; a failure is logged and the sale
// goes on without the order.
void TFVendas::RecuperaPedidoDelivery()
{
    TConsultaBanco* nota = DMDados->tbNota;
    if (!nota->Active() || nota->FieldByName(QStringLiteral("CHK_STS_TELE")).AsString() != QLatin1String("T"))
        return;
    const int pedido = nota->FieldByName(QStringLiteral("DOCUMENTO")).AsInteger();
    if (pedido <= 0)
        return;
    try {
        // The number itself decides the second argument: 1000000 passes false and 1000001 passes
        // true.
        if (CarregaPedidoDelivery(pedido, pedido > 1000000))
            ImportaProdutoPedido(false);
        else
            GravaLog(QStringLiteral("Pedido delivery não recuperado: ") + QString::number(pedido));
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Pedido delivery não recuperado: ") + QString::number(pedido) + QLatin1Char(' ')
            + MensagemErro(erro));
    }
}

// Records the items of a basket, multiplied by Qtde, and groups them as a kit. Unlike an order, a
// product that is not found ends the import: the items recorded so far stay, no kit is written and
// the message asks for the coupon to be cancelled.
bool TFVendas::ImportaCesta(int Cesta, int Qtde)
{
    TDMDados& dados = *DMDados;
    TConsultaBanco* cesta = dados.qrCesta;
    try {
        cesta->Close();
        // The SQL is set when the query has none, so a text already there is kept; it must have
        // the parameter piCod.
        if (cesta->SQL().isEmpty())
            cesta->SetSQL(QStringLiteral(
                "SELECT COD_CESTA, COD_PROD, QTDE, VLR_PRECO, VLR_TOTAL FROM CESTA_ITEM WHERE COD_CESTA = :piCod"));
        dados.AtribuiParametros(cesta, { QStringLiteral("piCod") }, { Cesta });
        cesta->Open();
    } catch (const std::exception&) {
        cesta->Close();
        return false;
    }
    if (cesta->IsEmpty()) {
        cesta->Close();
        MensagemEsc(QString::fromUtf8("Cesta não encontrada!"));
        return false;
    }
    try {
        const int cupom = dados.tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
        // Taken before the first item is added, since GravaKitItem uses it to tell the basket's
        // items from earlier ones.
        const int ultimoItem = DMVendas->UltimoItemGravado(cupom);
        for (cesta->First(); !cesta->Eof(); cesta->Next()) {
            const int produto = cesta->FieldByName(QStringLiteral("COD_PROD")).AsInteger();
            const double quantidade = cesta->FieldByName(QStringLiteral("QTDE")).AsFloat();
            if (!LocalizaProduto(QString::number(produto))) {
                MensagemEsc(QStringLiteral("O PRODUTO ") + Produto(produto)
                    + QString::fromUtf8(" NÃO FOI ENCONTRADO E NÃO SERÁ REGISTRADO!\rCANCELE O CUPOM!"));
                cesta->Close();
                return false;
            }
            InsereNovoItem();
            // The basket's quantity is per basket: 2 units in 3 baskets are recorded as 6, at the
            // basket's own price. An item that is refused is reported and the loop goes on.
            if (GrvItem(cesta->FieldByName(QStringLiteral("VLR_PRECO")).AsFloat(), quantidade * Qtde, 0, 0, 0, 0,
                    QStringLiteral("F"), 0))
                Espera(200);
            else
                MensagemEsc(QStringLiteral("O PRODUTO ") + Produto(produto) + QStringLiteral(" Quantidade: ")
                    + FloatToStr(quantidade) + QString::fromUtf8(" NÃO SERÁ REGISTRADO!"));
        }
        cesta->Close();
        DMVendas->AtualizaTotal();
        const int kit = dados.ProximoCodigo(QStringLiteral("KIT_VND"), QStringLiteral("ID_KIT"));
        // The kit takes its code and name from the session and not from the Cesta argument, so the
        // caller must have set CodCesta and NomeCesta for the same basket.
        DMVendas->GravaKIT(cupom, kit, SessaoVenda.CodCesta, SessaoVenda.NomeCesta, QStringLiteral("P"));
        DMVendas->GravaKitItem(cupom, kit, ultimoItem);
        return true;
    } catch (const std::exception& erro) {
        cesta->Close();
        GravaLog(MensagemErro(erro));
        MensagemEnter(QStringLiteral("Erro ao gravar dados da cesta!"));
        return false;
    }
}
