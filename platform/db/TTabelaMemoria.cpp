/*
 * The table keeps every row in todas_, and in mostradas_ the position there of each row shown.
 * Carrega rebuilds both when the dataset opens: it takes the provider's rows, sorts the positions
 * by the current index and then drops those the filter refuses. Changing the index or filter
 * reopens the dataset through Reaplica, with reaplicando_ telling Carrega to keep the rows. The
 * Grava methods write posted changes back through mostradas_, so the two lists must stay in step.
 */
#include "platform/db/TTabelaMemoria.h"

#include <algorithm>
#include <numeric>
#include <vector>

TTabelaMemoria::TTabelaMemoria(const QString& nome, QObject* parent)
    : TConjuntoDados(parent)
{
    setObjectName(nome);
}

TTabelaMemoria::~TTabelaMemoria() = default;

void TTabelaMemoria::CreateDataSet(const QStringList& campos)
{
    Close();
    definicao_ = campos;
    Open();
}

void TTabelaMemoria::EmptyDataSet()
{
    Close();
    TConjuntoDados* origem = origem_;
    // With the provider set aside, Carrega clears todas_ and copies nothing; the provider is put
    // back afterwards for the next opening.
    origem_ = nullptr;
    Open();
    origem_ = origem;
}

int ComparaValoresIndice(const QVariant& a, const QVariant& b)
{
    // Nulls come before everything else and equal each other.
    if (a.isNull() || b.isNull())
        return (a.isNull() ? 0 : 1) - (b.isNull() ? 0 : 1);
    bool numeroA = false;
    bool numeroB = false;
    const int tipoA = a.typeId();
    const int tipoB = b.typeId();
    // Numbers are compared by value only when neither side is text: the integers 10 and 9 give 1,
    // while the texts "10" and "9" give a negative result because "1" precedes "9".
    if (tipoA != QMetaType::QString && tipoB != QMetaType::QString) {
        const double x = a.toDouble(&numeroA);
        const double y = b.toDouble(&numeroB);
        if (numeroA && numeroB)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}

void TTabelaMemoria::AddIndex(const QString& nome, const QString& campo)
{
    indices_.append({ nome, campo });
}

int TTabelaMemoria::CampoDoIndice() const
{
    for (const auto& indice : indices_) {
        if (indice.first.compare(indice_, Qt::CaseInsensitive) == 0)
            return IndiceCampo(indice.second);
    }
    return -1;
}

void TTabelaMemoria::SetIndexName(const QString& nome)
{
    indice_ = nome;
    Reaplica();
}

void TTabelaMemoria::SetFilter(TFiltroLinha filtro)
{
    filtro_ = std::move(filtro);
    Reaplica();
}

void TTabelaMemoria::Reaplica()
{
    // On a closed table the new index or filter is just stored, and the next opening applies it.
    if (!Active())
        return;
    // An edit still in progress is dropped, not posted.
    Cancel();
    Close();
    reaplicando_ = true;
    Open();
    reaplicando_ = false;
}

void TTabelaMemoria::FindNearest(const QVariant& valor)
{
    First();
    const int campo = CampoDoIndice();
    if (campo < 0 || IsEmpty())
        return;
    const QList<TLinhaDados>& linhas = Linhas();
    // The binary search relies on the rows being in the order of ComparaValoresIndice. With keys
    // 10, 20 and 30, looking for 25 gives position 2 and so two Next calls; 40 gives 3, which is
    // cut back to 2, the last row.
    const auto alvo
        = std::lower_bound(linhas.begin(), linhas.end(), valor, [campo](const TLinhaDados& linha, const QVariant& v) {
              return ComparaValoresIndice(linha.value(campo), v) < 0;
          });
    const qsizetype posicao = std::min<qsizetype>(alvo - linhas.begin(), linhas.size() - 1);
    for (qsizetype i = 0; i < posicao; ++i)
        Next();
}

void TTabelaMemoria::Carrega(QStringList& campos, QList<TLinhaDados>& linhas)
{
    // Opening again starts from the provider's rows, or empty; a new index or filter keeps the rows.
    if (!reaplicando_) {
        todas_.clear();
        if (origem_) {
            // Closing the provider first makes it load its rows anew, and its field names replace
            // definicao_.
            origem_->Close();
            origem_->Open();
            definicao_ = origem_->FieldNames();
            todas_ = origem_->Linhas();
        }
    }
    campos = definicao_;

    // The rows shown: those that pass the filter, in the order of the index.
    int campo = -1;
    for (const auto& indice : indices_) {
        if (indice.first.compare(indice_, Qt::CaseInsensitive) != 0)
            continue;
        for (int i = 0; i < campos.size(); ++i) {
            if (campos[i].compare(indice.second, Qt::CaseInsensitive) == 0)
                campo = i;
        }
    }
    // Positions are sorted rather than rows, so todas_ keeps its own order. For keys C, A, B the
    // list goes from 0, 1, 2 to 1, 2, 0; a filter refusing A then leaves 2, 0.
    mostradas_.resize(todas_.size());
    std::iota(mostradas_.begin(), mostradas_.end(), 0);
    if (campo >= 0) {
        // Each row's key is read once; the order is that of ComparaValoresIndice.
        struct TChave {
            bool nulo, texto, numero;
            double valor;
            QString escrito;
        };
        std::vector<TChave> chaves;
        chaves.reserve(static_cast<size_t>(todas_.size()));
        for (const TLinhaDados& linha : std::as_const(todas_)) {
            const QVariant v = linha.value(campo);
            TChave c { v.isNull(), v.typeId() == QMetaType::QString, false, 0.0, QString() };
            if (!c.nulo) {
                if (!c.texto)
                    c.valor = v.toDouble(&c.numero);
                c.escrito = v.toString();
            }
            chaves.push_back(std::move(c));
        }
        // Must agree with ComparaValoresIndice, since FindNearest searches this order with it. The
        // stable sort keeps rows of equal keys as they came.
        std::stable_sort(mostradas_.begin(), mostradas_.end(), [&chaves](int a, int b) {
            const TChave& x = chaves[static_cast<size_t>(a)];
            const TChave& y = chaves[static_cast<size_t>(b)];
            if (x.nulo || y.nulo)
                return (x.nulo ? 0 : 1) < (y.nulo ? 0 : 1);
            if (!x.texto && !y.texto && x.numero && y.numero)
                return x.valor < y.valor;
            return x.escrito.compare(y.escrito, Qt::CaseInsensitive) < 0;
        });
    }
    linhas.clear();
    QVector<int> filtradas;
    for (int i : mostradas_) {
        if (filtro_ && !filtro_(campos, todas_[i]))
            continue;
        filtradas.append(i);
        linhas.append(todas_[i]);
    }
    mostradas_ = filtradas;
}

void TTabelaMemoria::GravaInclusao(TLinhaDados& linha, const QVector<bool>&)
{
    todas_.append(linha);
    mostradas_.append(todas_.size() - 1);
}

void TTabelaMemoria::GravaAlteracao(const TLinhaDados&, TLinhaDados& linha, const QVector<bool>&)
{
    // RecNo counts from 1 over the rows shown, so mostradas_ must translate it into a position in
    // todas_.
    const int atual = RecNo() - 1;
    if (atual >= 0 && atual < mostradas_.size())
        todas_[mostradas_[atual]] = linha;
}

void TTabelaMemoria::GravaExclusao(const TLinhaDados&)
{
    RetiraMostrada(RecNo() - 1);
}

void TTabelaMemoria::RetiraMostrada(int mostrada)
{
    if (mostrada < 0 || mostrada >= mostradas_.size())
        return;
    const int removida = mostradas_[mostrada];
    todas_.removeAt(removida);
    mostradas_.removeAt(mostrada);
    // Rows after the removed one moved down by one in todas_. With mostradas_ 2, 0, 1, removing
    // shown row 1 takes out row 0 and leaves 2, 1, which becomes 1, 0.
    for (int& i : mostradas_) {
        if (i > removida)
            --i;
    }
}

void TTabelaMemoria::LinhaReposta(int antiga, int nova, const TLinhaDados& linha)
{
    // The old copy goes first, so `nova` is a position in the list without it. A negative `nova`
    // only removes the row.
    RetiraMostrada(antiga);
    if (nova >= 0) {
        todas_.append(linha);
        mostradas_.insert(nova, todas_.size() - 1);
    }
    // An index or a filter decides the rows shown and their order.
    if (filtro_ || !indice_.isEmpty())
        Reaplica();
}
