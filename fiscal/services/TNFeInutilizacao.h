#pragma once
// The number voiding (NFeInutilizacao4): asks the authority to void a range of document numbers
// that will never be used. The request inutNFe is signed by its Id; a voided range (102), and an
// overlapping one (563), get the proof procInutNFe, saved as a file when saving is on.

#include "fiscal/services/TNFeWebService.h"

#include <QDateTime>

class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TVEZuNFe& AOwner);

    // The request (kept by Clear).
    QString ID; // the request's Id, set when the request is built
    int Modelo = 65;
    int Serie = 0;
    QString CNPJ;
    int Ano = 0; // four or two digits
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    QString Justificativa() const { return justificativa_; }
    // Trims and stores; refuses an empty text and one shorter than 15 characters.
    void SetJustificativa(const QString& AValor);
    QString NomeArquivo;

    // The answer.
    QString Protocolo;
    QString versao;
    TnfTipoAmbiente TpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString XML_ProcInutNFe;

    void Clear() override;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString PathInutilizacao() const;

    QString justificativa_;
};
