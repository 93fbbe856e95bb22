// The prepaid window: the statement of a card, shown or printed.

#include "payments/TfmPrePago.h"

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>

// The period starts as the last 30 days up to today. The grid stays hidden until btVisualizarClick
// has filled it, so rows of an earlier query are not shown under the new dates.
void TfmPrePago::btExtratoClick()
{
    gdExtrato->setVisible(false);
    edInicio->setDate(Hoje().addDays(-30));
    edFim->setDate(Hoje());
    pcPaginas->setCurrentWidget(tsExtrato);
}

// One answer feeds the memo, extrato_ and the grid, so the three agree; viewing and printing both
// go through here.
void TfmPrePago::ConsultaExtrato(bool imprimir)
{
    QString resposta = ExtratoPrePago(SessaoPrePago.Cartao, edInicio->date(), edFim->date());
    // The replacement has to come before both the memo and the parser take the text.
    if (imprimir)
        resposta.replace(QStringLiteral("\"\"}]"), QStringLiteral("\"}]"));
    mmResposta->setPlainText(resposta);
    extrato_ = LeExtratoPrePago(resposta);
    PreencheGrade();
}

void TfmPrePago::PreencheGrade()
{
    // Rows are rebuilt from zero, otherwise a second query would append to the first. The table
    // owns the items it is given.
    gdExtrato->setRowCount(0);
    for (const TLinhaExtrato& linha : extrato_) {
        const int i = gdExtrato->rowCount();
        gdExtrato->insertRow(i);
        gdExtrato->setItem(i, 0, new QTableWidgetItem(FormatFloat(QStringLiteral("R$ #0.00"), linha.nvalor)));
        gdExtrato->setItem(i, 1, new QTableWidgetItem(linha.identificacao));
        gdExtrato->setItem(i, 2, new QTableWidgetItem(linha.descricao));
        gdExtrato->setItem(i, 3, new QTableWidgetItem(linha.sdata));
    }
}

void TfmPrePago::btVisualizarClick()
{
    ConsultaExtrato(false);
    gdExtrato->setVisible(true);
}

void TfmPrePago::btImprimirClick()
{
    ConsultaExtrato(true);
    if (extrato_.isEmpty()) {
        MensagemEsc(QStringLiteral("Nenhum registro encontrado!"));
        return;
    }
    if (!ImprimeReciboPrePago(ReciboExtratoPrePago(extrato_, edInicio->date(), edFim->date())))
        return;
    // The wait grows with the paper: 49 rows give 2000, 50 rows give 5000.
    Espera(extrato_.size() > 49 ? 5000 : 2000);
    MensagemEsc(QStringLiteral("Operação realizada com sucesso!"));
}
