// The data module's text print job: its steps, the job now or in the background, and a receipt.

#include "printing/TDMImpressao.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/TRecibo.h"
#include "printing/TImpressao.h"

#include <QMetaObject>

#include <exception>

namespace {

void MostraFalha(const QString& texto)
{
    MensagemEsc(texto);
}

// Runs a step of the job: a failure is shown with the step's text, and the step answers false.
template <typename Etapa> bool Executa(Etapa&& etapa)
{
    try {
        etapa();
        return true;
    } catch (const std::exception& erro) {
        MostraFalha(QString::fromUtf8(erro.what()));
        return false;
    }
}

} // namespace

bool TDMImpressao::IniciaImpressao(const QString& Impressora)
{
    CriaComponentesImpressao();
    return Executa([&] { trabalho_->IniciaImpressao(Impressora); });
}

bool TDMImpressao::ImprimeLinha(const QString& sText, int iLinha)
{
    CriaComponentesImpressao();
    return Executa([&] { trabalho_->ImprimeLinha(sText, iLinha); });
}

void TDMImpressao::EncerraImpressao(int Avanco)
{
    CriaComponentesImpressao();
    Executa([&] { trabalho_->EncerraImpressao(Avanco); });
}

void TDMImpressao::CortaPapelImp()
{
    CriaComponentesImpressao();
    trabalho_->CortaPapelImp();
}

void TDMImpressao::ConfiguraPortaImpressora(const QString& Impressora)
{
    CriaComponentesImpressao();
    trabalho_->ConfiguraPortaImpressora(Impressora);
}

bool TDMImpressao::PrintTexto_NF(const QStringList& Linhas, int Avanco, const QString& Impressora)
{
    CriaComponentesImpressao();
    return trabalho_->ExecutaTrabalho(Linhas, Avanco, Impressora, MostraFalha);
}

void TDMImpressao::PrintTextoNF_TK(const QStringList& Text, int Avanco, const QString& Impressora)
{
    TaskText = Text;
    // The job carries its own copy: a text queued before it ran cannot change it.
    const QStringList linhas = Text;
    QMetaObject::invokeMethod(
        this,
        [this, linhas, Avanco, Impressora] {
            try {
                (void)PrintTexto_NF(linhas, Avanco, Impressora);
            } catch (...) {
                GravaErroIgnorado(QStringLiteral("Impressão em segundo plano interrompida"));
            }
        },
        Qt::QueuedConnection);
}

bool TDMImpressao::ImprimeRecibo(const TRecibo& Recibo)
{
    return PrintTexto_NF(Recibo.Linhas, 4, QString());
}
