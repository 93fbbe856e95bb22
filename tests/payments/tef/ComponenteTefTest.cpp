// The TEF component and the file exchange of its interfaces, against the fake TEF manager of the
// folder C:\Client and a fiscal printer played by the test: its settings and checks, a card paid
// and its receipt printed and confirmed, the manager that does not answer, the backup copies, and
// the retries that are bounded and told to the operator.

#include "tests/fakes/tef/TAmbienteTef.h"

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDClass.h"
#include "payments/tef/TVEZuTEFDCliSiTef.h"
#include "platform/os/PastaTerminal.h"

#include <QDir>
#include <QFile>

namespace {

class ComponenteTef : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        tef = std::make_unique<TVEZuTEFD>();
        tef->OnExibeMsg = [this](TVEZuTEFDOperacaoMensagem operacao, const QString& mensagem, int& resultado) {
            mensagens << NomeOperacaoMensagem(operacao) + ": " + mensagem;
            resultado = operacao == opmYesNo ? respostaSimNao : 1;
        };
        tef->OnAguardaResp = [](const QString&, int, bool&) {};
        tef->OnComandaECF = [this](TVEZuTEFDOperacaoECF operacao, TVEZuTEFDResp*, int& retorno) {
            comandos << NomeOperacaoECF(operacao);
            switch (operacao) {
            case opeSubTotalizaCupom:
                estado = "P";
                break;
            case opeFechaCupom:
            case opeFechaGerencial:
            case opeFechaVinculado:
            case opeCancelaCupom:
                estado = "L";
                break;
            case opeAbreGerencial:
                estado = "G";
                break;
            default:
                break;
            }
            retorno = 1;
        };
        tef->OnComandaECFPagamento = [this](const QString& indice, double valor, int& retorno) {
            comandos << QStringLiteral("Pagamento %1 %2").arg(indice).arg(valor);
            subtotal -= valor;
            retorno = 1;
        };
        tef->OnComandaECFAbreVinculado = [this](const QString&, const QString& indice, double valor, int& retorno) {
            comandos << QStringLiteral("AbreVinculado %1 %2").arg(indice).arg(valor);
            estado = "C";
            retorno = 1;
        };
        tef->OnComandaECFImprimeVia = [this](TVEZuTEFDTipoRelatorio, int via, const QStringList& linhas, int& retorno) {
            comandos << QStringLiteral("Via %1: %2").arg(via).arg(linhas.value(0));
            retorno = 1;
        };
        tef->OnInfoECF = [this](TVEZuTEFDInfoECF operacao, QString& retorno) {
            retorno = operacao == ineEstadoECF ? estado
                : operacao == ineSubTotal      ? QString::number(subtotal, 'f', 2).replace('.', ',')
                                               : QStringLiteral("0");
        };
        TVEZuTEFDClass& dial = *tef->Interface(gpTefDial);
        dial.SetArqTmp("C:\\Client\\Req\\IntPos.tmp");
        dial.SetArqReq("C:\\Client\\Req\\IntPos.001");
        dial.SetArqSTS("C:\\Client\\Resp\\IntPos.sts");
        dial.SetArqResp("C:\\Client\\Resp\\IntPos.001");
        dial.AutoAtivarGP = false;
        // As the data module has it: the receipt is finished by the caller.
        tef->SetAutoFinalizarCupom(false);
    }
    void TearDown() override
    {
        tef.reset();
        TAmbienteTef::TearDown();
    }
    TVEZuTEFDClass& Dial() { return *tef->Interface(gpTefDial); }
    QStringList Backups() const { return QDir(home.Caminho() + "TEF").entryList(QDir::Files, QDir::Name); }
    template <typename F> QString Erro(F&& passo)
    {
        try {
            passo();
        } catch (const EVEZuTEFErro& erro) {
            return erro.Mensagem();
        }
        return QString();
    }

    std::unique_ptr<TVEZuTEFD> tef;
    QStringList mensagens;
    QStringList comandos;
    QString estado = QStringLiteral("V");
    double subtotal = 50;
    int respostaSimNao = 7;
};

TEST_F(ComponenteTef, InicializarExigeOsEventosEOAguardaSoParaOPinpad)
{
    const auto semEvento = tef->OnAguardaResp;
    tef->OnAguardaResp = nullptr;
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpCliSiTef); }), "Evento \"OnAguardaResp\" não programado");
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpTefDial); }), "");
    EXPECT_TRUE(tef->Inicializado(gpTefDial));
    EXPECT_TRUE(Dial().Habilitado);
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ATV" }));
    EXPECT_TRUE(QDir(home.Caminho() + "TEF").exists()) << "the backup folder is made";
    tef->OnAguardaResp = semEvento;
    tef->OnInfoECF = nullptr;
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpTefDial); }), "Evento \"OnInfoECF\" não programado");
}

TEST_F(ComponenteTef, LimitesDosAjustes)
{
    EXPECT_EQ(Erro([this] { tef->SetEsperaSleep(9); }), "Valor mínimo de EsperaSleep deve ser: 10");
    EXPECT_EQ(Erro([this] { tef->SetEsperaSleep(501); }), "Valor máximo de EsperaSleep deve ser: 500");
    tef->SetEsperaSleep(10);
    tef->SetEsperaSleep(500);
    EXPECT_EQ(tef->EsperaSleep(), 500);
    tef->SetNumeroMaximoCartoes(-3);
    EXPECT_EQ(tef->NumeroMaximoCartoes(), 0);
    EXPECT_EQ(tef->PathBackup(), PastaTerminal() + "TEF");
    tef->SetPathBackup("C:\\TEF\\BKP\\");
    EXPECT_EQ(tef->PathBackup(), "C:\\TEF\\BKP");
    EXPECT_EQ(tef->PastaBackup(), home.Caminho() + "TEF/BKP");
    tef->SetNumVias(1);
    EXPECT_EQ(Dial().NumVias(), 1);
    EXPECT_EQ(tef->GPAtual(), gpPayGo);
    tef->SetGPAtual(gpNenhum);
    EXPECT_EQ(tef->TEF().Tipo(), gpPayGo) << "gpNenhum keeps the current interface";
    EXPECT_EQ(tef->QuantidadeInterfaces(), 22);
    tef->RespostasPendentes().Add(std::make_unique<TVEZuTEFDResp>());
    EXPECT_EQ(Erro([this] { tef->SetMultiplosCartoes(true); }),
        "Existem Respostas Pendentes. Não é possível alterar \"MultiplosCartoes\"");
}

TEST_F(ComponenteTef, EstadoDaImpressoraFiscal)
{
    estado = "v";
    EXPECT_EQ(tef->EstadoECF(), QChar('V'));
    estado = "X";
    EXPECT_TRUE(
        Erro([this] { tef->EstadoECF(); }).startsWith("Retorno de \"OnInfoEcf( ineEstadoECF, Retorno )\" deve ser:"));
    // A printer that answers nothing is asked a few times, then the operator is told.
    int perguntas = 0;
    tef->OnInfoECF = [&perguntas](TVEZuTEFDInfoECF, QString& retorno) {
        ++perguntas;
        retorno.clear();
    };
    EXPECT_EQ(Erro([this] { tef->EstadoECF(); }), "Impressora não responde.");
    EXPECT_EQ(perguntas, TVEZuTEFD::MaximoTentativas);
    EXPECT_EQ(mensagens, QStringList({ "opmOK: Impressora não responde." }));
    subtotal = 0;
    tef->OnInfoECF = [](TVEZuTEFDInfoECF, QString& retorno) { retorno = "abc"; };
    EXPECT_EQ(Erro([this] { tef->InfoECFAsDouble(ineSubTotal); }),
        "Erro na conversão do Valor Retornado de: OnInfoECF( ineSubTotal)");
    EXPECT_DOUBLE_EQ(tef->InfoECFAsDouble(ineTotalAPagar, 0), 0);
}

TEST_F(ComponenteTef, CartaoPagoNoGerenciadorImprimeEConfirma)
{
    tef->Inicializar(gpTefDial);
    ASSERT_TRUE(tef->CRT(50, "01", "4512"));
    ASSERT_EQ(tef->RespostasPendentes().Count(), 1);
    const TVEZuTEFDResp& pendente = *tef->RespostasPendentes().Item(0);
    EXPECT_EQ(pendente.NSU, "001001");
    EXPECT_EQ(pendente.Rede, "VISA");
    EXPECT_EQ(pendente.IndiceFPG_ECF(), "01");
    EXPECT_EQ(Backups(), QStringList({ "VEZu_TefDial_001.tef" }));
    EXPECT_EQ(QFile::permissions(home.Caminho() + "TEF/VEZu_TefDial_001.tef") & 0x0077, 0);
    const auto crt = gerenciador->Requisicoes().at(2);
    EXPECT_EQ(crt.Comando, "CRT");
    EXPECT_EQ(crt.Campos.value("002-000"), "4512");
    EXPECT_EQ(crt.Campos.value("003-000"), "5000");

    tef->ImprimirTransacoesPendentes();
    EXPECT_EQ(comandos,
        QStringList({ "opeSubTotalizaCupom", "Pagamento 01 50", "opeFechaCupom", "AbreVinculado 01 50",
            "Via 1: COMPROVANTE 001001 LINHA 1", "opePulaLinhas", "Via 2: COMPROVANTE 001001 LINHA 1",
            "opeFechaVinculado" }));
    EXPECT_TRUE(mensagens.contains("opmDestaqueVia: Destaque a 1ª Via"));
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001001" }));
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
}

TEST_F(ComponenteTef, GerenciadorQueNaoRespondeEsgotaOTempo)
{
    // A folder no manager watches.
    Dial().SetArqReq("C:\\Parado\\Req\\IntPos.001");
    Dial().SetArqTmp("C:\\Parado\\Req\\IntPos.tmp");
    Dial().SetArqSTS("C:\\Parado\\Resp\\IntPos.sts");
    QDir().mkpath(home.Caminho() + "Parado/Req");
    const QDateTime inicio = Agora();
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpTefDial); }), "O gerenciador padrão TefDial não está ativo !");
    EXPECT_NEAR(inicio.secsTo(Agora()), 7, 1);
    EXPECT_FALSE(Dial().Inicializado());
}

TEST_F(ComponenteTef, CopiasDeSegurancaContamAPartirDeUm)
{
    QDir().mkpath(home.Caminho() + "TEF");
    home.EscreveArquivo("TEF/VEZu_CliSiTef_001.tef", "000-000 = CRT\r\n");
    tef->SetGPAtual(gpCliSiTef);
    QString nome;
    tef->TEFCliSiTef().CopiarResposta(nome);
    EXPECT_EQ(nome, home.Caminho() + "TEF/VEZu_CliSiTef_002.tef");
}

TEST_F(ComponenteTef, ConfirmacaoQueNaoPassaETentadaPoucasVezesEAvisada)
{
    tef->Inicializar(gpTefDial);
    ASSERT_TRUE(tef->CRT(50, "01", "4512"));
    gerenciador->IgnoraConfirmacoes(100);
    tef->ConfirmarTransacoesPendentes(true);
    EXPECT_EQ(mensagens.last(),
        "opmOK: Não foi possível confirmar a transação TEF.\r\nEla será resolvida no próximo início.\r\nNSU: 001001");
    EXPECT_TRUE(gerenciador->Confirmadas().isEmpty());
    // The backup stays for the next start.
    EXPECT_EQ(Backups(), QStringList({ "VEZu_TefDial_001.tef" }));
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
}

TEST_F(ComponenteTef, PendenteQueNaoSeDesfazFicaParaOProximoInicio)
{
    tef->Inicializar(gpTefDial);
    ASSERT_TRUE(tef->CRT(50, "01", "4512"));
    tef->RespostasPendentes().Clear();
    gerenciador->IgnoraConfirmacoes(100);
    Dial().CancelarTransacoesPendentesClass();
    EXPECT_EQ(mensagens.last(),
        "opmOK: Não foi possível desfazer 1 transação(ões) TEF pendente(s).\r\nElas serão desfeitas no próximo "
        "início.");
    EXPECT_EQ(Backups(), QStringList({ "VEZu_TefDial_001.tef" }));

    // With the manager back, the next start undoes it.
    gerenciador->IgnoraConfirmacoes(0);
    mensagens.clear();
    Dial().DesInicializar();
    tef->Inicializar(gpTefDial);
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ "001001" }));
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_TRUE(mensagens.contains(
        "opmOK: Última Transação TEF foi cancelada\r\n\r\nRede: VISA\r\nNSU: 001001\r\nValor: 50,00"));
}

} // namespace
