/*
 * Keeps one card in memory and installs itself as the reader in use, so a successful write changes
 * what the next reading returns.
 */
#include "tests/fakes/les/TLeitorLesFalso.h"

TLeitorLesFalso::TLeitorLesFalso()
{
    DefineLeitorLes(this);
}

TLeitorLesFalso::~TLeitorLesFalso()
{
    DefineLeitorLes(nullptr);
}

QString TLeitorLesFalso::LerDadosCartao()
{
    ++leituras_;
    // The scripted text wins even with no card held.
    if (!leituraBruta_.isEmpty())
        return leituraBruta_;
    if (!presente_)
        return QString();
    // Number "123" with 1050 cents gives "123", 13 spaces and "0000000000001050"; a number over 16
    // characters is cut.
    return numero_.leftJustified(16, QLatin1Char(' '), true)
        + QStringLiteral("%1").arg(centavos_, 16, 10, QLatin1Char('0'));
}

bool TLeitorLesFalso::EscreveDadosCartao(const QString& dados)
{
    escritas_ << dados;
    if (!presente_ || falhaEscrita_ || dados.size() != 32
        || dados.left(16) != numero_.leftJustified(16, QLatin1Char(' '), true))
        return false;
    // All digits are checked before the balance changes, so a refused write leaves it as it was.
    const QString saldo = dados.mid(16);
    for (const QChar c : saldo) {
        if (!c.isDigit())
            return false;
    }
    centavos_ = saldo.toLongLong();
    return true;
}

void TLeitorLesFalso::FinalizaLeitura()
{
    ++finalizacoes_;
}

void TLeitorLesFalso::ApresentaCartao(const QString& numero, qint64 centavos)
{
    presente_ = true;
    numero_ = numero;
    centavos_ = centavos;
}
