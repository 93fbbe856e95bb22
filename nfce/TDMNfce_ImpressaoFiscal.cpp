#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMNfce.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QScopeGuard>

#include <exception>

void TDMNfce::ImprimeDanfe(int modelo)
{
    if (modelo == 59) {
        AcSAT().ImprimirExtrato();
        return;
    }
    if (!DMDados->AcNFC)
        throw EVEZuNFeException(QStringLiteral("Componente VEZuNFe não atribuído"));
    TNotasFiscais& notas = DMDados->AcNFC->NotasFiscais();
    for (int i = 0; i < notas.Count(); ++i)
        notas.Items(i).Imprimir();
}

void TDMNfce::ImprimeDanfe_TK(int modelo)
{
    GravaLog(QStringLiteral("Imprimindo Danfe modelo %1").arg(modelo));
    QMetaObject::invokeMethod(
        this,
        [this, modelo] {
            try {
                ImprimeDanfe(modelo);
            } catch (const std::exception& erro) {
                const QString texto = QString::fromUtf8(erro.what());
                GravaLog(QStringLiteral("Erro ao imprimir Danfe: ") + texto);
                MensagemEsc(QStringLiteral("Erro ao imprimir Danfe!\r") + texto);
            }
        },
        Qt::QueuedConnection);
}

bool TDMNfce::GeraDanfeNfcPdf()
{
    TVEZuNFe* nfc = DMDados ? DMDados->AcNFC : nullptr;
    if (!nfc || nfc->NotasFiscais().Count() == 0) {
        GravaLog(QStringLiteral("DANFE PDF: nenhuma NFC-e carregada"));
        return false;
    }
    CriaRelatoriosDanfe();
    TVEZuNFeDANFCeFortes& relatorio = *DanfeFortes;
    // The PDF shows the sale as the receipt does: its change and its approximate taxes.
    if (auto* ligado = dynamic_cast<TVEZuNFeDANFCEClass*>(nfc->DANFE); ligado && ligado != &relatorio) {
        relatorio.vTroco = ligado->vTroco;
        relatorio.ImprimeTributos = ligado->ImprimeTributos;
        relatorio.vTribFed = ligado->vTribFed;
        relatorio.vTribEst = ligado->vTribEst;
        relatorio.vTribMun = ligado->vTribMun;
        relatorio.FonteTributos = ligado->FonteTributos;
        relatorio.ChaveTributos = ligado->ChaveTributos;
    }
    nfc->SetDANFE(&relatorio);
    // The receipt printer's DANFCe goes back also when the PDF fails: the next receipt prints on it.
    const auto religa = qScopeGuard([nfc] {
        const TConfigNFE* config = ParametrosSistema.NF_Config;
        if (config && config->Impressao_Esc_Pos && DMImpressao && DMImpressao->DanfeNFCEscPos)
            nfc->SetDANFE(DMImpressao->DanfeNFCEscPos);
    });
    try {
        NotaFiscal& nota = nfc->NotasFiscais().Items(0);
        // The file the report names after the document; one left by an earlier try is not taken for it.
        const QString arquivo = relatorio.PathPDF()
            + QFileInfo(relatorio.TituloDocumento(nota.NFe(), false)).completeBaseName() + QStringLiteral(".pdf");
        QDir().mkpath(relatorio.PathPDF());
        QFile::remove(arquivo);
        nota.ImprimirPDF();
        return QFile::exists(arquivo);
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("DANFE PDF não gerado"));
        return false;
    }
}
