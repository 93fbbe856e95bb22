// The fake tax authority as the demo home runs it: its services table gives the NFC-e of the
// store's state the addresses that state prints (those of the table the program ships), and its
// log file gains one line per request (service, key, answer codes) without losing the lines of
// earlier runs.

#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TNFeStatusServico.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QFile>

using namespace AmbienteSefazTeste;

namespace {

QString Valor(const QStringList& tabela, const QString& secao, const QString& chave)
{
    // Set again at each line that opens a section, so a key of the same name in another section is
    // passed over.
    bool naSecao = false;
    for (const QString& linha : tabela) {
        if (linha.startsWith(QLatin1Char('[')))
            naSecao = linha == QLatin1Char('[') + secao + QLatin1Char(']');
        else if (naSecao && linha.startsWith(chave + QLatin1Char('=')))
            return linha.mid(chave.size() + 1);
    }
    // A missing section or key gives an empty text, which makes the comparison with a printed
    // address fail instead of passing unnoticed.
    return QString();
}

} // namespace

// Each row names a state and an environment, H or P, and the two consumer addresses expected in
// that section. RS has the same pair in both environments, so both of its sections are looked up.
TEST(SefazDemo, TabelaDaUfComOsEnderecosImpressosDaUf)
{
    TServidorSefazTeste sefaz;
    struct TCaso {
        const char* uf;
        const char* ambiente;
        const char* qrCode;
        const char* consulta;
    };
    for (const TCaso& c : {
             TCaso { "RS", "H", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx", "www.sefaz.rs.gov.br/nfce/consulta" },
             TCaso { "RS", "P", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx", "www.sefaz.rs.gov.br/nfce/consulta" },
             TCaso { "SC", "H", "https://hom.sat.sef.sc.gov.br/nfce/consulta",
                 "https://hom.sat.sef.sc.gov.br/nfce/consulta" },
             TCaso { "SP", "H", "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode",
                 "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica" },
         }) {
        const QStringList tabela = sefaz.TabelaServicos(QString::fromLatin1(c.uf));
        // Gives names such as NFCe_RS_H, the form of the table's section headers without the
        // brackets.
        const QString secao = QStringLiteral("NFCe_%1_%2").arg(QLatin1String(c.uf), QLatin1String(c.ambiente));
        EXPECT_EQ(Valor(tabela, secao, QStringLiteral("URL-QRCode")), QString::fromLatin1(c.qrCode)) << c.uf;
        EXPECT_EQ(Valor(tabela, secao, QStringLiteral("URL-ConsultaNFCe")), QString::fromLatin1(c.consulta)) << c.uf;
        // The services themselves are the fake's.
        EXPECT_EQ(Valor(tabela, secao, QStringLiteral("NfeAutorizacao_4.00")),
            sefaz.EnderecoServico(QStringLiteral("NFeAutorizacao4")));
    }
}

TEST(SefazDemo, LogDeCadaRequisicaoAcrescentado)
{
    // Declared first and so destroyed last: the folder holds the log, and the server that writes
    // to it goes before it.
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    const QString log = home.Caminho() + QStringLiteral("sefaz-teste.log");
    // Stands for an earlier run. It must be written before the server exists, so that a server
    // that emptied the file on starting would lose this line and fail the test.
    home.EscreveArquivo(QStringLiteral("sefaz-teste.log"), "SEFAZ de teste em https://localhost:1 (anterior)\n");
    TOpcoesServidorSefaz opcoes;
    opcoes.ArquivoLog = log;
    // The options are passed on construction, so the log's path has to be set before this line.
    TServidorSefazTeste sefaz(opcoes);
    TVEZuNFe componente;
    ConfiguraComponente(componente, sefaz.TabelaServicos());

    ASSERT_TRUE(componente.WebServices().StatusServico().Executar());
    NotaFiscal& nota = componente.NotasFiscais().Add();
    // The content has to be in place before Assinar, because the signature covers it, and sending
    // comes after both.
    nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
    nota.Assinar();
    ASSERT_TRUE(componente.WebServices().Envia(QStringLiteral("1")));
    const QString chave = nota.NumID();

    QFile arquivo(log);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The last line ends with a line break too, and the empty piece behind it is skipped. Three
    // lines remain: the earlier one and one for each of the two requests.
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.at(0).endsWith(QStringLiteral("(anterior)")));
    EXPECT_TRUE(linhas.at(1).contains(QStringLiteral("NFeStatusServico4"))) << linhas.at(1).toStdString();
    EXPECT_TRUE(linhas.at(1).contains(QStringLiteral("cStat 107"))) << linhas.at(1).toStdString();
    EXPECT_TRUE(linhas.at(2).contains(QStringLiteral("NFeAutorizacao4"))) << linhas.at(2).toStdString();
    EXPECT_TRUE(linhas.at(2).contains(chave)) << linhas.at(2).toStdString();
    // Sending a batch logs two codes: 104 for the batch and, after the slash, 100 for the document
    // in it.
    EXPECT_TRUE(linhas.at(2).contains(QStringLiteral("cStat 104/100"))) << linhas.at(2).toStdString();
}
