#pragma once
// What the Pix and prepaid windows reach of the card payments above them (payments/tef): the
// card-style row of a sale, a card payment through the TEF window outside a sale and the receipt
// data of a card paid on a stand-alone terminal. The services in use by default are those of a
// terminal without them: nothing is written, nothing is paid. The program's own are put in place
// with DefineServicosCartao.

#include <QString>

class TServicosCartao {
public:
    virtual ~TServicosCartao() = default;

    // False: the services in use are those of a terminal without them.
    virtual bool Ativo() const;

    // One Cad_TEF row of the sale (TDMTef.GravaTEF); false when it was not written. Not active:
    // false.
    virtual bool GravaTEF(int Cupom, int TipoCartao, double Valor, const QString& Rede, const QString& CodRede,
        const QString& DebCre, const QString& Nsu, const QString& Aut, const QString& Adquirente, const QString& status,
        const QString& cnpj, int Parcelas);
    // Whether card payments go through a TEF manager on this terminal. Not active: false.
    virtual bool TefConfigurado();
    // The complete card payment of an amount outside a sale (TfmTef.GeraTEF): true when paid and
    // confirmed, with the debit/credit letter and the NSU of its first card. Not active: false.
    virtual bool GeraTEF(int documento, const QString& operacao, double valor, QString& dc, QString& nsu);
    // The receipt data of an amount paid on a stand-alone terminal (TfmDadosPos, the amount being
    // SessaoPrePago.ValorCredito) into DadosCartaoPos: Status "C" when the operator confirmed. Not
    // active: DadosCartaoPos emptied, as when the operator cancels.
    virtual void MostraDadosPos();
};

// The services in use.
TServicosCartao& ServicosCartao();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosCartao(TServicosCartao* servicos);
