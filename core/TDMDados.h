#pragma once
// The shared data module: the datasets of the sales database, the device and fiscal components
// and the routines of every area. The routines of each area are declared in a file of their own,
// TDMDados_<Area>.inc in the folder of the area, and defined in TDMDados_<Area>.cpp beside it;
// the core declares its own here.

#include <QObject>

class TDMDados : public QObject {
public:
    explicit TDMDados(QObject* parent = nullptr);
    ~TDMDados() override;

#if __has_include("core/TDMDados_Estrutura.inc")
#include "core/TDMDados_Estrutura.inc"
#endif
#if __has_include("core/TDMDados_TabelasFiscais.inc")
#include "core/TDMDados_TabelasFiscais.inc"
#endif
#if __has_include("core/TDMDados_Nuvem.inc")
#include "core/TDMDados_Nuvem.inc"
#endif
#if __has_include("printing/TDMDados_Impressao.inc")
#include "printing/TDMDados_Impressao.inc"
#endif
#if __has_include("sat/TDMDados_Sat.inc")
#include "sat/TDMDados_Sat.inc"
#endif
#if __has_include("nfce/TDMDados_Fiscal.inc")
#include "nfce/TDMDados_Fiscal.inc"
#endif
#if __has_include("payments/TDMDados_Pagamentos.inc")
#include "payments/TDMDados_Pagamentos.inc"
#endif
#if __has_include("payments/tef/TDMDados_Tef.inc")
#include "payments/tef/TDMDados_Tef.inc"
#endif
#if __has_include("restaurant/TDMDados_Restaurante.inc")
#include "restaurant/TDMDados_Restaurante.inc"
#endif
#if __has_include("sales/TDMDados_Vendas.inc")
#include "sales/TDMDados_Vendas.inc"
#endif
};

extern TDMDados* DMDados;
