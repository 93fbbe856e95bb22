#include "core/Mensagens.h"
#include "core/TDMDados.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMNfce.h"
#include "platform/maker/NorvaFls.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

#include <QMetaObject>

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
