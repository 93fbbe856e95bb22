/*
 * Finds a card acquirer's CNPJ by a linear search over a small table built in the constructor.
 * AchaCnpjAdquirente rests on AchaAdquirente, so both follow the same matching rules, and the
 * order of the table settles repeated keys.
 */
#include "nfce/TAdquirentes.h"

TAdquirentes::TAdquirentes()
{
    // Order matters, as the first match wins: the rows "CW" and "DL" share a key name, so that
    // name always gives the "CW" row's CNPJ and the other is reached by its code or CNPJ.
    Adquirentes = {
        { QStringLiteral("AP"), QStringLiteral("CIELO"), QStringLiteral("Cielo"), QStringLiteral("01027058000191") },
        { QStringLiteral("AP"), QStringLiteral("VISANET"), QStringLiteral("Cielo"), QStringLiteral("01027058000191") },
        { QStringLiteral("05"), QStringLiteral("REDECARD"), QStringLiteral("Redecard"),
            QStringLiteral("01425787000104") },
        { QStringLiteral("05"), QStringLiteral("CREDCARD/REDESHOP"), QStringLiteral("Redecard"),
            QStringLiteral("01425787000104") },
        { QStringLiteral("EL"), QStringLiteral("STONE"), QStringLiteral("Stone"), QStringLiteral("16501555000157") },
        { QStringLiteral("82"), QStringLiteral("GETNET"), QStringLiteral("Getnet"), QStringLiteral("10440482000154") },
        { QStringLiteral("C9"), QStringLiteral("GETNETLAC"), QStringLiteral("Getnet"),
            QStringLiteral("10440482000154") },
        { QStringLiteral("21"), QStringLiteral("BANRISUL"), QStringLiteral("BANRISUL"),
            QStringLiteral("92934215000106") },
        { QStringLiteral("CW"), QStringLiteral("BIN"), QStringLiteral("MASTERCARD"), QStringLiteral("02038232000164") },
        { QStringLiteral("DL"), QStringLiteral("BIN"), QStringLiteral("BIN"), QStringLiteral("04962772000165") },
        { QStringLiteral("FN"), QStringLiteral("SIPAG"), QStringLiteral("SIPAG"), QStringLiteral("02038232000164") },
    };
}

int TAdquirentes::AchaAdquirente(const QString& chave) const
{
    for (size_t i = 0; i < Adquirentes.size(); ++i) {
        const TAdquirente& a = Adquirentes[i];
        // The CNPJ is compared as plain text, so a key with dots or a slash does not match.
        if (a.chave_rede.compare(chave, Qt::CaseInsensitive) == 0 || a.cod_rede.compare(chave, Qt::CaseInsensitive) == 0
            || a.cnpj_rede == chave)
            return static_cast<int>(i);
    }
    return -1;
}

QString TAdquirentes::AchaCnpjAdquirente(const QString& chave) const
{
    const int indice = AchaAdquirente(chave);
    return indice < 0 ? QString() : Adquirentes[static_cast<size_t>(indice)].cnpj_rede;
}
