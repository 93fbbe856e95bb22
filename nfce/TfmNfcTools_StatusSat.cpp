// The fiscal tools' "Status S@T" page: the state of each SAT as the SAT service keeps it in
// nfe_sat_cfg, asked again when the page is shown, every 30 s and on "Atualizar".

#include "core/TDMDados.h"
#include "nfce/TfmNfcTools.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sat/TDMSat.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The bar's full length is the refresh period: Timer1 adds one step every 200 ms, and 150 x 200 ms
// = 30 s, the interval of tmStsSat. A change to either interval needs a matching change here.
constexpr int kPassosProgresso = 150;

// Positions 0 to 6 of the table's columns. The header labels and the textos array of
// AtualizaStatusSat follow this same order by position alone, so a column added or moved has to
// change in all three, and in the column count given to DBCtrlGrid1.
enum TColunaStatusSat { csSerie, csCupomSat, csCupomSefaz, csVerificacao, csComunicacao, csConexao, csSat };

QString Momento(const QDateTime& momento, const char* mascara = "dd/mm/yyyy hh:nn:ss")
{
    // An invalid moment, as from a field with no value, becomes an empty cell text instead of a
    // formatted nonsense date.
    return momento.isValid() ? FormatDateTime(QString::fromLatin1(mascara), momento) : QString();
}

// A number of the table and the moment beside it (none when the number is not there).
QString NumeroEMomento(const TCampoBanco& numero, const QString& momento)
{
    if (numero.IsNull())
        return QString();
    // With number 120, a moment M gives "120 - M" and an empty moment gives just "120".
    return momento.isEmpty() ? numero.AsString() : numero.AsString() + QStringLiteral(" - ") + momento;
}

} // namespace

// Builds the page but starts nothing: both timers stay stopped until AtualizaStatusSat runs for
// the first time, when the page is entered.
void TfmNfcTools::CriaPaginaStatusSat()
{
    TabSheet4 = new QWidget;
    auto* layout = new QVBoxLayout(TabSheet4);
    DBCtrlGrid1 = new QTableWidget(0, 7);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setHorizontalHeaderLabels(
        { QStringLiteral("Serie"), QStringLiteral("Ultimo cupom SAT"), QStringLiteral("Ultimo cupom SEFAZ"),
            QStringLiteral("Ultima Verificação"), QStringLiteral("Ultima comunicação Sefaz"),
            QStringLiteral("Status Conexão"), QStringLiteral("Status do SAT") });
    DBCtrlGrid1->verticalHeader()->setVisible(false);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column shown whole: the window is as wide as the columns.
    DBCtrlGrid1->resizeColumnsToContents();
    // The table has no rows yet, so the widths measured come from the headers alone. The width of
    // the vertical scroll bar is reserved beforehand, so that its appearance does not cover the
    // last column.
    DBCtrlGrid1->setMinimumWidth(DBCtrlGrid1->horizontalHeader()->length() + 2 * DBCtrlGrid1->frameWidth()
        + DBCtrlGrid1->verticalScrollBar()->sizeHint().width());
    layout->addWidget(DBCtrlGrid1);
    BitBtn1 = new QPushButton(QStringLiteral("Atualizar"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(BitBtn1);
    pbStatusSat = new QProgressBar;
    pbStatusSat->setRange(0, kPassosProgresso);
    pbStatusSat->setTextVisible(false);
    layout->addWidget(pbStatusSat);
    PageControl1->addTab(TabSheet4, QStringLiteral("Status S@T"));

    tmStsSat = new QTimer(this);
    tmStsSat->setInterval(30000);
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(tmStsSat, &QTimer::timeout, this, [this] { tmStsSatTimer(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Connected after addTab, so adding this page cannot itself set off a refresh.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) { PageControl1Change(pagina); });
}

// Leaves the page at rest: no refresh, no progress, query closed. The next AtualizaStatusSat
// starts everything again, so this may be called repeatedly.
void TfmNfcTools::ParaStatusSat()
{
    tmStsSat->stop();
    Timer1->stop();
    if (DMDados && DMDados->qrStsSat)
        DMDados->qrStsSat->Close();
}

void TfmNfcTools::AtualizaStatusSat()
{
    // Both timers stop before the request and the wait, so no tick can start a second refresh or
    // move the bar in the middle of this one.
    tmStsSat->stop();
    Timer1->stop();
    // The order counts: the request goes out, the wait gives time for the answer to be stored, and
    // then the query is opened and read. DMSat and the qrStsSat of DMDados must exist by now.
    DMSat->GeraSatDocumento(-777, 0, QStringLiteral("S"));
    EsperaProcessando(2000);
    DMSat->AbreStatusSat();
    TConsultaBanco& q = *DMDados->qrStsSat;
    // The table is rebuilt from nothing each time; dropping the rows also deletes their items,
    // which the table owns.
    DBCtrlGrid1->setRowCount(0);
    for (q.First(); !q.Eof(); q.Next()) {
        const int linha = DBCtrlGrid1->rowCount();
        DBCtrlGrid1->insertRow(linha);
        const QDateTime dia = q.FieldByName(QStringLiteral("data_cupom")).AsDateTime();
        const QDateTime hora = q.FieldByName(QStringLiteral("hora_cupom")).AsDateTime();
        // Day and time come from two fields. A day without a valid time counts from midnight;
        // without a valid day the moment is invalid and the cell shows the number alone.
        const QDateTime emissao
            = dia.isValid() ? QDateTime(dia.date(), hora.isValid() ? hora.time() : QTime(0, 0)) : QDateTime();
        const QString textos[] = {
            q.FieldByName(QStringLiteral("sat_serie")).AsString(),
            NumeroEMomento(q.FieldByName(QStringLiteral("ultimo_cupom_sat")), Momento(emissao)),
            NumeroEMomento(q.FieldByName(QStringLiteral("ultimo_cupom_sefaz")),
                Momento(q.FieldByName(QStringLiteral("data_ultimo_cupom")).AsDateTime(), "dd/mm/yyyy")),
            Momento(q.FieldByName(QStringLiteral("data_ultimo_status")).AsDateTime()),
            Momento(q.FieldByName(QStringLiteral("data_ultima_comunicacao")).AsDateTime()),
            q.FieldByName(QStringLiteral("lan_status")).AsString(),
            q.FieldByName(QStringLiteral("sat_status")).AsString(),
        };
        for (int coluna = csSerie; coluna <= csSat; ++coluna)
            DBCtrlGrid1->setItem(linha, coluna, new QTableWidgetItem(textos[coluna]));
        // Called after the items are set, because the colours are chosen from their texts.
        DBCtrlGrid1PaintPanel(linha);
    }
    pbStatusSat->setValue(0);
    // The bar returns to zero and both timers start together, so the bar measures the time since
    // this refresh ended.
    tmStsSat->start();
    Timer1->start();
}

// The two columns decide in opposite ways: the connection is red just for NAO_CONECTADO, while the
// SAT status is red for whatever differs from DESBLOQUEADO, an empty text included.
void TfmNfcTools::DBCtrlGrid1PaintPanel(int linha)
{
    const QBrush normal;
    const QBrush vermelho(Qt::red);
    if (QTableWidgetItem* conexao = DBCtrlGrid1->item(linha, csConexao))
        conexao->setForeground(conexao->text() == QLatin1String("NAO_CONECTADO") ? vermelho : normal);
    if (QTableWidgetItem* sat = DBCtrlGrid1->item(linha, csSat))
        sat->setForeground(sat->text() == QLatin1String("DESBLOQUEADO") ? normal : vermelho);
}

void TfmNfcTools::tmStsSatTimer()
{
    // The refresh stops and restarts the timer that called it, so the 30 s run from the end of one
    // refresh to the start of the next, without counting the refresh itself.
    AtualizaStatusSat();
}

void TfmNfcTools::Timer1Timer()
{
    // Held at the maximum, since the two timers do not tick in exact step and a late refresh must
    // not push the value out of range.
    pbStatusSat->setValue(std::min(pbStatusSat->value() + 1, kPassosProgresso));
}

void TfmNfcTools::BitBtn1Click()
{
    // This wait comes on top of the one inside the refresh: 2000 before the request and 2000 after
    // it.
    EsperaProcessando(2000);
    AtualizaStatusSat();
}

void TfmNfcTools::TabSheet4Enter()
{
    AtualizaStatusSat();
}

void TfmNfcTools::PageControl1Change(int pagina)
{
    // Leaving for another page stops the polling, so the SAT is not asked while nobody sees the
    // table.
    if (PageControl1->widget(pagina) == TabSheet4)
        TabSheet4Enter();
    else
        ParaStatusSat();
}
