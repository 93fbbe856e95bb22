// The issuing and pending-documents windows of the demo terminal home as the cashier works them
// from the keyboard: the authority's status on F5, the hint line naming the keys that work, and the
// pending-documents window that the next sale opens after an off-line one, its columns in words and
// its buttons answering their letters wherever the focus is.

#include "nfce/TServicosNfcPendentes.h"
#include "nfce/TfmNfcPendente.h"
#include "platform/os/Relogio.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

using JanelasEmissaoDemo = EmissaoDemoTeste;

const QString kTeclas = QStringLiteral("F2-Endereço | F5-Status Sefaz | F6-Limpa dados | F10-Envia NFC-e | "
                                       "F8-CPF Pinpad | Esc-Sai");
const QString kTeclasOffLine = QStringLiteral("F2-Endereço | F5-Status Sefaz | F6-Limpa dados | F10-Envia NFC-e | "
                                              "F8-CPF Pinpad | F11-Contingência | Esc-Sai");

// F5 leaves the status service's answer on the screen; the hint line names F11 once the off-line
// issue is offered.
TEST_F(JanelasEmissaoDemo, F5ShowsTheAuthorityStatusAndTheHintLineNamesTheKeysThatWork)
{
    Confirmacao = mrOk; // "Informar CPF": the window waits on the consumer fields
    QString teclas, status;
    bool painel = false;
    Acoes = { [&](TfmNfce& w) {
                 teclas = w.findChild<QLabel*>(QStringLiteral("StatusBar1"))->text();
                 QTest::keyClick(&w, Qt::Key_F5);
             },
        [&](TfmNfce& w) {
            painel = w.pnAguarde->isVisible();
            status = w.lbStatus->text();
            QTest::keyClick(&w, Qt::Key_F10);
        } };
    EXPECT_EQ(Venda(VendeEFecha()).value(0), "T");
    EXPECT_EQ(teclas, kTeclas);
    EXPECT_TRUE(painel);
    EXPECT_EQ(status, QStringLiteral("Serviço em Operação"));

    ParaSefaz();
    Confirmacao = mrYes; // issued at once; the sending fails and the window offers F11
    Acoes = { [&](TfmNfce& w) {
        teclas = w.findChild<QLabel*>(QStringLiteral("StatusBar1"))->text();
        QTest::keyClick(&w, Qt::Key_F11);
    } };
    EXPECT_EQ(Venda(VendeEFecha()).value(0), "T");
    EXPECT_EQ(teclas, kTeclasOffLine);
    EXPECT_EQ(Forcadas, 0);
}

// After an off-line sale the next receipt opens the pending-documents window: the sale is listed
// in words, and the deferral's letter typed with the focus in the grid defers it and closes it.
TEST_F(JanelasEmissaoDemo, ThePendingWindowAtTheNextSaleIsWorkedFromTheKeyboard)
{
    TServicosNfcPendentes pendentes;
    DefineServicosDocumentos(&pendentes);
    bool atendida = false;
    int fechadasAForca = 0;
    QStringList cabecalho, linha;
    QDateTime quando;
    QTimer atendente;
    QObject::connect(&atendente, &QTimer::timeout, [&] {
        auto* p = qobject_cast<TfmNfcPendente*>(QApplication::activeModalWidget());
        if (!p)
            return;
        if (atendida) { // the letter did not close it
            ++fechadasAForca;
            p->done(QDialog::Rejected);
            return;
        }
        QTableWidget& grade = *p->cxGrid1;
        for (int c = 0; c < grade.columnCount(); ++c)
            cabecalho << grade.horizontalHeaderItem(c)->text();
        if (grade.rowCount() > 0)
            for (int c = 0; c < grade.columnCount(); ++c)
                linha << (grade.item(0, c) ? grade.item(0, c)->text()
                                           : qobject_cast<QPushButton*>(grade.cellWidget(0, c))->text());
        grade.setFocus();
        quando = Agora();
        QTest::keyClick(&grade, Qt::Key_A);
        atendida = true;
    });
    atendente.start(5);

    ParaSefaz();
    Acoes = { Tecla(Qt::Key_F11) };
    const int cupom = VendeEFecha();
    atendente.stop();
    DefineServicosDocumentos(nullptr);
    EXPECT_TRUE(atendida);
    EXPECT_EQ(fechadasAForca, 0) << "the deferral's letter typed in the grid did not answer";
    EXPECT_EQ(cabecalho, QStringList({ "Cupom", "Data Emissão", "Status", "C", "", "" }));
    ASSERT_EQ(linha.size(), 6);
    EXPECT_EQ(linha[0], QString::number(cupom));
    EXPECT_EQ(linha[2], QStringLiteral("A enviar"));
    EXPECT_EQ(linha.mid(4), QStringList({ "Ver XML", "Enviar" }));
    EXPECT_EQ(SessaoVenda.NFCE.CONTINGENCIA_TEMPO, quando.addSecs(20 * 60));
}

} // namespace
