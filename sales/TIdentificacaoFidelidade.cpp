/*
 * Fills the customer boxes of a sale from three sources: a Fidelimax lookup, a fingerprint reader
 * and the pinpad. The widgets belong to the form and are reached through campos_. Each lookup
 * leaves flags in shared records, ConsumidorFidelidade or ServidorBiometria, and the matching
 * Confirma method reads them later to decide between enrolling, updating and doing nothing, so the
 * lookup has to come first. The pinpad capture runs on the GUI thread, handed over by a helper
 * thread that waits for it.
 */
#include "sales/TIdentificacaoFidelidade.h"

#include "core/ArquivosIni.h"
#include "core/ErroIgnorado.h"
#include "core/FerramentasTexto.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/Tmax_consumidor.h"
#include "core/Tmax_resposta.h"
#include "payments/Fidelimax.h"
#include "payments/TDMPagamentos.h"
#include "payments/TfmOptin.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TRecursosIdentificacao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

namespace {

// Also the mark for no gender given: ConfirmaFidelimax sends an empty text in its place.
const QString SemGenero = QStringLiteral("Não Informar");

// Only the first letter counts, in either case: "f" and "Feminino" give the same result, and an
// empty or other text falls to SemGenero.
QString Genero(const QString& sexo)
{
    if (sexo.startsWith(QLatin1Char('F'), Qt::CaseInsensitive))
        return QStringLiteral("Feminino");
    if (sexo.startsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        return QStringLiteral("Masculino");
    return SemGenero;
}

// The birth date of the box; an invalid date when it holds the empty date.
QDate Nascimento(const QDateEdit* data)
{
    // The box cannot be blank, so its minimum date stands for no date; a null box gives the same
    // invalid date.
    return data && data->date() > data->minimumDate() ? data->date() : QDate();
}

} // namespace

// The reader's callbacks hold this object, which is why the destructor has to take them back. The
// timer is only configured here; a pinpad capture starts it.
TIdentificacaoFidelidade::TIdentificacaoFidelidade(const TCamposIdentificacao& campos)
    : campos_(campos)
    , receptor_(std::make_unique<QObject>())
{
    tmPinpad.setInterval(1000);
    connect(&tmPinpad, &QTimer::timeout, this, [this] { tmPinpadTimer(); });
    RecursosIdentificacao().DefineRespostasLeitor(
        [this](int id, int qualidade) { IdentificacaoDigital(id, qualidade); },
        [this](const QString& texto) { MensagemLeitor(texto); });
}

// The order matters. The callbacks go first, so the reader cannot call an object being destroyed.
// The receptor goes before the wait for the thread: waiting first would block the GUI thread while
// the helper waits for that same thread, and neither would end.
TIdentificacaoFidelidade::~TIdentificacaoFidelidade()
{
    RecursosIdentificacao().DefineRespostasLeitor(nullptr, nullptr);
    tmPinpad.stop();
    // The receptor's pending hand-over goes with it, which releases a thread still waiting for it.
    receptor_.reset();
    if (thread_)
        LiberaThread();
}

void TIdentificacaoFidelidade::Prepara()
{
    if (!ParametrosSistema.AtivaFideliMax) {
        campos_.pnFidelidade->hide();
        campos_.pnMax->hide();
        return;
    }
    campos_.pnFidelidade->show();
    campos_.pnMax->show();
    // The ini file is read only while the key type is still empty; a missing entry leaves it
    // empty, to be read again next time.
    if (ConsumidorFidelidade.TipoDocumento.isEmpty())
        ConsumidorFidelidade.TipoDocumento = LeIni(PastaPrograma() + QStringLiteral("Norva.ini"),
            QStringLiteral("FIDELIMAX"), QStringLiteral("Tipochave"), QString());
    // T asks for a phone and C for a CPF; with another value the label and the mask stay as they
    // are.
    if (ConsumidorFidelidade.TipoDocumento == QLatin1String("T")) {
        campos_.LabelChaveMax->setText(QStringLiteral("Telefone:"));
        campos_.edFidelimax->setInputMask(QStringLiteral("(99)9-9999-9999"));
    } else if (ConsumidorFidelidade.TipoDocumento == QLatin1String("C")) {
        campos_.LabelChaveMax->setText(QStringLiteral("CPF:"));
        campos_.edFidelimax->setInputMask(QStringLiteral("999.999.999-99"));
    }
    campos_.edFidelimax->setFocus();
}

// Returns true when the key was used here. Enter only moves to the button, so the lookup waits for
// its click; Escape gives up the lookup and goes on to the document box.
bool TIdentificacaoFidelidade::edFidelimaxTecla(int tecla)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        campos_.btMax->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        campos_.edFidelimax->clear();
        campos_.pnMax->hide();
        campos_.edCnpj->setFocus();
        return true;
    }
    return false;
}

// Code 100 fills the form and 103 prepares an enrolment. Another code keeps the panel open for a
// new try, while no answer at all closes it so that the customer can be typed by hand.
void TIdentificacaoFidelidade::btMaxClick()
{
    // The record and the boxes are emptied before the query, so a lookup that finds nobody cannot
    // leave the previous customer's data behind.
    LimpaConsumidor();
    campos_.edRazao->clear();
    campos_.edEnd->clear();
    campos_.edTelefone->clear();
    campos_.edNasc->setDate(campos_.edNasc->minimumDate());
    campos_.cbGenero->setCurrentText(SemGenero);
    // The mask's punctuation is dropped; a complete entry leaves eleven digits under either mask.
    const QString chave = SoNumeros(campos_.edFidelimax->text());
    ConsumidorFidelidade.Cupom = SessaoVenda.iNota;
    ConsumidorFidelidade.DocumentoChave = chave;
    ConsumidorFidelidade.Funcao = QStringLiteral("D");
    Tmax_consumidor consumidor;
    const bool respondeu = Max_RetornaDadosCliente(chave, consumidor);
    if (respondeu && consumidor.CodigoResposta == 100) {
        campos_.edCnpj->setText(consumidor.cpf);
        campos_.edRazao->setText(consumidor.nome);
        campos_.edEnd->setText(consumidor.email);
        campos_.edTelefone->setText(consumidor.telefone);
        QDateTime nascimento;
        try {
            nascimento = IsoParaData(consumidor.data_nascimento);
            campos_.edNasc->setDate(nascimento.date());
        } catch (const std::exception&) {
            // A birth date in another form than ISO leaves the field as it was: the rest of the form is filled.
            nascimento = QDateTime();
        }
        campos_.cbGenero->setCurrentText(Genero(consumidor.sexo));
        // This copy is what ConfirmaFidelimax later compares with the boxes to see whether the
        // operator changed something.
        ConsumidorFidelidade.Cpf = consumidor.cpf;
        ConsumidorFidelidade.Nome = consumidor.nome;
        ConsumidorFidelidade.email = consumidor.email;
        ConsumidorFidelidade.Telefone = consumidor.telefone;
        ConsumidorFidelidade.Nacimento = nascimento;
        // Taken from the box and not from the service's value, so that the later comparison is
        // between texts of the same list.
        ConsumidorFidelidade.Genero = campos_.cbGenero->currentText();
        ConsumidorFidelidade.CodResposta = 0;
        ConsumidorFidelidade.Pontuar = true;
        ConsumidorFidelidade.Atualizar = true;
        ConsumidorFidelidade.Cadastrar = false;
    } else if (respondeu && consumidor.CodigoResposta == 103) {
        // Only marks the enrolment, which is sent when the form is confirmed. A phone typed as the
        // key is reused in the phone box.
        ConsumidorFidelidade.Cadastrar = true;
        if (ConsumidorFidelidade.TipoDocumento == QLatin1String("T"))
            campos_.edTelefone->setText(chave);
        MensagemEsc(QString::number(consumidor.CodigoResposta) + QLatin1Char('-') + consumidor.MensagemErro);
    } else if (respondeu) {
        campos_.edFidelimax->setFocus();
        return;
    }
    campos_.pnMax->hide();
    campos_.edCnpj->setFocus();
}

// Digits only, so the callers can rely on the length whatever punctuation the box shows.
QString TIdentificacaoFidelidade::Documento() const
{
    return SoNumeros(campos_.edCnpj->text());
}

// Only a document of eleven digits is checked, so one of fourteen or an empty one passes by. A
// failed check is logged and does not hold up the sale.
void TIdentificacaoFidelidade::ConfirmaOptin()
{
    if (!ParametrosSistema.AtivaDotz || Documento().size() != 11)
        return;
    try {
        if (DMPagamentos->VerificaOptin(Documento()) == 1)
            TfmOptin::Mostra(Documento());
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Dotz: optin não verificado"));
    }
}

// Takes one of two paths, enrolment or update. The first ends with its own return, so a customer
// just enrolled, or refused, is not sent as an update in the same call.
void TIdentificacaoFidelidade::ConfirmaFidelimax()
{
    if (!ParametrosSistema.AtivaFideliMax)
        return;
    const QString documento = Documento();
    const QString nome = campos_.edRazao->text();
    const QString email = campos_.edEnd->text();
    const QString telefone = SoNumeros(campos_.edTelefone->text());
    const QDate data = Nascimento(campos_.edNasc);
    // Sent as the box displays it, or empty when the box holds its minimum date.
    const QString nascimento = data.isValid() ? campos_.edNasc->text() : QString();
    const QString genero = campos_.cbGenero->currentText();
    const QString sexo = genero == SemGenero ? QString() : genero;
    Tmax_resposta resposta;
    // Needs the mark left by the lookup and also a key that was typed there.
    if (ConsumidorFidelidade.Cadastrar && !ConsumidorFidelidade.DocumentoChave.isEmpty()) {
        if (Max_CadastrarConsumidor(resposta, documento, nome, sexo, email, nascimento, telefone)) {
            MensagemEnter(QStringLiteral("Cliente incluído no Fidelimax!"));
            // The flags change places after a success, so confirming again follows the update path
            // instead of enrolling the customer twice.
            ConsumidorFidelidade.Cpf = documento;
            ConsumidorFidelidade.Nome = nome;
            ConsumidorFidelidade.email = email;
            ConsumidorFidelidade.Telefone = telefone;
            ConsumidorFidelidade.Genero = genero;
            ConsumidorFidelidade.CodResposta = 0;
            ConsumidorFidelidade.Pontuar = true;
            ConsumidorFidelidade.Atualizar = true;
            ConsumidorFidelidade.Cadastrar = false;
        } else {
            MensagemEsc(QStringLiteral("Erro ao cadastrar Fidelimax!"));
        }
        return;
    }
    const TConsumidorFidelidade& c = ConsumidorFidelidade;
    // Document and phone are compared by digits, so a difference in punctuation alone is no
    // change. Two missing birth dates are both invalid and compare equal.
    const bool mudou = nome != c.Nome || documento != SoNumeros(c.Cpf) || email != c.email
        || telefone != SoNumeros(c.Telefone) || genero != c.Genero || data != c.Nacimento.date();
    if (!c.Atualizar || !mudou)
        return;
    // Being answered and being accepted are separate: with an answer other than 100 the service's
    // own message is shown, and without an answer a general one.
    const bool completou = Max_AtualizarConsumidor(resposta, documento, nome, sexo, email, nascimento, telefone);
    if (completou && resposta.CodigoResposta == 100)
        MensagemEnter(QStringLiteral("Cliente atualizado no Fidelimax!"));
    else if (completou)
        MensagemEsc(resposta.MensagemErro);
    else
        MensagemEsc(QStringLiteral("Erro ao atualizar Fidelimax!"));
}

// Clears what an earlier reading left, so that the finger of one customer is not saved for the
// next, and only then opens the reader. Painel may be unset and is tested before each call.
void TIdentificacaoFidelidade::EntraPaginaConsumidor()
{
    if (!ParametrosSistema.Biometria)
        return;
    ServidorBiometria.Qualidade = 0;
    ServidorBiometria.IDConsumidor = 0;
    ServidorBiometria.Gravar = false;
    ServidorBiometria.Atualizar = false;
    if (campos_.Painel) {
        campos_.Painel(1, QStringLiteral("[F3]-Endereço/Entrega   [F8]-Biometria/PinPad"));
        campos_.Painel(2, QStringLiteral("Posicione o dedo no leitor"));
    }
    RecursosIdentificacao().AbreLeitor();
}

// Clears the two panel texts only; the reader stays open until FechaLeitor.
void TIdentificacaoFidelidade::SaiPaginaConsumidor()
{
    if (ParametrosSistema.Biometria && campos_.Painel) {
        campos_.Painel(1, QString());
        campos_.Painel(2, QString());
    }
}

void TIdentificacaoFidelidade::FechaLeitor()
{
    if (ParametrosSistema.Biometria)
        RecursosIdentificacao().FechaLeitor();
}

// An Identify above zero is a known finger and loads its customer. Otherwise the quality decides:
// 0 and 2 mark the finger to be saved, while 0 and 0 leave nothing to do.
void TIdentificacaoFidelidade::IdentificacaoDigital(int Identify, int Qualidade)
{
    ServidorBiometria.Qualidade = Qualidade;
    ServidorBiometria.IDConsumidor = Identify;
    ServidorBiometria.Gravar = false;
    ServidorBiometria.Atualizar = false;
    static const char* const textos[] = { "Qualidade BAIXA | Não será gravada!", "Qualidade MEDIA | Será gravada!",
        "Qualidade ALTA | Será gravada!" };
    // The range test protects the index into the three texts; a quality outside 0 to 2 blanks the
    // panel.
    if (campos_.Painel)
        campos_.Painel(2, Qualidade >= 0 && Qualidade <= 2 ? QString::fromUtf8(textos[Qualidade]) : QString());
    if (Identify > 0) {
        QString documento, nome, email;
        // When no customer is found the boxes keep their contents, but the focus still goes to the
        // confirm button.
        if (RecursosIdentificacao().AchaConsumidor(Identify, documento, nome, email)) {
            campos_.edCnpj->setText(documento);
            campos_.edRazao->setText(nome);
            campos_.edEnd->setText(email);
            // Filling the boxes is no change of the operator's.
            ServidorBiometria.Atualizar = false;
        }
        if (campos_.btConfirmar)
            campos_.btConfirmar->setFocus();
    } else if (Qualidade > 0) {
        ServidorBiometria.Gravar = true;
    }
}

// Uses the same panel as the quality text, so the latest of the two is the one seen.
void TIdentificacaoFidelidade::MensagemLeitor(const QString& texto)
{
    if (campos_.Painel)
        campos_.Painel(2, texto);
}

// While a new finger waits to be saved, typing completes that new record and must not be taken for
// a change to an existing one.
void TIdentificacaoFidelidade::DigitouConsumidor()
{
    if (!ServidorBiometria.Gravar)
        ServidorBiometria.Atualizar = true;
}

// Saving a new finger comes before updating, and the finger is stored only if the temporary
// customer record was written.
void TIdentificacaoFidelidade::ConfirmaBiometria()
{
    if (!ParametrosSistema.Biometria)
        return;
    TRecursosIdentificacao& recursos = RecursosIdentificacao();
    if (ServidorBiometria.Gravar) {
        if (recursos.GravaTmpConsumidor(Documento(), campos_.edRazao->text(), campos_.edEnd->text()))
            recursos.GravaDigital();
    } else if (ServidorBiometria.Atualizar) {
        recursos.AtualizaConsumidor(
            ServidorBiometria.IDConsumidor, Documento(), campos_.edEnd->text(), campos_.edRazao->text());
    }
}

void TIdentificacaoFidelidade::CapturaCpfPinpad(const QString& Tipo)
{
    if (!ParametrosSistema.AtivaCpfPinpad)
        return;
    if (capturando_)
        return; // one capture at a time
    // A thread whose capture ended is at most about to end.
    if (thread_)
        LiberaThread();
    // Set before the thread starts, so a second request is refused even if the capture has not
    // begun yet; Captura clears it.
    capturando_ = true;
    LimpaMensagemInterativa();
    tmPinpad.start();
    // The thread only hands the capture to the GUI thread and waits for it to end there.
    QObject* receptor = receptor_.get();
    // A blocking queued call must come from a thread other than the receptor's, or it would wait
    // for itself; this is why the helper thread exists.
    QThread* thread = QThread::create([this, receptor, Tipo] {
        QMetaObject::invokeMethod(
            receptor, [this, Tipo] { Captura(Tipo); }, Qt::BlockingQueuedConnection);
    });
    thread_ = thread;
    // A later capture may have freed this thread already (and a new one may sit at its address).
    const int geracao = ++geracao_;
    // If the end of capture 1 is delivered after capture 2 has started, 1 differs from 2 and the
    // newer thread is left alone.
    connect(thread, &QThread::finished, this, [this, geracao] {
        if (geracao == geracao_ && thread_)
            LiberaThread();
    });
    thread->start();
}

// Needs a thread in thread_. The wait comes first because a QThread must not be destroyed while
// running, and the null tells the callers that there is nothing left to free.
void TIdentificacaoFidelidade::LiberaThread()
{
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

void TIdentificacaoFidelidade::Captura(const QString& tipo)
{
    // Clears the flag on every way out, the early return and an exception included; otherwise
    // later captures would be refused.
    struct TFim {
        bool& capturando;
        ~TFim() { capturando = false; }
    } fim { capturando_ };
    sCpfCapturado.clear();
    try {
        SessaoVenda.InCapturaPinpad = true;
        sCpfCapturado = RecursosIdentificacao().CapturaCpfPinpad(tipo);
        if (sCpfCapturado.isEmpty())
            return;
        campos_.edCnpj->setText(sCpfCapturado);
        tmPinpad.stop();
        campos_.lbMsg->clear();
        // The focus moves only if it is still in the document box, so an operator already typing
        // elsewhere is not interrupted.
        if (campos_.edCnpj->hasFocus()) {
            if (campos_.btMax->isVisible())
                campos_.btMax->setFocus();
            else
                campos_.edRazao->setFocus();
        }
        RecursosIdentificacao().DesiniciaTefInterativo();
        SessaoVenda.InCapturaPinpad = false;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Captura no pinpad"));
    }
}

// Stopped first because processEvents could otherwise deliver another tick inside this one. A
// Tempo of 12 is shown after the message as "(12 )".
void TIdentificacaoFidelidade::tmPinpadTimer()
{
    tmPinpad.stop();
    QCoreApplication::processEvents();
    campos_.lbMsg->setText(MensagemInterativa.Mensagem + QStringLiteral(" (")
        + QString::number(MensagemInterativa.Tempo) + QStringLiteral(" )"));
    tmPinpad.start();
}
