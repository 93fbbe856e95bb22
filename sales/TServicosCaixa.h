#pragma once
// Windows and routines of the till that come with their own areas: the cash movements and the
// special shifts of the till closing. The services in use by default are those of a store without
// them: a window is not shown (the code field's key then answers "Função não habilitada!") and no
// employee has a special shift. The program puts its own in place (app/ServicosPrograma.cpp), a
// test its own, with DefineServicosCaixa.

class TServicosCaixa {
public:
    virtual ~TServicosCaixa() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The cash-movement window: supplies, withdrawals, payments, advances and the drawer enabled
    // by the first flag, the summary by the second; shown modally.
    virtual void MovimentoCaixa(bool suprimentoSangria, bool rotinasFiscais);
    // Whether the employee works a special shift today (TDMVendas.TemMovimentoTurnoEspecial).
    virtual bool TemMovimentoTurnoEspecial(int funcionario);
};

// The services in use.
TServicosCaixa& ServicosCaixa();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosCaixa(TServicosCaixa* servicos);
