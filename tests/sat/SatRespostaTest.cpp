// SAT answer lines taken apart, the operational status filled from its answer, and the documents
// of the sale and cancellation answers.
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATResposta.h"
#include "sat/TVEZuSATStatus.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// One answer line and what each accessor must give for it. The field campos counts empty fields
// too, so "abc|x||" has 4.
struct CasoLinha {
    const char* linha;
    int sessao, codigo, erro;
    const char* mensagem;
    int sefaz;
    const char* mensagemSefaz;
    int campos;
};

// The message sits in field 3 only when field 2 is a four-digit error code; otherwise it is field
// 2 and the SEFAZ fields move one place to the left. For "5|07000|123|Cancelado|0|" the message is
// "123", "Cancelado" is read as SEFAZ code 0 and "0" becomes the SEFAZ message. Text that is not a
// number gives 0, and spaces around a field are dropped, as " 12 " and " Rejeicao " show. With
// five fields an empty message stays empty, while with four or fewer the whole line takes its
// place.
TEST(SatResposta, TakesTheFieldsOfAnAnswerLineApart)
{
    const CasoLinha casos[] = {
        { "123456|06000|0000|Emitido com sucesso|100|Autorizado|QkFTRTY0", 123456, 6000, 0, "Emitido com sucesso", 100,
            "Autorizado", 7 },
        { "sem barras", 0, 0, 0, "sem barras", 0, "", 1 },
        // three digits are not an error code: the message is field 2
        { "5|07000|123|Cancelado|0|", 5, 7000, 0, "123", 0, "0", 6 },
        { "5|08000|1234|Falha| 12 | Rejeicao |x", 5, 8000, 1234, "Falha", 12, "Rejeicao", 7 },
        // too short for a message: the whole line
        { "5|06001|1234|Sem dados", 5, 6001, 1234, "5|06001|1234|Sem dados", 0, "", 4 },
        { "abc|x||", 0, 0, 0, "abc|x||", 0, "", 4 },
        { "77|10000|||", 77, 10000, 0, "", 0, "", 5 },
    };
    for (const CasoLinha& c : casos) {
        TVEZuSATResposta r;
        r.SetRetornoStr(QString::fromUtf8(c.linha));
        // Names the failing line in the test output, as all rows share the same checks.
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(r.numeroSessao(), c.sessao);
        EXPECT_EQ(r.codigoDeRetorno(), c.codigo);
        EXPECT_EQ(r.codigoDeErro(), c.erro);
        EXPECT_EQ(r.mensagemRetorno(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.codigoSEFAZ(), c.sefaz);
        EXPECT_EQ(r.mensagemSEFAZ(), QString::fromUtf8(c.mensagemSefaz));
        EXPECT_EQ(r.RetornoLst().size(), c.campos);
        EXPECT_EQ(r.RetornoStr(), QString::fromUtf8(c.linha));
    }
}

// Builds the fields of a status answer: 22 fixed ones, the optional final list, four dates and the
// state, so 28 with the list and 27 without it. The serial number is at index 5. The list sits at
// index 22, so its presence moves the dates and the state one place to the right.
QStringList LinhaStatus(bool comListaFinal, const QString& estado)
{
    QStringList campos { "1", "10000", "", "Resposta com Sucesso", "", "900004019", "ipfix", "10.0.0.9",
        "00:11:22:33:44:55", "255.255.255.0", "10.0.0.1", "8.8.8.8", "8.8.4.4", "conectado", "MEDIO", "2 GB", "100 MB",
        "20240315103000", "01.00.00", "0.07", "000123", "000001" };
    if (comListaFinal)
        campos << "000123";
    campos << "20240315102000"
           << "20240314090000"
           << "20220101000000"
           << "20990230000000" << estado;
    return campos;
}

TEST(SatStatus, FillsTheStatusFrom27Or28Fields)
{
    // Both lengths must fill the same members: a reader with fixed indexes would take the first
    // date for the final list in the 27-field answer.
    for (bool comListaFinal : { false, true }) {
        SCOPED_TRACE(comListaFinal);
        const QStringList campos = LinhaStatus(comListaFinal, "2");
        EXPECT_EQ(campos.size(), comListaFinal ? 28 : 27);
        TVEZuSATStatus s;
        TVEZuSATRede rede;
        s.Preenche(campos, rede);
        EXPECT_EQ(s.NSERIE, "900004019");
        // The answer has "ipfix" and "conectado" in lower case, so these checks also cover
        // matching without regard to case.
        EXPECT_EQ(rede.tipoLan, TVEZuSATModoIP::IPFIX);
        EXPECT_EQ(rede.lanIP, "10.0.0.9");
        EXPECT_EQ(rede.lanDNS2, "8.8.4.4");
        EXPECT_EQ(s.LAN_MAC, "00:11:22:33:44:55");
        EXPECT_EQ(s.STATUS_LAN, TVEZuSATStatusLan::lanCONECTADO);
        EXPECT_EQ(s.NIVEL_BATERIA, TVEZuSATNivelBateria::batMEDIO);
        EXPECT_EQ(s.DH_ATUAL, QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        EXPECT_EQ(s.VER_LAYOUT, "0.07");
        // Without the list the member must be empty and not hold the date that follows.
        EXPECT_EQ(s.LISTA_FINAL, comListaFinal ? "000123" : "");
        EXPECT_EQ(s.DH_CFe, QDateTime(QDate(2024, 3, 15), QTime(10, 20)));
        EXPECT_EQ(s.DH_ULTIMA, QDateTime(QDate(2024, 3, 14), QTime(9, 0)));
        EXPECT_EQ(s.CERT_EMISSAO, QDateTime(QDate(2022, 1, 1), QTime(0, 0)));
        EXPECT_FALSE(s.CERT_VENCIMENTO.isValid()); // 30 February
        // The state came as the number "2"; the next test gives it as text.
        EXPECT_EQ(s.ESTADO_OPERACAO, TVEZuSATEstadoOperacao::opBLOQUEIO_CONTRIBUINTE);
    }
}

TEST(SatStatus, ReadsStateTextsWithoutRegardToCase)
{
    TVEZuSATStatus s;
    TVEZuSATRede rede;
    // The state is accepted as its name too, here in lower case.
    s.Preenche(LinhaStatus(true, "bloqueio_sefaz"), rede);
    EXPECT_EQ(s.ESTADO_OPERACAO, TVEZuSATEstadoOperacao::opBLOQUEIO_SEFAZ);
    bool ok = true;
    // An unknown text still returns a value, batALTO, so a caller has to look at ok to tell it
    // from a real "ALTO".
    EXPECT_EQ(TVEZuSATStatus::StrToNivelBateria(ok, "nada"), TVEZuSATNivelBateria::batALTO);
    EXPECT_FALSE(ok);
    // ok is false from the call before, so the check after this one proves that a known text sets
    // it back to true.
    EXPECT_EQ(TVEZuSATStatus::StrToStatusLan(ok, "nao_conectado"), TVEZuSATStatusLan::lanNAO_CONECTADO);
    EXPECT_TRUE(ok);
    EXPECT_EQ(
        TVEZuSATStatus::EstadoOperacaoToStr(TVEZuSATEstadoOperacao::opBLOQUEIO_DESATIVACAO), "BLOQUEIO_DESATIVACAO");
}

TEST(SatDecodificacao, LoadsTheSaleAndTheCancellationOfTheirAnswers)
{
    const QByteArray venda = AmostraCFe(kVendaAutorizada);
    const QByteArray canc = AmostraCFe(kCancelamento);
    ASSERT_FALSE(venda.isEmpty());
    ASSERT_FALSE(canc.isEmpty());
    TVEZuSAT sat;
    // The document travels in base64, whose alphabet has no "|", so it stays one field, here index
    // 6.
    sat.Resposta.SetRetornoStr("1|06000|0000|Emitido com sucesso|0||" + QString::fromLatin1(venda.toBase64()));
    sat.DecodificaRetorno6000();
    EXPECT_EQ(sat.CFe.infCFe.ID, "35210814200166000166599000238700000482452078");
    EXPECT_TRUE(sat.CFe.XMLOriginal().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    sat.Resposta.SetRetornoStr("1|07000|0000|Cancelado|0||" + QString::fromLatin1(canc.toBase64()));
    sat.DecodificaRetorno7000();
    EXPECT_EQ(sat.CFeCanc.infCFe.ID.size(), 44);
    EXPECT_EQ(sat.CFeCanc.XMLOriginal(), canc); // no declaration added

    // Six fields end at index 5, so there is no document field and the decoding raises instead of
    // loading an empty document.
    sat.Resposta.SetRetornoStr("1|06000|0000|Emitido|0|");
    EXPECT_THROW(sat.DecodificaRetorno6000(), std::out_of_range);
}

TEST(SatDocumentos, BuildsTheCancellationOfTheSaleAndItsFolders)
{
    TVEZuSAT sat;
    sat.CFe.SetXMLString(AmostraCFe(kVendaAutorizada));
    sat.CFe2CFeCanc();
    // The reference to the cancelled sale carries the "CFe" prefix, which the sale's own ID lacks.
    // The cancellation's ID stays empty.
    EXPECT_EQ(sat.CFeCanc.infCFe.chCanc, "CFe35210814200166000166599000238700000482452078");
    EXPECT_TRUE(sat.CFeCanc.infCFe.ID.isEmpty());
    EXPECT_EQ(sat.CFeCanc.ide.CNPJ, "16716114000172");
    EXPECT_EQ(sat.CFeCanc.infCFe.dEmi(), sat.CFe.ide.dEmi());

    QTemporaryDir pasta;
    auto& arq = sat.ConfigArquivos;
    // The doubled slash at the end must come out as a single one in the paths below.
    arq.SetPastaCFeVenda(pasta.path() + "/Vendas//");
    arq.SepararPorModelo = true;
    arq.SepararPorAno = true;
    arq.SetSepararPorMes(true);
    // With no name given, the file is called "AD" plus the sale's ID. The folders nest as model,
    // year and month: CFe/2021/08.
    EXPECT_EQ(sat.CalcCFeNomeArq(arq.PastaCFeVenda(), QString(), QString(), ".xml"),
        pasta.path() + "/Vendas/CFe/2021/08/AD35210814200166000166599000238700000482452078.xml");
    // Without a year folder the month folder carries the year itself: 202403 instead of 2024/03.
    // The empty path given to CalcPath resolves to the sales folder set above.
    arq.SepararPorAno = false;
    arq.SepararPorModelo = false;
    EXPECT_EQ(
        arq.CalcPath(QString(), QString(), QDateTime(QDate(2024, 3, 15), QTime())), pasta.path() + "/Vendas/202403/");
    arq.SetSepararPorMes(false);
    // Separation by day switches separation by month back on, though it was just turned off.
    arq.SetSepararPorDia(true);
    EXPECT_TRUE(arq.SepararPorMes());
    // The cancellation has no ID yet, so its name is "ADC" plus the key of the sale. Only the last
    // path section is compared, which leaves the date folders out.
    EXPECT_EQ(sat.CalcCFeCancNomeArq(pasta.path(), QString(), QString(), ".xml").section('/', -1),
        "ADC35210814200166000166599000238700000482452078.xml");
}

} // namespace
