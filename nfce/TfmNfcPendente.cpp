/*
 * Lists the sales whose fiscal documents are still to be settled and lets the operator send them
 * all, send one, look at the XML or postpone. CarregaLista rebuilds the grid from
 * DMDados->qrNfcPendente, and a timer repeats that every second while no pass is running. Sending
 * is done by DMFiscal, which reports into this window's progress bar and log. A pass and the
 * window talk through two flags of ParametrosSistema: IsEnviandoPendente says that one is running,
 * IsCancelaEnvioPendente asks it to stop. The last methods work on the first document held in
 * AcNFC or on the selected row.
 */
#include "nfce/TfmNfcPendente.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/ErroIgnorado.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/BotaoMnemonico.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

TfmNfcPendente::TfmNfcPendente(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmNfcPendente"));
    setWindowTitle(QStringLiteral("NFC-e pendentes"));
    auto* layout = new QVBoxLayout(this);
    cxGrid1 = new QTableWidget(0, 6, this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setHorizontalHeaderLabels({ QStringLiteral("Cupom"), QStringLiteral("Data Emissão"),
        QStringLiteral("Status"), QStringLiteral("C"), QString(), QString() });
    cxGrid1->horizontalHeaderItem(3)->setToolTip(QStringLiteral("Código da rejeição"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(cxGrid1);
    ckStatus = new QCheckBox(QStringLiteral("Reenviar notas rejeitadas"), this);
    layout->addWidget(ckStatus);
    auto* botoes = new QHBoxLayout;
    // Worked from the keyboard as the rest of the till: the underlined letter answers without Alt.
    btNfc = new QPushButton(QStringLiteral("&Enviar NFC-e"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Adiar 20 min."), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Sair (Esc)"), this);
    for (QPushButton* b : { btNfc, BitBtn2, BitBtn1 }) {
        // In a dialog, buttons are auto-default and Enter would press one of them; here Enter must
        // not start a send by accident.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    Gauge1 = new QProgressBar(this);
    layout->addWidget(Gauge1);
    mmLog = new QPlainTextEdit(this);
    mmLog->setReadOnly(true);
    layout->addWidget(mmLog);
    // Kept out of the layout on purpose: the panel floats over the window and is placed and raised
    // when a document is opened.
    pnXml = new QWidget(this, Qt::Widget);
    pnXml->setObjectName(QStringLiteral("pnXml"));
    auto* painel = new QVBoxLayout(pnXml);
    painel->addWidget(new QLabel(QStringLiteral("Documento XML"), pnXml));
    mmXml = new QPlainTextEdit(pnXml);
    mmXml->setReadOnly(true);
    painel->addWidget(mmXml);
    SpeedButton1 = new QPushButton(QStringLiteral("Remover identificação do consumidor"), pnXml);
    painel->addWidget(SpeedButton1);
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), pnXml);
    painel->addWidget(fecha);
    pnXml->resize(600, 400);
    pnXml->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // The grid takes letters for its own search and the memos for their text: the window sees the
    // keys first.
    for (QWidget* campo : std::initializer_list<QWidget*> { cxGrid1, mmLog, mmXml })
        campo->installEventFilter(this);

    connect(btNfc, &QPushButton::clicked, this, [this] { btNfcClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(ckStatus, &QCheckBox::clicked, this, [this] { ckStatusClick(); });
    connect(fecha, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Has to come last, because it hands out the progress bar and log, starts the timer and fills
    // the grid, all created above.
    FormCreate();
}

// FormCreate lent DMFiscal pointers to the progress bar and the log. They are taken back here,
// before the base class destroys those children, or a later pass would write to freed widgets.
TfmNfcPendente::~TfmNfcPendente()
{
    if (DMFiscal)
        DMFiscal->IniciaControles(nullptr, nullptr);
}

void TfmNfcPendente::FormCreate()
{
    mmLog->clear();
    if (DMFiscal)
        DMFiscal->IniciaControles(Gauge1, mmLog);
    Timer1->start();
    CarregaLista();
}

// Throws away every row with its two buttons and builds them anew, so it must not run directly
// from a row button's click. Without the query the grid stays empty; if reading fails midway, the
// rows already added remain and the error goes to the log.
void TfmNfcPendente::CarregaLista()
{
    cxGrid1->setRowCount(0);
    if (!DMDados || !DMDados->qrNfcPendente)
        return;
    TConsultaBanco* lista = DMDados->qrNfcPendente;
    try {
        // Brings the pending list up to date before it is walked.
        DMNfce->VerificaNFCPendente(100, false);
        for (lista->First(); !lista->Eof(); lista->Next()) {
            const int linha = cxGrid1->rowCount();
            cxGrid1->insertRow(linha);
            const QString quando = FormatDateTime(
                QStringLiteral("dd/mm/yyyy hh:nn"), lista->FieldByName(QStringLiteral("data_emissao")).AsDateTime());
            const QStringList valores = { lista->FieldByName(QStringLiteral("cod_vnd_nota")).AsString(), quando,
                TextoStatus(lista->FieldByName(QStringLiteral("flg_enviada")).AsString()),
                lista->FieldByName(QStringLiteral("cod_rejeicao")).AsString() };
            for (int c = 0; c < valores.size(); ++c)
                cxGrid1->setItem(linha, c, new QTableWidgetItem(valores.at(c)));
            // The visible text stops at the minute, so the full date and time travel with the
            // cell. Sending and the XML lookup read it from here rather than parsing the text.
            cxGrid1->item(linha, 1)->setData(
                Qt::UserRole, lista->FieldByName(QStringLiteral("data_emissao")).AsDateTime());
            auto* ver = new QPushButton(QStringLiteral("Ver XML"), cxGrid1);
            auto* envia = new QPushButton(QStringLiteral("Enviar"), cxGrid1);
            // The handlers receive the row number fixed at this moment. It stays right because the
            // grid is rebuilt as a whole; sorting or removing single rows would make a button act
            // on another sale.
            connect(ver, &QPushButton::clicked, this,
                [this, linha] { cxGrid1DBTableView1DBColumn4PropertiesButtonClick(linha); });
            connect(envia, &QPushButton::clicked, this,
                [this, linha] { cxGrid1DBTableView1DBColumn6PropertiesButtonClick(linha); });
            cxGrid1->setCellWidget(linha, 4, ver);
            cxGrid1->setCellWidget(linha, 5, envia);
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("NFC-e pendentes: ") + QString::fromUtf8(erro.what()));
    }
    // Every column shown whole, the window as wide as its columns.
    cxGrid1->resizeColumnsToContents();
    cxGrid1->setMinimumWidth(cxGrid1->horizontalHeader()->length() + cxGrid1->verticalHeader()->sizeHint().width()
        + 2 * cxGrid1->frameWidth() + cxGrid1->verticalScrollBar()->sizeHint().width());
}

QString TfmNfcPendente::TextoStatus(const QString& letra)
{
    // The list takes the sale's rows still to be sent ('F'), rejected ('R'), of unknown outcome
    // ('?') or with a cancellation to send; the lowest letter of them stands for the sale.
    if (letra == QLatin1String("F"))
        return QStringLiteral("A enviar");
    if (letra == QLatin1String("R"))
        return QStringLiteral("Rejeitada");
    if (letra == QLatin1String("?"))
        return QStringLiteral("A confirmar");
    return QStringLiteral("Cancelamento a enviar");
}

// Writes the newest line at the top, replacing a leading "Aguarde..." instead of pushing it down:
// with "Aguarde..." above "A", adding "B" leaves "B" above "A". The line also goes to the log
// file. Pending events are processed at the end, so the text appears at once and an Esc can be
// handled, but other handlers may also run before this returns.
void TfmNfcPendente::AddLog(const QString& Text)
{
    QTextDocument* doc = mmLog->document();
    if (!doc->isEmpty() && doc->firstBlock().text() == QLatin1String("Aguarde...")) {
        QTextCursor cursor(doc->firstBlock());
        // In the first block this selects the text without the line break after it, so the older
        // lines keep their place.
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.insertText(Text);
    } else {
        QTextCursor cursor(doc);
        cursor.movePosition(QTextCursor::Start);
        cursor.insertText(doc->isEmpty() ? Text : Text + QLatin1Char('\n'));
    }
    mmLog->moveCursor(QTextCursor::Start);
    GravaLog(Text);
    QApplication::processEvents();
}

// Sends the whole queue, then checks what is left. The window closes by itself only when nothing
// is pending any more; otherwise it stays open with the refreshed list. An empty queue skips the
// sending and goes straight to that check.
void TfmNfcPendente::btNfcClick()
{
    AddLog(QStringLiteral("Aguarde..."));
    if (!ParametrosSistema.CFG_NFC_CARREGADA && DMDados)
        DMNfce->CarregaConfigNFC();
    btNfc->setEnabled(false);
    if (DMFiscal && DMFiscal->QtdeNotasPendente() > 0) {
        Timer1->start();
        // An Esc from an earlier pass may have left the request to stop set, which would end this
        // one too.
        ParametrosSistema.IsCancelaEnvioPendente = false;
        // Sale 0 and an empty date stand for no particular sale, unlike the row button, which
        // passes its own. The check box counts only here: it decides whether rejected documents
        // are sent again.
        const int r = DMFiscal->EnviaNotasPendentes(0, QDateTime(), ckStatus->isChecked());
        Timer1->stop();
        // A document left unsettled is a failure, whatever the pass's own result: the operator
        // reads it with the reason of the last one.
        const TDMFiscal::TResumoPassagem& resumo = DMFiscal->ResumoPassagem;
        const QString motivo = resumo.Motivo.isEmpty() ? QString() : QLatin1Char('\r') + resumo.Motivo;
        // The order matters: too many errors (3) and the operator's cancellation (2) are reported
        // as such, even if documents failed along the way. The count of failures is looked at only
        // for the other results.
        if (r == 3) {
            AddLog(QStringLiteral("Envio cancelado por excesso de erros!"));
            MensagemEsc(QStringLiteral("Problemas ao enviar notas! Tente mais tarde.") + motivo);
            Gauge1->setValue(0);
        } else if (r == 2) {
            AddLog(QStringLiteral("Cancelado pelo usuário!"));
            MensagemEsc(QStringLiteral("Cancelado pelo usuário!"));
            Gauge1->setValue(0);
        } else if (resumo.Falhas > 0) {
            AddLog(QString::number(resumo.Falhas) + QStringLiteral(" nota(s) não autorizada(s)"));
            MensagemEsc(QStringLiteral("Problemas ao enviar notas! Tente mais tarde.") + motivo);
            Gauge1->setValue(0);
        }
    }
    btNfc->setEnabled(true);
    // Asked again after the pass instead of trusting its result, since documents may have been
    // left over or added meanwhile.
    const bool pendentes = DMNfce && DMNfce->VerificaNFCPendente(100, false);
    CarregaLista();
    if (!pendentes) {
        MensagemEnter(QStringLiteral("Processo finalizado!"));
        accept();
    }
}

// Sends the sale of one row, identified by its number and the date kept in the cell. The range is
// checked because the row number was fixed when the button was created.
void TfmNfcPendente::cxGrid1DBTableView1DBColumn6PropertiesButtonClick(int linha)
{
    if (!DMFiscal || linha < 0 || linha >= cxGrid1->rowCount())
        return;
    AddLog(QStringLiteral("Aguarde..."));
    const int cupom = cxGrid1->item(linha, 0)->text().toInt();
    const QDateTime emissao = cxGrid1->item(linha, 1)->data(Qt::UserRole).toDateTime();
    DMFiscal->EnviaNotasPendentes(cupom, emissao, false);
    // The row's own button is running this handler: the grid is rebuilt once it has returned.
    QTimer::singleShot(0, this, [this] { CarregaLista(); });
}

// Opens the panel first, so a row that no longer exists or a missing connection shows an empty
// panel rather than nothing. The sale's number and date are kept in cupomXml_ and emissaoXml_,
// from which SpeedButton1Click later finds the documents to change.
void TfmNfcPendente::cxGrid1DBTableView1DBColumn4PropertiesButtonClick(int linha)
{
    pnXml->move(15, 15);
    pnXml->show();
    pnXml->raise();
    mmXml->clear();
    if (linha < 0 || linha >= cxGrid1->rowCount() || !DMConnect || !DMConnect->dbXml)
        return;
    try {
        emissaoXml_ = cxGrid1->item(linha, 1)->data(Qt::UserRole).toDateTime();
        cupomXml_ = cxGrid1->item(linha, 0)->text().toInt();
        // The emission date decides which XML database holds the document; without a valid date
        // today's is used. The name is joined into the SQL because an identifier cannot be a bound
        // parameter, while the sale number is bound.
        const QString banco = NomeBancoXml(emissaoXml_.isValid() ? emissaoXml_.date() : Hoje());
        TConexaoBanco& xml = *DMConnect->dbXml;
        const TResultadoSql doc = xml.Consulta(QStringLiteral("select documento_xml from ") + banco
                + QStringLiteral(".dbo.nfe_documento where cod_vnd_nota = :piCup order by modo_emissao"),
            { QStringLiteral("piCup") }, { cupomXml_ });
        // A sale can have one document per emission mode; the one with the lowest mode is shown.
        if (!doc.Linhas.isEmpty())
            mmXml->setPlainText(xml.Dialeto().XmlDoBanco(doc.Linhas.first().value(0).toString()));
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("NFC-e pendentes: ") + QString::fromUtf8(erro.what()));
    }
}

// Works on the stored documents of the sale last opened in the panel, in all emission modes and
// not just the one displayed. It edits the text with patterns instead of an XML parser, so
// everything outside the removed groups stays exactly as it was.
void TfmNfcPendente::SpeedButton1Click()
{
    // Emptying the CPF or CNPJ would leave a document that no schema accepts: the whole consumer
    // group goes, with the signature that covered it.
    static const QRegularExpression dest(
        QStringLiteral("<dest>.*?</dest>"), QRegularExpression::DotMatchesEverythingOption);
    // The character after the name must be a space or the closing bracket, so <SignatureValue> and
    // <SignatureMethod> do not count as the start. The shortest match across line breaks ends at
    // the first closing tag.
    static const QRegularExpression assinatura(
        QStringLiteral("<Signature[\\s>].*?</Signature>"), QRegularExpression::DotMatchesEverythingOption);
    // This group carries the NFC-e's QR code, which for offline emission includes the digest of
    // the signature, so it cannot outlive the signature.
    static const QRegularExpression suplemento(
        QStringLiteral("<infNFeSupl>.*?</infNFeSupl>"), QRegularExpression::DotMatchesEverythingOption);
    if (cupomXml_ != 0 && DMConnect && DMConnect->dbXml) {
        try {
            TConexaoBanco& xml = *DMConnect->dbXml;
            const QString tabela = NomeBancoXml(emissaoXml_.isValid() ? emissaoXml_.date() : Hoje())
                + QStringLiteral(".dbo.nfe_documento");
            // The status filter limits the change to documents still in one of these four states;
            // the others keep their text and signature.
            const TResultadoSql linhas = xml.Consulta(QStringLiteral("select modo_emissao, documento_xml from ")
                    + tabela + QStringLiteral(" where cod_vnd_nota = :piCup and flg_enviada in ('F', 'R', '?', 'G')"),
                { QStringLiteral("piCup") }, { cupomXml_ });
            for (const QVariantList& l : linhas.Linhas) {
                QString texto = xml.Dialeto().XmlDoBanco(l.value(1).toString());
                // A document without a consumer is left alone, or it would lose a signature that
                // still matches its content.
                if (!texto.contains(dest))
                    continue;
                texto.remove(dest);
                texto.remove(suplemento);
                texto.remove(assinatura);
                // The text and the chk_exportado mark change in one statement, so neither is
                // stored without the other. Sale and emission mode together pick the row.
                xml.Execute(QStringLiteral("update ") + tabela
                        + QStringLiteral(" set documento_xml = :psXml, chk_exportado = 'F' where cod_vnd_nota = "
                                         ":piCup and modo_emissao = :piMod"),
                    { QStringLiteral("psXml"), QStringLiteral("piCup"), QStringLiteral("piMod") },
                    { xml.Dialeto().XmlParaBanco(texto), cupomXml_, l.value(0).toInt() });
            }
            AddLog(QStringLiteral("Identificação do consumidor removida: ") + QString::number(cupomXml_));
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("NFC-e pendentes: ") + QString::fromUtf8(erro.what()));
        }
    }
    pnXml->hide();
}

void TfmNfcPendente::SpeedButton2Click()
{
    pnXml->hide();
}

// Only refreshes the list; the box does not filter the rows, and its value is read when btNfcClick
// sends.
void TfmNfcPendente::ckStatusClick()
{
    if (DMNfce)
        DMNfce->VerificaNFCPendente(100, false);
    CarregaLista();
}

void TfmNfcPendente::BitBtn2Click()
{
    // Twenty minutes are 1200 seconds: pressed at 14:00, this stores 14:20. The dialog result is
    // the same as that of the exit button, so the postponement is known only through this session
    // field.
    SessaoVenda.NFCE.CONTINGENCIA_TEMPO = Agora().addSecs(20 * 60);
    accept();
}

void TfmNfcPendente::BitBtn1Click()
{
    accept();
}

// Ticks every second. Outside a pass it rebuilds the grid, which also discards the row buttons.
void TfmNfcPendente::Timer1Timer()
{
    // During a pass only the list is read again: the grid's buttons stay as they are.
    if (ParametrosSistema.IsEnviandoPendente) {
        if (DMNfce)
            DMNfce->VerificaNFCPendente(100, false);
        return;
    }
    CarregaLista();
}

// Offers each key press in the grid and the memos to the window's underlined letters first;
// returning true keeps a key that pressed a button from also reaching the field. While the XML
// panel is open the fields keep their keys.
bool TfmNfcPendente::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && pnXml->isHidden()
        && PressionaBotaoMnemonico(this, *static_cast<QKeyEvent*>(evento)))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void TfmNfcPendente::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Escape) {
        // Over the document's panel the letters are not the window's buttons.
        if (!pnXml->isHidden() || !PressionaBotaoMnemonico(this, *evento))
            QDialog::keyPressEvent(evento);
        return;
    }
    // Esc undoes one level at a time: it closes the panel, else asks the running pass to stop,
    // else closes the window. During a pass the window has to stay, because the pass still writes
    // to its log and progress bar; btNfcClick reports the cancellation when the pass returns.
    if (!pnXml->isHidden()) {
        pnXml->hide();
    } else if (ParametrosSistema.IsEnviandoPendente) {
        AddLog(QStringLiteral("Cancelando... Aguarde!"));
        ParametrosSistema.IsCancelaEnvioPendente = true;
    } else {
        reject();
    }
}

namespace {

// The sum of one value of the items of the first document of AcNFC; 0 without a document.
template <typename F> double SomaItens(F valor)
{
    const TNFe* nfe = DMDados ? PrimeiraNotaNfc(DMDados->AcNFC) : nullptr;
    double soma = 0.0;
    if (nfe)
        for (const TDetCollectionItem& item : nfe->Det)
            soma += valor(item).ParaDouble();
    return soma;
}

} // namespace

// Replaces certain NCM codes in the first document of AcNFC, changing its items in place, and then
// fills in a missing CEST. Each item gets at most one replacement, so a replaced code is not
// looked at again.
void TfmNfcPendente::VerificaNCM()
{
    TNFe* nfe = DMDados ? PrimeiraNotaNfc(DMDados->AcNFC) : nullptr;
    if (!nfe)
        return;
    for (TDetCollectionItem& item : nfe->Det) {
        QString& ncm = item.Prod.NCM;
        if (ncm == QLatin1String("22029000"))
            ncm = QStringLiteral("22029900");
        else if (ncm == QLatin1String("22042911") || ncm == QLatin1String("22042919"))
            ncm = QStringLiteral("22042910");
        else if (ncm.startsWith(QLatin1String("382490")))
            ncm = QStringLiteral("19059090");
        else if (ncm == QLatin1String("44190000"))
            ncm = QStringLiteral("44199000");
        // Comes after the replacement, so the CEST is looked up for the new code. One already
        // present is kept.
        if (!item.Prod.CEST.isEmpty() || !DMNfce)
            continue;
        try {
            DMNfce->AchaCest(ncm, item.Prod.CEST);
        } catch (const std::exception& erro) {
            // A failed lookup costs only this item its CEST; the loop goes on with the next one.
            GravaErroIgnorado(QStringLiteral("VerificaNCM: CEST do NCM ") + ncm + QStringLiteral(" não lido: ")
                + QString::fromUtf8(erro.what()));
        }
    }
}

// Adds up the items' own discounts. Like the two totals below, it gives 0 when no document is
// loaded, which cannot be told apart from a document without such values.
double TfmNfcPendente::VerificaDesconto() const
{
    return SomaItens([](const TDetCollectionItem& item) { return item.Prod.vDesc; });
}

double TfmNfcPendente::TotalPis() const
{
    return SomaItens([](const TDetCollectionItem& item) { return item.Imposto.PIS.vPIS; });
}

double TfmNfcPendente::TotalCofins() const
{
    return SomaItens([](const TDetCollectionItem& item) { return item.Imposto.COFINS.vCOFINS; });
}

// True only when the current row's rejection code, in column 3, is 897. With no current row the
// index is -1 and the answer is false, as it is for an empty cell.
bool TfmNfcPendente::ReenviaRejeicao() const
{
    const int linha = cxGrid1->currentRow();
    const QTableWidgetItem* rejeicao = linha >= 0 ? cxGrid1->item(linha, 3) : nullptr;
    return rejeicao && rejeicao->text().trimmed() == QLatin1String("897");
}
