// The messages of the registry query, the CSC administration and the distribution: requests
// written (the distribution's against its official schema) and answers read from fixture texts,
// with the docZip contents unpacked and an oversized one refused.

#include "fiscal/model/ConversaoRegistroEventos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/services/CompactacaoGzip.h"
#include "fiscal/services/TAdmCSCNFCe.h"
#include "fiscal/services/TDistDFeInt.h"
#include "fiscal/services/TRetAdmCSCNFCe.h"
#include "fiscal/services/TRetConsCad.h"
#include "fiscal/services/TRetDistDFeInt.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

using namespace AmbienteSefazTeste;

namespace {

// The boolean of LerXML says whether the text could be read as a reply, not whether the query
// succeeded. Empty text and text that is not XML give false, while a well-formed reply without
// infCons gives true with cStat still 0, so a caller has to look at cStat as well.
TEST(MensagensServicos, RespostaDoCadastro)
{
    // Nothing is assigned to XmlRetorno before the first call, so that call covers empty input.
    TRetConsCad ret;
    EXPECT_FALSE(ret.LerXML());
    ret.XmlRetorno = QStringLiteral("isto não é XML");
    EXPECT_FALSE(ret.LerXML());

    // Prefixed elements are read like plain ones; short identifiers get their zeros.
    ret.XmlRetorno = QStringLiteral(
        "<n:retConsCad xmlns:n=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><n:infCons>"
        "<n:verAplic>SP_4.0</n:verAplic><n:cStat>111</n:cStat><n:xMotivo>Consulta cadastro com uma ocorrência"
        "</n:xMotivo><n:UF>SP</n:UF><n:CNPJ>1222333000181</n:CNPJ><n:dhCons>2026-12-27T10:00:00-03:00</n:dhCons>"
        "<n:cUF>35</n:cUF>"
        "<n:infCad><n:IE>110042490114</n:IE><n:CNPJ>1222333000181</n:CNPJ><n:UF>SP</n:UF><n:cSit>1</n:cSit>"
        "<n:indCredNFe>1</n:indCredNFe><n:indCredCTe>4</n:indCredCTe><n:xNome>MERCADO BOM PRECO LTDA</n:xNome>"
        "<n:CNAE>4711302</n:CNAE><n:dIniAtiv>2010-03-01</n:dIniAtiv><n:ender><n:xLgr>RUA A</n:xLgr><n:nro>10</n:nro>"
        "<n:cMun>3550308</n:cMun><n:xMun>SAO PAULO</n:xMun><n:CEP>1001000</n:CEP></n:ender></n:infCad>"
        "<n:infCad><n:IE>2</n:IE><n:CPF>1144477735</n:CPF><n:UF>SP</n:UF></n:infCad>"
        "<n:infCad><n:IE>3</n:IE><n:CNPJ>123456789012345</n:CNPJ><n:UF>SP</n:UF></n:infCad>"
        "</n:infCons></n:retConsCad>");
    // Stops the test on failure, since the checks below would otherwise compare leftover values.
    ASSERT_TRUE(ret.LerXML());
    EXPECT_EQ(ret.versao, QStringLiteral("2.00"));
    EXPECT_EQ(ret.cStat, 111);
    // The fixture carries 13 digits, 1222333000181, and one zero is put in front to reach the 14
    // of a CNPJ.
    EXPECT_EQ(ret.CNPJ, QStringLiteral("01222333000181"));
    // An absent identifier stays empty. Padding it as well would turn it into eleven zeros, which
    // a caller would take for a CPF.
    EXPECT_TRUE(ret.CPF.isEmpty());
    EXPECT_EQ(ret.cUF, 35);
    // The expected value is built in local time, so the 10:00 of the reply has to come back as
    // 10:00 local.
    EXPECT_EQ(ret.dhCons, QDateTime(QDate(2026, 12, 27), QTime(10, 0)));
    // Each infCad becomes one entry, in the order of the reply. The size is asserted because the
    // lines below index up to 2.
    ASSERT_EQ(ret.InfCad.size(), 3U);
    EXPECT_EQ(ret.InfCad[0].xNome, QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(ret.InfCad[0].CNAE, 4711302);
    EXPECT_EQ(ret.InfCad[0].dIniAtiv.date(), QDate(2010, 3, 1));
    EXPECT_EQ(ret.InfCad[0].cMun, 3550308);
    // The postal code is held as a number and cannot keep a leading zero: 01001000 is 1001000
    // here, and whoever prints it has to pad it to eight digits.
    EXPECT_EQ(ret.InfCad[0].CEP, 1001000);
    // A CPF is filled up to 11 digits, so the ten digits 1144477735 gain one zero.
    EXPECT_EQ(ret.InfCad[1].CPF, QStringLiteral("01144477735"));
    // This entry has no ender group: its texts stay empty and its numbers stay 0, with nothing
    // carried over from the entry before it.
    EXPECT_TRUE(ret.InfCad[1].xLgr.isEmpty());
    EXPECT_EQ(ret.InfCad[1].cMun, 0);
    // Padding only lengthens. These 15 digits exceed a CNPJ's 14 and come back whole, neither cut
    // nor refused.
    EXPECT_EQ(ret.InfCad[2].CNPJ, QStringLiteral("123456789012345"));

    // A new object is used so that the cStat of 0 below is the initial value and not what remains
    // of the 111 read above.
    TRetConsCad semInfCons;
    semInfCons.XmlRetorno = QStringLiteral("<retConsCad versao=\"2.00\"/>");
    EXPECT_TRUE(semInfCons.LerXML());
    EXPECT_EQ(semInfCons.versao, QStringLiteral("2.00"));
    EXPECT_EQ(semInfCons.cStat, 0);
}

// Whether the dadosCsc group is written depends on the operation alone. idCsc and codigoCsc are
// filled from the start, yet the query and the new-code request leave them out, and only the
// revocation sends them.
TEST(MensagensServicos, PedidoDeAdministracaoDoCsc)
{
    TAdmCSCNFCe adm;
    adm.Versao = QStringLiteral("1.00");
    adm.raizCNPJ = QStringLiteral("11222333");
    adm.idCsc = 1;
    adm.codigoCsc = QStringLiteral("0123456789ABCDEF");
    for (TnfIndOperacao op : { TnfIndOperacao::ioConsultaCSC, TnfIndOperacao::ioNovoCSC }) {
        adm.indOP = op;
        EXPECT_TRUE(adm.GerarXML());
        EXPECT_FALSE(adm.Gerador().ArquivoFormatoXML.contains(QStringLiteral("dadosCsc")));
        // The code is searched for by its value too, so it would be found even if it were written
        // under some other element.
        EXPECT_FALSE(adm.Gerador().ArquivoFormatoXML.contains(adm.codigoCsc));
    }
    adm.indOP = TnfIndOperacao::ioRevogaCSC;
    EXPECT_TRUE(adm.GerarXML());
    // The whole text is compared, which fixes the order of the elements and the padding of idCsc
    // from 1 to 000001. It is also the third text made by the same object, so GerarXML has to
    // start afresh on each call. The environment is not set here, and the 2 in tpAmb is what the
    // object starts with.
    EXPECT_EQ(adm.Gerador().ArquivoFormatoXML,
        QStringLiteral("<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                       "<indOp>3</indOp><raizCNPJ>11222333</raizCNPJ><dadosCsc><idCsc>000001</idCsc>"
                       "<codigoCsc>0123456789ABCDEF</codigoCsc></dadosCsc></admCscNFCe>"));
    EXPECT_TRUE(adm.ObterNomeArquivo().endsWith(QStringLiteral("-ped-csc.xml")));

    // raizCNPJ takes just the first eight digits of the CNPJ. The full 14 make GerarXML return
    // false.
    adm.raizCNPJ = QStringLiteral("11222333000181");
    EXPECT_FALSE(adm.GerarXML());
}

// Covers a reply with several codes, a second reply read into the same object and a document of
// another kind.
TEST(MensagensServicos, RespostaDaAdministracaoDoCsc)
{
    TRetAdmCSCNFCe ret;
    ret.XmlRetorno = QStringLiteral(
        "<retAdmCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>1</tpAmb>"
        "<indOp>1</indOp><cStat>150</cStat><xMotivo>Consulta CSC realizada</xMotivo>"
        "<dadosCsc><idCsc>000001</idCsc><codigoCsc>AAAABBBBCCCCDDDD</codigoCsc></dadosCsc>"
        "<dadosCsc><idCsc>000002</idCsc><codigoCsc>EEEEFFFFGGGGHHHH</codigoCsc></dadosCsc></retAdmCscNFCe>");
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.tpAmb, TnfTipoAmbiente::taProducao);
    EXPECT_EQ(ret.indOP, TnfIndOperacao::ioConsultaCSC);
    EXPECT_EQ(ret.cStat, 150);
    ASSERT_EQ(ret.dadosCsc.size(), 2U);
    // The padded text 000002 is read as the number 2, the reverse of the padding done when the
    // request is written.
    EXPECT_EQ(ret.dadosCsc[1].idCsc, 2);
    EXPECT_EQ(ret.dadosCsc[1].codigoCsc, QStringLiteral("EEEEFFFFGGGGHHHH"));

    // The same object is read again to show that the list is replaced: two entries become one, not
    // three. That one is blank, because an accepted reply without dadosCsc still yields an entry.
    // The size alone therefore doesn't tell that a code came back; an idCsc of 0 marks the blank
    // one.
    ret.XmlRetorno = QStringLiteral("<retAdmCscNFCe versao=\"1.00\"><cStat>151</cStat></retAdmCscNFCe>");
    ASSERT_TRUE(ret.LerXml());
    ASSERT_EQ(ret.dadosCsc.size(), 1U);
    EXPECT_EQ(ret.dadosCsc[0].idCsc, 0);

    // A root of another name is refused before any entry is made, so the list is empty here,
    // unlike the blank entry of the accepted reply above.
    TRetAdmCSCNFCe outro;
    outro.XmlRetorno = QStringLiteral("<retConsStatServ/>");
    EXPECT_FALSE(outro.LerXml());
    EXPECT_TRUE(outro.dadosCsc.empty());
}

// The request holds one kind of query, chosen from the fields that are filled: a given NSU comes
// first, then the key, and with neither the distribution since the last NSU.
TEST(MensagensServicos, PedidoDeDistribuicao)
{
    // Builds a request on a new object each time, so no field is carried from case to case. The
    // text is returned even when GerarXML gives false, which the invalid key at the end relies on,
    // and the alerts are printed if the outcome is not the expected one.
    const auto pedido = [](const QString& nsu, const QString& chave, const QString& ult, bool valido = true) {
        // The names of the key's group and of its element are given to the constructor, and chNFe
        // is the tag looked for in the last case below.
        TDistDFeInt dist(QStringLiteral("1.01"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
            QString(), QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
        dist.cUFAutor = 35;
        dist.CNPJCPF = QStringLiteral("11222333000181");
        dist.NSU = nsu;
        dist.Chave = chave;
        dist.ultNSU = ult;
        EXPECT_EQ(dist.GerarXML(), valido) << dist.Gerador().ListaDeAlertas.join(u'\n').toStdString();
        return dist.Gerador().ArquivoFormatoXML;
    };
    const QString chave = QStringLiteral("35261211222333000181650010000001231000001236");
    // Both an NSU and a key are given, and the NSU prevails. It is filled with zeros to 15 digits,
    // so 42 becomes 000000000000042.
    const QString porNsu = pedido(QStringLiteral("42"), chave, QString());
    EXPECT_TRUE(porNsu.contains(QStringLiteral("<consNSU><NSU>000000000000042</NSU></consNSU>")));
    // The schema admits a single query group in a request, so this would fail if the key were
    // written next to the NSU.
    EXPECT_TRUE(ValidaContra(porNsu, QStringLiteral("distDFeInt_v1.01.xsd")));
    // With all three empty, the query is by last NSU and starts from zero, still written with 15
    // digits.
    const QString porUltimo = pedido(QString(), QString(), QString());
    EXPECT_TRUE(porUltimo.contains(QStringLiteral("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>")));
    EXPECT_TRUE(ValidaContra(porUltimo, QStringLiteral("distDFeInt_v1.01.xsd")));
    // The largest NSU of 15 digits passes unchanged. It is far beyond a 32-bit integer, so the
    // value must not be brought through an int on its way.
    EXPECT_TRUE(
        pedido(QString(), QString(), QStringLiteral("999999999999999")).contains(QStringLiteral("999999999999999")));
    // An invalid key is written all the same, with the alert.
    const QString ruim = QString(44, u'1');
    // Forty-four ones have the right length but a wrong check digit. With weights 2 to 9 repeating
    // from the right, the first 43 digits add up to 5 × 44 + 9 = 229; the remainder by 11 is 9, so
    // the digit would have to be 2, not 1.
    EXPECT_TRUE(pedido(QString(), ruim, QString(), false).contains(QStringLiteral("<chNFe>") + ruim));
}

// Wraps bytes that are already compressed, in whichever format the test wants, as one docZip
// element in base64. The schema name goes in as an attribute, and nothing is escaped, so the NSU
// and the schema have to be plain text.
QString DocZip(const QString& nsu, const char* schema, const QByteArray& compactado)
{
    return QStringLiteral("<docZip NSU=\"") + nsu + QStringLiteral("\" schema=\"") + QLatin1String(schema)
        + QStringLiteral("\">") + QString::fromLatin1(compactado.toBase64()) + QStringLiteral("</docZip>");
}

// Puts a fixed reply envelope around docs, which is ready markup holding one or more docZip
// elements. The ultNSU and maxNSU of the envelope are fixed at 3 and do not follow the documents
// passed in.
QString RespostaDistribuicao(const QString& docs)
{
    return QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
                          "<tpAmb>1</tpAmb><verAplic>AN_1.0</verAplic><cStat>138</cStat><xMotivo>Documento "
                          "localizado</xMotivo><dhResp>2026-12-27T10:00:00-03:00</dhResp><ultNSU>000000000000003"
                          "</ultNSU><maxNSU>000000000000003</maxNSU><loteDistDFeInt>")
        + docs + QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
}

// Three kinds of document travel in one reply. A summary fills resDFe, an event summary fills
// resEvento, and a complete invoice is condensed into the same resDFe fields as a summary.
TEST(MensagensServicos, RespostaDeDistribuicaoDesempacotada)
{
    const QByteArray resNFe = QByteArrayLiteral(
        "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>"
        "35261211222333000181550010000001231000001236</chNFe><CNPJ>11222333000181</CNPJ><xNome>Padaria São João"
        "</xNome><IE>110042490114</IE><dhEmi>2026-12-20T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>150.50</vNF>"
        "<digVal>abc=</digVal><dhRecbto>2026-12-20T09:00:05-03:00</dhRecbto><nProt>135260000000001</nProt>"
        "<cSitNFe>3</cSitNFe></resNFe>");
    const QByteArray resEvento = QByteArrayLiteral(
        "<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>35</cOrgao><CPF>"
        "11144477735</CPF><chNFe>35261211222333000181550010000001231000001236</chNFe><dhEvento>"
        "2026-12-21T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
        "<xEvento>Cancelamento</xEvento><dhRecbto>2026-12-21T09:00:01-03:00</dhRecbto><nProt>135260000000002"
        "</nProt></resEvento>");
    QByteArray proc;
    {
        QFile arquivo(PastaReferencia() + QStringLiteral("samples/nfe/nfeProc_layout4_com_protNFe_prettyprinted.xml"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        // The protocol status of the sample is changed from authorised to cancelled, so that the
        // situation expected below can come only from this code. The replacement is literal: were
        // the sample to write the tag differently, nothing would change and the check for
        // snCancelado would fail.
        proc = arquivo.readAll().replace("<cStat>100</cStat>", "<cStat>101</cStat>");
    }
    RegistraConversoresFiscais(); // as the program does at start: the event codes of each kind
    // In the reply below the second document is a plain zlib stream. qCompress puts a four-byte
    // length in front of the stream, and mid(4) drops it, as no other zlib writer adds it.
    TRetDistDFeInt ret;
    // gzip and zlib are both accepted.
    ret.XmlRetorno
        = RespostaDistribuicao(DocZip(QStringLiteral("000000000000001"), "resNFe_v1.01.xsd", CompactaGzip(resNFe))
            + DocZip(QStringLiteral("000000000000002"), "resEvento_v1.01.xsd", qCompress(resEvento).mid(4))
            + DocZip(QStringLiteral("000000000000003"), "procNFe_v4.00.xsd", CompactaGzip(proc)));
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.cStat, 138);
    EXPECT_EQ(ret.maxNSU, QStringLiteral("000000000000003"));
    // The entries follow the order of the docZip elements, and the indexes below rely on it.
    ASSERT_EQ(ret.docZip.size(), 3U);

    const TdocZipCollectionItem& r = ret.docZip[0];
    EXPECT_EQ(r.schema, TSchemaDFe::schresNFe);
    EXPECT_EQ(r.resDFe.chDFe, QStringLiteral("35261211222333000181550010000001231000001236"));
    // The accents survive only if the unpacked bytes are taken as UTF-8.
    EXPECT_EQ(r.resDFe.xNome, QStringLiteral("Padaria São João"));
    EXPECT_EQ(r.resDFe.vNF, TCurrency(150.5));
    EXPECT_EQ(r.resDFe.tpNF, TnfTipoNFe::tnSaida);
    // The packed summary has no XML declaration; one is put in front of the text kept in the item.
    EXPECT_TRUE(r.XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe")));

    const TdocZipCollectionItem& e = ret.docZip[1];
    EXPECT_EQ(e.schema, TSchemaDFe::schresEvento);
    // The event carries a CPF in place of a CNPJ, and either one is stored in the same CNPJCPF
    // field.
    EXPECT_EQ(e.resEvento.CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(e.resEvento.tpEvento, TnfTpEvento::teCancelamento);
    EXPECT_EQ(e.resEvento.nSeqEvento, 1);
    // The event's own key belongs to resEvento. resDFe stays empty, so code that goes through
    // mixed items has to look at schema before choosing the part to read.
    EXPECT_TRUE(e.resDFe.chDFe.isEmpty());

    const TdocZipCollectionItem& p = ret.docZip[2];
    EXPECT_EQ(p.schema, TSchemaDFe::schprocNFe);
    EXPECT_EQ(p.resDFe.chDFe, QStringLiteral("43180906929383000163550010000000261000010301"));
    EXPECT_EQ(p.resDFe.nProt, QStringLiteral("143180006932433"));
    EXPECT_EQ(p.resDFe.cSitDFe, TSituacaoDFe::snCancelado);
    // The issuer's number comes out as the same digits that stand at positions 7 to 20 of the key
    // above.
    EXPECT_EQ(p.resDFe.CNPJCPF, QStringLiteral("06929383000163"));

    // A reply that found nothing has no loteDistDFeInt at all. That is a successful reading with
    // an empty list, not a failure.
    TRetDistDFeInt vazio;
    vazio.XmlRetorno = QStringLiteral("<retDistDFeInt versao=\"1.01\"><cStat>137</cStat></retDistDFeInt>");
    EXPECT_TRUE(vazio.LerXml());
    EXPECT_TRUE(vazio.docZip.empty());
}

// The bytes of a zip archive made by the zip tool holding one file with that content.
QByteArray ZipDaFerramenta(const QByteArray& conteudo)
{
    // The folder serves this call alone. The archive is returned as bytes in memory, so nothing
    // afterwards depends on the files.
    TPastaTesteTerminal pasta;
    QFile arquivo(pasta.Caminho() + QStringLiteral("/documento.xml"));
    // The ASSERT macros work only in functions returning void, so a failure in this helper is
    // recorded and the function carries on.
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
    // Closing flushes the content to disk; the external tool run next would otherwise find the
    // file empty or cut short.
    arquivo.close();
    // The tool runs inside the folder with bare file names, so the archive entry is documento.xml
    // with no directory in front.
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("zip"),
        { QStringLiteral("-q"), QStringLiteral("documento.zip"), QStringLiteral("documento.xml") }, pasta.Caminho());
    EXPECT_EQ(r.Codigo, 0) << r.Erros.constData();
    QFile zip(pasta.Caminho() + QStringLiteral("/documento.zip"));
    EXPECT_TRUE(zip.open(QIODevice::ReadOnly));
    return zip.readAll();
}

// A zip archive is the third packing accepted, next to gzip and zlib, and it falls under the same
// size limit.
TEST(MensagensServicos, DocZipEmZipLidoComLimite)
{
    const QByteArray resNFe = QByteArrayLiteral(
        "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>"
        "35261211222333000181550010000001231000001236</chNFe><CNPJ>11222333000181</CNPJ><xNome>Padaria"
        "</xNome><vNF>10.00</vNF><cSitNFe>1</cSitNFe></resNFe>");
    const QByteArray zip = ZipDaFerramenta(resNFe);
    // Checks the fixture itself: the signature proves that the reading below goes through the zip
    // path and not one of the other two.
    ASSERT_TRUE(zip.startsWith("PK"));
    TRetDistDFeInt ret;
    ret.XmlRetorno = RespostaDistribuicao(DocZip(QStringLiteral("7"), "resNFe_v1.01.xsd", zip));
    ASSERT_TRUE(ret.LerXml());
    ASSERT_EQ(ret.docZip.size(), 1U);
    EXPECT_EQ(ret.docZip[0].resDFe.chDFe, QStringLiteral("35261211222333000181550010000001231000001236"));
    EXPECT_EQ(ret.docZip[0].resDFe.vNF, TCurrency(10));

    // A zip that unpacks past the limit, and a damaged one, are refused.
    TRetDistDFeInt grande;
    // Eight MiB of spaces plus 17 bytes of tags make 8,388,625 bytes once unpacked, while the
    // archive itself stays small.
    grande.XmlRetorno = RespostaDistribuicao(DocZip(QStringLiteral("8"), "resNFe_v1.01.xsd",
        ZipDaFerramenta("<resNFe>" + QByteArray(8 * 1024 * 1024, ' ') + "</resNFe>")));
    // A document that cannot be unpacked makes LerXml throw instead of returning false, so callers
    // have to handle both ways of failing.
    EXPECT_TRUE(ErroDe([&] { grande.LerXml(); }).contains(QStringLiteral("excede o limite")));
    // Half of the archive is cut away, and with it the directory that a zip keeps at its end. The
    // wording of the error is left open here; only that there is one counts.
    TRetDistDFeInt danificado;
    danificado.XmlRetorno
        = RespostaDistribuicao(DocZip(QStringLiteral("9"), "resNFe_v1.01.xsd", zip.left(zip.size() / 2)));
    EXPECT_FALSE(ErroDe([&] { danificado.LerXml(); }).isEmpty());
}

// A transport document is condensed into the same TresDFe as an invoice, so its total has to find
// its way into vNF although the element has another name.
TEST(MensagensServicos, DocumentoDeTransporteInteiroPeloSeuTotalDePrestacao)
{
    // The protocol in this fixture has no key element, which leaves the Id attribute of infCte as
    // the only source of the key.
    const QByteArray cte = QByteArrayLiteral(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte versao=\"3.00\" "
        "Id=\"CTe35261211222333000181570010000000451000000451\"><ide><tpCTe>0</tpCTe><dhEmi>"
        "2026-12-20T08:00:00-03:00</dhEmi></ide><emit><CNPJ>11222333000181</CNPJ><IE>110042490114</IE><xNome>"
        "Transportes Rapidos</xNome></emit><vPrest><vTPrest>250.00</vTPrest></vPrest></infCte></CTe><protCTe "
        "versao=\"3.00\"><infProt><dhRecbto>2026-12-20T08:00:05-03:00</dhRecbto><nProt>135260000000045</nProt>"
        "<digVal>xyz=</digVal><cStat>100</cStat></infProt></protCTe></cteProc>");
    TRetDistDFeInt ret(QStringLiteral("CTe"));
    ret.XmlRetorno = RespostaDistribuicao(DocZip(QStringLiteral("5"), "procCTe_v3.00.xsd", CompactaGzip(cte)));
    ASSERT_TRUE(ret.LerXml());
    ASSERT_EQ(ret.docZip.size(), 1U);
    const TresDFe& r = ret.docZip[0].resDFe;
    EXPECT_EQ(ret.docZip[0].schema, TSchemaDFe::schprocCTe);
    // The key is the Id without its CTe prefix, 44 digits long.
    EXPECT_EQ(r.chDFe, QStringLiteral("35261211222333000181570010000000451000000451"));
    EXPECT_EQ(r.xNome, QStringLiteral("Transportes Rapidos"));
    // The 250.00 comes from vTPrest, the total of the service: a transport document has no vNF
    // element of its own.
    EXPECT_EQ(r.vNF, TCurrency(250));
    EXPECT_EQ(r.nProt, QStringLiteral("135260000000045"));
    // The status 100 in the protocol gives the authorised situation, just as 101 gave the
    // cancelled one for the invoice.
    EXPECT_EQ(r.cSitDFe, TSituacaoDFe::snAutorizado);
    EXPECT_TRUE(r.dhEmi.isValid());
}

TEST(MensagensServicos, DocZipGrandeOuInvalidoRecusado)
{
    // A few kilobytes that unpack into 8 MiB: refused above the limit.
    const QByteArray bomba = CompactaGzip("<resNFe>" + QByteArray(8 * 1024 * 1024, ' ') + "</resNFe>");
    // Makes sure the packed size is small, so that the refusal below can come only from the size
    // after unpacking. A check on the received length would let this document through.
    ASSERT_LT(bomba.size(), 64 * 1024);
    TRetDistDFeInt ret;
    ret.XmlRetorno = RespostaDistribuicao(DocZip(QStringLiteral("1"), "resNFe_v1.01.xsd", bomba));
    EXPECT_TRUE(ErroDe([&] { ret.LerXml(); }).contains(QStringLiteral("excede o limite")));
    // With the limit raised to 16 MiB the same text is accepted. This shows that the limit alone
    // caused the refusal, and that the object can be used again after the exception.
    ret.LimiteDescompactado = 16 * 1024 * 1024;
    EXPECT_NO_THROW(ret.LerXml());

    // Two different failures: the asterisks are not base64 at all, while the second text decodes
    // properly but its bytes are in none of the accepted formats.
    for (const QString& conteudo : { QStringLiteral("<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">***</docZip>"),
             DocZip(QStringLiteral("1"), "resNFe_v1.01.xsd", QByteArrayLiteral("não compactado")) }) {
        TRetDistDFeInt invalido;
        invalido.XmlRetorno = RespostaDistribuicao(conteudo);
        EXPECT_FALSE(ErroDe([&] { invalido.LerXml(); }).isEmpty());
    }
}

// A distribution event of the NF-e as the service packs it: infEvento with its detEvento, and the
// answer group named `retorno`.
QByteArray ProcEvento(const QByteArray& tpEvento, const QByteArray& detEvento, const QByteArray& retorno)
{
    // One key serves the event, its answer and the Id, so the three agree. The Id is ID, the six
    // digits of the kind, the 44 of the key and 01 for the sequence, which matches the nSeqEvento
    // of 1.
    const QByteArray chave = "35261211222333000181550010000001231000001236";
    // detEvento is pasted in as it comes and has to be well formed. retorno is a bare element
    // name, used for both the opening and the closing tag.
    return "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\">"
           "<infEvento Id=\"ID"
        + tpEvento + chave + "01\"><cOrgao>91</cOrgao><tpAmb>1</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>" + chave
        + "</chNFe><dhEvento>2026-12-22T08:00:00-03:00</dhEvento><tpEvento>" + tpEvento
        + "</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>" + detEvento + "</infEvento></evento><"
        + retorno + " versao=\"1.00\"><infEvento Id=\"ID891260000000077\"><tpAmb>1</tpAmb><verAplic>AN_1.0"
        + "</verAplic><cOrgao>91</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
        + "<chNFe>" + chave + "</chNFe><tpEvento>" + tpEvento
        + "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-22T08:00:02-03:00</dhRegEvento><nProt>"
        + "891260000000077</nProt></infEvento></" + retorno + "></procEventoNFe>";
}

// Two events with unlike details pass through one reply file. The parts that belong to the other
// kind have to stay empty, and the answer has to be found under either of its two group names.
TEST(MensagensServicos, EventosDeCTeEDeAverbacaoLidosCampoACampoDoArquivo)
{
    const QByteArray cte = ProcEvento("610600",
        "<detEvento versao=\"1.00\"><descEvento>CT-e Autorizado</descEvento><cOrgaoAutor>35</cOrgaoAutor><tpAutor>5"
        "</tpAutor><verAplic>SP-CTe-4.0</verAplic><CTe><chCTe>35261299888777000166570010000004521000004529"
        "</chCTe><modal>02</modal><dhEmi>2026-12-21T14:30:00-03:00</dhEmi><nProt>135260000004529</nProt><dhRecbto>"
        "2026-12-21T14:30:09-03:00</dhRecbto></CTe><emit><CNPJ>99888777000166</CNPJ><IE>110042490114</IE><xNome>"
        "Transportes Ágeis &amp; Cia</xNome></emit></detEvento>",
        "retEvento");
    // This group declares the namespace itself because it is first validated alone, as the root of
    // a file. The declaration is taken out again once the group goes inside an event that already
    // has it.
    const QByteArray averbacao = QByteArrayLiteral(
        "<detEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><descEvento>Averbação para "
        "Exportação</descEvento><tpAutor>6</tpAutor><verAplic>RFB-1.0</verAplic><itensAverbados><dhEmbarque>"
        "2026-12-23T10:00:00-03:00</dhEmbarque><dhAverbacao>2026-12-24T11:15:00-03:00</dhAverbacao><nDue>"
        "26BR0000012345</nDue><nItem>1</nItem><nItemDue>3</nItemDue><qItem>10.5000</qItem><motAlteracao>1"
        "</motAlteracao></itensAverbados><itensAverbados><dhEmbarque>2026-12-23T10:00:00-03:00</dhEmbarque>"
        "<dhAverbacao>2026-12-26T09:00:00-03:00</dhAverbacao><nDue>26BR0000012345</nDue><nItem>2</nItem><nItemDue>"
        "4</nItemDue><qItem>7.2500</qItem></itensAverbados></detEvento>");
    // The export registration's details are those of the official layout. Its schema names a
    // quantity type that its basic types lack: given here as the basic 11.4 decimal, signed.
    QTemporaryDir pasta;
    GravaTexto(pasta.filePath(QStringLiteral("detEvento.xml")), QString::fromUtf8(averbacao));
    // The wrapper has the same target namespace as the official schema, as xs:include demands, and
    // so the added type is found under the name the official schema uses. Its pattern asks for
    // exactly four decimals when there is a fraction, hence 10.5000 and 7.2500 in the fixture.
    GravaTexto(pasta.filePath(QStringLiteral("averbacao.xsd")),
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                       "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" elementFormDefault=\"qualified\">"
                       "<xs:include schemaLocation=\"")
            + Schema(QStringLiteral("e790700_v1.00.xsd"))
            + QStringLiteral("\"/><xs:simpleType name=\"TDec_1104Neg\"><xs:restriction base=\"xs:string\"><xs:pattern "
                             "value=\"-?(0|0\\.[0-9]{4}|[1-9]{1}[0-9]{0,10}(\\.[0-9]{4})?)\"/></xs:restriction>"
                             "</xs:simpleType></xs:schema>"));
    // xmllint ends with code 0 only when the document is valid. Asserting it keeps the reading
    // below from being tested against a fixture that the layout would not allow.
    const TResultadoFerramenta schema = RodaFerramenta(QStringLiteral("xmllint"),
        { QStringLiteral("--noout"), QStringLiteral("--schema"), pasta.filePath(QStringLiteral("averbacao.xsd")),
            pasta.filePath(QStringLiteral("detEvento.xml")) });
    ASSERT_EQ(schema.Codigo, 0) << schema.Erros.constData();

    RegistraConversoresFiscais();
    // The second answers in the NF-e's own answer group.
    GravaTexto(pasta.filePath(QStringLiteral("resposta.xml")),
        RespostaDistribuicao(DocZip(QStringLiteral("000000000000007"), "procEventoNFe_v1.00.xsd", CompactaGzip(cte))
            + DocZip(QStringLiteral("000000000000008"), "procEventoNFe_v1.00.xsd",
                CompactaGzip(ProcEvento("790700",
                    QByteArray(averbacao).replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", ""),
                    "retEventoNFe")))));
    TRetDistDFeInt ret;
    ASSERT_TRUE(ret.LerXMLFromFile(pasta.filePath(QStringLiteral("resposta.xml"))));
    // The reply keeps its text as received, with no declaration put in front, unlike the XML of an
    // unpacked item.
    EXPECT_TRUE(ret.XML.startsWith("<retDistDFeInt"));
    ASSERT_EQ(ret.docZip.size(), 2U);

    // The references taken from here on point into ret, so it must not be read again while they
    // are in use.
    const TprocEvento& c = ret.docZip[0].procEvento;
    EXPECT_EQ(ret.docZip[0].schema, TSchemaDFe::schprocEventoNFe);
    EXPECT_EQ(c.tpEvento, TnfTpEvento::teRegistroCTe);
    EXPECT_EQ(c.detEvento.descEvento, QStringLiteral("CT-e Autorizado"));
    EXPECT_EQ(c.detEvento.tpAutor, 5);
    EXPECT_EQ(c.detEvento.verAplic, QStringLiteral("SP-CTe-4.0"));
    EXPECT_EQ(c.detEvento.CTe.chCTe, QStringLiteral("35261299888777000166570010000004521000004529"));
    // The code 02 is the air mode.
    EXPECT_EQ(c.detEvento.CTe.modal, TpcteModal::mdAereo);
    EXPECT_EQ(c.detEvento.CTe.dhEmi, QDateTime(QDate(2026, 12, 21), QTime(14, 30)));
    EXPECT_EQ(c.detEvento.CTe.nProt, QStringLiteral("135260000004529"));
    EXPECT_EQ(c.detEvento.CTe.dhRecbto, QDateTime(QDate(2026, 12, 21), QTime(14, 30, 9)));
    EXPECT_EQ(c.detEvento.Emit.CNPJ, QStringLiteral("99888777000166"));
    EXPECT_EQ(c.detEvento.Emit.IE, QStringLiteral("110042490114"));
    // The entity is decoded once, so the name holds a plain ampersand.
    EXPECT_EQ(c.detEvento.Emit.xNome, QStringLiteral("Transportes Ágeis & Cia"));
    EXPECT_TRUE(c.detEvento.itensAverbados.empty());
    EXPECT_EQ(c.RetinfEvento.cStat, 135);
    // Two protocol numbers travel in this event: the one of the transport document, kept in
    // detEvento.CTe, and this one, of the event's own registration. Mixing up the two infEvento
    // groups would show here.
    EXPECT_EQ(c.RetinfEvento.nProt, QStringLiteral("891260000000077"));

    const TprocEvento& a = ret.docZip[1].procEvento;
    EXPECT_EQ(a.tpEvento, TnfTpEvento::teAverbacaoExportacao);
    EXPECT_TRUE(a.detEvento.CTe.chCTe.isEmpty());
    ASSERT_EQ(a.detEvento.itensAverbados.size(), 2U);
    const TDetEventoItemAverbado& i1 = a.detEvento.itensAverbados[0];
    EXPECT_EQ(i1.dhEmbarque, QDateTime(QDate(2026, 12, 23), QTime(10, 0)));
    EXPECT_EQ(i1.dhAverbacao, QDateTime(QDate(2026, 12, 24), QTime(11, 15)));
    EXPECT_EQ(i1.nDue, QStringLiteral("26BR0000012345"));
    EXPECT_EQ(i1.nItem, 1);
    EXPECT_EQ(i1.nItemDue, 3);
    // The trailing zeros of 10.5000 are of no account, since the comparison is between amounts and
    // not texts.
    EXPECT_EQ(i1.qItem, TCurrency(10.5));
    EXPECT_EQ(i1.motAlteracao, 1);
    const TDetEventoItemAverbado& i2 = a.detEvento.itensAverbados[1];
    EXPECT_EQ(i2.nItem, 2);
    EXPECT_EQ(i2.qItem, TCurrency(7.25));
    // The second item has no motAlteracao. It reads as 0 and doesn't inherit the 1 of the item
    // before it.
    EXPECT_EQ(i2.motAlteracao, 0);
    // Read from the NF-e's own answer group when retEvento is absent.
    EXPECT_EQ(a.RetinfEvento.cStat, 135);
    EXPECT_EQ(a.RetinfEvento.dhRegEvento, QDateTime(QDate(2026, 12, 22), QTime(8, 0, 2)));

    // A missing file gives false rather than an exception. This stays last because it reads into
    // ret again, which the references above point into.
    EXPECT_FALSE(ret.LerXMLFromFile(pasta.filePath(QStringLiteral("ausente.xml"))));
}

} // namespace
