/*
 * Turns a vehicle's fuel code into its printed description through a fixed table.
 */
#include "fiscal/model/TNFeProduto.h"

QString TveicProd::CombDescricao() const
{
    // Position selects the text, so entries stay in code order without gaps.
    static const char* const descricoes[] = {
        "01 - ALCOOL",
        "02 - GASOLINA",
        "03 - DIESEL",
        "04 - GASOGENIO",
        "05 - GAS METANO",
        "06 - ELETRICO/FONTE INTERNA",
        "07 - ELETRICO/FONTE EXTERNA",
        "08 - GASOL/GAS NATURAL COMBUSTIVEL",
        "09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
        "10 - DIESEL/GAS NATURAL COMBUSTIVEL",
        "11 - VIDE/CAMPO/OBSERVACAO",
        "12 - ALCOOL/GAS NATURAL VEICULAR",
        "13 - GASOLINA/GAS NATURAL VEICULAR",
        "14 - DIESEL/GAS NATURAL VEICULAR",
        "15 - GAS NATURAL VEICULAR",
        "16 - ALCOOL/GASOLINA",
        "17 - GASOLINA/ALCOOL/GAS NATURAL",
        "18 - GASOLINA/ELETRICO",
    };
    bool numero = false;
    const int codigo = tpComb.trimmed().toInt(&numero); // a text that is no number counts as 0
    // The upper bound equals the table's length and must grow with it; " 07 " reads index 6, while
    // "0", "19" or an empty text falls through.
    if (numero && codigo >= 1 && codigo <= 18)
        return QString::fromLatin1(descricoes[codigo - 1]);
    // Returned untrimmed, as stored.
    return tpComb;
}
