// The identification dialog: its pages, its keys, the consumer page (document, name, e-mail, the
// delivery address and fee) and the seller page.

#include "sales/TfmIdentifica.h"

#include "core/FerramentasTexto.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TDataSource.h"
#include "sales/TIdentificacaoFidelidade.h"
#include "sales/TRecursosIdentificacao.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfmIdentifica* fmIdentifica = nullptr;

namespace {

// Adds a labelled box to a form row. A `tamanho` of 0 leaves Qt's own length limit in place, as
// for the e-mail. With `maiusculas`, typed text is turned to capitals at each edit.
QLineEdit* Caixa(
    QFormLayout* grupo, QWidget* pai, const char* nome, const QString& rotulo, int tamanho, bool maiusculas = true)
{
    auto* caixa = new QLineEdit(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0)
        caixa->setMaxLength(tamanho);
    // textEdited comes only from the user's editing, so the setText below does not call this
    // again, and text set from code, such as a name from the database, keeps its case. setText
    // moves the cursor to the end, hence the position saved and put back for edits in the middle.
    if (maiusculas)
        QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa](const QString& texto) {
            if (texto != texto.toUpper()) {
                const int cursor = caixa->cursorPosition();
                caixa->setText(texto.toUpper());
                caixa->setCursorPosition(cursor);
            }
        });
    grupo->addRow(rotulo, caixa);
    return caixa;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    return botao;
}

QFrame* Painel(QWidget* pai, const char* nome)
{
    auto* painel = new QFrame(pai);
    painel->setObjectName(QString::fromLatin1(nome));
    return painel;
}

bool EhEnter(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// Runs a handler of the dialog: an error is shown, and the handler ends there.
template <class F> void Protegido(F&& acao)
{
    // Only exceptions derived from std::exception stop here, before they run into Qt's event
    // dispatch. What the handler did before the throw is not undone.
    try {
        acao();
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
    }
}

} // namespace

// Order matters: the pages and the status bar exist before the event filter is spread over the
// child widgets, and FormCreate comes last because it hides and measures widgets of the pages.
TfmIdentifica::TfmIdentifica(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmIdentifica"));
    setWindowTitle(QStringLiteral("Identificação"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto* coluna = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Identificação"), this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    titulo->setStyleSheet(QStringLiteral("background-color: #3a3a3a; color: white; font-weight: bold; padding: 4px;"));
    coluna->addWidget(titulo);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    coluna->addWidget(PageControl);
    CriaConsumidor();
    CriaVendedor();
    CriaCliente();
    StatusBar = new TBarraStatus({ 80, 260, 200, 0 }, this);
    StatusBar->DefineTexto(0, QStringLiteral("Esc-Sai"));
    StatusBar->DefineTexto(1, QStringLiteral("[F3]-Endereço/Entrega   [F8]-Biometria/Pin CPF "));
    StatusBar->DefineTexto(2, QStringLiteral("F9-Pin Telefone"));
    coluna->addWidget(StatusBar);
    for (QWidget* controle : findChildren<QWidget*>())
        controle->installEventFilter(this);
    FormCreate();
}

TfmIdentifica::~TfmIdentifica() = default;

void TfmIdentifica::CriaConsumidor()
{
    PageConsumidor = new QWidget;
    PageConsumidor->setObjectName(QStringLiteral("PageConsumidor"));
    PageControl->addTab(PageConsumidor, QStringLiteral("[F3] - Consumidor"));
    auto* pilha = new QVBoxLayout(PageConsumidor);

    pnDocumento = Painel(PageConsumidor, "pnDocumento");
    auto* documento = new QFormLayout(pnDocumento);
    edCnpj = Caixa(documento, pnDocumento, "edCnpj", QStringLiteral("Documento:"), 48);
    edRazao = Caixa(documento, pnDocumento, "edRazao", QStringLiteral("Nome:"), 48);
    // Despite its name, edEnd holds the e-mail. It is kept in lower case, so the capitals rule is
    // off and the rule below takes its place.
    edEnd = Caixa(documento, pnDocumento, "edEnd", QStringLiteral("Email:"), 0, false);
    QObject::connect(edEnd, &QLineEdit::textEdited, edEnd, [this](const QString& texto) {
        if (texto != texto.toLower())
            edEnd->setText(texto.toLower());
    });
    pilha->addWidget(pnDocumento);

    pnEndereco = Painel(PageConsumidor, "pnEndereco");
    auto* endereco = new QFormLayout(pnEndereco);
    edCep = Caixa(endereco, pnEndereco, "edCep", QStringLiteral("CEP:"), 9);
    edLogr = Caixa(endereco, pnEndereco, "edLogr", QStringLiteral("Logradouro:"), 60);
    edNum = Caixa(endereco, pnEndereco, "edNum", QStringLiteral("Número:"), 10);
    edCpl = Caixa(endereco, pnEndereco, "edCpl", QStringLiteral("Complemento:"), 60);
    edBai = Caixa(endereco, pnEndereco, "edBai", QStringLiteral("Bairro:"), 60);
    edCid = Caixa(endereco, pnEndereco, "edCid", QStringLiteral("Cidade:"), 60);
    edUf = Caixa(endereco, pnEndereco, "edUf", QStringLiteral("UF:"), 2);
    edTaxa = Caixa(endereco, pnEndereco, "edTaxa", QStringLiteral("Taxa de Entrega:"), 12, false);
    pilha->addWidget(pnEndereco);

    pnRodape = Painel(PageConsumidor, "pnRodape");
    auto* rodape = new QGridLayout(pnRodape);
    lbMsg = new QLabel(pnRodape);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    bt01 = Botao(pnRodape, "bt01", QStringLiteral("&Confirmar"));
    bt02 = Botao(pnRodape, "bt02", QStringLiteral("Ca&ncelar"));
    rodape->addWidget(lbMsg, 0, 0, 1, 2);
    rodape->addWidget(bt01, 1, 0);
    rodape->addWidget(bt02, 1, 1);
    pilha->addWidget(pnRodape);
    pilha->addStretch();
    CriaFidelidade(pilha, documento);
    connect(bt01, &QPushButton::clicked, this, [this] { Protegido([this] { bt01Click(); }); });
    connect(btMax, &QPushButton::clicked, this, [this] { Protegido([this] { btMaxClick(); }); });
    connect(bt02, &QPushButton::clicked, this, [this] { Protegido([this] { bt02Click(); }); });
}

void TfmIdentifica::CriaVendedor()
{
    PageVendedor = new QWidget;
    PageVendedor->setObjectName(QStringLiteral("PageVendedor"));
    PageControl->addTab(PageVendedor, QStringLiteral("[F5] - Vendedor"));
    auto* grade = new QGridLayout(PageVendedor);
    dbVend = new QLineEdit(PageVendedor);
    dbVend->setObjectName(QStringLiteral("dbVend"));
    dbVend->setMaxLength(8);
    lbVend = new QLabel(PageVendedor);
    lbVend->setObjectName(QStringLiteral("lbVend"));
    imFunc = new QLabel(PageVendedor);
    imFunc->setObjectName(QStringLiteral("imFunc"));
    BitBtn1 = Botao(PageVendedor, "BitBtn1", QStringLiteral("&Ok"));
    BitBtn2 = Botao(PageVendedor, "BitBtn2", QStringLiteral("&Cancelar"));
    grade->addWidget(new QLabel(QStringLiteral("Vendedor:"), PageVendedor), 0, 0);
    grade->addWidget(dbVend, 0, 1);
    grade->addWidget(lbVend, 1, 0, 1, 2);
    grade->addWidget(imFunc, 2, 0, 1, 2);
    grade->addWidget(BitBtn1, 3, 0);
    grade->addWidget(BitBtn2, 3, 1);
    // textChanged, unlike textEdited, also fires for setText and clear, so a seller put in by
    // FormActivate is looked up and a box emptied by code drops the previous one.
    connect(dbVend, &QLineEdit::textChanged, this, [this] { Protegido([this] { dbVendChange(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Protegido([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Protegido([this] { BitBtn2Click(); }); });
}

void TfmIdentifica::FormCreate()
{
    btFinger->setVisible(ParametrosSistema.Biometria);
    pnEndereco->hide();
    // Shown again with the loyalty programme on.
    fidelidade_->Prepara();
    // With sellers not identified, the default-seller setting is switched off as well; otherwise
    // FormActivate would select the hidden page. The shared setting itself changes, not a copy,
    // and it is not put back here.
    if (ParametrosSistema.NaoIdentificaVendedor) {
        PageControl->setTabVisible(PageControl->indexOf(PageVendedor), false);
        ParametrosSistema.VendPadraoIdentifica = false;
    }
    DimensionaTela(QStringLiteral("CONS"), false);
}

void TfmIdentifica::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Loads the data on the first show only. Roteiro calls FormActivate itself, and the flag then
    // keeps a later show from loading over what was entered.
    if (!ativado_)
        Protegido([this] { FormActivate(); });
}

void TfmIdentifica::FormActivate()
{
    ativado_ = true;
    TDMDados& dados = *DMDados;
    DMVendas->PreparaConsultasVenda();
    DMVendas->PreparaConsultasCliente();
    const int cupom = DMVendas->CupomAberto();
    TConsultaBanco& identificacao = *DMVendas->qrIdentCli;
    // An identification is brought back only when it belongs to the open sale; one left in the
    // query by another sale stays out of the boxes.
    if (identificacao.Active() && !identificacao.IsEmpty()
        && identificacao.FieldByName(QStringLiteral("CUPOM")).AsInteger() == cupom) {
        edCnpj->setText(identificacao.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
        edRazao->setText(identificacao.FieldByName(QStringLiteral("NOME")).AsString());
        edEnd->setText(identificacao.FieldByName(QStringLiteral("EMAIL")).AsString());
    }
    // Closed before dbVend is filled, because filling it reopens qrFunPag through dbVendChange.
    // Closing it afterwards would leave dbVendExit without a row, and it would then write seller 0
    // to the sale.
    dados.qrFunPag->Close();
    dados.qrPesqCli->Close();
    lbVend->clear();
    // The seller chosen before stays: the dialog shows him instead of forgetting him.
    const int vendedor = dados.tbNota->Active() ? dados.tbNota->FieldByName(QStringLiteral("VENDEDOR")).AsInteger() : 0;
    dbVend->setText(QString::number(vendedor));
    PageConsulta->setCurrentIndex(1);
    if (ParametrosSistema.VendPadraoIdentifica) {
        PageControl->setCurrentWidget(PageVendedor);
        dbVend->setFocus();
    } else {
        PageControl->setCurrentWidget(PageConsumidor);
        (pnMax->isHidden() ? edCnpj : edFidelimax)->setFocus();
    }
    // Tested after the seller setting, so with both on the customer page ends up selected.
    if (ParametrosSistema.ClientePadraoIdentifica) {
        PageControl->setCurrentWidget(PageCliente);
        edPesq->setFocus();
    }
    paginaAnterior_ = nullptr;
    MudouPagina();
}

// Writes one column of the sale's current row and leaves it pending: there is no Post here. With
// tbNota closed, or browsing without a row, it does nothing, so the callers need no check of their
// own. A row being browsed is put in edit first; one already in edit or insert takes the value
// directly.
void TfmIdentifica::DefineNota(const QString& coluna, const QVariant& valor)
{
    TConsultaBanco& nota = *DMDados->tbNota;
    if (!nota.Active())
        return;
    if (nota.State() == dsBrowse) {
        if (nota.IsEmpty())
            return;
        nota.Edit();
    }
    nota.FieldByName(coluna).SetValue(valor);
}

// Sets the window height for the page code CONS, VEND or CLIE from the size hints of its panels
// plus a fixed margin. `Expandir` adds the address panel and counts for CONS alone. The width only
// grows: 480 becomes 520, while 700 stays.
void TfmIdentifica::DimensionaTela(const QString& Page, bool Expandir)
{
    int altura = 0;
    if (Page == QLatin1String("CONS")) {
        altura = pnDocumento->sizeHint().height() + pnRodape->sizeHint().height() + 100;
        if (ParametrosSistema.AtivaFideliMax)
            altura += pnFidelidade->sizeHint().height();
        if (Expandir)
            altura += pnEndereco->sizeHint().height();
    } else if (Page == QLatin1String("VEND"))
        altura = PageVendedor->sizeHint().height() + 100;
    else if (Page == QLatin1String("CLIE"))
        altura = pnCadCli->sizeHint().height() + 150;
    resize(qMax(width(), 520), altura);
}

// Receives the keys and focus losses of the child widgets. A key is offered to the four handlers
// in turn until one returns true, which stops it there. A key the control ignores climbs to its
// parent widgets, which carry the filter as well, so it can pass here more than once; a handler
// that returns false must bear repetition.
bool TfmIdentifica::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto& tecla = static_cast<QKeyEvent&>(*evento);
        // Stays false when a handler throws, so after the message the key still goes on to the
        // control.
        bool tratada = false;
        Protegido([&] {
            tratada = FormKeyDown(tecla) || TeclaFidelidade(objeto, tecla) || TeclaControle(objeto, tecla)
                || TeclaCliente(objeto, tecla);
        });
        return tratada;
    }
    if (evento->type() == QEvent::FocusOut) {
        // The window losing the focus (a message shown over it) is no leaving of the control.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        if (objeto == edCnpj)
            Protegido([this] { edCnpjExit(); });
        else if (objeto == dbVend)
            Protegido([this] { dbVendExit(); });
        else if (objeto == dbCep)
            Protegido([this] { dbCepExit(); });
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TfmIdentifica::FormKeyDown(QKeyEvent& Key)
{
    switch (Key.key()) {
    case Qt::Key_F3:
        if (!ParametrosSistema.HabilitaTaxaEntrega)
            return true;
        // On the consumer page F3 toggles the address panel and resizes to match; from another
        // page it only comes back here, leaving the panel as it was.
        if (PageControl->currentWidget() == PageConsumidor) {
            pnEndereco->setVisible(pnEndereco->isHidden());
            DimensionaTela(QStringLiteral("CONS"), pnEndereco->isVisible());
        } else {
            PageControl->setCurrentWidget(PageConsumidor);
            edCnpj->setFocus();
        }
        return true;
    case Qt::Key_F5:
        if (PageControl->isTabVisible(PageControl->indexOf(PageVendedor))) {
            PageControl->setCurrentWidget(PageVendedor);
            dbVend->setFocus();
        }
        return true;
    case Qt::Key_F7:
        PageControl->setCurrentWidget(PageCliente);
        PageConsulta->setCurrentIndex(1);
        edPesq->setFocus();
        edPesq->selectAll();
        return true;
    case Qt::Key_F8:
        if (ParametrosSistema.Biometria)
            RecursosIdentificacao().AbreLeitor();
        CapturaCpfPinpad(QStringLiteral("F"));
        return true;
    case Qt::Key_F9:
        CapturaCpfPinpad(QStringLiteral("T"));
        return true;
    case Qt::Key_Escape:
        // A capture on the pinpad is asked to stop; the control handles Esc as well.
        MensagemInterativa.Interromper = true;
        return false;
    default:
        return false;
    }
}

// Gives Enter and Esc their path through the boxes. True means the key is used up; false lets it
// go on to TeclaCliente and perhaps to the control, as for Esc in edCep.
bool TfmIdentifica::TeclaControle(QObject* controle, QKeyEvent& Key)
{
    const bool enter = EhEnter(Key);
    const bool esc = Key.key() == Qt::Key_Escape;
    if (!enter && !esc)
        return false;
    auto vai = [](QWidget* destino) {
        destino->setFocus();
        return true;
    };
    if (controle == edCnpj)
        return enter ? vai(edRazao) : (LimpaEFecha(), true);
    if (controle == edRazao) {
        if (esc)
            return LimpaEFecha(), true;
        // Without a digit in the document and with ValidaDoc on, bt01Click would refuse, so Enter
        // leads to the cancel button instead of the e-mail.
        return vai(
            SoNumeros(edCnpj->text()).isEmpty() && ParametrosSistema.ValidaDoc ? static_cast<QWidget*>(bt02) : edEnd);
    }
    if (controle == edEnd || controle == edLogr) {
        if (esc)
            return LimpaEFecha(), true;
        if (!pnFidelidade->isHidden())
            return vai(edTelefone);
        return vai(pnEndereco->isHidden() ? static_cast<QWidget*>(bt01) : edCep);
    }
    if (controle == edCep)
        return enter ? (edCepEnter(), true) : false;
    struct TPasso {
        QLineEdit* Controle;
        QWidget* Enter;
        QWidget* Esc;
    };
    // Built anew at each key because one target depends on the current text: when the postal code
    // lookup has filled edBai, Enter in edCpl jumps over district, city and state to the fee.
    const TPasso passos[] = {
        { edNum, edCpl, edCnpj },
        { edCpl, edBai->text().trimmed().isEmpty() ? static_cast<QWidget*>(edBai) : edTaxa, edCnpj },
        { edBai, edCid, edCnpj },
        { edCid, edUf, edCnpj },
        { edUf, edCep, edTaxa },
        { edTaxa, bt01, edCnpj },
    };
    for (const TPasso& passo : passos)
        if (controle == passo.Controle)
            return vai(enter ? passo.Enter : passo.Esc);
    if (controle == dbVend) {
        if (enter)
            return vai(BitBtn1);
        dbVend->clear();
        reject();
        return true;
    }
    return false;
}

// The boxes are emptied before the close, so if closing takes the focus from edCnpj, edCnpjExit
// finds no text and returns without a lookup or message.
void TfmIdentifica::LimpaEFecha()
{
    edCnpj->clear();
    edRazao->clear();
    edEnd->clear();
    reject();
}

// Turns what was typed into a known consumer. An 8-character text is taken as a card code and
// replaced by that customer's document; the rest then works on the box, whichever way it was
// filled. A valid document is looked for among the customers first, then through AchaIDCupom for a
// name and e-mail.
void TfmIdentifica::edCnpjExit()
{
    if (edCnpj->text().isEmpty())
        return;
    TDMDados& dados = *DMDados;
    if (edCnpj->text().size() == 8) {
        // A customer card code.
        DMVendas->PreparaConsultasCliente();
        TConsultaBanco& cliente = *dados.qrCli;
        dados.AtribuiParametros(&cliente, { QStringLiteral("piCli"), QStringLiteral("psCli") }, { 0, edCnpj->text() });
        cliente.Open();
        if (cliente.IsEmpty()) {
            MensagemEsc(QStringLiteral("Documento Inválido!!"));
            edCnpj->setFocus();
            return;
        }
        edCnpj->setText(cliente.FieldByName(QStringLiteral("CNPJ_CPF")).AsString());
        edRazao->setText(cliente.FieldByName(QStringLiteral("NOME")).AsString());
        const QString email = cliente.FieldByName(QStringLiteral("EMAIL")).AsString();
        if (VerificaEmail(email))
            edEnd->setText(email);
        const int codigo = cliente.FieldByName(QStringLiteral("COD_CLI")).AsInteger();
        DefineNota(QStringLiteral("COD_CLI"), codigo);
        SessaoVenda.Cliente_Identificado_Ini = codigo;
    }
    // Read from the box again, as a card may have just put another document in it. With ValidaDoc
    // on, a card customer whose own document is not valid is therefore refused at the end.
    const QString digitos = SoNumeros(edCnpj->text());
    const bool valido = ValidaCpfCnpj(digitos);
    if (edCnpj->text().size() > 10 && valido) {
        QString nome;
        // Searched as typed, then by digits alone, so a customer stored either way can be found: a
        // CPF typed with dots and dash is tried with 14 characters first and with 11 second.
        const int codigo = DMVendas->AchaCliCPF(edCnpj->text(), nome);
        const int codigoDigitos = codigo > 0 ? codigo : DMVendas->AchaCliCPF(digitos, nome);
        if (codigoDigitos > 0) {
            IdentificaClienteNota(codigoDigitos);
            TConsultaBanco& cliente = *dados.qrCli;
            if (!cliente.IsEmpty()) {
                edCnpj->setText(cliente.FieldByName(QStringLiteral("CNPJ_CPF")).AsString());
                edRazao->setText(cliente.FieldByName(QStringLiteral("NOME")).AsString());
                const QString email = cliente.FieldByName(QStringLiteral("EMAIL")).AsString();
                if (VerificaEmail(email))
                    edEnd->setText(email);
            }
        } else {
            QString anteriorNome;
            QString anteriorEmail;
            if (DMVendas->AchaIDCupom(digitos, anteriorNome, anteriorEmail)) {
                edRazao->setText(anteriorNome);
                edEnd->setText(anteriorEmail);
            }
        }
    }
    if (ParametrosSistema.ValidaDoc && !valido) {
        MensagemEsc(QStringLiteral("CPF ou CNPJ Inválido!"));
        edCnpj->setFocus();
    }
}

// Looks an address up from the postal code and fills the boxes. An empty code skips the address
// and goes to the confirm button; a code not found keeps the boxes as they are for typing.
void TfmIdentifica::edCepEnter()
{
    const QString cep = SoNumeros(edCep->text());
    // The box keeps the bare digits: 12345-678 becomes 12345678, which passes the test for 8
    // characters.
    edCep->setText(cep);
    if (cep.isEmpty()) {
        bt01->setFocus();
        return;
    }
    if (cep.size() != 8) {
        MensagemEsc(QStringLiteral("CEP Inválido"));
        return;
    }
    // REnderecoCep is shared: bt01Click adds the number and complement to this same record before
    // passing it to AtualizaIdCupom.
    if (DMVendas->AchaEnderecoPorCep(cep, REnderecoCep)) {
        EnderecoConsumidor.CEP = REnderecoCep.CEP;
        EnderecoConsumidor.Logradouro = REnderecoCep.Logradouro;
        EnderecoConsumidor.Municipio = REnderecoCep.Municipio;
        EnderecoConsumidor.Bairro = REnderecoCep.Bairro;
        EnderecoConsumidor.UF = REnderecoCep.UF;
        EnderecoConsumidor.CodMuni = REnderecoCep.CodMuni;
        EnderecoConsumidor.CodUF = REnderecoCep.CodUF;
        edLogr->setText(REnderecoCep.Logradouro);
        edBai->setText(REnderecoCep.Bairro);
        edCid->setText(REnderecoCep.Municipio);
        edUf->setText(REnderecoCep.UF);
    }
    (edLogr->text().isEmpty() ? edLogr : edNum)->setFocus();
}

// Checks first, then writes: a refused document or e-mail returns before anything is stored. The
// boxes are emptied and the dialog accepted last, so an error on the way, shown by Protegido,
// leaves it open with the text still there.
void TfmIdentifica::bt01Click()
{
    const QString documento = SoNumeros(edCnpj->text());
    const QString nome = edRazao->text();
    const QString email = edEnd->text().trimmed();
    if (ParametrosSistema.ValidaDoc && !ValidaCpfCnpj(documento)) {
        MensagemEsc(QStringLiteral("CPF ou CNPJ Inválido!"));
        edCnpj->setFocus();
        return;
    }
    if (!email.isEmpty() && (!email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.')))) {
        MensagemEsc(QStringLiteral("Email Inválido!"));
        edCnpj->setFocus();
        return;
    }
    fidelidade_->ConfirmaOptin();
    fidelidade_->ConfirmaFidelimax();
    REnderecoCep.Numero = edNum->text();
    REnderecoCep.Complemento = edCpl->text();
    DMVendas->AtualizaIdCupom(documento, email, nome, REnderecoCep);
    bool numero = false;
    const double taxa = edTaxa->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    if (numero && taxa > 0)
        SessaoVenda.VClienteNF.Taxa_Entrega = taxa;
    // The finger is filed under the consumer typed: before the boxes are emptied.
    fidelidade_->ConfirmaBiometria();
    edCnpj->clear();
    edRazao->clear();
    edEnd->clear();
    accept();
}

// Cancels in steps. With a digit in the document or a name typed it asks first, and any answer but
// yes keeps everything. With neither and the loyalty panel open, the first press only closes that
// panel and the next one closes the dialog.
void TfmIdentifica::bt02Click()
{
    if (!SoNumeros(edCnpj->text()).isEmpty() || !edRazao->text().isEmpty()) {
        if (MensagemBox(
                QStringLiteral("Cancelar a identificação?"), QStringLiteral("Norva"), MB_YESNO | MB_ICONQUESTION)
            != IDYES)
            return;
        edCnpj->clear();
        edRazao->clear();
        edEnd->clear();
        CancelaIdentificaClienteNota();
        LimpaConsumidor();
    } else if (!pnMax->isHidden()) {
        pnMax->hide();
        edCnpj->setFocus();
        return;
    }
    reject();
}

// Runs at each change of the text and leaves qrFunPag open on the seller found, which is what
// dbVendExit reads. Empty text or 0 means no seller and closes the query.
void TfmIdentifica::dbVendChange()
{
    const QString texto = dbVend->text().trimmed();
    TDMDados& dados = *DMDados;
    if (texto.isEmpty() || texto == QLatin1String("0")) {
        dados.qrFunPag->Close();
        lbVend->clear();
        return;
    }
    DMVendas->PreparaConsultasCliente();
    TConsultaBanco& funcionario = *dados.qrFunPag;
    // More than six characters count as a bar code, six or fewer as the seller's code: 1234567
    // goes to psBar with piCod 0, while 123 goes to piCod and psBar gets a filler text.
    if (texto.size() > 6)
        dados.AtribuiParametros(&funcionario, { QStringLiteral("piCod"), QStringLiteral("psBar") }, { 0, texto });
    else
        dados.AtribuiParametros(&funcionario, { QStringLiteral("piCod"), QStringLiteral("psBar") },
            { texto.toInt(), QStringLiteral("xyxyxy") });
    funcionario.Open();
    lbVend->setText(funcionario.IsEmpty() ? QString() : funcionario.FieldByName(QStringLiteral("NOME")).AsString());
}

// Stores the seller from the row in qrFunPag, not from the text. Without a row the box is emptied
// and the sale's VENDEDOR goes to 0.
void TfmIdentifica::dbVendExit()
{
    TConsultaBanco& funcionario = *DMDados->qrFunPag;
    if (funcionario.Active() && !funcionario.IsEmpty()) {
        DefineNota(QStringLiteral("VENDEDOR"), funcionario.FieldByName(QStringLiteral("COD_FUNC")).AsInteger());
        return;
    }
    dbVend->clear();
    DefineNota(QStringLiteral("VENDEDOR"), 0);
}

void TfmIdentifica::BitBtn1Click()
{
    // Called here too, so the seller is stored even if dbVend has not lost the focus; after a
    // normal loss of focus the repeat writes the same value.
    dbVendExit();
    accept();
}

void TfmIdentifica::BitBtn2Click()
{
    dbVend->setText(QStringLiteral("0"));
    reject();
}

// Plays the dialog from a scripted answer: any result but mrCancel is treated as a confirmation,
// with document, name and e-mail on separate lines and a missing line read as empty. Errors are
// not caught here, so they reach the caller.
int TfmIdentifica::Roteiro(const TRespostaOperador& resposta)
{
    FormActivate();
    if (resposta.Resultado == mrCancel) {
        LimpaEFecha();
        return mrCancel;
    }
    const QStringList linhas = resposta.Valor.split(QLatin1Char('\n'));
    edCnpj->setText(linhas.value(0));
    edRazao->setText(linhas.value(1));
    edEnd->setText(linhas.value(2));
    // Called by hand, without waiting for a focus change. The name and e-mail are already set, so
    // the name of a customer found replaces the scripted one, and so does the e-mail if
    // VerificaEmail accepts it.
    edCnpjExit();
    bt01Click();
    // bt01Click returns without accepting when a check fails, and that comes back as mrCancel.
    return result() == QDialog::Accepted ? mrOk : mrCancel;
}
