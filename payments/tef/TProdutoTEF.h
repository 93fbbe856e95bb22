#pragma once
// A product line that can be attached to a TEF request.

#include <QString>

class TProdutoTEF {
public:
    int ID = 0; // not set by any operation
    int Codigo = 0;
    QString Descricao; // at most 14 characters of Windows-1252 text
    double Qtde = 0.0;
    double Total = 0.0;
};
