#pragma once
// The sales screen: the main window of the program, at which the operator works. Creating it runs
// the till start-up and the operator logon. Its routines are declared by area in the files
// TFVendas_<Area>.inc of this folder and defined in TFVendas_<Area>.cpp.

#include <QMainWindow>

class TFVendas : public QMainWindow {
public:
    explicit TFVendas(QWidget* parent = nullptr);
    ~TFVendas() override;

#if __has_include("sales/TFVendas_Componentes.inc")
#include "sales/TFVendas_Componentes.inc"
#endif
#if __has_include("sales/TFVendas_Inicializacao.inc")
#include "sales/TFVendas_Inicializacao.inc"
#endif
#if __has_include("sales/TFVendas_Logon.inc")
#include "sales/TFVendas_Logon.inc"
#endif
#if __has_include("sales/TFVendas_Itens.inc")
#include "sales/TFVendas_Itens.inc"
#endif
#if __has_include("sales/TFVendas_Teclado.inc")
#include "sales/TFVendas_Teclado.inc"
#endif
#if __has_include("sales/TFVendas_Pagamento.inc")
#include "sales/TFVendas_Pagamento.inc"
#endif
#if __has_include("sales/TFVendas_Fechamento.inc")
#include "sales/TFVendas_Fechamento.inc"
#endif
#if __has_include("sales/TFVendas_Tef.inc")
#include "sales/TFVendas_Tef.inc"
#endif
};

extern TFVendas* FVendas;
