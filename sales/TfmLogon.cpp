/*
 * Identifies the till operator by code and password, by bar code or by fingerprint, and fills
 * SessaoVenda.FuncLogon. ValidaCodigo opens the user's record in DMDados->qrSenha; the record
 * stays open while the password is typed, and ConfirmaLogon copies it and closes it. Checks hang
 * on focus: leaving the code edit validates the user, leaving the password edit compares the
 * password. Fecha ends the dialog and sets terminando_, which keeps the focus handlers quiet from
 * then on. A successful logon returns mrCancel, while abandoning returns mrNo with
 * SessaoVenda.iAbort set to 1.
 */
#include "sales/TfmLogon.h"

#include "core/Autorizacao.h"
#include "core/AutorizacaoDigital.h"
#include "core/AutorizacaoFoco.h"
#include "core/AutorizacaoTentativas.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TServicosConfiguracao.h"
#include "core/TUsuario.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// This user code passes ValidaCodigo without the till right and while marked as on leave.
constexpr int UsuarioMestre = 1000;
// The right a supervisor needs to open the terminal settings before anyone logged on.
const QString DireitoConfiguracao = QStringLiteral("CHK_ROT_FISCAIS");

// The database flags hold "T" for yes; any other content counts as no.
bool Sim(const TCampoBanco& campo)
{
    return campo.AsString() == QLatin1String("T");
}

} // namespace

TfmLogon::TfmLogon(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fmLogon"));
    setWindowTitle(QStringLiteral("Logon"));
    setFixedSize(600, 260);
    setStyleSheet(QStringLiteral("TfmLogon { background: white; border: 1px solid #3a3a3a; }"));
    const QString tema = CorWindows(VersaoSistema.Color).name(QColor::HexRgb);

    pnCabecalho = new QFrame(this);
    pnCabecalho->setObjectName(QStringLiteral("pnCabecalho"));
    pnCabecalho->setGeometry(0, 0, 600, 50);
    pnCabecalho->setStyleSheet(QStringLiteral("background: %1;").arg(tema));
    lbTitulo = new QLabel(QStringLiteral("Norva - Logon do Operador"), pnCabecalho);
    QFont titulo = lbTitulo->font();
    titulo.setPixelSize(20);
    titulo.setBold(true);
    lbTitulo->setFont(titulo);
    lbTitulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbTitulo->move(16, 12);
    lbTitulo->adjustSize();

    QFont campo = font();
    campo.setPixelSize(18);
    auto rotulo = [this, &campo](const QString& texto, int y) {
        auto* r = new QLabel(texto, this);
        r->setFont(campo);
        r->move(60, y + 4);
        r->adjustSize();
    };
    rotulo(QStringLiteral("Operador:"), 80);
    EdFunCod = new QLineEdit(this);
    EdFunCod->setObjectName(QStringLiteral("EdFunCod"));
    EdFunCod->setMaxLength(8);
    EdFunCod->setFont(campo);
    EdFunCod->setGeometry(180, 80, 180, 32);
    rotulo(QStringLiteral("Senha:"), 128);
    EdFunSen = new QLineEdit(this);
    EdFunSen->setObjectName(QStringLiteral("EdFunSen"));
    EdFunSen->setEchoMode(QLineEdit::Password);
    EdFunSen->setFont(campo);
    EdFunSen->setGeometry(180, 128, 180, 32);
    setTabOrder(EdFunCod, EdFunSen);

    lbUsuario = new QLabel(QStringLiteral("..."), this);
    lbUsuario->setObjectName(QStringLiteral("lbUsuario"));
    lbUsuario->setFont(campo);
    lbUsuario->setStyleSheet(QStringLiteral("color: %1;").arg(tema));
    lbUsuario->setGeometry(60, 180, 480, 30);
    // No hint derived from a stored password is ever shown.
    lbDica = new QLabel(this);
    lbDica->setObjectName(QStringLiteral("lbDica"));
    lbDica->setGeometry(60, 215, 480, 24);
    lbDica->hide();

    btBio = new QToolButton(this);
    btBio->setObjectName(QStringLiteral("btBio"));
    btBio->setText(QStringLiteral("F8\nDigital"));
    // Without focus of its own, a click on the button does not take it from the edits and so does
    // not set off their exit checks.
    btBio->setFocusPolicy(Qt::NoFocus);
    btBio->setGeometry(440, 80, 110, 80);
    connect(btBio, &QToolButton::clicked, this, &TfmLogon::btBioClick);
    lbNotBio = new QLabel(QStringLiteral("!"), this);
    lbNotBio->setObjectName(QStringLiteral("lbNotBio"));
    lbNotBio->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 28px;"));
    lbNotBio->setGeometry(405, 95, 24, 40);
    lbNotBio->hide();

    // Placed outside the visible area; it gives the focus somewhere to go when Enter is pressed in
    // the password edit, which triggers EdFunSenExit.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(-200, 0, 20, 20);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfmLogon::Timer1Timer);

    // Each edit gets its enter, exit and key handlers here. FormKeyDown comes first, and the
    // edit's own key handler runs only if the form did not use the key.
    auto* foco = new TFocoDialogo(this);
    foco->Registra(
        EdFunCod, [this] { EdFunCodEnter(); }, [this] { EdFunCodExit(); },
        [this](QKeyEvent& tecla) { return FormKeyDown(tecla) || EdFunCodKeyPress(tecla); });
    foco->Registra(
        EdFunSen, [this] { EdFunSenEnter(); }, [this] { EdFunSenExit(); },
        [this](QKeyEvent& tecla) { return FormKeyDown(tecla) || EdFunSenKeyPress(tecla); });
    foco->Registra(Edit1, nullptr, nullptr, [this](QKeyEvent& tecla) { return FormKeyDown(tecla); });

    // FormCreate
    GaranteOperadorLogon().Clear();
    // The code cannot be typed in this mode, so the operator has to come from the fingerprint
    // reader.
    if (ParametrosSistema.SoBioFun)
        EdFunCod->setReadOnly(true);
    if (ParametrosSistema.OcultaLogon)
        EdFunCod->setEchoMode(QLineEdit::Password);
    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

// Returns E for refused, S when the password is still needed and L when the logon may be
// completed. After S or L qrSenha stays open on the user's record for the next step; after E
// Recusa has closed it and told the operator. A valor of 1 means the person was already identified
// by fingerprint, so no password is asked.
QChar TfmLogon::ValidaCodigo(const QString& texto, int valor)
{
    TConsultaBanco* q = DMDados->qrSenha;
    if (!DMDados->AbreSenhaUsuario(texto)) {
        Recusa(QString::fromUtf8("Usuário não cadastrado!"), QString::fromUtf8("usuário não cadastrado"));
        return QLatin1Char('E');
    }
    lbUsuario->setText(q->FieldByName(QStringLiteral("NOME")).AsString());
    const int codigo = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    const QString usuario = QStringLiteral("usuário ") + QString::number(codigo);
    if (!Sim(q->FieldByName(QStringLiteral("CHK_CAIXA"))) && codigo != UsuarioMestre) {
        Recusa(QStringLiteral("Acesso Negado!"), usuario + QStringLiteral(" sem direito ao caixa"));
        return QLatin1Char('E');
    }
    // An employee on leave does not operate the till (the master user has no leave).
    if (DMDados->UsuarioAfastado() && codigo != UsuarioMestre) {
        Recusa(QStringLiteral("Acesso Negado!"), usuario + QStringLiteral(" afastado"));
        return QLatin1Char('E');
    }
    // A bar code stands in for the password only when all eight characters match the stored one:
    // "00001234" equal to CODIGO_BARRAS gives L, while the short code "12" gives S.
    if (texto.size() == 8 && ParametrosSistema.LogonBarras
        && texto == q->FieldByName(QStringLiteral("CODIGO_BARRAS")).AsString())
        return QLatin1Char('L');
    return valor == 1 ? QLatin1Char('L') : QLatin1Char('S');
}

// The query is closed before the focus moves, because leaving the password edit runs EdFunSenExit,
// which does nothing without an open record.
void TfmLogon::Recusa(const QString& mensagem, const QString& motivo)
{
    DMDados->qrSenha->Close();
    MensagemEnter(mensagem);
    EdFunCod->clear();
    EdFunCod->setFocus();
    TentativasLogon().RegistraFalha(motivo, this);
}

// Needs qrSenha open on the accepted user, so the fields are copied before the query is closed.
void TfmLogon::ConfirmaLogon()
{
    TConsultaBanco* q = DMDados->qrSenha;
    TUsuario* usuario = SessaoVenda.FuncLogon;
    usuario->Codigo = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    usuario->Nome = q->FieldByName(QStringLiteral("NOME")).AsString();
    // The password stays in the database: nothing after the check needs it.
    usuario->Senha.clear();
    usuario->CodBarras = q->FieldByName(QStringLiteral("CODIGO_BARRAS")).AsString();
    usuario->Caixa = Sim(q->FieldByName(QStringLiteral("CHK_CAIXA")));
    usuario->Sangrias = Sim(q->FieldByName(QStringLiteral("CHK_SANGRIAS")));
    usuario->ExclusaoItens = Sim(q->FieldByName(QStringLiteral("CHK_EXCLUIR_ITEM")));
    q->Close();
    TentativasLogon().RegistraSucesso();
    GravaLog(QStringLiteral("Logon: operador ") + QString::number(usuario->Codigo));
}

void TfmLogon::Fecha(int resultado)
{
    // Set before anything else: closing moves the focus, and the exit handlers would otherwise
    // validate again or pull the focus back.
    terminando_ = true;
    Timer1->stop();
    EdFunSen->clear();
    done(resultado);
}

// A reading that returns false ends silently. One that completes without a known person gives an
// id of zero or less and shows the red mark, which the callback passed to the reading hides again.
void TfmLogon::IdentificaDigital()
{
    if (!ParametrosSistema.Biometria) {
        MensagemEsc(QString::fromUtf8("Biometria digital não habilitada!"));
        return;
    }
    int id = 0;
    if (!LeIdentificacaoDigital(1, id, [this] { lbNotBio->hide(); }))
        return;
    if (id <= 0) {
        lbNotBio->show();
        return;
    }
    // With valor 1 the answer is L or E, so there is no password step to handle; a refusal has
    // already been reported.
    if (ValidaCodigo(QString::number(id), 1) == QLatin1Char('L')) {
        ConfirmaLogon();
        Fecha(mrCancel);
    }
}

void TfmLogon::Timer1Timer()
{
    // The timer repeats every 100 ms, so it is stopped first to keep a second reading from
    // starting while this one waits.
    Timer1->stop();
    IdentificaDigital();
}

void TfmLogon::EdFunCodEnter()
{
    lbUsuario->setText(QStringLiteral("..."));
    lbDica->hide();
}

// Returns true when the key was used up. Esc counts as used even if the operator decides to stay,
// so it goes no further.
bool TfmLogon::EdFunCodKeyPress(QKeyEvent& tecla)
{
    if (tecla.key() == Qt::Key_Escape) {
        const int padrao = ParametrosSistema.SairNaoPadrao ? 1 : 0;
        if (MensagemSat(QStringLiteral("Abandonar o Caixa?"), 0, 1, padrao, 0, 0) == mrYes) {
            SessaoVenda.FuncLogon->Clear();
            SessaoVenda.iAbort = 1;
            Fecha(mrNo);
        }
        return true;
    }
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        // Enter only moves the focus; the check itself happens in EdFunCodExit, the same as when
        // leaving with Tab.
        EdFunSen->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// A blank code brings the focus back, so the operator cannot go past it. S leads to the password
// and L finishes at once; for E Recusa has already returned the focus to the code.
void TfmLogon::EdFunCodExit()
{
    if (terminando_)
        return;
    if (EdFunCod->text().isEmpty()) {
        EdFunCod->setFocus();
        return;
    }
    const QChar resultado = ValidaCodigo(EdFunCod->text(), 0);
    if (resultado == QLatin1Char('L')) {
        ConfirmaLogon();
        Fecha(mrCancel);
    } else if (resultado == QLatin1Char('S')) {
        EdFunSen->setFocus();
    }
}

void TfmLogon::EdFunSenEnter()
{
    if (terminando_)
        return;
    // Normally the record is still open from EdFunCodExit. If it is not, the code is validated
    // again, since there would be no stored password to compare with.
    if (!DMDados->qrSenha->Active() && ValidaCodigo(EdFunCod->text(), 0) == QLatin1Char('E')) {
        EdFunCod->setFocus();
        return;
    }
    EdFunSen->clear();
}

bool TfmLogon::EdFunSenKeyPress(QKeyEvent& tecla)
{
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        Edit1->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// Runs on leaving the password edit. Without an open record there is nothing to compare, as after
// a refusal, and it returns.
void TfmLogon::EdFunSenExit()
{
    TConsultaBanco* q = DMDados->qrSenha;
    if (terminando_ || !q->Active())
        return;
    // Compared exactly with what the back office stored; the typed text is not kept.
    const bool confere = EdFunSen->text() == q->FieldByName(QStringLiteral("SENHA")).AsString();
    EdFunSen->clear();
    if (confere) {
        ConfirmaLogon();
        Fecha(mrCancel);
        return;
    }
    // Read before the query is closed, because the failure record below needs the user's code.
    const int codigo = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    MensagemEsc(QString::fromUtf8("Senha Inválida !"));
    EdFunCod->clear();
    lbUsuario->setText(QStringLiteral("..."));
    q->Close();
    EdFunCod->setFocus();
    TentativasLogon().RegistraFalha(
        QStringLiteral("usuário ") + QString::number(codigo) + QStringLiteral(": senha inválida"), this);
}

void TfmLogon::btBioClick()
{
    // F8 works through click(), which a disabled button ignores, so neither key nor mouse can
    // start a second reading during this one.
    btBio->setEnabled(false);
    IdentificaDigital();
    btBio->setEnabled(true);
}

// Takes an identification delivered from outside the dialog's own reading; one that arrives after
// the dialog has begun to end is dropped.
void TfmLogon::VorelFinger1Identify(int identificacao)
{
    if (!terminando_ && ValidaCodigo(QString::number(identificacao), 1) == QLatin1Char('L')) {
        ConfirmaLogon();
        Fecha(mrCancel);
    }
}

bool TfmLogon::FormKeyDown(QKeyEvent& tecla)
{
    // Cleared on each key that arrives here, so the refusal in closeEvent lasts only from Alt+F4
    // to the next key.
    IsNotFecha = false;
    if (tecla.key() == Qt::Key_F4 && (tecla.modifiers() & Qt::AltModifier)) {
        IsNotFecha = true;
        return true;
    }
    if (tecla.key() == Qt::Key_F8) {
        btBio->click();
        return true;
    }
    if (tecla.key() == Qt::Key_F12) {
        // Nobody is logged on yet: the settings open only for a supervisor with the right.
        if (AutorizaPermissao(DireitoConfiguracao)) {
            if (ServicosConfiguracao().Ativo())
                ServicosConfiguracao().MostraConfiguracao(QString::fromUtf8("Atualização"));
            else
                GravaLog(QString::fromUtf8("Configurações do sistema indisponíveis"));
        }
        return true;
    }
    return false;
}

// mostrou tells a real run of the window from an answer given in its place; the latter is played
// through the same handlers by Roteiro. Afterwards FormAtiva becomes the parent widget, which is
// null for a dialog without one.
int TfmLogon::Mostra()
{
    QWidget* anterior = parentWidget();
    SessaoVenda.FormAtiva = this;
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmLogon");
    pedido.Titulo = windowTitle();
    pedido.Texto = lbTitulo->text();
    bool mostrou = false;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        mostrou = true;
        return TRespostaOperador { exec(), QString() };
    });
    const int resultado = mostrou ? resposta.Resultado : Roteiro(resposta);
    SessaoVenda.FormAtiva = anterior;
    return resultado;
}

// Valor holds codes and passwords on alternate lines: "12\nabc\n15\nxyz" tries user 12 and, if
// refused, user 15. A result of mrCancel skips the typing and goes straight to the question to
// abandon.
int TfmLogon::Roteiro(const TRespostaOperador& resposta)
{
    if (resposta.Resultado != mrCancel) {
        const QStringList linhas = resposta.Valor.split(QLatin1Char('\n'));
        for (int i = 0; i < linhas.size() && !terminando_; i += 2) {
            EdFunCodEnter();
            if (!EdFunCod->isReadOnly())
                EdFunCod->setText(linhas.at(i));
            EdFunCodExit();
            // An open record means the code was accepted and its password is awaited; after a
            // refusal the pair's password line is skipped.
            if (!terminando_ && DMDados->qrSenha->Active()) {
                EdFunSenEnter();
                EdFunSen->setText(linhas.value(i + 1));
                EdFunSenExit();
            }
        }
    }
    if (!terminando_) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        EdFunCodKeyPress(esc);
    }
    // An operator who does not abandon and has nothing more to type leaves the till all the same.
    if (!terminando_) {
        SessaoVenda.FuncLogon->Clear();
        SessaoVenda.iAbort = 1;
        Fecha(mrNo);
    }
    // Set by done() inside Fecha, which has run by this point on every path.
    return result();
}

void TfmLogon::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The dialog can be shown more than once, but the first focus and the automatic reading belong
    // to the first time only.
    if (ativado_)
        return;
    ativado_ = true;
    EdFunCod->setFocus();
    if (ParametrosSistema.SoBioFun || ParametrosSistema.SoBioIni)
        Timer1->start();
}

// QDialog's own handling is not called, so its default meaning for Esc and Enter does not apply;
// unused keys are passed on as ignored.
void TfmLogon::keyPressEvent(QKeyEvent* evento)
{
    if (!FormKeyDown(*evento))
        evento->ignore();
}

void TfmLogon::closeEvent(QCloseEvent* evento)
{
    // Only the dialog's own endings close it; Alt+F4 and other close requests do not.
    if (!terminando_ || IsNotFecha)
        evento->ignore();
}

// QDialog's version would end the dialog with its rejected result; Fecha calls done() directly and
// so does not depend on this method.
void TfmLogon::reject()
{
    // Esc belongs to the code edit (the question to abandon the till).
}
