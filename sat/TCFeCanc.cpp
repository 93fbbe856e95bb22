/*
 * Keeps a cancellation document's fields and its XML text in step with the same scheme as TCFe:
 * writing goes through TCFeCancW, reading through TCFeCancR, and both store the text that
 * AsXMLString then prefers. Encoding and file access come from the functions declared with TCFe.
 */
#include "sat/TCFeCanc.h"

#include "fiscal/model/TGeradorOpcoes.h"
#include "sat/TCFeCancR.h"
#include "sat/TCFeCancW.h"

void TCFeCanc::TInfCFe::Clear()
{
    versao = TCurrency();
    ID.clear();
    chCanc.clear();
}

void TCFeCanc::Tide::Clear()
{
    cUF = 0;
    modelo = 0;
    nserieSAT = 0;
    numeroCaixa = 0;
    CNPJ.clear();
    signAC.clear();
    ClearSessao();
}

void TCFeCanc::Tide::ClearSessao()
{
    cNF = 0;
    nCFe = 0;
    cDV = 0;
    Zera();
    assinaturaQRCODE.clear();
}

TCFeCanc::TCFeCanc()
{
    Clear();
}

void TCFeCanc::Clear()
{
    infCFe.Clear();
    ide.Clear();
    Emit = TEmit();
    // Completes the clearing, as ClearSessao alone leaves infCFe, the issuer and the terminal part
    // of ide untouched.
    ClearSessao();
}

void TCFeCanc::ClearSessao()
{
    xmlOriginal_.clear();
    NomeArquivo.clear();
    ide.ClearSessao();
    Dest = TDest();
    Total = TTotal();
    InfAdic.obsFisco.Clear();
    signature.Clear();
}

QByteArray TCFeCanc::GerarXML(bool ApenasTagsAplicacao)
{
    TCFeCancW escritor(this);
    TGeradorOpcoes& opcoes = *escritor.Gerador.Opcoes;
    opcoes.RetirarAcentos = RetirarAcentos;
    opcoes.RetirarEspacos = RetirarEspacos;
    opcoes.IdentarXML = IdentarXML;
    opcoes.TamanhoIdentacao = TamanhoIdentacao;
    escritor.GerarXml(ApenasTagsAplicacao);
    // The writer's text is stored as it stands; unlike in TCFe, nothing is added in front here.
    xmlOriginal_ = escritor.Gerador.ArquivoFormatoXML.toUtf8();
    return xmlOriginal_;
}

QByteArray TCFeCanc::AsXMLString()
{
    return xmlOriginal_.isEmpty() ? GerarXML(false) : xmlOriginal_;
}

void TCFeCanc::SetXMLString(const QByteArray& AValue)
{
    TCFeCancR leitor(this);
    leitor.Arquivo = TextoXmlCFe(AValue);
    const QByteArray anterior = xmlOriginal_; // a document of the SAT clears the model first
    try {
        leitor.LerXml();
    } catch (...) {
        // Restores the text only; the fields may already be cleared or partly read.
        xmlOriginal_ = anterior;
        throw;
    }
    xmlOriginal_ = AValue;
}

bool TCFeCanc::LoadFromFile(const QString& AFileName)
{
    SetXMLString(LeArquivoTextoCFe(AFileName));
    NomeArquivo = AFileName;
    return true;
}

bool TCFeCanc::SaveToFile(const QString& AFileName)
{
    GravaArquivoCFe(AFileName, AsXMLString());
    NomeArquivo = AFileName;
    return true;
}
