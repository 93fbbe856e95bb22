#pragma once
// The rejection rules of the tax authority checked on one document before it is sent: every rule
// runs, in a fixed order, and each one that fails adds its message (starting with its rejection
// code) as one line of ErroRegrasdeNegocios. Nothing in the document changes and nothing raises.
//
// The rules read the document tree and three settings of the fiscal component: the authorising
// state (WebServices.UFCodigo), the environment and the emission form; "now" is the clock in the
// time zone configured for the web services.

#include "fiscal/model/TCurrency.h"

#include <QDateTime>
#include <QString>

class TConfiguracoesNFe;
class TNFe;
struct TDetCollectionItem;

class TRegrasNegocioNFe {
public:
    TRegrasNegocioNFe(const TNFe& ANFe, const TConfiguracoesNFe& AConfiguracoes);

    // True when no rule failed. ErroRegrasdeNegocios is then empty; otherwise it is "Erro(s) nas
    // Regras de negócios da nota: " + nNF, CR LF, and one line (ended by CR LF) per failed rule.
    bool ValidarRegrasdeNegocios();
    QString ErroRegrasdeNegocios;

private:
    void Falha(bool falhou, const char* mensagem);
    void FalhaItem(bool falhou, const char* mensagem, int nItem);

    void RegrasGerais();
    void RegrasNFCe();
    void RegrasNFe();
    void RegrasParcelas();
    void RegrasAutXML();
    void RegrasItens();
    void RegrasItem(const TDetCollectionItem& det);
    void RegrasItemVersao4(const TDetCollectionItem& det);
    void SomaItem(const TDetCollectionItem& det, bool servico);
    void RegrasTotais();
    void RegrasPagamentos();

    bool Versao(int centesimos) const { return versaoCent_ >= centesimos; }

    const TNFe& nfe_;
    const TConfiguracoesNFe& conf_;
    QString erro_;
    int versaoCent_ = 0;
    QDateTime agora_;
    QDateTime limite_; // the reception limit: now plus 300 seconds

    bool faturamentoDireto_ = false;
    bool importacao_ = false;
    bool ufConsumoDiferente_ = false;
    TCurrency somaTotTrib_, somaFrete_, somaSeg_, somaOutro_, somaDesc_, somaII_, somaIPI_, somaIPIDevol_,
        somaICMSDeson_, somaPIS_, somaCOFINS_, somaPISServico_, somaCOFINSServico_, somaBC_, somaICMS_, somaBCST_,
        somaST_, somaFCP_, somaFCPST_, somaFCPSTRet_, somaPISST_, somaCOFINSST_, somaProd_;
};

// Days from `de` to `ate` (fractional); the zero date (a null value) counts as 30/12/1899 00:00.
double DiasEntre(const QDateTime& de, const QDateTime& ate);
