/*
 * Looks up a delivery order by its number, shows it and hands it to the till. btConsultaClick
 * loads the order into the shared PedidoDelivery, has the screen filled from it and enables
 * btImportar if no sale has settled it yet. btImportarClick then completes missing customer or
 * address data through TfmPedidoDeliveryComplemento, writing it back into the same object. The
 * fields are just a view: what the caller gets is PedidoDelivery plus the FinalizarPeloCaixa flag,
 * so the lookup has to come before the import.
 */
#include "restaurant/TfmPedidoDelivery.h"

#include "core/Mensagens.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TVEZuCEP.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/CepDelivery.h"
#include "restaurant/PedidosDelivery.h"
#include "restaurant/TCarrinhoDelivery.h"
#include "restaurant/TItemDelivery.h"
#include "restaurant/TServicosReimpressao.h"
#include "restaurant/TenderecoDelivery.h"
#include "restaurant/TfmPedidoDeliveryComplemento.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A number of the order's texts divided by the unit; empty when it is no number.
bool Converte(const QString& texto, double divisor, QString& saida)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    saida = FloatToStr(valor / divisor);
    return true;
}

} // namespace

bool MostraPedidoDelivery()
{
    TfmPedidoDelivery janela;
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmPedidoDelivery");
    pedido.Titulo = janela.windowTitle();
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&janela](const TPedidoOperador&) {
        janela.exec();
        TRespostaOperador r;
        // The operator's clicks have done the work inside exec(); mrNone skips the replay below.
        r.Resultado = mrNone;
        return r;
    });
    if (resposta.Resultado == mrOk && !resposta.Valor.isEmpty()) {
        janela.edPedido->setText(resposta.Valor);
        janela.btConsultaClick();
        // The lookup reports its outcome through the button: it is enabled once an unsettled order
        // with items has been loaded, so a missing or settled order is not imported here.
        if (janela.btImportar->isEnabled())
            janela.btImportarClick();
    }
    // Stays false unless btImportarClick ran to its end; closing the window by other means hands
    // nothing over, even if PedidoDelivery holds a loaded order.
    return janela.FinalizarPeloCaixa;
}

TfmPedidoDelivery::TfmPedidoDelivery(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPedidoDelivery"));
    setWindowTitle(QStringLiteral("Pedido Delivery"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    // Fields are disabled unless asked otherwise: they show the order and cannot be edited, since
    // changes typed here would not reach PedidoDelivery.
    auto campo = [this, campos](const QString& rotulo, bool habilitado = false) {
        auto* e = new QLineEdit(this);
        e->setEnabled(habilitado);
        campos->addRow(rotulo, e);
        return e;
    };
    edPedido = campo(QStringLiteral("Pedido"), true);
    btConsulta = new QPushButton(QStringLiteral("..."), this);
    campos->addRow(QString(), btConsulta);
    edCpf = campo(QStringLiteral("Documento"), true);
    Edit_data = campo(QStringLiteral("Data"));
    Edit_hora = campo(QStringLiteral("Hora"));
    Edit_valor_total_pedido = campo(QStringLiteral("Valor Pedido"));
    edit_Taxa = campo(QStringLiteral("Valor Frete"));
    EditSinal = campo(QStringLiteral("Valor Sinal"));
    Edit_previsao_entrega = campo(QString::fromUtf8("Previsão entrega"));
    Edit_nome = campo(QStringLiteral("Cliente"));
    Edit_telefone = campo(QStringLiteral("Telefone"));
    Edit_retirar_local = campo(QStringLiteral("Tipo de entrega"));
    Edit_tipo_pagamento = campo(QStringLiteral("Tipo de pagto"));
    Edit_valor_troco = campo(QStringLiteral("Levar troco"));
    Edit_valor_troco->hide();
    Edit_logradouro = campo(QString::fromUtf8("Endereço"));
    Edit_numero = campo(QString::fromUtf8("Número"));
    Edit_complemento = campo(QStringLiteral("Complemento"));
    Edit_bairro = campo(QStringLiteral("Bairro"));
    Edit_cep = campo(QStringLiteral("CEP"));
    Edit_municipio = campo(QStringLiteral("Cidade"));
    Edit_ponto_referencia = campo(QString::fromUtf8("Ponto de referência"));
    edIbge = campo(QStringLiteral("Cod. IBGE"));
    Edit_obs_entrega = campo(QString::fromUtf8("Observação entrega"));
    layout->addLayout(campos);
    gridItens = new QTableWidget(0, 7, this);
    gridItens->setHorizontalHeaderLabels(
        { QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("UN"), QStringLiteral("Qtde"),
            QString::fromUtf8("Preço"), QStringLiteral("Total"), QString::fromUtf8("Observação") });
    gridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridItens, 1);
    auto* botoes = new QHBoxLayout;
    btImportar = new QPushButton(QStringLiteral("Importar"), this);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(btImportar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    pnInfo = new QWidget(this);
    auto* info = new QHBoxLayout(pnInfo);
    lbInfo = new QLabel(pnInfo);
    info->addWidget(lbInfo);
    pnInfo->hide();
    layout->addWidget(pnInfo);
    connect(btConsulta, &QPushButton::clicked, this, [this] { btConsultaClick(); });
    connect(btImportar, &QPushButton::clicked, this, [this] { btImportarClick(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(edPedido, &QLineEdit::returnPressed, btConsulta, qOverload<>(&QWidget::setFocus));
    connect(edCpf, &QLineEdit::returnPressed, btConsulta, qOverload<>(&QWidget::setFocus));
    // Must come last: it clears the fields and touches btImportar and gridItens, which have to
    // exist by then.
    IniciaTela();
}

QString TfmPedidoDelivery::ValorFormatado(double centavos)
{
    // The order's amounts are in cents: 1250 becomes 12.5 before the mask gives it two decimals.
    return FormatFloat(QStringLiteral("R$ #0.00"), centavos / 100);
}

void TfmPedidoDelivery::MostraMensagem(const QString& texto)
{
    lbInfo->setText(texto);
    pnInfo->setVisible(!texto.isEmpty());
    // The lookup that follows in btConsultaClick runs before control returns to the event loop;
    // without an immediate repaint the message would not be drawn until the wait was over.
    repaint();
}

void TfmPedidoDelivery::IniciaTela()
{
    for (QLineEdit* e : { Edit_data, Edit_hora, Edit_valor_total_pedido, Edit_nome, Edit_telefone, Edit_retirar_local,
             Edit_previsao_entrega, Edit_tipo_pagamento, Edit_valor_troco, Edit_logradouro, Edit_numero,
             Edit_complemento, Edit_bairro, Edit_cep, Edit_municipio, Edit_ponto_referencia, Edit_obs_entrega })
        e->clear();
    // The loaded order stays in PedidoDelivery after a reset; the disabled button is what keeps it
    // from being imported until another lookup succeeds.
    btImportar->setEnabled(false);
    gridItens->setRowCount(0);
    edPedido->setFocus();
}

void TfmPedidoDelivery::btConsultaClick()
{
    bool numero = false;
    // Empty text, letters and numbers too large for an int all clear `numero`, and no lookup is
    // made.
    const int pedido = edPedido->text().trimmed().toInt(&numero);
    if (!numero) {
        MensagemEsc(QString::fromUtf8("Pedido inválido!"));
        return;
    }
    // The number alone decides which kind of order is looked up: 1000001 goes as delivery, 1000000
    // does not.
    const bool delivery = pedido > 1000000;
    try {
        MostraMensagem(QStringLiteral("Consultando pedido..."));
        // False covers two cases, an order that could not be loaded and one without items; the
        // operator gets the same message for both.
        if (!OFF_CarregaDadosCarrinho(pedido, delivery)) {
            MostraMensagem(QString());
            MensagemEsc(QString::fromUtf8("Pedido não encontrado!"));
            edPedido->setFocus();
            return;
        }
        MostraMensagem(QString());
        // A positive `documento` is the sale that already settled the order, so importing is
        // offered just for zero or less.
        if (PedidoDelivery->documento <= 0) {
            btImportar->setEnabled(true);
            btImportar->setFocus();
            return;
        }
        // The sale that settled the order: F4 opens its document.
        UltimaNotaVenda = PedidoDelivery->documento;
        MensagemEsc(QStringLiteral("Pedido baixado pelo documento:") + QString::number(PedidoDelivery->documento));
        // Clears the settled order off the screen and leaves btImportar disabled, so it cannot be
        // charged twice. UltimaNotaVenda is not reset, which lets F4 work afterwards.
        IniciaTela();
    } catch (const std::exception& erro) {
        // The exception may have left "Consultando pedido..." on screen. The detail goes to the
        // log and the operator gets a short message.
        MostraMensagem(QString());
        GravaLog(QStringLiteral("Consulta de pedido delivery: ") + QString::fromUtf8(erro.what()));
        MensagemEsc(QStringLiteral("Erro ao consultar o pedido!"));
    }
}

// Loads the order into PedidoDelivery and copies it to the screen. It may also complete the order
// itself with the municipality code. PedidoDelivery is dereferenced after CarregaPedidoDelivery
// has succeeded, so that check must stay first.
bool TfmPedidoDelivery::OFF_CarregaDadosCarrinho(int pedido, bool delivery)
{
    if (!CarregaPedidoDelivery(pedido, delivery))
        return false;
    TCarrinhoDelivery& p = *PedidoDelivery;
    edCpf->setText(p.cpf);
    Edit_data->setText(p.data);
    Edit_hora->setText(p.hora);
    // The order's value is what the customer pays: products and fee.
    Edit_valor_total_pedido->setText(ValorFormatado(p.valor_total_pedido));
    edit_Taxa->setText(ValorFormatado(p.vlr_taxa));
    EditSinal->setText(ValorFormatado(p.valor_sinal));
    Edit_previsao_entrega->setText(p.previsao_entrega);
    Edit_nome->setText(p.nome);
    Edit_telefone->setText(p.telefone);
    Edit_retirar_local->setText(p.retirar_local != 0 ? QStringLiteral("RETIRAR") : QStringLiteral("ENTREGAR"));
    Edit_tipo_pagamento->setText(p.tipo_pagamento);
    Edit_valor_troco->setText(FloatToStr(p.valor_troco));
    TenderecoDelivery& e = *p.endereco_entrega;
    // The address matters just for an order to be delivered; one picked up at the store needs
    // neither the fields nor the municipality code.
    if (p.retirar_local == 0) {
        Edit_logradouro->setText(e.logradouro);
        Edit_numero->setText(e.numero);
        Edit_complemento->setText(e.complemento);
        Edit_bairro->setText(e.bairro);
        Edit_cep->setText(e.cep);
        Edit_municipio->setText(e.municipio);
        Edit_ponto_referencia->setText(e.ponto_referencia);
        // A code that came with the order is kept. Otherwise a city with the store's name,
        // ignoring case, takes the store's own state and municipality codes joined together, which
        // spares the CEP lookup; other cities are searched by CEP. If that finds nothing the code
        // stays empty and the order can still be shown.
        if (e.cod_municipio.isEmpty()) {
            const TEmpresa* loja = SessaoVenda.Empresa;
            if (loja && e.municipio.compare(loja->Endereco->Municipio, Qt::CaseInsensitive) == 0) {
                // `e` refers to the shared order, so the code found here travels with it to the
                // till and not just to the screen.
                e.cod_municipio = loja->Endereco->CodUF + loja->Endereco->CodMunicipio;
            } else {
                TEnderecoEncontrado achado;
                if (ConsultaCepDelivery(Edit_cep->text(), achado))
                    e.cod_municipio = achado.CodigoIBGE;
            }
        }
        edIbge->setText(e.cod_municipio);
    }
    Edit_obs_entrega->setText(p.obs_entrega);
    gridItens->setRowCount(0);
    for (const auto& item : p.itens) {
        const int linha = gridItens->rowCount();
        gridItens->insertRow(linha);
        QStringList colunas { QString::number(item->codigo), item->descricao, item->unidade };
        QString qtde, preco, total;
        // Quantities come in thousandths and prices in cents: "1500", "1250" and "1875" show as
        // 1.5, 12.5 and 18.75. The first text that is no number stops the chain, so a bad price
        // leaves price and total blank but keeps the quantity.
        if (Converte(item->qtde, 1000, qtde)) {
            colunas << qtde;
            if (Converte(item->valor_item, 100, preco)) {
                colunas << preco;
                if (Converte(item->total, 100, total))
                    colunas << total;
            }
        }
        // Filling up to six columns keeps the item's note in the seventh, under its own heading,
        // when a conversion failed.
        while (colunas.size() < 6)
            colunas << QString();
        colunas << item->obs;
        for (int c = 0; c < colunas.size(); ++c)
            gridItens->setItem(linha, c, new QTableWidgetItem(colunas[c]));
    }
    // An order without items counts as not found, although the fields above are already filled.
    return !p.itens.empty();
}

void TfmPedidoDelivery::btImportarClick()
{
    if (!PedidoDelivery)
        return;
    TCarrinhoDelivery& p = *PedidoDelivery;
    TenderecoDelivery& e = *p.endereco_entrega;
    // Pickup needs no address. For a delivery, the CPF, the CEP and the number are enough to go
    // straight to the till; if one of them is blank the operator is asked.
    if (p.retirar_local != 0
        || (!p.cpf.trimmed().isEmpty() && !e.cep.trimmed().isEmpty() && !e.numero.trimmed().isEmpty())) {
        FinalizarPeloCaixa = true;
        accept();
        return;
    }
    TfmPedidoDeliveryComplemento complemento(this);
    // This point is reached with retirar_local at 0, so VerificaEndereco in that window does check
    // the address.
    complemento.RComplemento.RetirarLoja = p.retirar_local;
    complemento.edCpf->setText(p.cpf);
    complemento.edNome->setText(p.nome);
    complemento.edCep->setText(e.cep);
    complemento.edNum->setText(e.numero);
    complemento.edComp->setText(e.complemento);
    complemento.edLogra->setText(e.logradouro);
    complemento.edBai->setText(e.bairro);
    complemento.edCid->setText(e.municipio);
    complemento.edUf->setText(e.uf);
    // Cancelling leaves the order untouched and this window open, so the import can be tried
    // again.
    if (!complemento.Executa())
        return;
    // The answers replace the order's data, trimmed, before the hand-over. Some may still be
    // blank, since the window accepts gaps when the order has no delivery fee.
    p.cpf = complemento.edCpf->text().trimmed();
    p.nome = complemento.edNome->text().trimmed();
    e.cep = complemento.edCep->text().trimmed();
    e.numero = complemento.edNum->text().trimmed();
    e.complemento = complemento.edComp->text().trimmed();
    e.logradouro = complemento.edLogra->text().trimmed();
    e.bairro = complemento.edBai->text().trimmed();
    e.municipio = complemento.edCid->text().trimmed();
    e.uf = complemento.edUf->text().trimmed();
    FinalizarPeloCaixa = true;
    accept();
}

bool TfmPedidoDelivery::FormKeyDown(int tecla)
{
    if (tecla != Qt::Key_F4)
        return false;
    MostraImprimirDanfe();
    return true;
}

void TfmPedidoDelivery::MostraImprimirDanfe()
{
    ServicosReimpressao().MostraImprimirDanfe(UltimaNotaVenda);
}

// F4 is tried first, whatever field has the focus. Esc then depends on the focus: on btImportar it
// goes back one step to an empty screen, in the two input fields it closes the window.
void TfmPedidoDelivery::keyPressEvent(QKeyEvent* evento)
{
    if (FormKeyDown(evento->key()))
        return;
    if (evento->key() == Qt::Key_Escape && btImportar->hasFocus()) {
        IniciaTela();
        // Returning here matters: QDialog's own handling of Esc would close the window instead of
        // just clearing it.
        return;
    }
    if (evento->key() == Qt::Key_Escape && (edPedido->hasFocus() || edCpf->hasFocus())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(evento);
}
