// The code field: what the operator types or scans, Enter that rings it up or starts the closing,
// "*" for a quantity multiplier, "-" for the comandas, and the function keys F1 to F12.

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/TServicosDocumentos.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "restaurant/TServicosComandas.h"
#include "sales/TCalculadora.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TServicosCaixa.h"
#include "sales/TfmTeclas.h"
#include "sales/ValoresDigitados.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString CupomAberto = QString::fromUtf8("Operação não pode ser realizada com cupom aberto!");
const QString NaoHabilitada = QString::fromUtf8("Função não habilitada!");
// The right that opens the terminal settings from the sales screen.
const QString DireitoConfiguracao = QStringLiteral("CHK_ROT_FISCAIS");

// Covers both the main Return key and the one on the numeric keypad, which Qt reports as different
// key codes.
bool Enter(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// Whether the area of a routine is part of the program; when not, the operator is told that the
// feature is off.
bool Habilitada(bool ativo)
{
    // The flag is returned unchanged, so a call can stand directly as the condition of an if, with
    // the message as its side effect.
    if (!ativo)
        MensagemEnter(NaoHabilitada);
    return ativo;
}

} // namespace

// LigaTeclado calls this only when EdBarrasKeyDown returned false for the same key, so the
// function keys handled there don't arrive here. True means the key is used up; false lets the
// field insert the character itself.
bool TFVendas::EdBarrasKeyPress(QKeyEvent& Key)
{
    // While the payment panel is shown, keys are swallowed here so that nothing typed behind it
    // reaches the sale.
    if (PnTroco->isVisible())
        return true;
    const QString texto = Key.text();
    if (Key.key() == Qt::Key_Escape) {
        AbandonaCaixa();
        return true;
    }
    if (texto == QStringLiteral("*")) {
        if (SessaoVenda.EcfOffLine) {
            MensagemEsc(QStringLiteral("ECF desconectado!"));
            EdBarras->clear();
            return true;
        }
        // Typing 12 and then "*" puts 12 in iQtde, shows 12.000 and empties the field for the
        // product code. Text that is not a whole number, such as "1,5" or nothing, leaves field
        // and multiplier as they were; the asterisk itself is dropped either way.
        bool inteiro = false;
        const int multiplicador = EdBarras->text().trimmed().toInt(&inteiro);
        if (inteiro) {
            SessaoVenda.iQtde = multiplicador;
            MostraQuantidade(multiplicador);
            EdBarras->clear();
        }
        return true;
    }
    // The minus is a command only in an empty field; after other text it falls through and is
    // typed as an ordinary character.
    if (texto == QStringLiteral("-") && EdBarras->text().trimmed().isEmpty()) {
        if (Habilitada(ServicosComandas().Ativo()))
            ServicosComandas().ShowPageComanda();
        return true;
    }
    if (Enter(Key)) {
        EdBarrasReturn();
        return true;
    }
    // The field takes capitals only.
    if (texto.size() == 1 && texto.at(0).isLower()) {
        // The capital is inserted by hand and the key reported as handled, otherwise the
        // lower-case letter would be added too. EdBarrasReturn relies on capitals when it looks
        // for the "C" prefix.
        EdBarras->insert(texto.toUpper());
        return true;
    }
    return false;
}

// Runs the code through a chain of checks, each of which returns early. InsereNovoItem comes after
// the last refusal, so a code that is rejected, unknown or expired adds no item.
void TFVendas::EdBarrasReturn()
{
    // Cleared before the lookup, so that the scale flag and validity date of an earlier label
    // cannot decide the checks made for this code.
    SessaoVenda.IsBarras = false;
    SessaoVenda.IsBarrasBalanca = false;
    SessaoVenda.dDataValidade = QDateTime();
    const QString codigo = EdBarras->text().trimmed();
    if (codigo.isEmpty()) {
        // Enter on an empty field closes a sale that has items and does nothing on an empty one.
        // It is tested before ForcarFechamento, so a sale that must be closed still can be.
        if (SessaoVenda.iItem > 0)
            IniciaFechamento();
        return;
    }
    if (SessaoVenda.ForcarFechamento) {
        MensagemEsc(QString::fromUtf8("Não é possivel inserir itens nesta nota!\rA nota tem que ser finalizada!"));
        EdBarras->clear();
        return;
    }
    TConsultaBanco* nota = DMDados->tbNota;
    // COD_FUNC 0 means the receipt has no operator yet. After a successful logon the method still
    // returns, so the code is not looked up until Enter is pressed again.
    if (!nota->Active() || nota->FieldByName(QStringLiteral("COD_FUNC")).AsInteger() == 0) {
        if (!Logon())
            close();
        return;
    }
    // The limit is exclusive: 40 days since DataEntradaSistema still pass, 41 end the program. An
    // unset date skips the check.
    if (ParametrosSistema.DataEntradaSistema.isValid() && ParametrosSistema.DataEntradaSistema.daysTo(Agora()) > 40) {
        MensagemEnter(QStringLiteral("Verifique a data do Sistema!"));
        EncerraAplicacao();
        return;
    }
    // Only a lone "0" opens the search; "00" or "0123" goes on to the product lookup.
    if (codigo == QStringLiteral("0")) {
        IniciaConsulta();
        return;
    }
    // "C15" hands "15" to the comandas. Since this precedes LocalizaProduto, a code starting with
    // C is not looked up as a product.
    if (codigo.startsWith(QLatin1Char('C'))) {
        // A comanda card: its page takes the number and imports it.
        if (Habilitada(ServicosComandas().Ativo()))
            ServicosComandas().ImportaCartao(codigo.mid(1));
        EdBarras->clear();
        return;
    }
    if (!LocalizaProduto(codigo)) {
        VoltaBarras(true);
        return;
    }
    // Only the dates are compared, so a product that expires today is still accepted. A code
    // without a validity date leaves the value invalid and passes.
    if (ParametrosSistema.VerificaValidadeBalanca && SessaoVenda.dDataValidade.isValid()
        && SessaoVenda.dDataValidade.date() < Hoje()) {
        repaint();
        MensagemEsc(QStringLiteral("Produto com validade vencida!\rData de validade: ")
            + FormatDateTime(QStringLiteral("dd/mm/yyyy"), SessaoVenda.dDataValidade));
        VoltaBarras(true);
        return;
    }
    InsereNovoItem();
    TConsultaBanco* produto = DMDados->qrProduto;
    if (produto->FindField(QStringLiteral("IMAGEM"))
        && !produto->FieldByName(QStringLiteral("IMAGEM")).AsString().isEmpty())
        ExibeImagemProduto(ParametrosSistema.LocalImage + produto->FieldByName(QStringLiteral("IMAGEM")).AsString());
    DBPro2->setText(produto->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    DbUn2->setText(produto->FieldByName(QStringLiteral("FLG_UNIDADE_VENDA")).AsString());
    DBPro2->show();
    DbUn2->show();
    // The scale is read only for goods sold by KG whose weight did not already come from a scale
    // label or an imported comanda. DbUn2 must be filled before this test, which reads its text.
    // Without a weight the method stops before FocusQtde.
    if (ParametrosSistema.Balanca && !SessaoVenda.IsBarrasBalanca && !SessaoVenda.IsImportComanda
        && DbUn2->text() == QLatin1String("KG") && !BuscaPesoBalanca())
        return;
    // The multiplier serves one product: 3 is shown as 3.000 and then reset, so the next code
    // starts without it. Zero means that none was typed.
    if (SessaoVenda.iQtde > 0) {
        MostraQuantidade(SessaoVenda.iQtde);
        SessaoVenda.iQtde = 0;
    }
    // A barcode or a scale label is recorded as soon as the quantity field has the focus.
    FocusQtde();
}

// Sees each key before EdBarrasKeyPress. A function key returns true even when its feature is off
// or refused, so it goes no further; other keys return false.
bool TFVendas::EdBarrasKeyDown(QKeyEvent& Key)
{
    if (PnTroco->isVisible())
        return true;
    const bool aberto = SessaoVenda.iItem > 0;
    switch (Key.key()) {
    case Qt::Key_F1: {
        TfmTeclas teclas(this);
        MostraFormModal(&teclas);
        return true;
    }
    case Qt::Key_F2: {
        CalculaDataMovimento();
        if (aberto) {
            MensagemEsc(CupomAberto);
            return true;
        }
        int supervisor = 0;
        if (!AutorizaEspecial(QStringLiteral("CHK_SANGRIAS"), supervisor))
            return true;
        SessaoVenda.Codigo_Autorizacao = supervisor;
        // The window works with the supervisor's rights; the operator's come back afterwards.
        const TDireitosUsuario doOperador = DireitosUsuario;
        DMVendas->CarregaPerfilUsuario(supervisor);
        const bool movimentos = DireitosUsuario.SuprimentoSangria;
        const bool fiscais = DireitosUsuario.RotinasFiscais;
        if (Habilitada(ServicosCaixa().Ativo()))
            ServicosCaixa().MovimentoCaixa(movimentos, fiscais);
        // Restored before ChkSan and AtualizaStatus, so both run with the operator's rights again.
        DireitosUsuario = doOperador;
        ChkSan();
        AtualizaStatus();
        return true;
    }
    case Qt::Key_F3:
        if (!ParametrosSistema.BloqueiaIdentificaFim) {
            MostraIdentificacao();
        }
        return true;
    case Qt::Key_F4: {
        if (aberto) {
            MensagemEsc(CupomAberto);
            return true;
        }
        int supervisor = 0;
        // The supervisor is asked for only when SenhaReimprime is on; otherwise the reprint goes
        // ahead without authorization.
        if (ParametrosSistema.SenhaReimprime && !AutorizaEspecial(QStringLiteral("CHK_SANGRIAS"), supervisor))
            return true;
        if (!Habilitada(ServicosDocumentos().Ativo()))
            return true;
        SessaoVenda.NFCE.REIMPRIME_DANFE = true;
        try {
            // The reprint is of the number before the current one: with iNota at 101, document 100
            // is requested.
            ServicosDocumentos().ReimprimeDocumento(SessaoVenda.iNota - 1);
        } catch (...) {
            // The flag must not outlive a failed reprint. The exception is passed on to Protegido
            // in LigaTeclado, which shows it to the operator.
            SessaoVenda.NFCE.REIMPRIME_DANFE = false;
            throw;
        }
        SessaoVenda.NFCE.REIMPRIME_DANFE = false;
        return true;
    }
    case Qt::Key_F5:
        if (aberto) {
            MensagemEsc(CupomAberto);
            return true;
        }
        // The receipt not yet posted and its open item go; the next operator starts anew.
        for (TConsultaBanco* tabela : { DMDados->tbItem, DMDados->tbNota })
            if (tabela->State() == dsInsert || tabela->State() == dsEdit)
                tabela->Cancel();
        if (!Logon())
            close();
        return true;
    case Qt::Key_F6:
        if (aberto)
            MensagemEsc(CupomAberto);
        else if (ParametrosSistema.ExcluiCupom) {
            if (Habilitada(ServicosDocumentos().Ativo()))
                ServicosDocumentos().CancelaVenda();
        } else
            MensagemEnter(NaoHabilitada);
        return true;
    case Qt::Key_F7:
        if (ParametrosSistema.Calculadora) {
            // Created at the first F7 and kept in rxCalc, so later presses reopen the same
            // calculator.
            if (!rxCalc)
                rxCalc = new TCalculadora(this);
            MostraFormModal(rxCalc);
        }
        return true;
    case Qt::Key_F8:
        if (aberto)
            MensagemEsc(CupomAberto);
        else if (Habilitada(ServicosComandas().Ativo()))
            ServicosComandas().ImportaPedido();
        return true;
    case Qt::Key_F9:
        if (Habilitada(ServicosComandas().Ativo()))
            ServicosComandas().MostraComandas(1);
        return true;
    case Qt::Key_F10:
        if (ParametrosSistema.SemF10) {
            MensagemEnter(NaoHabilitada);
            return true;
        }
        if (aberto)
            FechaRapidoTecla(QStringLiteral("VLR_DINHEIRO"));
        return true;
    case Qt::Key_F11:
        // With items in the sale, F11 pays it all by card; with none, it opens the TEF
        // administration if TefCartao is on.
        if (!ParametrosSistema.RecebeCartao)
            return true;
        if (aberto)
            FechaRapidoTecla(QStringLiteral("VLR_CARTAO"));
        else if (ParametrosSistema.TefCartao)
            ExecutaTefADM();
        return true;
    case Qt::Key_F12:
        if (aberto) {
            MensagemEsc(CupomAberto);
            return true;
        }
        // The settings change printers, accounts and the program itself: they need the right.
        if (!DireitosUsuario.RotinasFiscais && !AutorizaPermissao(DireitoConfiguracao))
            return true;
        if (Habilitada(ServicosConfiguracao().Ativo()))
            ServicosConfiguracao().MostraConfiguracao(QString::fromUtf8("Impressão"));
        return true;
    default:
        return false;
    }
}

// The field name chooses which payment column receives the whole amount due. With items of 50.00,
// a delivery fee of 5.00, a discount of 2.00 and nothing else, FechaRapido writes 53.00 to it.
void TFVendas::FechaRapidoTecla(const QString& campo)
{
    // The panel is reset first because FechaRapido itself goes on to ChamaFechaNota; page, card
    // rows and price box must be ready by then.
    PageTroco->setCurrentIndex(0);
    sgTef->setRowCount(1);
    rxPco->setText(MoedaTela(0.0));
    FechaRapido(DMDados->tbNota->FieldByName(campo));
    DBPro2->hide();
    DbUn2->hide();
    if (ParametrosSistema.CartDefault) {
        PageCabec->setCurrentIndex(1);
        edCart->setFocus();
    }
}
