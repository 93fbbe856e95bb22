#pragma once
// Reading SQL texts without running them: the code outside quoted texts, quoted names and comments,
// named parameters (":piFun") and the statements of a script.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TTrechoSql {
    QString Texto;
    bool Codigo = true; // false for a quoted text, a quoted name ("..." or [...]) or a comment
};

QList<TTrechoSql> TrechosSql(const QString& sql);
// The text with `muda` applied to each piece of code, quoted texts and comments kept as they are.
QString TransformaCodigoSql(const QString& sql, const std::function<QString(const QString&)>& muda);
// The distinct parameter names, in the order of their first use.
QStringList NomesParametros(const QString& sql);
// The text with each named parameter turned into "?"; `nomes` receives the name of each "?" in order.
QString ParametrosPosicionais(const QString& sql, QStringList& nomes);
// The statements of a script, split at ";" outside quotes and comments, blank ones dropped.
QStringList DivideComandos(const QString& script);
// The batches of a script, split at lines holding only "GO".
QStringList DivideLotes(const QString& script);
// One symbol of a statement, with where it stands in the text.
struct TSimboloSql {
    enum TTipo { Palavra, Numero, Literal, Nome, Sinal };
    TTipo Tipo = Sinal;
    // A quoted text without its quotes (doubled quotes undone), a quoted name without its quotes or
    // brackets; anything else as written.
    QString Texto;
    int Inicio = 0; // first character in the statement
    int Fim = 0; // one past the last
    bool Eh(const char* palavra) const; // a word equal to `palavra` ignoring letter case
};
// The symbols of a statement, blanks and comments left out: words (names and keywords, "@" and "#"
// allowed), numbers, quoted texts ('...' and N'...'), quoted names ("..." and [...]) and single signs.
QList<TSimboloSql> SimbolosSql(const QString& sql);
// The index of the ")" that closes the "(" at `abre`; -1 when it is not closed.
int FechaParenteses(const QList<TSimboloSql>& simbolos, int abre);

// A plain name (letters, digits and "_", not starting with a digit): the only names the layer puts
// into a statement or a file name by itself.
bool NomeSqlValido(const QString& nome);
