#pragma once
// The function-key help ("Teclas de Funções / Status do Integrador"): the keys of the code field
// and, on its second page, the status of the store's integration service (INTEGRADOR_STATUS).

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TConsultaBanco;

class TfmTeclas : public QDialog {
public:
    explicit TfmTeclas(QWidget* parent = nullptr);
    ~TfmTeclas() override;

    QTabWidget* PageControl1 = nullptr;
    QListWidget* lbTeclas = nullptr;
    QLineEdit *edIpServidor = nullptr, *edPortaServidor = nullptr, *edTempoImportacao = nullptr,
              *edTempoExportacao = nullptr, *edUltimaImportacao = nullptr, *edUltimaExportacao = nullptr,
              *edUltimaMensagem = nullptr;
    QPushButton* btOk = nullptr;
    TConsultaBanco* qrIntegradorStatus = nullptr;

protected:
    void done(int resultado) override;

private:
    void MostraStatus();
};
