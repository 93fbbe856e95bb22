/*
 * Records the till's cash movements outside a sale (supplies, withdrawals, payments and employee
 * advances) and offers a menu of other till operations. On the first page the operator chooses;
 * IniciaEntSai keeps the operation as three letters in operacao_ and shows the data page with the
 * fields it needs. btGravarClick validates and asks for confirmation, then GrvPag posts the
 * movement, prints the receipt, adjusts the session's cash figure and opens the drawer where one
 * is configured. An advance also needs an employee accepted by dbValeExit. The other menu buttons
 * act at once, several of them through ServicosOperacoesCaixa().
 */
#include "sales/TfmEntSai.h"

#include "core/Autorizacao.h"
#include "core/FerramentasGaveta.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasCodigo.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "payments/tef/TfmTef.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "printing/RecibosVenda.h"
#include "printing/TDMImpressao.h"
#include "sales/JanelaModal.h"
#include "sales/TDMVendas.h"
#include "sales/TSaidaCaixa.h"
#include "sales/TServicosOperacoesCaixa.h"
#include "sales/TfmFechaCaixa.h"
#include "sales/TfmPeriodoDoc.h"
#include "sales/ValoresDigitados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString NaoHabilitada = QString::fromUtf8("Função não habilitada!");
// The order matters: FormaEscolhida returns the position plus 1 as the payment form that is
// checked and posted, so DINHEIRO is 1, CHEQUE 2, TICKETS 3 and CARTAO 4. Moving an entry would
// change the code recorded for it.
const QStringList Formas
    = { QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("TICKETS"), QStringLiteral("CARTAO") };

int OperadorLogado()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

} // namespace

TfmEntSai::TfmEntSai(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmEntSai"));
    setWindowTitle(QStringLiteral("Sangrias"));
    auto* coluna = new QVBoxLayout(this);
    lbCabecalho = new QLabel(QStringLiteral("Suprimentos e Sangrias"), this);
    lbCabecalho->setObjectName(QStringLiteral("lbCabecalho"));
    QFont negrito = lbCabecalho->font();
    negrito.setBold(true);
    negrito.setPointSize(14);
    lbCabecalho->setFont(negrito);
    coluna->addWidget(lbCabecalho);
    PageControl = new QStackedWidget(this);
    coluna->addWidget(PageControl);

    tsTipo = new QWidget(PageControl);
    tsTipo->setObjectName(QStringLiteral("tsTipo"));
    tsTipo->setWindowTitle(QString::fromUtf8("Tipo de operação"));
    auto* grade = new QGridLayout(tsTipo);
    btSuprimento = Botao(QStringLiteral("btSuprimento"), QStringLiteral("&Suprimento"), tsTipo);
    btSangria = Botao(QStringLiteral("btSangria"), QStringLiteral("S&angria"), tsTipo);
    btPagamentos = Botao(QStringLiteral("btPagamentos"), QStringLiteral("&Pagamentos"), tsTipo);
    btVale = Botao(QStringLiteral("btVale"), QStringLiteral("&Vale"), tsTipo);
    btAbreGaveta = Botao(QStringLiteral("btAbreGaveta"), QStringLiteral("Abre &Gaveta"), tsTipo);
    btConvenio = Botao(QStringLiteral("btConvenio"), QString::fromUtf8("&Convênio"), tsTipo);
    btFerramentas = Botao(QStringLiteral("btFerramentas"), QStringLiteral("&Ferramentas NFC"), tsTipo);
    btResumo = Botao(QStringLiteral("btResumo"), QStringLiteral("&Resumo de vendas"), tsTipo);
    btPrePago = Botao(QStringLiteral("btPrePago"), QString::fromUtf8("Car&tão pré-pago"), tsTipo);
    btRecarga = Botao(QStringLiteral("btRecarga"), QStringLiteral("Recarga de Ce&lular"), tsTipo);
    btFechamento = Botao(QStringLiteral("btFechamento"), QString::fromUtf8("Pré-fec&hamento de caixa"), tsTipo);
    btSair = Botao(QStringLiteral("btSair"), QStringLiteral("Sa&ir (Esc)"), tsTipo);
    const QList<QPushButton*> botoes = { btSuprimento, btSangria, btPagamentos, btVale, btAbreGaveta, btConvenio,
        btFerramentas, btResumo, btPrePago, btRecarga, btFechamento, btSair };
    for (int i = 0; i < botoes.size(); ++i)
        grade->addWidget(botoes[i], i / 3, i % 3);
    PageControl->addWidget(tsTipo);

    tsDados = new QWidget(PageControl);
    tsDados->setObjectName(QStringLiteral("tsDados"));
    tsDados->setWindowTitle(QStringLiteral("Dados"));
    auto* dados = new QGridLayout(tsDados);
    lbOperacao = new QLabel(tsDados);
    lbOperacao->setObjectName(QStringLiteral("lbOperacao"));
    lbOperacao->setFont(negrito);
    dados->addWidget(lbOperacao, 0, 0, 1, 2);
    dbValSd = new QLineEdit(tsDados);
    dbValSd->setObjectName(QStringLiteral("dbValSd"));
    dbValSd->setAlignment(Qt::AlignRight);
    dbDesc = new QLineEdit(tsDados);
    dbDesc->setObjectName(QStringLiteral("dbDesc"));
    dbDesc->setMaxLength(35);
    cbForma = new QComboBox(tsDados);
    cbForma->setObjectName(QStringLiteral("cbForma"));
    // Being editable, this box accepts a text that is not in the list. The form is therefore read
    // from currentText(), not from the index, and FormaEscolhida turns an unknown form into 0.
    cbForma->setEditable(true);
    cbForma->addItems(Formas);
    cbGrupo = new QComboBox(tsDados);
    cbGrupo->setObjectName(QStringLiteral("cbGrupo"));
    dbVale = new QLineEdit(tsDados);
    dbVale->setObjectName(QStringLiteral("dbVale"));
    dbVale->setMaxLength(14);
    lbForma = new QLabel(QStringLiteral("Forma Pagto:"), tsDados);
    lbGrupo = new QLabel(QStringLiteral("Grupo Pagto:"), tsDados);
    lbVale = new QLabel(QString::fromUtf8("Funcionário:"), tsDados);
    int linha = 1;
    dados->addWidget(new QLabel(QStringLiteral("Valor:"), tsDados), linha, 0);
    dados->addWidget(dbValSd, linha++, 1);
    dados->addWidget(new QLabel(QString::fromUtf8("Descrição:"), tsDados), linha, 0);
    dados->addWidget(dbDesc, linha++, 1);
    dados->addWidget(lbForma, linha, 0);
    dados->addWidget(cbForma, linha++, 1);
    dados->addWidget(lbGrupo, linha, 0);
    dados->addWidget(cbGrupo, linha++, 1);
    dados->addWidget(lbVale, linha, 0);
    dados->addWidget(dbVale, linha++, 1);
    btGravar = Botao(QStringLiteral("btGravar"), QStringLiteral("&Gravar (Enter)"), tsDados);
    dados->addWidget(btGravar, linha, 1);
    PageControl->addWidget(tsDados);
    for (QWidget* campo : std::initializer_list<QWidget*> { dbValSd, dbDesc, cbForma, cbGrupo, dbVale })
        campo->installEventFilter(this);

    connect(btSuprimento, &QPushButton::clicked, this,
        [this] { IniciaEntSai(QStringLiteral("SUPRIMENTO"), QStringLiteral("Suprimento")); });
    connect(btSangria, &QPushButton::clicked, this,
        [this] { IniciaEntSai(QStringLiteral("SANGRIA"), QStringLiteral("Sangria")); });
    connect(btPagamentos, &QPushButton::clicked, this,
        [this] { IniciaEntSai(QStringLiteral("PAGAMENTO"), QStringLiteral("Pagamento")); });
    connect(
        btVale, &QPushButton::clicked, this, [this] { IniciaEntSai(QStringLiteral("VALE"), QStringLiteral("Vale")); });
    connect(btAbreGaveta, &QPushButton::clicked, this, [this] { btAbreGavetaClick(); });
    connect(btConvenio, &QPushButton::clicked, this, [this] { btConvenioClick(); });
    connect(btFerramentas, &QPushButton::clicked, this, [this] { btFerramentasClick(); });
    connect(btResumo, &QPushButton::clicked, this, [this] { btResumoClick(); });
    connect(btPrePago, &QPushButton::clicked, this, [this] { btPrePagoClick(); });
    connect(btRecarga, &QPushButton::clicked, this, [this] { btRecargaClick(); });
    connect(btFechamento, &QPushButton::clicked, this, [this] { btFechamentoClick(); });
    connect(btSair, &QPushButton::clicked, this, [this] { Encerra(); });
    connect(btGravar, &QPushButton::clicked, this, [this] { btGravarClick(); });

    // FormCreate
    btPrePago->setVisible(ParametrosSistema.CartaoPrePago);
    btConvenio->setVisible(ParametrosSistema.RecebePrazo);
    QPalette cores = lbOperacao->palette();
    cores.setColor(QPalette::WindowText, CorWindows(VersaoSistema.Color));
    lbOperacao->setPalette(cores);
    dbValSd->clear();
    dbVale->clear();
    PageControl->setCurrentWidget(tsTipo);
    btAbreGaveta->setEnabled(ParametrosSistema.BotaoAbreGaveta);
    QStringList grupos;
    DMVendas->DadosPag(grupos);
    cbGrupo->addItems(grupos);
    // Adding items to an empty box selects the first one, so the index is put back to -1;
    // btGravarClick refuses a payment until a group is chosen.
    cbGrupo->setCurrentIndex(-1);
}

TfmEntSai::~TfmEntSai() = default;

// A button of the window: its underlined letter answers without Alt, and Enter presses it while it
// has the focus (the till is worked from the keyboard).
QPushButton* TfmEntSai::Botao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(true);
    return botao;
}

void TfmEntSai::keyPressEvent(QKeyEvent* evento)
{
    if (!PressionaBotaoMnemonico(this, *evento))
        QDialog::keyPressEvent(evento);
}

// The drawer button needs the right and the parameter together, since the constructor enabled it
// by the parameter alone; btResumo depends only on rotinasFiscais. The remaining buttons are not
// touched.
void TfmEntSai::AplicaDireitos(bool suprimentoSangria, bool rotinasFiscais)
{
    for (QPushButton* botao : { btSuprimento, btSangria, btPagamentos, btVale })
        botao->setEnabled(suprimentoSangria);
    btAbreGaveta->setEnabled(suprimentoSangria && ParametrosSistema.BotaoAbreGaveta);
    btResumo->setEnabled(rotinasFiscais);
}

void TfmEntSai::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (primeiroFoco_) {
        primeiroFoco_ = false;
        btSuprimento->setFocus();
    }
}

// The later steps test operacao_ against SUP, SAN, PAG and VAL, so those must stay the first three
// letters of Tipo: "PAGAMENTO" becomes "PAG". Only a withdrawal shows the payment form, only a
// payment the group and only an advance the employee.
void TfmEntSai::IniciaEntSai(const QString& Tipo, const QString& Titulo)
{
    operacao_ = Tipo.left(3).toUpper();
    lbOperacao->setText(Titulo);
    PageControl->setCurrentWidget(tsDados);
    const bool sangria = operacao_ == QLatin1String("SAN");
    const bool pagamento = operacao_ == QLatin1String("PAG");
    const bool vale = operacao_ == QLatin1String("VAL");
    lbForma->setVisible(sangria);
    cbForma->setVisible(sangria);
    lbGrupo->setVisible(pagamento);
    cbGrupo->setVisible(pagamento);
    lbVale->setVisible(vale);
    dbVale->setVisible(vale);
    if (operacao_ == QLatin1String("SUP"))
        dbDesc->setText(QStringLiteral("SUPRIMENTO"));
    else if (sangria)
        dbDesc->setText(QStringLiteral("SANGRIA DE CAIXA"));
    // A withdrawal is of cash unless the operator picks another form.
    cbForma->setCurrentIndex(sangria ? 0 : -1);
    if (!sangria)
        cbForma->setEditText(QString());
    funcionario_ = 0;
    funcionarioTexto_.clear();
    dbValSd->setFocus();
}

// btGravarClick disables btGravar before it validates; without enabling it again here, the
// operator could correct the field but not save.
void TfmEntSai::Recusa(const QString& mensagem, QWidget* campo)
{
    MensagemEsc(mensagem);
    btGravar->setEnabled(true);
    campo->setFocus();
}

// Outer blanks and case are ignored: " cheque " is found at index 1 and gives 2. For a text
// outside the list indexOf gives -1, hence 0.
int TfmEntSai::FormaEscolhida() const
{
    return static_cast<int>(Formas.indexOf(cbForma->currentText().trimmed().toUpper())) + 1;
}

// The balance starts as SaldoVendas less ValorSangria for the same operator, payment form and
// movement day. With VerificaSaldoSangria off, the withdrawal passes without a query.
bool TfmEntSai::VerificaSaldo(int FormaPag, double Valor)
{
    if (!ParametrosSistema.VerificaSaldoSangria)
        return true;
    const int operador = OperadorLogado();
    const QDate dia = SessaoVenda.dDataMov.date();
    double saldo = DMVendas->SaldoVendas(operador, FormaPag, dia) - DMVendas->ValorSangria(operador, FormaPag, dia);
    if (FormaPag == 0)
        saldo += DMVendas->ValorSuprimento(operador, dia);
    // The half cent absorbs the rounding of double arithmetic: a balance held as 99.9999999 still
    // covers 100.00, while 99.99 gives 99.995 and is refused.
    return saldo + 0.005 >= Valor;
}

// The checks run from the amount to the employee and stop at the first that fails. btGravar is
// disabled on entry, so a second click cannot start another posting while a message is open, and
// each return before GrvPag enables it again. Setting sSttSen to "P" arms GrvPag for one posting.
void TfmEntSai::btGravarClick()
{
    btGravar->setEnabled(false);
    SessaoVenda.sSttSen = QStringLiteral("P");
    const double valor = ValorDigitado(dbValSd->text());
    if (valor <= 0) {
        Recusa(QString::fromUtf8("Valor Inválido!"), dbValSd);
        return;
    }
    if (dbDesc->text().trimmed().isEmpty()) {
        Recusa(QString::fromUtf8("Descrição Inválida!"), dbDesc);
        return;
    }
    if (operacao_ == QLatin1String("SAN")) {
        if (cbForma->currentText().trimmed().isEmpty()) {
            Recusa(QStringLiteral("Escolha a forma de pagamento!"), cbForma);
            return;
        }
        if (!VerificaSaldo(FormaEscolhida(), valor)) {
            Recusa(QString::fromUtf8("Saldo insuficiente para esta operação!"), cbForma);
            return;
        }
    }
    if (operacao_ == QLatin1String("PAG") && cbGrupo->currentIndex() < 0) {
        Recusa(QStringLiteral("Escolha um grupo para o pagamento!"), cbGrupo);
        return;
    }
    // An advance goes only to an employee checked with what is typed now.
    if (operacao_ == QLatin1String("VAL") && (funcionario_ <= 0 || funcionarioTexto_ != dbVale->text())
        && !dbValeExit()) {
        btGravar->setEnabled(true);
        return;
    }
    if (MensagemSat(QStringLiteral("Confirma os dados?"), 0, 1, 0, 0, 0) != 6) {
        btGravar->setEnabled(true);
        dbValSd->setFocus();
        return;
    }
    GrvPag();
    accept();
}

// sSttSen is a pass for one use: it must be "P" on entry and is cleared before posting, so a
// second call does nothing until btGravarClick sets it again. When GravaSaidaCaixa returns 0 or
// less, no receipt is printed, the cash figure stays and the drawer is not opened. Otherwise
// nTotalSangria moves with the drawer's cash: a supply of 50 adds 50, a withdrawal of 50 in
// DINHEIRO (form 1) subtracts 50, and one in CHEQUE (form 2) leaves it as it is.
void TfmEntSai::GrvPag()
{
    if (SessaoVenda.sSttSen != QLatin1String("P"))
        return;
    // One movement per confirmation.
    SessaoVenda.sSttSen.clear();
    TSaidaCaixa saida;
    saida.Operacao = operacao_;
    saida.Valor = ValorDigitado(dbValSd->text());
    saida.Descricao = dbDesc->text().trimmed().left(35).toUpper();
    const bool sangria = operacao_ == QLatin1String("SAN");
    if (sangria) {
        saida.FormaPag = FormaEscolhida();
    } else if (operacao_ == QLatin1String("PAG") && cbGrupo->currentIndex() >= 0) {
        bool numero = false;
        // The group's number is read from the first three characters of its text: one starting
        // with "012" gives 12, and three characters that do not form a number give 0.
        const int grupo = cbGrupo->currentText().left(3).toInt(&numero);
        saida.GrupoPag = numero ? grupo : 0;
    } else if (operacao_ == QLatin1String("VAL")) {
        saida.Funcionario = funcionario_;
    }
    // Posted first: the receipt shows what the till recorded.
    if (DMVendas->GravaSaidaCaixa(saida) <= 0)
        return;

    // The title stays empty except for an advance. The description is shortened before the form or
    // the group is added; for a payment this limits the text to 28 + 3 + 10 + 1 = 42 characters.
    QString titulo;
    QString texto = saida.Descricao;
    if (operacao_ == QLatin1String("VAL")) {
        titulo = QStringLiteral("VALE DE FUNCIONARIO");
        texto = FormatFloat(QStringLiteral("0000"), saida.Funcionario) + QLatin1Char('-') + saida.Descricao;
    } else if (sangria) {
        texto = saida.Descricao.left(30) + QStringLiteral("   (") + cbForma->currentText().trimmed() + QLatin1Char(')');
    } else if (operacao_ == QLatin1String("PAG")) {
        texto = saida.Descricao.left(28) + QStringLiteral("  (") + cbGrupo->currentText().left(10) + QLatin1Char(')');
    }
    ImprimeAutorizacaoSaida(titulo, texto, OperadorLogado(),
        SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Nome : QString(), SessaoVenda.Codigo_Autorizacao, saida.Valor);

    // The drawer's cash: a supply puts money in; a withdrawal of cheques or card slips takes none out.
    if (operacao_ == QLatin1String("SUP"))
        SessaoVenda.nTotalSangria += saida.Valor;
    else if (!sangria || saida.FormaPag <= 1)
        SessaoVenda.nTotalSangria -= saida.Valor;
    if (ParametrosSistema.Gaveta)
        DMImpressao->AbreGavetaImpressora();
    SessaoVenda.IsDocCup = false;
}

void TfmEntSai::Encerra()
{
    if (DMDados->tbPgto && DMDados->tbPgto->Active())
        DMDados->tbPgto->Close();
    reject();
}

// Checks the employee typed for an advance and returns whether the advance may go on. The order is
// number, lookup, authorization, then the limit given by the store server; funcionario_ is set
// only after the steps that apply have passed. It runs on Enter in dbVale, and again from
// btGravarClick when no employee is accepted or the text has changed since. validando_ turns away
// a call that comes in while a message or the authorization is open.
bool TfmEntSai::dbValeExit()
{
    if (validando_)
        return false;
    validando_ = true;
    const auto fim = [this](bool passou, QWidget* foco) {
        validando_ = false;
        foco->setFocus();
        return passou;
    };
    // With the employee at 0 from the start, a failed check cannot leave an older one accepted.
    // The text is kept untrimmed because btGravarClick compares it with the raw content of the
    // field.
    funcionario_ = 0;
    funcionarioTexto_ = dbVale->text();
    const QString texto = dbVale->text().trimmed();
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    if (!numero) {
        MensagemEsc(QString::fromUtf8("Código Inválido!"));
        return fim(false, dbVale);
    }
    int funcionario = 0;
    QString nome;
    // A badge is longer than any employee code.
    const int porCodigo = codigo > 0 && codigo <= 999999 ? static_cast<int>(codigo) : -1;
    if (!DMVendas->AchaFuncionarioVale(porCodigo, texto, funcionario, nome)) {
        MensagemEsc(QString::fromUtf8("Funcionário não encontrado!"));
        return fim(false, dbVale);
    }
    dbDesc->setText(nome.left(35));
    if (!ParametrosSistema.NaoAutenticaVale && !AutorizaValor(funcionario))
        return fim(false, dbVale);
    // The limit applies only with PercVale above 0 and SistemaServidor at 1. With 100 available,
    // an advance of 100 passes and one of 101 is refused.
    if (ParametrosSistema.PercVale > 0 && ParametrosSistema.SistemaServidor == 1) {
        bool consultou = false;
        const double disponivel = DMVendas->SVR_ConsultaSaldoVales(funcionario, &consultou);
        // Without an answer of the store server the advance is not limited.
        if (consultou && ValorDigitado(dbValSd->text()) > disponivel) {
            MensagemEsc(QStringLiteral("Saldo Insuficiente!\r") + QString::fromUtf8("Valor disponível: ")
                + FormatFloat(QStringLiteral("R$ #0.00"), disponivel));
            return fim(false, dbVale);
        }
    }
    funcionario_ = funcionario;
    return fim(true, btGravar);
}

void TfmEntSai::btAbreGavetaClick()
{
    btAbreGaveta->setEnabled(false);
    if (!ParametrosSistema.Gaveta)
        return;
    // The printer module opens the drawer when ESC/POS printing is set; otherwise, also when there
    // is no NF_Config, AbreGaveta() does.
    if (ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Impressao_Esc_Pos)
        DMImpressao->AbreGavetaImpressora();
    else
        AbreGaveta();
    btAbreGaveta->setEnabled(true);
    btSuprimento->setFocus();
}

void TfmEntSai::btConvenioClick()
{
    // A false from the services object is told to the operator as a function that is not enabled;
    // btFerramentasClick, btResumoClick and btPrePagoClick treat it the same way.
    if (!ServicosOperacoesCaixa().RecebeConvenio())
        MensagemEnter(NaoHabilitada);
}

void TfmEntSai::btFerramentasClick()
{
    if (!ServicosOperacoesCaixa().FerramentasNfc())
        MensagemEnter(NaoHabilitada);
}

void TfmEntSai::btResumoClick()
{
    QDate inicio;
    QDate fim;
    int documentoInicial = 0;
    int documentoFinal = 0;
    // Answers 1 and 4 both lead to the summary, and 4 also makes its first argument true; any
    // other answer ends here without a message.
    const int resposta = SolicitaPeriodoDoc(inicio, fim, documentoInicial, 1000, documentoFinal);
    if (resposta != 1 && resposta != 4)
        return;
    if (!ServicosOperacoesCaixa().ImprimeResumoContabel(resposta == 4, inicio, fim))
        MensagemEnter(NaoHabilitada);
}

void TfmEntSai::btPrePagoClick()
{
    btPrePago->setEnabled(false);
    SessaoPrePago.Funcao = 0;
    if (!ServicosOperacoesCaixa().CartaoPrePago())
        MensagemEnter(NaoHabilitada);
    btPrePago->setEnabled(true);
}

void TfmEntSai::btRecargaClick()
{
    if (TfmTef::GeraTEF(CodigoHora2018(Agora()), QStringLiteral("CEL"), 0))
        MensagemEnter(QStringLiteral("Transação efetuada com sucesso!"));
    else
        MensagemEnter(QString::fromUtf8("Não foi possível realizar a Recarga!"));
}

void TfmEntSai::btFechamentoClick()
{
    // The closing window lives on the stack, so it is destroyed on return; this window stays open
    // beneath it and does not look at its result.
    TfmFechaCaixa fechamento(this);
    MostraJanelaModal(&fechamento);
}

// Returns true for the keys it has dealt with. Enter walks the fields of the operation: SUP goes
// from the amount straight to btGravar, SAN by way of the payment form, PAG through the
// description and then the group, and VAL to the employee, where dbValeExit itself moves the focus
// to btGravar or back to dbVale.
bool TfmEntSai::TeclaDados(QObject* objeto, int tecla)
{
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (tecla == Qt::Key_Escape) {
        if (objeto == dbValSd || objeto == dbDesc || objeto == dbVale)
            Encerra();
        else
            reject();
        return true;
    }
    if (!enter)
        return false;
    if (objeto == dbValSd) {
        if (operacao_ == QLatin1String("SAN"))
            cbForma->setFocus();
        else if (operacao_ == QLatin1String("PAG"))
            dbDesc->setFocus();
        else if (operacao_ == QLatin1String("VAL"))
            dbVale->setFocus();
        else
            btGravar->setFocus();
    } else if (objeto == dbDesc) {
        if (operacao_ == QLatin1String("PAG"))
            cbGrupo->setFocus();
        else
            btGravar->setFocus();
    } else if (objeto == dbVale) {
        dbValeExit();
    } else {
        btGravar->setFocus();
    }
    return true;
}

bool TfmEntSai::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            // The amount takes either separator as the decimal comma.
            if (objeto == dbValSd && (tecla->text() == QLatin1String(".") || tecla->text() == QLatin1String(","))) {
                dbValSd->insert(TeclaDecimal(tecla->text()));
                return true;
            }
            // A handled key stops here. If Enter went on to QDialog, it could press one of the
            // auto-default buttons made by Botao instead of moving to the next field.
            if (TeclaDados(objeto, tecla->key()))
                return true;
        }
        return QDialog::eventFilter(objeto, evento);
    });
}
