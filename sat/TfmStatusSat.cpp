/*
 * Builds the SAT status panel and keeps it in step with the row that qrStsSat reads.
 * MostraStatusSat asks for a fresh status, creates the panel if there is none, fills it once and
 * starts the timer; from then on each tick runs AtualizaFormStatus again. FechaStatusSat undoes
 * this in the opposite order: timer, panel, query. DMSat and DMDados must exist before the panel
 * is shown, since only the closing routine checks them.
 */
#include "sat/TfmStatusSat.h"

#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "sat/TDMSat.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/Relogio.h"
#include "sat/TDMSat.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TfmStatusSat* fmStatusSat = nullptr;

namespace {

// The label is made without a parent; adding it to the panel's grid gives it one, and the panel
// then deletes it.
QLabel* Figura(const QString& nome, const QString& texto, const char* cor)
{
    auto* figura = new QLabel(texto);
    figura->setObjectName(nome);
    figura->setAlignment(Qt::AlignCenter);
    figura->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 4px;").arg(QLatin1String(cor)));
    return figura;
}

} // namespace

TfmStatusSat::TfmStatusSat(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("fmStatusSat"));
    setFixedSize(300, 140);
    setStyleSheet(QStringLiteral("background: teal; font: 8pt \"Tahoma\";"));
    auto* grade = new QGridLayout(this);
    DBText1 = Figura(QStringLiteral("DBText1"), QString(), "teal");
    DBText2 = Figura(QStringLiteral("DBText2"), QString(), "teal");
    DBText3 = Figura(QStringLiteral("DBText3"), QString(), "teal");
    SpeedButtonLock = Figura(QStringLiteral("SpeedButtonLock"), QStringLiteral("BLOQUEADO"), "firebrick");
    SpeedButtonUnLock = Figura(QStringLiteral("SpeedButtonUnLock"), QStringLiteral("DESBLOQUEADO"), "seagreen");
    SpeedButtonDisconnect = Figura(QStringLiteral("SpeedButtonDisconnect"), QStringLiteral("SEM REDE"), "firebrick");
    SpeedButtonConnect = Figura(QStringLiteral("SpeedButtonConnect"), QStringLiteral("REDE"), "seagreen");
    ImagePower = Figura(QStringLiteral("ImagePower"), QStringLiteral("DESLIGADO"), "dimgray");
    ImageConnect = Figura(QStringLiteral("ImageConnect"), QStringLiteral("!"), "darkorange");
    grade->addWidget(new QLabel(QStringLiteral("Dias")), 0, 0);
    grade->addWidget(DBText1, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("CF-e")), 0, 1);
    grade->addWidget(DBText2, 1, 1);
    // The two labels of a pair share one cell, so AtualizaFormStatus has to hide one of them:
    // blocked or unblocked here, network down or up in the row below.
    grade->addWidget(SpeedButtonLock, 0, 2);
    grade->addWidget(SpeedButtonUnLock, 0, 2);
    grade->addWidget(SpeedButtonDisconnect, 1, 2);
    grade->addWidget(SpeedButtonConnect, 1, 2);
    grade->addWidget(ImagePower, 2, 2);
    grade->addWidget(ImageConnect, 2, 1);
    grade->addWidget(DBText3, 2, 0);
    // The timer is only prepared here and MostraStatusSat starts it. As a child of the panel it
    // goes with it, and so does the connection.
    tmSat = new QTimer(this);
    tmSat->setInterval(4000);
    connect(tmSat, &QTimer::timeout, this, [this] { tmSatTimer(); });
}

TfmStatusSat::~TfmStatusSat()
{
    // The global is cleared only if it still points to this panel, so destroying another instance
    // does not lose the one in use.
    if (fmStatusSat == this)
        fmStatusSat = nullptr;
}

void TfmStatusSat::AtualizaFormStatus()
{
    DMSat->AbreStatusSat();
    TConsultaBanco& q = *DMDados->qrStsSat;
    const QString lan = q.FieldByName(QStringLiteral("lan_status")).AsString();
    const QString sat = q.FieldByName(QStringLiteral("sat_status")).AsString();
    const bool conectado = lan == QLatin1String("CONECTADO");
    // Only the exact text counts as unblocked. With DESLIGADO the panel therefore shows both the
    // blocked label and the switched-off one.
    const bool desbloqueado = sat == QLatin1String("DESBLOQUEADO");
    const QVariant comunicacao = q.FieldByName(QStringLiteral("data_ultima_comunicacao")).Value();
    // Without a valid date DiasSat keeps its former value while the panel shows a blank. The
    // difference is in calendar days: from 23:00 to 01:00 of the next day counts as 1.
    if (comunicacao.toDateTime().isValid())
        SessaoVenda.DiasSat = static_cast<int>(comunicacao.toDateTime().date().daysTo(Hoje()));
    DBText1->setText(comunicacao.toDateTime().isValid() ? QString::number(SessaoVenda.DiasSat) : QString());
    const int sefaz = q.FieldByName(QStringLiteral("ultimo_cupom_sefaz")).AsInteger();
    const int ultimo = q.FieldByName(QStringLiteral("ultimo_cupom_sat")).AsInteger();
    // With 120 as the last CF-e of the SAT and 117 as the last at the tax authority, 3 are shown.
    // While the latter is 0 there is no base for the difference, so 0 is shown.
    DBText2->setText(QString::number(sefaz > 0 ? ultimo - sefaz : 0));
    DBText3->setText(q.FieldByName(QStringLiteral("sat_serie")).AsString());
    SpeedButtonLock->setVisible(!desbloqueado);
    SpeedButtonUnLock->setVisible(desbloqueado);
    SpeedButtonConnect->setVisible(conectado);
    SpeedButtonDisconnect->setVisible(!conectado);
    ImageConnect->setVisible(!conectado);
    ImagePower->setVisible(sat == QLatin1String("DESLIGADO"));
    // Handles the waiting events now, so that the panel is painted even while the caller is busy
    // and does not return to its event loop.
    QCoreApplication::processEvents();
}

void MostraStatusSat(int top, int left)
{
    DMSat->GeraSatDocumento(-777, 0, QStringLiteral("S"));
    // A panel that already exists is used again: a second call just moves it, refreshes it and
    // restarts the timer.
    if (!DMSat->StatusSat)
        CriaModulo(DMSat->StatusSat, fmStatusSat);
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int largura = tela ? tela->geometry().width() : 1280;
    // With the fallback width of 1280 and the panel's 300, centring gives 490. Since 0 means
    // centred, it cannot be used to ask for the left edge.
    fmStatusSat->move(left == 0 ? (largura - fmStatusSat->width()) / 2 : left, top);
    fmStatusSat->show();
    fmStatusSat->AtualizaFormStatus();
    fmStatusSat->tmSat->start();
}

void FechaStatusSat()
{
    if (DMSat && DMSat->StatusSat) {
        // The timer stops before the panel is released and the query closed, because a tick would
        // open the status query again.
        DMSat->StatusSat->tmSat->stop();
        LiberaModulo(DMSat->StatusSat, fmStatusSat);
    }
    if (DMDados && DMDados->qrStsSat)
        DMDados->qrStsSat->Close();
}
