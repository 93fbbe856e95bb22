// The SAT component's links to its receipt component and its mail sender: the prints of the sale
// and of its cancellation, and the CF-e by mail.

#include "fiscal/services/TVEZuMail.h"
#include "sat/EVEZuSATErro.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoClass.h"

#include <QRegularExpression>

// Keeps the link two-way: the receipt component's sat_ points back here. Null only undoes the
// present link.
void TVEZuSAT::SetExtrato(TVEZuSATExtratoClass* extrato)
{
    if (extrato == extrato_)
        return;
    // The old component is released only if it still points here; another SAT component may have
    // taken it over since, and that link must stay.
    if (extrato_ && extrato_->sat_ == this)
        extrato_->sat_ = nullptr;
    extrato_ = extrato;
    if (extrato_)
        extrato_->sat_ = this;
}

void TVEZuSAT::VerificaExtrato(bool cancelamento) const
{
    if (!extrato_)
        throw EVEZuSATErro("Nenhum componente \"VEZuSATExtrato\" associado");
    // For a cancellation either document is enough, so this throws only when both IDs are empty; a
    // sale print needs the CF-e itself.
    if (cancelamento && CFeCanc.infCFe.ID.isEmpty() && CFe.infCFe.ID.isEmpty())
        throw EVEZuSATErro("Nenhum CFeCanc ou CFe carregado na memória");
    if (!cancelamento && CFe.infCFe.ID.isEmpty())
        throw EVEZuSATErro("Nenhum CFe carregado na memória");
}

void TVEZuSAT::ImprimirExtrato()
{
    VerificaExtrato(false);
    extrato_->ImprimirExtrato();
}

void TVEZuSAT::ImprimirExtratoResumido()
{
    VerificaExtrato(false);
    extrato_->ImprimirExtratoResumido();
}

void TVEZuSAT::ImprimirExtratoCancelamento()
{
    VerificaExtrato(true);
    extrato_->ImprimirExtratoCancelamento();
}

void TVEZuSAT::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
    const QStringList& sCC, const QStringList& Anexos)
{
    // Checked here too, so that no XML is generated when there is no mail component to send it.
    if (MAIL.expired())
        throw EVEZuSATErro("Componente VEZuMail não associado");
    // The original XML is preferred as it stands; a new one is generated only when none is kept.
    const QByteArray xml = CFe.XMLOriginal().isEmpty() ? CFe.GerarXML(false) : CFe.XMLOriginal();
    // A fixed "AD", whatever the prefix of saved files.
    EnviarEmail(sPara, sAssunto, "AD" + CFe.infCFe.ID + ".xml", sMensagem, sCC, Anexos, &xml);
}

void TVEZuSAT::EnviarEmail(const QString& sPara, const QString& sAssunto, const QString& NomeArq,
    const QStringList& sMensagem, const QStringList& sCC, const QStringList& Anexos, const QByteArray* StreamCFe)
{
    // The lock holds the mail component alive until Send has returned, even if its owner drops it
    // meanwhile.
    const std::shared_ptr<TVEZuMail> mail = MAIL.lock();
    if (!mail)
        throw EVEZuSATErro("Componente VEZuMail não associado");
    // Drops what an earlier message left, so this must precede every setter below.
    mail->Clear();
    mail->AddAddress(sPara);
    mail->SetSubject(sAssunto);
    if (!sMensagem.isEmpty()) {
        const QString corpo = sMensagem.join("\r\n");
        mail->SetBody(corpo);
        static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
        // The plain-text alternative is the body with its tags cut out; the copy is needed because
        // remove edits in place and corpo is const.
        mail->SetAltBody(QString(corpo).remove(marcacao));
    }
    // A null StreamCFe sends the mail without the CF-e, and NomeArq is then unused.
    if (StreamCFe)
        mail->AddAttachment(*StreamCFe, NomeArq);
    for (const QString& anexo : Anexos)
        mail->AddAttachmentFile(anexo);
    for (const QString& copia : sCC)
        mail->AddCC(copia);
    mail->Send();
}
