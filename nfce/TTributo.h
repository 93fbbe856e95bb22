#pragma once
// The ICMS group of one document item from a handful of inputs: the store's regime, the item's tax
// situation letter (T taxed, F tax substitution, I exempt, N not taxed), the normal and the gross
// ICMS rates, the FCP rate, the taxable base and the fiscal benefit. The documents built directly
// from delivery orders use it for each item.

#include <QString>

struct TICMS;
struct TImposto;

class TTributo {
public:
    int regime_tributario = 0; // 1 Simples Nacional; anything else regime normal
    QString sit_trib; // the letter (its first character counts)
    double perc_icms = 0.0; // normal ICMS rate, percent
    double perc_icms_bruto = 0.0; // gross rate (before a base reduction), percent
    double vlr_base_icms = 0.0; // taxable base of the item
    double perc_fcp = 0.0; // FCP rate, percent
    QString benef; // fiscal-benefit code (empty: none)
    bool desonera = false; // the benefit exempts ICMS

    // Fills Imposto's ICMS group.
    void Tributacao(TImposto& Imposto) const;

    // National origin, base by the operation's value, ST base by the value-added margin and the ST
    // amounts at 0: what every item of the terminal's documents carries.
    static void CamposComuns(TICMS& icms);
    // The effective-rate fields of an item under tax substitution: with a reduced base (the
    // caller's judgement) the gross rate over the base that remains after the reduction, otherwise
    // the normal rate over the whole base; a base of 0 or less leaves the four fields at 0.
    static void IcmsEfetivo(TICMS& icms, double base, double normal, double bruto, bool reduzida);
};
