/*
 * A line stored by SetLinha takes precedence over the number fields: Chave and Linha build their
 * text from Identificacao and Sequencia only while linha_ is empty, so changing the fields
 * afterwards does not change what they return.
 */
#include "payments/tef/TVEZuTEFLinha.h"

namespace {

const QString Igual = QStringLiteral(" = ");

} // namespace

QString TVEZuTEFLinha::Chave() const
{
    if (!linha_.isEmpty()) {
        const int posicao = linha_.indexOf(Igual);
        return posicao < 0 ? linha_ : linha_.left(posicao);
    }
    return Identificacao != 0 ? TEFLineKey(Identificacao, Sequencia) : QString();
}

QString TVEZuTEFLinha::Linha() const
{
    if (!linha_.isEmpty())
        return linha_;
    return Identificacao != 0 ? TEFLineKey(Identificacao, Sequencia) + Igual + Informacao.AsString() : QString();
}

void TVEZuTEFLinha::SetLinha(const QString& linha)
{
    if (linha == linha_)
        return;
    linha_ = linha;
    // A line ending in " =" counts as one with an empty value.
    const int posicao = (linha + QLatin1Char(' ')).indexOf(Igual);
    if (posicao < 0) {
        Informacao.SetAsString(QString());
        Identificacao = 0;
        Sequencia = 0;
        return;
    }
    // For "899-100 = CRT" the separator is at 7, so the value is "CRT" and the key splits into 899
    // and 100.
    Informacao.SetAsString(linha.mid(posicao + Igual.size()));
    const QString chave = linha.left(posicao);
    // The hyphen of "NNN-SSS", never before the fourth character.
    const int hifen = qMax(chave.indexOf(QLatin1Char('-')), 3);
    Identificacao = chave.left(hifen).toInt();
    Sequencia = chave.mid(hifen + 1, 3).toInt();
}
