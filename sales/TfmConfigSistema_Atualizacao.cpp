// The settings window's update page: the program's update from the maker's server and the root
// certificates of the tax authority in AM and CE.

#include "sales/TfmConfigSistema.h"

#include "core/CertificadosRaiz.h"
#include "core/Mensagens.h"
#include "core/SessaoVenda.h"
#include "core/TAtualizacaoSistema.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Builds the update page and runs its two jobs. Both the download button and the single-shot
// tmAtualiza, which is set up here but not started, lead to DownloadClick. That handler makes a
// TAtualizacaoSistema for one run, gives it callbacks that write to lbFile and Gauge, and enables
// the button again only when Executa returns false. CertificadoClick asks for the root
// certificates of the company's state and reports the outcome.
void TfmConfigSistema::CriaAtualizacao()
{
    tsAtualizacao = new QWidget(PageControl);
    auto* coluna = new QVBoxLayout(tsAtualizacao);
    btDownload = Botao(QStringLiteral("Iniciar o Download"), tsAtualizacao, [this] { DownloadClick(); });
    btDownload->setObjectName(QStringLiteral("btDownload"));
    Gauge = new QProgressBar(tsAtualizacao);
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    lbFile = new QLabel(tsAtualizacao);
    lbFile->setObjectName(QStringLiteral("lbFile"));
    btCertificado = Botao(QStringLiteral("Atualizar certificado raiz"), tsAtualizacao, [this] { CertificadoClick(); });
    btCertificado->setObjectName(QStringLiteral("btCertificado"));
    for (QWidget* w : std::initializer_list<QWidget*> { btDownload, Gauge, lbFile, btCertificado })
        coluna->addWidget(w);
    coluna->addStretch();
    coluna->addWidget(Botao(QStringLiteral("Fechar"), tsAtualizacao, [this] { reject(); }));
    PageControl->addTab(tsAtualizacao, QString::fromUtf8("Atualização"));
    // A forced update presses the button by itself.
    tmAtualiza = new QTimer(this);
    tmAtualiza->setSingleShot(true);
    tmAtualiza->setInterval(2000);
    connect(tmAtualiza, &QTimer::timeout, this, [this] { DownloadClick(); });
}

void TfmConfigSistema::DownloadClick()
{
    // Disabled before the run because Progresso calls processEvents, which could otherwise deliver
    // a second click and start a nested download.
    btDownload->setEnabled(false);
    TAtualizacaoSistema atualizacao
        = ChaveAtualizacao.isEmpty() ? TAtualizacaoSistema() : TAtualizacaoSistema(ChaveAtualizacao);
    atualizacao.Forcada = SessaoVenda.ForcaAtualizacao;
    atualizacao.Progresso = [this](const QString& arquivo, qint64 recebidos, qint64 total) {
        sFileDownload = arquivo;
        lbFile->setText(arquivo);
        // Without a positive total there is no ratio to show, so the bar stays at 0 of 100; 200
        // received of 800 fills a quarter.
        Gauge->setRange(0, total > 0 ? static_cast<int>(qMin<qint64>(total, INT_MAX)) : 100);
        Gauge->setValue(total > 0 ? static_cast<int>(qMin(recebidos, total)) : 0);
        QApplication::processEvents();
    };
    atualizacao.EncerraPrograma = [this] {
        // An unset handler is skipped, since calling an empty std::function throws.
        if (EncerraPrograma)
            EncerraPrograma();
    };
    if (!atualizacao.Executa())
        btDownload->setEnabled(true);
}

void TfmConfigSistema::CertificadoClick()
{
    const QString uf = SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF.toUpper() : QString();
    const TResultadoCertificados resultado = AtualizaCertificadosRaiz(uf);
    // A failed download ends the handler here, so Recusados is read only when Baixados is set; one
    // refused certificate is enough to replace the success message.
    if (!resultado.Baixados) {
        MensagemEsc(resultado.Erro);
        return;
    }
    if (!resultado.Recusados.isEmpty())
        MensagemEsc(QString::fromUtf8("Certificado não confere com o esperado:\r") + resultado.Recusados.join('\r'));
    else
        MensagemEnter(QString::fromUtf8("Certificados raiz atualizados!"));
}
