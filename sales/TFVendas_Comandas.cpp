// The comanda page of the sales screen and the import of a comanda into the sale.

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "printing/TServicosImpressao.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TfmGestaoComanda.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Qt reports the main Return key and the Enter of the numeric pad as different keys; both must
// confirm a comanda.
bool Enter(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// Pads the product code with zeros for the messages: 42 is shown as 000042.
QString Produto(int codigo)
{
    return FormatFloat(QStringLiteral("000000"), codigo);
}

// Reads a field of the row on which qrCart stands, so the same call gives another value after each
// Next of the import loop.
TCampoBanco Carrinho(const char* nome)
{
    return DMDados->qrCart->FieldByName(QString::fromLatin1(nome));
}

} // namespace

// Wires the page the first time ShowPageComanda opens it. The flag keeps this to one run: a second
// connect of the same lambdas would make one click run its handler twice.
void TFVendas::LigaComandas()
{
    if (comandasLigadas_)
        return;
    comandasLigadas_ = true;
    // The handler queries the database, so an exception is turned into a message here instead of
    // leaving through Qt's event dispatch. The key then counts as handled, the same true that
    // edCartKeyPress returns for the keys it deals with.
    RegistraTeclas(edCart, [this](QKeyEvent& tecla) {
        try {
            return edCartKeyPress(tecla);
        } catch (const std::exception& erro) {
            MensagemEsc(MensagemErro(erro));
            return true;
        }
    });
    RegistraFoco(edCart, [this] { edCartEnter(); }, {});
    QObject::connect(btImportaComanda, &QPushButton::clicked, this, [this] { btImportaComandaClick(); });
    QObject::connect(btCancelaCmd, &QPushButton::clicked, this, [this] { btCancelaCmdClick(); });
    QObject::connect(btJuntaCmd, &QPushButton::clicked, this, [this] { btJuntaCmdClick(); });
    // The page starts with nothing to import; edCartKeyPress enables the buttons once a comanda
    // has passed its checks.
    HabilitaBotoesComanda(false);
}

// One switch for the three buttons, the item grid and the total, so that what is shown and what
// may be clicked stay in step.
void TFVendas::HabilitaBotoesComanda(bool habilita)
{
    for (QPushButton* botao : { btImportaComanda, btCancelaCmd, btJuntaCmd })
        botao->setEnabled(habilita);
    // The comanda's items and total are shown while it may be imported.
    GridCart->setVisible(habilita);
    lbTotComanda->setVisible(habilita);
}

// The wiring comes before setFocus, so that the focus handler is in place when the field receives
// the focus for the first time.
void TFVendas::ShowPageComanda()
{
    if (!ParametrosSistema.Cartao) {
        MensagemEsc(QString::fromUtf8("Função não habilitada!"));
        return;
    }
    LigaComandas();
    PageCabec->setCurrentWidget(TabComanda);
    edCart->setFocus();
}

// Plays a typed comanda: it fills the field and hands a made-up Return to edCartKeyPress, so the
// number passes the same checks as one entered by hand. The import itself still waits for
// btImportaComanda. The handler is called directly, so an exception goes to the caller and not to
// the catch set up in LigaComandas.
void TFVendas::ImportaCartao(const QString& cartao)
{
    ShowPageComanda();
    // ShowPageComanda returns nothing, so the parameter is tested again here; the message has
    // already been shown.
    if (!ParametrosSistema.Cartao)
        return;
    // The text is set after the page is shown, because gaining the focus clears the field through
    // edCartEnter.
    edCart->setText(cartao.trimmed());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    edCartKeyPress(enter);
}

// Runs whenever the field gains the focus. Closing both queries along with the text keeps the
// items and total of the previous comanda from standing next to a new number.
void TFVendas::edCartEnter()
{
    edCart->clear();
    lbTotComanda->clear();
    DMDados->qrGridCmd->Close();
    DMDados->qrTotalCmd->Close();
}

// Returns true for the keys it deals with (Esc, F8, Enter) and false for the others, which are
// left to the field. Enter takes the text through reference lookup, item query, total and blocked
// status; the buttons are enabled after the last of these.
bool TFVendas::edCartKeyPress(QKeyEvent& Key)
{
    if (Key.key() == Qt::Key_Escape) {
        HabilitaBotoesComanda(false);
        PageCabec->setCurrentWidget(TabBarras);
        FocusBarras();
        return true;
    }
    if (Key.key() == Qt::Key_F8) {
        MostraComandas(1);
        return true;
    }
    if (!Enter(Key))
        return false;
    QString texto = edCart->text().trimmed();
    if (texto.isEmpty())
        return true;
    // The comandas have a connection of their own, apart from the sales database, so it is checked
    // at each Enter before a query uses it.
    if (!DMConnect->ConectaBanco(DMConnect->DBComanda)) {
        MensagemEsc(QString::fromUtf8("Banco de dados de cartões desconectado!"));
        return true;
    }
    // A long text may be a card reference instead of a number. With a size of 8, "12345678" is
    // looked up as a reference while "123" goes straight on as a number; a size of 0 turns the
    // lookup off. A reference that is not found stays as typed and is tried as a number.
    if (ParametrosSistema.TamanhoReferenciaComanda > 0 && texto.size() >= ParametrosSistema.TamanhoReferenciaComanda) {
        const int numero = DMRestaurante->AchaComandaReferencia(texto);
        if (numero > 0) {
            texto = QString::number(numero);
            // The number found replaces the reference in the field, because btImportaComandaClick
            // reads the comanda from there again.
            edCart->setText(texto);
        }
    }
    bool numero = false;
    // Letters or a number too large for an int leave numero false, and the text is then refused
    // like a comanda without items.
    const int comanda = texto.toInt(&numero);
    TDMDados& dados = *DMDados;
    dados.qrGridCmd->Close();
    if (numero && DMRestaurante->AchaComanda(comanda)) {
        dados.AtribuiParametros(dados.qrGridCmd, { QStringLiteral("psCart") }, { comanda });
        dados.qrGridCmd->Open();
    }
    // Three cases share this message: text that is no number, a comanda that was not found (the
    // query stayed closed) and one without items. Active is tested before IsEmpty so that a closed
    // query is not asked for its rows.
    if (!numero || !dados.qrGridCmd->Active() || dados.qrGridCmd->IsEmpty()) {
        MensagemEsc(QStringLiteral("Comanda ") + texto + QStringLiteral(" sem consumo!"));
        edCart->selectAll();
        return true;
    }
    // The total is looked up by the document of the items just opened, not by the comanda number,
    // so it needs qrGridCmd open on a row.
    DMRestaurante->AbreTotalComanda(dados.qrGridCmd->FieldByName(QStringLiteral("DOCUMENTO")).AsInteger());
    lbTotComanda->setText(
        FormatFloat(QStringLiteral("R$ 0.00"), dados.qrTotalCmd->FieldByName(QStringLiteral("SomaTotal")).AsFloat()));
    dados.AtribuiParametros(dados.qrStsCart, { QStringLiteral("psNum") }, { comanda });
    dados.qrStsCart->Open();
    const bool bloqueada = dados.qrStsCart->FieldByName(QStringLiteral("BLOQUEADA")).AsString() == QLatin1String("T");
    dados.qrStsCart->Close();
    if (bloqueada) {
        MensagemEsc(QStringLiteral("Comanda Bloqueada!"));
        edCart->selectAll();
        return true;
    }
    // Reached with a comanda that exists, has items and is not blocked. Moving the focus to the
    // button leaves the field's text in place; coming back to the field would clear it.
    HabilitaBotoesComanda(true);
    btImportaComanda->setFocus();
    return true;
}

// Imports the comanda in the field and goes back to the barcode page. The result of ImportaComanda
// is not looked at: after a refusal, which has shown its own message, the page is left in the same
// way.
void TFVendas::btImportaComandaClick()
{
    // Disabled before the import starts, so that another click cannot begin a second one while
    // this one shows messages or waits between items.
    HabilitaBotoesComanda(false);
    const int comanda = edCart->text().trimmed().toInt();
    SessaoVenda.IsImportComanda = true;
    try {
        ImportaComanda(comanda, !SessaoVenda.EcfOffLine);
    } catch (...) {
        // The flag lives in the shared session, so it is taken back on this path too; otherwise
        // the items sold next would still run under an import.
        SessaoVenda.IsImportComanda = false;
        throw;
    }
    SessaoVenda.IsImportComanda = false;
    edCart->clear();
    lbTotComanda->clear();
    PageCabec->setCurrentWidget(TabBarras);
    AtualizaGradeTotal();
    FocusBarras();
}

// Giving the focus back to the field also clears it and closes the queries, through edCartEnter.
void TFVendas::btCancelaCmdClick()
{
    HabilitaBotoesComanda(false);
    edCart->setFocus();
}

void TFVendas::btJuntaCmdClick()
{
    MostraComandas(0);
}

// Opens the management of comandas. iFunc 0 comes from btJuntaCmd and 1 from F8: an employee
// without the Sangrias right is asked for an authorization with 0, while with 1 the window opens
// directly without the right. A refused authorization does not stop the window either; it receives
// the right as false.
void TFVendas::MostraComandas(int iFunc)
{
    if (ParametrosSistema.NaoMostraInfoCmd)
        return;
    if (!ParametrosSistema.PreAtendimento) {
        MensagemEnter(QString::fromUtf8("Função não habilitada!"));
        return;
    }
    DMDados->qrGridCmd->Close();
    // With nobody logged on the pointer is null, which counts as not having the right.
    bool direito = SessaoVenda.FuncLogon && SessaoVenda.FuncLogon->Sangrias;
    if (!direito && iFunc == 0)
        direito = AutorizaPermissao(QStringLiteral("CHK_SANGRIAS"));
    MostraGestaoComandas(direito);
    FocusBarras();
}

// Marks the item on which tbItem stands as cancelled, so it must run right after GrvItem, before
// the table moves to another row. The row is kept with its flags and the employee who cancelled,
// not deleted.
void TFVendas::CancelaItemImportado(int funcionario)
{
    TConsultaBanco* item = DMDados->tbItem;
    const int codigo = item->FieldByName(QStringLiteral("COD_VND_ITEM")).AsInteger();
    item->Edit();
    item->FieldByName(QStringLiteral("CHK_EXCLUIDO")).SetValue(QStringLiteral("T"));
    item->FieldByName(QStringLiteral("CHK_CANCELADO_ECF")).SetValue(QStringLiteral("T"));
    // An employee given by the comanda wins: 7 stores 7. With 0 the employee logged on is stored,
    // and 0 when there is none.
    item->FieldByName(QStringLiteral("COD_FUNC_CANCEL"))
        .SetValue(funcionario > 0 ? funcionario : (SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0));
    // The stock and the item's authentication follow a successful save; if the save fails, the
    // pending edit is dropped and both stay as they were.
    if (!DMDados->GravaRegistro(item, QString::fromUtf8("Gravando Exclusão de Item"))) {
        item->Cancel();
        return;
    }
    DMVendas->AtualizaEstoqueProduto(item->FieldByName(QStringLiteral("COD_PROD")).AsInteger(),
        item->FieldByName(QStringLiteral("QTDE_SAIDA")).AsFloat(), false);
    DMDados->AutenticaItem(codigo);
}

// Checks the drawer and the connection before the sale is touched, then runs ImportaItensComanda
// and turns an exception from it into a message, a log line and false.
bool TFVendas::ImportaComanda(int Comanda, bool ECF)
{
    Q_UNUSED(ECF)
    if (ParametrosSistema.VerificarStatusGaveta) {
        try {
            if (ServicosImpressao().StatusGaveta()) {
                MensagemEsc(QStringLiteral("Feche a gaveta!"));
                return false;
            }
        } catch (const std::exception&) {
            // A drawer whose status cannot be read does not stop the import; a drawer reported as
            // open does.
            GravaLog(QStringLiteral("Erro ao verificar status da Gaveta!!"));
        }
    }
    if (!DMConnect->ConectaBanco(DMConnect->DBComanda)) {
        MensagemEsc(QStringLiteral("Banco de dados de comandas desconectado!"));
        return false;
    }
    // Passed by reference and advanced by ImportaItensComanda, so that the log can tell how far a
    // failed import got: "Line: 7" means it broke while recording an item.
    int etapa = 1;
    try {
        return ImportaItensComanda(Comanda, etapa);
    } catch (const std::exception& erro) {
        // The exception may come from the middle of the loop with the query still open. Nothing
        // here takes back items recorded before it.
        DMDados->qrCart->Close();
        MensagemEnter(QStringLiteral("Erro ao gravar dados da comanda!\rVerifique os dados da comanda ")
            + QString::number(Comanda) + QLatin1Char('.'));
        GravaLog(QStringLiteral("Line: ") + QString::number(etapa) + QLatin1Char(' ') + MensagemErro(erro));
        return false;
    }
}

// Copies the comanda into the open sale row by row, settles each row in the comanda and ties the
// two documents together. Each return of false comes before DocumentoAtual and the sale are
// changed; from step 3 on the result is true, even when rows were skipped.
bool TFVendas::ImportaItensComanda(int Comanda, int& etapa)
{
    TDMDados& dados = *DMDados;
    const QString numero = QString::number(Comanda);
    if (ParametrosSistema.ChecaAberto) {
        try {
            dados.AtribuiParametros(dados.qrStsCart, { QStringLiteral("psNum") }, { Comanda });
            dados.qrStsCart->Open();
            const int terminal = dados.qrStsCart->FieldByName(QStringLiteral("STS_TERMINAL")).AsInteger();
            const bool bloqueada
                = dados.qrStsCart->FieldByName(QStringLiteral("BLOQUEADA")).AsString() == QLatin1String("T");
            dados.qrStsCart->Close();
            if (bloqueada) {
                MensagemEsc(QStringLiteral("Comanda ") + numero + QString::fromUtf8(" está bloqueada!"));
                return false;
            }
            // A terminal number of 1 or more means the comanda is held there: 3 is reported as
            // "03". Zero means it is free.
            if (terminal >= 1) {
                MensagemEsc(QStringLiteral("Comanda ") + numero + QString::fromUtf8(" está em uso pelo terminal ")
                    + FormatFloat(QStringLiteral("00"), terminal));
                return false;
            }
        } catch (const std::exception&) {
            // A failure to read the status is reported, but the import goes on.
            dados.qrStsCart->Close();
            MensagemEsc(QStringLiteral("Problema com a tabela status!"));
        }
    }
    etapa = 2;
    TConsultaBanco* carrinho = dados.qrCart;
    try {
        // Closed first so that Open runs the query again with the new comanda number.
        carrinho->Close();
        dados.AtribuiParametros(carrinho, { QStringLiteral("psCart") }, { Comanda });
        carrinho->Open();
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao importar comanda!"));
        GravaLog(MensagemErro(erro) + QLatin1Char('\r') + carrinho->SQL());
        return false;
    }
    if (carrinho->IsEmpty()) {
        carrinho->Close();
        MensagemEsc(QStringLiteral("Comanda ") + numero + QStringLiteral(" sem consumo!"));
        return false;
    }
    etapa = 3;
    carrinho->First();
    // The data of the document come from the first row and are used for the whole import.
    const int documento = Carrinho("DOCUMENTO").AsInteger();
    GravaLog(QStringLiteral("Importando cmd: ") + numero + QStringLiteral("|doc:") + QString::number(documento));
    DocumentoAtual.Documento = documento;
    DocumentoAtual.Comanda = Carrinho("NUM_COMANDA").AsInteger();
    DocumentoAtual.Mesa = Carrinho("MESA").AsInteger();
    DocumentoAtual.Coo = Carrinho("COO").AsInteger();
    DocumentoAtual.Ecf = Carrinho("ECF").AsInteger();
    DocumentoAtual.Cer = Carrinho("CER").AsInteger();
    DocumentoAtual.TipoDoc = Carrinho("FLG_TIPO_DOC").AsString().trimmed();
    // A blank type counts as "C". "K" changes how rows are settled below, and both "K" and "T" get
    // a kit record at the end.
    if (DocumentoAtual.TipoDoc.isEmpty())
        DocumentoAtual.TipoDoc = QStringLiteral("C");
    DocumentoAtual.cnpj_cpf = Carrinho("CNPJ_CPF").AsString().trimmed();
    DocumentoAtual.Sinal = Carrinho("VLR_SINAL").AsFloat();
    const QString contato = Carrinho("CONTATO").AsString();
    const bool kit = DocumentoAtual.TipoDoc == QLatin1String("K");
    TConsultaBanco* nota = dados.tbNota;
    const int cupom = nota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    etapa = 4;
    // Linking the document and identifying the customer are not required for the import: an error
    // here is logged and the items are still brought in.
    try {
        // The table must be in edit or insert mode before SetValue; calling Edit when it is
        // already there is avoided.
        if (nota->State() != dsEdit && nota->State() != dsInsert)
            nota->Edit();
        nota->FieldByName(QStringLiteral("DOCUMENTO")).SetValue(documento);
        if (ValidaCpfCnpj(DocumentoAtual.cnpj_cpf))
            DMVendas->AtualizaIdCupom(DocumentoAtual.cnpj_cpf, QString(), QString());
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    SessaoVenda.iMesa = DocumentoAtual.Mesa;
    SessaoVenda.sNumCMD = Carrinho("NUM_COMANDA").AsString();
    etapa = 5;
    // Read before the loop adds rows: GravaKitItem receives it later as the mark between the items
    // the sale already had and those imported here.
    const int ultimoItem = DMVendas->UltimoItemGravado(cupom);
    // The query may come without this column. Testing it once here keeps the loop from reading a
    // field that does not exist.
    const bool temPrecoComanda = carrinho->FindField(QStringLiteral("CHK_PRECO_COMANDA"));
    for (carrinho->First(); !carrinho->Eof(); carrinho->Next()) {
        etapa = 6;
        const int produto = Carrinho("COD_PROD").AsInteger();
        const double quantidade = Carrinho("SomaDeQtde").AsFloat();
        if (!LocalizaProduto(QString::number(produto))) {
            MensagemEsc(QStringLiteral("O PRODUTO ") + Produto(produto)
                + QString::fromUtf8(" NÃO FOI ENCONTRADO E NÃO SERÁ REGISTRADO!"));
            // The row is skipped without being settled, so it stays open in the comanda and counts
            // among the open ones after the loop.
            continue;
        }
        // The comanda's price is used if the row is marked "T" or the configuration asks for it. A
        // row marked "F" priced at 12.50 passes 12.50 with PrecoCartConfig on and 0 with it off.
        ParametrosSistema.IsPrecoCart = temPrecoComanda
            && (Carrinho("CHK_PRECO_COMANDA").AsString() == QLatin1String("T") || ParametrosSistema.PrecoCartConfig);
        const double preco = ParametrosSistema.IsPrecoCart ? Carrinho("VLR_PRECO").AsFloat() : 0.0;
        const double servico = ParametrosSistema.NaoImportarAcrescimoCMD ? 0.0 : Carrinho("ACRESCIMO").AsFloat();
        etapa = 7;
        InsereNovoItem();
        // LocalizaProduto and InsereNovoItem have prepared the product and the new row. If GrvItem
        // refuses, the row is not settled either and stays open in the comanda.
        if (!GrvItem(preco, quantidade, 0, servico, Carrinho("COD_VEND").AsInteger(), Comanda, QStringLiteral("F"),
                documento)) {
            MensagemEsc(QStringLiteral("O PRODUTO ") + Produto(produto) + QStringLiteral(" Quantidade: ")
                + FloatToStr(quantidade) + QString::fromUtf8(" NÃO SERÁ REGISTRADO!"));
            continue;
        }
        etapa = 8;
        Espera(100);
        // A row cancelled in the comanda is first recorded as an item and then cancelled, so the
        // sale keeps a trace of it.
        if (Carrinho("CHK_CANCELADO").AsString() == QLatin1String("T"))
            CancelaItemImportado(Carrinho("COD_FUN_CANC").AsInteger());
        DMVendas->AtualizaGridItens();
        etapa = 9;
        // A kit comanda stays open while the sale holds it; it is settled once the sale's document
        // is issued.
        if (kit)
            continue;
        // With grouping, one row here can stand for several of the same product, so they are
        // settled by document and product. Without it, the row's own AUTONUM is enough.
        if (ParametrosSistema.AgrupaItem) {
            try {
                dados.AtribuiParametros(dados.qrBxItCrt, { QStringLiteral("piDoc"), QStringLiteral("piProd") },
                    { Carrinho("DOCUMENTO").AsInteger(), produto });
                dados.qrBxItCrt->ExecSQL();
            } catch (const std::exception&) {
                MensagemEsc(QStringLiteral("Erro ao baixar comanda!\rVerifique os dados da comanda ") + numero
                    + QLatin1Char('.'));
            }
        } else {
            DMRestaurante->BaixaItemCrt(Carrinho("AUTONUM").AsInteger());
        }
    }
    etapa = 10;
    dados.AtribuiParametros(dados.qrChkCrt, { QStringLiteral("piDoc") }, { documento });
    dados.qrChkCrt->Open();
    // Counted after the settling, so it shows what was left behind: with five rows and one product
    // not found the message says "01". For a kit open rows are expected and no message appears.
    const int abertos = dados.qrChkCrt->FieldByName(QStringLiteral("EmAberto")).AsInteger();
    dados.qrChkCrt->Close();
    if (!kit && abertos > 0)
        MensagemEsc(FormatFloat(QStringLiteral("00"), abertos) + QString::fromUtf8(" registro(s) não adicionado(s)!")
            + QStringLiteral("\rVerifique novamente a comanda |") + numero + QLatin1Char('.'));
    etapa = 11;
    // The same comanda may be imported twice into one sale; it is listed once.
    if (!ComandasVenda.contains(Comanda))
        ComandasVenda.append(Comanda);
    dados.AtribuiParametros(dados.qrNotaCMD, { QStringLiteral("piDoc") }, { documento });
    dados.qrNotaCMD->Open();
    dados.qrNotaCMD->Edit();
    dados.qrNotaCMD->FieldByName(QStringLiteral("CUPOM")).SetValue(cupom);
    // The coupon number is stored in every case, but the document is closed only when no row is
    // left open, so that a comanda imported in part can be imported again. A kit is left open
    // here.
    if (abertos == 0 && !kit) {
        dados.qrNotaCMD->FieldByName(QStringLiteral("CHK_BAIXA")).SetValue(QStringLiteral("T"));
        SessaoVenda.IsPreVend = true;
    }
    if (!dados.GravaRegistro(dados.qrNotaCMD, QStringLiteral("NotaCMD")))
        GravaLog(QStringLiteral("Comanda ") + numero + QString::fromUtf8(": documento não gravado"));
    dados.qrNotaCMD->Close();
    etapa = 12;
    // The kit header and its items share the new id, and the header is written first.
    if (kit || DocumentoAtual.TipoDoc == QLatin1String("T")) {
        const int idKit = dados.ProximoCodigo(QStringLiteral("KIT_VND"), QStringLiteral("ID_KIT"));
        DMVendas->GravaKIT(cupom, idKit, Comanda, contato, DocumentoAtual.TipoDoc);
        DMVendas->GravaKitItem(cupom, idKit, ultimoItem);
    }
    etapa = 13;
    SessaoVenda.lCart = false;
    carrinho->Close();
    dados.qrGridCmd->Close();
    dados.qrTotalCmd->Close();
    // Refreshes the total that is tested next; without it the test would see the value from before
    // the import.
    DMVendas->AtualizaTotal();
    if (dados.qrTotal->FieldByName(QStringLiteral("Total")).AsFloat() <= 0)
        MensagemEsc(QStringLiteral("Nenhum item foi importado da comanda!"));
    return true;
}
