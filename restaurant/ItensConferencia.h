#pragma once
// The rows that the comanda conference and the budget print: one item (or one product summed) of the
// comanda database, and the header of a budget document.

#include <QDateTime>
#include <QString>

struct TItemConferencia {
    int Documento = 0;
    int Comanda = 0;
    QDateTime Hora;
    int Produto = 0;
    QString Barras; // the product's barcode (budget)
    QString Descricao;
    QString Unidade; // FLG_UNIDADE_VENDA
    double Preco = 0.0; // effective price (conference) or list price (budget)
    double Quantidade = 0.0;
    QString Atendente; // the waiter's name
    double Servico = 0.0; // ACRESCIMO
    double PrecoTotal = 0.0; // quantity times the price
    bool Cancelado = false;
};

struct TCabecalhoOrcamento {
    int Documento = 0;
    int Comanda = 0;
    int Funcionario = 0;
    QString Vendedor; // the employee's name; empty when the document has none
    QString Obs;
    QString Telefone;
    QString CnpjCpf;
    QString Contato;
};
