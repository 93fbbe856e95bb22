// The closing of the sale on the screen: FechaNota delegates to the closing, which sees the screen
// through TTelaVendas.

#include "sales/TFVendas.h"

#include "sales/TFechamentoVenda.h"
#include "sales/TGradeDados.h"
#include "sales/TTelaFechamento.h"

class TFVendas::TTelaVendas final : public TTelaFechamento {
public:
    explicit TTelaVendas(TFVendas& tela)
        : tela_(tela)
    {
        widgets_.Janela = &tela;
        widgets_.tmSang = tela.tmSang;
        widgets_.PnTroco = tela.PnTroco;
        widgets_.pnFormas = tela.pnFormas;
        widgets_.shpTkt = tela.shpTkt;
        widgets_.DbTkt = tela.DbTkt;
        widgets_.lbFalta = tela.lbFalta;
        widgets_.DBText12 = tela.DBText12;
        widgets_.imBandeira = tela.imBandeira;
        widgets_.lbBandeira = tela.lbBandeira;
        widgets_.imCpf = tela.imCpf;
        widgets_.pnAguarde = tela.pnAguarde;
        widgets_.PageTroco = tela.PageTroco;
        widgets_.TabTef = tela.TabTef;
        widgets_.edTot = tela.edTot;
        widgets_.PageCabec = tela.PageCabec;
        widgets_.edCart = tela.edCart;
    }

    const TWidgetsFechamento& Widgets() const override { return widgets_; }
    void CalculaTroco() override { tela_.CalculaTroco(); }
    void CancelaTroco() override { tela_.CancelaTroco(); }
    int MostraFormModal(QDialog* form) override { return tela_.MostraFormModal(form); }
    void AtualizaGrideTEF() override { tela_.AtualizaGrideTEF(); }
    void CancelaTEF() override { tela_.CancelaTEF(); }
    void ConfirmaTransacoesTEF() override { tela_.ConfirmaTransacoesTEF(); }
    void ImprimeTransacoesTEF() override { tela_.ImprimeTransacoesTEF(); }
    void ImprimeSenhaEletronica(int numero) override { tela_.ImprimeSenhaEletronica(numero); }
    // The closing ends here: the grid and the total show the receipt it leaves open (the next,
    // empty one once the sale is done), not the rows of the sale it closed, laid out for the one
    // pass that paints the screen after the closing.
    void FocusBarras() override
    {
        tela_.AtualizaGradeTotal();
        tela_.dbgItem->DispoeLinhas();
        tela_.FocusBarras();
    }
    void ChkSan() override { tela_.ChkSan(); }
    void AtualizaStatus() override { tela_.AtualizaStatus(); }
    void InsereNovoCupom() override { tela_.InsereNovoCupom(); }

private:
    TFVendas& tela_;
    TWidgetsFechamento widgets_;
};

TTelaFechamento& TFVendas::TelaFechamento()
{
    if (!telaFechamento_)
        telaFechamento_ = std::make_unique<TTelaVendas>(*this);
    return *telaFechamento_;
}

TFechamentoVenda& TFVendas::Fechamento()
{
    if (!fechamento_)
        fechamento_ = std::make_unique<TFechamentoVenda>(TelaFechamento());
    return *fechamento_;
}

void TFVendas::DefineFechamento(std::unique_ptr<TFechamentoVenda> fechamento)
{
    fechamento_ = std::move(fechamento);
}

int TFVendas::FechaNota(int iIt)
{
    return Fechamento().FechaNota(iIt);
}
