// The registry query, the CSC administration and the distribution through the component against
// the fake tax authority over real TLS: each request checked by the fake against its schema where
// the set has one, each answer against its own, and what the component reads of them.

#include "fiscal/model/ConversaoRegistroEventos.h"
#include "fiscal/services/TAdministrarCSCNFCe.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TDistribuicaoDFe.h"
#include "fiscal/services/TNFeConsultaCadastro.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QDirIterator>

using namespace AmbienteSefazTeste;

// Each test builds its own TAmbienteSefaz, seeds or inspects the fake through a.sefaz, and drives
// the component through a.componente. The answers are read back from service objects that the
// component hands out by reference. One such object serves several calls in a test and shows the
// latest answer, so the checks on one call must come before the next call. Each test finishes with
// ConfereRequisicoes, once its requests have been made.
TEST(ServicosNacionaisSefaz, ConsultaDoCadastroPelaUf)
{
    TAmbienteSefaz a;
    a.sefaz.AdicionaContribuinte({ QStringLiteral("11222333000181"), QStringLiteral("110042490114"),
        QStringLiteral("SP"), QStringLiteral("Padaria Boa Vista Ltda"), 1 });
    TNFeConsultaCadastro& consulta = a.componente.WebServices().ConsultaCadastro();
    consulta.UF = QStringLiteral("SP");
    consulta.SetCNPJ(QStringLiteral("11222333000181"));
    ASSERT_TRUE(consulta.Executar()) << consulta.Msg.toStdString();
    EXPECT_EQ(consulta.cStat, 111);
    // An ASSERT, because front() on an empty list is undefined and the test must stop here first.
    ASSERT_EQ(consulta.RetConsCad().InfCad.size(), 1U);
    // Refers into the list of this answer, so it must not be read after Clear or a second query.
    const TInfCadCollectionItem& cadastro = consulta.RetConsCad().InfCad.front();
    EXPECT_EQ(cadastro.xNome, QStringLiteral("Padaria Boa Vista Ltda"));
    EXPECT_EQ(cadastro.IE, QStringLiteral("110042490114"));
    EXPECT_EQ(cadastro.cSit, 1);
    EXPECT_EQ(a.sefaz.Recebidas().at(0).Servico, QStringLiteral("CadConsultaCadastro4"));
    EXPECT_TRUE(a.sefaz.Recebidas().at(0).Mensagem.startsWith(QStringLiteral("<ConsCad")));

    // A taxpayer of no state the fake knows: 259, not taken as an answer found.
    consulta.Clear();
    consulta.SetCNPJ(QStringLiteral("33657677000156"));
    // False here does not mean that no answer came: cStat still carries the authority's code, and
    // the list holds nothing from the first query.
    EXPECT_FALSE(consulta.Executar());
    EXPECT_EQ(consulta.cStat, 259);
    EXPECT_TRUE(consulta.RetConsCad().InfCad.empty());
    a.ConfereRequisicoes();
}

TEST(ServicosNacionaisSefaz, CscCriadoConsultadoERevogadoSemArquivos)
{
    TAmbienteSefaz a;
    a.Conf().Arquivos().Salvar = true;
    // The save folder lies under the home folder, so the file walk at the end, which starts at
    // home, covers it.
    a.Conf().Arquivos().SetPathSalvar(a.home.Caminho() + QStringLiteral("/salvar"));
    // The first eight digits of a CNPJ are the company's root, shared by its branches:
    // 11222333000181 gives 11222333.
    const QString raiz = CertificadosTeste().CnpjA1.left(8);
    ASSERT_TRUE(a.componente.AdministrarCSC(raiz, TnfIndOperacao::ioNovoCSC));
    const TAdministrarCSCNFCe& servico = a.componente.WebServices().AdministrarCSCNFCe();
    EXPECT_EQ(servico.retAdmCSCNFCe().cStat, 151);
    // A list held by value, of id and code pairs. It keeps the code after the revocation, when the
    // fake's list is empty, for the search through the files.
    const QList<QPair<QString, QString>> ativos = a.sefaz.CscsAtivos(raiz);
    ASSERT_EQ(ativos.size(), 1);
    ASSERT_EQ(servico.retAdmCSCNFCe().dadosCsc.size(), 1U);
    EXPECT_EQ(servico.retAdmCSCNFCe().dadosCsc.front().codigoCsc, ativos.first().second);

    ASSERT_TRUE(a.componente.AdministrarCSC(raiz, TnfIndOperacao::ioConsultaCSC));
    EXPECT_EQ(servico.retAdmCSCNFCe().cStat, 150);
    // The fake holds the id as text and the answer as a number, so the two are compared as numbers
    // and leading zeros do not matter.
    EXPECT_EQ(servico.retAdmCSCNFCe().dadosCsc.front().idCsc, ativos.first().first.toInt());

    // A code that is not the active one is refused with the authority's text; the right one revokes.
    const QString erro = ErroDe([&] {
        // The id is the active one and just the code differs, so the refusal turns on the code.
        // The CSC must survive this call for the next one to get 152.
        a.componente.AdministrarCSC(
            raiz, TnfIndOperacao::ioRevogaCSC, ativos.first().first.toInt(), QStringLiteral("OUTROCODIGO00000"));
    });
    EXPECT_TRUE(erro.contains(QStringLiteral("não confere"))) << erro.toStdString();
    ASSERT_TRUE(a.componente.AdministrarCSC(
        raiz, TnfIndOperacao::ioRevogaCSC, ativos.first().first.toInt(), ativos.first().second));
    EXPECT_EQ(servico.retAdmCSCNFCe().cStat, 152);
    EXPECT_TRUE(a.sefaz.CscsAtivos(raiz).isEmpty());

    // Saving is on, and still no message carrying a CSC was written.
    QDirIterator arquivos(a.home.Caminho(), QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile arquivo(arquivos.next());
        // Stops on a file that cannot be opened: its read would come back empty and the search
        // below would pass without having looked.
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_FALSE(arquivo.readAll().contains(ativos.first().second.toUtf8())) << arquivo.fileName().toStdString();
    }
    a.ConfereRequisicoes();
}

TEST(ServicosNacionaisSefaz, DistribuicaoPorUltimoNsuPorNsuEPorChave)
{
    RegistraConversoresFiscais();
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe(88);
    nota.Assinar();
    // The note must be authorised first, since the fake is asked below for its processed document
    // and its protocol by this key.
    ASSERT_TRUE(a.componente.WebServices().Envia(QStringLiteral("1"), true));
    const QString chave = nota.NumID();
    const QString destinatario = QStringLiteral("11222333000181");
    const QString resumo = QStringLiteral(
        "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"1.01\"><chNFe>35261211222333000181550010000001231000001236"
        "</chNFe><CNPJ>33657677000156</CNPJ><xNome>Fornecedor</xNome><IE>110042490114</IE><dhEmi>"
        "2026-12-20T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>150.50</vNF><digVal>abc=</digVal><dhRecbto>"
        "2026-12-20T09:00:05-03:00</dhRecbto><nProt>135260000000001</nProt><cSitNFe>1</cSitNFe></resNFe>");
    // The order of these calls fixes the numbering: this summary is NSU 1 and the processed note
    // NSU 2, hence docZip[0], docZip[1] and an ultNSU of 2 padded to 15 digits.
    a.sefaz.AdicionaDistribuicao(destinatario, QStringLiteral("resNFe_v1.01.xsd"),
        QStringLiteral("35261211222333000181550010000001231000001236"), resumo);
    a.sefaz.AdicionaDistribuicao(destinatario, QStringLiteral("procNFe_v4.00.xsd"), chave, a.sefaz.NFeProc(chave));
    // Another recipient's document with the same key. Without the filter by recipient, the first
    // query would give three documents and the query by key two.
    a.sefaz.AdicionaDistribuicao(QStringLiteral("99888777000166"), QStringLiteral("resNFe_v1.01.xsd"), chave, resumo);

    ASSERT_TRUE(a.componente.DistribuicaoDFePorUltNSU(35, destinatario, QStringLiteral("0")));
    const TDistribuicaoDFe& servico = a.componente.WebServices().DistribuicaoDFe();
    EXPECT_EQ(servico.retDistDFeInt().cStat, 138);
    ASSERT_EQ(servico.retDistDFeInt().docZip.size(), 2U);
    EXPECT_EQ(servico.retDistDFeInt().docZip[0].resDFe.xNome, QStringLiteral("Fornecedor"));
    // A full procNFe fills resDFe too, so a caller reads the key and protocol from the same place
    // as for a summary.
    EXPECT_EQ(servico.retDistDFeInt().docZip[1].resDFe.chDFe, chave);
    EXPECT_EQ(servico.retDistDFeInt().ultNSU, QStringLiteral("000000000000002"));

    ASSERT_TRUE(a.componente.DistribuicaoDFePorChaveNFe(35, destinatario, chave));
    ASSERT_EQ(servico.retDistDFeInt().docZip.size(), 1U);
    EXPECT_EQ(servico.retDistDFeInt().docZip[0].schema, TSchemaDFe::schprocNFe);
    EXPECT_EQ(servico.retDistDFeInt().docZip[0].resDFe.nProt, a.sefaz.ProtocoloAutorizacao(chave));

    // Nothing after the last NSU: 137 is an answer, with no document.
    ASSERT_TRUE(a.componente.DistribuicaoDFePorNSU(35, destinatario, QStringLiteral("7")));
    // NSU 7 lies beyond the two queued for this recipient.
    EXPECT_EQ(servico.retDistDFeInt().cStat, 137);
    EXPECT_TRUE(servico.retDistDFeInt().docZip.empty());
    for (const TRequisicaoSefaz& r : a.sefaz.Recebidas()) {
        // The sending of the note was recorded as well, so the other services are passed over.
        if (r.Servico == QLatin1String("NFeDistribuicaoDFe")) {
            EXPECT_TRUE(r.Mensagem.startsWith(QStringLiteral("<distDFeInt"))) << r.Mensagem.toStdString();
        }
    }
    a.ConfereRequisicoes();
}
