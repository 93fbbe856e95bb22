// The quantity field: the item found in the code field is recorded from here, at once for a
// barcode or a scale label, or with the quantity typed; a basket product brings its components.

#include "sales/TFVendas.h"

#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TfmProgresso.h"
#include "platform/db/TConsultaBanco.h"
#include "restaurant/TServicosComandas.h"
#include "core/Autorizacao.h"
#include "sales/ValoresDigitados.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

TCampoBanco CampoProduto(const char* nome)
{
    return DMDados->qrProduto->FieldByName(QString::fromLatin1(nome));
}

double PrecoProduto()
{
    TConsultaBanco* produto = DMDados ? DMDados->qrProduto : nullptr;
    if (!produto)
        return 0.0;
    return produto->Active() && !produto->IsEmpty() ? CampoProduto("PrecoReal").AsFloat() : 0.0;
}

// The quantity of the text typed: a weighed product's grams when quantities are typed without a
// decimal point.
double QuantidadeDigitada(const QString& texto)
{
    const double quantidade = ValorDigitado(texto);
    TConsultaBanco* produto = DMDados ? DMDados->qrProduto : nullptr;
    if (ParametrosSistema.QtdeSemPonto && produto && produto->Active() && !produto->IsEmpty()
        && CampoProduto("FLG_UNIDADE_VENDA").AsString() == QLatin1String("KG"))
        return quantidade / 1000.0;
    return quantidade;
}

} // namespace

void TFVendas::DBQtdeEnter()
{
    MostraStatusTeclado(QStringLiteral("[0]-|Cancela|"));
    if (dbQtde->text().isEmpty())
        MostraQuantidade(1);
    // As every field the program moves the operator to: what is typed replaces the quantity shown.
    dbQtde->selectAll();
    rxPco->setText(MoedaTela(PrecoProduto()));
    if (!SessaoVenda.IsBarras && !SessaoVenda.IsBarrasBalanca)
        return;
    if (GrvItem(0, ValorDigitado(dbQtde->text()), 0, 0, 0, 0, QStringLiteral("F"), 0)) {
        AtualizaGradeTotal();
        VoltaBarras(false);
    } else
        VoltaBarras(true);
}

void TFVendas::dbQtdeKeyUp()
{
    if (ParametrosSistema.NaoCalcularPrecoTotal || dbQtde->text().isEmpty() || !EhValorDigitado(dbQtde->text()))
        return;
    rxPco->setText(
        MoedaTela(ArredondaValor(ParametrosSistema.iArredonda, PrecoProduto() * QuantidadeDigitada(dbQtde->text()))));
}

bool TFVendas::DBQtdeKeyPress(QKeyEvent& Key)
{
    const QString texto = Key.text();
    if (TeclaDecimal(texto) != texto) {
        dbQtde->insert(TeclaDecimal(texto));
        dbQtdeKeyUp();
        return true;
    }
    if (texto == QStringLiteral("*")) {
        if (!ParametrosSistema.Balanca) {
            // No key here: after a typed number it is a stray operator, kept in the field so that the
            // quantity is refused like any other text that is no number ("2*3" is never 23).
            if (!dbQtde->text().isEmpty() && dbQtde->selectedText() != dbQtde->text())
                return false;
            dbQtde->setFocus();
            return true;
        }
        // The weight read replaces the quantity; after a failed read the next digits start a new one
        // rather than lengthen the old.
        BuscaPesoBalanca();
        dbQtde->selectAll();
        return true;
    }
    if (Key.key() == Qt::Key_Escape) {
        MensagemEsc(QStringLiteral("Quantidade cancelada!"));
        VoltaBarras(false);
        return true;
    }
    if (Key.key() != Qt::Key_Return && Key.key() != Qt::Key_Enter)
        return false;

    if (EdBarras->text().trimmed().isEmpty()) {
        VoltaBarras(false);
        return true;
    }
    if (dbQtde->text().trimmed().isEmpty()) {
        MensagemEsc(QString::fromUtf8("Quantidade Inválida!"));
        VoltaBarras(false);
        return true;
    }
    if (rxPco->text() == QStringLiteral("R$ 0,00")) {
        MensagemEsc(QString::fromUtf8("Preço Inválido!"));
        DbUn2->hide();
        VoltaBarras(false);
        return true;
    }
    const double quantidade = QuantidadeDigitada(dbQtde->text());
    TServicosComandas& comandas = ServicosComandas();
    if (CampoProduto("CHK_CESTA").AsString() == QLatin1String("T") && ParametrosSistema.ImportarCesta
        && comandas.Ativo()) {
        const QString descricao = CampoProduto("DESCRICAO").AsString();
        {
            TfmProgresso progresso;
            progresso.lbInfo->setText(QStringLiteral("Importando combo. Aguarde..."));
            progresso.lbFile->setText(QStringLiteral("PRODUTO: ") + descricao);
            progresso.move(geometry().center() - progresso.rect().center());
            // It informs; the keyboard stays with the screen.
            progresso.setAttribute(Qt::WA_ShowWithoutActivating);
            progresso.show();
            progresso.repaint();
            SessaoVenda.CodCesta = CampoProduto("COD_PROD").AsInteger();
            SessaoVenda.NomeCesta = descricao;
            comandas.ImportaCesta(SessaoVenda.CodCesta, static_cast<int>(quantidade));
        }
        // The window's going is settled before the screen takes the keyboard back.
        QApplication::processEvents();
        AtualizaGradeTotal();
        VoltaBarras(true);
        return true;
    }
    if (GrvItem(0, quantidade, 0, 0, 0, 0, QStringLiteral("F"), 0)) {
        SessaoVenda.iQtde = 0;
        AtualizaGradeTotal();
        VoltaBarras(true);
    } else {
        VoltaBarras(false);
    }
    return true;
}

void TFVendas::dbQtdeExit()
{
    dbQtde->setEnabled(false);
}
