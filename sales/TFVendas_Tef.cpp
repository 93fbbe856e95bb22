/*
 * Runs the card (TEF) side of the sale: the transactions held in the shared TTef object are listed
 * in a grid, printed, and then confirmed to or refused at the TEF manager. AtualizaGrideTEF builds
 * one row per transaction in the order of tef.Itens, and the printing, confirming and cancelling
 * methods write to those rows by the same index, so the grid must be rebuilt when the list
 * changes. The colour of the status column comes from SessaoVenda.ColorTef, one value shared by
 * all rows. Transactions whose confirmation is not acknowledged stay pending on disk and in the
 * database, and ChecarPendenciaTef settles them per configured manager.
 */
#include "core/FerramentasSistema.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/PendenciaTef.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "payments/tef/TrocaTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TFVendas.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Windows colour numbers keep red in the lowest byte and blue in the third: 255 is full red,
// 16711680 is 255 x 65536, full blue, and 32768 is 128 x 256, a half-strength green. CorWindows
// turns them into Qt colours.
constexpr quint32 CorVerde = 32768;
constexpr quint32 CorVermelha = 255;
constexpr quint32 CorAzul = 16711680;
// The column numbers follow the order of the header labels set in AtualizaGrideTEF, counted from
// 0; moving a label there means changing them here.
constexpr int ColunaStatus = 3;
constexpr int ColunaImpressao = 4;

// The cells of the TEF grid are drawn by the sales screen.
class TDesenhoGradeTef final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class is not called, so the usual selection and focus marks are not drawn. Without
    // a sales screen the cell is left as plain background.
    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        painter->fillRect(opcao.rect, opcao.palette.base());
        if (FVendas)
            FVendas->sgTefDrawCell(painter, opcao.rect, indice.column(), indice.row());
    }
};

TTef& Tef()
{
    return GaranteTefVenda();
}

// A row the grid does not have is skipped, so a transaction without a line can still be processed.
// The grid owns the new cell and deletes the one it replaces.
void EscreveCelula(QTableWidget* grade, int linha, int coluna, const QString& texto)
{
    if (linha < grade->rowCount())
        grade->setItem(linha, coluna, new QTableWidgetItem(texto));
}

} // namespace

// Installs the drawing delegate on first use and finds it in place afterwards. The view does not
// take ownership of a delegate, so the grid is made its parent and destroys it.
QTableWidget* TFVendas::GradeTef()
{
    if (!dynamic_cast<TDesenhoGradeTef*>(sgTef->itemDelegate()))
        sgTef->setItemDelegate(new TDesenhoGradeTef(sgTef));
    return sgTef;
}

// Since ColorTef is a single value, changing it recolours the status of every row at its next
// painting, not just that of the transaction being handled.
void TFVendas::sgTefDrawCell(QPainter* painter, const QRect& celula, int coluna, int linha)
{
    const QTableWidgetItem* item = GradeTef()->item(linha, coluna);
    painter->save();
    painter->setPen(CorWindows(coluna == ColunaStatus ? SessaoVenda.ColorTef : CorVerde));
    painter->drawText(celula.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, item ? item->text() : QString());
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; the
    // reduction keeps the right and bottom edges inside the cell.
    painter->drawRect(celula.adjusted(0, 0, -1, -1));
    painter->restore();
}

// Goes through the configured managers one by one, so a manager that keeps its transactions does
// not stop the others from being settled. Result 1 marks the rows "C" and asks for a reprint, 2
// marks them "N" and asks for the slips to be kept, 3 leaves everything for later.
void TFVendas::ChecarPendenciaTef()
{
    const QString pendencia = ExisteStsCupom() ? QStringLiteral("N") : QStringLiteral("S");
    bool ficouPendente = false;
    for (const ConfigTEF& config : SessaoVenda.ATef) {
        // Copied on each turn, so that every manager starts from the same answer.
        QString opcao = pendencia;
        QString lista;
        int cupom = 0;
        const int resposta = ResolvePendenciaTef(opcao, config.Path, config.Gerenciador, cupom, 255, lista);
        switch (resposta) {
        case 1:
            if (DMTef)
                DMTef->AtualizaStatusTEF(cupom, QStringLiteral("C"), QStringLiteral("T"));
            MensagemEsc(QStringLiteral("As transaçõe abaixo foram confirmadas:\r") + lista
                + QStringLiteral("\r\rFAVOR REIMPRIMIR OS CUPONS!"));
            break;
        case 2:
            if (DMTef)
                DMTef->AtualizaStatusTEF(cupom, QStringLiteral("N"), QStringLiteral("T"));
            MensagemEsc(QStringLiteral("As transaçõe abaixo foram canceladas:\r") + lista
                + QStringLiteral("\r\rFAVOR RETER OS CUPONS!"));
            break;
        case 3:
            // The manager still holds them: their rows stay pending, and so do their copies and the
            // marker, so that the question comes again at the next start.
            MensagemEsc(QStringLiteral("As transaçõe abaixo ficaram PENDENTES e devem ser resolvidas com URGENCIA no "
                                       "servidor TEF:\r")
                + lista);
            ficouPendente = true;
            continue;
        default:
            break;
        }
        // Also reached when the result is none of 1, 2 and 3; only a pending manager's folder is
        // left alone.
        ApagaPendenciasTef(config.Path);
    }
    // The marker decides between "S" and "N" on the next run, so one pending manager is enough to
    // keep it.
    if (!ficouPendente)
        ApagaStsCupom();
}

// Runs an ADM operation in the TEF window, outside the payment of a sale. The shared object is
// cleared first, so whatever transactions it held are gone from it afterwards.
void TFVendas::ExecutaTefADM()
{
    TTef& tef = Tef();
    tef.Clear();
    tef.Tipo = QStringLiteral("ADM");
    // The same number goes out again in the confirmation, which ties it to this request.
    tef.Numero = SegundosMs();
    tef.Coo = 0;
    tef.Valor = 0;
    fmTef->InicializaTelaTef();
    fmTef->btDotzEstorno->setVisible(ParametrosSistema.AtivaDotz);
    if (fmTef->exec() != mrYes) {
        repaint();
        return;
    }
    const QString resposta = fmTef->mmRead->toPlainText();
    const QString linhas = ExtraiCampoTef(QStringLiteral("028-000"), resposta).trimmed();
    // With nothing to print, the window's status text is shown and no confirmation is sent from
    // here.
    if (linhas.isEmpty() || linhas == QLatin1String("0")) {
        MensagemEnter(fmTef->lbStatus->text());
        return;
    }
    bool impresso = DMTef && DMTef->PrintTEF_NF(tef.PathTEF, tef.CupomTef2V, vTOTAL);
    while (!impresso && DMDados
        && MensagemBox(QStringLiteral("ERRO NO CUPOM TEF, Tenta novamente?"), QStringLiteral("TEF"), MB_YESNO) == IDYES)
        impresso = DMTef->PrintTEF_NF(tef.PathTEF, tef.CupomTef2V, vTOTAL);
    // "S" goes out only after the receipt has been printed. If the operator gives up on printing,
    // the manager gets "N" and the slip is to be kept.
    if (impresso) {
        EnviaConfirmacaoTef(tef.Numero, QStringLiteral("S"), tef.PathTEF, true, resposta);
        MensagemEsc(fmTef->lbStatus->text());
    } else {
        EnviaConfirmacaoTef(tef.Numero, QStringLiteral("N"), tef.PathTEF, true, resposta);
        MensagemEsc(QStringLiteral("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
    }
    repaint();
}

void TFVendas::AtualizaGrideTEF()
{
    QTableWidget* grade = GradeTef();
    GravaLog(QStringLiteral("Inicio AtualizaGridTEF"));
    grade->clearContents();
    grade->setRowCount(0);
    GravaLog(QStringLiteral("Fim 1. Loop AtualizaGridTEF"));
    // Lets the emptied grid be painted while keeping keys and clicks waiting, so the operator
    // cannot start anything in the middle of the rebuild.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    grade->setHorizontalHeaderLabels({ QStringLiteral("Documento"), QStringLiteral("Valor"), QStringLiteral("Mensagem"),
        QStringLiteral("Status"), QStringLiteral("Impr") });
    GravaLog(QStringLiteral("Inicio 1. Loop AtualizaGridTEF"));
    const TTef& tef = Tef();
    for (const auto& item : tef.Itens) {
        // Rows are added in the order of the list: the third transaction lands in row 2, where the
        // other methods expect it.
        const int linha = grade->rowCount();
        grade->insertRow(linha);
        EscreveCelula(grade, linha, 0, item->NSU);
        EscreveCelula(grade, linha, 1, QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#0.00"), item->Valor));
        EscreveCelula(grade, linha, 2, item->Mensagem);
        EscreveCelula(grade, linha, ColunaStatus, QStringLiteral("Pendente"));
    }
    GravaLog(QStringLiteral("Fim AtualizaGridTEF"));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Refuses all transactions of the sale, not just one: each gets "N" at the manager and in its
// database row. The tab is enabled and shown first so that the operator can watch the rows change,
// and the message comes once, after the last of them.
void TFVendas::CancelaTEF()
{
    QTableWidget* grade = GradeTef();
    const int pagina = PageTroco->indexOf(TabTef);
    PageTroco->setTabEnabled(pagina, true);
    PageTroco->setCurrentIndex(pagina);
    const TTef& tef = Tef();
    for (size_t i = 0; i < tef.Itens.size(); ++i) {
        const TItemTEF& item = *tef.Itens[i];
        EnviaConfirmacaoTef(item.ID, QStringLiteral("N"), item.Path, true, item.Texto());
        if (DMTef)
            DMTef->AtualizaStatusTEF(item.ID, QStringLiteral("N"), item.NSU);
        SessaoVenda.ColorTef = CorVermelha;
        EscreveCelula(grade, static_cast<int>(i), ColunaStatus, QStringLiteral("Cancelada"));
        // Painted at once, without waiting for the event loop, so each row changes as soon as its
        // transaction is done.
        grade->repaint();
    }
    if (!tef.Itens.empty())
        MensagemEsc(QStringLiteral("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
}

void TFVendas::ImprimeTransacoesTEF()
{
    QTableWidget* grade = GradeTef();
    TTef& tef = Tef();
    SessaoVenda.ColorTef = 0;
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // The customer's copy is left out only when there is exactly one transaction and the settings
    // allow it; with two cards every receipt is printed in full.
    const bool soEstabelecimento = config && (SessaoVenda.NFCE.IGNOROU_DANFE || config->Imp_Forma == 0)
        && config->IgnoraPrimeiraViaTef && tef.Itens.size() == 1;
    for (size_t i = 0; i < tef.Itens.size(); ++i) {
        TItemTEF& item = *tef.Itens[i];
        CarregaRespostaItemTef(item);
        EscreveCelula(grade, static_cast<int>(i), ColunaImpressao, QStringLiteral(">>>"));
        grade->repaint();
        if (DMTef)
            DMTef->PrintTEF_NF_TK(static_cast<int>(i), tef.PathTEF, soEstabelecimento ? vESTABELECIMENTO : vTOTAL);
        GravaLog(QStringLiteral("TEF:") + item.NSU + QStringLiteral(" impresso"));
        grade->repaint();
        // The status file is at one fixed place in the folder and is removed after each print, so
        // it does not carry over to the next transaction.
        ApagaArquivoTef(CaminhoPastaTef(tef.PathTEF) + QStringLiteral("Resp/IntPos.sts"));
    }
}

// Each transaction is confirmed on its own, and one without an acknowledgement does not stop those
// after it.
void TFVendas::ConfirmaTransacoesTEF()
{
    QTableWidget* grade = GradeTef();
    const TTef& tef = Tef();
    for (size_t i = 0; i < tef.Itens.size(); ++i) {
        const TItemTEF& item = *tef.Itens[i];
        GravaLog(QStringLiteral("TEF: Confirmando: ") + QString::number(item.ID));
        bool confirmado = false;
        // The waits keep the windows painted: no input reaches the screen meanwhile. The card's
        // pending answer is kept until the manager acknowledges the confirmation.
        BloqueiaEntradaTef(true);
        // At most three sends, ending at the first acknowledgement: if the second is answered, the
        // third is not sent.
        for (int tentativa = 0; tentativa < 3 && !confirmado; ++tentativa) {
            EnviaConfirmacaoTef(item.ID, QStringLiteral("S"), item.Path, false, item.Texto());
            confirmado = AguardaStsTef(item.ID, QStringLiteral("CNF"), tef.PathTEF, ParametrosSistema.StsProcMsg);
        }
        // Input is released before the message below, which the operator has to be able to close.
        BloqueiaEntradaTef(false);
        if (confirmado) {
            GravaLog(QStringLiteral("TEF:") + item.NSU + QStringLiteral(" confirmou o recebimento do CNF"));
            // The pending answer is removed only now that the manager has acknowledged; its index
            // must be that of the transaction in the list.
            ApagaPendenciaTef(item.Path, static_cast<int>(i));
            if (DMTef)
                DMTef->AtualizaStatusTEF(item.ID, QStringLiteral("C"), item.NSU);
        } else {
            // Left pending: its card row and its pending answer stay for the settlement at the next
            // start, and the confirmation goes again before the next transaction.
            MensagemEsc(
                QStringLiteral("O TEF não confirmou o recebimento da confirmação! Verifique se a transação ficou "
                               "pendente!"));
        }
        Espera(100);
        if (confirmado)
            SessaoVenda.ColorTef = CorAzul;
        EscreveCelula(grade, static_cast<int>(i), ColunaStatus,
            confirmado ? QStringLiteral("Confirmada") : QStringLiteral("Pendente"));
        grade->repaint();
    }
}
