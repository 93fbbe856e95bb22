/*
 * Identifies a user by typed code, badge or fingerprint and asks for the password when the code
 * alone is not enough. Focus drives the check: leaving the code edit opens the user's row through
 * the derived dialog, and leaving the password edit compares it with that row, so the query must
 * stay open between the two. The outcome goes into the shared EstadoAutorizacao, where the derived
 * dialog finds it when it records the attempt. The endings pass through Termina, whose flag keeps
 * late focus events from starting another check.
 */
#include "core/TfmAutorizacao.h"

#include "core/Autorizacao.h"
#include "core/AutorizacaoDigital.h"
#include "core/AutorizacaoFoco.h"
#include "core/AutorizacaoTentativas.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TUsuario.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

bool AltF4(const QKeyEvent* evento)
{
    return evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier);
}

QLabel* Rotulo(const QString& texto, int x, int y, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->move(x, y);
    rotulo->adjustSize();
    return rotulo;
}

} // namespace

TfmAutorizacao::TfmAutorizacao(const QString& nome, const QString& titulo, const QString& codigo, const QString& senha,
    bool somenteDigital, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , somenteDigital_(somenteDigital)
{
    setObjectName(nome);
    setWindowTitle(
        QString::fromUtf8(nome == QLatin1String("fmAutorizaCli") ? "Autorização do Cliente" : "Autorização"));
    setFixedSize(440, 155);
    setWindowOpacity(247 / 255.0);
    setStyleSheet(QStringLiteral("TfmAutorizacao { background: white; border: 1px solid #3a3a3a; }"));

    shTitulo = new QFrame(this);
    shTitulo->setObjectName(QStringLiteral("shTitulo"));
    shTitulo->setGeometry(0, 0, 440, 30);
    shTitulo->setStyleSheet(
        QStringLiteral("background: %1;").arg(CorWindows(VersaoSistema.Color).name(QColor::HexRgb)));
    lbTitulo = new QLabel(titulo, shTitulo);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrito = lbTitulo->font();
    negrito.setBold(true);
    lbTitulo->setFont(negrito);
    lbTitulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbTitulo->move(10, 6);
    lbTitulo->adjustSize();

    Rotulo(QString::fromUtf8("Código:"), 20, 48, this);
    codigo_ = new QLineEdit(this);
    codigo_->setObjectName(codigo);
    codigo_->setMaxLength(8);
    codigo_->setGeometry(90, 44, 130, 26);
    Rotulo(QStringLiteral("Senha:"), 20, 84, this);
    senha_ = new QLineEdit(this);
    senha_->setObjectName(senha);
    senha_->setEchoMode(QLineEdit::Password);
    senha_->setGeometry(90, 80, 130, 26);
    setTabOrder(codigo_, senha_);

    lbUsuario = new QLabel(this);
    lbUsuario->setObjectName(QStringLiteral("lbUsuario"));
    lbUsuario->setGeometry(20, 118, 300, 22);

    btBio = new QToolButton(this);
    btBio->setObjectName(QStringLiteral("btBio"));
    // The key and what it is for, as on the logon window.
    btBio->setText(QStringLiteral("F8\nDigital"));
    btBio->setFocusPolicy(Qt::NoFocus);
    btBio->setGeometry(360, 44, 60, 62);
    connect(btBio, &QToolButton::clicked, this, &TfmAutorizacao::btBioClick);
    lbNotBio = new QLabel(QStringLiteral("?"), this);
    lbNotBio->setObjectName(QStringLiteral("lbNotBio"));
    lbNotBio->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 20px;"));
    lbNotBio->setGeometry(330, 60, 20, 30);
    lbNotBio->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        IdentificaDigital();
    });

    // Drops the code left by an earlier dialog, so that it cannot be taken for this one's
    // authorizer.
    EstadoAutorizacao.CodigoAutorizador = 0;
    if (somenteDigital_)
        codigo_->setReadOnly(true);
    if (ParametrosSistema.OcultaLogon)
        codigo_->setEchoMode(QLineEdit::Password);
    // Each edit is registered with its enter and exit steps and a key handler that names the other
    // edit, so Enter moves back and forth between the two.
    auto* foco = new TFocoDialogo(this);
    foco->Registra(
        codigo_, [this] { CodigoEnter(); }, [this] { CodigoExit(); },
        [this](QKeyEvent& tecla) { return TeclaEdicao(tecla, senha_); });
    foco->Registra(
        senha_, [this] { SenhaEnter(); }, [this] { SenhaExit(); },
        [this](QKeyEvent& tecla) { return TeclaEdicao(tecla, codigo_); });
}

TfmAutorizacao::~TfmAutorizacao()
{
    // The expected user holds for one dialog only; left set, it would lock the code edit of the
    // next one.
    EstadoAutorizacao.CodigoEsperado = 0;
}

int TfmAutorizacao::CodigoLogado() const
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

// Recusado leaves the query closed and the outcome set. Senha and Autorizado leave it open,
// because SenhaExit and Concede still read the row.
TfmAutorizacao::TVerificacao TfmAutorizacao::VerificaUsuario(const QString& texto, bool porDigital)
{
    if (!AbreConsulta(texto)) {
        // An outcome of its own, so that the record never repeats the one of the last attempt.
        Recusa(QString::fromUtf8("Usuário não cadastrado!"), QStringLiteral("NC"));
        return TVerificacao::Recusado;
    }
    TConsultaBanco* q = Consulta();
    lbUsuario->setText(q->FieldByName(QStringLiteral("NOME")).AsString());
    // Stored before the dialog's own rules run, so that Recusa can name the user in the failed
    // attempt.
    EstadoAutorizacao.CodigoAutorizador = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    if (!AceitaUsuario())
        return TVerificacao::Recusado;
    // Eight characters, the most the code edit takes, may be a badge. With LogonBarras on and the
    // text equal to CODIGO_BARRAS, the user passes without a password; a typed code such as 1234
    // goes on to the password.
    if (texto.size() == 8 && ParametrosSistema.LogonBarras
        && texto == q->FieldByName(QStringLiteral("CODIGO_BARRAS")).AsString()) {
        EstadoAutorizacao.Situacao = QStringLiteral("AR");
        return TVerificacao::Autorizado;
    }
    if (!porDigital) {
        senha_->setFocus();
        return TVerificacao::Senha;
    }
    // Without an expected user, the finger of an accepted user is enough. Otherwise it must match
    // the code that CodigoEnter put in the edit: with 25 expected, the finger of user 31 ends as
    // NB.
    if (EstadoAutorizacao.CodigoEsperado == 0 || EstadoAutorizacao.CodigoAutorizador == codigo_->text().toInt()) {
        EstadoAutorizacao.Situacao = QStringLiteral("AB");
        return TVerificacao::Autorizado;
    }
    // Unlike Recusa, this refusal shows no message and leaves the code edit as it is, since it
    // holds the expected code.
    EstadoAutorizacao.Situacao = QStringLiteral("NB");
    EstadoAutorizacao.CodigoAutorizador = 0;
    Consulta()->Close();
    Tentativas().RegistraFalha(QStringLiteral("digital de outro usuário"), this);
    return TVerificacao::Recusado;
}

void TfmAutorizacao::Recusa(const QString& mensagem, const QString& situacao)
{
    // Read before it is zeroed below, for the text of the failed attempt: code 25 gives "usuário
    // 25: Acesso Negado!", and 0 gives the message alone.
    const int codigo = EstadoAutorizacao.CodigoAutorizador;
    EstadoAutorizacao.Situacao = situacao;
    EstadoAutorizacao.CodigoAutorizador = 0;
    // Closed before the message and the focus change, so that a SenhaExit they raise stops at its
    // Active test.
    Consulta()->Close();
    MensagemEnter(mensagem);
    codigo_->clear();
    codigo_->setFocus();
    Tentativas().RegistraFalha(
        codigo > 0 ? QStringLiteral("usuário ") + QString::number(codigo) + QStringLiteral(": ") + mensagem : mensagem,
        this);
}

void TfmAutorizacao::Concede()
{
    // The code must be read before the query closes, and Registra must come after both, as it
    // takes the code and the outcome from EstadoAutorizacao.
    EstadoAutorizacao.CodigoAutorizador = Consulta()->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    Consulta()->Close();
    Tentativas().RegistraSucesso();
    Registra();
    codigo_->setFocus();
    Termina(mrYes);
}

void TfmAutorizacao::Termina(int resultado)
{
    // Set before anything else, because closing the window takes the focus from an edit and the
    // exit handlers test this flag. It is never set back, so one dialog object gives one answer.
    terminando_ = true;
    senha_->clear();
    Consulta()->Close();
    done(resultado);
}

// Giving up returns mrNo, as a refused code does; the outcome D is what tells them apart.
void TfmAutorizacao::Desiste()
{
    EstadoAutorizacao.CodigoAutorizador = 0;
    EstadoAutorizacao.Situacao = QStringLiteral("D");
    Registra();
    Termina(mrNo);
}

void TfmAutorizacao::CodigoEnter()
{
    // An expected user fills and locks the code edit and sends the focus on to the password.
    // Leaving the code edit then runs CodigoExit on that code, as if it had been typed.
    if (EstadoAutorizacao.CodigoEsperado > 0) {
        codigo_->setText(QString::number(EstadoAutorizacao.CodigoEsperado));
        codigo_->setReadOnly(true);
        senha_->setFocus();
    } else {
        codigo_->setReadOnly(somenteDigital_);
    }
}

void TfmAutorizacao::CodigoExit()
{
    if (terminando_)
        return;
    // An empty code takes the focus back, so the password cannot be reached without a user.
    if (codigo_->text().isEmpty()) {
        codigo_->setFocus();
        return;
    }
    // A refused code is recorded and ends the dialog, whereas a wrong password in SenhaExit leaves
    // it open for another try. For Senha nothing remains to do, as VerificaUsuario has already
    // moved the focus.
    switch (VerificaUsuario(codigo_->text(), false)) {
    case TVerificacao::Recusado:
        Registra();
        Termina(mrNo);
        break;
    case TVerificacao::Autorizado:
        Concede();
        break;
    case TVerificacao::Senha:
        break;
    }
}

void TfmAutorizacao::SenhaEnter()
{
    senha_->clear();
}

void TfmAutorizacao::SenhaExit()
{
    // A closed query means that no user is waiting for a password, for example after a refusal.
    if (terminando_ || !Consulta()->Active())
        return;
    // The typed password is compared with what the back office stored and never kept.
    const bool confere = senha_->text() == Consulta()->FieldByName(QStringLiteral("SENHA")).AsString();
    senha_->clear();
    if (confere) {
        EstadoAutorizacao.Situacao = QStringLiteral("AS");
        Concede();
        return;
    }
    // Kept in a local because the query is closed and CodigoAutorizador zeroed before the attempt
    // is reported.
    const int codigo = Consulta()->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    EstadoAutorizacao.Situacao = QStringLiteral("NS");
    EstadoAutorizacao.CodigoAutorizador = 0;
    Consulta()->Close();
    MensagemEsc(QString::fromUtf8("Senha Inválida !"));
    Registra();
    codigo_->clear();
    codigo_->setFocus();
    Tentativas().RegistraFalha(
        QStringLiteral("usuário ") + QString::number(codigo) + QStringLiteral(": senha inválida"), this);
}

void TfmAutorizacao::IdentificaDigital()
{
    if (!ParametrosSistema.Biometria) {
        MensagemEsc(QString::fromUtf8("Biometria digital não habilitada!"));
        return;
    }
    int id = 0;
    if (!LeIdentificacaoDigital(ContextoDigital(), id, [this] { lbNotBio->hide(); }))
        return;
    // A capture that ends with an id of 0 or less shows the red question mark and starts no check;
    // the callback above hides the mark again.
    if (id <= 0) {
        lbNotBio->show();
        return;
    }
    VorelFinger1Identify(id);
}

// A finger reported after the dialog has ended is ignored. Refusals need nothing more here, since
// VerificaUsuario has handled them, and it never answers Senha for a fingerprint.
void TfmAutorizacao::VorelFinger1Identify(int id)
{
    if (id > 0 && !terminando_ && VerificaUsuario(QString::number(id), true) == TVerificacao::Autorizado)
        Concede();
}

void TfmAutorizacao::btBioClick()
{
    // While the button is disabled, neither a click nor F8, which clicks this same button, starts
    // a second capture.
    btBio->setEnabled(false);
    IdentificaDigital();
    btBio->setEnabled(true);
}

// Calls the enter and exit steps by hand, in the order the focus would raise them, because the
// dialog is not shown. The value "25\nabc" gives code 25 and password abc; a missing line counts
// as empty text.
int TfmAutorizacao::Roteiro(const TRespostaOperador& resposta)
{
    if (resposta.Resultado == mrCancel || resposta.Resultado == mrNo) {
        Desiste();
        return result();
    }
    const QStringList linhas = resposta.Valor.split(QLatin1Char('\n'));
    CodigoEnter();
    // A locked edit keeps what CodigoEnter left in it, so an expected code is not overwritten by
    // the answer.
    if (!codigo_->isReadOnly())
        codigo_->setText(linhas.value(0));
    CodigoExit();
    if (!terminando_ && Consulta()->Active()) {
        SenhaEnter();
        senha_->setText(linhas.value(1));
        SenhaExit();
    }
    // Covers the cases that leave the dialog open, such as an empty code or a wrong password; the
    // latter has the outcome NS first and then D.
    if (!terminando_)
        Desiste();
    return result();
}

bool TfmAutorizacao::TeclaEdicao(QKeyEvent& tecla, QLineEdit* outra)
{
    // An event still not accepted after this call was neither F8 nor Alt+F4, so Esc and Enter are
    // tried next. Alt+F4 counts as handled even where it does not close the dialog.
    keyPressEvent(&tecla);
    if (tecla.isAccepted())
        return true;
    if (tecla.key() == Qt::Key_Escape) {
        Desiste();
        return true;
    }
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        // Moving the focus is what runs the check, through the exit step of the edit being left.
        outra->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void TfmAutorizacao::keyPressEvent(QKeyEvent* evento)
{
    // The form sees the keys first: F8 reads a finger; Alt+F4 closes only the dialogs that allow it.
    if (evento->key() == Qt::Key_F8) {
        btBio->click();
        evento->accept();
    } else if (AltF4(evento)) {
        if (FechaComAltF4())
            reject();
        evento->accept();
    } else {
        evento->ignore();
    }
}

void TfmAutorizacao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A dialog can be shown more than once; clearing the edits and starting the capture belong to
    // the first time only.
    if (ativado_)
        return;
    ativado_ = true;
    codigo_->clear();
    senha_->clear();
    // The capture waits for the timer's 100 ms, so that this event can finish and the window can
    // be drawn first.
    if (somenteDigital_ || ParametrosSistema.SoBioIni)
        Timer1->start();
}

void TfmAutorizacao::reject()
{
    // Esc is the edits' own; a close request ends only the dialogs that Alt+F4 closes.
    if (FechaComAltF4())
        Termina(mrCancel);
}
