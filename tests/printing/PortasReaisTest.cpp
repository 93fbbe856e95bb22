// The printer's bytes reaching real ports: a file, a loopback TCP listener and a serial port on
// a pseudo-terminal pair made by socat. A sample receipt is left in the artifacts folder.

#include "platform/os/ConfigInstalacao.h"
#include "printing/TVEZuPosPrinter.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/printing/TRespondedorEscPos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString UrlQrCode
    = QStringLiteral("https://www.fazenda.pr.gov.br/nfce/qrcode?p=41261212345678000195650010000012341000012345|2|2|1|"
                     "3A5F9C0B7D21E4F6A8B0C2D4E6F8A1B3C5D7E9F0");

QStringList Recibo()
{
    return {
        "</zera><ce><n>NORVA MERCADO LTDA</n></ce>",
        "<ce>Rua das Flores, 123 - Curitiba/PR</ce>",
        "<ce>CNPJ: 12.345.678/0001-95</ce>",
        "</linha_simples>",
        "<c>Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica</c>",
        "# Código        Descrição         Qtde Un    Total",
        "1 7891234567895 Café torrado 500g  1 UN    12,90",
        "2 7890000000017 Pão de açúcar      2 UN     9,00",
        "</linha_simples>",
        "<ad><n>TOTAL R$ 21,90</n></ad>",
        "<ce>Consulte pela Chave de Acesso em</ce>",
        "<ce>www.fazenda.pr.gov.br/nfce/consulta</ce>",
        "</ce><qrcode>" + UrlQrCode + "</qrcode>",
        "</ae><ean13>7891234567895</ean13>",
        "</corte_total>",
    };
}

// socat joining two pseudo-terminals: the program's "COMn" and the printer's end.
class TParSerial {
public:
    explicit TParSerial(const QString& pasta)
        : programa(pasta + "com7")
        , impressora(pasta + "impressora")
    {
        socat_.start("socat", { "pty,raw,echo=0,link=" + programa, "pty,raw,echo=0,link=" + impressora });
        QElapsedTimer tempo;
        tempo.start();
        while (!(QFileInfo::exists(programa) && QFileInfo::exists(impressora)) && tempo.elapsed() < 3000)
            QThread::msleep(10);
    }
    ~TParSerial()
    {
        socat_.terminate();
        if (!socat_.waitForFinished(2000))
            socat_.kill();
        socat_.waitForFinished(1000);
    }
    bool Pronto() const { return QFileInfo::exists(programa) && QFileInfo::exists(impressora); }
    const QString programa;
    const QString impressora;

private:
    QProcess socat_;
};

} // namespace

TEST(PortasReais, ArquivoRecebeOReciboDeAmostra)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    const QString arquivo = PastaArtefatos() + "receipt-sample.bin";
    QFile::remove(arquivo);

    TVEZuPosPrinter impressora;
    impressora.SetModelo(ppEscPosEpson);
    impressora.SetPorta(arquivo);
    impressora.LinhasEntreCupons = 3;
    impressora.Ativar();
    impressora.Buffer.AddStrings(Recibo());
    impressora.Imprimir(QString());
    impressora.Desativar();

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TDecodificadorEscPos d(f.readAll());
    EXPECT_TRUE(d.Desconhecidos.isEmpty()) << d.Desconhecidos.join(", ").toStdString();
    const QStringList textos = d.Textos();
    ASSERT_GE(textos.size(), 12);
    EXPECT_EQ(textos[0], "               NORVA MERCADO LTDA               ");
    EXPECT_TRUE(d.Linhas[0].Negrito == false); // the bold was switched off inside the line
    EXPECT_EQ(textos[1].trimmed(), "Rua das Flores, 123 - Curitiba/PR");
    EXPECT_EQ(textos[3], QString(48, '-'));
    EXPECT_EQ(textos[4], QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"));
    EXPECT_EQ(textos[6], QStringLiteral("1 7891234567895 Café torrado 500g  1 UN    12,90"));
    EXPECT_EQ(textos[7], QStringLiteral("2 7890000000017 Pão de açúcar      2 UN     9,00"));
    EXPECT_EQ(textos[9], QString(34, ' ') + "TOTAL R$ 21,90");
    EXPECT_EQ(d.DoTipo("qr_dados").first().Dados, UrlQrCode.toLatin1());
    EXPECT_EQ(d.DoTipo("barras").first().Parametros, QList<int> { 67 }); // EAN-13
    EXPECT_EQ(d.DoTipo("barras").first().Dados, QByteArray("789123456789"));
    EXPECT_EQ(d.DoTipo("corte_total").size(), 1);
    EXPECT_EQ(d.Roteiro.last(), "corte_total");
    EXPECT_EQ(d.DoTipo("pagina_codigo").first().Parametros, QList<int> { 2 });
}

TEST(PortasReais, ArquivoRecebeEmAcrescimo)
{
    TPastaTesteTerminal home;
    TVEZuPosPrinter impressora;
    impressora.SetModelo(ppEscPosEpson);
    impressora.SetPorta("C:\\Norva\\saida.prn"); // a Windows path: under the home folder
    impressora.Ativar();
    impressora.Imprimir("um");
    impressora.Desativar();
    impressora.Ativar();
    impressora.Imprimir("dois");
    impressora.Desativar();
    EXPECT_EQ(home.LeArquivo("Norva/saida.prn"), Hex("1B 32 1B 74 02") + "um" + Hex("1B 32 1B 74 02") + "dois");
}

TEST(PortasReais, TcpNoLoopback)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TRespondedorEscPos servidor;
    servidor.Responde(Hex("10 04 01"), Hex("12")); // drawer open
    servidor.Responde(Hex("10 04 02"), Hex("12"));
    servidor.Responde(Hex("10 04 04"), Hex("12"));
    servidor.Responde(Hex("1D 49 42"), QByteArray("_EPSON\0", 7));
    servidor.Responde(Hex("1D 49 41"), QByteArray("_1.0\0", 5));
    servidor.Responde(Hex("1D 49 43"), QByteArray("_TM-T20\0", 8));
    servidor.Responde(Hex("1D 49 44"), QByteArray("_X1\0", 4));
    servidor.Responde(Hex("1D 49 32"), Hex("02"));

    TVEZuPosPrinter impressora;
    impressora.SetModelo(ppEscPosEpson);
    impressora.SetPorta(QStringLiteral("127.0.0.1:%1").arg(servidor.Porta()));
    impressora.Ativar();
    impressora.Imprimir("<n>Ola</n>", true);
    const TVEZuPosStatus status = impressora.LerStatusImpressora();
    impressora.Desativar();
    EXPECT_TRUE(status == TVEZuPosStatus({ stGavetaAberta }));
    const QByteArray recebido = servidor.Recebido(21);
    EXPECT_TRUE(recebido.startsWith(Hex("1B 32 1B 74 02 1B 21 08") + "Ola" + Hex("1B 21 00 0A")))
        << recebido.toHex(' ').toStdString();
    EXPECT_TRUE(recebido.contains(Hex("10 04 01 10 04 02 10 04 04")));
}

TEST(PortasReais, SerialNumPseudoTerminal)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TParSerial par(home.Caminho());
    ASSERT_TRUE(par.Pronto()) << "socat did not make the pseudo-terminals";
    GravaValorInstalacao("PORTAS", "COM7", par.programa);
    TRespondedorEscPos impressora(par.impressora);
    impressora.Responde(Hex("10 04 01"), Hex("16"));

    TVEZuPosPrinter componente;
    componente.SetModelo(ppEscPosEpson);
    componente.SetPorta("COM7");
    componente.Ativar();
    componente.Imprimir(QStringLiteral("Cupom nº 12"), true);
    componente.AbrirGaveta();
    QByteArray resposta = componente.TxRx(Hex("10 04 01"), 1, 2000, false);
    componente.Desativar();
    EXPECT_EQ(resposta, Hex("16"));
    const QByteArray esperado = Hex("1B 32 1B 74 02") + "Cupom n\xA7 12\n" + Hex("1B 70 00 32 C8 10 04 01");
    EXPECT_EQ(impressora.Recebido(esperado.size()), esperado);
}
