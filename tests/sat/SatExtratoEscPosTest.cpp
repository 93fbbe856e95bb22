// The CF-e extract through the real printer component to ESC/POS bytes, read back with the test
// decoder: the SAT's sample sale and its cancellation at 48 and 42 columns against reviewed text,
// the QR payload, the key barcode in one part or two, the state's app message, the summary, the
// plain MF-e text and the errors.

#include "sat/TVEZuSATExtratoESCPOS.h"

#include "core/TextoImpressao.h"
#include "printing/TVEZuPosPrinter.h"
#include "sat/EVEZuSATErro.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TVEZuSAT.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/fakes/escpos/TagsNosDados.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/sat/CFeTeste.h"
#include "tests/sat/SatTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Texto(const QByteArray& bytes)
{
    return TDecodificadorEscPos(bytes).Textos().join(u'\n') + u'\n';
}

// The digits a barcode carries: CODE128 subset C sends them two by two as one byte each.
QString DigitosBarras(const QByteArray& dados)
{
    if (!dados.startsWith("{C"))
        return QString::fromLatin1(dados);
    QString digitos;
    for (qsizetype i = 2; i < dados.size(); ++i)
        digitos += QStringLiteral("%1").arg(static_cast<quint8>(dados[i]), 2, 10, QLatin1Char('0'));
    return digitos;
}

class SatExtratoEscPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        sat.CFe.SetXMLString(AmostraCFe(kVendaAutorizada));
        sat.CFeCanc.SetXMLString(AmostraCFe(kCancelamento));
        sat.SetExtrato(&extrato);
        extrato.PosPrinter = &teste.impressora;
        extrato.Sistema = QStringLiteral("NorvaNFC");
        extrato.Site = QStringLiteral("www.norva.com.br");
        extrato.ImprimeLogoLateral = false;
        extrato.ImprimeQRCodeLateral = false;
    }
    QByteArray Imprime(const std::function<void()>& impressao, int colunas = 48)
    {
        teste.impressora.ColunasFonteNormal = colunas;
        const qsizetype antes = teste.Escrito().size();
        impressao();
        return teste.Escrito().mid(antes);
    }
    void ConfereTexto(const QString& nome, const QByteArray& bytes)
    {
        QFile bin(PastaArtefatos() + nome + QStringLiteral(".bin"));
        if (bin.open(QIODevice::WriteOnly))
            bin.write(bytes);
        const QString texto = Texto(bytes);
        QFile golden(PastaFonte() + QStringLiteral("tests/sat/extrato/") + nome + QStringLiteral(".txt"));
        if (qEnvironmentVariableIsSet("NORVA_GRAVA_TEXTOS") && golden.open(QIODevice::WriteOnly))
            golden.write(texto.toUtf8());
        golden.close();
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(QString::fromUtf8(golden.readAll()), texto);
    }
    // The QR payload a CF-e gives, from its own fields.
    static QString QrDoCFe(const TCFe& cfe)
    {
        return cfe.infCFe.ID + u'|' + cfe.ide.dEmi().date().toString("yyyyMMdd") + cfe.ide.hEmi().toString("HHmmss")
            + u'|' + cfe.Total.vCFe.Texto(2) + u'|' + cfe.Dest.CNPJCPF.trimmed() + u'|' + cfe.ide.assinaturaQRCODE;
    }

    TImpressoraTeste teste;
    TVEZuSAT sat;
    TVEZuSATExtratoESCPOS extrato;
};

TEST_F(SatExtratoEscPos, TheSaleAndItsCancellationMatchTheReviewedText)
{
    for (const int colunas : { 48, 42 }) {
        SCOPED_TRACE(colunas);
        const QByteArray venda = Imprime([&] { sat.ImprimirExtrato(); }, colunas);
        ConfereTexto(QStringLiteral("extrato-venda-%1").arg(colunas), venda);
        const TDecodificadorEscPos leitura(venda);
        const auto qr = leitura.DoTipo(QStringLiteral("qr_dados"));
        ASSERT_EQ(qr.size(), 1);
        EXPECT_EQ(QString::fromUtf8(qr[0].Dados), QrDoCFe(sat.CFe));
        EXPECT_FALSE(leitura.DoTipo(QStringLiteral("corte_total")).isEmpty()
            && leitura.DoTipo(QStringLiteral("corte_parcial")).isEmpty());

        const QByteArray canc = Imprime([&] { sat.ImprimirExtratoCancelamento(); }, colunas);
        ConfereTexto(QStringLiteral("extrato-cancelamento-%1").arg(colunas), canc);
        const auto qrs = TDecodificadorEscPos(canc).DoTipo(QStringLiteral("qr_dados"));
        ASSERT_EQ(qrs.size(), 2);
        EXPECT_TRUE(QString::fromUtf8(qrs[1].Dados).startsWith(sat.CFeCanc.infCFe.ID + u'|'));
    }
}

TEST_F(SatExtratoEscPos, TheKeyBarcodeIsOnePartWhenItFitsElseTwo)
{
    const QString chave = sat.CFe.infCFe.ID;
    struct TCaso {
        int Colunas;
        TAutoSimNao Modo;
        QStringList Partes;
    };
    for (const TCaso& caso : { TCaso { 48, TAutoSimNao::rAuto, { chave } },
             TCaso { 42, TAutoSimNao::rAuto, { chave.left(22), chave.mid(22) } },
             TCaso { 42, TAutoSimNao::rSim, { chave } },
             TCaso { 48, TAutoSimNao::rNao, { chave.left(22), chave.mid(22) } } }) {
        SCOPED_TRACE(caso.Colunas);
        extrato.ImprimeChaveEmUmaLinha = caso.Modo;
        QStringList partes;
        for (const auto& e : TDecodificadorEscPos(Imprime([&] { sat.ImprimirExtrato(); }, caso.Colunas))
                                 .DoTipo(QStringLiteral("barras")))
            partes << DigitosBarras(e.Dados);
        EXPECT_EQ(partes, caso.Partes);
    }
    // The cancellation's key is one barcode whenever the printer has CODE128 C.
    extrato.ImprimeChaveEmUmaLinha = TAutoSimNao::rAuto;
    const auto barras = TDecodificadorEscPos(Imprime([&] { sat.ImprimirExtratoCancelamento(); }, 42))
                            .DoTipo(QStringLiteral("barras"));
    ASSERT_EQ(barras.size(), 3);
    EXPECT_EQ(DigitosBarras(barras[2].Dados), sat.CFeCanc.infCFe.ID);
}

TEST_F(SatExtratoEscPos, TheAppMessageOfTheStateTheSummaryAndTheMFeText)
{
    sat.CFe.ide.cUF = 23;
    const QString outro = Texto(Imprime([&] { sat.ImprimirExtratoResumido(); }));
    EXPECT_TRUE(outro.contains("Sua Nota Tem Valor"));
    EXPECT_FALSE(outro.contains("*Valor aproximado dos tributos do item"));
    EXPECT_EQ(extrato.LayOut(), TVEZuSATExtratoLayOut::lResumido);
    // Once filled, the message stays as it is.
    sat.CFe.ide.cUF = 35;
    EXPECT_TRUE(Texto(Imprime([&] { sat.ImprimirExtrato(); })).contains("Sua Nota Tem Valor"));
    extrato.MsgAppQRCode.clear();
    EXPECT_TRUE(Texto(Imprime([&] { sat.ImprimirExtrato(); })).contains("De olho na nota"));

    const QString mfe = extrato.GerarImpressaoFiscalMFe();
    EXPECT_FALSE(mfe.contains(u'<'));
    EXPECT_TRUE(mfe.contains("EXTRATO No."));
    EXPECT_TRUE(extrato.ImprimeQRCode);
    EXPECT_EQ(teste.impressora.Buffer.Count(), 0);
    sat.CFe.infCFe.ID.clear();
    EXPECT_EQ(ErroSat([&] { extrato.GerarImpressaoFiscalMFe(); }), "Nenhum CFe carregado na memória");
}

TEST_F(SatExtratoEscPos, TheQRContentAndTheErrors)
{
    EXPECT_EQ(TVEZuSATExtratoESCPOS::CalcularConteudoQRCode(
                  "3521", "", "SIG", 10.5, QDateTime(QDate(2026, 12, 21), QTime(10, 5, 7))),
        "3521|20261221100507|10.50||SIG");
    TVEZuSATExtratoESCPOS solto;
    EXPECT_EQ(ErroSat([&] { solto.ImprimirExtrato(); }), "Componente VEZuSAT não atribuído");
    EXPECT_THROW(solto.ImprimirExtrato(&sat.CFe), std::runtime_error);
}

} // namespace

namespace {

// The sample CF-e with `dado` in every text the extract prints: the issuer and its address, the
// consumer, the delivery address, the items, the tax authority's and the contributor's
// observations and the signature the QR code carries; the cancellation's signature too.
void PoeDado(TVEZuSAT& sat, const QString& dado)
{
    TCFe& cfe = sat.CFe;
    cfe.Emit.xNome = cfe.Emit.xFant = cfe.Emit.IE = cfe.Emit.IM = dado;
    TCFe::TenderEmit& e = cfe.Emit.EnderEmit;
    e.xLgr = e.nro = e.xCpl = e.xBairro = e.xMun = dado;
    cfe.Dest.xNome = dado;
    TCFe::TEntrega& entrega = cfe.Entrega;
    entrega.xLgr = entrega.nro = entrega.xCpl = entrega.xBairro = entrega.xMun = entrega.UF = dado;
    for (int i = 0; i < cfe.Det.Count(); ++i)
        cfe.Det[i].Prod.xProd = cfe.Det[i].Prod.cProd = cfe.Det[i].Prod.uCom = dado;
    TCFe::TobsFiscoCollectionItem& obs = cfe.obsFisco.New();
    obs.xCampo = obs.xTexto = dado;
    cfe.InfAdic.infCpl = dado;
    cfe.ide.assinaturaQRCODE = sat.CFeCanc.ide.assinaturaQRCODE = dado;
}

TEST_F(SatExtratoEscPos, EachLayoutPrintsTheDataAsText)
{
    const auto layout = [this](const std::function<void()>& impressao, bool lateral) {
        return [this, impressao, lateral](const QString& dado) {
            sat.CFe.SetXMLString(AmostraCFe(kVendaAutorizada));
            sat.CFeCanc.SetXMLString(AmostraCFe(kCancelamento));
            PoeDado(sat, dado);
            extrato.ImprimeLogoLateral = extrato.ImprimeQRCodeLateral = lateral;
            return Imprime(impressao);
        };
    };
    ConfereTagsNosDados("complete", layout([this] { sat.ImprimirExtrato(); }, false));
    ConfereTagsNosDados("complete, logo and QR code at the side", layout([this] { sat.ImprimirExtrato(); }, true));
    ConfereTagsNosDados("summary", layout([this] { sat.ImprimirExtratoResumido(); }, false));
    ConfereTagsNosDados("cancellation", layout([this] { sat.ImprimirExtratoCancelamento(); }, false));
    ConfereTagsNosDados(
        "cancellation, QR codes at the side", layout([this] { sat.ImprimirExtratoCancelamento(); }, true));
    // The plain text of the MF-e keeps the data's "<" as text and drops only the layout's tags.
    for (const QString& dado : TagsHostis()) {
        SCOPED_TRACE(dado.toStdString());
        PoeDado(sat, dado);
        const QString mfe = extrato.GerarImpressaoFiscalMFe();
        EXPECT_TRUE(mfe.contains(dado.left(16))) << mfe.toStdString();
        EXPECT_FALSE(mfe.contains(MenorDadoImpressao));
    }
}

} // namespace
