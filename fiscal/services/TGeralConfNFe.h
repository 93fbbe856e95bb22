#pragma once
// The general part of the NF-e/NFC-e configuration: the model and layout version of the documents,
// the NFC-e security code (CSC) and QR-code version, and the writer options forced by technical notes.

#include "fiscal/model/TiposConversao.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TGeralConf.h"

class TGeralConfNFe : public TGeralConf {
public:
    explicit TGeralConfNFe(TConfiguracoes& AConfiguracoes);
    ~TGeralConfNFe() override;

    TnfModeloDF ModeloDF() const { return fModeloDF; }
    void SetModeloDF(TnfModeloDF valor);
    int ModeloDFCodigo() const { return fModeloDFCodigo; } // 55 or 65
    TnfVersaoDF VersaoDF = TnfVersaoDF::ve400;
    bool AtualizarXMLCancelado = false;
    // Six digits: the number of the text, zero-padded (0 when it is not a number).
    const QString& IdCSC() const { return fIdCSC; }
    void SetIdCSC(const QString& valor);
    // Stored trimmed; a secret.
    const QString& CSC() const { return fCSC; }
    void SetCSC(const QString& valor);
    TnfVersaoQrCode VersaoQRCode = TnfVersaoQrCode::veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;

    void Assign(const TGeralConf& DeGeralConf) override;
    void GravarIni(TIniFile& AIni) const override;
    void LerIni(const TIniFile& AIni) override;

private:
    TnfModeloDF fModeloDF = TnfModeloDF::moNFe;
    int fModeloDFCodigo = 55;
    QString fIdCSC;
    QString fCSC;
};
