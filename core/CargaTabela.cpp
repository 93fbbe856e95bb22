/*
 * Turns the SQL text of a data file into column lists and values without running any of it.
 * LeArquivoCarga loads and decodes the file, and LeCargaTabela hands the text to TLeitorCarga,
 * which reads the symbols of SimbolosSql from left to right. Its methods share the position i_:
 * Palavra and Sinal step over a symbol only when it matches, and the Exige methods raise when it
 * does not. A refusal is an exception, so no half-read load reaches the caller.
 */
#include "core/CargaTabela.h"

#include "core/ArquivosIni.h"
#include "platform/db/AnaliseSql.h"
#include "platform/os/CodePage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <stdexcept>

namespace {

// Compared before the file is read into memory; one of exactly 67,108,864 bytes still passes.
constexpr qint64 tamanhoMaximo = 64 * 1024 * 1024;

// Column types that a CREATE TABLE of a data file may use.
bool TipoSimples(const QString& tipo)
{
    static const QStringList tipos = { "int", "integer", "smallint", "bigint", "tinyint", "bit", "float", "real",
        "numeric", "decimal", "money", "varchar", "nvarchar", "char", "nchar", "datetime", "date", "text" };
    return tipos.contains(tipo, Qt::CaseInsensitive);
}

// Goes by the shape of the text alone, whatever the column: '31/01/2024' becomes that day at
// midnight, '2024-01-31 10:20:30.5' loses its fraction, and '1/2/2024' stays a text because its
// parts lack two digits.
QVariant ValorDoTexto(const QString& texto)
{
    static const QRegularExpression brasileira(
        QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})(?: (\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,3})?)?)?$"));
    int dia = 0, mes = 0, ano = 0;
    QRegularExpressionMatch m = brasileira.match(texto);
    if (m.hasMatch()) {
        dia = m.captured(1).toInt();
        mes = m.captured(2).toInt();
        ano = m.captured(3).toInt();
    } else if (m = iso.match(texto); m.hasMatch()) {
        ano = m.captured(1).toInt();
        mes = m.captured(2).toInt();
        dia = m.captured(3).toInt();
    } else {
        return texto;
    }
    const QDate data(ano, mes, dia);
    // Groups that took no part in the match are empty and toInt() gives 0 for them, so a date
    // alone means 00:00:00.
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // '31/02/2024' has the right shape but is no day, and stays a text.
    if (!data.isValid() || !hora.isValid())
        return texto;
    return QDateTime(data, hora);
}

class TLeitorCarga {
public:
    TLeitorCarga(const QString& texto, const QString& tabela)
        : texto_(texto)
        , tabela_(tabela)
        , s_(SimbolosSql(texto))
    {
    }

    TCargaTabela Le()
    {
        TCargaTabela carga;
        while (i_ < s_.size()) {
            if (Sinal(";") || Palavra("GO"))
                continue;
            if (Palavra("INSERT")) {
                Insercao(carga);
            } else if (Palavra("CREATE")) {
                // One CREATE TABLE at most, ahead of every row; only separators may come before
                // it.
                if (!carga.CriaTabela.isEmpty() || !carga.Linhas.isEmpty())
                    Recusa(QStringLiteral("CREATE TABLE fora do início"));
                carga.CriaTabela = CriacaoTabela();
            } else {
                Recusa(QStringLiteral("comando não permitido"));
            }
        }
        return carga;
    }

private:
    [[noreturn]] void Recusa(const QString& motivo) const
    {
        const QString perto = i_ < s_.size() ? s_[i_].Texto.left(40) : QStringLiteral("fim do texto");
        throw std::runtime_error((motivo + QStringLiteral(" perto de '") + perto + QLatin1Char('\'')).toStdString());
    }
    bool Palavra(const char* palavra)
    {
        if (i_ < s_.size() && s_[i_].Eh(palavra)) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Sinal(const char* sinal)
    {
        if (i_ < s_.size() && s_[i_].Tipo == TSimboloSql::Sinal && s_[i_].Texto == QLatin1String(sinal)) {
            ++i_;
            return true;
        }
        return false;
    }
    void ExigePalavra(const char* palavra)
    {
        if (!Palavra(palavra))
            Recusa(QStringLiteral("esperado %1").arg(QLatin1String(palavra)));
    }
    void ExigeSinal(const char* sinal)
    {
        if (!Sinal(sinal))
            Recusa(QStringLiteral("esperado '%1'").arg(QLatin1String(sinal)));
    }
    QString Nome()
    {
        if (i_ >= s_.size() || (s_[i_].Tipo != TSimboloSql::Palavra && s_[i_].Tipo != TSimboloSql::Nome)
            || !NomeSqlValido(s_[i_].Texto))
            Recusa(QStringLiteral("nome esperado"));
        return s_[i_++].Texto;
    }
    // The file's own table, alone or as dbo.table.
    void Tabela()
    {
        QString nome = Nome();
        if (Sinal(".")) {
            if (nome.compare(QLatin1String("dbo"), Qt::CaseInsensitive) != 0)
                Recusa(QStringLiteral("tabela de outro banco"));
            nome = Nome();
        }
        if (nome.compare(tabela_, Qt::CaseInsensitive) != 0)
            Recusa(QStringLiteral("outra tabela (%1)").arg(nome));
    }
    // The caller has consumed the opening parenthesis; the closing one is consumed here. An empty
    // list is refused, since Nome demands a name on each turn.
    QStringList Nomes()
    {
        QStringList nomes;
        do
            nomes << Nome();
        while (Sinal(","));
        ExigeSinal(")");
        return nomes;
    }
    QVariant Valor()
    {
        if (i_ >= s_.size())
            Recusa(QStringLiteral("valor esperado"));
        const TSimboloSql& s = s_[i_];
        // Tested before the word NULL, so a quoted 'NULL' stays a text.
        if (s.Tipo == TSimboloSql::Literal) {
            ++i_;
            return ValorDoTexto(s.Texto);
        }
        if (Palavra("NULL"))
            return QVariant();
        // One sign at most, then a number. An expression is not read further: for 1+2 the caller
        // finds the plus where a comma or a parenthesis is due, and refuses.
        const bool negativo = Sinal("-");
        if (!negativo)
            Sinal("+");
        if (i_ >= s_.size() || s_[i_].Tipo != TSimboloSql::Numero)
            Recusa(QStringLiteral("valor não permitido"));
        const QString numero = (negativo ? QStringLiteral("-") : QString()) + s_[i_++].Texto;
        // Integers within 64 bits stay exact; 1.50 and 99999999999999999999 fail this conversion
        // and become doubles.
        bool inteiro = false;
        const qlonglong n = numero.toLongLong(&inteiro);
        if (inteiro)
            return n;
        return numero.toDouble();
    }
    void Insercao(TCargaTabela& carga)
    {
        Palavra("INTO");
        Tabela();
        QStringList colunas;
        if (Sinal("("))
            colunas = Nomes();
        ExigePalavra("VALUES");
        do {
            ExigeSinal("(");
            QVariantList valores;
            do
                valores << Valor();
            while (Sinal(","));
            ExigeSinal(")");
            // Without a column list there is nothing to compare with, as the reader does not know
            // the table's columns.
            if (!colunas.isEmpty() && valores.size() != colunas.size())
                Recusa(QStringLiteral("número de valores diferente do de colunas"));
            carga.Linhas.append({ colunas, valores });
        } while (Sinal(","));
    }
    QString CriacaoTabela()
    {
        // Le has just consumed CREATE, so the symbol before i_ is that word and the text kept
        // begins there.
        const int inicio = s_[i_ - 1].Inicio;
        ExigePalavra("TABLE");
        Tabela();
        ExigeSinal("(");
        do {
            // In a do-while, continue goes to the condition, so a comma is still needed before the
            // next element.
            if (Palavra("CONSTRAINT")) {
                Nome();
                ExigePalavra("PRIMARY");
                Chave();
                continue;
            }
            if (Palavra("PRIMARY")) {
                Chave();
                continue;
            }
            Nome();
            if (i_ >= s_.size() || s_[i_].Tipo != TSimboloSql::Palavra || !TipoSimples(s_[i_].Texto))
                Recusa(QStringLiteral("tipo não permitido"));
            ++i_;
            if (Sinal("(")) {
                do {
                    if (i_ >= s_.size() || (s_[i_].Tipo != TSimboloSql::Numero && !s_[i_].Eh("MAX")))
                        Recusa(QStringLiteral("tamanho não permitido"));
                    ++i_;
                } while (Sinal(","));
                ExigeSinal(")");
            }
            // NULL, NOT NULL and PRIMARY KEY may follow in any order. Another word, such as
            // DEFAULT or IDENTITY, ends the loop and is refused where a comma or the closing
            // parenthesis is due.
            while (true) {
                if (Palavra("NOT")) {
                    ExigePalavra("NULL");
                } else if (!Palavra("NULL")) {
                    if (Palavra("PRIMARY")) {
                        ExigePalavra("KEY");
                        SemAgrupamento();
                        continue;
                    }
                    break;
                }
            }
        } while (Sinal(","));
        ExigeSinal(")");
        // Cut out of the text instead of rebuilt; it ends with the parenthesis just consumed, so
        // what follows stays out.
        return texto_.mid(inicio, s_[i_ - 1].Fim - inicio);
    }
    void SemAgrupamento()
    {
        if (!Palavra("CLUSTERED"))
            Palavra("NONCLUSTERED");
    }
    void Chave()
    {
        ExigePalavra("KEY");
        SemAgrupamento();
        ExigeSinal("(");
        Nomes();
    }

    // A reference: the text must outlive the reader, as it does in LeCargaTabela, where the reader
    // is a temporary.
    const QString& texto_;
    const QString tabela_;
    const QList<TSimboloSql> s_;
    int i_ = 0;
};

} // namespace

TCargaTabela LeCargaTabela(const QString& texto, const QString& tabela)
{
    return TLeitorCarga(texto, tabela).Le();
}

TCargaTabela LeArquivoCarga(const QString& arquivo, const QString& tabela)
{
    const QString caminho = PastaPrograma() + arquivo;
    const QFileInfo info(caminho);
    if (!info.isFile())
        throw std::runtime_error(("Arquivo não encontrado: " + caminho).toStdString());
    if (info.size() > tamanhoMaximo)
        throw std::runtime_error(("Arquivo grande demais: " + caminho).toStdString());
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Arquivo ilegível: " + caminho + ": " + f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    // The bytes are decoded again from the start, because the first result already holds
    // replacement characters.
    if (utf8.hasError())
        texto = DeWindows1252(bytes);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    try {
        return LeCargaTabela(texto, tabela);
    } catch (const std::exception& erro) {
        // Raised again with the file's name in front, which the reader does not know.
        throw std::runtime_error(("Arquivo " + arquivo + " recusado: ").toStdString() + erro.what());
    }
}
