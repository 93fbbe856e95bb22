#include "platform/db/TTabelaMemoria.h"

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
    origem_ = nullptr;
    Open();
    origem_ = origem;
}

void TTabelaMemoria::Carrega(QStringList& campos, QList<TLinhaDados>& linhas)
{
    if (!origem_) {
        campos = definicao_;
        return;
    }
    origem_->Close();
    origem_->Open();
    campos = origem_->FieldNames();
    linhas = origem_->Linhas();
    definicao_ = campos;
}
