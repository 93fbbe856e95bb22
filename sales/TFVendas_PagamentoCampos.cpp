// The payment fields of the panel: cash, POS card, cheque or Pix, TEF card and voucher. Entering a
// field sets the status text; Enter takes the typed amount, recomputes what is due and closes the
// sale once less than a cent is due, or moves to the next field; Esc leaves the panel.

#include "sales/TFVendas.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "sales/PagamentoNota.h"
#include "sales/TEstadoPagamento.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool EhEnter(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

bool EhEsc(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Escape;
}

// The character the key types; a null character for the keys that type none.
QChar Caractere(const QKeyEvent& tecla)
{
    // Enter and Esc yield control characters, which are not printable, so they come out as null
    // and match none of the character tests.
    const QString texto = tecla.text();
    return texto.size() == 1 && texto.at(0).isPrint() ? texto.at(0) : QChar();
}

// A character that is no part of an amount is not typed in a payment field.
bool RecusaCaractere(QChar caractere)
{
    // Null passes, so navigation keys still work. Plus and minus pass too, because the callers
    // decide on them beforehand.
    return !caractere.isNull() && !caractere.isDigit() && caractere != u'+' && caractere != u'-'
        && caractere != SeparadorDecimal();
}

} // namespace

// The keys common to the payment fields. True means the key was consumed; false leaves it to the
// calling handler.
bool TFVendas::TeclaCampoPagamento(QLineEdit* campo, QKeyEvent& Key)
{
    const QChar caractere = Caractere(Key);
    // The other of the two marks becomes the regional separator: where that is a comma, typing a
    // period inserts a comma. The separator itself falls through and is typed normally.
    if ((caractere == u',' || caractere == u'.') && caractere != SeparadorDecimal()) {
        // insert() changes the text even in a read-only field, so the lock is tested here; the key
        // is swallowed either way.
        if (!campo->isReadOnly())
            campo->insert(SeparadorDecimal());
        return true;
    }
    if (EhEsc(Key)) {
        CancelaTroco();
        return true;
    }
    return false;
}

// The shared Enter step. A refused amount keeps the focus in the field; an accepted one moves it
// to foco, recomputes, and either closes the sale or runs aindaFalta, which picks the next field.
// With 50.00 due, typing 50 closes the sale, while 30 leaves 20 and goes on.
bool TFVendas::EnterPagamento(QLineEdit* campo, QWidget* foco, const std::function<void()>& aindaFalta)
{
    if (!ValidaCampoPagamento(campo))
        return true;
    // Moved before the calculation, so that the field's exit handler has finished by the time the
    // amounts are read.
    foco->setFocus();
    CalculaTroco();
    if (!FaltaPagar())
        ChamaFechaNota();
    else
        aindaFalta();
    return true;
}

// The whole key handling of the POS, cheque and TEF fields. Minus is swallowed, while plus passes
// through and is typed as part of the amount.
bool TFVendas::TeclaFormaPagamento(
    QLineEdit* campo, QKeyEvent& Key, QWidget* foco, const std::function<void()>& aindaFalta)
{
    if (TeclaCampoPagamento(campo, Key))
        return true;
    const QChar caractere = Caractere(Key);
    if (caractere == u'-')
        return true;
    if (EhEnter(Key))
        return EnterPagamento(campo, foco, aindaFalta);
    return RecusaCaractere(caractere);
}

bool TFVendas::ValidaCampoPagamento(QLineEdit* campo)
{
    // Grava runs only if the decimals test passes, so a text refused there does not reach the
    // column.
    if (VerificaCasas(campo->text(), 2) || !EstadoPagamento().Campos.Grava(campo)) {
        MensagemEsc(QStringLiteral("Valor incorreto!"));
        return false;
    }
    return true;
}

// Zeroes the given columns alone, then sets what is due back to the full amount, as if nothing
// were paid: a total of 90, a surcharge of 3 and a discount of 5 give 88.
void TFVendas::ZeraPagamentos(std::initializer_list<const char*> colunas)
{
    for (const char* coluna : colunas)
        DefineValorNota(coluna, 0);
    DefineValorNota("VLR_TROCO", ValorNota("VLR_TOTAL") + ValorNota("VLR_ACRESCIMO") - ValorNota("VLR_DESCONTO"));
    MostraPagamento();
}

// Every entry starts the cash from zero, so coming back to this field drops the amount entered
// before.
void TFVendas::DbDnhEnter()
{
    StatusPagamento(QStringLiteral("[*]-|Venda Especial|     [/]-|Ordem Recebimento|     [F2]-|Identifica Cliente|     "
                                   "[-]-|Desconto|     [+]-|Acréscimo|     [Esc]-|Volta|"));
    DefineValorNota("VLR_DINHEIRO", 0);
    EstadoPagamento().Campos.Mostra(DbDnh);
    // Showing the zero replaced the text selected by TrocaFocoPagamento, so it is selected again
    // for typing over.
    DbDnh->selectAll();
}

void TFVendas::DbDnhExit()
{
    StatusPagamento(QString());
}

void TFVendas::DbTktEnter()
{
    StatusPagamento(QStringLiteral("[*]-|Mostra|/|Oculta| |Títulos|       [+]-|Soma|"));
    // A form that is not accepted is skipped by passing the focus on; the next field's own enter
    // handler makes the same test.
    if (!ParametrosSistema.RecebeTicket)
        DbChq->setFocus();
}

void TFVendas::DbTktExit()
{
    StatusPagamento(QString());
    SessaoVenda.nValTkt = 0;
}

void TFVendas::DbChqEnter()
{
    if (!ParametrosSistema.RecebeCheque)
        DbCrt->setFocus();
    if (ParametrosSistema.ImprimeCheque)
        StatusPagamento(QStringLiteral("[*]-|Impressão de Cheques|"));
}

void TFVendas::DbChqExit()
{
    StatusPagamento(QString());
}

void TFVendas::DbCrtEnter()
{
    if (ParametrosSistema.RecebeCartao)
        return;
    // In the voucher-first order this leads back to the starting field, so the other forms are
    // zeroed and the voucher amount is kept.
    if (SessaoVenda.IsIniVale)
        ZeraPagamentos({ "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_DINHEIRO" });
    DbVtk->setFocus();
}

void TFVendas::DbVtkEnter()
{
    StatusPagamento(QStringLiteral("[F7]-Voucher   [F8]-Pré Pago"));
    if (ParametrosSistema.RecebeVale)
        return;
    // Voucher-first, the round is just beginning and goes on to the POS card. Otherwise the
    // voucher was the last form, so the round restarts at cash.
    if (SessaoVenda.IsIniVale) {
        DbTkt->setFocus();
        return;
    }
    // Cash is not in the list because DbDnhEnter zeroes it.
    ZeraPagamentos({ "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE" });
    DbDnh->setFocus();
}

bool TFVendas::DbDnhKeyPress(QKeyEvent& Key)
{
    const QChar caractere = Caractere(Key);
    // Tested ahead of TefAprovado, so the separator is still converted after a card approval.
    if ((caractere == u',' || caractere == u'.') && TeclaCampoPagamento(DbDnh, Key))
        return true;
    // After an approval the remaining keys skip this handler: Esc does not cancel from here, Enter
    // does not close, and the shortcuts do nothing.
    if (SessaoVenda.TefAprovado)
        return false;
    if (TeclaCampoPagamento(DbDnh, Key))
        return true;
    if (EhEnter(Key)) {
        return EnterPagamento(DbDnh, PnTroco, [this] {
            // Voucher-first, cash is the last form. An amount still due therefore starts the round
            // again at the voucher, whose value is kept.
            if (SessaoVenda.IsIniVale) {
                ZeraPagamentos({ "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_DINHEIRO" });
                DbVtk->setFocus();
            } else
                DbTkt->setFocus();
        });
    }
    if (caractere == u'/') {
        if (ParametrosSistema.RecebeTicket) {
            DefineValorNota("VLR_DINHEIRO", 0);
            // Shown before the focus moves, because leaving the field writes its text back to the
            // column and would restore the typed cash.
            MostraPagamento();
            AjustaFormas('V');
            DbVtk->setFocus();
            SessaoVenda.IsIniVale = true;
        }
        return true;
    }
    if (caractere == u'*') {
        for (const char* coluna : { "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE" })
            DefineValorNota(coluna, 0);
        MostraPagamento();
        SessaoVenda.IsBarras = false;
        // The page is enabled before its field gets the focus, as a disabled widget cannot take
        // it.
        ChangePageTroco(1);
        edCliCod->setFocus();
        return true;
    }
    if (caractere == u'+' || caractere == u'-') {
        const bool acrescimo = caractere == u'+';
        // A forced closing bars surcharge and discount whatever the parameters say; after that,
        // each has its own parameter.
        if (SessaoVenda.ForcarFechamento)
            MensagemEsc(QStringLiteral("Não permitido! Encerre a nota!"));
        else if (acrescimo ? !ParametrosSistema.AcrescimoTot : !ParametrosSistema.DescontoTot)
            MensagemEsc(QStringLiteral("Função não habilitada!"));
        else {
            pnDesc->show();
            AjustaFormas('N');
            (acrescimo ? dbAcr : dbDsc)->setFocus();
        }
        return true;
    }
    return RecusaCaractere(caractere);
}

bool TFVendas::DbTktKeyPress(QKeyEvent& Key)
{
    // The focus goes on to the cheque field before what is due is computed.
    return TeclaFormaPagamento(DbTkt, Key, DbChq, [this] { DbChq->setFocus(); });
}

bool TFVendas::DbChqKeyPress(QKeyEvent& Key)
{
    return TeclaFormaPagamento(DbChq, Key, PnTroco, [this] { DbCrt->setFocus(); });
}

// The form after the TEF card is the last of the order: the voucher normally, cash when the
// voucher came first.
bool TFVendas::DbCrtKeyPress(QKeyEvent& Key)
{
    return TeclaFormaPagamento(DbCrt, Key, PnTroco, [this] { (SessaoVenda.IsIniVale ? DbDnh : DbVtk)->setFocus(); });
}

bool TFVendas::DbVtkKeyPress(QKeyEvent& Key)
{
    const QChar caractere = Caractere(Key);
    // Without vouchers by value the amount only comes from the voucher windows.
    if (!ParametrosSistema.ValeValor && (caractere.isDigit() || QStringLiteral("+,-.").contains(caractere)))
        return true;
    if (TeclaCampoPagamento(DbVtk, Key))
        return true;
    if (caractere == u'-')
        return true;
    if (EhEnter(Key)) {
        return EnterPagamento(DbVtk, PnTroco, [this] {
            // In the normal order the voucher ends the round, so an amount still due clears the
            // payments and the voucher data and returns to cash.
            if (!SessaoVenda.IsIniVale) {
                ZeraPagamentos({ "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE" });
                DbDnh->setFocus();
                LimpaVoucher();
            } else
                DbTkt->setFocus();
        });
    }
    if (caractere == u'/') {
        // What was typed counts as entered.
        EstadoPagamento().Campos.Grava(DbVtk);
        // The normal order comes back only with no voucher amount: with 20.00 entered, the key is
        // consumed and the voucher stays first.
        if (!ValorMaior(ValorNota("VLR_VALE"), 0)) {
            SessaoVenda.IsIniVale = false;
            AjustaFormas('N');
            DbDnh->setFocus();
        }
        return true;
    }
    return RecusaCaractere(caractere);
}
