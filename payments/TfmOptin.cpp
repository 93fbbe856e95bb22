/*
 * Asks for the consumer's mobile number and passes it, with the CPF, to DMPagamentos for the
 * consent request. Mostra is the entry point: it fills the CPF and puts the question through
 * PerguntaOperador. That either runs the real window or returns a ready answer, which Mostra
 * replays through the same click methods, so both paths end in btEnviarClick or btCancelarClick.
 */
#include "payments/TfmOptin.h"

#include "core/Mensagens.h"
#include "core/RotinasTexto.h"
#include "payments/TDMPagamentos.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TfmOptin::TfmOptin(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmOptin"));
    setWindowTitle(QStringLiteral("Optin"));
    auto* layout = new QFormLayout(this);
    lbCabecalho = new QLabel(QStringLiteral("Autorização por SMS"), this);
    // The font is copied and set back because font() gives a read-only reference.
    QFont negrito = lbCabecalho->font();
    negrito.setBold(true);
    lbCabecalho->setFont(negrito);
    layout->addRow(lbCabecalho);
    edCpf = new QLineEdit(this);
    edCpf->setObjectName(QStringLiteral("edCpf"));
    edCpf->setEnabled(false);
    layout->addRow(QStringLiteral("CPF:"), edCpf);
    edTelefone = new QLineEdit(this);
    edTelefone->setObjectName(QStringLiteral("edTelefone"));
    // Only the digits 0 to 9 (and Backspace) reach the field.
    edTelefone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    layout->addRow(QStringLiteral("Telefone celular com DDD:"), edTelefone);
    auto* botoes = new QHBoxLayout;
    btEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    botoes->addWidget(btEnviar);
    botoes->addWidget(btCancelar);
    layout->addRow(botoes);
    connect(btEnviar, &QPushButton::clicked, this, [this] { btEnviarClick(); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { btCancelarClick(); });
    edCpf->installEventFilter(this);
    edTelefone->installEventFilter(this);
}

void TfmOptin::btEnviarClick()
{
    // An exception from the sending skips done(), so after the error box the window is still open
    // with the number typed, ready for another try. SoNumeros runs before "55", Brazil's country
    // code, is put in front: 31900000000 goes out as 5531900000000.
    try {
        if (DMPagamentos->EnviaOptin(SoNumeros(edCpf->text()), QStringLiteral("55") + SoNumeros(edTelefone->text())))
            MensagemInfo(QStringLiteral("Dados Enviados com Sucesso!"));
        done(mrOk);
    } catch (const std::exception& erro) {
        CaixaMensagem(QString::fromUtf8(erro.what()));
    }
}

void TfmOptin::btCancelarClick()
{
    done(mrCancel);
}

bool TfmOptin::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if ((objeto == edCpf || objeto == edTelefone) && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Escape) {
                btCancelarClick();
                return true;
            }
            // Enter moves the focus on instead of sending, so the operator presses it once more on
            // "Enviar". Returning true matters: otherwise the dialog would take Enter as a click
            // on its default button.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                if (objeto == edCpf)
                    edTelefone->setFocus();
                else
                    btEnviar->setFocus();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    });
}

void TfmOptin::Mostra(const QString& cpf)
{
    TfmOptin janela;
    janela.edCpf->setText(cpf);
    const TPedidoOperador pedido { QStringLiteral("TfmOptin"), janela.windowTitle(), janela.lbCabecalho->text(),
        { janela.btEnviar->text(), janela.btCancelar->text() }, cpf };
    // Tells whether the callback ran. If it did, exec() has already handled the buttons, and
    // replaying the answer below would send the request twice.
    bool mostrou = false;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        mostrou = true;
        return TRespostaOperador { janela.exec(), QString() };
    });
    if (mostrou)
        return;
    if (resposta.Resultado != mrOk) {
        janela.btCancelarClick();
        return;
    }
    // What the operator typed, as the field takes it.
    for (const QChar c : resposta.Valor) {
        if (c.isDigit())
            janela.edTelefone->insert(QString(c));
    }
    // The same path as a real click, including its messages and the error handling.
    janela.btEnviarClick();
}
