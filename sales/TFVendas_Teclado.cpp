// The keyboard's wiring on the sales screen and the focus and window routines that every area
// uses: focus on the code field or on the quantity field, modal windows, the delivery fee beside
// the total, the code field's status texts and the item grid's look.

#include "sales/TFVendas.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"
#include "sales/JanelaModal.h"
#include "sales/TBarraStatus.h"
#include "sales/TDelegadoItens.h"
#include "sales/TGradeDados.h"
#include "sales/ValoresDigitados.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// A handler's failure is shown to the operator and the key counts as handled: nothing crosses
// the event loop.
template <typename F> bool Protegido(F&& tratador)
{
    try {
        return tratador();
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
        return true;
    }
}

template <typename F> void Executa(F&& acao)
{
    Protegido([&acao] {
        acao();
        return true;
    });
}

} // namespace

void TFVendas::LigaTeclado()
{
    if (tecladoLigado_)
        return;
    tecladoLigado_ = true;
    RegistraTeclas(EdBarras, [this](QKeyEvent& tecla) {
        return Protegido([&] { return EdBarrasKeyDown(tecla) || EdBarrasKeyPress(tecla); });
    });
    RegistraFoco(
        EdBarras, [this] { Executa([this] { EdBarrasEnter(); }); }, [this] { EdBarrasExit(); });
    RegistraTeclas(dbgItem, [this](QKeyEvent& tecla) {
        return Protegido([&] { return dbgItemKeyDown(tecla) || dbgItemKeyPress(tecla); });
    });
    RegistraFoco(dbgItem, [this] { Executa([this] { dbgItemEnter(); }); }, {});
    dbgItem->setItemDelegate(new TDelegadoItens([this](int linha) { return dbgItemDrawColumnCell(linha); }, dbgItem));
    RegistraTeclas(dbQtde, [this](QKeyEvent& tecla) { return Protegido([&] { return DBQtdeKeyPress(tecla); }); });
    RegistraFoco(
        dbQtde, [this] { Executa([this] { DBQtdeEnter(); }); }, [this] { dbQtdeExit(); });
    QObject::connect(dbQtde, &QLineEdit::textEdited, dbQtde, [this] { Executa([this] { dbQtdeKeyUp(); }); });
    RegistraTeclas(dbAcr, [this](QKeyEvent& tecla) { return Protegido([&] { return dbAcrKeyPress(tecla); }); });
    RegistraFoco(dbAcr, [this] { Executa([this] { dbAcrEnter(); }); }, {});
    QObject::connect(dbAcr, &QLineEdit::textChanged, dbAcr, [this] { Executa([this] { dbAcrChange(); }); });
    RegistraTeclas(dbDsc,
        [this](QKeyEvent& tecla) { return Protegido([&] { return dbDscKeyDown(tecla) || dbDscKeyPress(tecla); }); });
    RegistraFoco(
        dbDsc, [this] { Executa([this] { dbDscEnter(); }); }, [this] { Executa([this] { dbDscExit(); }); });
    QObject::connect(dbDsc, &QLineEdit::textChanged, dbDsc, [this] { Executa([this] { dbDscChange(); }); });
    QObject::connect(PageCabec, &QTabWidget::currentChanged, PageCabec, [this](int) {
        if (PageCabec->currentWidget() == TabFiscal)
            TabFiscalShow();
    });
    // Tab from the code field reaches the item grid; the quantity field is reached only by the
    // program (FocusQtde).
    QWidget::setTabOrder(EdBarras, dbgItem);
    dbQtde->setFocusPolicy(Qt::ClickFocus);
    LigaComandas();
}

void TFVendas::MostraStatusTeclado(const QString& texto)
{
    sbStatus->DefineTexto(0, RemoveBarraVertical(texto));
}

void TFVendas::FocusBarras()
{
    PageCabec->setEnabled(true);
    PageMeio->setEnabled(true);
    if (!EdBarras->isEnabled() || PageCabec->currentWidget() != TabBarras)
        return;
    // Focusing a field brings its window forward, as after a window that came and went.
    if (isVisible() && !isActiveWindow() && !QApplication::activeModalWidget())
        activateWindow();
    // A code field that already has the screen's focus is not entered again: its help follows the sale.
    // On a screen left inactive under a window that closed, the payment fields' exit handlers (which
    // clear the bar) may run after the code field's entry: its help is shown once the focus is there.
    EdBarras->setFocus();
    if (focusWidget() == EdBarras)
        MostraAjudaBarras();
}

void TFVendas::FocusQtde()
{
    dbQtde->setReadOnly(false);
    dbQtde->setEnabled(true);
    dbQtde->setFocus();
    if (ParametrosSistema.Balanca && ParametrosSistema.NaoAlterarQtdeBalanca && DMDados && DMDados->qrProduto->Active()
        && DMDados->qrProduto->FieldByName(QStringLiteral("FLG_UNIDADE_VENDA")).AsString() == QLatin1String("KG"))
        dbQtde->setReadOnly(true); // the weight comes from the scale
}

int TFVendas::MostraFormModal(QDialog* Form)
{
    SessaoVenda.FormAtiva = Form;
    const int resultado = MostraJanelaModal(Form);
    SessaoVenda.FormAtiva = this;
    return resultado;
}

void TFVendas::MostraTaxa(bool Mostra)
{
    if (Mostra && DMDados && DMDados->tbNota->Active()
        && DMDados->tbNota->FindField(QStringLiteral("VLR_TAXA_ENTREGA")))
        lbValorTaxa->setText(ValorCampo(DMDados->tbNota->FieldByName(QStringLiteral("VLR_TAXA_ENTREGA")).AsFloat()));
    // Beside the sale total: the label, then the fee.
    lbTaxaEntrega->setVisible(Mostra);
    lbValorTaxa->setVisible(Mostra);
}

void TFVendas::EdBarrasEnter()
{
    EdBarras->clear();
    dbgItem->setFocusPolicy(Qt::StrongFocus);
    dbQtde->setFocusPolicy(Qt::ClickFocus);
    MostraAjudaBarras();
}

void TFVendas::MostraAjudaBarras()
{
    QFont fonte(QStringLiteral("Roboto"));
    fonte.setPointSize(10);
    sbStatus->setFont(fonte);
    if (QLabel* painel = sbStatus->Panel(0)) {
        QFont menor = fonte;
        menor.setPointSize(8);
        painel->setFont(menor);
    }
    if (SessaoVenda.iItem > 0)
        MostraStatusTeclado(QStringLiteral("[Enter]-|Fecha Nota|     [F10]- |Fecha Rapido|       [0]-|Consulta|     "
                                           "[Tab]-|Funções Item|"));
    else
        MostraStatusTeclado(QStringLiteral("[0]-|Consulta|  [Esc]-|Aborta|  [F2]-|Sangrias|  [-]-|Comanda|   "
                                           "[F4]-|Imprime Danfe   [F1]-|Mais Funções|"));
}

void TFVendas::EdBarrasExit()
{
    dbgItem->setFocusPolicy(Qt::ClickFocus);
}

void TFVendas::dbgItemEnter()
{
    if (SessaoVenda.iItem > 0)
        MostraStatusTeclado(QStringLiteral("[F6]/[Del]-|Cancela|    [-]-|Desconto|    [+]-|Acréscimo|    "
                                           "[*]-Observação     [Esc]-|Retorna|"));
    else if (PageCabec->currentIndex() == 0)
        EdBarras->setFocus();
}

bool TFVendas::dbgItemDrawColumnCell(int linha) const
{
    const TConsultaBanco* itens = DMDados ? DMDados->qrItem : nullptr;
    if (!itens || !itens->Active() || linha < 0 || linha >= itens->RecordCount())
        return false;
    for (int i = 0; i < itens->FieldCount(); ++i)
        if (itens->FieldNames().at(i).compare(QStringLiteral("CHK_EXCLUIDO"), Qt::CaseInsensitive) == 0)
            return itens->Linhas().at(linha).value(i).toString() == QLatin1String("T");
    return false;
}

void TFVendas::TabFiscalShow()
{
    PageCabec->setTabVisible(PageCabec->indexOf(TabFechado), true);
    PageCabec->setCurrentWidget(TabFechado);
}

void TFVendas::VoltaBarras(bool limpa)
{
    if (limpa)
        EdBarras->clear();
    MostraQuantidade(1);
    FocusBarras();
}

void TFVendas::MostraQuantidade(double quantidade)
{
    dbQtde->setText(FormatFloat(QStringLiteral("0.000"), quantidade));
}

void TFVendas::AtualizaGradeTotal(qint64 codigo)
{
    dbgItem->Recarrega();
    // The cursor on the item asked for, else on the item rung up last; the price box shows what it
    // costs now (after a discount, say), unless it was cancelled.
    const TConsultaBanco* itens = DMDados ? DMDados->qrItem : nullptr;
    if (itens && itens->Active()) {
        const int coluna = itens->FieldNames().indexOf(QStringLiteral("COD_VND_ITEM"));
        int linha = -1;
        qint64 maior = 0;
        for (int i = 0; i < itens->RecordCount(); ++i) {
            const qint64 atual = itens->Linhas().at(i).value(coluna).toLongLong();
            if (codigo > 0 ? atual == codigo : (linha < 0 || atual > maior)) {
                linha = i;
                maior = atual;
            }
        }
        if (linha >= 0) {
            dbgItem->selectRow(linha);
            const TLinhaDados& item = itens->Linhas().at(linha);
            if (item.value(itens->FieldNames().indexOf(QStringLiteral("CHK_EXCLUIDO"))).toString()
                != QLatin1String("T"))
                rxPco->setText(
                    MoedaTela(item.value(itens->FieldNames().indexOf(QStringLiteral("VLR_PRECO_UNIT"))).toDouble()));
        } else if (itens->RecordCount() == 0) {
            rxPco->setText(MoedaTela(0));
        }
    }
    TConsultaBanco* total = DMDados ? DMDados->qrTotal : nullptr;
    const double valor = total && total->Active() && total->FindField(QStringLiteral("Total"))
        ? total->FieldByName(QStringLiteral("Total")).AsFloat()
        : 0.0;
    DBSubtotal->setText(ValorCampo(valor));
}
