// The SAT commands beyond sales and queries (software update, the ICP-Brasil certificate, the
// network settings), the check of a sale against its schema on this side, the defaults of a new
// CF-e and the code page of the answers, and the MF-e reached through the Integrador.
#include "sat/TVEZuIntegrador.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATClass.h"
#include "tests/fakes/integrador/TIntegradorFalso.h"
#include "tests/fakes/sat/TSatFalso.h"
#include "tests/sat/SatBibliotecaFalsaTeste.h"
#include "tests/sat/SatTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SatComandos : public TSatComBibliotecaFalsa {
protected:
    void SetUp() override
    {
        TSatComBibliotecaFalsa::SetUp();
        proxima = 200;
        sat.OnGetsignAC = [](QByteArray& c) { c = "ASSINATURA-AC"; };
    }
};

} // namespace

TEST_F(SatComandos, AtualizacaoCertificadoERedePeloDispositivo)
{
    sat.Inicializar();
    falso.Roteiro("AtualizarSoftwareSAT", "{sessao}|14000|0000|Software atualizado com sucesso|0|");
    EXPECT_EQ(sat.AtualizarSoftwareSAT(), "200|14000|0000|Software atualizado com sucesso|0|");
    EXPECT_EQ(falso.UltimaChamada(), "AtualizarSoftwareSAT(200,cod-teste)");

    falso.Roteiro("ComunicarCertificadoICPBRASIL", "{sessao}|05000|Certificado transmitido com sucesso|0|");
    sat.ComunicarCertificadoICPBRASIL("MIIBCERT");
    EXPECT_EQ(falso.UltimaChamada(), "ComunicarCertificadoICPBRASIL(201,cod-teste,MIIBCERT)");
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 5000);

    // Given settings are taken into Rede and sent; without any, those of Rede go.
    const QString fixo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><config><tipoInter>ETHE</tipoInter><tipoLan>IPFIX"
                         "</tipoLan><lanIP>192.168.0.50</lanIP><lanMask>255.255.255.0</lanMask><lanGW>192.168.0.1"
                         "</lanGW><lanDNS1>8.8.8.8</lanDNS1><lanDNS2>8.8.4.4</lanDNS2><proxy>0</proxy></config>";
    falso.Roteiro("ConfigurarInterfaceDeRede", "{sessao}|12000|Rede Configurada com Sucesso|0|");
    sat.ConfigurarInterfaceDeRede(fixo);
    EXPECT_EQ(sat.Rede.tipoLan, TVEZuSATModoIP::IPFIX);
    EXPECT_EQ(sat.Rede.lanGW, "192.168.0.1");
    EXPECT_EQ(falso.UltimaChamada(), "ConfigurarInterfaceDeRede(202,cod-teste," + fixo + ")");
    EXPECT_EQ(sat.Rede.GerarXML(), fixo);
    sat.Rede.tipoLan = TVEZuSATModoIP::DHCP;
    sat.ConfigurarInterfaceDeRede();
    EXPECT_TRUE(falso.UltimaChamada().contains("<tipoLan>DHCP</tipoLan>")) << falso.UltimaChamada().toStdString();
    EXPECT_FALSE(falso.UltimaChamada().contains("lanIP"));
    EXPECT_EQ(
        ErroSat([&] { sat.ConfigurarInterfaceDeRede("nada disso"); }), "Parâmetro: \"dadosConfiguracao\" inválido");
    EXPECT_EQ(sat.numeroSessao(), 203); // the refusal started no session

    // A binding that has none of these names them.
    TVEZuSAT semModelo;
    semModelo.OnGravarLog = sat.OnGravarLog;
    EXPECT_TRUE(ErroSat([&] { semModelo.SAT().AtualizarSoftwareSAT(); }).startsWith("Procedure: AtualizarSoftwareSAT"));
}

TEST_F(SatComandos, VendaConferidaPeloSchemaSemDispositivo)
{
    QTemporaryDir pasta;
    const QString schema = pasta.filePath("CfeVenda.xsd");
    QFile arquivo(schema);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(
        "<?xml version=\"1.0\"?><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
        "<xs:element name=\"CFe\"><xs:complexType><xs:sequence><xs:element name=\"signAC\" type=\"xs:string\"/>"
        "<xs:element name=\"vCFe\" type=\"xs:decimal\"/></xs:sequence></xs:complexType></xs:element>"
        "</xs:schema>");
    arquivo.close();

    QString erro;
    EXPECT_EQ(ErroSat([&] { sat.ValidarDadosVenda("<CFe/>", erro); }), "Config.ArqSchema não informado");
    sat.Config.ArqSchema = schema;
    EXPECT_EQ(ErroSat([&] { sat.ValidarDadosVenda("  ", erro); }), "Parâmetro: \"dadosVenda\" não informado");
    // The XML library of the check: none chosen (as the component is made) and those of another
    // platform are refused by name; libxml2 is the one here.
    EXPECT_EQ(sat.Config.XmlSignLib, TSSLXmlSignLib::xsNone);
    EXPECT_EQ(ErroSat([&] { sat.ValidarDadosVenda("<CFe/>", erro); }), "Config.XmlSignLib não informado");
    for (const auto& [valor, nome] :
        { std::pair { TSSLXmlSignLib::xsXmlSec, "xsXmlSec" }, std::pair { TSSLXmlSignLib::xsMsXml, "xsMsXml" },
            std::pair { TSSLXmlSignLib::xsMsXmlCapicom, "xsMsXmlCapicom" } }) {
        sat.Config.XmlSignLib = valor;
        EXPECT_EQ(ErroSat([&] { sat.ValidarDadosVenda("<CFe/>", erro); }),
            QStringLiteral("Config.XmlSignLib: %1 não disponível neste sistema (use xsLibXml2)").arg(nome));
    }
    EXPECT_TRUE(log.filter("ValidarDadosVenda(").isEmpty()); // refused before anything was checked
    sat.Config.XmlSignLib = TSSLXmlSignLib::xsLibXml2;
    // Not initialised and no session: the check is on this side only.
    EXPECT_TRUE(sat.ValidarDadosVenda("<CFe><signAC>SEGREDO</signAC><vCFe>10.50</vCFe></CFe>", erro))
        << erro.toStdString();
    EXPECT_FALSE(sat.ValidarDadosVenda("<CFe><signAC>SEGREDO</signAC><vCFe>dez</vCFe></CFe>", erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(sat.numeroSessao(), 0);
    EXPECT_TRUE(log.filter("SEGREDO").isEmpty()) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("ValidarDadosVenda( <CFe><signAC>*******</signAC>").size(), 2);
}

TEST_F(SatComandos, CFeNovoComOsPadroesEPaginaDeCodigo)
{
    sat.Config.ide_CNPJ = "16716114000172";
    sat.Config.ide_numeroCaixa = 7;
    sat.Config.ide_tpAmb = TnfTipoAmbiente::taProducao;
    sat.Config.emit_CNPJ = "14200166000166";
    sat.Config.emit_IE = "111111111111";
    sat.Config.emit_cRegTrib = TnfRegTrib::RTRegimeNormal;
    sat.Config.infCFe_versaoDadosEnt = 0.08;
    TCFe outro;
    outro.Emit.xNome = "sobra de outra venda";
    sat.InicializaCFe(&outro);
    EXPECT_TRUE(outro.Emit.xNome.isEmpty());
    EXPECT_EQ(outro.ide.CNPJ, "16716114000172");
    EXPECT_EQ(outro.ide.numeroCaixa, 7);
    EXPECT_EQ(outro.ide.tpAmb, TnfTipoAmbiente::taProducao);
    EXPECT_EQ(outro.ide.signAC, "ASSINATURA-AC");
    EXPECT_EQ(outro.ide.modelo, 59);
    EXPECT_EQ(outro.Emit.CNPJ, "14200166000166");
    EXPECT_EQ(outro.Emit.IE, "111111111111");
    EXPECT_EQ(outro.Emit.cRegTrib, TnfRegTrib::RTRegimeNormal);
    EXPECT_EQ(outro.infCFe.versaoDadosEnt, TCurrency(0.08));
    sat.InicializaCFe();
    EXPECT_EQ(sat.CFe.ide.numeroCaixa, 7);

    struct TCaso {
        unsigned short pagina;
        bool utf8;
        unsigned short depois;
    };
    for (const TCaso& caso : { TCaso { 0, true, 65001 }, TCaso { 65001, false, 0 }, TCaso { 1252, false, 1252 },
             TCaso { 1252, true, 65001 } }) {
        sat.Config.PaginaDeCodigo = caso.pagina;
        sat.Config.SetEhUTF8(caso.utf8);
        EXPECT_EQ(sat.Config.PaginaDeCodigo, caso.depois) << caso.pagina;
        EXPECT_EQ(sat.Config.EhUTF8(), caso.depois == 65001);
    }
}

TEST(SatMFe, ComandosPeloIntegradorComOsCodigosMascarados)
{
    QTemporaryDir pasta;
    TIntegradorFalso falso { pasta.path() + "/Input", pasta.path() + "/Output" };
    TVEZuIntegrador integrador;
    integrador.SetPastaInput(pasta.path() + "/Input");
    integrador.SetPastaOutput(pasta.path() + "/Output");
    QStringList logIntegrador;
    integrador.OnGravarLog = [&](const QString& linha, bool& tratado) {
        logIntegrador << linha;
        tratado = true;
    };
    TVEZuSAT sat;
    sat.OnGravarLog = [](const QString&, bool& tratado) { tratado = true; };
    sat.OnGetcodigoDeAtivacao = [](QByteArray& c) { c = "cod-secreto"; };
    sat.OnGetNumeroSessao = [](int& n) { n = 555; };
    EXPECT_EQ(ErroSat([&] { sat.SetModelo(TVEZuSATModelo::mfe_Integrador_XML); }),
        "Componente VEZuIntegrador não atribuido a VEZuSAT");
    sat.SetIntegrador(&integrador);
    sat.SetModelo(TVEZuSATModelo::mfe_Integrador_XML);
    EXPECT_EQ(sat.ModeloStr(), "MFe_Integrador_XML");
    sat.Inicializar();

    // The MF-e answers with the SAT session of the command's parameters.
    QStringList comandos;
    falso.Responde = [&](int sessao, const QString& comando) {
        comandos << comando;
        const QString satSessao
            = QRegularExpression("<Nome>numeroSessao</Nome><Valor>(\\d+)</Valor>").match(comando).captured(1);
        return QStringLiteral("<Integrador><Identificador><Valor>%1</Valor></Identificador><IntegradorResposta>"
                              "<Codigo>AP</Codigo><Valor>x</Valor></IntegradorResposta><Resposta><retorno>%2|18000|"
                              "Código de ativação alterado com sucesso|0|</retorno></Resposta></Integrador>")
            .arg(sessao)
            .arg(satSessao);
    };
    EXPECT_EQ(sat.TrocarCodigoDeAtivacao("cod-secreto", 1, "novo-secreto"),
        "555|18000|Código de ativação alterado com sucesso|0|");
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 18000);
    ASSERT_EQ(comandos.size(), 1);
    EXPECT_TRUE(comandos[0].contains("<Componente Nome=\"MF-e\">")) << comandos[0].toStdString();
    EXPECT_TRUE(comandos[0].contains("TrocarCodigoDeAtivacao"));
    EXPECT_TRUE(comandos[0].contains("<Nome>novoCodigo</Nome><Valor>novo-secreto</Valor>"));
    // Neither code reaches the Integrador's log.
    EXPECT_TRUE(logIntegrador.filter("secreto").isEmpty()) << logIntegrador.join('\n').toStdString();
    EXPECT_FALSE(logIntegrador.filter("<Nome>novoCodigo</Nome><Valor>************</Valor>").isEmpty());

    // Without its Integrador the binding says so instead of reaching a stale one.
    sat.SetIntegrador(nullptr);
    EXPECT_EQ(ErroSat([&] { sat.ConsultarSAT(); }), "Componente VEZuIntegrador não atribuido a VEZuSAT");
    EXPECT_FALSE(sat.AguardandoResposta());
}
