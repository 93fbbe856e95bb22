#pragma once
// The national distribution of the documents of interest to a CNPJ or CPF (NFeDistribuicaoDFe):
// by last NSU, by one NSU or by access key. Each document or summary received is named after its
// content, listed, and saved when the configuration asks (events only with SalvarEvento).

#include "fiscal/services/TNFeWebService.h"
#include "fiscal/services/TRetDistDFeInt.h"

#include <QStringList>

class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TVEZuNFe& AOwner);

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chNFe;
    const QString& NomeArq() const { return nomeArq_; }
    const QStringList& ListaArqs() const { return listaArqs_; }
    const TRetDistDFeInt& retDistDFeInt() const { return ret_; }

    void Clear() override;
    // The folder of one item's file; empty for a document kind that is not named.
    QString PathDistribuicao(const TdocZipCollectionItem& item) const;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& E) override;

private:
    TRetDistDFeInt ret_;
    QString nomeArq_;
    QStringList listaArqs_;
};
