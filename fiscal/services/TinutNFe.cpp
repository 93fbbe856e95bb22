/*
 * Writes a number-voiding request as XML text and reads back a stored request or the authority's
 * answer to one. GerarXML works from the public fields: it computes ID first, because the infInut
 * element carries it, then writes the fields in a fixed order and, if a signature reference is
 * set, the signature block. LerXML loads a file and hands its text to LerXMLFromString, which
 * refills the same fields, the signature and RetInutNFe from the parsed tree. Both readers report
 * failure by returning false.
 */
#include "fiscal/services/TinutNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlRotinas.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/RespostaSoap.h"

#include <QFile>
#include <QStringList>

namespace {

// Only the value is escaped; the tag is written as given, so it must be a valid element name.
QString Campo(const QString& tag, const QString& valor)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + EscaparTextoXML(valor) + QStringLiteral("</") + tag
        + QLatin1Char('>');
}

} // namespace

TinutNFe::TinutNFe()
    : signature(std::make_unique<TSignature>())
{
}

TinutNFe::~TinutNFe() = default;

QString TinutNFe::GerarXML()
{
    QString emitente = ApenasDigitos(CNPJ);
    // The CPF form needs both state 51 and exactly 11 digits; everything else is written under the
    // CNPJ tag.
    const bool cpf = cUF == 51 && emitente.size() == 11;
    // Three zeros widen an 11-digit CPF to the 14 places of a CNPJ, so the ID keeps its length.
    // The element itself gets the unpadded number.
    const QString emitenteId = cpf ? QStringLiteral("000") + emitente : emitente;
    // State 35, year 2024, model 55, series 1 and numbers 10 to 12 give ID, 35, 24, the 14 digits,
    // 55, 001, 000000010, 000000012. The remainder by 100 gives the same 24 whether ano holds 2024
    // or 24.
    ID = QStringLiteral("ID") + IntToStrZero(cUF, 2) + IntToStrZero(ano % 100, 2) + emitenteId + IntToStrZero(modelo, 2)
        + IntToStrZero(serie, 3) + IntToStrZero(nNFIni, 9) + IntToStrZero(nNFFin, 9);
    // This changes the member itself: after the first call 2024 stays 24, and a second call leaves
    // it alone.
    if (ano > 2000)
        ano -= 2000;

    QString texto = QStringLiteral("<inutNFe xmlns=\"") + QLatin1String(NAMESPACE_NFE) + QStringLiteral("\" versao=\"")
        + Versao + QStringLiteral("\"><infInut Id=\"") + ID + QStringLiteral("\">");
    texto += Campo(QStringLiteral("tpAmb"), TipoAmbienteToStr(tpAmb))
        + Campo(QStringLiteral("xServ"), QStringLiteral("INUTILIZAR"))
        + Campo(QStringLiteral("cUF"), QString::number(cUF)) + Campo(QStringLiteral("ano"), IntToStrZero(ano, 2))
        + Campo(cpf ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), emitente)
        + Campo(QStringLiteral("mod"), QString::number(modelo)) + Campo(QStringLiteral("serie"), QString::number(serie))
        + Campo(QStringLiteral("nNFIni"), QString::number(nNFIni))
        + Campo(QStringLiteral("nNFFin"), QString::number(nNFFin)) + Campo(QStringLiteral("xJust"), xJust)
        + QStringLiteral("</infInut>");
    // The block goes after the closing infInut, as a child of the root, which is where
    // LerXMLFromString looks for it.
    if (!signature->URI.isEmpty()) {
        signature->GerarXML();
        texto += signature->Gerador->ArquivoFormatoXML;
    }
    return texto + QStringLiteral("</inutNFe>");
}

QString TinutNFe::ObterNomeArquivo() const
{
    // Needs an ID from GerarXML or a read; with an empty one the name is only the suffix.
    return ApenasDigitos(ID) + QStringLiteral("-ped-inu.xml");
}

bool TinutNFe::LerXML(const QString& CaminhoArquivo)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Joining the lines with nothing between them removes the line breaks, so XML and XmlRetorno
    // hold the text without them.
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    return LerXMLFromString(linhas.join(QString()));
}

bool TinutNFe::LerXMLFromString(const QString& AXML)
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, AXML);
        // Assigned only after the parse, so a text that makes CarregaResposta throw leaves the
        // object as it was. A later exception keeps whatever was already read.
        XML = AXML;
        const TVEZuXmlNode* raiz = documento.Root();
        Versao = AtributoResposta(raiz, QStringLiteral("versao"));
        if (const TVEZuXmlNode* inf = FilhoResposta(raiz, QStringLiteral("infInut"))) {
            bool ok = false;
            ID = AtributoResposta(inf, QStringLiteral("Id"));
            tpAmb = StrToTipoAmbiente(ok, TextoResposta(inf, QStringLiteral("tpAmb")));
            cUF = InteiroResposta(inf, QStringLiteral("cUF"));
            ano = InteiroResposta(inf, QStringLiteral("ano"));
            CNPJ = TextoResposta(inf, QStringLiteral("CNPJ"));
            if (CNPJ.isEmpty())
                CNPJ = TextoResposta(inf, QStringLiteral("CPF"));
            modelo = InteiroResposta(inf, QStringLiteral("mod"));
            serie = InteiroResposta(inf, QStringLiteral("serie"));
            nNFIni = InteiroResposta(inf, QStringLiteral("nNFIni"));
            nNFFin = InteiroResposta(inf, QStringLiteral("nNFFin"));
            xJust = TextoResposta(inf, QStringLiteral("xJust"));
        }
        if (const TVEZuXmlNode* assinatura = FilhoResposta(raiz, QStringLiteral("Signature")))
            LerSignature(assinatura, *signature);
        // Read into a local first, so an exception here leaves the previous RetInutNFe whole.
        TRetInutNFe resposta;
        resposta.LerDaRaiz(raiz);
        // When the request part gave no Id, the answer supplies both ID and environment.
        if (ID.isEmpty()) {
            ID = resposta.Id;
            tpAmb = resposta.tpAmb;
        }
        RetInutNFe = resposta;
        // Must follow the assignment above, which would otherwise overwrite it.
        RetInutNFe.XmlRetorno = AXML;
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TinutNFe"));
        return false;
    }
}
