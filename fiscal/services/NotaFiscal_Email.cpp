#include "fiscal/services/NotaFiscal.h"

#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/EVEZuNFeException.h"

bool NotaFiscal::GravarStream(QByteArray& Stream)
{
    if (xmlOriginal_.isEmpty())
        GerarXML();
    Stream = xmlOriginal_.toUtf8();
    return true;
}

void NotaFiscal::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem, bool EnviaPDF,
    const QStringList& sCC, const QStringList& Anexos, const QStringList& sReplyTo)
{
    if (!owner_.MAIL.lock())
        throw EVEZuNFeException(QStringLiteral("Componente VEZuMail não associado"));
    QStringList anexos = Anexos;
    QByteArray xml;
    GravarStream(xml);
    // The report writes this document's PDF where its own rules put it; its file goes along.
    if (EnviaPDF && owner_.DANFE) {
        owner_.DANFE->ImprimirDANFEPDF(*nfe_);
        const QString pdf = owner_.DANFE->ArquivoPDF();
        if (!pdf.isEmpty())
            anexos << pdf;
    }
    owner_.EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, &xml, NumID() + QStringLiteral("-nfe.xml"), sReplyTo);
}
