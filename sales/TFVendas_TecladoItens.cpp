// The item grid of the sales screen: back to the code field, the seller, the note, the
// cancellation of an item under a supervisor's authorization, and the item discount and surcharge.

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"
#include "sales/TfmAtendimento.h"
#include "sales/TfmDescItem.h"
#include "sales/TfmObs.h"

#include <QKeyEvent>

namespace {

// One text for both refusals under ForcarFechamento: the cancellation and the discount or
// surcharge of an item.
const QString NaoPermitido = QString::fromUtf8("Não permitido! Encerre a nota!");

// Reads the row the query stands on, so the value belongs to the item selected in the grid only
// after PosicionaItemGrade has returned true.
TCampoBanco CampoItem(const char* nome)
{
    return DMDados->qrItem->FieldByName(QString::fromLatin1(nome));
}

bool ItemCancelado()
{
    return CampoItem("CHK_EXCLUIDO").AsString() == QLatin1String("T");
}

} // namespace

// Brings the query to the record behind the selected grid row by counting from the start: for row
// 2 it calls First and then Next twice, ending on the third record. This holds as long as the grid
// lists the records in the query's order. On false the query has not been moved, and the callers
// do nothing with the item.
bool TFVendas::PosicionaItemGrade()
{
    TConsultaBanco* itens = DMDados->qrItem;
    if (!itens->Active() || itens->IsEmpty())
        return false;
    // With nothing selected the first item is taken.
    const int linha = dbgItem->currentIndex().isValid() ? dbgItem->currentIndex().row() : 0;
    // Rows count from 0, so with 4 records row 3 is the last one accepted.
    if (linha >= itens->RecordCount())
        return false;
    itens->First();
    for (int i = 0; i < linha; ++i)
        itens->Next();
    return true;
}

// True means the key was taken, even when a setting or a cancelled item kept it from doing
// anything; false leaves it to the caller.
bool TFVendas::dbgItemKeyDown(QKeyEvent& Key)
{
    switch (Key.key()) {
    case Qt::Key_Escape:
        FocusBarras();
        return true;
    case Qt::Key_F3:
        if (ParametrosSistema.IdentificaVend && PosicionaItemGrade() && !ItemCancelado())
            VendedorItem();
        return true;
    // Only the keypad's asterisk opens the note. A cancelled item is accepted here, unlike for the
    // seller and the cancellation.
    case Qt::Key_Asterisk:
        if (!(Key.modifiers() & Qt::KeypadModifier))
            return false;
        if (PosicionaItemGrade())
            ObservacaoItem();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_F6:
        if (PosicionaItemGrade() && !ItemCancelado())
            CancelaItem();
        return true;
    default:
        return false;
    }
}

bool TFVendas::dbgItemKeyPress(QKeyEvent& Key)
{
    // At most one of the two flags can be true, since the text is either "-" or "+"; passing
    // acrescimo alone is therefore enough to tell DescontoItem which one was asked for.
    const bool desconto = Key.text() == QStringLiteral("-") && ParametrosSistema.DescontoItem;
    const bool acrescimo = Key.text() == QStringLiteral("+") && ParametrosSistema.AcrescimoItem;
    if (!desconto && !acrescimo)
        return false;
    if (PosicionaItemGrade() && !ItemCancelado())
        DescontoItem(acrescimo);
    return true;
}

// Every check, the question and the authorization come before the first write, so leaving at any
// of them changes nothing in the item. The caller must have placed the query on the item.
void TFVendas::CancelaItem()
{
    if (!ParametrosSistema.ExcluiItem) {
        MensagemEnter(QString::fromUtf8("Função não habilitada!"));
        return;
    }
    if (SessaoVenda.iItem <= 0)
        return;
    TConsultaBanco* itens = DMDados->qrItem;
    int vivos = 0;
    const int excluido = itens->FieldNames().indexOf(QStringLiteral("CHK_EXCLUIDO"));
    const int cancelador = itens->FieldNames().indexOf(QStringLiteral("COD_FUNC_CANCEL"));
    // The count goes over the rows without First or Next, so that the query stays on the item to
    // be cancelled.
    for (const TLinhaDados& linha : itens->Linhas()) {
        // A live item has no canceller (NULL or 0) and is not excluded.
        if (linha.value(cancelador).toInt() == 0 && linha.value(excluido).toString() != QLatin1String("T"))
            ++vivos;
    }
    // Three rows with one already cancelled give 2, and one more may go; the next attempt counts 1
    // and is refused.
    if (vivos <= 1) {
        MensagemEsc(QString::fromUtf8("Um único item não pode ser cancelado!\rFinalize a venda e cancele o cupom."));
        FocusBarras();
        return;
    }
    if (SessaoVenda.ForcarFechamento) {
        MensagemEsc(NaoPermitido);
        FocusBarras();
        return;
    }
    const int numero = CampoItem("ITEM").AsInteger();
    // An answer other than 6 leaves the item as it was.
    if (MensagemSat(QStringLiteral("Cancelar o Item ") + QString::number(numero) + QLatin1Char('\r')
                + CampoItem("DESCRICAO").AsString() + QLatin1Char('?'),
            0, 1, 1, 0, 0)
        != 6) {
        FocusBarras();
        return;
    }
    TConsultaBanco* nota = DMDados->tbNota;
    if (!AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_ITEM"), QStringLiteral("CI"),
            nota->FieldByName(QStringLiteral("COD_FUNC")).AsInteger(), numero, SessaoVenda.iNota,
            CampoItem("VLR_PRECO_TOTAL").AsFloat())) {
        FocusBarras();
        return;
    }
    // Kept in variables because they are used after the row has been written.
    const int codigo = CampoItem("COD_VND_ITEM").AsInteger();
    const int produto = CampoItem("COD_PROD").AsInteger();
    const double quantidade = CampoItem("QTDE_SAIDA").AsFloat();
    itens->Edit();
    CampoItem("CHK_EXCLUIDO").SetValue(QStringLiteral("T"));
    CampoItem("CHK_CANCELADO_ECF").SetValue(QStringLiteral("T"));
    // The canceller and the "T" are both looked at when live items are counted, so they are
    // written in the same edit.
    CampoItem("COD_FUNC_CANCEL").SetValue(SessaoVenda.Codigo_Autorizacao);
    // The stock comes back only for an item whose cancellation was written.
    if (!DMDados->GravaRegistro(itens, QString::fromUtf8("Gravando Exclusão de Item"))) {
        itens->Cancel();
        FocusBarras();
        return;
    }
    // With EcfOffLine set the item is still cancelled, but the stock is not touched here.
    if (!SessaoVenda.EcfOffLine)
        DMVendas->AtualizaEstoqueProduto(produto, quantidade, false);
    DMDados->AutenticaItem(codigo);
    DMVendas->AtualizaGridItens();
    DMVendas->AtualizaTotal();
    // The fields take a value only in a row under edit or insertion; a row already in that state
    // is not put there again.
    if (nota->State() != dsEdit && nota->State() != dsInsert)
        nota->Edit();
    nota->FieldByName(QStringLiteral("VLR_TOTAL"))
        .SetValue(DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat());
    // The item's cancellation is already written at this point, so a failure here is logged and
    // the screen is still refreshed.
    if (!DMDados->GravaRegistro(nota, QStringLiteral("Notas")))
        GravaLog(QStringLiteral("Total da venda não gravado"));
    // The sale row is read again and left in edit.
    nota->Close();
    nota->Open();
    nota->Edit();
    AtualizaGradeTotal();
    FocusBarras();
}

// An item carries a discount or a surcharge, not both and not a second one: a value above zero in
// either field ends the method before the window opens.
void TFVendas::DescontoItem(bool acrescimo)
{
    if (SessaoVenda.ForcarFechamento) {
        MensagemEsc(NaoPermitido);
        return;
    }
    if (CampoItem("VLR_DESCONTO").AsFloat() > 0) {
        MensagemEsc(QString::fromUtf8("Este item já tem desconto!"));
        return;
    }
    if (CampoItem("VLR_ACRESCIMO").AsFloat() > 0) {
        MensagemEsc(QString::fromUtf8("Este item já tem acréscimo!"));
        return;
    }
    // Noted before the window and the refresh, so that the grid can be updated with this same item
    // afterwards.
    const qint64 codigo = CampoItem("COD_VND_ITEM").AsInteger();
    {
        TfmDescItem janela(acrescimo, this);
        MostraFormModal(&janela);
    }
    // The refresh runs however the window was closed, as its result is not looked at.
    DMVendas->AtualizaGridItens();
    DMVendas->AtualizaTotal();
    AtualizaGradeTotal(codigo);
    FocusBarras();
}

void TFVendas::ObservacaoItem()
{
    const int item = CampoItem("COD_VND_ITEM").AsInteger();
    TfmObs janela(item, CampoItem("DESCRICAO").AsString(), DMVendas->VerificaObsItem(item), this);
    MostraFormModal(&janela);
}

// The window is created on the first call and kept for the next ones; fmAtendimento points to the
// object that atendimento_ owns.
void TFVendas::VendedorItem()
{
    if (!atendimento_) {
        atendimento_ = std::make_unique<TfmAtendimento>(this);
        fmAtendimento = atendimento_.get();
    }
    const int codigo = CampoItem("COD_VND_ITEM").AsInteger();
    MostraFormModal(fmAtendimento);
    TConsultaBanco* itens = DMDados->qrItem;
    // A row found in edit after the window closes is the sign that there is a seller to write.
    // Otherwise nothing is recorded or authenticated.
    if (itens->State() == dsEdit && DMDados->GravaRegistro(itens, QStringLiteral("Vendedor")))
        DMDados->AutenticaItem(codigo);
    DMVendas->AtualizaGridItens();
    AtualizaGradeTotal();
}
