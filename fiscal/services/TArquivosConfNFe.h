#pragma once
// The files part of the NF-e/NFC-e configuration: the folders of documents, events and number
// voidings, what is saved of them, and the municipality table of the writer.

#include "fiscal/services/TArquivosConf.h"

class TArquivosConfNFe : public TArquivosConf {
public:
    explicit TArquivosConfNFe(TConfiguracoes& AConfiguracoes);

    bool EmissaoPathNFe = false; // a document's folder date is its emission date
    bool SalvarEvento = false;
    bool SalvarApenasNFeProcessadas = false;
    bool NormatizarMunicipios = false;
    QString PathNFe; // PathSalvar when empty
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;

    // The folder of a document of the model (55, 65, or 0 for the component's model).
    QString GetPathNFe(const QDateTime& Data = QDateTime(), const QString& CNPJ = QString(),
        const QString& IE = QString(), int Modelo = 0);
    QString GetPathEvento(TnfTpEvento tipoEvento, const QString& CNPJ = QString(), const QString& IE = QString(),
        const QDateTime& Data = QDateTime());
    QString GetPathInu(const QString& CNPJ = QString(), const QString& IE = QString());

    void Assign(const TArquivosConf& DeArquivosConf) override;
    void GravarIni(TIniFile& AIni) const override;
    void LerIni(const TIniFile& AIni) override;
};
