/*
 * Holds a whole result in memory as a list of rows with a cursor, plus a one-row buffer for the
 * row being typed. Opening asks the subclass for the rows, adds the calculated fields and goes to
 * the first row. Append and Edit fill the buffer, field writes land there, and Post passes a copy
 * to the subclass before touching the list. An exception from the subclass therefore leaves the
 * state, buffer and rows as they were.
 */
#include "platform/db/TConjuntoDados.h"

#include "platform/db/EErroBanco.h"

TConjuntoDados::TConjuntoDados(QObject* parent)
    : QObject(parent)
{
}

TConjuntoDados::~TConjuntoDados() = default;

void TConjuntoDados::Open()
{
    if (Active())
        return;
    QStringList campos;
    QList<TLinhaDados> linhas;
    // Reads into locals, so a failed read leaves the dataset closed with its members untouched.
    Carrega(campos, linhas);
    // A calculated name that the read already returned, in whatever letter case, gets no second
    // column.
    for (const QString& calculado : calculados_) {
        if (!campos.contains(calculado, Qt::CaseInsensitive))
            campos << calculado;
    }
    campos_ = campos;
    // Positions cached for the previous field list may be wrong for the new one.
    indices_.clear();
    linhas_ = linhas;
    if (calcula_) {
        for (TLinhaDados& linha : linhas_)
            CalculaLinha(linha);
    }
    // The state must change before First, which refuses a closed dataset.
    estado_ = dsBrowse;
    First();
}

void TConjuntoDados::Close()
{
    // A pending edit is dropped without being posted. The field names stay, so FieldNames and
    // IndiceCampo still answer after closing.
    estado_ = dsInactive;
    linhas_.clear();
    buffer_.clear();
    alterados_.clear();
    atual_ = 0;
    eof_ = bof_ = true;
}

void TConjuntoDados::ExigeAtivo() const
{
    if (!Active())
        throw EErroBanco(
            QStringLiteral("%1: operação não permitida com o conjunto de dados fechado").arg(objectName()));
}

void TConjuntoDados::First()
{
    ExigeAtivo();
    atual_ = 0;
    bof_ = true;
    eof_ = linhas_.isEmpty();
    Rolou();
}

void TConjuntoDados::Next()
{
    ExigeAtivo();
    // On the last row the cursor stays put and just the end flag turns on. With 3 rows the third
    // Next leaves atual_ at 2 and sets eof_, so a loop on Eof visits each row once.
    if (atual_ + 1 < linhas_.size()) {
        ++atual_;
        bof_ = false;
        Rolou();
    } else {
        eof_ = true;
    }
}

void TConjuntoDados::Prior()
{
    ExigeAtivo();
    if (atual_ > 0) {
        --atual_;
        eof_ = false;
        Rolou();
    } else {
        bof_ = true;
    }
}

void TConjuntoDados::Last()
{
    ExigeAtivo();
    atual_ = qMax(0, static_cast<int>(linhas_.size()) - 1);
    eof_ = true;
    bof_ = linhas_.isEmpty();
    Rolou();
}

void TConjuntoDados::Rolou()
{
    if (AfterScroll)
        AfterScroll(this);
}

void TConjuntoDados::DefineCamposCalculados(const QStringList& campos, TCalculaCampos calcula)
{
    calculados_ = campos;
    calcula_ = std::move(calcula);
}

void TConjuntoDados::CalculaLinha(TLinhaDados& linha) const
{
    // Rows arrive with the columns read alone. With 5 read and 2 calculated the row grows to 7,
    // giving the function slots to write in.
    if (linha.size() < campos_.size())
        linha.resize(campos_.size());
    if (calcula_)
        calcula_(*this, linha);
}

int TConjuntoDados::IndiceCampo(const QString& nome) const
{
    // The cache is keyed by the exact spelling, so "Id" and "ID" are two entries with the same
    // position. Misses are kept too, as -1.
    if (const auto achado = indices_.constFind(nome); achado != indices_.cend())
        return *achado;
    int indice = -1;
    for (int i = 0; i < campos_.size(); ++i) {
        if (campos_[i].compare(nome, Qt::CaseInsensitive) == 0) {
            indice = i;
            break;
        }
    }
    // Bounds the memory taken by the cache; beyond it names are still found by the scan.
    if (indices_.size() < 4096)
        indices_.insert(nome, indice);
    return indice;
}

TCampoBanco TConjuntoDados::FieldByName(const QString& nome)
{
    const int indice = IndiceCampo(nome);
    if (indice < 0)
        throw EErroBanco(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), nome));
    return TCampoBanco(this, indice);
}

QVariant TConjuntoDados::ValorCampo(int indice) const
{
    if (estado_ == dsInsert || estado_ == dsEdit)
        return buffer_.value(indice);
    if (linhas_.isEmpty())
        return QVariant();
    return linhas_[atual_].value(indice);
}

void TConjuntoDados::DefineValorCampo(int indice, const QVariant& valor)
{
    if (estado_ != dsInsert && estado_ != dsEdit)
        throw EErroBanco(QStringLiteral("%1: o conjunto de dados não está em edição ou inclusão").arg(objectName()));
    if (indice < 0 || indice >= buffer_.size())
        throw EErroBanco(QStringLiteral("%1: campo inexistente").arg(objectName()));
    // The mark is set even when the value equals the old one, so the subclass sees the field as
    // given.
    buffer_[indice] = valor;
    alterados_[indice] = true;
}

void TConjuntoDados::Append()
{
    ExigeAtivo();
    // If this post raises, no new row is started and the pending one stays in edit.
    if (estado_ == dsInsert || estado_ == dsEdit)
        Post();
    // The list does not grow until Post, and atual_ keeps pointing at the earlier row, which
    // Cancel shows again.
    buffer_ = TLinhaDados(campos_.size());
    alterados_ = QVector<bool>(campos_.size(), false);
    estado_ = dsInsert;
}

void TConjuntoDados::Edit()
{
    ExigeAtivo();
    if (estado_ == dsInsert || estado_ == dsEdit)
        return;
    if (linhas_.isEmpty()) {
        Append();
        return;
    }
    buffer_ = linhas_[atual_];
    alterados_ = QVector<bool>(campos_.size(), false);
    estado_ = dsEdit;
}

void TConjuntoDados::Post()
{
    ExigeAtivo();
    if (estado_ == dsInsert) {
        TLinhaDados linha = buffer_;
        GravaInclusao(linha, alterados_);
        // Calculated after the write, so the function sees what the subclass completed, such as a
        // new key.
        CalculaLinha(linha);
        linhas_.append(linha);
        atual_ = linhas_.size() - 1;
    } else if (estado_ == dsEdit) {
        TLinhaDados linha = buffer_;
        GravaAlteracao(linhas_[atual_], linha, alterados_);
        CalculaLinha(linha);
        linhas_[atual_] = linha;
    } else {
        throw EErroBanco(QStringLiteral("%1: o conjunto de dados não está em edição ou inclusão").arg(objectName()));
    }
    estado_ = dsBrowse;
    eof_ = bof_ = false;
    buffer_.clear();
    alterados_.clear();
}

TConjuntoDados::TAntesDoPost TConjuntoDados::AntesDoPost() const
{
    // Qt containers share their data until one side changes, so this copy of the rows is cheap.
    return TAntesDoPost { estado_, linhas_, atual_, eof_, bof_, buffer_, alterados_ };
}

void TConjuntoDados::VoltaAntesDoPost(const TAntesDoPost& antes)
{
    estado_ = antes.Estado;
    linhas_ = antes.Linhas;
    atual_ = antes.Atual;
    eof_ = antes.Eof;
    bof_ = antes.Bof;
    buffer_ = antes.Buffer;
    alterados_ = antes.Alterados;
}

void TConjuntoDados::Cancel()
{
    if (estado_ == dsInsert || estado_ == dsEdit)
        estado_ = dsBrowse;
    buffer_.clear();
    alterados_.clear();
}

void TConjuntoDados::Delete()
{
    ExigeAtivo();
    if (estado_ == dsInsert) {
        Cancel();
        return;
    }
    // An edit in progress is discarded, and the stored row is the one deleted.
    Cancel();
    if (linhas_.isEmpty())
        throw EErroBanco(QStringLiteral("%1: não há registro para excluir").arg(objectName()));
    // The subclass goes first: if it raises, the row stays in the list.
    GravaExclusao(linhas_[atual_]);
    linhas_.removeAt(atual_);
    // The following row slides into the same position. Removing index 2 of 3 rows leaves 2, so the
    // cursor steps back to 1.
    if (atual_ >= linhas_.size())
        atual_ = qMax(0, static_cast<int>(linhas_.size()) - 1);
    eof_ = linhas_.isEmpty();
    bof_ = linhas_.isEmpty();
    Rolou();
}

int TConjuntoDados::PoeLinha(int antiga, TLinhaDados linha, const TOrdemLinhas& antes)
{
    ExigeAtivo();
    Cancel();
    if (antiga >= linhas_.size())
        throw EErroBanco(QStringLiteral("%1: registro inexistente").arg(objectName()));
    if (antiga >= 0)
        linhas_.removeAt(antiga);
    int nova = -1;
    if (!linha.isEmpty()) {
        // Comes before the search so that the ordering function can compare calculated fields too.
        CalculaLinha(linha);
        nova = 0;
        // A row equal in order to existing ones goes after them, since the search stops at the
        // first row it strictly precedes.
        while (nova < linhas_.size() && !antes(linha, linhas_[nova]))
            ++nova;
        linhas_.insert(nova, std::move(linha));
    }
    // The subclass is told before First calls AfterScroll, so it can adjust itself before
    // listeners look at the rows.
    LinhaReposta(antiga, nova, nova >= 0 ? linhas_[nova] : TLinhaDados());
    First();
    return nova;
}

void TConjuntoDados::LinhaReposta(int, int, const TLinhaDados&) { }

// With these empty defaults a posted change lives in the list alone, as a dataset in memory needs.
void TConjuntoDados::GravaInclusao(TLinhaDados&, const QVector<bool>&) { }

void TConjuntoDados::GravaAlteracao(const TLinhaDados&, TLinhaDados&, const QVector<bool>&) { }

void TConjuntoDados::GravaExclusao(const TLinhaDados&) { }
