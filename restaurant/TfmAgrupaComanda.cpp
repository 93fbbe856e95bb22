/*
 * Moves comandas between three lists and has DMRestaurante store the resulting groups. ListSpace
 * is the selection that both buttons act on: it is filled from ListCmd one comanda at a time, or
 * from ListGroup a whole group at a time. The lists hold text only, so a comanda's number is read
 * back from its entry whenever it is needed. After a change the affected lists are filled again
 * from DMRestaurante.
 */
#include "restaurant/TfmAgrupaComanda.h"

#include "core/Mensagens.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/TDMRestaurante.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// The one text form of a comanda in ListCmd and ListSpace: 12 becomes "0012". The exact search in
// AdicionaDigitada finds an entry only because both sides are built here.
QString Numero(int comanda)
{
    return FormatFloat(QStringLiteral("0000"), comanda);
}

// Keeps the digits and drops the rest, so " 01-2" gives "012"; text without digits gives an empty
// string, which callers test before converting.
QString Digitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto) {
        if (c.isDigit())
            d += c;
    }
    return d;
}

void Move(QListWidget* origem, int linha, QListWidget* destino)
{
    // A list without a current row reports -1, so a call with nothing selected ends here.
    if (linha < 0 || linha >= origem->count())
        return;
    destino->addItem(origem->item(linha)->text());
    // takeItem only detaches the entry and leaves its ownership to the caller, hence the delete.
    // The text was copied to the other list just before.
    delete origem->takeItem(linha);
}

} // namespace

TfmAgrupaComanda::TfmAgrupaComanda(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAgrupaComanda"));
    setWindowTitle(QStringLiteral("Agrupa Comanda"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Agrupar Comandas"), this), 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Comanda:"), this), 1, 0);
    edCart = new QLineEdit(this);
    layout->addWidget(edCart, 1, 1);
    ListCmd = new QListWidget(this);
    ListSpace = new QListWidget(this);
    ListGroup = new QListWidget(this);
    layout->addWidget(ListCmd, 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("Comandas selecionadas:"), this), 1, 2);
    layout->addWidget(ListSpace, 2, 1);
    layout->addWidget(ListGroup, 2, 2);
    auto* agrupa = new QPushButton(QStringLiteral("Agrupar"), this);
    auto* desagrupa = new QPushButton(QStringLiteral("Desagrupar"), this);
    auto* recarrega = new QPushButton(QStringLiteral("Recarregar"), this);
    layout->addWidget(agrupa, 3, 0);
    layout->addWidget(desagrupa, 3, 1);
    layout->addWidget(recarrega, 3, 2);
    connect(agrupa, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(desagrupa, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(recarrega, &QPushButton::clicked, this, [this] {
        Carrega();
        edCart->setFocus();
    });
    connect(edCart, &QLineEdit::returnPressed, this, [this] { AdicionaDigitada(); });
    // Double click moves the comanda at once; the Enter key and the typed number go through
    // Adiciona, which asks first.
    connect(
        ListCmd, &QListWidget::itemDoubleClicked, this, [this] { Move(ListCmd, ListCmd->currentRow(), ListSpace); });
    connect(ListSpace, &QListWidget::itemDoubleClicked, this, [this] { Retira(ListSpace->currentRow()); });
    connect(ListGroup, &QListWidget::itemDoubleClicked, this, [this] { CarregaGrupo(ListGroup->currentRow()); });
    // The lists are filled shortly after construction, once the event loop runs. With this as the
    // context object, the call is dropped if the window is destroyed before then.
    QTimer::singleShot(100, this, [this] {
        Carrega();
        edCart->setFocus();
    });
}

void TfmAgrupaComanda::Carrega()
{
    ListCmd->clear();
    ListGroup->clear();
    ListSpace->clear();
    for (int comanda : DMRestaurante->ComandasSemGrupo())
        ListCmd->addItem(Numero(comanda));
    ListGroup->addItems(DMRestaurante->GruposComandas());
}

void TfmAgrupaComanda::Adiciona(int linha)
{
    if (linha < 0 || linha >= ListCmd->count())
        return;
    if (MensagemSat(
            QStringLiteral("Adicionar a comanda ") + ListCmd->item(linha)->text() + QLatin1Char('?'), 0, 1, 1, 0, 0)
        == IDYES)
        Move(ListCmd, linha, ListSpace);
}

void TfmAgrupaComanda::AdicionaDigitada()
{
    const QString digitos = Digitos(edCart->text());
    // Emptied before the search, so the field is ready for the next number whatever the outcome.
    edCart->clear();
    if (digitos.isEmpty())
        return;
    // Typing "12" searches for "0012". Only ListCmd is searched, so a comanda that is already
    // selected or grouped is answered as not found.
    const QString procurada = Numero(digitos.toInt());
    const auto achadas = ListCmd->findItems(procurada, Qt::MatchExactly);
    if (achadas.isEmpty()) {
        MensagemEsc(QString::fromUtf8("Comanda não encontrada!"));
        return;
    }
    ListCmd->setCurrentItem(achadas.first());
    Adiciona(ListCmd->row(achadas.first()));
}

QList<int> TfmAgrupaComanda::Selecionadas() const
{
    QList<int> comandas;
    for (int i = 0; i < ListSpace->count(); ++i)
        comandas << ListSpace->item(i)->text().toInt();
    return comandas;
}

void TfmAgrupaComanda::Retira(int linha)
{
    if (linha < 0 || linha >= ListSpace->count())
        return;
    const int comanda = ListSpace->item(linha)->text().toInt();
    int documento = 0;
    int vinculo = 0;
    // Fills documento and vinculo by reference; a vinculo above 0 means the comanda belongs to a
    // stored group, and only then is there something to confirm and undo.
    DMRestaurante->AchaVinculoComanda(comanda, documento, vinculo);
    if (vinculo > 0) {
        if (MensagemSat(QStringLiteral("Remover do grupo a comanda ") + QString::number(comanda) + QLatin1Char('?'), 0,
                1, 1, 0, 0)
            != IDYES)
            return;
        // Only the comanda taken back leaves its group.
        DMRestaurante->DesagrupaComandas({ comanda });
        MensagemEnter(QStringLiteral("As comandas foram desagrupadas!"));
    }
    // The entry must go before Selecionadas is read: the refill below skips whatever is still
    // selected, and the comanda taken back would otherwise be missing from ListCmd.
    delete ListSpace->takeItem(linha);
    const QList<int> selecionadas = Selecionadas();
    ListCmd->clear();
    for (int c : DMRestaurante->ComandasSemGrupo()) {
        // Selected comandas without a group are still reported by ComandasSemGrupo; leaving them
        // out keeps a comanda from standing in both lists.
        if (!selecionadas.contains(c))
            ListCmd->addItem(Numero(c));
    }
    ListGroup->clear();
    ListGroup->addItems(DMRestaurante->GruposComandas());
}

void TfmAgrupaComanda::CarregaGrupo(int linha)
{
    if (linha < 0 || linha >= ListGroup->count())
        return;
    const QString entrada = ListGroup->item(linha)->text();
    if (Digitos(entrada).isEmpty())
        return;
    const int traco = entrada.indexOf(QLatin1Char('-'));
    const int barra = entrada.indexOf(QLatin1Char('|'));
    // Cuts out the first comanda of the entry. In "02 - 0101 | 0102" the dash is at 3 and the bar
    // at 10, so 6 characters from position 4 give "0101" after trimming. An entry without a bar is
    // cut at the same place. The group is then looked up by that comanda, 101, not by the leading
    // 02.
    const QString trecho = entrada.mid(traco + 1, (barra < 0 ? 10 : barra) - traco - 1).trimmed();
    ListSpace->clear();
    for (int comanda : DMRestaurante->ComandasDoGrupo(Digitos(trecho).toInt()))
        ListSpace->addItem(Numero(comanda));
}

void TfmAgrupaComanda::BitBtn1Click()
{
    // A group needs two members, so a selection of none or one is refused before anything is
    // stored.
    if (ListSpace->count() <= 1) {
        MensagemEsc(QStringLiteral("Selecione pelo menos duas comandas para agrupar!"));
        return;
    }
    DMRestaurante->AgrupaComandas(Selecionadas());
    // ListCmd needs no refill here: its comandas left it when they were selected.
    ListGroup->clear();
    ListGroup->addItems(DMRestaurante->GruposComandas());
    ListSpace->clear();
}

void TfmAgrupaComanda::BitBtn2Click()
{
    if (ListSpace->count() <= 1) {
        MensagemEsc(QStringLiteral("Selecione um grupo para desagrupar!"));
        return;
    }
    DMRestaurante->DesagrupaComandas(Selecionadas());
    // The comandas released have no group now, so all three lists are filled again and they
    // reappear in ListCmd.
    Carrega();
}

void TfmAgrupaComanda::Executa()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmAgrupaComanda");
    pedido.Titulo = windowTitle();
    // exec runs inside the callback, so whoever answers PerguntaOperador decides whether the
    // window is really shown. The answer is not used, as the changes are stored while the window
    // is open.
    PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        exec();
        return TRespostaOperador {};
    });
}

void TfmAgrupaComanda::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        // Escape closes the window only from the comanda field; from anywhere else it first
        // returns there.
        if (edCart->hasFocus())
            reject();
        else
            edCart->setFocus();
        return;
    }
    // Enter on the list adds the current comanda. The return keeps QDialog from also taking the
    // key as a press of its default button.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && ListCmd->hasFocus()) {
        Adiciona(ListCmd->currentRow());
        return;
    }
    QDialog::keyPressEvent(evento);
}
