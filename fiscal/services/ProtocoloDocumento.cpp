#include "fiscal/services/ProtocoloDocumento.h"

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/OpcoesDocumento.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/maker/NorvaFls.h"

#include <QFileInfo>
#include <QRegularExpression>

void ConfereDigest(TVEZuNFe& componente, const NotaFiscal& nota, const QString& digVal, bool Maiusculas)
{
    const QString documento = nota.NFe().signature().DigestValue;
    if (digVal.isEmpty() || documento.isEmpty())
        return;
    const bool igual = Maiusculas ? digVal.toUpper() == documento.toUpper() : digVal == documento;
    if (igual)
        return;
    const QString texto = QStringLiteral("DigestValue do documento ") + nota.NumID() + QStringLiteral(" não confere.");
    if (componente.Configuracoes().Geral().ValidarDigest)
        throw EVEZuNFeException(texto);
    bool tratado = false;
    componente.FazerLog(texto, tratado);
    GravaLog(texto);
}

void MontaNFeProc(TVEZuNFe& componente, NotaFiscal& nota, const QString& xmlDocumento, const QString& xmlProtocolo,
    const QString& versao)
{
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    TProcNFe proc;
    proc.XML_NFe = QString(xmlDocumento).remove(declaracao);
    proc.XML_prot = xmlProtocolo;
    proc.Versao = versao;
    AplicaOpcoesGerador(componente.Configuracoes(), *proc.Gerador->Opcoes);
    if (!proc.GerarXML() || proc.Gerador->ArquivoFormatoXML.isEmpty())
        throw EVEZuNFeException(QStringLiteral("Falha ao montar o nfeProc do documento ") + nota.NumID()
            + QStringLiteral(": ") + proc.Gerador->ListaDeAlertas.join(QStringLiteral("; ")));
    nota.SetXMLOriginal(proc.Gerador->ArquivoFormatoXML);
}

void SalvaNFeProc(TVEZuNFe& componente, NotaFiscal& nota)
{
    const TArquivosConfNFe& arquivos = componente.Configuracoes().Arquivos();
    if (!arquivos.Salvar || (arquivos.SalvarApenasNFeProcessadas && !nota.Processada()))
        return;
    QString gravado;
    if (!nota.NomeArq.isEmpty() && QFileInfo::exists(nota.NomeArq)) {
        componente.Gravar(nota.NomeArq, nota.XMLOriginal());
        gravado = nota.NomeArq;
    }
    if (gravado.isEmpty() || nota.CalcularNomeArquivoCompleto() != gravado)
        nota.GravarXML();
}
