// The clock of the documents on the demo home, for each rule of Norva.ini [NFC] FusoHorario: the
// store's state (the demo's), a fixed offset and the machine's own zone. The sale is issued at
// 01:30 UTC of 22/12/2026, 22:30 of 21/12 in Porto Alegre: on line, off line (with its contingency
// time and the QR code's day), its printed DANFCe and the printed cancellation with the event's
// registration; every time sent, printed or shown is that instant in the rule's zone, whatever the
// process's zone. CTest runs these cases again with the process's zone set to UTC and to Tokyo.

#include "core/ParametrosSistema.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "platform/os/TIniFile.h"
#include "printing/TDMImpressao.h"
#include "sales/ConfiguracaoNorvaIni.h"
#include "sales/TfmExc.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/sales/EmissaoDemoTeste.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace {

const QDateTime kVenda(QDate(2026, 12, 22), QTime(1, 30), Qt::UTC);

class FusoDemo : public EmissaoDemoTeste, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        EmissaoDemoTeste::SetUp();
        // The rule read from Norva.ini as the start-up reads it.
        GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("NFC"), QStringLiteral("FusoHorario"),
            QString::fromLatin1(GetParam()));
        TIniFile ini(home.Caminho() + QStringLiteral("Norva.ini"));
        (void)LeNorvaIni(ini, *ParametrosSistema.NF_Config);
        DMNfce->CarregaConfigNFC();
        relogio.Define(kVenda.toLocalTime());
        // A zone given to the process is the one its clock runs in.
        const char* tz = std::getenv("TZ");
        if (tz && QTimeZone(tz).isValid()) {
            ASSERT_EQ(kVenda.toLocalTime().offsetFromUtc(), QTimeZone(tz).offsetFromUtc(kVenda)) << tz;
        }
    }

    // The instant in the rule's zone: the state's (RS) in the time-zone database, the fixed offset,
    // or the process's own zone.
    static QDateTime NoFusoDaRegra(const QDateTime& instante)
    {
        const QString regra = QString::fromLatin1(GetParam());
        if (regra == QLatin1String("UF"))
            return instante.toTimeZone(QTimeZone("America/Sao_Paulo"));
        if (regra.startsWith(u'-') || regra.startsWith(u'+'))
            return instante.toOffsetFromUtc(
                QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00") + regra, Qt::ISODate).offsetFromUtc());
        return instante.toLocalTime();
    }
    static QString Offset(const QDateTime& momento)
    {
        const int minutos = std::abs(momento.offsetFromUtc()) / 60;
        return QStringLiteral("%1%2:%3")
            .arg(QLatin1Char(momento.offsetFromUtc() < 0 ? '-' : '+'))
            .arg(minutos / 60, 2, 10, QChar(u'0'))
            .arg(minutos % 60, 2, 10, QChar(u'0'));
    }

    // A date-time of an XML text (the first element `tag`): written in the rule's zone, with its
    // offset, at most five minutes after the sale's instant (the test clock moves with the waits).
    static ::testing::AssertionResult NoFusoDaVenda(const QString& xml, const QString& tag)
    {
        const QString texto = xml.section(QLatin1Char('<') + tag + QLatin1Char('>'), 1, 1)
                                  .section(QStringLiteral("</") + tag + QLatin1Char('>'), 0, 0);
        const QDateTime lido = QDateTime::fromString(texto, Qt::ISODate);
        const QString esperado = Offset(NoFusoDaRegra(kVenda));
        if (!lido.isValid() || !texto.endsWith(esperado) || kVenda.secsTo(lido) < 0 || kVenda.secsTo(lido) > 300)
            return ::testing::AssertionFailure()
                << tag.toStdString() << " \"" << texto.toStdString() << "\", expected the instant "
                << kVenda.toString(Qt::ISODate).toStdString() << " with " << esperado.toStdString();
        return ::testing::AssertionSuccess();
    }

    // Every dd/mm/yyyy hh:nn:ss of a print: near the wall time of one of the instants in the
    // rule's zone (within five minutes), and the first instant's printed.
    static ::testing::AssertionResult HorariosNoFuso(const QString& texto, const QList<QDateTime>& instantes)
    {
        static const QRegularExpression re(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
        const auto perto = [](const QDateTime& impresso, const QDateTime& instante) {
            const QDateTime parede = NoFusoDaRegra(instante);
            const qint64 s = QDateTime(parede.date(), parede.time(), Qt::UTC).secsTo(impresso);
            return s >= -300 && s <= 300;
        };
        bool primeiro = false;
        QStringList lidos;
        for (const QRegularExpressionMatch& m : re.globalMatch(texto)) {
            const QDateTime lido = QDateTime::fromString(m.captured(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            const QDateTime parede(lido.date(), lido.time(), Qt::UTC);
            lidos << m.captured();
            primeiro = primeiro || perto(parede, instantes.first());
            if (std::none_of(instantes.begin(), instantes.end(),
                    [&](const QDateTime& instante) { return perto(parede, instante); }))
                return ::testing::AssertionFailure()
                    << "printed " << m.captured().toStdString() << ", expected near "
                    << NoFusoDaRegra(instantes.first()).toString().toStdString() << "\n"
                    << texto.toStdString();
        }
        if (!primeiro)
            return ::testing::AssertionFailure()
                << "no time near " << NoFusoDaRegra(instantes.first()).toString().toStdString() << " in "
                << lidos.join(u' ').toStdString() << "\n"
                << texto.toStdString();
        return ::testing::AssertionSuccess();
    }

    // What the demo's receipt printer (a file of the home) printed since `antes` bytes.
    QString Impresso(qsizetype antes) const
    {
        return TDecodificadorEscPos(home.LeArquivo("impressora.prn").mid(antes)).Textos().join(u'\n');
    }
    // The component's document printed as the printing window's full DANFCe prints it.
    QString ImprimeDanfe()
    {
        const qsizetype antes = home.LeArquivo("impressora.prn").size();
        DMNfce->ImprimeDanfe(65);
        return Impresso(antes);
    }
};

// On line: the document sent, its DANFCe (the emission; the authorisation, which the authority
// stamps with its real clock, in the same zone) and the cancellation receipt, whose document
// emission, event and registration are one clock; the event sent carries the same zone.
TEST_P(FusoDemo, OnLineSaleItsDanfceAndItsCancellation)
{
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1) << Mensagens().join(" / ").toStdString();
    ASSERT_EQ(docs[0].Status, "C") << Mensagens().join(" / ").toStdString();
    EXPECT_TRUE(NoFusoDaVenda(docs[0].Xml, QStringLiteral("dhEmi")));
    EXPECT_TRUE(ValidaSchema(docs[0].Xml, "procNFe_v4.00.xsd"));
    EXPECT_TRUE(HorariosNoFuso(ImprimeDanfe(), { kVenda, QDateTime::currentDateTimeUtc() }));

    // The authority registers the cancellation a minute later and writes it with its own offset.
    TCenarioSefaz cenario;
    cenario.dhRegEvento = kVenda.addSecs(60).toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate);
    sefaz->DefineCenario(cenario);
    RespostaPergunta = IDYES;
    operador.DefineRegra([](const TPedidoOperador& p) {
        if (p.Janela == QLatin1String("TfmAutoriza"))
            return TRespostaOperador { mrOk, QStringLiteral("2\n4321") };
        return TRespostaOperador { p.Janela == QLatin1String("MensagemBox") ? mrYes : mrOk, {} };
    });
    const qsizetype antes = home.LeArquivo("impressora.prn").size();
    ASSERT_TRUE(DMVendas->AbreNotaExclusao(cupom));
    TfmExc fm;
    fm.tmIniciaTimer();
    fm.btCancelamentoClick();
    ASSERT_EQ(fm.result(), QDialog::Accepted) << Mensagens().join(" / ").toStdString();
    const QString cancelamento = Impresso(antes);
    ASSERT_TRUE(cancelamento.contains("Registro:")) << cancelamento.toStdString();
    EXPECT_TRUE(HorariosNoFuso(cancelamento, { kVenda, QDateTime::currentDateTimeUtc() }));
    QString evento;
    for (const TRequisicaoSefaz& r : sefaz->Recebidas())
        if (r.Servico == QLatin1String("NFeRecepcaoEvento4"))
            evento = r.Mensagem;
    EXPECT_TRUE(NoFusoDaVenda(evento, QStringLiteral("dhEvento")));
}

// Off line: the emission and the contingency entry in the rule's zone, the QR code's day is the
// emission's, and the DANFCe prints that time.
TEST_P(FusoDemo, OffLineSaleAndItsDanfce)
{
    ParaSefaz();
    Acoes = { Tecla(Qt::Key_F11) };
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 2) << Mensagens().join(" / ").toStdString();
    const QString& xml = docs[1].Xml;
    EXPECT_TRUE(xml.contains("<tpEmis>9</tpEmis>"));
    EXPECT_TRUE(NoFusoDaVenda(xml, QStringLiteral("dhEmi")));
    EXPECT_TRUE(NoFusoDaVenda(xml, QStringLiteral("dhCont")));
    EXPECT_TRUE(ValidaSchema(xml.mid(xml.indexOf("<NFe")), "nfe_v4.00.xsd"));
    EXPECT_TRUE(AssinaturaConfere(xml));
    const QString dia = NoFusoDaRegra(kVenda).toString(QStringLiteral("dd"));
    EXPECT_TRUE(xml.contains(docs[1].Chave + QStringLiteral("|2|2|") + dia + u'|')) << xml.toStdString();
    EXPECT_TRUE(HorariosNoFuso(ImprimeDanfe(), { kVenda }));
}

INSTANTIATE_TEST_SUITE_P(Regras, FusoDemo, ::testing::Values("UF", "-03:00", "Sistema"),
    [](const ::testing::TestParamInfo<const char*>& regra) {
        return std::string(regra.param[0] == '-' ? "Manual" : regra.param);
    });

} // namespace
