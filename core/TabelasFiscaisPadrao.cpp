/*
 * Builds the text of two INSERT commands from constant tables; running them is left to the caller.
 * The icms_uf command has one row per state, while the fcp_ncm command turns each prefix's list of
 * states into one value per state column. EstadosFcp gives the order of both the columns and the
 * values, which keeps them aligned.
 */
#include "core/TabelasFiscaisPadrao.h"

#include "core/RotinasSql.h"

namespace {

struct TIcmsUf {
    const char* Uf;
    double Icms;
    double Fcp;
};

constexpr TIcmsUf icmsUf[] = { { "AC", 17, 0 }, { "AL", 17, 2 }, { "AM", 18, 2 }, { "AP", 18, 0 }, { "BA", 18, 2 },
    { "CE", 18, 0 }, { "DF", 18, 2 }, { "ES", 17, 2 }, { "GO", 17, 2 }, { "MA", 18, 2 }, { "MT", 17, 2 },
    { "MS", 17, 2 }, { "MG", 18, 2 }, { "PA", 17, 0 }, { "PB", 18, 2 }, { "PR", 18, 2 }, { "PE", 18, 2 },
    { "PI", 18, 2 }, { "RN", 18, 2 }, { "RS", 18, 2 }, { "RJ", 18, 2 }, { "RO", 17.5, 2 }, { "RR", 17, 2 },
    { "SC", 17, 0 }, { "SP", 18, 2 }, { "SE", 18, 2 }, { "TO", 18, 2 } };

// An NCM prefix, its rate and the states that charge it (all others 0).
struct TFcpNcm {
    // Kept as text because it is a prefix of varying length, from one digit to six.
    const char* Ncm;
    double Taxa;
    // State codes separated by exactly one blank, the character on which ComandoFcpNcmPadrao
    // splits them.
    const char* Estados;
};

// Shared by four rows below, so a change here alters all of them.
constexpr const char* bebidas2204 = "AL AM BA DF ES MA MG MS MT PB PE PI PR RN RO RS SE TO";

// Prefixes may overlap with different states: an NCM starting with 220291 also matches 2202. Both
// rows are written, and choosing between them is up to whoever reads the table.
constexpr TFcpNcm fcpNcm[] = {
    { "0", 1, "AL PI" },
    { "1", 1, "AL PI" },
    { "2", 1, "AL PI" },
    { "3", 1, "AL PI" },
    { "2105", 2, "GO" },
    { "210690", 2, "DF GO MG PI SE" },
    { "2201", 2, "PR" },
    { "2202", 2, "GO MG PI PR SE" },
    { "220291", 2, "DF GO MA MG PR RS SE TO" },
    { "2203", 2, "AL AM BA DF ES GO MA MG MS MT PB PE PI PR RN RO RS SE SP TO" },
    { "2204", 2, bebidas2204 },
    { "2205", 2, bebidas2204 },
    { "2206", 2, bebidas2204 },
    { "2208", 2, bebidas2204 },
    { "220720", 2, "AL AM BA DF ES MA MG MS MT PB PI RN RO RS SE TO" },
    { "2401", 2, "AL BA DF ES GO MA MG MS MT PB PR RN RO RS SE SP TO" },
    { "2402", 2, "AL AM BA DF ES GO MA MG MS MT PB PE PI PR RN RO RS SE SP TO" },
    { "24031", 2, "AL AM BA DF ES GO MA MG MS MT PB PR RN RO RS SE SP TO" },
    { "3301", 2, "GO" },
    { "3302", 2, "PB" },
};

// A column named as the state, in brackets because TO is a keyword.
QString ColunaEstado(const QString& uf)
{
    return QLatin1Char('[') + uf + QLatin1Char(']');
}

} // namespace

const QStringList& EstadosFcp()
{
    // Alphabetical, unlike the order of icmsUf. A state named in fcpNcm but absent here would
    // silently get no rate.
    static const QStringList estados = { "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT",
        "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO" };
    return estados;
}

QString ComandoIcmsUfPadrao()
{
    QStringList linhas;
    for (const TIcmsUf& linha : icmsUf)
        linhas
            << QStringLiteral("('%1', %2, %3)").arg(QLatin1String(linha.Uf), ValorSql(linha.Icms), ValorSql(linha.Fcp));
    return QStringLiteral("INSERT INTO icms_uf (uf, icms, fcp) VALUES ") + linhas.join(QStringLiteral(", "));
}

QString ComandoFcpNcmPadrao()
{
    QStringList colunas { QStringLiteral("ncm") };
    // The ncm column comes first, then the 27 states, which makes 28 columns.
    for (const QString& uf : EstadosFcp())
        colunas << ColunaEstado(uf);
    QStringList linhas;
    for (const TFcpNcm& linha : fcpNcm) {
        // Split into whole codes, so that the search below compares complete entries and not parts
        // of the text.
        const QStringList cobram = QString::fromLatin1(linha.Estados).split(QLatin1Char(' '));
        QStringList valores { QLatin1Char('\'') + QLatin1String(linha.Ncm) + QLatin1Char('\'') };
        // Walks the same list as the column names. For 2105, charged only by GO, the prefix is
        // followed by eight zeros, the rate 2 in the ninth state column and 18 more zeros.
        for (const QString& uf : EstadosFcp())
            valores << (cobram.contains(uf) ? ValorSql(linha.Taxa) : QStringLiteral("0"));
        linhas << QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("INSERT INTO fcp_ncm (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")
        + linhas.join(QStringLiteral(", "));
}
