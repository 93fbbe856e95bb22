/*
 * Splits an answer line at the bars and copies its fields by position, after resetting the values
 * of the previous answer.
 */
#include "sat/TVEZuSATResposta.h"

namespace {

int Inteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

bool QuatroDigitos(const QString& texto)
{
    if (texto.size() != 4)
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

void TVEZuSATResposta::Clear()
{
    *this = TVEZuSATResposta();
}

void TVEZuSATResposta::SetRetornoStr(const QString& linha)
{
    Clear();
    retornoStr_ = linha;
    retornoLst_ = linha.split(u'|');
    if (retornoLst_.size() >= 2) {
        numeroSessao_ = Inteiro(retornoLst_[0]);
        codigoDeRetorno_ = Inteiro(retornoLst_[1]);
    }
    // An error code in field 2 moves the rest one place: 1|2|ok|5|done gives message ok and code
    // 5, and so does 1|2|0000|ok|5|done. With fewer fields the whole line becomes the message.
    qsizetype posicao = 2;
    if (retornoLst_.size() >= 3 && QuatroDigitos(retornoLst_[2].trimmed())) {
        codigoDeErro_ = retornoLst_[2].trimmed().toInt();
        posicao = 3;
    }
    if (retornoLst_.size() > posicao + 2) {
        mensagemRetorno_ = retornoLst_[posicao].trimmed();
        codigoSEFAZ_ = Inteiro(retornoLst_[posicao + 1]);
        mensagemSEFAZ_ = retornoLst_[posicao + 2].trimmed();
    } else
        mensagemRetorno_ = linha;
}
