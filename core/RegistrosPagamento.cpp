#include "core/RegistrosPagamento.h"

TRespostaPos RespostaPos;
TDadosCartaoPos DadosCartaoPos;
TConfigMinaCash ConfigMinaCash;
TConfigPense ConfigPense;
TCobrancaPix CobrancaPix;
TVoucher Voucher;
TVoucherAuto VoucherAuto;
TConfigDotz ConfigDotz;
TSessaoPrePago SessaoPrePago;
TTrocoSolidario TrocoSolidario;
TSessaoCresce SessaoCresce;

void LimpaCobrancaPix()
{
    TCobrancaPix limpo;
    limpo.idPagamento = CobrancaPix.idPagamento;
    limpo.Alias = CobrancaPix.Alias;
    limpo.TarifaSh = CobrancaPix.TarifaSh;
    CobrancaPix = limpo;
}

void LimpaVoucher()
{
    TVoucher limpo;
    limpo.Rg = Voucher.Rg;
    limpo.ServidorIniciado = Voucher.ServidorIniciado;
    limpo.ModeloVoucher = Voucher.ModeloVoucher;
    limpo.Recompensa = Voucher.Recompensa;
    Voucher = limpo;
}

void LimpaCartaoPrePago()
{
    TSessaoPrePago& s = SessaoPrePago;
    s.Cartao.clear();
    s.Nome.clear();
    s.CnpJCpf.clear();
    s.Email.clear();
    s.Telefone.clear();
    s.TokenApp.clear();
    s.Saldo = 0.0;
    s.ValorDebito = 0.0;
    s.ValorCredito = 0.0;
    s.MostrarRecibo = false;
    s.DebitoAutorizado = false;
    s.VendaConfirmada = false;
    s.PagamentoRealizado = false;
}
