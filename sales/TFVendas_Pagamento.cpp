// The start of the closing and the payment panel: the sale's total with its discounts and fees, the
// order of the payment fields, the panel's pages, and the entering and leaving of its controls.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/TDMPagamentos.h"
#include "payments/TServicosFidelidade.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/PagamentoNota.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TDescontosVenda.h"
#include "sales/TEstadoPagamento.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The payments and adjustments of the sale row, zeroed when the closing starts.
const char* const ColunasZeradas[] = { "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_PRAZO",
    "VLR_VALE", "VLR_ACRESCIMO", "VLR_DESCONTO" };

// Two decimals without thousands grouping: 1234.5 gives the digits 1234 and 50, parted by the
// decimal separator in use.
QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ #0.00"), valor);
}

// True for the control itself and for anything nested in it, so one test serves both fields and
// containers. A null focus counts as outside.
bool Dentro(const QWidget* controle, const QWidget* foco)
{
    return foco && (foco == controle || controle->isAncestorOf(foco));
}

// An exception of a handler is shown to the operator and the handler ends there.
template <class F> bool Protegido(F&& acao)
{
    try {
        return acao();
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
        // True tells a key handler's caller that the key was consumed, so a key whose handler
        // failed is not also typed in the field.
        return true;
    }
}

// Gives an action without a result the bool that Protegido expects; that result is dropped.
void Executa(const std::function<void()>& acao)
{
    Protegido([&acao] {
        acao();
        return true;
    });
}

} // namespace

// Built on the first call and reused afterwards. That call binds the fields to the sale row and
// makes the focus, key and button connections, so the panel reacts to nothing until it has run;
// IniciaFechamento calls it first for that reason.
TEstadoPagamento& TFVendas::EstadoPagamento()
{
    if (estadoPagamento_)
        return *estadoPagamento_;
    estadoPagamento_ = new TEstadoPagamento(this);
    TEstadoPagamento& estado = *estadoPagamento_;
    TCamposDados& campos = estado.Campos;
    campos.DefineDataSet(DMDados->tbNota);
    campos.Liga(DbDnh, QStringLiteral("VLR_DINHEIRO"));
    campos.Liga(DbTkt, QStringLiteral("VLR_TICKETS"));
    campos.Liga(DbChq, QStringLiteral("VLR_CHEQUE"));
    campos.Liga(DbCrt, QStringLiteral("VLR_CARTAO"));
    campos.Liga(DbVtk, QStringLiteral("VLR_VALE"));
    campos.Liga(dbAcr, QStringLiteral("VLR_ACRESCIMO"));
    campos.Liga(dbDsc, QStringLiteral("VLR_DESCONTO"));
    campos.Liga(DBText12, QStringLiteral("VLR_TOTAL"));
    campos.Liga(DBText13, QStringLiteral("VLR_TROCO"));

    // Leaving a payment field gives its column what was typed (the surcharge and discount fields,
    // only shown here, give theirs when they are confirmed).
    auto grava = [this](QLineEdit* campo) { return [this, campo] { estadoPagamento_->Campos.Grava(campo); }; };
    // Order matters here: containers stand before the controls inside them. TrocaFocoPagamento
    // walks the list backwards for leaving and forwards for entering, so a new control goes after
    // its container.
    estado.Focos = {
        { PnTroco, [this] { PnTrocoEnter(); }, [this] { PnTrocoExit(); } },
        { TabCliente, [this] { PnCliEnter(); }, [this] { PnCliExit(); } },
        { edCliCod, [this] { edCliCodEnter(); }, [this] { edCliCodExit(); } },
        { PageMeio, [this] { PageMeioEnter(); }, {} },
        { DbDnh, [this] { DbDnhEnter(); },
            [this, grava] {
                // The typed text reaches the column before the exit handler runs, so the handler
                // and whatever follows it see the new amount.
                grava(DbDnh)();
                DbDnhExit();
            } },
        { DbTkt, [this] { DbTktEnter(); },
            [this, grava] {
                grava(DbTkt)();
                DbTktExit();
            } },
        { DbChq, [this] { DbChqEnter(); },
            [this, grava] {
                grava(DbChq)();
                DbChqExit();
            } },
        { DbCrt, [this] { DbCrtEnter(); }, grava(DbCrt) },
        { DbVtk, [this] { DbVtkEnter(); }, grava(DbVtk) },
        { edTot, [this] { edTotEnter(); }, {} },
        { dbCkPz, [this] { dbCkPzEnter(); }, {} },
        { dbCkVt, [this] { dbCkVtEnter(); }, [this] { dbCkVtExit(); } },
    };
    // Seeds the previous focus, so that the first change is compared with the control that really
    // had it.
    estado.Foco = focusWidget();
    // The state object is the connection's context, so the connection ends with it and
    // TrocaFocoPagamento can use estadoPagamento_ without a null test.
    QObject::connect(qApp, &QApplication::focusChanged, estadoPagamento_,
        [this](QWidget*, QWidget* novo) { TrocaFocoPagamento(novo); });

    auto teclas = [this](QWidget* campo, std::function<bool(QKeyEvent&)> tratador) {
        RegistraTeclas(campo, [tratador](QKeyEvent& tecla) { return Protegido([&] { return tratador(tecla); }); });
    };
    // The key-down handler goes first; the key-press handler runs only if the first one did not
    // consume the key.
    teclas(DbDnh, [this](QKeyEvent& k) { return DbDnhKeyDown(k) || DbDnhKeyPress(k); });
    teclas(DbTkt, [this](QKeyEvent& k) { return DbTktKeyPress(k); });
    teclas(DbChq, [this](QKeyEvent& k) { return DbChqKeyPress(k); });
    teclas(DbCrt, [this](QKeyEvent& k) { return DbCrtKeyPress(k); });
    teclas(DbVtk, [this](QKeyEvent& k) { return DbVtkKeyDown(k) || DbVtkKeyPress(k); });
    teclas(edCliCod, [this](QKeyEvent& k) { return edCliCodKeyDown(k) || edCliCodKeyPress(k); });
    teclas(dbCkPz, [this](QKeyEvent& k) { return dbCkPzKeyDown(k) || dbCkPzKeyPress(k); });
    teclas(dbCkVt, [this](QKeyEvent& k) { return dbCkVtKeyPress(k); });
    QObject::connect(
        btPagarPre, &QPushButton::clicked, estadoPagamento_, [this] { Executa([this] { btPagarPreClick(); }); });
    QObject::connect(BitBtn2, &QPushButton::clicked, estadoPagamento_, [this] { Executa([this] { BitBtn2Click(); }); });
    QObject::connect(PageMeio, &QTabWidget::currentChanged, estadoPagamento_, [this](int) { PageMeioPageChanging(); });
    return estado;
}

// Turns the application's focus change into enter and exit calls by comparing the old and new
// controls against each entry of Focos. An entry holding both gets neither call, so moving between
// two fields of one container does not leave the container.
void TFVendas::TrocaFocoPagamento(QWidget* novo)
{
    // Foco keeps its value here, so coming back to the same control runs no handler and a
    // half-typed amount is not reset.
    if (!novo || novo->window() != this)
        return; // the focus went to another window, or the window lost it
    TEstadoPagamento& estado = *estadoPagamento_;
    QWidget* anterior = estado.Foco;
    if (anterior == novo)
        return; // the window got the focus back
    // Set before any handler runs, because a handler may call setFocus and re-enter this method.
    // The outer call then finds Foco different from novo and stops. With tickets not accepted, for
    // example, DbTktEnter moves on to DbChq: the inner call leaves DbTkt and enters DbChq, and the
    // outer one returns.
    estado.Foco = novo;
    // Leaving: the control, then the containers from the innermost.
    for (qsizetype i = estado.Focos.size() - 1; i >= 0; --i) {
        const TEstadoPagamento::TFoco& foco = estado.Focos.at(i);
        if (foco.AoSair && Dentro(foco.Controle, anterior) && !Dentro(foco.Controle, novo))
            Executa(foco.AoSair);
        // Tested after each entry, whether or not its handler ran, so that no stale handler
        // follows a nested move.
        if (estado.Foco != novo)
            return; // a handler moved the focus again: that move ran the rest
    }
    // Entering a bound field selects its text, so that typing replaces it.
    if (auto* campo = qobject_cast<QLineEdit*>(novo); campo && estado.Campos.Ligado(campo))
        campo->selectAll();
    for (const TEstadoPagamento::TFoco& foco : std::as_const(estado.Focos)) {
        if (foco.AoEntrar && Dentro(foco.Controle, novo) && !Dentro(foco.Controle, anterior))
            Executa(foco.AoEntrar);
        if (estado.Foco != novo)
            return;
    }
}

void TFVendas::MostraPagamento()
{
    EstadoPagamento().Campos.Mostra();
}

// Amounts under a cent count as paid: 0.01 in VLR_TROCO is still due, while 0.00 and -5.00 are
// not.
bool TFVendas::FaltaPagar() const
{
    return !ValorMenor(ValorNota("VLR_TROCO"), 0.01);
}

void TFVendas::ChamaFechaNota()
{
    FechaNota(SessaoVenda.iItem);
}

void TFVendas::StatusPagamento(const QString& texto)
{
    sbStatus->DefineTexto(0, RemoveBarraVertical(texto));
}

// Prepares the sale row and the panel for payment. The order is fixed: the flags and totals are
// reset, the row is saved and reopened for editing, discounts and fees are worked out, VLR_TROCO
// is derived from them, and only then does the cash field get the focus.
void TFVendas::IniciaFechamento()
{
    EstadoPagamento();
    TConsultaBanco& nota = NotaPagamento();
    GravaLog(QStringLiteral("Inicia Fechamento"));
    SessaoVenda.TefAprovado = false;
    ChangePageTroco(0);
    // ChangePageTroco handles pages 0 and 1 only, so the third page is disabled here.
    PageTroco->setTabEnabled(2, false);
    PageCabec->setEnabled(false);
    PageMeio->setEnabled(false);
    pnDesc->hide();
    edCliCod->setEnabled(true);
    lbDepend->hide();
    LabelNomeDependente->hide();
    LimpaDependente();

    edTot->setText(FormatFloat(QStringLiteral("0.00"), 0.0));
    SessaoVenda.DescontoFidelidade = false;
    SessaoVenda.lMenVl = false;
    SessaoVenda.IsIniVale = false;
    SessaoVenda.IsTroca = false;
    lbDesconto->clear();
    lbAcrescimo->clear();
    rxPco->setText(QStringLiteral("R$ 0,00"));
    // An earlier closing may have left the surcharge field read-only because of card fees, so the
    // lock is lifted before the fees are looked up again.
    dbDsc->setReadOnly(false);
    dbAcr->setReadOnly(false);
    DbVtk->setReadOnly(false);
    imBandeira->clear();
    lbBandeira->clear();
    TotaisDesconto.TotalDesconto = 0;
    TotaisDesconto.TotalDescontoFidelidade = 0;
    TotaisDesconto.TotalDescontoFidelidadePromocao = 0;
    TotaisDesconto.TotalDescontoFidelidadeOutros = 0;
    double descontoParceiro = 0;

    // An item still being inserted or edited is dropped, so that the total below rests on posted
    // items.
    if (DMDados->tbItem->State() == dsInsert || DMDados->tbItem->State() == dsEdit)
        DMDados->tbItem->Cancel();
    GravaLog(QStringLiteral("Atualiza total..."));
    DMVendas->AtualizaTotal();
    GravaLog(QStringLiteral("Grava dados nota..."));
    // A failed save is only logged and the closing goes on.
    if (!DMDados->GravaRegistro(&nota, QStringLiteral("Nota")))
        GravaLog(QStringLiteral("Grava dados nota: não gravado"));
    GravaLog(QStringLiteral("Abre dados nota edição..."));
    // The row is read again by its number and put in edit before the amounts below are set in it.
    nota.Close();
    nota.ParamByName(QStringLiteral("piNot")).Value = SessaoVenda.iNota;
    nota.Open();
    nota.Edit();

    // Kept as the base of the later sums, since VLR_TOTAL is lowered by the discounts further
    // down.
    const double totalItens = DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat();
    DefineValorNota("VLR_TOTAL", totalItens);
    for (const char* coluna : ColunasZeradas)
        DefineValorNota(coluna, 0);

    const TClienteNF& consumidor = SessaoVenda.VClienteNF;
    // The fee needs a document, a postal code and a positive amount. VLR_TAXA_ENTREGA is not among
    // the zeroed columns, so otherwise it keeps what the row holds.
    if (!consumidor.Documento.isEmpty() && !consumidor.Cep.isEmpty() && ValorMaior(consumidor.Taxa_Entrega, 0))
        DefineValorNota("VLR_TAXA_ENTREGA", consumidor.Taxa_Entrega);

    const int cupom = nota.FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    // When the promotions were already applied they are not worked out again, and
    // TotalDescontoPromocao, which is not reset above, still enters the sum below.
    if (!DescontosAplicados[1]) {
        GravaLog(QStringLiteral("Verificando descontos..."));
        // Each type is processed before CalculaDescontoPromocao takes the total over the whole
        // sale.
        for (const char* tipo : { "F", "J", "S", "P", "L", "D", "R" })
            DescontosVenda().DescontoPromocao(QLatin1String(tipo));
        GravaLog(QStringLiteral("Calculando descontos..."));
        TotaisDesconto.TotalDesconto = DescontosVenda().CalculaDescontoPromocao(cupom);
        TotaisDesconto.TotalDescontoPromocao = TotaisDesconto.TotalDesconto;
    }

    if (SessaoCresce.Ativo) {
        GravaLog(QStringLiteral("Verificando cresce vendas..."));
        // The partner's lookup is optional: an exception here is logged and the closing continues
        // with what was found so far.
        try {
            SessaoCresce.TotalDesconto = 0;
            SessaoCresce.TotalVale = 0;
            SessaoCresce.Documento.clear();
            if (!consumidor.Documento.isEmpty()) {
                SessaoCresce.Documento = consumidor.Documento;
                ServicosFidelidade().ConsultaDescontoCresce(cupom, consumidor.Documento);
                if (ValorMaior(SessaoCresce.TotalDesconto + SessaoCresce.TotalVale, 0)) {
                    // The partner's benefit splits in two. TotalDesconto joins the promotions and
                    // so lowers VLR_TOTAL, while the subtotal goes to the VLR_DESCONTO column,
                    // where the discount field shows it.
                    TotaisDesconto.TotalDescontoPromocao += SessaoCresce.TotalDesconto;
                    const double subtotal = ServicosFidelidade().SubtotalDescontoCresce();
                    if (ValorMaior(subtotal, 0)) {
                        descontoParceiro = subtotal;
                        DefineValorNota("VLR_DESCONTO", descontoParceiro);
                        pnDesc->show();
                    }
                }
            }
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("Cresce vendas: ") + MensagemErro(erro));
        }
    }
    // The Pix approved for the sale: the payments data looks none up (always 0), so the closing starts
    // with no Pix paid.
    if (DMPagamentos)
        (void)DMPagamentos->VerificaPixAprovado(cupom);

    TConsultaBanco& cliente = *DMDados->qrCli;
    const int identificado = SessaoVenda.Cliente_Identificado_Ini;
    // A customer identified earlier is used if the row has none or the customer query is empty, so
    // a customer already chosen and loaded is kept.
    if (identificado > 0 && (nota.FieldByName(QStringLiteral("COD_CLI")).AsInteger() == 0 || cliente.IsEmpty())) {
        if (!cliente.SQL().isEmpty()) {
            cliente.Close();
            cliente.ParamByName(QStringLiteral("piCli")).Value = identificado;
            cliente.ParamByName(QStringLiteral("psCli")).Value = QStringLiteral("xyxyxyxy");
            cliente.Open();
        }
        // Set before the loyalty lookup below, which runs only with a customer code above zero.
        nota.FieldByName(QStringLiteral("COD_CLI")).SetValue(identificado);
    }
    if (nota.FieldByName(QStringLiteral("COD_CLI")).AsInteger() > 0) {
        GravaLog(QStringLiteral("Verificando desconto fidelidade..."));
        DescontosVenda().ConsultaDescontoFidelidade(QLatin1Char('V'));
    }

    TotaisDesconto.TotalDesconto = TotaisDesconto.TotalDescontoPromocao + TotaisDesconto.TotalDescontoFidelidade;
    // Includes the partner's subtotal for the announcement, though VLR_TOTAL is lowered by
    // TotalDesconto alone. With items of 100, a TotalDesconto of 10 and a subtotal of 5, the
    // message says 15 and VLR_TOTAL becomes 90.
    const double descontos = TotaisDesconto.TotalDesconto + descontoParceiro;
    // The absolute value lets a negative sum, which is a surcharge, through as well. Sums of a
    // cent or less change nothing and are not announced.
    if (ValorMaior(std::abs(descontos), 0.01)) {
        DefineValorNota("VLR_TOTAL", totalItens - TotaisDesconto.TotalDesconto);
        if (ValorMaior(descontos, 0))
            MensagemEnter(QStringLiteral("Esta compra terá desconto de ") + Moeda(descontos));
        else
            MensagemEnter(
                QStringLiteral("Esta compra terá acréscimo de ") + Moeda(std::abs(TotaisDesconto.TotalDesconto)));
    }

    DMVendas->AbreTaxaCrt(cupom);
    const double taxas = DMVendas->qrTaxaCrt->FieldByName(QStringLiteral("SomaDeTaxas")).AsFloat();
    if (ValorMaior(taxas, 0)) {
        // Card fees are charged as a surcharge, which the operator may change only if
        // DesbloqueiaAcServico allows it.
        DefineValorNota("VLR_ACRESCIMO", taxas);
        dbAcr->setReadOnly(!ParametrosSistema.DesbloqueiaAcServico);
        pnDesc->show();
    }

    // What is due before any payment. Items of 100, a VLR_DESCONTO of 5, fees of 3, a
    // TotalDesconto of 10 and a delivery fee of 7 give 100 - 5 + 3 - 10 + 7 = 95. The sum starts
    // from totalItens because VLR_TOTAL may already have TotalDesconto taken off, which would then
    // count twice.
    DefineValorNota("VLR_TROCO",
        totalItens - ValorNota("VLR_DESCONTO") + ValorNota("VLR_ACRESCIMO") - TotaisDesconto.TotalDesconto
            + ValorNota("VLR_TAXA_ENTREGA"));
    EstadoPagamento().Campos.MostraTudo();

    AjustaFormas('N');
    PnTroco->show();
    PnTroco->raise();
    SessaoVenda.nValTkt = 0;
    DBPro2->hide();
    DbUn2->hide();
    // Comes after the panel is shown, since a hidden widget cannot take the focus, and after
    // VLR_TROCO is set, since PnTrocoEnter picks its label from it.
    DbDnh->setFocus();

    if (!SessaoVenda.CpfNota)
        DMVendas->LimpaIdentifica();
    SessaoVenda.nTotalDebito = 0;
    SessaoVenda.dDataPrimeiroCupom = QDateTime(Hoje(), QTime(0, 0));
    SessaoVenda.IsChangeDesc = false;
    LimpaVoucher();
    GravaLog(QStringLiteral("Fechamento iniciado!"));
}

// Centres the panel and puts the payment forms in order: 'N' has cash first and the voucher last,
// 'V' swaps those two. With another letter, or without a grid layout, only the centring is done.
void TFVendas::AjustaFormas(char sSts)
{
    QWidget* central = centralWidget();
    // A central area 1000 wide and a panel 600 wide put the left edge at 200.
    PnTroco->move((central->width() - PnTroco->width()) / 2, (central->height() - PnTroco->height()) / 2);
    auto* grade = qobject_cast<QGridLayout*>(ShapeFormasPag->layout());
    if (!grade || (sSts != 'N' && sSts != 'V'))
        return;
    struct TLinha {
        QLabel* Rotulo;
        QFrame* Moldura;
    };
    const TLinha dinheiro { Dnh, shpDnh }, pos { Tkt, shpTkt }, cheque { Chq, shpChq }, tef { Crt, shpCrt },
        vale { Vtk, shpVtk };
    // POS card, cheque and TEF card keep rows 1 to 3 in both orders; only the first and last rows
    // change.
    const TLinha ordem[] = { sSts == 'N' ? dinheiro : vale, pos, cheque, tef, sSts == 'N' ? vale : dinheiro };
    int linha = 0;
    for (const TLinha& forma : ordem) {
        // Taken out of the old cell first, so the layout does not hold the same widget twice.
        grade->removeWidget(forma.Rotulo);
        grade->removeWidget(forma.Moldura);
        grade->addWidget(forma.Rotulo, linha, 0);
        grade->addWidget(forma.Moldura, linha, 1);
        ++linha;
    }
    // Applies the new rows at once instead of at the next layout pass.
    grade->activate();
}

// Takes 0 or 1 only, because 1 - iIndex names the other page. The target is enabled before the
// other is disabled, so one page stays available throughout. dbCkVtExit reads the enabled state of
// page 1 to tell whether the customer page is still open.
void TFVendas::ChangePageTroco(int iIndex)
{
    PageTroco->setTabEnabled(iIndex, true);
    PageTroco->setTabEnabled(1 - iIndex, false);
    PageTroco->setCurrentIndex(iIndex);
}

void TFVendas::PnTrocoEnter()
{
    // Out of the tab order; they still take the focus when the program gives it.
    dbgItem->setFocusPolicy(Qt::ClickFocus);
    dbQtde->setFocusPolicy(Qt::ClickFocus);
    MostraQuantidade(1);
    StatusPagamento(QStringLiteral("[*]-|Convênio|      [/]-|Ordem Recebimento|     [Esc]-|Volta|"));
    const double troco = ValorNota("VLR_TROCO");
    // Singular for 1.00 and for anything under 0.02, so 0.01 gives "Falta:" while 5.00 gives
    // "Faltam:".
    lbFalta->setText(
        ValoresIguais(troco, 1) || ValorMenor(troco, 0.02) ? QStringLiteral("Falta:") : QStringLiteral("Faltam:"));
    // A palette, not a style sheet: the closing greys the total the same way.
    QPalette cores = DBText12->palette();
    cores.setColor(QPalette::WindowText, Qt::white);
    DBText12->setPalette(cores);
    lbTipoDesc->clear();
}

void TFVendas::PnTrocoExit() { }

void TFVendas::PageMeioEnter()
{
    // On the first page the focus is passed on to the item grid; other pages keep it where it
    // landed.
    if (PageMeio->currentIndex() == 0)
        dbgItem->setFocus();
}

void TFVendas::PageMeioPageChanging() { }

void TFVendas::edTotEnter()
{
    StatusPagamento(QStringLiteral("[Esc]-|Retorna|"));
}

// Each visit starts without a customer on screen: the code, the balance text and nValPzo from an
// earlier visit are cleared.
void TFVendas::PnCliEnter()
{
    // The customer's name and note are shown again once a customer is chosen.
    DBText6->clear();
    dbObs->clear();
    lbSaldoCli->setText(QStringLiteral("..."));
    SessaoVenda.nValPzo = 0;
    edCliCod->clear();
}

// Leaving the customer page by any route returns to the payment page and recomputes what is due,
// since the visit may have changed the discount.
void TFVendas::PnCliExit()
{
    if (ValorMaior(ValorNota("VLR_DESCONTO"), 0) || ValorMaior(ValorNota("VLR_ACRESCIMO"), 0))
        pnDesc->show();
    ChangePageTroco(0);
    CalculaTroco();
}
