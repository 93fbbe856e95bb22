/*
 * Redeems a voucher against a sale or issues a courtesy voucher, on two pages of one dialog.
 * AbrePrincipal or AbreCortesia must be called before the window is shown, as they pick the page
 * and set the type and amounts that the later checks use. On the first page btConsultaClick
 * fetches and checks the voucher and btPagClick accepts it; on the second btGerarClick has the
 * server create one and prints it. Both work on the shared Voucher record, which holds the result
 * after mrOk.
 */
#include "payments/TfmVoucher.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "payments/Vouchers.h"
#include "platform/maker/NorvaFls.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

int Operador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

// Adds a labelled row to the grid, label in column 0 and field in column 1. Both widgets belong to
// pai, which frees them.
QLineEdit* Campo(QGridLayout* layout, QWidget* pai, int linha, const char* rotulo, bool soLeitura)
{
    auto* campo = new QLineEdit(pai);
    campo->setReadOnly(soLeitura);
    layout->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), linha, 0);
    layout->addWidget(campo, linha, 1);
    return campo;
}

QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("0.00"), valor);
}

// Turns the text of a field into capitals when the focus leaves it. Doing this on each key would
// throw the cursor to the end while the operator edits, because setText moves it there.
class TMaiusculas final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusOut)
            if (auto* campo = qobject_cast<QLineEdit*>(objeto))
                campo->setText(campo->text().toUpper());
        // False lets the field receive its own FocusOut as well.
        return false;
    }
};

} // namespace

TfmVoucher::TfmVoucher(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmVoucher"));
    setWindowTitle(QStringLiteral("Voucher"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    pcPaginas = new QStackedWidget(this);
    layout->addWidget(pcPaginas);

    tsPrincipal = new QWidget(pcPaginas);
    auto* principal = new QGridLayout(tsPrincipal);
    edVoucher = Campo(principal, tsPrincipal, 0, "Voucher:", false);
    edVoucher->setMaxLength(16);
    edVoucher->installEventFilter(this);
    btConsulta = new QPushButton(QStringLiteral("Consultar"), tsPrincipal);
    principal->addWidget(btConsulta, 0, 2);
    edDoc = Campo(principal, tsPrincipal, 1, "Documento:", true);
    edNome = Campo(principal, tsPrincipal, 2, "Nome:", true);
    edValidade = Campo(principal, tsPrincipal, 3, "Validade:", true);
    pcPrincipal = new QStackedWidget(tsPrincipal);
    tsAguarde = new QWidget(pcPrincipal);
    (new QVBoxLayout(tsAguarde))->addWidget(new QLabel(QStringLiteral("Sistema Voucher"), tsAguarde));
    tsPagamento = new QWidget(pcPrincipal);
    auto* pagamento = new QGridLayout(tsPagamento);
    edTotal = Campo(pagamento, tsPagamento, 0, "Valor da compra:", true);
    edValor = Campo(pagamento, tsPagamento, 1, "Valor do voucher:", true);
    btPag = new QPushButton(QStringLiteral("Usar o voucher"), tsPagamento);
    btPag->installEventFilter(this);
    pagamento->addWidget(btPag, 2, 1);
    pcPrincipal->addWidget(tsAguarde);
    pcPrincipal->addWidget(tsPagamento);
    principal->addWidget(pcPrincipal, 4, 0, 1, 3);
    pcPaginas->addWidget(tsPrincipal);

    tsCortesia = new QWidget(pcPaginas);
    auto* cortesia = new QGridLayout(tsCortesia);
    cortesia->addWidget(new QLabel(QStringLiteral("Voucher cortesia"), tsCortesia), 0, 0, 1, 2);
    EdCpfAvulso = Campo(cortesia, tsCortesia, 1, "CPF:", false);
    edRg = Campo(cortesia, tsCortesia, 2, "RG:", false);
    edNomAvulso = Campo(cortesia, tsCortesia, 3, "Nome:", false);
    edValorAvulso = Campo(cortesia, tsCortesia, 4, "Valor da compra:", true);
    edVoucherAvulso = Campo(cortesia, tsCortesia, 5, "Valor do voucher:", true);
    // One filter object serves the three fields and is freed with the window. Qt calls the filter
    // installed last first, so the window sees the keys before this one and passes FocusOut on to
    // it.
    auto* maiusculas = new TMaiusculas(this);
    for (QLineEdit* campo : { EdCpfAvulso, edRg, edNomAvulso }) {
        campo->installEventFilter(maiusculas);
        campo->installEventFilter(this);
    }
    auto* botoes = new QHBoxLayout;
    btGerar = new QPushButton(QStringLiteral("Gerar voucher"), tsCortesia);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), tsCortesia);
    botoes->addWidget(btGerar);
    botoes->addWidget(btCancelar);
    cortesia->addLayout(botoes, 6, 0, 1, 2);
    pcPaginas->addWidget(tsCortesia);

    connect(btConsulta, &QPushButton::clicked, this, &TfmVoucher::btConsultaClick);
    connect(btPag, &QPushButton::clicked, this, &TfmVoucher::btPagClick);
    connect(btGerar, &QPushButton::clicked, this, &TfmVoucher::btGerarClick);
    connect(btCancelar, &QPushButton::clicked, this, &TfmVoucher::btCancelarClick);
    LimpaVoucher();
}

// A tipo of 1 means a voucher used as payment and 2 one used as a discount; btConsultaClick
// refuses a voucher of another type. The total is kept as the limit for the later comparisons.
void TfmVoucher::AbrePrincipal(int tipo, double total)
{
    TipoVoucher = tipo;
    total_ = total;
    edTotal->setText(Moeda(total));
    pcPaginas->setCurrentWidget(tsPrincipal);
    pcPrincipal->setCurrentWidget(tsAguarde);
    edVoucher->setFocus();
}

// A courtesy voucher is of the discount type, 2. The value is kept in cortesia_, which
// btGerarClick sends, so the read-only field is just for display.
void TfmVoucher::AbreCortesia(double total, double valor)
{
    TipoVoucher = 2;
    total_ = total;
    cortesia_ = valor;
    edValorAvulso->setText(Moeda(total));
    edVoucherAvulso->setText(Moeda(valor));
    pcPaginas->setCurrentWidget(tsCortesia);
    EdCpfAvulso->setFocus();
}

void TfmVoucher::IniciaServidor()
{
    IniciaServidorLocal(SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString(), ParametrosSistema.IPServerRest,
        ParametrosSistema.PortaServerRest);
}

// The operator sees the short message, while the log also gets the first 200 characters of the
// server's answer.
void TfmVoucher::Recusa(const QString& mensagem, const QString& resposta)
{
    GravaLog(mensagem + QStringLiteral(" ") + resposta.left(200));
    MensagemEsc(mensagem);
}

// The checks run from the connection to the voucher itself: server error, not found, already used,
// expired, wrong type, too large a discount. Each refusal leaves the page as it was, and the
// payment panel appears after the last check.
void TfmVoucher::btConsultaClick()
{
    IniciaServidor();
    QString id = edVoucher->text().trimmed();
    // An identifier of 12 characters gets a leading zero: "123456789012" is looked up as
    // "0123456789012". Other lengths go as typed.
    if (id.size() == 12)
        id.prepend(u'0');
    const QString resposta = GetVoucher(id);
    if (resposta.contains(QLatin1String("error:"))) {
        Recusa(QStringLiteral("Erro ao conectar com o servidor!"), resposta);
        return;
    }
    // The prefix "-7" also catches answers that start with "-777".
    if (resposta.startsWith(QLatin1String("-7"))) {
        MensagemEsc(QStringLiteral("Erro buscar dados do voucher!\r") + resposta);
        return;
    }
    if (resposta.startsWith(QLatin1String("-1"))) {
        Recusa(QStringLiteral("Voucher não encontrado!"), resposta);
        return;
    }
    // The shared record is filled before the checks, so a refused voucher is in it too. Acceptance
    // is marked by Confirmado, set in btPagClick.
    LeRespostaVoucher(resposta);
    // A redemption date means the voucher was already spent.
    if (Voucher.DataBaixa.isValid()) {
        Recusa(QStringLiteral("Voucher utilizado em ")
                + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Voucher.DataBaixa) + QStringLiteral("!"),
            resposta);
        return;
    }
    // Dates are compared without the time, so the voucher is good through its last day: one valid
    // to 10 May passes on the 10th and is refused on the 11th. Without a date it does not expire.
    if (Voucher.Validade.isValid() && Hoje() > Voucher.Validade.date()) {
        Recusa(QStringLiteral("Voucher vencido em ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Voucher.Validade)
                + QStringLiteral("!"),
            resposta);
        return;
    }
    if (Voucher.Tipo != TipoVoucher) {
        MensagemEsc(TipoVoucher == 1 ? QStringLiteral("Voucher inválido para pagamento!")
                                     : QStringLiteral("Voucher inválido para desconto!"));
        return;
    }
    // A discount has to leave something to pay: with a 50.00 voucher, a sale of 50.00 is refused
    // and one of 50.01 passes. The margin keeps rounding noise from letting equal amounts through.
    if (TipoVoucher == 2 && total_ <= Voucher.Valor + 0.0001) {
        MensagemEsc(QStringLiteral("O desconto tem que ser menor que o valor da compra!"));
        return;
    }
    edDoc->setText(Voucher.Doc);
    edNome->setText(Voucher.Nome);
    edValidade->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Voucher.Validade));
    edValor->setText(Moeda(Voucher.Valor));
    pcPrincipal->setCurrentWidget(tsPagamento);
    btPag->setFocus();
}

void TfmVoucher::btPagClick()
{
    Voucher.Confirmado = true;
    // Using a 50.00 voucher on a 30.00 sale raises this flag; equal amounts do not. It concerns
    // payment vouchers, since btConsultaClick turned away a discount as large as the sale.
    if (Voucher.Valor > total_ + 0.0001)
        Voucher.GerarVoucher = true;
    done(mrOk);
}

// Needs a valid CPF and a name before the server is asked. The digits alone serve the check; the
// request carries the CPF as typed.
void TfmVoucher::btGerarClick()
{
    const QString cpf = SoNumeros(EdCpfAvulso->text());
    if (!ValidaCpfCnpj(cpf)) {
        MensagemEsc(QStringLiteral("Número de CPF Inválido!"));
        EdCpfAvulso->setFocus();
        return;
    }
    const QString nome = edNomAvulso->text().trimmed().toUpper();
    if (nome.isEmpty()) {
        MensagemEsc(QStringLiteral("Preencha o nome do cliente!"));
        EdCpfAvulso->setFocus();
        return;
    }
    // The flag spares a second start of the local server when the operator tries again after an
    // error.
    if (!Voucher.ServidorIniciado) {
        IniciaServidor();
        Voucher.ServidorIniciado = true;
    }
    // Expiry is counted from today: with validade at 30, a voucher made on 1 March runs to 31
    // March.
    const QString resposta = GerarVoucher(2, Operador(), cortesia_, Hoje().addDays(VoucherAuto.validade), nome,
        EdCpfAvulso->text().trimmed(), edRg->text().trimmed().toUpper());
    if (resposta.startsWith(QLatin1String("-777"))) {
        MensagemEsc(QStringLiteral("Erro ao gerar voucher!\r") + resposta);
        return;
    }
    // Printing and the message below read the identifier and value from the Voucher record, so the
    // answer must be parsed into it first.
    LeRespostaVoucher(resposta);
    ImprimeVoucher();
    MensagemEnter(QStringLiteral("Novo voucher gerado: \rIdentificador: ") + Voucher.Id + QStringLiteral("\rValor: ")
        + FormatFloat(QStringLiteral("R$ #0.00"), Voucher.Valor));
    done(mrOk);
    ImprimeVoucher();
}

void TfmVoucher::btCancelarClick()
{
    done(mrCancel);
}

// Undoes a successful look-up without closing the window: the record and shown data are cleared so
// the abandoned voucher cannot linger, and the old identifier is selected so that the next one
// typed replaces it.
void TfmVoucher::VoltaAguarde()
{
    LimpaVoucher();
    for (QLineEdit* campo : { edDoc, edNome, edValidade, edValor })
        campo->clear();
    pcPrincipal->setCurrentWidget(tsAguarde);
    edVoucher->setFocus();
    edVoucher->selectAll();
}

bool TfmVoucher::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    // Enter goes to the look-up button and a further Enter there starts the query. The key is
    // consumed here and in the cases below, or QDialog would also act on it.
    if (objeto == edVoucher && enter) {
        btConsulta->setFocus();
        return true;
    }
    // From the first field of either page Esc leaves the window, with the record cleared so that
    // no voucher data remain for the sale.
    if (tecla == Qt::Key_Escape && (objeto == edVoucher || objeto == EdCpfAvulso)) {
        LimpaVoucher();
        done(mrCancel);
        return true;
    }
    // On the payment button Esc goes back one step, to another identifier, instead of closing.
    if (tecla == Qt::Key_Escape && objeto == btPag) {
        VoltaAguarde();
        return true;
    }
    // Enter walks the courtesy fields in order, CPF, RG, name and then the button, so the voucher
    // is not requested half filled.
    if (enter && objeto == EdCpfAvulso) {
        edRg->setFocus();
        return true;
    }
    if (enter && objeto == edRg) {
        edNomAvulso->setFocus();
        return true;
    }
    if (enter && objeto == edNomAvulso) {
        btGerar->setFocus();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
