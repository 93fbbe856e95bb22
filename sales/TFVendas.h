#pragma once
// The sales screen: the main window of the program, at which the operator works. Creating it runs
// the till start-up and the operator logon; closing it ends the program. Its components are
// declared in TFVendas_Componentes.inc, its routines by area in the files TFVendas_<Area>.inc of
// this folder and defined in TFVendas_<Area>.cpp. The form has no Q_OBJECT: handlers are
// connected with function pointers or lambdas.

#include "sales/TDataSource.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class TBarraStatus;
class TConfigNFE;
class TFechamentoVenda;
class TGradeDados;
class TTelaFechamento;
class TTrackBar;
class TfmAtendimento;
class TfmDisplay;

class TFVendas : public QMainWindow {
public:
    // With `executaInicio` the creation runs FormCreate (the till start-up and the logon); tests of
    // the screen alone pass false.
    explicit TFVendas(QWidget* parent = nullptr, bool executaInicio = true);
    ~TFVendas() override;

#include "sales/TFVendas_Componentes.inc"
#include "sales/TFVendas_Inicializacao.inc"
#include "sales/TFVendas_Logon.inc"
#include "sales/TFVendas_Itens.inc"
#include "sales/TFVendas_Teclado.inc"
#include "sales/TFVendas_Pagamento.inc"
#include "sales/TFVendas_Cliente.inc"
#include "sales/TFVendas_Fechamento.inc"
#include "sales/TFVendas_Tef.inc"
#include "sales/TFVendas_Comandas.inc"
};

extern TFVendas* FVendas;
