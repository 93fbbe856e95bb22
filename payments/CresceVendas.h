#pragma once
// The discount partner (Cresce Vendas): at the start of the closing the sale's items go to the
// partner with the consumer's CPF and the partner's per-product discounts are written onto the
// items; once the sale's document is issued the purchase is registered with its payments, the
// discounts used and the items; a cancelled sale is cancelled at the partner. The store's admin
// credentials come from the maker's cloud; the addresses and the demo credentials are installation
// settings (payments/ConfigParceiros.h). Texts from the partner reach SQL only as parameters.

#include <QString>

// How a partner's product code finds the sale's items: a code of fewer than 8 characters is a
// product code, a longer one a barcode.
struct TFiltroCresce {
    bool PorProduto = false;
    int Produto = 0;
    QString Barras;

    static TFiltroCresce DoCodigo(const QString& codigo);
};

// Fills SessaoCresce.user and psw from the maker's cloud unless already there; true when present.
bool ObtemTokenParceiro(const QString& CNPJ);
// The discount query; the partner's code (0 when none came). SessaoCresce.TotalDesconto is the sum
// of the discounts written onto the items, SessaoCresce.TotalVale the partner's subtotal discount.
int ConsultaDescontoCresce(int cupom, const QString& CPF);
// The purchase registration of an issued sale; the partner's code (0 when none came).
int RegistraCompraCresce(int cupom, const QString& CPF);
// The cancellation of a cancelled sale; the partner's code (0 when none came).
int CancelaCompraCresce(int cupom);

// True when the code is a GS1 barcode (8, 13 or 14 characters) that is not the store's own code of
// the product.
bool CodigoBarrasValido(const QString& code, int cod_prod);
// The discounted unit price of the product's items that carry no discount yet, for the discount
// over that quantity; 0 when the sale has none.
double PrecoDescontoCresce(int cupom, int cod_prod, double discount, double quantity);
// True when a live item of the filter already carries a promotion or a manual discount.
bool ItemComDescontoCresce(int cupom, const TFiltroCresce& filtro);
