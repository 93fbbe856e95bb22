/*
 * Asks for one number and leaves it in ImpressaoSenha.Senha. The constructor prepares the
 * suggestion; the keys, the buttons or Roteiro then end in btGravarClick, which stores the number
 * and accepts, or in btCancelarClick, which stores 0 and rejects. Both write Senha before closing,
 * so it is already set when the dialog's result is read.
 */
#include "sales/TfmFicha.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmFicha::TfmFicha(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmFicha"));
    setWindowTitle(QStringLiteral("Ficha"));
    auto* coluna = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Número da ficha"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(14);
    titulo->setFont(negrito);
    coluna->addWidget(titulo);
    edFicha = new QLineEdit(this);
    edFicha->setObjectName(QStringLiteral("edFicha"));
    edFicha->setValidator(new QIntValidator(0, 999999, edFicha));
    edFicha->setAlignment(Qt::AlignRight);
    edFicha->setFont(negrito);
    // Stays when the terminal does not generate the number. Otherwise it is replaced below: sale
    // 45012 suggests 12, since a number drops its leading zeros.
    edFicha->setText(QStringLiteral("0"));
    coluna->addWidget(edFicha);
    auto* botoes = new QHBoxLayout;
    btGravar = new QPushButton(QStringLiteral("Gravar"), this);
    btGravar->setObjectName(QStringLiteral("btGravar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    for (QPushButton* botao : { btGravar, btCancelar }) {
        botao->setAutoDefault(false);
        botao->installEventFilter(this);
        botoes->addWidget(botao);
    }
    coluna->addLayout(botoes);
    edFicha->installEventFilter(this);
    connect(btGravar, &QPushButton::clicked, this, [this] { btGravarClick(); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { btCancelarClick(); });

    // An unset ticket printer takes the DANFE printer. This writes the shared settings as the
    // dialog is made, so it stays even if the operator cancels.
    if (ImpressaoSenha.Impressora_Senha.isEmpty() && ParametrosSistema.NF_Config)
        ImpressaoSenha.Impressora_Senha = ParametrosSistema.NF_Config->Impressora_Danfe;
    // The last three digits of the sale's code, as a number.
    if (ImpressaoSenha.GerarSenha)
        edFicha->setText(QString::number(SessaoVenda.iNota % 1000));
}

void TfmFicha::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    edFicha->setFocus();
    // Selected in full, the suggestion is replaced by the first digit typed.
    edFicha->selectAll();
}

void TfmFicha::btGravarClick()
{
    ImpressaoSenha.Senha = edFicha->text().toInt();
    accept();
}

void TfmFicha::btCancelarClick()
{
    ImpressaoSenha.Senha = 0;
    reject();
}

bool TfmFicha::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            // Esc is taken here because QDialog's own Esc would reject without setting Senha to 0.
            if (tecla == Qt::Key_Escape) {
                btCancelarClick();
                return true;
            }
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // In the field Enter only moves to btGravar, so storing the number takes a second
                // Enter.
                if (objeto == edFicha)
                    btGravar->setFocus();
                else if (objeto == btGravar)
                    btGravarClick();
                else
                    btCancelarClick();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    });
}

QString TfmFicha::ValorProposto() const
{
    return edFicha->text();
}

int TfmFicha::Roteiro(const TRespostaOperador& resposta)
{
    if (resposta.Resultado == mrOk) {
        // setText is not checked by the validator, so an answer that is no number converts to 0 in
        // btGravarClick.
        edFicha->setText(resposta.Valor);
        btGravarClick();
    } else {
        btCancelarClick();
    }
    return result();
}
