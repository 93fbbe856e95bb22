// The prepaid window: the top-up of a card (in cash, on a stand-alone terminal or by TEF, the
// virtual card made at a holder's first top-up) and the registration of a new holder.

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasCodigo.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "payments/RecibosPrePago.h"
#include "payments/TDMPagamentos.h"
#include "payments/TServicosCartao.h"
#include "payments/TfmPrePago.h"
#include "platform/maker/NorvaFls.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Sixteen zeros as the card number mark a holder who has no card yet; ExecutaRecarga compares
// against this to decide whether a card must be made first.
const QString SemCartao(16, u'0');

// The code of the logged-on operator, or 0 when nobody is logged on.
int Operador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

QString CnpjLoja()
{
    return SessaoVenda.Empresa ? SoNumeros(SessaoVenda.Empresa->CNPJ) : QString();
}

// A birth date written year first (yyyy-mm-dd); an invalid date when it cannot be read.
QDate LeNascimento(const QString& texto)
{
    bool ano = false;
    bool mes = false;
    bool dia = false;
    // The parts are cut by position and the separators are not looked at: "1990-05-17" gives 1990,
    // 5 and 17. Numbers that form no real date, such as month 13, also yield an invalid QDate, so
    // callers test isValid().
    const QDate data(texto.mid(0, 4).toInt(&ano), texto.mid(5, 2).toInt(&mes), texto.mid(8, 2).toInt(&dia));
    return ano && mes && dia ? data : QDate();
}

// The answer of the service without its error marks.
QString Motivo(QString resposta)
{
    // "-777 Cartão novo não disponível!" becomes "Cartão novo não disponível!", fit to show to the
    // operator.
    return resposta.remove(QStringLiteral("-777")).remove(QStringLiteral("error:")).trimmed();
}

} // namespace

void TfmPrePago::btRecargaClick()
{
    lbDC->clear();
    lbNsu->clear();
    pcPaginas->setCurrentWidget(tsRecarga);
    cbValores->setFocus();
}

void TfmPrePago::cbValoresEscolha(int indice)
{
    // The digits of the chosen entry are read as cents: "R$ 50,00" gives "5000" and then 50.00.
    // Entries therefore need their two decimals. An entry without digits leaves edValor as it is,
    // for a value typed by hand.
    const QString digitos = SoNumeros(cbValores->itemText(indice));
    if (!digitos.isEmpty())
        edValor->setText(FormatFloat(QStringLiteral("0.00"), digitos.toDouble() / 100.0));
}

// Credits SessaoPrePago.ValorCredito. With a card it is a plain top-up; without one the holder's
// data are fetched by CPF, a new card number is requested and the card is activated with the
// credit in the same call. Both ways return an answer that btExecutarClick judges by its prefix,
// so a failure made up here must start with "-777" too.
QString TfmPrePago::ExecutaRecarga(int recarga, int forma)
{
    if (SessaoPrePago.Cartao != SemCartao)
        return RecargaPrePago(SessaoPrePago.Cartao, SessaoPrePago.ValorCredito, Operador(), recarga, forma,
            SoNumeros(SessaoPrePago.CNPJ_Convenio), CnpjLoja());
    const QString usuario = DadosUsuario(SessaoPrePago.CnpJCpf);
    SessaoPrePago.Nome = LeChaveValor(QStringLiteral("nome"), usuario);
    SessaoPrePago.Email = LeChaveValor(QStringLiteral("email"), usuario);
    SessaoPrePago.Telefone = LeChaveValor(QStringLiteral("telefone"), usuario);
    // The holder's registered entity replaces the one btExecutarClick took from the list; the list
    // choice reaches the service in the top-up of an existing card.
    SessaoPrePago.CNPJ_Convenio = LeChaveValor(QStringLiteral("cnpj_convenio"), usuario);
    SessaoPrePago.CNPJ_Origem = LeChaveValor(QStringLiteral("cnpj_origem"), usuario);
    const QDate nascimento = LeNascimento(LeChaveValor(QStringLiteral("data_nascimento"), usuario));
    // An unreadable birth date becomes a null QDateTime, and the activation below still goes ahead
    // with the invalid date.
    SessaoPrePago.DataNasc = nascimento.isValid() ? QDateTime(nascimento, QTime(0, 0)) : QDateTime();
    const QString novo = GetNovoCartao();
    // Leaving before Cartao is set keeps the holder marked as having no card.
    if (novo.trimmed().isEmpty())
        return QStringLiteral("-777 Cartão novo não disponível!");
    // The number goes into the session before the activation because btExecutarClick records the
    // movement under SessaoPrePago.Cartao.
    SessaoPrePago.Cartao = novo.trimmed();
    return AtivaCartaoNovo(SessaoPrePago.Cartao, SessaoPrePago.CnpJCpf, SessaoPrePago.Nome, SessaoPrePago.Telefone,
        SessaoPrePago.Email, SessaoPrePago.CNPJ_Origem, SessaoPrePago.CNPJ_Convenio, SessaoPrePago.ValorCredito,
        Operador(), recarga, forma, nascimento);
}

// Takes the payment first and credits the card afterwards. Entity and value are checked before any
// money moves; then the chosen form of payment runs, the service is called, and its answer decides
// between recording with a receipt and telling the operator to return the payment.
void TfmPrePago::btExecutarClick()
{
    if (cbEntidades->currentIndex() < 0 || cbEntidades->currentText().trimmed().isEmpty()) {
        MensagemEsc(QStringLiteral("Informe uma Entidade!"));
        return;
    }
    double valor = 0;
    if (!TryStrToFloat(AjustaSeparadorDecimal(edValor->text().trimmed()), valor) || valor <= 0) {
        MensagemEsc(QStringLiteral("Valor Incorreto!"));
        return;
    }
    SessaoPrePago.ValorCredito = valor;
    // Switched off before any payment starts, so that a second click cannot charge the customer
    // again.
    btExecutar->setEnabled(false);
    // This one number goes to the TEF, to the service and into the recorded movement, which ties
    // the three together. Computing it again further down would break that link.
    const int recarga = CodigoHora2018(Agora());
    SessaoPrePago.FormaPag = QStringLiteral("Dinheiro");
    // The entity line is its CNPJ, "-" and its name.
    SessaoPrePago.CNPJ_Convenio = SoNumeros(cbEntidades->currentText().section(u'-', 0, 0));
    if (rbPos->isChecked()) {
        ServicosCartao().MostraDadosPos();
        // Any status other than "C" counts as cancelled, and the service has not been called at
        // this point.
        if (DadosCartaoPos.Status != QLatin1String("C")) {
            MensagemEsc(QStringLiteral("Recarga cancelada!"));
            pcPaginas->setCurrentWidget(tsInicio);
            return;
        }
        lbDC->setText(DadosCartaoPos.DebCred);
        lbNsu->setText(DadosCartaoPos.Nsu);
        SessaoPrePago.FormaPag = DadosCartaoPos.DebCred;
    } else if (rbTef->isChecked()) {
        if (!ServicosCartao().TefConfigurado()) {
            CaixaMensagem(QStringLiteral("TEF não configurado!\rEscolha outra forma de pagamento."));
            // Nothing was charged, so the operator may pick another form of payment and press the
            // button again.
            btExecutar->setEnabled(true);
            return;
        }
        QString dc;
        QString nsu;
        if (!ServicosCartao().GeraTEF(recarga, QStringLiteral("CRT"), valor, dc, nsu)) {
            CaixaMensagem(QStringLiteral("Escolha outra forma de pagamento!"));
            btExecutar->setEnabled(true);
            return;
        }
        // Any answer other than "D" is taken as credit. The words are written without accents
        // because the choice of forma below compares them exactly.
        SessaoPrePago.FormaPag = dc == QLatin1String("D") ? QStringLiteral("Debito") : QStringLiteral("Credito");
        lbDC->setText(SessaoPrePago.FormaPag);
        lbNsu->setText(nsu);
    }
    // The code of the form of payment is 2 for credit, 1 for debit and 0 for the rest, cash
    // included. A TEF answer of "D" became "Debito" above and so gives 1.
    const int forma = SessaoPrePago.FormaPag == QLatin1String("Credito")
        ? 2
        : (SessaoPrePago.FormaPag == QLatin1String("Debito") ? 1 : 0);
    const QString resposta = ExecutaRecarga(recarga, forma);
    // Success starts with "777". A refusal such as "-777 ..." starts with the minus sign and does
    // not match.
    if (resposta.startsWith(QLatin1String("777"))) {
        SessaoPrePago.Hash = LeChaveValor(QStringLiteral("hash"), resposta);
        bool numero = false;
        const double saldo = LeChaveValor(QStringLiteral("saldo"), resposta).toDouble(&numero);
        // The service gives the balance in cents: "12550" becomes 125.50. A missing or unreadable
        // balance is kept as 0 and does not undo the top-up.
        SessaoPrePago.Saldo = numero ? saldo / 100.0 : 0.0;
        if (DMPagamentos)
            DMPagamentos->GravaMovimentoPrePago(SessaoPrePago.Hash, SessaoPrePago.Cartao, QStringLiteral("C"),
                QString::number(forma), Agora(), valor, Operador(), 0, recarga);
        MensagemEnter(QStringLiteral("Operação realizada com sucesso!\rTecle enter para imprimir o comprovante."));
        // The credit is already made and recorded, so a receipt that fails to print is logged and
        // the operation still ends as done.
        if (!ImprimeReciboPrePago(ReciboRecargaPrePago()))
            GravaLog(QStringLiteral("Recibo de recarga não impresso"));
        MensagemEnter(QStringLiteral("Operação Finalizada!"));
    } else {
        // The money was taken before the service refused: the operator gives it back.
        GravaLog(QStringLiteral("Recarga recusada: ") + resposta.left(200));
        // forma decides the instruction: 0 means cash to hand back, 1 or 2 a card payment to
        // reverse.
        MensagemEsc(QStringLiteral("Recarga não realizada!\r") + Motivo(resposta)
            + (forma == 0 ? QStringLiteral("\rDevolva o dinheiro ao cliente!")
                          : QStringLiteral("\rEstorne o pagamento do cartão!")));
    }
    LimpaCampos();
    edCpf->setFocus();
    pcPaginas->setCurrentWidget(tsInicio);
}

// The CPF already typed for the look-up is carried over, so the operator need not enter it twice.
void TfmPrePago::btNovoCadastroClick()
{
    lbNovo->setVisible(true);
    edNovoCpf->setText(edCpf->text());
    pcPaginas->setCurrentWidget(tsNovoCadastro);
    edNovoNome->setFocus();
}

void TfmPrePago::btEnviarCadastroClick()
{
    const QString cpf = SoNumeros(edNovoCpf->text());
    if (!ValidaCpfCnpj(cpf)) {
        MensagemEsc(QStringLiteral("Documento Inválido!"));
        return;
    }
    if (cbEntidades->currentIndex() < 0 || cbEntidades->currentText().trimmed().isEmpty()) {
        MensagemEsc(QStringLiteral("Escolha uma entidade!"));
        return;
    }
    // The registration goes on when the look-up of this CPF is refused with "-777"; any other
    // answer ends here without a message and keeps the typed data.
    if (!DadosUsuario(cpf).startsWith(QLatin1String("-777")))
        return;
    // The first 14 characters of the entity line are its CNPJ in bare digits. The check below
    // stops a line that does not begin that way.
    const QString entidade = cbEntidades->currentText().left(14);
    if (!ValidaCpfCnpj(entidade)) {
        MensagemEsc(QStringLiteral("CNPJ da Instituição Inválido!"));
        return;
    }
    const QString resposta = PreCadastraUser(cpf, edNovoNome->text().trimmed(), SoNumeros(edNovoTelefone->text()),
        edNovoEmail->text().trimmed(), entidade, edNovoNascimento->date());
    if (resposta.startsWith(QLatin1String("-777"))) {
        MensagemEnter(resposta);
        return;
    }
    MensagemEnter(resposta
        + QStringLiteral("\rVerifique a senha no seu e-mail!\rO cartão virtual será gerado na "
                         "primeira recarga."));
    // The card data of an earlier holder are dropped before the new CPF is put in the look-up
    // field, ready for the next query.
    LimpaCartaoPrePago();
    lbNovo->setVisible(false);
    edCpf->setText(cpf);
    pcPaginas->setCurrentWidget(tsInicio);
    edCpf->setFocus();
}
