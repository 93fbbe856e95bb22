#pragma once
// The card payment of the open sale as the consumer document reads it: the first card answer of
// the sale's TEF transaction (its kind letter, acquirer CNPJ, authorisation code and brand). The
// service in use by default is that of a terminal without TEF: there is no card answer. The TEF
// area's service (or a test) is put in its place with DefineServicosCartaoNfce.

#include <QString>

struct TCartaoNfce {
    QString DC; // card kind letter: "C" credit, "D" debit, "P" instant payment, "Z" gift card
    QString CNPJ; // the acquirer's CNPJ
    QString Autorizacao;
    QString Bandeira;
};

class TServicosCartaoNfce {
public:
    virtual ~TServicosCartaoNfce() = default;

    // False: the service in use is that of a terminal without TEF.
    virtual bool Ativo() const;
    // The first card answer of the sale's TEF transaction into `cartao`; false (and `cartao` left
    // as it came) when the sale has none. Not active: false.
    virtual bool PrimeiroCartao(TCartaoNfce& cartao) const;
    // The card kind letter of the sale's first stored card row (cad_tef), "F" when the sale has
    // none. Not active: "F".
    virtual QString TipoTef(int cupom) const;
};

// The service in use.
TServicosCartaoNfce& ServicosCartaoNfce();
// Puts a service in use (nullptr: the default one); the caller keeps ownership.
void DefineServicosCartaoNfce(TServicosCartaoNfce* servicos);
