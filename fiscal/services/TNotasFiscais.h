#pragma once
// The document list of the NF-e component: the documents of the current operation, in order.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class NotaFiscal;
class TNFe;
class TVEZuDFeDANFeReport;
class TVEZuNFe;

class TNotasFiscais {
public:
    explicit TNotasFiscais(TVEZuNFe& AOwner);
    ~TNotasFiscais();
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    TVEZuNFe& VEZuNFe() const { return owner_; }
    NotaFiscal& Add();
    // A new document at Index (0..Count); another index raises EVEZuNFeException.
    NotaFiscal& Insert(int Index);
    NotaFiscal& Items(int Index) const;
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear();

    // Every document in order; the first failure passes to the caller and stops the loop.
    void Assinar();
    void Validar();
    // False with every failing document's error (and "Nenhuma <model> carregada" for none).
    bool VerificarAssinatura(QString& Erros);
    // False with the failing documents' messages, each once.
    bool ValidarRegrasdeNegocios(QString& Erros);
    // Appends one document per NFe (or nfeProc) of the text; true when the list is not empty.
    bool LoadFromString(const QString& AXMLString, bool AGerarNFe = false);
    // The bytes of a file or stream: UTF-8 unless their declaration names another encoding (then
    // Windows-1252). A file names the documents it added.
    bool LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFe = false);
    bool LoadFromStream(const QByteArray& AStream, bool AGerarNFe = false);
    // One document from the document INI; true when the list is not empty.
    bool LoadFromIni(const QString& AIniString);
    // The INI text of the first document; empty for an empty list.
    QString GerarIni() const;
    // Each document under its name in the folder of APathNomeArquivo, or all under the name it
    // gives; stops at the first failure.
    bool GravarXML(const QString& APathNomeArquivo = QString());
    // The TXT of every document in one file ("NOTA FISCAL|<count>" first, no empty line), at
    // APathNomeArquivo or PathSalvar + "NFe.TXT"; false for an empty list.
    bool GravarTXT(const QString& APathNomeArquivo = QString());

    // The linked DANFE report's layouts for every document in order; without a report "Componente
    // DANFE não associado." is raised. A PDF into a stream holds one document: a list of more
    // raises instead of giving a stream that is no PDF.
    void Imprimir();
    void ImprimirCancelado();
    void ImprimirResumido();
    void ImprimirPDF();
    void ImprimirPDF(QByteArray& AStream);
    void ImprimirResumidoPDF();
    void ImprimirResumidoPDF(QByteArray& AStream);

private:
    TVEZuDFeDANFeReport& Relatorio() const;
    const TNFe& DocumentoDoStream() const;

    TVEZuNFe& owner_;
    std::vector<std::unique_ptr<NotaFiscal>> itens_;
};
