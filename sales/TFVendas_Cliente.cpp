// The customer fields of the sales screen: the customer of a credit sale chosen by code, card code
// or document on the payment panel, and the consumer of the fiscal document typed on its tab.

#include "core/Autorizacao.h"
#include "core/FerramentasTela.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TfmConsultaTabela.h"
#include "payments/tef/TDMTef.h"
#include "platform/maker/NorvaFls.h"
#include "sales/JanelaModal.h"
#include "sales/PagamentoNota.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TfmIdentifica.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

const QString StatusCliente = QStringLiteral("[F2]-|Identifica Cliente|        [Esc]-|Retorna|");
// A barcode that no customer card has: the consumer tab's lookup by code alone.
const QString SemCartao = QStringLiteral("XyXyXyXy");

// Both the main Return key and the keypad's Enter count.
bool EhEnter(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// From 8 characters the customer field shows asterisks: it holds a document.
void Mascara(QLineEdit* campo)
{
    const bool documento = campo->text().size() >= 8;
    campo->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    campo->setEchoMode(documento ? QLineEdit::Password : QLineEdit::Normal);
}

QString Campo(TConsultaBanco& consulta, const char* nome)
{
    return consulta.FieldByName(QLatin1String(nome)).AsString();
}

} // namespace

void TFVendas::edCliCodEnter()
{
    sbStatus->DefineTexto(0, RemoveBarraVertical(StatusCliente));
}

// True means the key is used up and the field does not get it. Any key but Escape clears IsExit,
// so that the check in edCliCodExit runs again after an earlier retreat.
bool TFVendas::edCliCodKeyPress(QKeyEvent& Key)
{
    SessaoVenda.IsExit = false;
    if (Key.key() == Qt::Key_Escape) {
        // Raised before the page changes: edCliCodExit returns on it, so leaving the field this
        // way does not check a half-typed customer.
        SessaoVenda.IsExit = true;
        NotaPagamento().FieldByName(QStringLiteral("COD_CLI")).SetValue(0);
        ChangePageTroco(0);
        CancelaTroco();
        return true;
    }
    if (EhEnter(Key)) {
        // The field is left for the credit or cash box once its customer is found: the check runs
        // here, so that a refusal keeps the focus where it is.
        edCliCodExit();
        return true;
    }
    return false;
}

bool TFVendas::edCliCodKeyDown(QKeyEvent& Key)
{
    // Tab is used up here and keeps the customer page in front, so it cannot carry the focus past
    // a customer not yet checked.
    if (Key.key() == Qt::Key_Tab) {
        PageTroco->setCurrentWidget(TabCliente);
        return true;
    }
    if (Key.key() == Qt::Key_F8 && ParametrosSistema.AtivaCpfPinpad) {
        CapturaDocumentoPinpad();
        return true;
    }
    return false;
}

void TFVendas::CapturaDocumentoPinpad()
{
    if (!DMTef)
        return;
    // The answer comes through a callback, when the screen may already be gone: the guarded
    // pointer then reads null, and DMTef is tested again inside for the same reason.
    QPointer<QLineEdit> campo(edCliCod);
    DMTef->CapturaDadoPinPad(QStringLiteral("F"), [campo](const QString& documento) {
        if (documento.isEmpty())
            return;
        if (DMTef)
            DMTef->DesiniciaTefInterativo();
        // The document reaches the field while it still waits for a customer; the operator confirms
        // it as a typed one.
        if (!campo || !campo->isEnabled())
            return;
        campo->setText(documento);
        campo->setFocus();
    });
}

// The focus is set after the message, so that the operator is back in the field to correct it.
void TFVendas::RecusaCliente(const QString& mensagem)
{
    MensagemEsc(mensagem);
    edCliCod->setFocus();
}

// Finds the customer for the typed text and hands it to AnexaCliente. "0" opens the search list, 8
// characters or more go through AchaClienteDependente, and anything shorter must be a whole
// number, the customer's code. So "152" is looked up as code 152 and an 11-digit text as a
// document. Every failed check ends in RecusaCliente, with the receipt's customer unchanged.
void TFVendas::edCliCodExit()
{
    // A field already given its customer is disabled: leaving it checks nothing again.
    if (!PageTroco->isTabEnabled(PageTroco->indexOf(TabCliente)) || !edCliCod->isEnabled())
        return;
    sbStatus->DefineTexto(0, RemoveBarraVertical(StatusCliente));
    if (SessaoVenda.IsExit)
        return;
    const QString texto = edCliCod->text().trimmed();
    if (texto == QLatin1String("0")) {
        const QPoint posicao = PosicionaAbaixo(edCliCod);
        const int codigo = ConsultaTabela(QStringLiteral("cliente"), QStringLiteral("nome"), QStringLiteral("cod_cli"),
            QStringLiteral("nome"), QStringLiteral("chk_ativo"), posicao.y(), posicao.x());
        // The chosen code is only put in the field; the next Enter runs this method again with it.
        edCliCod->setText(QString::number(codigo));
        edCliCod->setFocus();
        return;
    }
    if (texto.isEmpty()) {
        RecusaCliente(QStringLiteral("Código Inválido!"));
        return;
    }
    // Masked before the search, so that a document that is then refused is hidden too.
    Mascara(edCliCod);
    DMVendas->PreparaConsultasCliente();
    TConsultaBanco& cliente = *DMDados->qrCli;
    int codigo = 0;
    if (texto.size() >= 8) {
        codigo = DMVendas->AchaClienteDependente(texto);
        if (codigo == 0) {
            RecusaCliente(QStringLiteral("Cliente não encontrado!!"));
            return;
        }
    } else {
        // At most 7 characters get here, so a number always fits an int; a text such as "12A4" is
        // refused.
        bool inteiro = false;
        codigo = texto.toInt(&inteiro);
        if (!inteiro) {
            RecusaCliente(QStringLiteral("Código Inválido!"));
            return;
        }
    }
    // Even a typed document is searched by code here, since AchaClienteDependente has already
    // turned it into one.
    DMDados->AtribuiParametros(
        &cliente, { QStringLiteral("piCli"), QStringLiteral("psCli") }, { codigo, QStringLiteral("XyXyXyX") });
    cliente.Open();
    if (cliente.IsEmpty()) {
        RecusaCliente(texto.size() >= 8 ? QStringLiteral("Cliente não encontrado!!!")
                                        : QStringLiteral("Cliente não encontrado!"));
        return;
    }
    if (texto.size() >= 8 && Dependente.VendaDependente) {
        lbDepend->show();
        LabelNomeDependente->setText(Dependente.Nome);
        LabelNomeDependente->show();
    }
    // Name and notes are on the panel before the authorization is asked for, so the operator can
    // see whose it is.
    DBText6->setText(Campo(cliente, "NOME"));
    dbObs->setText(Campo(cliente, "OBS"));
    // Every purchase of such a customer needs his authorization, his own delivery orders included.
    if (Campo(cliente, "CHK_SENHA_SEMPRE") == QLatin1String("T") && !AutorizaCliente(codigo)) {
        // The receipt still has no trace of this customer, because only AnexaCliente writes it.
        RecusaCliente(QStringLiteral("Não autorizado!"));
        return;
    }
    AnexaCliente(texto);
}

// Ties the customer to the sale: the code goes into the receipt, the personal data into the
// session's consumer of the fiscal document, and the focus on to the payment kind. qrCli must be
// open on the customer found; `digitado` is the text as typed, whose length tells a document from
// a code.
void TFVendas::AnexaCliente(const QString& digitado)
{
    TConsultaBanco& cliente = *DMDados->qrCli;
    TConsultaBanco& nota = NotaPagamento();
    nota.FieldByName(QStringLiteral("COD_CLI")).SetValue(cliente.FieldByName(QStringLiteral("COD_CLI")).AsInteger());
    if (digitado.size() >= 8 && Dependente.VendaDependente)
        nota.FieldByName(QStringLiteral("COD_DEPENDENTE")).SetValue(Dependente.Cod_Depend);
    if (digitado.size() > 6) {
        edCliCod->setEchoMode(QLineEdit::Normal);
        // The text itself is replaced, always by eight asterisks, so the field keeps neither the
        // document nor its length.
        edCliCod->setText(QStringLiteral("********"));
    }
    // The receipt already has its customer here: a failure in copying the consumer's data is
    // logged and does not stop the sale.
    try {
        TClienteNF& consumidor = SessaoVenda.VClienteNF;
        consumidor.Cod_Cli = cliente.FieldByName(QStringLiteral("COD_CLI")).AsInteger();
        consumidor.Codigo_Barras = Campo(cliente, "CODIGO_BARRAS");
        consumidor.Documento = Campo(cliente, "CNPJ_CPF");
        consumidor.Nome = Campo(cliente, "NOME");
        consumidor.Endereco = Campo(cliente, "ENDERECO");
        consumidor.Numero = Campo(cliente, "NUMERO");
        consumidor.Cep = Campo(cliente, "CEP");
        consumidor.Bairro = Campo(cliente, "BAIRRO");
        consumidor.Cidade = Campo(cliente, "CIDADE");
        consumidor.UF = Campo(cliente, "UF");
        consumidor.Email = Campo(cliente, "EMAIL");
        consumidor.Cod_Cidade = cliente.FieldByName(QStringLiteral("COD_CIDADE")).AsInteger();
        consumidor.Cod_Uf = cliente.FieldByName(QStringLiteral("COD_UF")).AsInteger();
        // Done last, over the customer's values: the fiscal document then names the dependant,
        // while the code and the address stay those of the customer.
        if (Dependente.VendaDependente) {
            consumidor.Documento = Dependente.CPF;
            consumidor.Nome = Dependente.Nome;
        }
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Cliente: dados do consumidor não copiados"));
    }
    // Disabled before the focus moves on: edCliCodExit returns at once for a disabled field, and
    // would otherwise search for the asterisks as a document.
    edCliCod->setEnabled(false);
    dbCkPz->setEnabled(false);
    // dbCkPz is open only to a customer with CHK_CADERNETA "T", and is enabled before it gets the
    // focus because Qt gives none to a disabled widget. Everyone else goes to dbCkVt.
    if (Campo(cliente, "CHK_CADERNETA") == QLatin1String("T")) {
        dbCkPz->setEnabled(true);
        dbCkPz->setFocus();
    } else
        dbCkVt->setFocus();
    lbSaldoCli->setText(QStringLiteral("(F5)"));
}

// Connects the consumer tab's fields and button to their handlers. Each handler is wrapped,
// because an exception must not travel through Qt's event handling; it ends as a message instead.
// The fields must already exist, as they serve as the keys of the registrations.
void TFVendas::LigaConsumidor()
{
    auto teclas = [this](QLineEdit* campo, bool (TFVendas::*tratador)(QKeyEvent&)) {
        RegistraTeclas(campo, [this, tratador](QKeyEvent& tecla) {
            try {
                return (this->*tratador)(tecla);
            } catch (const std::exception& erro) {
                MensagemEsc(MensagemErro(erro));
                // A key whose handler failed counts as used up, so the field does not act on it as
                // well.
                return true;
            }
        });
    };
    teclas(edCodConsumidor, &TFVendas::edCodConsumidorKeyPress);
    teclas(edDocConsumidor, &TFVendas::edDocConsumidorKeyPress);
    teclas(edNomeConsumidor, &TFVendas::edNomeConsumidorKeyPress);
    teclas(edEndConsumidor, &TFVendas::edEndConsumidorKeyPress);
    // Only leaving the code field matters, so the entry handler is empty; SincronizaFoco tests for
    // that before calling.
    RegistraFoco(edCodConsumidor, {}, [this] {
        try {
            edCodConsumidorExit();
        } catch (const std::exception& erro) {
            MensagemEsc(MensagemErro(erro));
        }
    });
    QObject::connect(btGravaConsumidor, &QPushButton::clicked, btGravaConsumidor, [this] {
        try {
            btGravaConsumidorClick();
        } catch (const std::exception& erro) {
            MensagemEsc(MensagemErro(erro));
        }
    });
}

// Enter leads through the tab in order: code, document, name, address, save button. Escape here
// leaves the tab for the barcode field, and in the later fields returns to this one.
bool TFVendas::edCodConsumidorKeyPress(QKeyEvent& Key)
{
    if (EhEnter(Key)) {
        // Moving the focus also runs edCodConsumidorExit, which may fill the document field and
        // those after it.
        edDocConsumidor->setFocus();
        return true;
    }
    if (Key.key() == Qt::Key_Escape) {
        PageCabec->setCurrentWidget(TabBarras);
        FocusBarras();
        return true;
    }
    return false;
}

bool TFVendas::edDocConsumidorKeyPress(QKeyEvent& Key)
{
    if (EhEnter(Key)) {
        edNomeConsumidor->setFocus();
        return true;
    }
    // One step back to the code, not out of the tab; leaving takes a second Escape there.
    if (Key.key() == Qt::Key_Escape) {
        edCodConsumidor->setFocus();
        return true;
    }
    return false;
}

// Same pattern as the document field: Enter goes on to the address, Escape back to the code.
bool TFVendas::edNomeConsumidorKeyPress(QKeyEvent& Key)
{
    if (EhEnter(Key)) {
        edEndConsumidor->setFocus();
        return true;
    }
    if (Key.key() == Qt::Key_Escape) {
        edCodConsumidor->setFocus();
        return true;
    }
    return false;
}

bool TFVendas::edEndConsumidorKeyPress(QKeyEvent& Key)
{
    if (EhEnter(Key)) {
        // Enter in the last field only reaches the button; nothing is saved until the button is
        // clicked.
        btGravaConsumidor->setFocus();
        return true;
    }
    if (Key.key() == Qt::Key_Escape) {
        edCodConsumidor->setFocus();
        return true;
    }
    return false;
}

// Fills the consumer's fields from a registered customer, as a help in typing: an empty code or an
// unknown customer changes nothing and gives no message, so the data can be entered by hand.
void TFVendas::edCodConsumidorExit()
{
    const QString texto = edCodConsumidor->text().trimmed();
    if (texto.isEmpty())
        return;
    DMVendas->PreparaConsultasCliente();
    TConsultaBanco& cliente = *DMDados->qrCli;
    // More than 6 characters are taken as a text code, with 0 as the customer's number; up to 6
    // are the number itself. So "1234567" is searched as text and "152" as customer 152.
    if (texto.size() > 6)
        DMDados->AtribuiParametros(&cliente, { QStringLiteral("piCli"), QStringLiteral("psCli") }, { 0, texto });
    else
        DMDados->AtribuiParametros(
            &cliente, { QStringLiteral("piCli"), QStringLiteral("psCli") }, { texto.toInt(), SemCartao });
    cliente.Open();
    if (!cliente.IsEmpty()) {
        edNomeConsumidor->setText(Campo(cliente, "NOME"));
        edDocConsumidor->setText(Campo(cliente, "CNPJ_CPF"));
        edEndConsumidor->setText(Campo(cliente, "ENDERECO") + QStringLiteral(" - ") + Campo(cliente, "CIDADE"));
    }
    // qrCli is shared with the credit sale's customer search, which opens it for itself, so it is
    // not left open on this consumer.
    cliente.Close();
}

// Saves the document and the name for the open receipt; the address is not passed on. Without a
// document nothing is saved and the fields keep their text, but the barcode page still comes back.
void TFVendas::btGravaConsumidorClick()
{
    if (!edDocConsumidor->text().isEmpty()) {
        DMVendas->GravaIDCupom(NotaPagamento().FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger(),
            edDocConsumidor->text(), edNomeConsumidor->text());
        // Reached only once the data is saved: if saving raises, the fields and the tab stay as
        // they are and the operator sees the message.
        for (QLineEdit* campo : { edCodConsumidor, edDocConsumidor, edNomeConsumidor, edEndConsumidor })
            campo->clear();
    }
    PageCabec->setCurrentWidget(TabBarras);
}

// Runs the identification window modally. fmIdentifica points to it only while it is shown and is
// cleared before the window is destroyed, so that nothing reaches it through a stale pointer; the
// status is refreshed once it is gone.
void TFVendas::MostraIdentificacao()
{
    auto janela = std::make_unique<TfmIdentifica>(this);
    fmIdentifica = janela.get();
    MostraJanelaModal(janela.get());
    fmIdentifica = nullptr;
    janela.reset();
    AtualizaStatus();
}
