/*
 * Shows the items and totals of one comanda, or of its whole group, and runs the operations on
 * them: transfer, cancel, service charge, bill splitting and printing. The rows live in the shared
 * query DMDados->qrGridMultiCmd; DBGrid1 is a formatted copy with the same row order, and Valor
 * reads the query at the table's current row. MostraComanda opens the query and AtualizaTotais
 * then fills the table and the labels. Operations that change data reopen the query and call
 * AtualizaTotais again, which also renews CODIGO_VINCULO and pagantes_.
 */
#include "restaurant/TfmGestaoComanda.h"

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/TImpressao.h"
#include "restaurant/ConferenciaComanda.h"
#include "restaurant/ItensConferencia.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TfmAgrupaComanda.h"
#include "restaurant/TfmDivideConta.h"
#include "restaurant/TfmImprimeConferencia.h"
#include "restaurant/TfmValidaComanda.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Query field and heading of each column. PreencheGrade formats columns 0, 3 and 4 by position,
// and the table is created with 7 columns, so a change in order or number must be made there too.
const char* const Colunas[][2]
    = { { "NUM_COMANDA", "Comanda" }, { "COD_PROD", "Produto" }, { "DESCRICAO", "Descrição" },
          { "VLR_QTDE", "Quantidade" }, { "COD_VEND", "Atend" }, { "NOME", "" }, { "StatusMesa", "Status" } };

QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ 0.00"), valor);
}

// Code of the operator logged on, 0 when there is none; it goes along with the authorization
// requests.
int Operador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

} // namespace

void MostraGestaoComandas(bool direito)
{
    // The window exists before the question is asked, because its title goes into the request; it
    // is shown only if the callback runs.
    TfmGestaoComanda janela(direito);
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmGestaoComanda");
    pedido.Titulo = janela.windowTitle();
    PerguntaOperador(pedido, [&janela](const TPedidoOperador&) {
        janela.exec();
        return TRespostaOperador {};
    });
}

TfmGestaoComanda::TfmGestaoComanda(bool direito, QWidget* parent)
    : QDialog(parent)
    , Direito(direito)
{
    CriaComponentes();
}

TfmGestaoComanda::~TfmGestaoComanda()
{
    // The query belongs to DMDados and outlives the window, so it is closed here rather than left
    // open with the last comanda. DMDados may already be gone.
    if (DMDados)
        DMDados->qrGridMultiCmd->Close();
}

void TfmGestaoComanda::CriaComponentes()
{
    setObjectName(QStringLiteral("fmGestaoComanda"));
    setWindowTitle(QStringLiteral("Controle de comandas"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Gestão de Comandas"), this));
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Comanda:"), this));
    edCart = new QLineEdit(this);
    cabecalho->addWidget(edCart);
    lbTotComanda = new QLabel(this);
    cabecalho->addWidget(lbTotComanda);
    layout->addLayout(cabecalho);
    pnGrupo = new QWidget(this);
    auto* grupo = new QHBoxLayout(pnGrupo);
    LabelQtdeComandas = new QLabel(pnGrupo);
    LabelComandas = new QLabel(pnGrupo);
    LabelTotalGrupo = new QLabel(pnGrupo);
    grupo->addWidget(LabelQtdeComandas);
    grupo->addWidget(LabelComandas, 1);
    grupo->addWidget(LabelTotalGrupo);
    pnGrupo->hide();
    layout->addWidget(pnGrupo);

    PageControl = new QTabWidget(this);
    DBGrid1 = new QTableWidget(0, 7, this);
    QStringList titulos;
    for (const auto& coluna : Colunas)
        titulos << QString::fromUtf8(coluna[1]);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControl->addTab(DBGrid1, QStringLiteral("Itens"));
    // Builds one operation tab. destino is the address of the member that receives the new field;
    // nullptr makes a tab without a destination, as for cancelling.
    auto aba = [this](const QString& titulo, QLineEdit** destino, const QString& botao, auto acao) {
        auto* pagina = new QWidget(PageControl);
        auto* l = new QHBoxLayout(pagina);
        if (destino) {
            l->addWidget(new QLabel(QStringLiteral("Destino:"), pagina));
            *destino = new QLineEdit(pagina);
            l->addWidget(*destino);
        }
        auto* b = new QPushButton(botao, pagina);
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this, acao);
        // setFocus has an overload that takes a reason; qOverload<> picks the one without
        // arguments so that it can be connected to returnPressed.
        if (destino)
            connect(*destino, &QLineEdit::returnPressed, b, qOverload<>(&QWidget::setFocus));
        PageControl->addTab(pagina, titulo);
        PageControl->setTabVisible(PageControl->indexOf(pagina), Direito);
        // The tab starts disabled and is enabled by its function key in keyPressEvent. Without
        // Direito it is not even visible.
        PageControl->setTabEnabled(PageControl->indexOf(pagina), false);
        return pagina;
    };
    TabTransfere
        = aba(QStringLiteral("[F5]-Transfere"), &edDestino, QStringLiteral("Transferir"), [this] { TransfereItem(); });
    TabCancela
        = aba(QStringLiteral("[F6]-Cancela"), nullptr, QStringLiteral("Cancelar item"), [this] { CancelaItem(); });
    TabTransfereTudo = aba(QStringLiteral("[F7]-Transfere tudo"), &edDestinoTudo,
        QStringLiteral("Transferir todos os itens da comanda"), [this] { TransfereTudo(); });
    layout->addWidget(PageControl, 1);

    auto* rodape = new QHBoxLayout;
    auto botao = [this, rodape](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        rodape->addWidget(b);
        return b;
    };
    btAddService = botao("btAddService", QString::fromUtf8("Adicionar\nserviço"));
    btClearService = botao("btClearService", QString::fromUtf8("Retirar\nserviço"));
    BotaoRateio = botao("BotaoRateio", QStringLiteral("Dividir\nconta"));
    btConfere = botao("btConfere", QString::fromUtf8("Conferência\nda conta"));
    BotaoVincular = botao("BotaoVincular", QStringLiteral("Agrupar\ncomandas"));
    lbTotServ = new QLabel(QStringLiteral("R$ 0,00"), this);
    LabelRateio = new QLabel(QStringLiteral("R$ 0,00"), this);
    edPagantes = new QLineEdit(QStringLiteral("1"), this);
    rodape->addWidget(lbTotServ);
    rodape->addWidget(LabelRateio);
    rodape->addWidget(edPagantes);
    layout->addLayout(rodape);
    layout->addWidget(new QLabel(QStringLiteral("F4-Rateio por pessoa  e ocupantes da mesa|  Esc-Sai"), this));

    connect(btAddService, &QPushButton::clicked, this, [this] { Servico(true); });
    connect(btClearService, &QPushButton::clicked, this, [this] { Servico(false); });
    connect(BotaoRateio, &QPushButton::clicked, this, [this] { Rateio(); });
    connect(btConfere, &QPushButton::clicked, this, [this] { Confere(); });
    connect(BotaoVincular, &QPushButton::clicked, this, [this] {
        TfmAgrupaComanda agrupa(this);
        agrupa.Executa();
    });
    connect(edCart, &QLineEdit::returnPressed, this, [this] {
        if (!edCart->text().trimmed().isEmpty())
            MostraComanda();
    });
    // No comanda is open yet, so this first call sets the starting state of the buttons.
    HabilitaBotoes();
    edCart->setFocus();
}

// Reads the raw field of the current row, including fields the table does not show, such as
// AUTONUM and DOCUMENTO. With the query closed or no row it gives an empty QVariant, which callers
// turn into 0 or an empty text. It relies on table row n being query row n, so the table must not
// be sorted on its own.
QVariant TfmGestaoComanda::Valor(const char* campo) const
{
    const TConsultaBanco* grade = DMDados->qrGridMultiCmd;
    const int linha = LinhaAtual();
    if (!grade->Active() || linha < 0 || linha >= grade->RecordCount())
        return {};
    return grade->Linhas().at(linha).value(grade->IndiceCampo(QLatin1String(campo)));
}

int TfmGestaoComanda::LinhaAtual() const
{
    // A filled table without a current row counts as being on its first row; an empty one gives
    // -1, which Valor rejects.
    return DBGrid1->currentRow() < 0 && DBGrid1->rowCount() > 0 ? 0 : DBGrid1->currentRow();
}

void TfmGestaoComanda::SelecionaLinha(int linha)
{
    DBGrid1->setCurrentCell(linha, 0);
}

void TfmGestaoComanda::HabilitaBotoes()
{
    // An open query without rows also counts as open here, so Rateio and Confere check the row
    // count themselves.
    const bool aberta = DMDados && DMDados->qrGridMultiCmd->Active();
    btConfere->setEnabled(aberta);
    BotaoRateio->setEnabled(aberta);
    if (!ParametrosSistema.NaoMostrarBotaoServico) {
        btAddService->setEnabled(aberta);
        btClearService->setEnabled(aberta);
    }
}

// Copies the open query into the table, one table row for each record, and must run after every
// reopening, or Valor would pair the old rows with the new records.
void TfmGestaoComanda::PreencheGrade()
{
    const TConsultaBanco* grade = DMDados->qrGridMultiCmd;
    DBGrid1->setRowCount(grade->RecordCount());
    const int unidade = grade->IndiceCampo(QStringLiteral("FLG_UNIDADE_VENDA"));
    for (int l = 0; l < grade->RecordCount(); ++l) {
        const auto& linha = grade->Linhas().at(l);
        for (int c = 0; c < 7; ++c) {
            const QVariant valor = linha.value(grade->IndiceCampo(QLatin1String(Colunas[c][0])));
            QString texto = valor.toString();
            // Comanda and attendant are shown with four digits, 7 as "0007".
            if (c == 0 || c == 4)
                texto = FormatFloat(QStringLiteral("0000"), valor.toInt());
            else if (c == 3)
                texto = FormatFloat(linha.value(unidade).toString() == QLatin1String("UN") ? QStringLiteral("00")
                                                                                           : QStringLiteral("#0.000"),
                    valor.toDouble());
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaves nothing behind.
            DBGrid1->setItem(l, c, new QTableWidgetItem(texto));
        }
    }
    if (grade->RecordCount() > 0)
        SelecionaLinha(0);
    HabilitaBotoes();
}

// False for blank text, letters or a number too large for an int; comanda is then 0.
bool TfmGestaoComanda::ComandaDigitada(int& comanda) const
{
    bool numero = false;
    comanda = edCart->text().trimmed().toInt(&numero);
    return numero;
}

void TfmGestaoComanda::MostraComanda()
{
    QString texto = edCart->text().trimmed();
    // A text at least as long as the configured reference size is looked up as a reference. With a
    // size of 8, "12345678" is looked up and "123" is taken as a number; a size of 0 turns the
    // lookup off. When nothing is found the text stays and is read as a number below.
    if (ParametrosSistema.TamanhoReferenciaComanda > 0 && texto.size() >= ParametrosSistema.TamanhoReferenciaComanda) {
        const int numero = DMRestaurante->AchaComandaReferencia(texto);
        if (numero > 0)
            edCart->setText(QString::number(numero));
    }
    int comanda = 0;
    // Reads the field again, since the lookup may just have put the real number there.
    if (!ComandaDigitada(comanda))
        return;
    DMRestaurante->AbreGradeComanda(comanda);
    // Runs even for an empty result: it clears the rows and the group panel of the comanda shown
    // before.
    AtualizaTotais();
    if (!DMDados->qrGridMultiCmd->IsEmpty()) {
        edPagantes->setText(QStringLiteral("1"));
        pagantes_ = 1;
        PageControl->setEnabled(true);
        PageControl->setCurrentIndex(0);
        DBGrid1->setFocus();
        return;
    }
    // A comanda without items is not an error when validation is on: the validation window opens
    // for it, and the number is selected so that the next one typed replaces it.
    if (ParametrosSistema.ValidaComanda) {
        TfmValidaComanda valida(comanda, edCart->text(), this);
        valida.Executa();
        edCart->selectAll();
        return;
    }
    MensagemEsc(QStringLiteral("Comanda Sem Consumo!"));
    FechaGrade();
    edCart->setFocus();
    edCart->selectAll();
}

// Needs the query open on the typed comanda. It shows that comanda first and, if it belongs to a
// group of two or more, reopens the query with the rows of the whole group.
void TfmGestaoComanda::AtualizaTotais()
{
    // Cleared first because Servico passes it on: a comanda without a group must not inherit the
    // group of the one shown before.
    CODIGO_VINCULO = 0;
    bool numero = false;
    // Text that is no number counts as one payer, while a typed 0 is kept and handled by the
    // divisor below.
    pagantes_ = edPagantes->text().trimmed().toInt(&numero);
    if (!numero)
        pagantes_ = 1;
    TDMDados& dados = *DMDados;
    pnGrupo->hide();
    PreencheGrade();
    if (dados.qrGridMultiCmd->IsEmpty())
        return;
    // The share per person of 0 payers (bill splitting off) is the whole bill.
    const int divisor = pagantes_ > 0 ? pagantes_ : 1;
    DMRestaurante->AbreTotalComanda(Valor("DOCUMENTO").toInt());
    const double total = dados.qrTotalCmd->FieldByName(QStringLiteral("SomaTotal")).AsFloat();
    const double servico = dados.qrTotalCmd->FieldByName(QStringLiteral("SomaServico")).AsFloat();
    // The sums were copied into doubles above, so the query can be closed before they are shown.
    dados.qrTotalCmd->Close();
    lbTotComanda->setText(Moeda(total));
    lbTotServ->setText(Moeda(servico));
    // Share per person with service: a total of 100, service of 10 and 4 payers give 27.50.
    LabelRateio->setText(Moeda((total + servico) / divisor));
    // Must be read before AbreGradeGrupo replaces the rows.
    const int vinculo = Valor("COD_VINCULO").toInt();
    if (vinculo <= 0)
        return;
    CODIGO_VINCULO = vinculo;
    const QList<int> comandas = DMRestaurante->ComandasDoVinculo(vinculo);
    // A group with a single comanda is shown like an ungrouped one, but CODIGO_VINCULO stays set.
    if (comandas.size() <= 1)
        return;
    DMRestaurante->AbreGradeGrupo(vinculo);
    // From here on the current row can belong to any comanda of the group, so DOCUMENTO and
    // AUTONUM must be taken from the row and not from the typed number.
    PreencheGrade();
    QStringList numeros;
    for (int c : comandas)
        numeros << FormatFloat(QStringLiteral("000"), c);
    LabelQtdeComandas->setText(QStringLiteral("Grupo com %1 comandas:").arg(comandas.size()));
    LabelComandas->setText(numeros.join(QStringLiteral(" | ")));
    double totalGrupo = 0.0;
    double servicoGrupo = 0.0;
    DMRestaurante->TotalGrupoComandas(vinculo, totalGrupo, servicoGrupo);
    LabelTotalGrupo->setText(Moeda(totalGrupo));
    // Service and share now cover the group; lbTotComanda keeps the total of the single comanda,
    // and the group total has its own label.
    lbTotServ->setText(Moeda(servicoGrupo));
    LabelRateio->setText(Moeda((totalGrupo + servicoGrupo) / divisor));
    // The panel was hidden at the start and is shown only on this path, so it does not stay up for
    // an ungrouped comanda.
    pnGrupo->show();
}

bool TfmGestaoComanda::DestinoValido(int destino) const
{
    int comanda = 0;
    ComandaDigitada(comanda);
    // A destination that is blank or not a number arrives as 0 and is refused, as is the comanda
    // being shown.
    if (destino < 1 || destino == comanda) {
        MensagemEsc(QString::fromUtf8("Informe uma comanda válida!"));
        return false;
    }
    return true;
}

void TfmGestaoComanda::TransfereItem()
{
    // Authorization comes before the destination is checked, and the request carries the item, its
    // document and its value. An early return leaves the transfer tab open.
    if (!AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_ITEM"), QStringLiteral("CI"), Operador(),
            Valor("AUTONUM").toInt(), Valor("DOCUMENTO").toInt(), Valor("PRECO_TOTAL").toDouble()))
        return;
    int comanda = 0;
    if (!ComandaDigitada(comanda))
        return;
    const int destino = edDestino->text().trimmed().toInt();
    if (!DestinoValido(destino))
        return;
    try {
        DMRestaurante->TransfereItemComanda(comanda, destino, Valor("AUTONUM").toInt());
        // Reopens the typed comanda so that the moved item leaves the table; AtualizaTotais widens
        // it to the group again if there is one.
        DMRestaurante->AbreGradeComanda(comanda);
        AtualizaTotais();
        MensagemInfo(QStringLiteral("Item transferido com sucesso!"));
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
        MensagemEsc(QString::fromUtf8("A comanda não foi transferida!"));
    }
    PageControl->setCurrentIndex(0);
}

void TfmGestaoComanda::TransfereTudo()
{
    // A grouped comanda cannot be moved as a whole; it is refused before any authorization is
    // asked.
    if (Valor("COD_VINCULO").toInt() >= 1) {
        MensagemEsc(QStringLiteral("Desagrupe esta comanda para tranferir!"));
        return;
    }
    // An operator with the ExclusaoItens right needs no further authorization here; TransfereItem
    // asks for it in every case.
    const bool exclui = SessaoVenda.FuncLogon && SessaoVenda.FuncLogon->ExclusaoItens;
    if (!exclui
        && !AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_ITEM"), QStringLiteral("CI"), Operador(),
            Valor("AUTONUM").toInt(), Valor("DOCUMENTO").toInt(), Valor("PRECO_TOTAL").toDouble()))
        return;
    int comanda = 0;
    if (!ComandaDigitada(comanda))
        return;
    const int destino = edDestinoTudo->text().trimmed().toInt();
    if (!DestinoValido(destino))
        return;
    try {
        DMRestaurante->TransfereComanda(comanda, destino);
        // Shows the typed comanda as it stands after the move, which normally means an empty table
        // and cleared group data.
        DMRestaurante->AbreGradeComanda(comanda);
        AtualizaTotais();
        MensagemInfo(QStringLiteral("Itens transferidos com sucesso!"));
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
        MensagemEsc(QString::fromUtf8("A comanda não foi transferida!"));
    }
    PageControl->setCurrentIndex(0);
}

void TfmGestaoComanda::CancelaItem()
{
    if (!AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_ITEM"), QStringLiteral("CI"), Operador(),
            Valor("AUTONUM").toInt(), Valor("DOCUMENTO").toInt(), Valor("PRECO_TOTAL").toDouble()))
        return;
    // The item is identified by the current row, so this must run before the query is closed;
    // afterwards Valor would give 0 for both.
    DMRestaurante->CancelaItemComanda(Valor("AUTONUM").toInt(), Valor("DOCUMENTO").toInt());
    MensagemInfo(QStringLiteral("Item cancelado com sucesso!"));
    // Closing and opening runs the same query again, so the rows are fetched as they stand after
    // the cancellation.
    DMDados->qrGridMultiCmd->Close();
    DMDados->qrGridMultiCmd->Open();
    AtualizaTotais();
    PageControl->setCurrentIndex(0);
}

void TfmGestaoComanda::Servico(bool adiciona)
{
    const TUsuario* usuario = SessaoVenda.FuncLogon;
    // Taking the service off needs the Sangrias right; adding it needs Caixa as well. Anyone else,
    // or nobody logged on, needs a special authorization.
    const bool pode = usuario && usuario->Sangrias && (!adiciona || usuario->Caixa);
    int autorizou = 0;
    if (!pode && !AutorizaEspecial(QStringLiteral("CHK_SANGRIAS"), autorizou))
        return;
    // autorizou stays 0 when the operator's own rights were enough, so a 0 in the log means that
    // nobody else was asked.
    GravaLog((adiciona ? QStringLiteral("Acrescento servico: ") : QStringLiteral("Retirou o servico: "))
        + QString::number(autorizou));
    // CODIGO_VINCULO comes from the last AtualizaTotais and is 0 without a group. On False nothing
    // is reloaded and no success is reported.
    if (!DMRestaurante->ServicoComandas(adiciona, Valor("DOCUMENTO").toInt(), CODIGO_VINCULO))
        return;
    int comanda = 0;
    if (ComandaDigitada(comanda))
        DMRestaurante->AbreGradeComanda(comanda);
    AtualizaTotais();
    MensagemEnter(adiciona ? QString::fromUtf8("Serviço adicionado com sucesso!")
                           : QString::fromUtf8("Serviço retirado com sucesso!"));
    btConfere->setFocus();
}

void TfmGestaoComanda::Rateio()
{
    if (DBGrid1->rowCount() == 0)
        return;
    // With bill splitting off the count stays 0, and AtualizaTotais then shows the whole bill as
    // the share.
    int contagem = 0;
    if (ParametrosSistema.DivideConta) {
        TfmDivideConta divide(Valor("DOCUMENTO").toInt(), Valor("NUM_OCUPANTE").toInt(), this);
        contagem = divide.Executa();
        // Cancelled, or confirmed with 0 payers: the count shown before stays in place.
        if (contagem < 0)
            return;
    }
    // Must be set before AtualizaTotais, which takes the number of payers from this field. With 3
    // payers, 90 of items and 9 of service show a share of 33.
    edPagantes->setText(QString::number(contagem));
    int comanda = 0;
    if (ComandaDigitada(comanda))
        DMRestaurante->AbreGradeComanda(comanda);
    AtualizaTotais();
}

void TfmGestaoComanda::Confere()
{
    if (DBGrid1->rowCount() == 0)
        return;
    // Type "D" documents are printed as a budget, all others as a comanda conference.
    if (Valor("FLG_TIPO_DOC").toString() == QLatin1String("D"))
        ImprimeOrcamento();
    else
        ImprimeConferenciaMultiComandas();
    // The query is closed only after printing, because both print methods read the current row.
    // This also runs when the operator declined to print, so the window is ready for the next
    // comanda either way.
    FechaGrade();
    edCart->clear();
    edCart->setFocus();
}

void TfmGestaoComanda::ImprimeConferenciaMultiComandas()
{
    bool analitico = false;
    // Stays 0 when bill splitting is off; the operator is then asked only whether to print, and
    // the summary form is used.
    int pagantes = 0;
    if (ParametrosSistema.DivideConta) {
        TfmImprimeConferencia escolha(this);
        const TfmImprimeConferencia::TEscolha tipo = escolha.Executa();
        if (tipo == TfmImprimeConferencia::Cancelada)
            return;
        analitico = tipo == TfmImprimeConferencia::Analitico;
        pagantes = escolha.Pagantes();
    } else if (MensagemBox(
                   QString::fromUtf8("Imprimir conferência de comanda?"), QString::fromUtf8("Conferência"), MB_YESNO)
        != IDYES) {
        return;
    }
    const int documento = Valor("DOCUMENTO").toInt();
    const int vinculo = Valor("COD_VINCULO").toInt();
    QString comandas = Valor("NUM_COMANDA").toString();
    // A group prints all its comandas in one line, 12 and 13 as "012 | 013"; a single comanda
    // keeps its number as stored.
    if (vinculo > 0) {
        QStringList numeros;
        for (int c : DMRestaurante->ComandasDoVinculo(vinculo))
            numeros << FormatFloat(QStringLiteral("000"), c);
        comandas = numeros.join(QStringLiteral(" | "));
    }
    const QStringList linhas = LinhasConferencia(
        DMRestaurante->ItensConferencia(analitico, documento, vinculo), analitico, comandas, pagantes);
    // Without a printing service the lines are dropped quietly.
    if (Impressao)
        Impressao->PrintTextoNF_TK(linhas, 0, 4, QString());
}

void TfmGestaoComanda::ImprimeOrcamento()
{
    int comanda = 0;
    ComandaDigitada(comanda);
    // The header is looked up by the document of the current row, the items by the typed comanda
    // number.
    const QStringList linhas = LinhasOrcamento(
        DMRestaurante->CabecalhoOrcamento(Valor("DOCUMENTO").toInt()), DMRestaurante->ItensOrcamento(comanda));
    if (Impressao)
        Impressao->PrintTextoNF_TK(linhas, 0, 4, QString());
    MensagemInfo(QString::fromUtf8("Orçamento Impresso!"));
}

// Leaves query, table and buttons in the state of no comanda open. HabilitaBotoes comes after
// Close because it tests whether the query is active.
void TfmGestaoComanda::FechaGrade()
{
    DMDados->qrGridMultiCmd->Close();
    DBGrid1->setRowCount(0);
    lbTotComanda->clear();
    HabilitaBotoes();
}

// Returns the window to its starting state but leaves the typed number in edCart, so the same
// comanda can be opened again with Enter.
void TfmGestaoComanda::Limpa()
{
    PageControl->setCurrentIndex(0);
    FechaGrade();
    lbTotServ->setText(QStringLiteral("R$ 0,00"));
    LabelRateio->setText(QStringLiteral("R$ 0,00"));
    edPagantes->setText(QStringLiteral("1"));
    pnGrupo->hide();
    edCart->setFocus();
}

void TfmGestaoComanda::keyPressEvent(QKeyEvent* evento)
{
    const bool grade = DBGrid1->rowCount() > 0;
    // Common path of F5, F6 and F7: the right is checked first, so an operator without it is told
    // so even with no comanda open. With the right but no rows, the key does nothing.
    auto abre = [this, grade](QWidget* aba, QLineEdit* destino) {
        if (!Direito) {
            MensagemInfo(QStringLiteral("Acesso negado!"));
            return;
        }
        if (!grade)
            return;
        // Once enabled by its key, a tab can also be reached by mouse.
        PageControl->setTabEnabled(PageControl->indexOf(aba), true);
        PageControl->setCurrentWidget(aba);
        if (destino) {
            // Emptied at each opening so that an earlier destination is not used again by mistake.
            destino->clear();
            destino->setFocus();
        }
    };
    switch (evento->key()) {
    case Qt::Key_F9:
        edCart->setFocus();
        return;
    case Qt::Key_F4:
        if (grade)
            Rateio();
        return;
    case Qt::Key_F5:
        abre(TabTransfere, edDestino);
        return;
    case Qt::Key_F6:
        abre(TabCancela, nullptr);
        return;
    case Qt::Key_F7:
        abre(TabTransfereTudo, edDestinoTudo);
        return;
    case Qt::Key_Escape:
        // The first Escape clears the comanda and goes back to the field, the next one closes the
        // window. Passing the key to QDialog would close it at once.
        if (edCart->hasFocus())
            reject();
        else
            Limpa();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}
