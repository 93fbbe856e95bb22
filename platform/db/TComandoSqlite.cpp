/*
 * Runs prepared statements straight on the SQLite connection that a Qt driver holds, with error
 * texts that follow the driver's. BaseDaConexao takes the connection out of the driver's handle,
 * Compila turns one statement into a command, and Executa binds the values, copies all rows out
 * and resets, so that the same command can run again. The command owns its statement but not the
 * connection, which must stay open for as long as the command lives. Error messages are read from
 * the connection, so they are fetched right after the call that failed.
 */
#include "platform/db/TComandoSqlite.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

#include <sqlite3.h>

namespace {

// What the Qt driver takes for a null value: an empty variant, or a null text, blob, date or time.
bool ValorNulo(const QVariant& valor)
{
    if (valor.isNull())
        return true;
    // The variant's own test does not look inside the value it holds, so each type is asked here.
    // An empty text that is not null stays a text.
    switch (valor.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(valor.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(valor.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(valor.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate*>(valor.constData())->isNull();
    case QMetaType::QTime:
        return static_cast<const QTime*>(valor.constData())->isNull();
    default:
        return false;
    }
}

// The text as UTF-8, the encoding the databases are made in: Qt's conversion costs less than the
// engine's.
int VinculaTexto(sqlite3_stmt* comando, int posicao, const QString& texto)
{
    const QByteArray utf8 = texto.toUtf8();
    // SQLITE_TRANSIENT makes the engine take its own copy; utf8 is gone when this function
    // returns, before the statement runs.
    return sqlite3_bind_text(comando, posicao, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// The engine's message for what failed, then the Qt driver's words for the step.
QString ErroDoMotor(sqlite3* base, const char* contexto)
{
    const QString motor = QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(base))).trimmed();
    const QString driver = QString::fromLatin1(contexto);
    if (motor.isEmpty())
        return driver;
    // The driver's words are added only when the engine's message does not already contain them.
    return motor.contains(driver) ? motor : motor + QStringLiteral(" - ") + driver;
}

} // namespace

TComandoSqlite::TComandoSqlite(sqlite3* base, sqlite3_stmt* comando)
    : base_(base)
    , comando_(comando)
{
}

TComandoSqlite::~TComandoSqlite()
{
    sqlite3_finalize(comando_);
}

sqlite3* TComandoSqlite::BaseDaConexao(const QVariant& handleDoDriver)
{
    // constData is untyped, so the type name is checked before the cast; a handle of another
    // driver gives nullptr.
    if (!handleDoDriver.isValid() || qstrcmp(handleDoDriver.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so its data is the address of a pointer and needs one
    // more step.
    return *static_cast<sqlite3* const*>(handleDoDriver.constData());
}

std::unique_ptr<TComandoSqlite> TComandoSqlite::Compila(sqlite3* base, const QString& texto, QString& erro)
{
    sqlite3_stmt* comando = nullptr;
    const void* resto = nullptr;
    // The length is in bytes and includes the ending zero: 8 characters give 18. `resto` comes
    // back pointing just after the first statement.
    const int rc = sqlite3_prepare16_v2(
        base, texto.utf16(), static_cast<int>((texto.size() + 1) * sizeof(QChar)), &comando, &resto);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(comando);
        erro = ErroDoMotor(base, "Unable to execute statement");
        return nullptr;
    }
    if (resto) {
        // Both pointers must lie in the same buffer for the difference to be a character count. In
        // "SELECT 1; SELECT 2" it is 9, and the rest is not blank, so the text is refused; "SELECT
        // 1; " passes.
        const qsizetype usados = static_cast<const QChar*>(resto) - reinterpret_cast<const QChar*>(texto.utf16());
        if (!QStringView(texto).mid(usados).trimmed().isEmpty()) {
            sqlite3_finalize(comando);
            erro = QStringLiteral("Unable to execute multiple statements at a time");
            return nullptr;
        }
    }
    if (!comando) {
        // A text of only blanks or comments: nothing to run.
        erro = QStringLiteral("Unable to execute statement");
        return nullptr;
    }
    return std::unique_ptr<TComandoSqlite>(new TComandoSqlite(base, comando));
}

int TComandoSqlite::QuantidadeParametros() const
{
    return sqlite3_bind_parameter_count(comando_);
}

bool TComandoSqlite::SomenteLeitura() const
{
    // SQLite answers this for the compiled statement; it also counts BEGIN and COMMIT as
    // read-only.
    return sqlite3_stmt_readonly(comando_) != 0;
}

bool TComandoSqlite::Vincula(const QVariantList& valores, QString& erro)
{
    // SQLite would run with an unbound parameter as null, so a wrong count is stopped here.
    if (valores.size() != QuantidadeParametros()) {
        erro = QStringLiteral("Parameter count mismatch");
        return false;
    }
    int rc = SQLITE_OK;
    for (int i = 0; i < valores.size() && rc == SQLITE_OK; ++i) {
        const QVariant& valor = valores[i];
        // SQLite numbers parameters from 1. The loop ends at the first bind that fails, leaving
        // its code in rc.
        const int posicao = i + 1;
        if (ValorNulo(valor)) {
            rc = sqlite3_bind_null(comando_, posicao);
            continue;
        }
        switch (valor.typeId()) {
        case QMetaType::QByteArray: {
            const auto* bytes = static_cast<const QByteArray*>(valor.constData());
            rc = sqlite3_bind_blob(
                comando_, posicao, bytes->constData(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        // A boolean is stored as 0 or 1.
        case QMetaType::Bool:
            rc = sqlite3_bind_int(comando_, posicao, valor.toInt());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(comando_, posicao, valor.toDouble());
            break;
        // An unsigned value above 2147483647 does not fit the 32-bit bind.
        case QMetaType::UInt:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(comando_, posicao, valor.toLongLong());
            break;
        case QMetaType::QDateTime:
            // A local 5 March 2024, 10:20:30 is stored as 2024-03-05T10:20:30.000, a form that
            // LeDataHoraBanco reads back.
            rc = VinculaTexto(comando_, posicao, valor.toDateTime().toString(Qt::ISODateWithMs));
            break;
        case QMetaType::QTime:
            rc = VinculaTexto(comando_, posicao, valor.toTime().toString(u"hh:mm:ss.zzz"));
            break;
        case QMetaType::QString:
            rc = VinculaTexto(comando_, posicao, *static_cast<const QString*>(valor.constData()));
            break;
        default:
            // Other types go in as the variant's own text; a QDate becomes 2024-03-05.
            rc = VinculaTexto(comando_, posicao, valor.toString());
            break;
        }
    }
    if (rc != SQLITE_OK) {
        erro = ErroDoMotor(base_, "Unable to bind parameters");
        return false;
    }
    return true;
}

void TComandoSqlite::LeCampos()
{
    // The engine compiles a statement again after a change of the tables it reads; the names are
    // read again then.
    const int recompilacoes = sqlite3_stmt_status(comando_, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int colunas = sqlite3_column_count(comando_);
    // The counter is read without being reset, so a difference means a new compilation since the
    // last reading. On the first run campos_ is empty and the sizes differ, which forces the
    // reading.
    if (recompilacoes == recompilacoes_ && campos_.size() == colunas)
        return;
    campos_.clear();
    for (int i = 0; i < colunas; ++i) {
        QString nome = QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(comando_, i)));
        // Quotes and any prefix up to the last dot are removed: "p"."Nome" gives Nome.
        nome.remove(QLatin1Char('"'));
        campos_ << nome.mid(nome.lastIndexOf(QLatin1Char('.')) + 1);
    }
    recompilacoes_ = recompilacoes;
}

// Rows are appended to `resultado`, which is not emptied here, and rows read before a failure stay
// in it; the return value tells whether the set is complete.
bool TComandoSqlite::Executa(const QVariantList& valores, TResultadoSql& resultado, QString& erro)
{
    // SQLite refuses to bind to a statement that is in the middle of a run, so the reset comes
    // first.
    sqlite3_reset(comando_);
    const bool vinculado = Vincula(valores, erro);
    // When binding fails nothing is stepped, and the message that Vincula wrote is kept.
    int rc = vinculado ? sqlite3_step(comando_) : SQLITE_MISUSE;
    // Counted after the first step, because that step may compile the statement again and change
    // its columns.
    const int colunas = sqlite3_column_count(comando_);
    // SQLITE_DONE is accepted too, so that a query without rows still reports its field names.
    if (vinculado && colunas > 0 && (rc == SQLITE_ROW || rc == SQLITE_DONE)) {
        LeCampos();
        resultado.Campos = campos_;
        while (rc == SQLITE_ROW) {
            QVector<QVariant> linha(colunas);
            for (int i = 0; i < colunas; ++i) {
                // The type is asked for each value, not once per column: SQLite lets the rows of
                // one column hold different types.
                switch (sqlite3_column_type(comando_, i)) {
                case SQLITE_INTEGER:
                    linha[i] = static_cast<qlonglong>(sqlite3_column_int64(comando_, i));
                    break;
                case SQLITE_FLOAT:
                    linha[i] = sqlite3_column_double(comando_, i);
                    break;
                case SQLITE_NULL:
                    // A null that still carries the text type; isNull is true for it.
                    linha[i] = QVariant(QMetaType::fromType<QString>());
                    break;
                case SQLITE_BLOB:
                    linha[i] = QByteArray(
                        static_cast<const char*>(sqlite3_column_blob(comando_, i)), sqlite3_column_bytes(comando_, i));
                    break;
                default:
                    linha[i] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(comando_, i)),
                        sqlite3_column_bytes(comando_, i));
                    break;
                }
            }
            resultado.Linhas.append(std::move(linha));
            rc = sqlite3_step(comando_);
        }
    }
    // Success means having stepped to the end. The error text and the count of changed rows are
    // taken before the reset below.
    const bool ok = vinculado && rc == SQLITE_DONE;
    if (vinculado && !ok)
        erro = ErroDoMotor(base_, "Unable to fetch row");
    else if (ok && colunas == 0)
        resultado.Afetadas = sqlite3_changes(base_);
    // The reset ends the read, which would otherwise keep its hold on the database; it leaves the
    // bound values in place, so they are cleared separately to free the copied texts and blobs.
    sqlite3_reset(comando_);
    sqlite3_clear_bindings(comando_);
    return ok;
}
