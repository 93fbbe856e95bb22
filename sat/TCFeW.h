#pragma once
// The CF-e XML writer. The application form holds only what the till supplies: it is the sale
// document handed to the SAT, which numbers, dates, totals and signs it. The full form holds every
// field, as the SAT returns the issued document. No declaration is written (TCFe::GerarXML adds it).
// A value that breaks its field's rule is written all the same and adds an alert.
//
// The full form of a signed document (one read back from the SAT) reproduces what was signed:
// its infCFe carries the Id with the "CFe" prefix that the signature refers to, its texts are
// written as they were read (untrimmed, accents and blanks kept) and every item carries its
// vItem12741, as the SAT writes them; so its signature still verifies.

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TGerador.h"
#include "sat/TCFe.h"
#include "sat/TOpcoesEscritorCFe.h"

#include <QString>

class TCFeW {
public:
    explicit TCFeW(TCFe* AOwner); // the document is not owned
    TCFeW(const TCFeW&) = delete;
    TCFeW& operator=(const TCFeW&) = delete;

    TCFe* const CFe;
    TGerador Gerador; // the output text, the tag writer's options and the alerts
    TOpcoesEscritorCFe Opcoes;

    // Writes the document into Gerador.ArquivoFormatoXML; true when no alert was raised.
    bool GerarXml(bool ApenasTagsAplicacao);
    // The key's digits followed by "-cfe.xml".
    QString ObterNomeArquivo() const;

private:
    // Form of the element: both forms, or the full form only.
    enum TForma { Ambas, Completa };
    bool Escreve(TForma forma) const { return forma == Ambas || !apenasAplicacao_; }
    bool Desde(double versao) const { return CFe->infCFe.versaoDadosEnt >= TCurrency(versao); }

    void Texto(TForma forma, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
        const QString& valor, const QString& Descricao);
    void Campo(TForma forma, TnfTipoCampo tipo, const QString& ID, const QString& TAG, int min, int max,
        int ocorrencias, const TValorCampo& valor, const QString& Descricao);
    void Valor(TForma forma, int casas, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
        TCurrency valor, const QString& Descricao);
    void Contagem(const QString& ID, const QString& TAG, int quantidade, int maximo, const QString& Descricao);

    void GerarIde();
    void GerarEmit();
    void GerarDest();
    void GerarEntrega();
    void GerarDet();
    void GerarProd(TCFe::TDetCollectionItem& item);
    void GerarImposto(const TCFe::TImposto& imposto);
    void GerarICMS(const TCFe::TICMS& icms);
    void GerarPIS(const TCFe::TPIS& pis, const TCFe::TPISST& pisst);
    void GerarCOFINS(const TCFe::TCOFINS& cofins, const TCFe::TCOFINSST& cofinsst);
    void GerarISSQN(const TCFe::TISSQN& issqn);
    void GerarTotal();
    void GerarPgto();
    void GerarInfAdic();
    void GerarObsFisco(const TCFe::TobsFiscoCollection& lista, const QString& IDContagem, const QString& IDGrupo,
        const QString& IDTexto);
    void GerarAssinatura();

    bool apenasAplicacao_ = false;
    bool comoAssinado_ = false; // full form of a signed document: texts as they were read
};
