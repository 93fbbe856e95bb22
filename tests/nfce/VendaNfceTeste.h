/*
 * Brings up a working terminal for one test and puts the global state back afterwards. A test
 * registers products, adds items, inserts the sale header with its amounts and then calls Gera,
 * which issues from those rows. Gera keeps the signed XML in a member that Tag searches, so Tag
 * finds nothing before it. The steps are tied together by one coupon number, which the session,
 * the items and the header share.
 */
#pragma once
// A sale of the demo store ready to become its NFC-e: the demo home (database, fiscal settings, the
// store's certificate and CSC), the store's address, the issuing window, and helpers that ring up
// products and items, build the document and judge it with the official schema (libxml2) and
// xmlsec1 (trusting the store's own certificate, which the document carries).

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TModulosSistema.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/security/ValidacaoSchema.h"

#include "tests/nfce/CatalogoTeste.h"
#include "tests/support/AreasTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/TerminalDemo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

// The globals point into this fixture while a test runs: NF_Config to its config and the session's
// Empresa to the store inside it. Both pointers are gone once TearDown has restored the saved
// copies.
class TVendaNfceTeste : public ::testing::Test {
protected:
    // Key of the one sale in a test. The item and header inserts use it and the session carries it
    // in iNota, so the three must stay equal.
    static constexpr int Cupom = 1000123;

    void SetUp() override
    {
        // The copies are taken before the first assertion. gtest runs TearDown even after SetUp
        // fails, and it would otherwise restore empty values over the real globals.
        parametros_ = ParametrosSistema;
        sessao_ = SessaoVenda;
        emitente_ = DadosEmitente;
        senha_ = ImpressaoSenha;
        prePago_ = SessaoPrePago;
        viasTef_ = ViasTef;
        pense_ = ConfigPense;
        QString erro;
        // The terminal's folder has to be ready before the modules are created below.
        ASSERT_TRUE(PreparaTerminalDemo(home.Caminho(), &erro)) << erro.toStdString();
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
        // Creates the modules up to the data stage. DMConnect, DMNfce and DMDados are used from
        // here on, so nothing above this line may touch them.
        modulos.CriaAte(TEtapaModulos::Dados);
        banco = DMConnect->DBVenda;
        for (const char* tabela : { "cad_cst", "fcp_ncm", "ncm_list", "vnd_nota_forma_pag", "vnd_item_imp_nf" })
            CriaTabelaCatalogo(banco, tabela);
        banco->Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS produto_cest (ncm varchar(10), cest varchar(10))"));
        ParametrosSistema.NF_Config = &config;
        SessaoVenda.Empresa = config.Empresa.get();
        config.Empresa->RegimeTrib = 1;
        DMNfce->CarregaConfigFiscal();
        // The store's data is filled in after CarregaConfigFiscal, so these values stand whatever
        // that call loads.
        TEmpresa& loja = *config.Empresa;
        loja.Razao = QStringLiteral("MERCADO DEMONSTRACAO LTDA");
        loja.Fantasia = QStringLiteral("MERCADO DEMO");
        loja.Telefone = QStringLiteral("5133334444");
        TEndereco& e = *loja.Endereco;
        e.Logradouro = QStringLiteral("AV BORGES DE MEDEIROS");
        e.Numero = 1501;
        e.Bairro = QStringLiteral("CENTRO HISTORICO");
        e.Municipio = QStringLiteral("PORTO ALEGRE");
        e.UF = QStringLiteral("RS");
        e.CodUF = QStringLiteral("43");
        e.CodMunicipio = QStringLiteral("14902");
        // The schema wants eight digits, so the document is valid only if the hyphen is removed on
        // the way.
        e.CEP = QStringLiteral("90020-020");
        DadosEmitente.UF = QStringLiteral("RS");
        SessaoVenda.iNota = Cupom;
        banco->Execute(QStringLiteral("INSERT INTO ICMS (COD_ICMS, PERCENTUAL) VALUES (90, 12), (91, 18), (92, 0)"));
        // The window comes last, when the modules, settings and session it works with are in
        // place.
        janela = std::make_unique<TfmNfce>();
        janela->LimpaCampos();
    }

    void TearDown() override
    {
        // The window goes before the modules it was built on, and the globals are restored after
        // both.
        janela.reset();
        modulos.Libera();
        ParametrosSistema = parametros_;
        SessaoVenda = sessao_;
        DadosEmitente = emitente_;
        ImpressaoSenha = senha_;
        SessaoPrePago = prePago_;
        ViasTef = viasTef_;
        ConfigPense = pense_;
    }

    // A product of the test (ICMS code 90: 12 %, 91: 18 %, 92: 0 %).
    void Produto(int codigo, const QString& barras, const QString& letra, int icms = 91, double bruto = 0, int pis = 1,
        const QString& beneficio = QString(), const QString& ncm = QStringLiteral("22021000"))
    {
        // The name "p" is bound once and fills two columns, so PIS and COFINS get the same code.
        banco->Execute(QStringLiteral("INSERT INTO PRODUTO (COD_PROD, CODIGO_BARRAS, DESCRICAO, FLG_UNIDADE_VENDA, "
                                      "COD_ICMS, FLG_SITUACAO_TRIB, COD_NCM, PERC_ICMS_BRUTO, COD_PIS, COD_COFINS, "
                                      "COD_CBENEF) VALUES (:c, :b, :d, 'UN', :i, :l, :n, :br, :p, :p, :cb)"),
            { "c", "b", "d", "i", "l", "n", "br", "p", "cb" },
            { codigo, barras, QStringLiteral("PRODUTO %1").arg(codigo), icms, letra, ncm, bruto, pis, beneficio });
    }

    // An item of the sale.
    void Item(int produto, double qtde, double unitario, bool excluido = false, double descontoParceiro = 0,
        const QString& cst = QStringLiteral("102"))
    {
        // The line total is quantity times unit price, neither rounded nor reduced by the
        // discount, which goes to its own column. An excluded item is still inserted, marked "T".
        banco->Execute(QStringLiteral("INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, QTDE_SAIDA, VLR_PRECO_UNIT, "
                                      "VLR_PRECO_TOTAL, CHK_EXCLUIDO, VLR_DESCONTO, NF_CFOP, NF_CST_ICMS) "
                                      "VALUES (:n, :p, :q, :u, :t, :e, :d, '5102', :s)"),
            { "n", "p", "q", "u", "t", "e", "d", "s" },
            { Cupom, produto, qtde, unitario, qtde * unitario, excluido ? "T" : "F", descontoParceiro, cst });
    }

    // The sale header; `colunas` gives the amounts ("VLR_TOTAL", "VLR_DINHEIRO", ...).
    void Venda(const QMap<QString, double>& colunas)
    {
        // Four fixed columns come first and the caller's follow. Keys go into the SQL as they are,
        // so they must be real columns and must not repeat these four.
        QStringList nomes { QStringLiteral("COD_VND_NOTA"), QStringLiteral("NF_CNF"), QStringLiteral("COD_FUNC"),
            QStringLiteral("IDH") };
        QVariantList valores { Cupom, 4242, 7, QStringLiteral("ABC123") };
        // Name and value are appended together, which keeps both lists aligned. With VLR_TOTAL =
        // 10 the statement ends in ",VLR_TOTAL)" and ",:VLR_TOTAL)", and 10 is the fifth value.
        for (auto it = colunas.begin(); it != colunas.end(); ++it) {
            nomes << it.key();
            valores << it.value();
        }
        QStringList marcas;
        for (const QString& nome : nomes)
            marcas << QLatin1Char(':') + nome;
        banco->Execute(QStringLiteral("INSERT INTO VND_NOTA (%1) VALUES (%2)")
                           .arg(nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
            nomes, valores);
    }

    // Builds and signs the document, checks it against the schema and its signature, and leaves it
    // under the artifacts folder with that name.
    TNFe& Gera(const QString& artefato, int numero = 123)
    {
        janela->GerarNFCe(numero);
        NotaFiscal& nota = DMDados->AcNFC->NotasFiscais().Items(0);
        // Stored before the checks, so Tag works on this document even when one of them fails.
        xml = nota.XMLAssinado();
        Julga(xml, artefato);
        // Refers to the document inside AcNFC's list, not to a copy, so it must not be used after
        // that list is cleared or rebuilt.
        return nota.NFe();
    }

    // Returns void because ASSERT_ macros need it. A failed one leaves just this function, and
    // Gera goes on to return its document.
    static void Julga(const QString& texto, const QString& artefato)
    {
        QString mensagem;
        // An EXPECT, so an invalid document is still written to disk and its signature still
        // checked.
        EXPECT_TRUE(
            ValidarSchemaXml(texto, PastaReferencia() + QStringLiteral("schemas/nfe-pl009/nfe_v4.00.xsd"), mensagem))
            << artefato.toStdString() << ": " << mensagem.toStdString();
        QDir().mkpath(PastaArtefatos());
        const QString arquivo = PastaArtefatos() + QLatin1Char('/') + artefato;
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
        saida.write(texto.toUtf8());
        saida.close();
        // The store's certificate is its own issuer: xmlsec1 trusts the one the document carries.
        const QString certificado
            = QRegularExpression(QStringLiteral("<X509Certificate>([^<]*)</X509Certificate>")).match(texto).captured(1);
        // No certificate in the text means there is no usable signature to verify.
        ASSERT_FALSE(certificado.isEmpty());
        const QString pem = arquivo + QStringLiteral(".pem");
        QFile arquivoPem(pem);
        ASSERT_TRUE(arquivoPem.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray corpo = certificado.toLatin1();
        QByteArray linhas;
        // PEM holds the base64 text in lines of 64 characters: 130 characters become lines of 64,
        // 64 and 2.
        for (qsizetype i = 0; i < corpo.size(); i += 64)
            linhas += corpo.mid(i, 64) + '\n';
        arquivoPem.write("-----BEGIN CERTIFICATE-----\n" + linhas + "-----END CERTIFICATE-----\n");
        arquivoPem.close();
        QProcess xmlsec;
        // Without a DTD xmlsec1 does not know that Id on infNFe is an identifier, and the
        // signature's reference to it could not be resolved. The option declares that.
        xmlsec.start(QStringLiteral("xmlsec1"),
            { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), pem, QStringLiteral("--id-attr:Id"),
                QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo });
        // Also fails when xmlsec1 cannot be started, so the tests need the program installed.
        ASSERT_TRUE(xmlsec.waitForFinished(60000));
        EXPECT_EQ(xmlsec.exitCode(), 0) << artefato.toStdString() << ": "
                                        << xmlsec.readAllStandardError().toStdString();
        // Removes the temporary certificate and keeps the XML as the artifact.
        QFile::remove(pem);
    }

    // The text of the first element with that name in the signed XML.
    QString Tag(const QString& nome, int ocorrencia = 0) const
    {
        // Matches an element that has neither attributes nor children. Entities such as &amp; are
        // returned undecoded.
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
        auto it = re.globalMatch(xml);
        // The occurrence counts from zero in document order, so Tag("vProd", 1) gives the second
        // vProd. Asking past the last one gives an empty string.
        for (int i = 0; it.hasNext(); ++i) {
            const auto m = it.next();
            if (i == ocorrencia)
                return m.captured(1);
        }
        return QString();
    }

    // Declared first and so destroyed last, after the window, the modules and the config.
    TPastaTesteTerminal home;
    TRelogioTeste relogio { QDateTime::currentDateTime() };
    TOperadorRoteirizado operadorUi;
    TModulosSistema modulos { CriaAreasDoTeste };
    TConfigNFE config;
    // Borrowed from DMConnect, not owned; it must not be used once the modules are released.
    TConexaoBanco* banco = nullptr;
    std::unique_ptr<TfmNfce> janela;
    QString xml;

private:
    TParametrosSistema parametros_;
    TSessaoVenda sessao_;
    TDadosEmitente emitente_;
    TImpressaoSenha senha_;
    TSessaoPrePago prePago_;
    TViasTef viasTef_;
    TConfigPense pense_;
};
