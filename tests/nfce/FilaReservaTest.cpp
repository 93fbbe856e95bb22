// Two senders over one pending list (the terminal's pending window and the sender program, or two
// sender programs): each claims a sale before sending it, so each document reaches the authority
// once; a claim left by a sender that died is taken over once it is older than the bound.

#include "tests/nfce/FilaNfcTeste.h"

#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TWebServicesConf.h"

#include <QTimer>

namespace {

class FilaReserva : public TFilaNfcTeste {
protected:
    // A second sender over the same databases: another fiscal module whose component also sends to
    // the fake authority.
    void SetUp() override
    {
        TFilaNfcTeste::SetUp();
        outro = std::make_unique<TDMFiscal>();
        outro->IniciaConexao(xml, banco);
        AmbienteSefazTeste::ConfiguraComponente(outro->AcNFC(), sefaz.TabelaServicos());
        DMFiscal = fiscal.get();
    }
    void TearDown() override
    {
        outro.reset();
        TFilaNfcTeste::TearDown();
    }

    // The sale with its on-line document left to be sent.
    void Pendente(int cupom)
    {
        Venda(cupom);
        Grava(cupom, 1, Documento(cupom, false), "F");
    }
    // The authorisation requests the authority received for each document key.
    QMap<QString, int> EnviosPorChave() const
    {
        QMap<QString, int> envios;
        for (const TRequisicaoSefaz& r : sefaz.Recebidas()) {
            if (r.Servico != QLatin1String("NFeAutorizacao4"))
                continue;
            const qsizetype p = r.Mensagem.indexOf(QStringLiteral("Id=\"NFe"));
            envios[r.Mensagem.mid(p + 7, 44)] += 1;
        }
        return envios;
    }

    std::unique_ptr<TDMFiscal> outro;
};

TEST_F(FilaReserva, DoisEnviadoresMandamCadaDocumentoUmaVez)
{
    for (int cupom = 301; cupom <= 303; ++cupom)
        Pendente(cupom);
    // The authority answers late: while the first sender waits for its first sending, the second
    // runs a whole pass over the same list.
    // (The first sender's wait stands still while the second runs inside it: no time-out meanwhile.)
    TCenarioSefaz lento;
    lento.AtrasoMs = 400;
    sefaz.DefineCenario(lento);
    for (TDMFiscal* enviador : { fiscal.get(), outro.get() })
        enviador->AcNFC().Configuracoes().WebServices().SetTimeOut(60000);
    bool rodou = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (rodou || EnviosPorChave().isEmpty())
            return;
        rodou = true;
        EXPECT_EQ(outro->EnviaNotasPendentes(0, QDateTime(), false), 0);
    });
    vigia.start(20);
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    vigia.stop();
    ASSERT_TRUE(rodou) << "the second sender never ran beside the first";

    const QMap<QString, int> envios = EnviosPorChave();
    EXPECT_EQ(envios.size(), 3) << "each sale's document sent";
    for (auto i = envios.cbegin(); i != envios.cend(); ++i)
        EXPECT_EQ(i.value(), 1) << "key " << i.key().toStdString() << " sent " << i.value() << " times";
    for (int cupom = 301; cupom <= 303; ++cupom) {
        EXPECT_EQ(Letras(cupom), (QMap<int, QString> { { 1, "B" }, { 9, "C" } })) << cupom;
        EXPECT_TRUE(Coluna(cupom, 1, "envio_dono").isNull()) << "the claim given back";
    }
}

TEST_F(FilaReserva, ReservaDeQuemMorreuETomadaDepoisDoPrazo)
{
    Pendente(311);
    const auto reservaHa = [&](int segundos) {
        xml->Execute("update nfe_documento set envio_dono = 'outro-caixa:4242:1', envio_inicio = :d "
                     "where cod_vnd_nota = 311",
            { "d" }, { relogio.Agora().addSecs(-segundos) });
    };
    // A claim within the bound belongs to a sender still at work: the sale is left to it.
    reservaHa(TDMFiscal::PrazoReservaEnvio - 5);
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_TRUE(EnviosPorChave().isEmpty());
    EXPECT_EQ(Letras(311), (QMap<int, QString> { { 1, "F" } }));
    EXPECT_EQ(Coluna(311, 1, "envio_dono").toString(), "outro-caixa:4242:1");

    // Older than the bound: the sender died; the sale is taken over and sent once.
    reservaHa(TDMFiscal::PrazoReservaEnvio + 5);
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_EQ(EnviosPorChave().size(), 1);
    EXPECT_EQ(Letras(311), (QMap<int, QString> { { 1, "B" }, { 9, "C" } }));
    EXPECT_TRUE(Coluna(311, 1, "envio_dono").isNull());
}

} // namespace
