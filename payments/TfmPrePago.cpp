/*
 * Runs the prepaid card window, a stack of pages in pcPaginas working on the card, holder and
 * balance held in SessaoPrePago. btConsultaClick fills that session from a CPF and has to succeed
 * before the other actions have a card to work on. SessaoPrePago.Funcao then decides the page: 2
 * leads to the payment of a sale, other values to the services. For a payment, MostraPagamento
 * sets the amount, the holder is found by CPF or through the token, and btConfirmarPagamentoClick
 * opens the authorisation window and closes this one with mrOk if the debit was authorised.
 */
#include "payments/TfmPrePago.h"

#include "core/Autentica.h"
#include "core/FerramentasPrePago.h"
#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasCodigo.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "payments/JanelaPagamento.h"
#include "payments/TDMPagamentos.h"
#include "payments/TfmAutorizaPrePago.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sixteen zeros take the place of the card number for a registered holder who has no card yet.
// btTokenClick compares with it to keep such a holder from paying.
const QString SemCartao(16, u'0');

QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ #0.00"), valor);
}

// An amount in cents of an answer; 0 when it is no number.
double Centavos(const QString& texto)
{
    bool numero = false;
    // The service sends whole cents: "12345" becomes 123.45, while an empty or damaged text
    // becomes 0 and so never gives a balance by accident.
    const double valor = texto.trimmed().toDouble(&numero);
    return numero ? valor / 100.0 : 0.0;
}

QString CnpjLoja()
{
    // Only the digits of the store's CNPJ; empty when no store is loaded.
    return SessaoVenda.Empresa ? SoNumeros(SessaoVenda.Empresa->CNPJ) : QString();
}

QPushButton* Botao(const QString& texto, QWidget* pai, QLayout* layout)
{
    auto* botao = new QPushButton(texto, pai);
    layout->addWidget(botao);
    return botao;
}

} // namespace

TfmPrePago::TfmPrePago(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPrePago"));
    setWindowTitle(QStringLiteral("Cartão Pré-Pago"));
    setModal(true);
    // The widgets must exist before FormCreate, which fills the combo boxes and switches to the
    // status page.
    CriaComponentes();
    FormCreate();
}

TfmPrePago::~TfmPrePago() = default;

void MostraServicosPrePago(QWidget* parent)
{
    // Set before the window opens, so that a value of 2 left from a payment does not send the
    // consultation to the payment page.
    SessaoPrePago.Funcao = 0;
    TfmPrePago janela(parent);
    MostraJanelaPagamento(&janela);
}

// Adds the page and hands it back, so each page can be created, stacked and kept in its member in
// one statement.
QWidget* TfmPrePago::Pagina(QWidget* pagina)
{
    pcPaginas->addWidget(pagina);
    return pagina;
}

void TfmPrePago::CriaComponentes()
{
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    edCartao = new QLineEdit(this);
    edCartao->setReadOnly(true);
    edCpf = new QLineEdit(this);
    // A CPF has 11 digits.
    edCpf->setMaxLength(11);
    // Enter and Esc in this field are taken by eventFilter.
    edCpf->installEventFilter(this);
    edNome = new QLineEdit(this);
    edNome->setReadOnly(true);
    btConsulta = new QPushButton(QStringLiteral("Consultar"), this);
    topo->addWidget(new QLabel(QStringLiteral("Cartão:"), this), 0, 0);
    topo->addWidget(edCartao, 0, 1);
    topo->addWidget(new QLabel(QStringLiteral("CPF:"), this), 1, 0);
    topo->addWidget(edCpf, 1, 1);
    topo->addWidget(btConsulta, 1, 2);
    topo->addWidget(new QLabel(QStringLiteral("Nome:"), this), 2, 0);
    topo->addWidget(edNome, 2, 1, 1, 2);
    layout->addLayout(topo);
    pcPaginas = new QStackedWidget(this);
    layout->addWidget(pcPaginas);

    tsInicio = Pagina(new QWidget(pcPaginas));
    auto* inicio = new QHBoxLayout(tsInicio);
    btSaldo = Botao(QStringLiteral("Saldo"), tsInicio, inicio);
    btExtrato = Botao(QStringLiteral("Extrato"), tsInicio, inicio);
    btRecarga = Botao(QStringLiteral("Recarga"), tsInicio, inicio);
    btSair = Botao(QStringLiteral("Sair"), tsInicio, inicio);

    tsSaldo = Pagina(new QWidget(pcPaginas));
    auto* saldo = new QHBoxLayout(tsSaldo);
    edSaldo = new QLineEdit(tsSaldo);
    edSaldo->setReadOnly(true);
    saldo->addWidget(edSaldo);
    btAtualizaSaldo = Botao(QStringLiteral("Atualizar"), tsSaldo, saldo);
    // This button is not kept in a member, since nothing but its click is needed.
    connect(Botao(QStringLiteral("Voltar"), tsSaldo, saldo), &QPushButton::clicked, this, &TfmPrePago::btVoltarClick);

    tsExtrato = Pagina(new QWidget(pcPaginas));
    auto* extrato = new QGridLayout(tsExtrato);
    edInicio = new QDateEdit(tsExtrato);
    edFim = new QDateEdit(tsExtrato);
    extrato->addWidget(edInicio, 0, 0);
    extrato->addWidget(edFim, 0, 1);
    auto* acoes = new QHBoxLayout;
    btVisualizar = Botao(QStringLiteral("Visualizar"), tsExtrato, acoes);
    btImprimir = Botao(QStringLiteral("Imprimir"), tsExtrato, acoes);
    connect(Botao(QStringLiteral("Voltar"), tsExtrato, acoes), &QPushButton::clicked, this, &TfmPrePago::btVoltarClick);
    extrato->addLayout(acoes, 1, 0, 1, 2);
    gdExtrato = new QTableWidget(0, 4, tsExtrato);
    gdExtrato->setHorizontalHeaderLabels(
        { QStringLiteral("Valor"), QStringLiteral("DC"), QStringLiteral("Descrição"), QStringLiteral("Data") });
    gdExtrato->verticalHeader()->setVisible(false);
    gdExtrato->setEditTriggers(QAbstractItemView::NoEditTriggers);
    extrato->addWidget(gdExtrato, 2, 0, 1, 2);

    tsRecarga = Pagina(new QWidget(pcPaginas));
    auto* recarga = new QGridLayout(tsRecarga);
    cbValores = new QComboBox(tsRecarga);
    edValor = new QLineEdit(tsRecarga);
    cbEntidades = new QComboBox(tsRecarga);
    rbDinheiro = new QRadioButton(QStringLiteral("Dinheiro"), tsRecarga);
    rbPos = new QRadioButton(QStringLiteral("Cartão POS"), tsRecarga);
    rbTef = new QRadioButton(QStringLiteral("Cartão TEF"), tsRecarga);
    // Cash is the payment chosen at first; radio buttons with the same parent exclude each other.
    rbDinheiro->setChecked(true);
    lbDC = new QLabel(tsRecarga);
    lbNsu = new QLabel(tsRecarga);
    recarga->addWidget(new QLabel(QStringLiteral("Valor:"), tsRecarga), 0, 0);
    recarga->addWidget(cbValores, 0, 1);
    recarga->addWidget(edValor, 0, 2);
    recarga->addWidget(new QLabel(QStringLiteral("Entidade:"), tsRecarga), 1, 0);
    recarga->addWidget(cbEntidades, 1, 1, 1, 2);
    recarga->addWidget(rbDinheiro, 2, 0);
    recarga->addWidget(rbPos, 2, 1);
    recarga->addWidget(rbTef, 2, 2);
    recarga->addWidget(lbDC, 3, 0);
    recarga->addWidget(lbNsu, 3, 1);
    auto* botoesRecarga = new QHBoxLayout;
    btExecutar = Botao(QStringLiteral("Executar"), tsRecarga, botoesRecarga);
    QPushButton* voltaRecarga = Botao(QStringLiteral("Voltar"), tsRecarga, botoesRecarga);
    recarga->addLayout(botoesRecarga, 4, 0, 1, 3);
    // Unlike the other pages' return, leaving the recharge also empties the header. Only the
    // fields are cleared; SessaoPrePago is not touched.
    connect(voltaRecarga, &QPushButton::clicked, this, [this] {
        LimpaCampos();
        pcPaginas->setCurrentWidget(tsInicio);
    });

    tsResposta = Pagina(new QWidget(pcPaginas));
    auto* resposta = new QVBoxLayout(tsResposta);
    mmResposta = new QPlainTextEdit(tsResposta);
    mmResposta->setReadOnly(true);
    resposta->addWidget(mmResposta);

    tsPagamento = Pagina(new QWidget(pcPaginas));
    auto* pagamento = new QGridLayout(tsPagamento);
    lbTotal = new QLabel(tsPagamento);
    lbDevido = new QLabel(tsPagamento);
    lbToken = new QLabel(tsPagamento);
    pagamento->addWidget(new QLabel(QStringLiteral("Total:"), tsPagamento), 0, 0);
    pagamento->addWidget(lbTotal, 0, 1);
    pagamento->addWidget(new QLabel(QStringLiteral("A pagar:"), tsPagamento), 1, 0);
    pagamento->addWidget(lbDevido, 1, 1);
    pagamento->addWidget(new QLabel(QStringLiteral("Token:"), tsPagamento), 2, 0);
    pagamento->addWidget(lbToken, 2, 1);
    auto* botoesPagamento = new QHBoxLayout;
    btConfirmarPagamento = Botao(QStringLiteral("Confirmar Pagamento"), tsPagamento, botoesPagamento);
    btToken = Botao(QStringLiteral("Token (F7)"), tsPagamento, botoesPagamento);
    // Stays disabled until btConsultaClick has found a holder for a payment.
    btConfirmarPagamento->setEnabled(false);
    pagamento->addLayout(botoesPagamento, 3, 0, 1, 2);

    tsStatus = Pagina(new QWidget(pcPaginas));
    auto* status = new QVBoxLayout(tsStatus);
    auto* titulo = new QLabel(QStringLiteral("Sistema Pré-Pago"), tsStatus);
    imCartao = new QLabel(QStringLiteral("[cartão]"), tsStatus);
    imEspera = new QLabel(QStringLiteral("[aguarde]"), tsStatus);
    lbStatus = new QLabel(tsStatus);
    lbStatus->setWordWrap(true);
    btNovoCadastro = new QPushButton(QStringLiteral("Novo cadastro"), tsStatus);
    // Offered only after a consultation finds neither a card nor a registration.
    btNovoCadastro->setVisible(false);
    // The list type is written out because the widgets have different classes and the compiler
    // could not deduce a common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*> { titulo, imCartao, imEspera, lbStatus, btNovoCadastro })
        status->addWidget(w);

    tsNovoCadastro = Pagina(new QWidget(pcPaginas));
    auto* novo = new QGridLayout(tsNovoCadastro);
    // Belongs to the window and not to the page: it is inserted at position 0, above the header,
    // and so remains visible while the pages change.
    lbNovo = new QLabel(QStringLiteral("NOVO"), this);
    lbNovo->setVisible(false);
    layout->insertWidget(0, lbNovo);
    edNovoNome = new QLineEdit(tsNovoCadastro);
    edNovoEmail = new QLineEdit(tsNovoCadastro);
    edNovoCpf = new QLineEdit(tsNovoCadastro);
    edNovoCpf->setMaxLength(11);
    edNovoTelefone = new QLineEdit(tsNovoCadastro);
    edNovoNascimento = new QDateEdit(tsNovoCadastro);
    const std::pair<const char*, QWidget*> campos[] = { { "Nome:", edNovoNome }, { "E-mail:", edNovoEmail },
        { "CPF:", edNovoCpf }, { "Telefone:", edNovoTelefone }, { "Nascimento:", edNovoNascimento } };
    int linha = 0;
    // Each field takes one grid row; after the five fields linha is 5, which is where the buttons
    // go.
    for (const auto& [rotulo, campo] : campos) {
        novo->addWidget(new QLabel(QString::fromUtf8(rotulo), tsNovoCadastro), linha, 0);
        novo->addWidget(campo, linha++, 1);
    }
    auto* botoesNovo = new QHBoxLayout;
    btEnviarCadastro = Botao(QStringLiteral("Enviar cadastro"), tsNovoCadastro, botoesNovo);
    QPushButton* voltaNovo = Botao(QStringLiteral("Voltar"), tsNovoCadastro, botoesNovo);
    novo->addLayout(botoesNovo, linha, 0, 1, 2);

    connect(btConsulta, &QPushButton::clicked, this, &TfmPrePago::btConsultaClick);
    connect(btSaldo, &QPushButton::clicked, this, &TfmPrePago::btSaldoClick);
    connect(btAtualizaSaldo, &QPushButton::clicked, this, &TfmPrePago::btAtualizaSaldoClick);
    connect(btExtrato, &QPushButton::clicked, this, &TfmPrePago::btExtratoClick);
    connect(btVisualizar, &QPushButton::clicked, this, &TfmPrePago::btVisualizarClick);
    connect(btImprimir, &QPushButton::clicked, this, &TfmPrePago::btImprimirClick);
    connect(btRecarga, &QPushButton::clicked, this, &TfmPrePago::btRecargaClick);
    connect(btExecutar, &QPushButton::clicked, this, &TfmPrePago::btExecutarClick);
    connect(btNovoCadastro, &QPushButton::clicked, this, &TfmPrePago::btNovoCadastroClick);
    connect(btEnviarCadastro, &QPushButton::clicked, this, &TfmPrePago::btEnviarCadastroClick);
    connect(btConfirmarPagamento, &QPushButton::clicked, this, &TfmPrePago::btConfirmarPagamentoClick);
    connect(btToken, &QPushButton::clicked, this, &TfmPrePago::btTokenClick);
    // The activated signal comes only from a choice made by the user, so filling the list in
    // FormCreate does not trigger it.
    connect(cbValores, &QComboBox::activated, this, &TfmPrePago::cbValoresEscolha);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    // Here "Voltar" closes the whole window, whereas on the other pages it returns to tsInicio.
    connect(voltaNovo, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmPrePago::FormCreate()
{
    MostraStatus(QStringLiteral("Sistema Pré-Pago"), 0);
    // With the session already logged in, the master CNPJ is neither looked up nor the service
    // started again.
    if (!SessaoPrePago.LogadoApp) {
        SessaoPrePago.CNPJ_Master = LeChaveValor(QStringLiteral("cnpj_master"), GetCfgCpp(CnpjLoja()));
        IniciaPrePago(SessaoPrePago.CNPJ_Master);
    }
    // Without the payments module the lists stay empty and the discount table is not updated.
    if (!DMPagamentos)
        return;
    QStringList valores;
    DMPagamentos->CarregaRecargas(valores);
    cbValores->addItems(valores);
    QStringList entidades;
    DMPagamentos->CarregaEntidades(entidades);
    cbEntidades->addItems(entidades);
    // The mark is kept in the session, so the discount table is updated once and not at each
    // opening. It is set only on success; after a failure the next window tries again.
    if (SessaoPrePago.Inicializacao != 777 && DMPagamentos->AtualizaTabelaDescontoPrePago())
        SessaoPrePago.Inicializacao = 777;
}

void TfmPrePago::MostraStatus(const QString& Msg, int Img)
{
    pcPaginas->setCurrentWidget(tsStatus);
    lbStatus->setText(Msg);
    // An Img of 0 shows the card picture and a positive one the waiting picture.
    imCartao->setVisible(Img == 0);
    imEspera->setVisible(Img > 0);
    // Paints immediately, because the callers go straight on to a service query and the text would
    // otherwise appear only after it.
    repaint();
}

void TfmPrePago::LimpaCampos()
{
    edCpf->clear();
    edCartao->clear();
    edNome->clear();
}

void TfmPrePago::MostraCartao()
{
    // At most 16 digits are shown, in groups of four: the placeholder for no card reads "0000 0000
    // 0000 0000".
    const QString cartao = SessaoPrePago.Cartao.left(16);
    QStringList grupos;
    for (int i = 0; i < cartao.size(); i += 4)
        grupos << cartao.mid(i, 4);
    edCartao->setText(grupos.join(u' '));
    edNome->setText(SessaoPrePago.Nome);
    edSaldo->setText(Moeda(SessaoPrePago.Saldo));
}

// Looks for a card first and then for a bare registration. The session is prepared with
// LimpaCartaoPrePago before the queries, so that a failed search does not go on with the previous
// holder's card.
void TfmPrePago::btConsultaClick()
{
    MostraStatus(QStringLiteral("Aguarde..."), 1);
    LimpaCartaoPrePago();
    edCartao->clear();
    edNome->clear();
    const QString cpf = edCpf->text().trimmed();
    if (cpf.isEmpty()) {
        MensagemEsc(QStringLiteral("Informe o CPF do usuário!"));
        edCpf->setFocus();
        return;
    }
    const QString cartao = DadosCartaoTxt(cpf);
    // Answers that begin with -777 are failures; the others are key-value text read with
    // LeChaveValor.
    if (!cartao.startsWith(QLatin1String("-777"))) {
        SessaoPrePago.CnpJCpf = cpf;
        SessaoPrePago.Cartao = LeChaveValor(QStringLiteral("cartao"), cartao);
        SessaoPrePago.Nome = LeChaveValor(QStringLiteral("nome"), cartao);
        SessaoPrePago.Saldo = Centavos(LeChaveValor(QStringLiteral("saldo"), cartao));
    } else {
        const QString usuario = DadosUsuario(cpf);
        if (usuario.startsWith(QLatin1String("-777"))) {
            QString motivo = usuario;
            // The failure code and the "error:" prefix are removed, which leaves the service's own
            // reason for the operator.
            MostraStatus(motivo.remove(QStringLiteral("-777")).remove(QStringLiteral("error:")).trimmed(), 0);
            if (SessaoPrePago.Funcao == 2)
                pcPaginas->setCurrentWidget(tsPagamento);
            else
                btNovoCadastro->setVisible(true);
            edCpf->setFocus();
            return;
        }
        SessaoPrePago.CnpJCpf = cpf;
        // Registered but without a card: the placeholder and a zero balance are stored, so the
        // holder can go on to a first recharge. This branch also keeps the e-mail and telephone.
        SessaoPrePago.Cartao = SemCartao;
        SessaoPrePago.Nome = LeChaveValor(QStringLiteral("nome"), usuario);
        SessaoPrePago.Email = LeChaveValor(QStringLiteral("email"), usuario);
        SessaoPrePago.Telefone = LeChaveValor(QStringLiteral("telefone"), usuario);
        SessaoPrePago.Saldo = 0;
        MensagemEnter(QStringLiteral("O cartão virtual será gerado na primeira recarga!"));
    }
    lbNovo->setVisible(false);
    btNovoCadastro->setVisible(false);
    MostraCartao();
    btExecutar->setEnabled(true);
    if (SessaoPrePago.Funcao == 2) {
        // Called for its effect on SessaoPrePago.Autentica; the text it returns is not used here.
        TfmAutorizaPrePago::MontaPedidoAutorizacao();
        pcPaginas->setCurrentWidget(tsPagamento);
        btConfirmarPagamento->setEnabled(true);
        btConfirmarPagamento->setFocus();
    } else {
        pcPaginas->setCurrentWidget(tsInicio);
        btSaldo->setFocus();
    }
}

void TfmPrePago::btSaldoClick()
{
    // Shows the balance already in the session, without a query; btAtualizaSaldoClick is the one
    // that asks the service.
    edSaldo->setText(Moeda(SessaoPrePago.Saldo));
    pcPaginas->setCurrentWidget(tsSaldo);
}

void TfmPrePago::btAtualizaSaldoClick()
{
    MostraStatus(QStringLiteral("Aguarde..."), 1);
    const double saldo = SaldoPrePago(SessaoPrePago.Cartao);
    pcPaginas->setCurrentWidget(tsSaldo);
    // The exact comparison works because -777 is a returned code and not the result of a
    // calculation. On failure the balance becomes 0, so an old amount is not used to approve a
    // payment, and the field is left blank instead of showing R$ 0.00.
    if (saldo == -777) {
        SessaoPrePago.Saldo = 0;
        edSaldo->clear();
        return;
    }
    SessaoPrePago.Saldo = saldo;
    edSaldo->setText(Moeda(saldo));
}

void TfmPrePago::btVoltarClick()
{
    pcPaginas->setCurrentWidget(tsInicio);
}

void TfmPrePago::MostraPagamento(double total, double devido)
{
    // Despite its name, total_ holds the amount still due, which btConfirmarPagamentoClick debits.
    // The sale's full total is only displayed. For a sale of 80.00 with 30.00 already paid, it
    // holds 50.00.
    total_ = devido;
    lbTotal->setText(Moeda(total));
    lbDevido->setText(Moeda(devido));
    pcPaginas->setCurrentWidget(tsPagamento);
    edCpf->setFocus();
}

void TfmPrePago::GeraTokenAutomacao(int Documento, const QString& texto, int Valor)
{
    // The clock is read once, so that the time text and the hour code describe the same moment.
    const QDateTime agora = Agora();
    const QString base = FormatDateTime(QStringLiteral("zzzssnnhh"), agora) + texto + QString::number(Documento)
        + QString::number(Valor) + QString::number(CodigoHora2018(agora));
    SessaoPrePago.TokenAut = CalculaAutentica(base);
    SessaoPrePago.Doc_Venda = Documento;
    // The token appears on the screen only if its registration answered 777; otherwise the label
    // keeps its earlier text. btTokenClick later uses this same TokenAut to ask for the answer.
    if (GravaKeyAutoriza(base, SessaoPrePago.TokenAut, Documento, Valor) == 777)
        lbToken->setText(QString::number(SessaoPrePago.TokenAut));
}

void TfmPrePago::btConfirmarPagamentoClick()
{
    const double devido = total_;
    // Read at each confirmation, so the discount matches the current sale; without the payments
    // module it is 0.
    SessaoPrePago.ValorDesconto = DMPagamentos ? DMPagamentos->DescontoPrepago() : 0.0;
    // The margin of half a cent absorbs the rounding of doubles. With 50.00 due and a discount of
    // 5.00, a balance of 45.00 leaves 0 and passes, while 44.98 leaves 0.02 and is refused.
    if (devido - SessaoPrePago.ValorDesconto - SessaoPrePago.Saldo > 0.005) {
        MensagemEsc(QStringLiteral("Saldo Insuficiente!\r") + Moeda(SessaoPrePago.Saldo));
        return;
    }
    // A document set by GeraTokenAutomacao comes first; otherwise the open sale's number is used.
    const int venda = SessaoPrePago.Doc_Venda > 0 ? SessaoPrePago.Doc_Venda : SessaoVenda.iNota;
    // Cleared before asking, so that an authorisation from an earlier debit cannot be taken for
    // this one. The amount and document must also be in the session by now, because the
    // authorisation request is built from them.
    SessaoPrePago.DebitoAutorizado = false;
    SessaoPrePago.ValorDebito = devido;
    SessaoPrePago.Doc_Venda = venda;
    {
        // The inner block destroys the authorisation window before its outcome is read from the
        // session.
        TfmAutorizaPrePago autoriza(this);
        autoriza.edUsuario->setText(SessaoPrePago.CnpJCpf);
        MostraJanelaPagamento(&autoriza);
    }
    if (SessaoPrePago.DebitoAutorizado) {
        SessaoPrePago.VendaConfirmada = true;
        done(mrOk);
        return;
    }
    // A refused debit leaves neither its amount nor its document behind, and this window stays
    // open for another try.
    SessaoPrePago.ValorDebito = 0;
    SessaoPrePago.Doc_Venda = 0;
}

// Fetches the answer registered for the token shown on the payment page and, if it brings a CPF,
// continues as if the operator had typed it.
void TfmPrePago::btTokenClick()
{
    LimpaCartaoPrePago();
    const QString resposta = GetKeyAutoriza(SessaoPrePago.TokenAut);
    const QString cpf = LeChaveValor(QStringLiteral("cpf"), resposta);
    if (cpf.size() == 11) {
        edCpf->setText(cpf);
        btConsultaClick();
    }
    // Checked on the session and not on the answer, so it also catches a consultation that failed.
    // A holder with only the placeholder card stops here, as there is no card to debit.
    if (SessaoPrePago.CnpJCpf.size() != 11 || SessaoPrePago.Cartao.isEmpty() || SessaoPrePago.Cartao == SemCartao)
        return;
    const QString tokenApp = LeChaveValor(QStringLiteral("token_app"), resposta);
    // Stored after the consultation and before the confirmation, so it is in the session when the
    // authorisation window opens.
    if (!tokenApp.isEmpty())
        SessaoPrePago.TokenApp = tokenApp;
    // A disabled button means that no payment is ready to confirm, so outside a payment the token
    // only brings up the holder.
    if (btConfirmarPagamento->isEnabled())
        btConfirmarPagamentoClick();
}

bool TfmPrePago::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edCpf && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter is consumed here, since the dialog would otherwise click its default button as
        // well.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            btConsultaClick();
            return true;
        }
        // Esc closes the window only from the CPF field. From elsewhere keyPressEvent moves the
        // focus to this field, so a second Esc is needed to leave.
        if (tecla == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfmPrePago::keyPressEvent(QKeyEvent* evento)
{
    // F7 works from the CPF field too, because eventFilter lets it pass.
    if (evento->key() == Qt::Key_F7) {
        btTokenClick();
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        // Esc is not handed to QDialog, which would close the window at once. On the recharge page
        // it first goes back to the start page, without clearing the header as "Voltar" does.
        if (pcPaginas->currentWidget() == tsRecarga)
            pcPaginas->setCurrentWidget(tsInicio);
        edCpf->setFocus();
        return;
    }
    QDialog::keyPressEvent(evento);
}
