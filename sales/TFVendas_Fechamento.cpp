#include "sales/TFVendas.h"

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TfmConfirmaVenda.h"
#include "payments/TServicosFechamento.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/ServicosComandas.h"
#include "sales/EtapaFechamento.h"
#include "sales/FechamentoAreas.h"
#include "sales/FechamentoNota.h"
#include "sales/TfmFicha.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace {

// The panel is enabled again on every way out of the closing.
class THabilitaPainel {
public:
    explicit THabilitaPainel(QWidget* painel) : painel_(painel) { painel_->setEnabled(false); }
    ~THabilitaPainel() { painel_->setEnabled(true); }
    THabilitaPainel(const THabilitaPainel&) = delete;
    THabilitaPainel& operator=(const THabilitaPainel&) = delete;

private:
    QWidget* painel_;
};

QString Texto(double valor)
{
    return FloatToStr(valor);
}

bool AutorizaDesconto(const QString& modo, int operador, int venda, double valor)
{
    return AutorizaOperacao(QStringLiteral("CHK_DESCONTOS"), modo, operador, 0, venda, valor);
}

} // namespace

int TFVendas::FechaNota(int iIt)
{
    tmSang->stop();
    THabilitaPainel painel(PnTroco);
    try {
        ExecutaFechamento(iIt);
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
        MensagemEsc(MensagemErro(erro));
    }
    return 0;
}

void TFVendas::ExecutaFechamento(int itens)
{
    EtapaFechamento(2);
    GravaLog(QString(50, u'='));
    GravaLog(QStringLiteral("FECHA CUPOM INICIO"));
    GravaLog(QString::number(CupomFechamento()) + QStringLiteral("|=") + Texto(ValorFechamento("VLR_TOTAL"))
             + QStringLiteral("|D") + Texto(ValorFechamento("VLR_DINHEIRO")) + QStringLiteral("|C")
             + Texto(ValorFechamento("VLR_CHEQUE")) + QStringLiteral("|T") + Texto(ValorFechamento("VLR_TICKETS"))
             + QStringLiteral("|C") + Texto(ValorFechamento("VLR_CARTAO")) + QStringLiteral("|P")
             + Texto(ValorFechamento("VLR_PRAZO")) + QStringLiteral("|V") + Texto(ValorFechamento("VLR_VALE"))
             + QStringLiteral("|-") + Texto(ValorFechamento("VLR_DESCONTO")) + QStringLiteral("|+")
             + Texto(ValorFechamento("VLR_ACRESCIMO")) + QStringLiteral("|i") + QString::number(itens)
             + QStringLiteral("|"));
    EtapaFechamento(3);
    if (!ParametrosSistema.RecebeVale)
        SessaoVenda.lMenVl = false;
    lbFalta->setText(QStringLiteral("Troco:"));
    QPalette cores = DBText12->palette();
    cores.setColor(QPalette::WindowText, CorWindows(0xA4A0A0));
    DBText12->setPalette(cores);

    EtapaFechamento(5);
    if (!VerificaTrocoFechamento() || !AutorizaDescontosFechamento() || !VerificaFormasFechamento()) {
        SaiFechamento();
        return;
    }
    EtapaFechamento(11);
    PreparaFechamento();
    EtapaFechamento(14);
    const int resposta = ConfirmaFechamento();
    if (resposta != mrYes && resposta != mrOk) {
        GravaLog(QStringLiteral("Nao confirmou fechamento"));
        CancelaTroco();
        NotaFechamento().Cancel();
        NotaFechamento().Edit();
        FimFechamento();
        return;
    }
    repaint();
    EtapaFechamento(17);
    if (ParametrosSistema.CartaoPrePago && SessaoPrePago.VendaConfirmada && !DebitaPrePagoFechamento()) {
        SaiFechamento();
        return;
    }
    EtapaFechamento(18);
    if (TrocoSolidario.Ativo && MenorQue(ValorFechamento("VLR_TROCO"), -0.01))
        TrocoSolidarioFechamento();
    EtapaFechamento(19);
    // The comandas of the sale checked before it closes, by the store's comanda services.
    if (ParametrosSistema.ValidaComanda) {
        if (ServicosComandas().MostraComandas)
            ServicosComandas().MostraComandas(1);
        else
            NaoDisponivel("MostraComandas");
    }
    EtapaFechamento(20);
    if (!PagaTefFechamento() || !PagaPixFechamento()) {
        SaiFechamento();
        return;
    }
    EtapaFechamento(24);
    DescontosItensFechamento();
    EtapaFechamento(26);
    ValoresTefFechamento();
    EtapaFechamento(29);
    if (!EmiteDocumentoFechamento()) {
        DocumentoNaoEmitido();
        return;
    }
    EtapaFechamento(32);
    ConcluiVendaEmitida();
    FimFechamento();
}

void TFVendas::SaiFechamento()
{
    CancelaTroco();
}

bool TFVendas::VerificaTrocoFechamento()
{
    const double troco = ValorFechamento("VLR_TROCO");
    if (std::abs(troco) > 0 && std::abs(troco) < 0.009)
        CampoNota("VLR_TROCO").SetValue(0.0);
    EtapaFechamento(6);
    // A change of more than 500.00 is refused; exactly 500.00 passes.
    if (MenorQue(ValorFechamento("VLR_TROCO"), -500.0)) {
        MensagemEsc(QStringLiteral("Troco Acima do Valor Permitido!"));
        return false;
    }
    return true;
}

bool TFVendas::AutorizaDescontosFechamento()
{
    EtapaFechamento(7);
    const double desconto = ValorFechamento("VLR_DESCONTO");
    const double acrescimo = ValorFechamento("VLR_ACRESCIMO");
    const double taxas = SomaDeTaxasDe(*DMDados, CupomFechamento());
    // The part of the discount that a confirmed voucher gives was granted with the voucher; a
    // discount beyond it is authorised as any other.
    const double descontoDigitado = Voucher.Confirmado ? desconto - Voucher.Valor : desconto;
    const bool semTaxas = ValoresIguais(taxas, 0.0);
    const bool precisa = (MaiorQue(descontoDigitado, 0.0) && SessaoVenda.IsChangeDesc)
        || (MaiorQue(acrescimo, 0.0) && semTaxas) || (!semTaxas && std::abs(taxas - acrescimo) > 0.01 + 1e-9);
    if (!precisa)
        return true;
    EtapaFechamento(8);
    const bool ehDesconto = MaiorQue(descontoDigitado, 0.0);
    if (!AutorizaDesconto(ehDesconto ? QStringLiteral("DN") : QStringLiteral("AN"),
                          CampoNota("COD_FUNC").AsInteger(), CupomFechamento(),
                          ehDesconto ? descontoDigitado : acrescimo)) {
        MensagemEsc(QStringLiteral("Operação cancelada!"));
        return false;
    }
    return true;
}

bool TFVendas::VerificaFormasFechamento()
{
    EtapaFechamento(9);
    const double troco = std::abs(ValorFechamento("VLR_TROCO"));
    const bool acimaDinheiro = MaiorQue(troco, ValorFechamento("VLR_DINHEIRO"));
    if (acimaDinheiro
        && (MaiorQue(ValorFechamento("VLR_CARTAO"), 0.0)
            || (MaiorQue(ValorFechamento("VLR_TICKETS"), 0.0) && !ParametrosSistema.ValeValor)
            || MaiorQue(ValorFechamento("VLR_CHEQUE"), 0.0))) {
        MensagemEsc(QStringLiteral("Troco não permitido para transação com TEF/POS!"));
        return false;
    }
    EtapaFechamento(10);
    if (ParametrosSistema.TefCartao && MaiorQue(ValorFechamento("VLR_CARTAO"), 0.0)
        && MaiorQue(ValorFechamento("VLR_CHEQUE"), 0.0)) {
        MensagemEsc(QStringLiteral("Não é possível receber CARTÂO e PIX na mesma transação!"));
        return false;
    }
    return true;
}

void TFVendas::PreparaFechamento()
{
    ImpressaoSenha.Senha = 0;
    if (ParametrosSistema.GravaFicha) {
        TfmFicha ficha(this);
        MostraFormModal(&ficha);
    }
    EtapaFechamento(12);
    SessaoVenda.VCartTef.Valor = 0;
    SessaoVenda.VCartTef.Rede.clear();
    SessaoVenda.VCartTef.Tipo.clear();
    EtapaFechamento(13);
    if (ParametrosSistema.IdentificaTicket && MaiorQue(ValorFechamento("VLR_TICKETS"), 0.0)) {
        const QPoint posicao(x() + PnTroco->x() + shpTkt->x() + shpTkt->width() + 10,
                             y() + PnTroco->y() + pnFormas->y() + DbTkt->y());
        QString bandeira;
        QImage imagem;
        if (ServicosFechamento().IdentificaBandeira(posicao, bandeira, imagem)) {
            imBandeira->clear();
            if (!bandeira.isEmpty()) {
                imBandeira->setPixmap(QPixmap::fromImage(imagem));
                lbBandeira->setText(bandeira);
            }
        }
    }
}

int TFVendas::ConfirmaFechamento()
{
    const int resposta = SessaoVenda.UF_CFe ? mrOk : ConfirmaVenda();
    GravaLog(QStringLiteral("Confirma Venda = ") + QString::number(resposta));
    EtapaFechamento(15);
    if (TConfigNFE* config = ParametrosSistema.NF_Config) {
        if (resposta == mrYes)
            config->Tela_Envio = 2;
        if (resposta == mrOk || CampoNota("COD_CLI").AsInteger() > 0 || ParametrosSistema.ContingenciaUF)
            config->Tela_Envio = 0;
    }
    return resposta;
}

void TFVendas::FimFechamento()
{
    EtapaFechamento(33);
    SessaoVenda.iVales = 0;
    SessaoVenda.lMenVl = false;
    SessaoVenda.IsJaImp = false;
    SessaoVenda.IsDocCup = true;
    SessaoVenda.IsPreVend = false;
    if (ParametrosSistema.CartaoPrePago)
        LimpaCartaoPrePago();
    LimpaTotaisDesconto();
    LimpaVoucher();
    DMDados->qrCli->Close();
    edTot->setText(FormatFloat(QStringLiteral("#,##0.00"), 0));
    PnTroco->hide();
    FocusBarras();
    ChkSan();
    AtualizaStatus();
    if (ParametrosSistema.CartDefault) {
        PageCabec->setCurrentIndex(1);
        edCart->setFocus();
    }
    GravaLog(QString(30, u'-') + QStringLiteral("FIM"));
}
