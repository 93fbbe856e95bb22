#pragma once
// The till's plain-text reports of 44 columns: the count receipt of the pre-closing (the amounts
// the operator counted in the drawer) and the sales summary of an operator's movement day.

#include <QDate>
#include <QString>
#include <QStringList>

// What the operator counted in the drawer.
struct TContagemCaixa {
    double Dinheiro = 0.0;
    double Cheque = 0.0; // or Pix
    double Ticket = 0.0;
    double Cartao = 0.0;
};

// The sales of an operator's movement day, as the summary prints them.
struct TResumoVendas {
    int Operador = 0;
    QString Nome;
    QDate Dia;
    int Serie = 0;
    int Quantidade = 0; // documents numbered, cancelled ones included
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    double Dinheiro = 0.0; // cash with the change
    double TrocoSolidario = 0.0;
    double Cheque = 0.0;
    double Cartao = 0.0; // through the TEF
    double Tickets = 0.0; // on a stand-alone terminal
    double Vale = 0.0;
    double Desconto = 0.0;
    double Acrescimo = 0.0;
    double Prazo = 0.0;
    double Cancelado = 0.0;
    double Suprimento = 0.0;
    double Sangria = 0.0;
};

// The lines of the count receipt, by the logged operator under SessaoVenda.Codigo_Autorizacao; the
// cheque line reads PIX with the bank's Pix provider active.
QStringList MontaComprovanteCaixa(const TContagemCaixa& contagem);
// The lines of the sales summary.
QStringList MontaResumoVendas(const TResumoVendas& resumo);
