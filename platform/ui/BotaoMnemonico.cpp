/*
 * Answers a plain letter or digit key by clicking the first button in the window whose caption
 * underlines it. Both sides are compared in upper case, and a true result tells the caller the key
 * was used.
 */
#include "platform/ui/BotaoMnemonico.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The character after the first single "&" of a caption ("&&" is a plain "&"); null when none.
QChar LetraSublinhada(const QString& texto)
{
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&'))
            continue;
        if (texto.at(i + 1) != QLatin1Char('&'))
            return texto.at(i + 1);
        // Skips the second "&" of a pair, so "A&&B &C" yields C and not B.
        ++i;
    }
    return QChar();
}

} // namespace

bool PressionaBotaoMnemonico(QWidget* janela, const QKeyEvent& tecla)
{
    if (!janela || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString texto = tecla.text();
    if (texto.size() != 1 || !texto.at(0).isLetterOrNumber())
        return false;
    const QChar letra = texto.at(0).toUpper();
    for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>()) {
        // A caption with no underlined letter gives a null character, which cannot equal the
        // letter or digit in `letra`.
        if (botao->isVisibleTo(janela) && botao->isEnabled() && LetraSublinhada(botao->text()).toUpper() == letra) {
            botao->click();
            return true;
        }
    }
    return false;
}
