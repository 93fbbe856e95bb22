#include "payments/TServicosFechamentoLoja.h"

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/TDMDados.h"
#include "payments/FuncQueltoFidelidade.h"
#include "payments/JanelaPagamento.h"
#include "payments/RecibosPrePago.h"
#include "payments/TDMPagamentos.h"
#include "payments/TfmPix.h"
#include "payments/TfmTrocoSolidario.h"
#include "payments/TfmVoucher.h"
#include "payments/Vouchers.h"
#include "platform/maker/NorvaFls.h"
#include "platform/maker/Qelprepago.h"

#include <QApplication>

namespace {

QWidget* Janela()
{
    return QApplication::activeWindow();
}

// A voucher that paid the sale but was not redeemed at its service: told and logged.
void VoucherNaoBaixado(const QString& id, const QString& motivo)
{
    GravaLog(
        QStringLiteral("Voucher não baixado: ") + id + (motivo.isEmpty() ? QString() : QStringLiteral(" - ") + motivo));
    MensagemEsc(QStringLiteral("Voucher ") + id + QStringLiteral(" não foi baixado!")
        + (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo)
        + QStringLiteral("\rBaixe o voucher na retaguarda."));
}

} // namespace

double TServicosFechamentoLoja::DescontoPrepago()
{
    return DMPagamentos ? DMPagamentos->DescontoPrepago() : 0.0;
}

double TServicosFechamentoLoja::DescontoItemPrepago(int cod_prod)
{
    return DMPagamentos ? DMPagamentos->DescontoItemPrepago(cod_prod) : 0.0;
}

QString TServicosFechamentoLoja::DebitoPrePago(
    const QString& cartao, double valor, int operador, int venda, const QString& cnpj)
{
    return ::DebitoPrePago(cartao, valor, operador, venda, cnpj);
}

void TServicosFechamentoLoja::GravaMovimentoPrePago(const QString& hash, const QString& num_cartao,
    const QString& identificacao, const QString& forma_pag, const QDateTime& data, double valor, int cod_usuario,
    int doc_venda, int doc_credito)
{
    if (DMPagamentos)
        DMPagamentos->GravaMovimentoPrePago(
            hash, num_cartao, identificacao, forma_pag, data, valor, cod_usuario, doc_venda, doc_credito);
}

void TServicosFechamentoLoja::GeraReciboCompra()
{
    ::GeraReciboCompra();
}

void TServicosFechamentoLoja::MostraTrocoSolidario()
{
    TfmTrocoSolidario janela(Janela());
    MostraJanelaPagamento(&janela);
    // A donation that the window did not hand on is none.
    if (!TrocoSolidario.Enviado)
        TrocoSolidario.ValorDoado = 0;
}

void TServicosFechamentoLoja::MostraPix(double valor)
{
    TfmPix janela(Janela());
    janela.DefineValor(valor);
    MostraJanelaPagamento(&janela);
}

bool TServicosFechamentoLoja::BaixarVoucher(const QString& id, int operador)
{
    if (::BaixarVoucher(id, operador))
        return true;
    // The sale is paid; a voucher left unredeemed would pay another one: the operator must know.
    VoucherNaoBaixado(id, QString());
    return false;
}

bool TServicosFechamentoLoja::BaixaVoucherFidelidade(const QString& id)
{
    try {
        if (::BaixaVoucherFidelidade(id))
            return true;
        VoucherNaoBaixado(id, QString());
    } catch (const std::exception& erro) {
        VoucherNaoBaixado(id, QString::fromUtf8(erro.what()));
    }
    return false;
}

QString TServicosFechamentoLoja::GerarVoucher(int tipo, int operador, double valor, const QDateTime& validade,
    const QString& nome, const QString& doc, const QString& rg)
{
    return ::GerarVoucher(tipo, operador, valor, validade.date(), nome, doc, rg);
}

void TServicosFechamentoLoja::LeRespostaVoucher(const QString& resposta)
{
    ::LeRespostaVoucher(resposta);
}

void TServicosFechamentoLoja::ImprimeVoucher()
{
    ::ImprimeVoucher();
}

double TServicosFechamentoLoja::ValorVoucherAuto()
{
    return DMPagamentos ? DMPagamentos->ValorVoucherAuto() : 0.0;
}

void TServicosFechamentoLoja::MostraVoucherAvulso(double total, double valor)
{
    TfmVoucher janela(Janela());
    janela.AbreCortesia(total, valor);
    MostraJanelaPagamento(&janela);
}
