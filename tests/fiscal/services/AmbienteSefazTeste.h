#pragma once
// The NF-e component of a terminal set up against the fake tax authority: a home folder of its
// own, the test clock, the fake on loopback HTTPS (client certificate required) and a component
// for NFC-e of SP in homologation whose services table points at it, with the store's A1
// certificate, the test CA as its trust bundle, the official schemas and a CSC.

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/fakes/sefaz/TServidorSefazTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ConstrutorNFeTeste.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QDir>
#include <QFile>

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <memory>

namespace AmbienteSefazTeste {

inline QString PastaSchemas()
{
    return PastaReferencia() + QStringLiteral("schemas/nfe-pl009/");
}

inline void ConfiguraComponente(TVEZuNFe& componente, const QStringList& tabela)
{
    TConfiguracoesNFe& conf = componente.Configuracoes();
    conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
    conf.Geral().VersaoDF = TnfVersaoDF::ve400;
    conf.Geral().SetIdCSC(QStringLiteral("1"));
    conf.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    conf.WebServices().SetUF(QStringLiteral("SP"));
    conf.WebServices().Ambiente = TnfTipoAmbiente::taHomologacao;
    conf.WebServices().SetTimeOut(3000);
    conf.WebServices().Params = tabela;
    conf.Arquivos().SetPathSchemas(PastaSchemas());
    conf.Certificados().SetArquivoPFX(CertificadosTeste().A1Pfx);
    conf.Certificados().SetSenha(CertificadosTeste().SenhaA1.toUtf8());
    componente.SSL.PacoteCA = CertificadosTeste().CaCert;
}

// True when the text is valid against the schema file; the message explains a failure.
inline ::testing::AssertionResult ValidaContra(const QString& xml, const QString& schema)
{
    QString mensagem;
    if (ValidarSchemaXml(xml, PastaSchemas() + schema, mensagem))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << schema.toStdString() << ": " << mensagem.toStdString();
}

// The text of the exception that the call raised; empty when it raised none.
template <class F> QString ErroDe(F&& chamada)
{
    try {
        chamada();
    } catch (const EVEZuException& erro) {
        return erro.Mensagem();
    }
    return QString();
}

// The request element of a SOAP envelope (the first element in the body's message) written as a
// document of its own; empty when the envelope has none.
inline QString MensagemDoEnvelope(const QByteArray& envelope)
{
    QString erro;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(LeDocumentoXmlBytes(envelope, erro), xmlFreeDoc);
    const auto primeiro = [](const xmlNode* no) -> const xmlNode* {
        for (const xmlNode* f = no ? no->children : nullptr; f; f = f->next)
            if (f->type == XML_ELEMENT_NODE)
                return f;
        return nullptr;
    };
    const xmlNode* corpo = doc ? primeiro(xmlDocGetRootElement(doc.get())) : nullptr;
    while (corpo && xmlStrcmp(corpo->name, BAD_CAST "Body") != 0)
        corpo = corpo->next;
    return TextoElementoAvulso(primeiro(primeiro(corpo)));
}

// A copy of a document under build/artifacts/sefaz/.
inline void GuardaArtefato(const QString& nome, const QString& conteudo)
{
    const QString pasta = PastaArtefatos() + QStringLiteral("sefaz/");
    QDir().mkpath(pasta);
    QFile arquivo(pasta + nome);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(conteudo.toUtf8());
}

class TAmbienteSefaz {
public:
    TAmbienteSefaz() { ConfiguraComponente(componente, sefaz.TabelaServicos()); }

    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TServidorSefazTeste sefaz;
    TVEZuNFe componente;

    TConfiguracoesNFe& Conf() { return componente.Configuracoes(); }

    // The till's NFC-e (ConstrutorNFeTeste) as the list's next document, number `numero`.
    NotaFiscal& AdicionaNFCe(int numero = 123)
    {
        NotaFiscal& nota = componente.NotasFiscais().Add();
        nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
        nota.NFe().Ide.nNF = numero;
        nota.NFe().Ide.cNF = 10000000 + numero;
        return nota;
    }

    // Every request that reached the fake was valid against its schema, every document's
    // signature verified and every answer of the fake met its own schema; the message it kept is
    // the request element as a document of its own (or, for a service whose message is wrapped,
    // inside it).
    void ConfereRequisicoes() const
    {
        for (const TRequisicaoSefaz& r : sefaz.Recebidas()) {
            const QString enviada = MensagemDoEnvelope(r.Envelope);
            EXPECT_TRUE(r.Mensagem == enviada || (!r.Mensagem.isEmpty() && enviada.contains(r.Mensagem)))
                << r.Servico.toStdString() << ": " << r.Mensagem.toStdString();
            EXPECT_TRUE(r.SchemaValido) << r.Servico.toStdString() << ": " << r.ErroSchema.toStdString();
            EXPECT_TRUE(r.AssinaturaValida) << r.Servico.toStdString();
            EXPECT_TRUE(r.RespostaValida) << r.Servico.toStdString() << ": " << r.ErroResposta.toStdString();
            EXPECT_TRUE(r.CertificadoCliente.contains(CertificadosTeste().CnpjA1))
                << r.CertificadoCliente.toStdString();
        }
    }
};

} // namespace AmbienteSefazTeste
