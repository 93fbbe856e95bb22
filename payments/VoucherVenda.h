#pragma once
// The voucher window as the sale's discount field opens it. Empty until the voucher services of
// the store set it (a store without vouchers): the field answers "Função não habilitada!".

#include <functional>

// Shows the voucher window for a sale of that total (voucher kind 2, its main page) modally; the
// outcome is the global Voucher record (Confirmado, Valor).
std::function<void(double total)>& VoucherDesconto();
