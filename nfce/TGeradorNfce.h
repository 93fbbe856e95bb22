#pragma once
// The consumer document (model 65) of the open sale: identification, issuer, consumer, the items
// with their taxes and their shares of the sale's discount, surcharge and delivery fee, transport,
// totals, payments with the card data and the additional information. It fills a new document of
// the fiscal component; signing it is the caller's step.

#include "fiscal/services/TTimeZoneConf.h"

#include <QString>

class TNFe;
class TConsultaBanco;
struct TDetCollectionItem;

// The sale header fields the document is built from (VND_NOTA).
struct TVendaNfce {
    int COD_VND_NOTA = 0;
    int NF_CNF = 0;
    int COD_FUNC = 0;
    QString IDH;
    double VLR_TOTAL = 0.0;
    double VLR_DESCONTO = 0.0;
    double VLR_ACRESCIMO = 0.0;
    double VLR_TAXA_ENTREGA = 0.0;
    double VLR_TROCO = 0.0;
    double VLR_TROCO_SOLIDARIO = 0.0;
    double VLR_DINHEIRO = 0.0;
    double VLR_TICKETS = 0.0;
    double VLR_CHEQUE = 0.0;
    double VLR_CARTAO = 0.0;
    double VLR_PRAZO = 0.0;
    double VLR_VALE = 0.0;
    // The kind letter of the card paid through TEF (TfmNfce::AchaTipoPag): "D" debit, "P" instant
    // payment, "Z" gift card, any other credit.
    QString TipoCartao = QStringLiteral("C");

    // The fields of the current row of a sale dataset (a missing field reads 0 or empty).
    static TVendaNfce DaLinha(TConsultaBanco& nota);
    // The sale's row of the sales database; a sale that is not there gives only its code.
    static TVendaNfce DoBanco(int cupom);
};

// The consumer fields of the issuing window.
struct TConsumidorNfce {
    QString Cnpj, Razao, Email, Cep, End, Num, Cpl, Bai, Cid, Uf, Cmu;
};

class TGeradorNfce {
public:
    // `fuso`: the time-zone rule of the fiscal component, whose zone of the document's state the
    // emission (and contingency) times are expressed in.
    TGeradorNfce(const TVendaNfce& venda, const TConsumidorNfce& consumidor, const TTimeZoneConf& fuso = {});

    // Fills the document with number NumNFe (the sale's items are numbered 1 to n in the database
    // first). Raises what the database raises, and EVEZuException for a fixed offset that is none.
    void Gera(TNFe& NFe, int NumNFe);

    // The one-cent correction of an apportionment: moves the rounded running sum R one cent
    // towards the exact sum E when they are more than 0.009 apart; the cent moved (0, +0.01 or
    // -0.01).
    static double CorrecaoCentavo(double& R, double E);

private:
    void Identificacao(TNFe& NFe, int NumNFe) const;
    void Emitente(TNFe& NFe) const;
    void Destinatario(TNFe& NFe) const;
    void Itens(TNFe& NFe);
    void Transporte(TNFe& NFe) const;
    void Pagamentos(TNFe& NFe) const;
    void Adicionais(TNFe& NFe) const;

    TVendaNfce venda_;
    TConsumidorNfce consumidor_;
    TTimeZoneConf fuso_;
};
