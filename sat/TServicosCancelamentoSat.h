#pragma once
// The SAT hand-off that a CF-e cancellation needs: loading a sale's CF-e into the terminal's SAT
// holder (AcSAT) and handing the cancellation that the holder built from it (CFeCanc) to the
// outside SAT service, which answers through SessaoVenda.NFCE.SAT_DOCUMENTO (DOCUMENTO_XML,
// PROT_CANCEL, RESPOSTA, COD_RESPOSTA) and SessaoVenda.NFCE.CHAVE. The services in use by default
// are those of a terminal without the hand-off: nothing is loaded and every cancellation is refused
// with a reason that says so. The program puts the hand-off through the database
// (TServicosCancelamentoSatBanco) in their place with DefineServicosCancelamentoSat.

#include <QString>

class TServicosCancelamentoSat {
public:
    virtual ~TServicosCancelamentoSat() = default;

    // False: the hand-off is not in this program.
    virtual bool Ativo() const;
    // The sale's stored CF-e into the SAT holder; false when there is none.
    virtual bool CarregaXmlSat(int venda);
    // Hands the holder's cancellation of the sale to the SAT service (kind 'X') and waits for its
    // answer; true when the SAT cancelled the CF-e.
    virtual bool EnviarCancelamentoSat(int venda);
};

TServicosCancelamentoSat& ServicosCancelamentoSat();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosCancelamentoSat(TServicosCancelamentoSat* servicos);
