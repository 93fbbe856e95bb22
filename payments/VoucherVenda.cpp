#include "payments/VoucherVenda.h"

std::function<void(double total)>& VoucherDesconto()
{
    static std::function<void(double total)> janela;
    return janela;
}
