// The services table built into the program against the national web-service lists of the
// reference data: every state of both models in both environments is sent to its authoriser's
// https address, the contingency authorisers answer, the namespaces and actions match the lists,
// and the NFC-e QR and consultation addresses are the ones each state publishes.

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/TArquivosConf.h"
#include "fiscal/services/TTabelaServicos.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/security/EVEZuDFeException.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <utility>

namespace {

// One address of the lists.
struct TEnderecoLista {
    QString Servico; // the element name of the list
    QString Versao;
    QString Operacao;
    QString Metodo;
    QString URL;
};

// authoriser + "_" + P/H -> its addresses.
using TLista = QHash<QString, QVector<TEnderecoLista>>;

TLista LeLista(const QString& arquivo)
{
    QFile entrada(PastaReferencia() + QStringLiteral("sefaz/") + arquivo);
    EXPECT_TRUE(entrada.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QXmlStreamReader xml(&entrada);
    TLista lista;
    QString sigla;
    QString ambiente;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString nome = xml.name().toString();
            if (nome == QLatin1String("sigla"))
                sigla = xml.readElementText();
            else if (nome == QLatin1String("homologacao") || nome == QLatin1String("producao"))
                ambiente = nome == QLatin1String("producao") ? QStringLiteral("P") : QStringLiteral("H");
            else if (!ambiente.isEmpty()) {
                TEnderecoLista endereco;
                endereco.Servico = nome;
                endereco.Versao = xml.attributes().value(QLatin1String("version")).toString();
                endereco.Operacao = xml.attributes().value(QLatin1String("operation")).toString();
                endereco.Metodo = xml.attributes().value(QLatin1String("method")).toString();
                endereco.URL = xml.readElementText().trimmed();
                lista[sigla + '_' + ambiente].push_back(endereco);
            }
        } else if (xml.isEndElement()
            && (xml.name() == QLatin1String("homologacao") || xml.name() == QLatin1String("producao"))) {
            ambiente.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lista;
}

QJsonObject LeJson(const QString& arquivo)
{
    QFile entrada(PastaReferencia() + QStringLiteral("sefaz/") + arquivo);
    EXPECT_TRUE(entrada.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(entrada.readAll()).object();
}

const QStringList kUFs = { "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB",
    "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO" };

// The services of the terminal: the list's name, the table's name, and the namespace and action
// the 4.00 services use when the table names none.
struct TServicoTerminal {
    const char* Lista;
    const char* Tabela;
    const char* Operacao;
    const char* Metodo;
};
const TServicoTerminal kServicos[] = {
    { "NfeStatusServico", "NfeStatusServico", "NFeStatusServico4", "nfeStatusServicoNF" },
    { "NfeAutorizacao", "NfeAutorizacao", "NFeAutorizacao4", "nfeAutorizacaoLote" },
    { "NfeRetAutorizacao", "NfeRetAutorizacao", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote" },
    { "NfeConsultaProtocolo", "NfeConsultaProtocolo", "NFeConsultaProtocolo4", "nfeConsultaNF" },
    { "NfeInutilizacao", "NfeInutilizacao", "NFeInutilizacao4", "nfeInutilizacaoNF" },
    { "RecepcaoEvento", "RecepcaoEvento", "NFeRecepcaoEvento4", "nfeRecepcaoEvento" },
    { "NfeConsultaCadastro", "NfeConsultaCadastro", "CadConsultaCadastro4", "consultaCadastro" },
    { "CscNFCe", "AdministrarCSCNFCe", "CscNFCe", "admCscNFCe" },
};

const QString kWsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");

class TabelaServicosReferencia : public ::testing::Test {
protected:
    TabelaServicosReferencia()
    {
        componente_.Configuracoes().Arquivos().SetPathSchemas(PastaReferencia() + QStringLiteral("schemas/nfe-pl009/"));
    }

    // Looks up every listed service of the authoriser for the state and checks it.
    void ConfereAutorizador(const QString& modelo, const QString& uf, const QString& ambiente,
        const QVector<TEnderecoLista>& lista, int& conferidos)
    {
        for (const TServicoTerminal& servico : kServicos) {
            for (const TEnderecoLista& esperado : lista) {
                if (esperado.Servico != QLatin1String(servico.Lista) || esperado.URL.isEmpty())
                    continue;
                SCOPED_TRACE((modelo + '_' + uf + '_' + ambiente + ' ' + esperado.Servico).toStdString());
                double versao = 4.00;
                QString url, ns, acao;
                componente_.LerServicoDeParams(modelo, uf,
                    ambiente == QLatin1String("P") ? TnfTipoAmbiente::taProducao : TnfTipoAmbiente::taHomologacao,
                    QString::fromUtf8(servico.Tabela), versao, url, ns, acao);
                EXPECT_EQ(url, esperado.URL);
                EXPECT_TRUE(url.startsWith(QLatin1String("https://")));
                EXPECT_EQ(FormatarVersaoServico(versao), esperado.Versao);
                EXPECT_EQ(ns.isEmpty() ? kWsdl + QString::fromUtf8(servico.Operacao) : ns, kWsdl + esperado.Operacao);
                const QString acaoUsual
                    = kWsdl + QString::fromUtf8(servico.Operacao) + '/' + QString::fromUtf8(servico.Metodo);
                EXPECT_EQ(acao.isEmpty() ? acaoUsual : acao, kWsdl + esperado.Operacao + '/' + esperado.Metodo);
                ++conferidos;
            }
        }
    }

    TPastaTesteTerminal home_;
    TVEZuNFe componente_;
};

} // namespace

TEST_F(TabelaServicosReferencia, EveryStateGoesToItsAuthoriser)
{
    const QJsonObject autorizadores = LeJson(QStringLiteral("autorizadores.json"));
    const struct {
        QString modelo;
        QString codigo;
        TLista lista;
    } modelos[] = {
        { QStringLiteral("NFe"), QStringLiteral("55"), LeLista(QStringLiteral("wsnfe_4.00_mod55.xml")) },
        { QStringLiteral("NFCe"), QStringLiteral("65"), LeLista(QStringLiteral("wsnfe_4.00_mod65.xml")) },
    };
    for (const auto& modelo : modelos) {
        for (const QString& uf : kUFs) {
            const QString autorizador = autorizadores.value(modelo.codigo).toObject().value(uf).toString();
            ASSERT_FALSE(autorizador.isEmpty()) << uf.toStdString();
            for (const QString& ambiente : { QStringLiteral("P"), QStringLiteral("H") }) {
                int conferidos = 0;
                ConfereAutorizador(
                    modelo.modelo, uf, ambiente, modelo.lista.value(autorizador + '_' + ambiente), conferidos);
                // At least the authorisation and its answer, the status and the events of every state.
                EXPECT_GE(conferidos, 4) << (modelo.modelo + '_' + uf + '_' + ambiente).toStdString();
            }
        }
    }
}

TEST_F(TabelaServicosReferencia, ContingencyAuthorisersAnswer)
{
    const TLista lista = LeLista(QStringLiteral("wsnfe_4.00_mod55.xml"));
    TConfiguracoesNFe& conf = componente_.Configuracoes();
    conf.WebServices().SetUF(QStringLiteral("SP"));
    for (const auto& [forma, autorizador] : { std::pair { TnfTipoEmissao::teSVCAN, QStringLiteral("SVCAN") },
             std::pair { TnfTipoEmissao::teSVCRS, QStringLiteral("SVCRS") } }) {
        conf.Geral().FormaEmissao = forma;
        for (const auto ambiente : { TnfTipoAmbiente::taProducao, TnfTipoAmbiente::taHomologacao }) {
            conf.WebServices().Ambiente = ambiente;
            const QString chave = autorizador + (ambiente == TnfTipoAmbiente::taProducao ? "_P" : "_H");
            QString esperada;
            for (const TEnderecoLista& endereco : lista.value(chave))
                if (endereco.Servico == QLatin1String("NfeAutorizacao"))
                    esperada = endereco.URL;
            double versao = 0;
            QString url, ns, acao;
            componente_.LerServicoDeParams(TLayOut::LayNfeAutorizacao, versao, url, ns, acao);
            EXPECT_EQ(url, esperada) << chave.toStdString();
            EXPECT_TRUE(url.startsWith(QLatin1String("https://")));
            EXPECT_DOUBLE_EQ(versao, 4.00);
        }
    }
    // The NFC-e has no contingency authoriser: the lookup says so.
    conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
    double versao = 0;
    QString url, ns, acao;
    EXPECT_THROW(componente_.LerServicoDeParams(TLayOut::LayNfeAutorizacao, versao, url, ns, acao), EVEZuDFeException);
}

TEST_F(TabelaServicosReferencia, NfcePrintedAddressesAreThoseTheStatesPublish)
{
    const TLista lista = LeLista(QStringLiteral("wsnfe_4.00_mod65.xml"));
    const QJsonObject consulta = LeJson(QStringLiteral("uri_consulta_nfce.json"));
    for (const QString& uf : kUFs) {
        for (const auto ambiente : { TnfTipoAmbiente::taProducao, TnfTipoAmbiente::taHomologacao }) {
            const bool producao = ambiente == TnfTipoAmbiente::taProducao;
            SCOPED_TRACE((uf + (producao ? "_P" : "_H")).toStdString());
            QString qr;
            for (const TEnderecoLista& endereco : lista.value(uf + (producao ? "_P" : "_H")))
                if (endereco.Servico == QLatin1String("NfeConsultaQR"))
                    qr = endereco.URL;
            EXPECT_EQ(
                componente_.LerURLDeParams(QStringLiteral("NFCe"), uf, ambiente, QStringLiteral("URL-QRCode"), 2), qr);
            EXPECT_EQ(componente_.GetURLConsultaNFCe(UFToCodigoUF(uf), ambiente, 4.00),
                consulta.value(producao ? "1" : "2").toObject().value(uf).toString());
        }
    }
}

TEST_F(TabelaServicosReferencia, TheBuiltInTableIsAcceptedAsAFileWouldBe)
{
    componente_.LerParamsIni();
    const QStringList linhas = componente_.Configuracoes().WebServices().Params;
    EXPECT_GT(linhas.size(), 500);
    EXPECT_EQ(TTabelaServicos::VerificaEnderecos(linhas), QString());
}
