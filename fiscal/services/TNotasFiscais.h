#pragma once
// The document list of the NF-e component: the documents of the current operation, in order.

#include <QString>

#include <memory>
#include <vector>

class NotaFiscal;
class TVEZuNFe;

class TNotasFiscais {
public:
    explicit TNotasFiscais(TVEZuNFe& AOwner);
    ~TNotasFiscais();
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    TVEZuNFe& VEZuNFe() const { return owner_; }
    NotaFiscal& Add();
    NotaFiscal& Items(int Index) const;
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear();

    // Every document in order; the first failure passes to the caller and stops the loop.
    void Assinar();
    void Validar();
    // False with every failing document's error (and "Nenhuma <model> carregada" for none).
    bool VerificarAssinatura(QString& Erros);
    // Appends one document per NFe (or nfeProc) of the text; true when the list is not empty.
    bool LoadFromString(const QString& AXMLString, bool AGerarNFe = false);

private:
    TVEZuNFe& owner_;
    std::vector<std::unique_ptr<NotaFiscal>> itens_;
};
