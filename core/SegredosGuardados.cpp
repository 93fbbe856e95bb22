/*
 * Turns secrets into their stored form and back, either with a keyed cipher or by replacing
 * character for character. Writers choose the form by the function called; the decoding functions
 * choose it from the text itself, sending what EhSegredoGuardado recognises to Decifra and the
 * rest backwards through a table. Key and tables are asked of the installation settings when
 * needed, and nothing is kept here between calls.
 */
#include "core/SegredosGuardados.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/CifraSegredo.h"

#include <QByteArray>

namespace {

const QString kSecao = QStringLiteral("SEGREDOS");

struct TTabela {
    QString Clara;
    QString Cifrada;
};

// A repeated character would make the substitution impossible to undo: with "AB" replaced by "XX",
// both letters would read back as "A".
bool SemRepetidos(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto.indexOf(texto.at(i), i + 1) >= 0)
            return false;
    return true;
}

bool LeTabela(const QString& chaveClara, const QString& chaveCifrada, TTabela& tabela)
{
    tabela.Clara = ValorInstalacao(kSecao, chaveClara);
    tabela.Cifrada = ValorInstalacao(kSecao, chaveCifrada);
    // Equal sizes matter because Substitui uses a position found in one text to index the other.
    const bool valida = !tabela.Clara.isEmpty() && tabela.Clara.size() == tabela.Cifrada.size()
        && SemRepetidos(tabela.Clara) && SemRepetidos(tabela.Cifrada);
    if (!valida)
        GravaLog(QStringLiteral("Tabela de substituição [%1] %2 ausente ou inválida").arg(kSecao, chaveClara));
    return valida;
}

// Each character is replaced at most once, so swapping tables work: from "AB" to "BA", the text
// "AB" becomes "BA". Characters that are not in `de` stay as they are.
QString Substitui(const QString& texto, const QString& de, const QString& para)
{
    QString resultado = texto;
    for (QChar& c : resultado) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para.at(i);
    }
    return resultado;
}

bool LeChave(QByteArray& chave)
{
    if (!ChaveSegredosInstalacao(chave)) {
        GravaLog(QStringLiteral("Chave de segredos [%1] Chave ausente ou inválida").arg(kSecao));
        return false;
    }
    return true;
}

QString Cifra(const QString& segredo)
{
    QByteArray chave;
    if (!LeChave(chave))
        return QString();
    // The cipher works on UTF-8 bytes, which Decifra turns back with fromUtf8; the two conversions
    // must stay paired.
    return CifraSegredo(chave, segredo.toUtf8());
}

// A missing key and a failed decipherment both give an empty text, so the caller cannot tell them
// apart; only the log does.
QString Decifra(const QString& guardado)
{
    QByteArray chave;
    if (!LeChave(chave))
        return QString();
    QByteArray claro;
    if (!DecifraSegredo(chave, guardado, claro)) {
        GravaLog(QStringLiteral("Não foi possível decifrar um segredo guardado"));
        return QString();
    }
    return QString::fromUtf8(claro);
}

QString CodificaComTabela(const QString& texto, const QString& chaveClara, const QString& chaveCifrada)
{
    TTabela tabela;
    // The empty text is tested first, so it neither reads the tables nor logs them as missing.
    if (texto.isEmpty() || !LeTabela(chaveClara, chaveCifrada, tabela))
        return texto;
    return Substitui(texto, tabela.Clara, tabela.Cifrada);
}

QString DecodificaComTabela(const QString& texto, const QString& chaveClara, const QString& chaveCifrada)
{
    // Tested before the tables are read, so an enciphered value is recovered even without valid
    // tables. DecodificaSenha depends on this for what CodificaSenha enciphered when it had none.
    if (EhSegredoGuardado(texto))
        return Decifra(texto);
    TTabela tabela;
    if (texto.isEmpty() || !LeTabela(chaveClara, chaveCifrada, tabela))
        return texto;
    return Substitui(texto, tabela.Cifrada, tabela.Clara);
}

} // namespace

QString GuardaSegredo(const QString& segredo)
{
    if (segredo.isEmpty())
        return QString();
    return Cifra(segredo);
}

QString Codifica(const QString& texto)
{
    return CodificaComTabela(texto, QStringLiteral("TabelaClara"), QStringLiteral("TabelaCifrada"));
}

QString Decodifica(const QString& texto)
{
    return DecodificaComTabela(texto, QStringLiteral("TabelaClara"), QStringLiteral("TabelaCifrada"));
}

QString CodificaSenha(const QString& texto)
{
    // A password is never stored in the clear: without valid tables it is enciphered with the
    // installation's key (which DecodificaSenha reads back), and without a key nothing is stored.
    TTabela tabela;
    if (texto.isEmpty())
        return QString();
    if (!LeTabela(QStringLiteral("TabelaSenhaClara"), QStringLiteral("TabelaSenhaCifrada"), tabela))
        return GuardaSegredo(texto);
    return Substitui(texto, tabela.Clara, tabela.Cifrada);
}

QString DecodificaSenha(const QString& texto)
{
    return DecodificaComTabela(texto, QStringLiteral("TabelaSenhaClara"), QStringLiteral("TabelaSenhaCifrada"));
}
