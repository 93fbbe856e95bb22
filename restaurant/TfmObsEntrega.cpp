/*
 * Builds the delivery ticket in an editable memo and sends the memo's lines to the printer. The
 * store's name comes from SessaoVenda and the customer from the current row of DMDados->qrCli, so
 * both must be in place before IniciaObs runs. Mostra fills the memo shortly after the window
 * opens; with a ready answer it fills and prints directly. What is printed is the memo as it
 * stands, operator's changes included.
 */
#include "restaurant/TfmObsEntrega.h"

#include "core/TextoImpressao.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/TDMImpressao.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

TfmObsEntrega::TfmObsEntrega(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmObsEntrega"));
    setWindowTitle(QString::fromUtf8("Observações de entrega"));
    auto* layout = new QVBoxLayout(this);
    mmObs = new QPlainTextEdit(this);
    mmObs->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(mmObs, 1);
    auto* botoes = new QHBoxLayout;
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    connect(imprimir, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // Letters become capitals as they are typed.
    connect(mmObs, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText below fires textChanged again; this comparison ends that second pass. Lines
        // added by AddObs come through here too, so "Telefone:" ends up as "TELEFONE:".
        const QString texto = mmObs->toPlainText();
        if (texto == texto.toUpper())
            return;
        QTextCursor cursor = mmObs->textCursor();
        const int posicao = cursor.position();
        mmObs->setPlainText(texto.toUpper());
        cursor = mmObs->textCursor();
        // setPlainText sends the cursor to the start; without putting it back, the next letter
        // typed would land at the top of the ticket.
        cursor.setPosition(posicao);
        mmObs->setTextCursor(cursor);
    });
}

void TfmObsEntrega::AddObs(const QString& texto, bool centro)
{
    QString linha = texto;
    if (centro) {
        linha = texto.trimmed();
        // A 10-letter name gets 15 blanks; 7 letters give 16.5 and so 16, 9 letters give 15.5 and
        // also 16. At 40 letters or more nothing is added and the name is not cut.
        const int brancos = static_cast<int>(std::nearbyint((40 - linha.size()) / 2.0));
        if (brancos > 0)
            linha.prepend(QString(brancos, QLatin1Char(' ')));
    }
    mmObs->appendPlainText(linha);
}

void TfmObsEntrega::IniciaObs()
{
    // Starting from an empty memo lets IniciaObs run twice without doubling the ticket, but it
    // also drops notes typed before the call.
    mmObs->clear();
    AddObs(QString(38, QLatin1Char('=')), false);
    AddObs(SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString(), true);
    AddObs(QString::fromUtf8("       OBSERVAÇÕES DE ENTREGA         "), false);
    AddObs(QString(38, QLatin1Char('-')), false);
    TConsultaBanco* cliente = DMDados ? DMDados->qrCli : nullptr;
    // With no customer the ticket ends at the dashed line, leaving the operator to type the
    // address.
    if (!cliente || !cliente->Active() || cliente->IsEmpty())
        return;
    auto campo = [cliente](const char* nome) { return cliente->FieldByName(QLatin1String(nome)).AsString(); };
    AddObs(campo("NOME").toUpper(), false);
    AddObs(campo("ENDERECO") + QStringLiteral(", ") + campo("NUMERO"), false);
    AddObs(campo("BAIRRO"), false);
    AddObs(campo("CIDADE") + QLatin1Char('/') + campo("UF") + QStringLiteral("      CEP: ") + campo("CEP"), false);
    AddObs(QStringLiteral("Telefone:") + campo("TELEFONE") + QStringLiteral(" / ") + campo("CELULAR"), false);
    AddObs(QString(38, QLatin1Char('=')), false);
}

QStringList TfmObsEntrega::Linhas() const
{
    // The notes are the customer's data and what the operator typed: text, never tags.
    return EscapaTagsImpressao(mmObs->toPlainText().split(QLatin1Char('\n')));
}

void TfmObsEntrega::BitBtn1Click()
{
    // A failed print is logged and the window still closes with accept; without DMImpressao
    // nothing is printed or logged.
    if (DMImpressao && !DMImpressao->PrintTexto_NF(Linhas(), 4, QString()))
        GravaLog(QString::fromUtf8("Observações de entrega não impressas"));
    accept();
}

void TfmObsEntrega::Mostra()
{
    // The timer needs a running event loop, so for the operator it fires inside exec(), once the
    // window is up. With `this` as its context it is dropped if the window is destroyed first.
    QTimer::singleShot(10, this, [this] { IniciaObs(); });
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmObsEntrega");
    pedido.Titulo = windowTitle();
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        exec();
        TRespostaOperador r;
        // The button has already printed by now; mrNone keeps the block below from printing a
        // second ticket.
        r.Resultado = mrNone;
        return r;
    });
    if (resposta.Resultado == mrYes || resposta.Resultado == mrOk) {
        // A ready answer does not go through exec(), so the memo cannot count on the timer and is
        // filled here before printing.
        IniciaObs();
        BitBtn1Click();
    }
}
