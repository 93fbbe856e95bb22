// The start of the operator's movement: the movement date, the cash totals, the till's last sale
// (recovered as the open receipt, or completed), and the quantity check of an item.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TServicosCaixa.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace {

int OperadorLogado()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

// Reopens a query of the sale on that receipt.
void ReabreVenda(TConsultaBanco* consulta, int nota)
{
    DMDados->AtribuiParametros(consulta, { QStringLiteral("piNot") }, { nota });
    consulta->Open();
}

} // namespace

QDate TFVendas::DataMovimento(const QDateTime& agora, const QTime& virada, const std::function<bool()>& turnoEspecial)
{
    constexpr double hora = 3600.0;
    const double t = agora.time().msecsSinceStartOfDay() / 1000.0;
    const double v = virada.isValid() ? virada.msecsSinceStartOfDay() / 1000.0 : 0.0;
    const QDate hoje = agora.date();
    const QDate ontem = hoje.addDays(-1);
    if (t < v)
        return t > v - hora && !turnoEspecial() ? hoje : ontem;
    return t < v + hora && turnoEspecial() ? ontem : hoje;
}

void TFVendas::CalculaDataMovimento()
{
    const int funcionario = OperadorLogado();
    const QDate dia = DataMovimento(Agora(), ParametrosSistema.Cxa24.time(),
        [funcionario] { return ServicosCaixa().TemMovimentoTurnoEspecial(funcionario); });
    SessaoVenda.dDataMov = QDateTime(dia, QTime(0, 0));
}

void TFVendas::InicializaMovimento()
{
    repaint();
    SessaoVenda.dDataMov = QDateTime(Hoje(), QTime(0, 0));
    imSan->hide();
    CalculaDataMovimento();

    TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config || config->Serie_NF <= 0)
        CarregaConfig();
    DMVendas->PreparaConsultasVenda();
    DMVendas->PreparaConsultasProduto();

    GravaLog(QStringLiteral("Carregando consulta produto ..."));
    // Read again when a search next shows it.
    DMDados->cdsProd->Close();
    GravaLog(QString::fromUtf8("Concluído!"));
    ReabreVenda(DMDados->tbItem, 1);
    ReabreVenda(DMDados->tbNota, 1);
    GravaLog(QStringLiteral("Carregado notas e itens!"));

    SessaoVenda.nTotalSangria = 0;
    ParametrosSistema.iArredonda = 2;
    GravaLog(QStringLiteral("Carregando sangrias ..."));
    CalculaTotaisOperador();

    GravaLog(QStringLiteral("Verificando serie null ..."));
    DMDados->VerificaSerieNull();
    ChkSan();
    AtualizaStatus();
    DMDados->qrSan->Close();
    DMDados->qrSan2->Close();

    const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
    SessaoVenda.iNota = DMVendas->ProximoCup(serie);
    const int anterior = SessaoVenda.iNota - 1;
    const TUltimaVenda decisao = DecideUltimaVenda(anterior);
    if (decisao == TUltimaVenda::Recupera) {
        RecuperaVenda(anterior);
    } else {
        if (decisao == TUltimaVenda::Completa)
            CompletaVenda();
        InsereNovoCupom();
    }
    if (DMVendas->qrChkSts)
        DMVendas->qrChkSts->Close();
    // Not only the last sale: any sale of the till left unconfirmed whose authorised document is
    // stored (a sender stored it, or the confirmation found no space) is confirmed with its rows.
    DMNfce->ConfirmaVendasAutorizadas(serie);

    GravaLog(QStringLiteral("Grid itens ..."));
    DMVendas->AtualizaGridItens();
    SessaoVenda.iItem = DMDados->qrItem->Active() ? DMDados->qrItem->RecordCount() : 0;
    // The screen shows the open receipt at once: a recovered sale's items and total, or none.
    AtualizaGradeTotal();

    if (EdBarras->isVisible() && EdBarras->isEnabled()) {
        // A code field that kept the focus through the logon shows the help of the receipt now open.
        const bool tinhaFoco = focusWidget() == EdBarras;
        EdBarras->setFocus();
        if (tinhaFoco)
            MostraAjudaBarras();
    }
    if (ParametrosSistema.CartDefault) {
        PageCabec->setCurrentIndex(1);
        if (edCart->isVisible() && edCart->isEnabled())
            edCart->setFocus();
    }
}

void TFVendas::CalculaTotaisOperador()
{
    double sangria = 0.0;
    double vendas = 0.0;
    DMVendas->TotaisOperador(OperadorLogado(), Hoje(), sangria, vendas);
    SessaoVenda.nTotalSangria = sangria;
    SessaoVenda.nTotalVenda = vendas;
}

TFVendas::TUltimaVenda TFVendas::DecideUltimaVenda(int anterior)
{
    if (anterior <= 0)
        return TUltimaVenda::Nova;
    GravaLog(QStringLiteral("Verificando pendencias ..."));
    if (!DMVendas->AbreChkSts(anterior))
        return TUltimaVenda::Nova;
    if (DMVendas->qrChkSts->FieldByName(QStringLiteral("FLG_CONFIRMADA")).AsString() == QLatin1String("T"))
        return TUltimaVenda::Nova;
    const bool temDocumento = DMNfce->AchaDocNfc(anterior, 1) != -777 || DMNfce->AchaDocNfc(anterior, 9) != -777;
    return DecisaoUltimaVenda(false, temDocumento, ParametrosSistema.Recupera, SessaoVenda.UF_CFe);
}

TFVendas::TUltimaVenda TFVendas::DecisaoUltimaVenda(bool confirmada, bool temDocumento, bool recupera, bool cfe)
{
    if (confirmada)
        return TUltimaVenda::Nova;
    // A sale whose document was never issued is not booked as paid in cash: it goes back to the
    // operator as the open receipt. Under CF-e nothing is booked, and the setting decides.
    if (!temDocumento && (recupera || !cfe))
        return TUltimaVenda::Recupera;
    return TUltimaVenda::Completa;
}

void TFVendas::CompletaVenda()
{
    TConsultaBanco* q = DMVendas->qrChkSts;
    const int nota = q->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    MensagemEsc(QStringLiteral("Cupom anterior sem fechamento!"));
    if (!SessaoVenda.UF_CFe) {
        auto valor = [q](const char* coluna) { return q->FieldByName(QString::fromLatin1(coluna)).AsFloat(); };
        const double outros
            = valor("VLR_CARTAO") + valor("VLR_CHEQUE") + valor("VLR_TICKETS") + valor("VLR_VALE") + valor("VLR_PRAZO");
        const double dinheiro = valor("VLR_TOTAL") - outros;
        q->Edit();
        q->FieldByName(QStringLiteral("VLR_DINHEIRO")).SetValue(dinheiro);
        q->FieldByName(QStringLiteral("VLR_TROCO")).SetValue(0.0);
        q->FieldByName(QStringLiteral("CHK_EXPORTADO")).SetValue(QStringLiteral("F"));
        if (!DMDados->GravaRegistro(q, QStringLiteral("Cupom sem fechamento")))
            GravaLog(QStringLiteral("Cupom sem fechamento: pagamento em dinheiro não gravado"));
        // Its authorised document stored before the program ended: the sale is confirmed as an
        // uninterrupted closing would have confirmed it.
        DMNfce->ConfirmaVendaAutorizada(nota);
        DMDados->AutenticaCupom(nota, false);
    }
    DMNfce->VerificaStatusDocumento(nota);
}

void TFVendas::RecuperaVenda(int venda)
{
    MensagemEsc(QString::fromUtf8("Cupom anterior não foi encerrado!\rEle será recuperado."));
    SessaoVenda.iNota = venda;
    TConsultaBanco* nota = DMDados->tbNota;
    ReabreVenda(nota, venda);
    if (nota->IsEmpty())
        return;
    const double prazo = nota->FieldByName(QStringLiteral("VLR_PRAZO")).AsFloat();
    if (prazo > 0)
        MensagemEsc(QStringLiteral("CUPOM RECUPERADO DE VENDA A PRAZO:\rCliente: ")
            + nota->FieldByName(QStringLiteral("COD_CLI")).AsString() + QStringLiteral("\rValor: ")
            + FormatFloat(QStringLiteral("#0.00"), prazo) + QLatin1Char('\r'));
    nota->Edit();
    CancelaTroco();
    DMVendas->AtualizaTotal();
    RecuperaPedidoDelivery();
    // A delivery order that the store does not let the till change may only be closed.
    if (nota->FieldByName(QStringLiteral("CHK_STS_TELE")).AsString() == QLatin1String("T")
        && !ConfiguracaoAdicional.PedidoPermiteAlteracao)
        SessaoVenda.ForcarFechamento = true;
}

bool TFVendas::VerificaQuantidade(const QString& Unidade, double Quantidade)
{
    if (Quantidade > ParametrosSistema.LimiteQtde) {
        MensagemEsc(QStringLiteral("Quantidade Acima do Limite!"));
        return false;
    }
    if (Unidade == QLatin1String("UN") && std::fabs(Quantidade - std::round(Quantidade)) > 1e-9) {
        MensagemEsc(QString::fromUtf8("Quantidade Inválida Para Este Produto!"));
        return false;
    }
    if (Quantidade <= 0) {
        MensagemEsc(QString::fromUtf8("Quantidade Inválida!"));
        return false;
    }
    if (!SessaoVenda.IsChkNeg)
        return true;
    try {
        TConsultaBanco* produto = DMDados->qrProduto;
        if (!DMVendas->DepartamentoNaoVendeNegativo(produto->FieldByName(QStringLiteral("COD_DEPART")).AsInteger()))
            return true;
        const double estoque
            = DMDados->ConsultaEstoqueServidor(produto->FieldByName(QStringLiteral("COD_PROD")).AsInteger());
        if (estoque < Quantidade) {
            MensagemEsc(QStringLiteral("Quantidade de estoque insuficiente!\rEstoque: ") + FloatToStr(estoque));
            return false;
        }
    } catch (const std::exception& erro) {
        // The stock rule cannot be read: the item goes on.
        GravaLog(QStringLiteral("VerificaQuantidade: ") + QString::fromLocal8Bit(erro.what()));
    }
    return true;
}
