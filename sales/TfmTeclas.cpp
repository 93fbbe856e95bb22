/*
 * Shows the list of function keys on one page and a snapshot of the integration service's status
 * on the other. The constructor does nearly all the work: it builds both pages, opens
 * qrIntegradorStatus and has MostraStatus copy the row into read-only fields. The query stays open
 * until done() closes it. The status is not read again afterwards, so fresh values need a new
 * window.
 */
#include "sales/TfmTeclas.h"

#include "core/ErroIgnorado.h"
#include "core/TDMDados.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Plain text for the list, in the order shown; no key is bound here, so a change of a key's action
// must be repeated by hand. The accents are UTF-8, hence fromUtf8 where the list is filled.
const char* const Teclas[] = {
    "",
    "[F2] - Suprimento e Sangria",
    "[F3] - Identificação do Consumidor",
    "[F4] - Imprimir Danfe",
    "[F5] - Logon de Operador",
    "[F6] - Cancelamento de Cupom",
    "[F7] - Calculadora",
    "[F8] - Juntar Comandas",
    "[F9] - Manutenção de Comandas",
    "[F10]- Encerrar em Dinheiro",
    "[F11]- Encerrar em TEF",
    "[F12]- Configurações",
};

} // namespace

TfmTeclas::TfmTeclas(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTeclas"));
    setWindowTitle(QStringLiteral("Teclas de Funções / Status do Integrador"));
    auto* coluna = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    coluna->addWidget(PageControl1);

    lbTeclas = new QListWidget(PageControl1);
    lbTeclas->setObjectName(QStringLiteral("lbTeclas"));
    QFont fonte = lbTeclas->font();
    fonte.setPointSize(12);
    fonte.setBold(true);
    lbTeclas->setFont(fonte);
    for (const char* tecla : Teclas)
        lbTeclas->addItem(QString::fromUtf8(tecla));
    PageControl1->addTab(lbTeclas, QStringLiteral("Teclas funções"));

    auto* status = new QWidget(PageControl1);
    auto* campos = new QFormLayout(status);
    struct TCampo {
        // Points to the member pointer itself, so that the loop below can store the new field in
        // it. A new status field needs a row in this table and a setText in MostraStatus.
        QLineEdit** Campo;
        const char* Nome;
        const char* Rotulo;
    };
    const TCampo lista[] = {
        { &edIpServidor, "edIpServidor", "IP Servidor:" },
        { &edPortaServidor, "edPortaServidor", "Porta Servidor:" },
        { &edTempoImportacao, "edTempoImportacao", "Tempo de importação:" },
        { &edTempoExportacao, "edTempoExportacao", "Tempo de exportação:" },
        { &edUltimaImportacao, "edUltimaImportacao", "Ultima atual. de produtos:" },
        { &edUltimaExportacao, "edUltimaExportacao", "Ultima exp. de vendas:" },
        { &edUltimaMensagem, "edUltimaMensagem", "Ultima mensagem:" },
    };
    for (const TCampo& item : lista) {
        *item.Campo = new QLineEdit(status);
        (*item.Campo)->setObjectName(QString::fromLatin1(item.Nome));
        (*item.Campo)->setReadOnly(true);
        campos->addRow(QString::fromUtf8(item.Rotulo), *item.Campo);
    }
    PageControl1->addTab(status, QStringLiteral("Status Integrador"));

    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    coluna->addWidget(btOk, 0, Qt::AlignRight);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);

    // Owned by the dialog as its child, and run on the sale connection. The fields above must
    // exist by now, because MostraStatus writes into them.
    qrIntegradorStatus = new TConsultaBanco(&TDMDados::ConexaoVenda(), QStringLiteral("qrIntegradorStatus"), this);
    qrIntegradorStatus->SetSQL(QStringLiteral("SELECT * FROM INTEGRADOR_STATUS"));
    // A store without the integration service has no such table: the page stays empty.
    try {
        qrIntegradorStatus->Close();
        qrIntegradorStatus->Open();
        MostraStatus();
    } catch (const std::exception&) {
        // The failure is only logged, so the key list remains usable when the status cannot be
        // read.
        GravaErroIgnorado(QStringLiteral("TfmTeclas: INTEGRADOR_STATUS não lido"));
    }
    PageControl1->setCurrentIndex(0);
    resize(460, 420);
}

// Nothing is deleted by hand: the widgets and the query have Qt parents that lead up to this
// dialog.
TfmTeclas::~TfmTeclas() = default;

void TfmTeclas::MostraStatus()
{
    if (!qrIntegradorStatus->Active() || qrIntegradorStatus->IsEmpty())
        return;
    // Only the first row is shown. With a closed or empty query the fields were left blank above.
    qrIntegradorStatus->First();
    auto texto = [this](const char* coluna) {
        const QString nome = QString::fromLatin1(coluna);
        // A column absent from the table gives an empty text instead of stopping the rest of the
        // page.
        if (!qrIntegradorStatus->FindField(nome))
            return QString();
        const TCampoBanco campo = qrIntegradorStatus->FieldByName(nome);
        // The moments of the last exchanges as the terminal writes dates.
        if (nome.startsWith(QStringLiteral("ULTIMA_")) && nome != QStringLiteral("ULTIMA_MENSAGEM")) {
            const QDateTime momento = LeDataHoraBanco(campo.Value());
            if (momento.isValid())
                return DateTimeToStr(momento);
        }
        return campo.AsString();
    };
    edIpServidor->setText(texto("IP_SERVIDOR"));
    edPortaServidor->setText(texto("PORTA_SERVIDOR"));
    edTempoImportacao->setText(texto("TEMPO_IMPORTACAO"));
    edTempoExportacao->setText(texto("TEMPO_EXPORTACAO"));
    edUltimaImportacao->setText(texto("ULTIMA_IMPORTACAO"));
    edUltimaExportacao->setText(texto("ULTIMA_EXPORTACAO"));
    edUltimaMensagem->setText(texto("ULTIMA_MENSAGEM"));
}

void TfmTeclas::done(int resultado)
{
    // QDialog's accept() and reject() both come through here, so OK and Esc alike close the query.
    // The fields keep their copied texts.
    qrIntegradorStatus->Close();
    QDialog::done(resultado);
}
