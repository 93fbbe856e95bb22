#pragma once
// What the tests of the document writer share: writing a tree, reading back the children of a
// group, signing with the test A1 certificate, the official schema and xmlsec1 as judges, and the
// artifacts folder.

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/TNFeW.h"
#include "platform/security/TDFeSSL.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>

namespace TNFeWTeste {

// The NFC-e of the till (two items, cash and card, a consumer's CPF); as model 55 its recipient
// also gets a name and an address.
inline TNFe DocumentoTeste(int modelo)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    if (modelo == 55) {
        nfe.Ide.modelo = 55;
        nfe.Ide.tpImp = TnfTipoImpressao::tiRetrato;
        nfe.Dest.xNome = QStringLiteral("CONSUMIDOR DE TESTE");
        auto& e = nfe.Dest.EnderDest;
        e.xLgr = QStringLiteral("RUA DO CLIENTE");
        e.nro = QStringLiteral("10");
        e.xBairro = QStringLiteral("CENTRO");
        e.cMun = 3550308;
        e.xMun = QStringLiteral("SAO PAULO");
        e.UF = QStringLiteral("SP");
        e.CEP = 1001000;
    }
    return nfe;
}

struct TEscrita {
    bool Ok = false;
    QString Xml;
    QStringList Alertas;
};

// Writes the document with a fresh writer; `ajusta` may set the writer's options first.
inline TEscrita Escreve(TNFe& nfe, const std::function<void(TNFeW&)>& ajusta = {})
{
    TNFeW w(&nfe);
    if (ajusta)
        ajusta(w);
    TEscrita e;
    e.Ok = w.GerarXml();
    e.Xml = w.Gerador->ArquivoFormatoXML;
    e.Alertas = w.Gerador->ListaDeAlertas;
    return e;
}

// The direct children of the n-th element `grupo` (0-based), in order: "tag=text" for a leaf,
// "tag" for a group. Empty when there is no such element.
inline QStringList Filhos(const QString& xml, const QString& grupo, int ocorrencia = 0)
{
    QXmlStreamReader r(xml);
    QStringList filhos;
    int vistos = 0;
    int profundidade = -1; // depth inside the wanted group
    QString tag, texto;
    bool temFilho = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (profundidade < 0) {
                if (r.name() == grupo && vistos++ == ocorrencia)
                    profundidade = 0;
                continue;
            }
            if (++profundidade == 1) {
                tag = r.name().toString();
                texto.clear();
                temFilho = false;
            } else {
                temFilho = true;
            }
        } else if (r.isCharacters() && profundidade == 1) {
            texto += r.text();
        } else if (r.isEndElement() && profundidade >= 0) {
            if (profundidade == 0)
                break;
            if (profundidade == 1)
                filhos << (temFilho ? tag : tag + '=' + texto);
            --profundidade;
        }
    }
    return filhos;
}

// The tag names of Filhos only.
inline QStringList Tags(const QString& xml, const QString& grupo, int ocorrencia = 0)
{
    QStringList tags;
    for (const QString& f : Filhos(xml, grupo, ocorrencia))
        tags << f.section('=', 0, 0);
    return tags;
}

inline int Conta(const QString& xml, const QString& tag)
{
    return static_cast<int>(xml.count(QRegularExpression(QStringLiteral("<%1[ >/]").arg(tag))));
}

// The alerts that name this id and tag ("ID:I05/NCM").
inline QStringList AlertasDe(const QStringList& alertas, const QString& id, const QString& tag)
{
    return alertas.filter(QStringLiteral("ID:%1/%2(").arg(id, tag));
}

inline QString Artefato(const QString& nome)
{
    const QString pasta = PastaArtefatos() + QStringLiteral("escritor_nfe/");
    QDir().mkpath(pasta);
    return pasta + nome;
}

// The store's test certificate in an SSL adapter shared by the tests of one program.
inline TDFeSSL& SSLTeste()
{
    struct TSSLTeste {
        TSSLTeste()
        {
            RegistraModeloAssinatura(ModeloAssinaturaFiscal);
            ssl.SetArquivoPFX(CertificadosTeste().A1Pfx);
            ssl.SetSenha(CertificadosTeste().SenhaA1.toUtf8());
            ssl.CarregarCertificado();
        }
        TDFeSSL ssl;
    };
    static TSSLTeste teste;
    return teste.ssl;
}

inline QString SchemaNFe()
{
    return Schema(QStringLiteral("nfe_v4.00.xsd"));
}

// Signs the written document as the document object does (infNFe inside NFe).
inline QString Assina(const QString& xml)
{
    return SSLTeste().Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
}

// xmlsec1 --verify of a saved file, trusting the test CA; empty when the signature verifies.
inline QString ErroXmlSec(const QString& arquivo)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmlsec1"),
        { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTeste().CaCert,
            QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo });
    return r.Codigo == 0 ? QString() : QString::fromUtf8(r.Erros) + QStringLiteral(" (exit %1)").arg(r.Codigo);
}

// The values of the signed text copied into the document's signature block.
inline void CopiaAssinatura(const QString& assinado, TNFe& nfe)
{
    const auto valor = [&assinado](const char* tag) {
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(tag)));
        return re.match(assinado).captured(1);
    };
    nfe.signature().DigestValue = valor("DigestValue");
    nfe.signature().SignatureValue = valor("SignatureValue");
    nfe.signature().X509Certificate = valor("X509Certificate");
}

// A version-2 QR text of the document's key (written first to know it) and the query address.
inline void PreencheQrCode(TNFe& nfe)
{
    Escreve(nfe);
    const QString chave = nfe.infNFe.ID.mid(3);
    nfe.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") + chave
        + QStringLiteral("|2|2|1|3C5F8A1B2D4E6F708192A3B4C5D6E7F809A1B2C3");
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
}

} // namespace TNFeWTeste
