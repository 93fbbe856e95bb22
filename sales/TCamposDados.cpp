/*
 * Moves numbers between the current row of a dataset and the controls bound to its columns. Liga
 * records the pairs, the Mostra methods go from column to control, and Grava goes back from a
 * changed edit to its column. Mostrado and the edit's modified flag are what decide whether an
 * edit is refreshed or written.
 */
#include "sales/TCamposDados.h"

#include "core/RotinasTexto.h"
#include "core/TErroConversao.h"
#include "platform/db/TConjuntoDados.h"
#include "platform/os/FormatoRegional.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Labels group the thousands and edits do not: 1234.5 is grouped in a label and plain in an edit,
// both with two decimals.
const QString Formato = QStringLiteral("#,##0.00");
const QString FormatoEdicao = QStringLiteral("0.00");

} // namespace

void TCamposDados::Liga(QLineEdit* campo, const QString& coluna)
{
    // The edit's limit is read here, so it has to be set before the edit is bound.
    campos_.append({ campo, coluna, campo->maxLength(), QString() });
}

void TCamposDados::Liga(QLabel* rotulo, const QString& coluna)
{
    rotulos_.append({ rotulo, coluna });
}

bool TCamposDados::Ligado(const QLineEdit* campo)
{
    return Procura(campo) != nullptr;
}

TCamposDados::TCampo* TCamposDados::Procura(const QLineEdit* campo)
{
    // The pointer returned goes into campos_ and holds only until the next Liga, which may move
    // the list.
    for (TCampo& ligado : campos_) {
        if (ligado.Edit == campo)
            return &ligado;
    }
    return nullptr;
}

QString TCamposDados::Texto(const TCampo& campo) const
{
    return FormatFloat(FormatoEdicao, dataSet_->FieldByName(campo.Coluna).AsFloat());
}

void TCamposDados::Exibe(TCampo& campo, const QString& texto)
{
    // A value put by the program may be longer than what can be typed: it is shown whole.
    campo.Edit->setMaxLength(qMax(campo.Limite, static_cast<int>(texto.size())));
    // Only after the limit is raised, as setText cuts a longer text. With a Limite of 5, a text of
    // 7 characters sets 7 and a later one of 4 brings back 5.
    campo.Edit->setText(texto);
    campo.Edit->setModified(false);
    campo.Mostrado = texto;
}

void TCamposDados::Mostra(bool tudo)
{
    if (!dataSet_ || !dataSet_->Active())
        return;
    for (TCampo& campo : campos_) {
        // The comparison is made on the formatted text: a change from 12.341 to 12.342 is no
        // change here.
        const QString texto = Texto(campo);
        if (tudo || texto != campo.Mostrado)
            Exibe(campo, texto);
    }
    for (const TRotulo& rotulo : rotulos_)
        rotulo.Label->setText(FormatFloat(Formato, dataSet_->FieldByName(rotulo.Coluna).AsFloat()));
}

void TCamposDados::Mostra()
{
    Mostra(false);
}

void TCamposDados::MostraTudo()
{
    Mostra(true);
}

void TCamposDados::Mostra(QLineEdit* campo)
{
    TCampo* ligado = Procura(campo);
    if (ligado && dataSet_ && dataSet_->Active())
        Exibe(*ligado, Texto(*ligado));
}

bool TCamposDados::Grava(QLineEdit* campo)
{
    TCampo* ligado = Procura(campo);
    // True also when there is nothing to write, so that a caller can treat false purely as a wrong
    // number.
    if (!ligado || !campo->isModified() || !dataSet_ || (dataSet_->State() != dsEdit && dataSet_->State() != dsInsert))
        return true;
    double valor = 0.0;
    const QString texto = campo->text().trimmed();
    if (!texto.isEmpty()) {
        try {
            valor = TextoParaValor(texto);
        } catch (const TErroConversao&) {
            // Not a number: nothing is written, and the caller tells the operator the value is wrong.
            return false;
        }
    }
    dataSet_->FieldByName(ligado->Coluna).SetValue(valor);
    // Read back from the column, so the edit shows what the column now holds. The row itself is
    // not posted here.
    Exibe(*ligado, Texto(*ligado));
    return true;
}
