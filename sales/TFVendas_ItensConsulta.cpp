// The product consultation page: the product list searched by the start of the description, by
// barcode or anywhere in the description, with price checks of barcodes, scale labels and linked
// barcodes, and the choice of a product for the sale.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"
#include "sales/TfmConsultaBarras.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The two search modes kept in SessaoVenda.TipoPesquisa. The tests compare with Inicio only, so
// any other value behaves as the search anywhere in the description.
const QString Inicio = QStringLiteral("INICIO");
const QString Referencia = QStringLiteral("REFERENCIA");
// The active index also serves as a memory of what was typed last: dbgConsDblClick reads it to
// tell a barcode search from a description search.
const QString IndiceDescricao = QStringLiteral("Descricao");
const QString IndiceBarras = QStringLiteral("Codigo_Barras");

// Counts digits wherever they stand in the text: "7A89" has 3.
int Digitos(const QString& texto)
{
    return static_cast<int>(SoNumeros(texto).size());
}

QString Moeda(double valor)
{
    return FormatFloat(QStringLiteral("R$ 0.00"), valor);
}

// Pads to at least four digits and cuts nothing: 27 shows as 0027, 12345 stays as it is.
QString CodigoProduto(const QVariant& codigo)
{
    return FormatFloat(QStringLiteral("0000"), codigo.toDouble());
}

} // namespace

// Wires the grid the first time the page is opened. The guard matters because a second connection
// would run dbgConsDblClick twice for one double click.
void TFVendas::LigaConsulta()
{
    if (consultaLigada_)
        return;
    consultaLigada_ = true;
    if (!DsProd.DataSet)
        DsProd.DataSet = DMDados->cdsProd;
    // The second handler runs only if the first returns false, so F3, F5 and F7 never reach the
    // typed text.
    RegistraTeclas(dbgCons, [this](QKeyEvent& tecla) { return dbgConsKeyDown(tecla) || dbgConsKeyPress(tecla); });
    RegistraFoco(dbgCons, {}, [this] { dbgConsExit(); });
    QObject::connect(dbgCons, &QAbstractItemView::doubleClicked, this, [this] { dbgConsDblClick(); });
}

// Carries the table's position to the grid; PosicionaConsulta does the reverse. It has to follow
// each change of filter, index or position, or the grid would show old rows. RecNo starts at 1 and
// the model's rows at 0, so record 1 is row 0.
void TFVendas::SincronizaConsulta()
{
    TTabelaMemoria* lista = DMDados->cdsProd;
    dbgCons->Recarrega();
    if (lista->Active() && !lista->IsEmpty())
        dbgCons->setCurrentIndex(dbgCons->Modelo()->index(lista->RecNo() - 1, 0));
}

// Brings the table to the row selected in the grid, since moving through the grid does not by
// itself move the table here. Row 3 takes First and three times Next; with no selection it stays
// on the first record.
void TFVendas::PosicionaConsulta()
{
    TTabelaMemoria* lista = DMDados->cdsProd;
    if (!lista->Active())
        return;
    const int linha = dbgCons->currentIndex().isValid() ? dbgCons->currentIndex().row() : 0;
    lista->First();
    for (int i = 0; i < linha; ++i)
        lista->Next();
}

// Opens the page with an empty search in description order, keeping the mode used last. Where
// SemConsulta is set the page stays closed, and at most the barcode window opens.
void TFVendas::IniciaConsulta()
{
    if (ParametrosSistema.SemConsulta) {
        if (ParametrosSistema.SemConsultaHabilitaBarras)
            IniciaConsultaBarras(QString());
        EdBarras->clear();
        return;
    }
    LigaConsulta();
    TDMDados& dados = *DMDados;
    DMVendas->PreparaConsultasProduto();
    TTabelaMemoria* lista = dados.cdsProd;
    // The list is loaded only if it is not open yet; F5 is the way to reload it by hand.
    if (!lista->Active())
        DMVendas->AtualizaListaProdutos();
    SessaoVenda.sSeek.clear();
    if (SessaoVenda.TipoPesquisa.isEmpty())
        SessaoVenda.TipoPesquisa = Inicio;
    // The filter of the last visit goes first, so that First lands on the first of all products.
    lista->SetFilter({});
    lista->SetIndexName(IndiceDescricao);
    lista->First();
    PageMeio->setTabEnabled(PageMeio->indexOf(PageCons), true);
    PageMeio->setCurrentIndex(1);
    sbStatus->DefineTexto(0,
        RemoveBarraVertical(QStringLiteral("Digite a descrição do produto | [F7]-Consulta código barras | [F3]-Tipo "
                                           "consulta | [F5]-Atualiza produtos")));
    edPesquisa->clear();
    AjustaPanelPesquisa(SessaoVenda.TipoPesquisa);
    SincronizaConsulta();
    dbgCons->setFocus();
    // Paints the page before the check for product updates, which may take time. The grid is
    // synchronised again afterwards because that check may have changed the list.
    repaint();
    dados.VerificaAtualizacaoProduto();
    SincronizaConsulta();
}

void TFVendas::IniciaConsultaBarras(const QString& Text)
{
    {
        // The inner block destroys the window before VoltaConsulta changes the page and moves the
        // focus.
        TfmConsultaBarras consulta(this);
        consulta.Mostra(Text);
    }
    VoltaConsulta(true);
}

void TFVendas::AjustaPanelPesquisa(const QString& Tipo)
{
    auto estilo = [](QLabel* painel, bool ativo) {
        painel->setFrameShape(ativo ? QFrame::NoFrame : QFrame::Box);
        painel->setStyleSheet(ativo ? QStringLiteral("background-color: #B76369; color: white;")
                                    : QStringLiteral("background-color: palette(button); color: #C0C0C0;"));
    };
    estilo(pnInicio, Tipo == Inicio);
    estilo(pnReferencia, Tipo != Inicio);
}

// Keeps the rows whose description holds the text in any position and any case: "coca" finds
// "REFRIGERANTE COCA 2L". An empty text keeps all rows, and a list without a DESCRICAO column
// keeps none.
void TFVendas::FiltraDescricao()
{
    // A copy, captured by value: the filter goes on using this text while sSeek changes, until the
    // filter is set again.
    const QString procura = SessaoVenda.sSeek;
    // The typed text is matched as plain text, whatever it holds.
    DMDados->cdsProd->SetFilter([procura](const QStringList& campos, const TLinhaDados& linha) {
        const int descricao = static_cast<int>(campos.indexOf(QStringLiteral("DESCRICAO")));
        return descricao >= 0 && linha.value(descricao).toString().contains(procura, Qt::CaseInsensitive);
    });
}

// One mode moves the cursor to the nearest match in the active index and hides nothing; the other
// narrows the list. With an empty text the second leaves the filter alone, which is why Backspace
// removes it before calling here.
void TFVendas::PesquisaConsulta()
{
    TTabelaMemoria* lista = DMDados->cdsProd;
    if (SessaoVenda.TipoPesquisa == Inicio)
        lista->FindNearest(SessaoVenda.sSeek);
    else if (!SessaoVenda.sSeek.isEmpty())
        FiltraDescricao();
    SincronizaConsulta();
}

void TFVendas::AlteraPesquisa()
{
    TTabelaMemoria* lista = DMDados->cdsProd;
    if (SessaoVenda.TipoPesquisa == Inicio) {
        SessaoVenda.TipoPesquisa = Referencia;
        FiltraDescricao();
    } else {
        SessaoVenda.TipoPesquisa = Inicio;
        // The filter must go before the search, or FindNearest would look only among the rows it
        // left.
        lista->SetFilter({});
        lista->First();
        lista->FindNearest(SessaoVenda.sSeek);
    }
    SincronizaConsulta();
    AjustaPanelPesquisa(SessaoVenda.TipoPesquisa);
}

// Returns true when the key was used here; false hands it on to dbgConsKeyPress.
bool TFVendas::dbgConsKeyDown(QKeyEvent& Key)
{
    switch (Key.key()) {
    case Qt::Key_F3:
        AlteraPesquisa();
        return true;
    case Qt::Key_F5:
        sbStatus->DefineTexto(0, QStringLiteral("Atualizando produtos. Aguarde..."));
        // Paints the waiting message at once, because the reload below holds up the event loop.
        repaint();
        DMVendas->AtualizaListaProdutos();
        SincronizaConsulta();
        sbStatus->DefineTexto(0,
            RemoveBarraVertical(QStringLiteral("Digite a descrição do produto | [F7]-Consulta código barras | "
                                               "[F3]-Tipo consulta | [F5]-Atualiza produtos")));
        return true;
    case Qt::Key_F7:
        IniciaConsultaBarras(QString());
        return true;
    default:
        return false;
    }
}

bool TFVendas::dbgConsKeyPress(QKeyEvent& Key)
{
    TTabelaMemoria* lista = DMDados->cdsProd;
    if (Key.key() == Qt::Key_Escape) {
        VoltaConsulta(true);
        return true;
    }
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
        dbgConsDblClick();
        return true;
    }
    // A reference to the session's text, not a copy: the edits below are what PesquisaConsulta and
    // FiltraDescricao read.
    QString& procura = SessaoVenda.sSeek;
    if (Key.key() == Qt::Key_Backspace) {
        // Chopping an already empty text changes nothing, so Backspace can be pressed any number
        // of times.
        procura.chop(1);
        edPesquisa->setText(QStringLiteral("Pesquisando: ") + procura);
        if (procura.isEmpty())
            lista->SetFilter({});
        PesquisaConsulta();
    } else {
        const QString texto = Key.text();
        // Accepts one character from space (32) to z (122). Others, such as ç (231), return false
        // and are left to the grid.
        if (texto.size() != 1 || texto.at(0).unicode() < 32 || texto.at(0).unicode() > 122)
            return false;
        const QChar letra = texto.at(0);
        // The last character typed picks the order: a digit switches to barcodes, anything else to
        // descriptions. This comes before the search, which runs on the active index.
        const QString indice = letra.isDigit() ? IndiceBarras : IndiceDescricao;
        if (lista->IndexName() != indice)
            lista->SetIndexName(indice);
        if (SessaoVenda.TipoPesquisa != Inicio && Digitos(procura) > 6) {
            SessaoVenda.TipoPesquisa = Inicio;
            lista->SetFilter({});
            lista->SetIndexName(IndiceBarras);
            AjustaPanelPesquisa(Inicio);
        }
        procura += letra;
        edPesquisa->setText(QStringLiteral("Pesquisando: ") + procura);
        PesquisaConsulta();
    }
    // The seventh digit hands the search to the barcode window: 789123 still searches the list,
    // 7891234 opens the window with that text.
    if (Digitos(procura) > 6) {
        // Copied before clearing, since procura is the session's own text; clearing it makes the
        // next search start empty.
        const QString barras = procura;
        procura.clear();
        IniciaConsultaBarras(barras);
    }
    return true;
}

// The common way back to the sale: first page, empty barcode and quantity 1. With false the focus
// is not moved to the barcode field.
void TFVendas::VoltaConsulta(bool focaBarras)
{
    PageMeio->setCurrentIndex(0);
    EdBarras->clear();
    MostraQuantidade(1);
    if (focaBarras)
        FocusBarras();
}

void TFVendas::dbgConsExit()
{
    // Only when the focus moves to another component of the screen, not to a window over it.
    const QWidget* foco = focusWidget();
    if (foco && foco != dbgCons)
        PageMeio->setCurrentIndex(0);
}

// Price check of a scale label: it shows product, price, quantity and total without adding
// anything to the sale.
void TFVendas::ConsultaBalanca(const QString& texto)
{
    int codigo = 0;
    double valor = 0.0;
    // A label that cannot be read is looked up as code 0, whatever was left in codigo; if no
    // product is found the message below says so.
    if (!LeEtiquetaBalanca(texto, codigo, valor))
        codigo = 0;
    QString validade;
    // The expiry date is read only from labels of 19 characters or more, and only where the store
    // asks for it.
    if (ParametrosSistema.VerificaValidadeBalanca && texto.size() >= 19) {
        const QDateTime vencimento = ValidadeEtiquetaBalanca(texto);
        const QString dia = FormatDateTime(QStringLiteral("dd/mm/yyyy"), vencimento);
        // Expired means strictly before today: a label dated the 10th still shows the plain date
        // on the 10th and the warning from the 11th. An invalid date never gives the warning.
        validade = vencimento.isValid() && Hoje() > vencimento.date() ? QStringLiteral("\r\rPRODUTO VENCIDO EM ") + dia
                                                                      : QStringLiteral("\r\rData de Validade: ") + dia;
    }
    AbreProdutoPorCodigo(codigo);
    TConsultaBanco* produto = DMDados->qrProduto;
    if (produto->IsEmpty()) {
        MensagemEsc(QStringLiteral("Produto não Encontrado!"));
    } else {
        // The label carries the total, so the quantity is worked back from the price: 12.00 at
        // 24.00 shows 0.500. A price of zero shows 0.000 instead of dividing.
        const double preco = produto->FieldByName(QStringLiteral("PrecoReal")).AsFloat();
        MensagemEsc(QStringLiteral("CONSULTA PRODUTOS BALANÇA\rProduto:| ")
            + CodigoProduto(produto->FieldByName(QStringLiteral("COD_PROD")).Value()) + QLatin1Char('-')
            + produto->FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("\r\r|Preço:| ")
            + Moeda(preco) + QStringLiteral("\r|Qtde:| ")
            + FormatFloat(QStringLiteral("0.000"), preco > 0 ? valor / preco : 0.0) + QLatin1Char(' ')
            + produto->FieldByName(QStringLiteral("FLG_UNIDADE_VENDA")).AsString() + QStringLiteral("\r|Total:| ")
            + Moeda(valor) + validade);
    }
    VoltaConsulta(true);
}

// Two lookups: the linked barcode gives a product code, and that code opens the product whose
// price is shown. Nothing is added to the sale.
void TFVendas::ConsultaVinculado(const QString& texto)
{
    TConsultaBanco* vinculado = DMDados->qrBarrasVinc;
    vinculado->Close();
    vinculado->ParamByName(QStringLiteral("psBar")).Value = texto;
    vinculado->Open();
    if (vinculado->IsEmpty()) {
        MensagemEsc(QStringLiteral("Produto não Encontrado!"));
    } else {
        AbreProdutoPorCodigo(vinculado->FieldByName(QStringLiteral("COD_PROD")).AsInteger());
        TConsultaBanco* produto = DMDados->qrProduto;
        if (!produto->IsEmpty())
            MensagemEsc(QStringLiteral("CONSULTA CÓDIGO VINCULADO\rProduto:| ")
                + produto->FieldByName(QStringLiteral("COD_PROD")).AsString() + QLatin1Char('-')
                + produto->FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("\r\rPreço: ")
                + FloatToStr(produto->FieldByName(QStringLiteral("PrecoReal")).AsFloat()) + QLatin1Char('\r'));
    }
    VoltaConsulta(true);
}

// Takes the list's current product to the sale screen and waits for the quantity; the item itself
// is not recorded here. The caller must have placed the list on the wanted row, as dbgConsDblClick
// does.
void TFVendas::EscolheProdutoConsulta()
{
    TTabelaMemoria* lista = DMDados->cdsProd;
    // The price is read only when there is a row to read; a closed or empty list gets the same
    // message as a price of zero or less.
    if (!lista->Active() || lista->IsEmpty() || lista->FieldByName(QStringLiteral("PrecoVenda")).AsFloat() <= 0) {
        MensagemEsc(QStringLiteral("Preço Inválido!"));
        DbUn2->hide();
        return;
    }
    const int codigo = lista->FieldByName(QStringLiteral("COD_PROD")).AsInteger();
    PageMeio->setCurrentIndex(0);
    // Opens the item row now; GrvItem finds it in insert state later and fills that same row.
    InsereNovoItem();
    EdBarras->setText(QString::number(codigo));
    AbreProdutoPorCodigo(codigo);
    TConsultaBanco* produto = DMDados->qrProduto;
    const QString unidade
        = produto->IsEmpty() ? QString() : produto->FieldByName(QStringLiteral("FLG_UNIDADE_VENDA")).AsString();
    DBPro2->setText(produto->IsEmpty() ? QString() : produto->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    DBPro2->show();
    DbUn2->setText(unidade);
    DbUn2->show();
    // The scale is read only for products sold by KG, and only where the store has one.
    if (ParametrosSistema.Balanca && unidade == QLatin1String("KG"))
        BuscaPesoBalanca();
    // Shows description and unit before the picture is loaded.
    repaint();
    const QString imagem = produto->IsEmpty() ? QString() : produto->FieldByName(QStringLiteral("IMAGEM")).AsString();
    if (!imagem.trimmed().isEmpty())
        ExibeImagemProduto(ParametrosSistema.LocalImage + imagem);
    FocusQtde();
}

// Decides what Enter or a double click means. In description order the row is chosen for the sale.
// In barcode order an exact match shows its price, 13 or more characters starting with 2 go to the
// scale label check, fewer than 7 choose the row, and the rest are tried as a linked barcode.
void TFVendas::dbgConsDblClick()
{
    if (SessaoVenda.EcfOffLine && PageCabec->currentIndex() == 0) {
        FocusBarras();
        return;
    }
    TTabelaMemoria* lista = DMDados->cdsProd;
    // Must come before any field is read: the operator moved through the grid, and the table may
    // still stand on another record.
    PosicionaConsulta();
    const QString procura = SessaoVenda.sSeek;
    const QString aparado = procura.trimmed();
    if (lista->IndexName() != IndiceBarras) {
        EscolheProdutoConsulta();
    } else if (lista->Active() && !lista->IsEmpty()
        && lista->FieldByName(QStringLiteral("CODIGO_BARRAS")).AsString() == procura) {
        // Tested before the scale label, so a code starting with 2 that is in the list under that
        // very barcode is shown as an ordinary product.
        MensagemEsc(QStringLiteral("CONSULTA CÓDIGO DE BARRAS\rProduto:| ")
            + CodigoProduto(lista->FieldByName(QStringLiteral("COD_PROD")).Value()) + QLatin1Char('-')
            + lista->FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("\r\rPreço: ")
            + Moeda(lista->FieldByName(QStringLiteral("PrecoVenda")).AsFloat()) + QLatin1Char('\r'));
        VoltaConsulta(false);
        DbUn2->hide();
    } else if (aparado.size() >= 13 && procura.startsWith(QLatin1Char('2'))) {
        ConsultaBalanca(aparado);
    } else if (aparado.size() < 7) {
        // A short text is only the beginning of a code, so the row on which the search stopped is
        // the one taken.
        EscolheProdutoConsulta();
    } else {
        ConsultaVinculado(aparado);
    }
}
