#include "payments/TServicosPagamentoLoja.h"

#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/JanelaPagamento.h"
#include "payments/TfmPrePago.h"
#include "payments/TfmVoucher.h"
#include "payments/TfmVoucherQuelto.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"

#include <QApplication>

#include <cmath>

namespace {

QWidget* Janela()
{
    return QApplication::activeWindow();
}

bool MostraVoucher(int tipo, double total)
{
    TfmVoucher janela(Janela());
    janela.AbrePrincipal(tipo, total);
    MostraJanelaPagamento(&janela);
    return true;
}

} // namespace

bool TServicosPagamentoLoja::PagaPrePago(int cupom, const QString& cnpj, double total, double valor)
{
    TfmPrePago janela(Janela());
    janela.MostraPagamento(total, valor);
    janela.GeraTokenAutomacao(cupom, cnpj, static_cast<int>(std::llround(valor * 100.0)));
    MostraJanelaPagamento(&janela);
    return true;
}

bool TServicosPagamentoLoja::ConsultaVoucher(double total)
{
    return MostraVoucher(1, total);
}

bool TServicosPagamentoLoja::VoucherDesconto(double total)
{
    return MostraVoucher(2, total);
}

bool TServicosPagamentoLoja::ConsultaVoucherFidelidade()
{
    TfmVoucherQuelto janela(Janela());
    double devido = 0;
    int cupom = SessaoVenda.iNota;
    if (DMDados && DMDados->tbNota && DMDados->tbNota->Active()) {
        devido = DMDados->tbNota->FieldByName(QStringLiteral("VLR_TROCO")).AsFloat();
        cupom = DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    }
    janela.Abre(cupom, devido);
    MostraJanelaPagamento(&janela);
    return true;
}
