#pragma once
// The small panel of the SAT's state that the till's start shows under its splash in the states
// that issue CF-e: blocked or not, network link up or down, switched off, the days since the SAT
// last reached the tax authority, the CF-e not yet transmitted and the SAT's serial. It reads the
// status columns of nfe_sat_cfg that the SAT service keeps (after asking it for a fresh status)
// and reads them again every 4 s while the start pumps its messages.

#include <QWidget>

class QLabel;
class QTimer;

class TfmStatusSat : public QWidget {
public:
    explicit TfmStatusSat(QWidget* parent = nullptr);
    ~TfmStatusSat() override;

    QLabel *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr; // days, CF-e to transmit, serial
    QLabel *SpeedButtonLock = nullptr, *SpeedButtonUnLock = nullptr;
    QLabel *SpeedButtonDisconnect = nullptr, *SpeedButtonConnect = nullptr;
    QLabel *ImagePower = nullptr, *ImageConnect = nullptr;
    QTimer* tmSat = nullptr;

    // Reads the state again (qrStsSat) and shows it; SessaoVenda.DiasSat takes the days.
    void AtualizaFormStatus();
    void tmSatTimer() { AtualizaFormStatus(); }
};

// The panel while it is shown, held by DMSat.
extern TfmStatusSat* fmStatusSat;

// Asks the SAT service for a fresh status, shows the panel at that top (left 0: centred) and
// starts its refresh.
void MostraStatusSat(int top, int left);
// Stops the refresh and removes the panel; the status query is closed.
void FechaStatusSat();
