#pragma once
// A dataset: rows read whole when it opens, a current row, fields by name, and the append, edit,
// post, cancel and delete of rows in the states that the data modules test (browse, insert, edit).
// What a posted change does (write a table's row, or nothing for a table in memory) is the subclass's.

#include "platform/db/TCampoBanco.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

using TLinhaDados = QVector<QVariant>;

class TConjuntoDados : public QObject {
public:
    explicit TConjuntoDados(QObject* parent = nullptr);
    ~TConjuntoDados() override;

    TDataSetState State() const { return estado_; }
    bool Active() const { return estado_ != dsInactive; }
    void Open();
    void Close();

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const { return linhas_.size(); }
    bool IsEmpty() const { return linhas_.isEmpty(); }
    int RecNo() const { return linhas_.isEmpty() ? 0 : atual_ + 1; }

    const QStringList& FieldNames() const { return campos_; }
    int FieldCount() const { return campos_.size(); }
    // Raises EErroBanco when the dataset has no such field.
    TCampoBanco FieldByName(const QString& nome);
    bool FindField(const QString& nome) const { return IndiceCampo(nome) >= 0; }
    TCampoBanco Fields(int indice) { return TCampoBanco(this, indice); }
    const QList<TLinhaDados>& Linhas() const { return linhas_; }
    // The index of a field ignoring letter case; -1 when missing.
    int IndiceCampo(const QString& nome) const;

    // Calculated fields: names added after the fields read, filled by `calcula` in every row when the
    // dataset opens and in a row when it is posted (the row holds every field, the calculated last).
    // Takes effect at the next opening.
    using TCalculaCampos = std::function<void(const TConjuntoDados& dataset, TLinhaDados& linha)>;
    void DefineCamposCalculados(const QStringList& campos, TCalculaCampos calcula);

    // A new row at the end, every field null.
    void Append();
    // Edits the current row (an empty dataset gets a new row instead).
    void Edit();
    // Writes the new or changed row; on an error the dataset stays in its state with its values.
    void Post();
    // The dataset as it is before a post, to be put back when the transaction that held the post was
    // undone (the database then has nothing of it): the insert or edit state again, with the values
    // given, for a post once the cause is gone.
    struct TAntesDoPost {
        TDataSetState Estado = dsInactive;
        QList<TLinhaDados> Linhas;
        int Atual = 0;
        bool Eof = true;
        bool Bof = true;
        TLinhaDados Buffer;
        QVector<bool> Alterados;
    };
    TAntesDoPost AntesDoPost() const;
    void VoltaAntesDoPost(const TAntesDoPost& antes);
    void Cancel();
    void Delete();

    // One row read again put in its place without reading the others, as a full reading would show
    // it: the row at `antiga` leaves (-1: none), `linha` (unless empty) goes before the first row
    // that `antes(linha, outra)` says it precedes (the end when none), and the dataset moves to its
    // first row, as after opening. Returns the new row's position (-1: none).
    using TOrdemLinhas = std::function<bool(const TLinhaDados& nova, const TLinhaDados& outra)>;
    int PoeLinha(int antiga, TLinhaDados linha, const TOrdemLinhas& antes);

    // Told after the dataset opened or its current row moved (First, Next, Prior, Last, Delete,
    // PoeLinha): what a form shows of the row under the cursor follows it.
    std::function<void(TConjuntoDados* dataset)> AfterScroll;

protected:
    // Reads the rows when the dataset opens.
    virtual void Carrega(QStringList& campos, QList<TLinhaDados>& linhas) = 0;
    // Write what was posted; `alterados` marks the fields given a value. They may complete `linha`.
    virtual void GravaInclusao(TLinhaDados& linha, const QVector<bool>& alterados);
    virtual void GravaAlteracao(const TLinhaDados& original, TLinhaDados& linha, const QVector<bool>& alterados);
    virtual void GravaExclusao(const TLinhaDados& linha);
    // Told after PoeLinha changed the rows shown (`nova` -1: the row only left).
    virtual void LinhaReposta(int antiga, int nova, const TLinhaDados& linha);

private:
    friend class TCampoBanco;
    QVariant ValorCampo(int indice) const;
    void DefineValorCampo(int indice, const QVariant& valor);
    void ExigeAtivo() const;
    void CalculaLinha(TLinhaDados& linha) const;
    void Rolou();

    TDataSetState estado_ = dsInactive;
    QStringList campos_;
    // Field positions by the name as callers write it, found once per opening.
    mutable QHash<QString, int> indices_;
    QList<TLinhaDados> linhas_;
    int atual_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    TLinhaDados buffer_;
    QVector<bool> alterados_;
    QStringList calculados_;
    TCalculaCampos calcula_;
};
