#include "fiscal/services/NotaFiscal.h"

#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/security/EVEZuDFeException.h"

#include <QDir>
#include <QFile>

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
        throw EVEZuDFeException(QStringLiteral("Componente VEZuMail não associado"));
    QStringList anexos = Anexos;
    QByteArray xml;
    GravarStream(xml);
    if (EnviaPDF && owner_.DANFE) {
        QByteArray pdf;
        ImprimirPDF(pdf);
        const QString pasta = owner_.Configuracoes().Arquivos().PathSalvar();
        QDir().mkpath(pasta);
        const QString arquivo = QDir(pasta).filePath(NumID() + QStringLiteral("-nfe.pdf"));
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(pdf) != pdf.size())
            throw EVEZuDFeException(QStringLiteral("Não foi possível gravar o PDF ") + arquivo);
        anexos << arquivo;
    }
    owner_.EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, &xml, NumID() + QStringLiteral("-nfe.xml"), sReplyTo);
}
