// The file exchange with the TEF manager: requests, acknowledgements, answers, confirmations, the
// start of a manager that does not answer, audit copies and the open-sale marker.

#include "tests/support/ImpressaoQt.h"
#include "tests/fakes/tef/TAmbienteTef.h"

#include "core/ParametrosSistema.h"
#include "core/RespostaTef.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TrocaTef.h"
#include "platform/os/CodePage.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>

namespace {

using TComportamento = TGerenciadorTefFalso::TComportamento;

class TrocaTef : public TAmbienteTef {
protected:
    // A payment of `valor` through the configured manager, document 4512.
    TTef& Tef(const QString& tipo = QStringLiteral("CRT"), double valor = 12.5)
    {
        tef.Clear();
        tef.Numero = 4512;
        tef.Tipo = tipo;
        tef.Valor = valor;
        tef.PathTEF = Pasta();
        tef.GerTEF = QStringLiteral("ClientSitef.exe");
        tef.SeparadorDecimal = QStringLiteral(",");
        return tef;
    }
    TEnvioTef Envia(double valor = 12.5, bool mais = false)
    {
        return EnviaTransacaoTef(tef, valor, mais, [this](const QString& texto) { status << texto; });
    }
    TTef tef;
    QStringList status;
};

QStringList LinhasDe(const QByteArray& bytes)
{
    return DeWindows1252(bytes).split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

TEST_F(TrocaTef, ValorDoPedidoPeloSeparador)
{
    EXPECT_EQ(FormataValorTef(",", 12.5), "12,50");
    EXPECT_EQ(FormataValorTef(".", 12.5), "12.50");
    EXPECT_EQ(FormataValorTef("", 12.5), "1250");
    EXPECT_EQ(FormataValorTef("", 1234.56), "123456");
    EXPECT_EQ(FormataValorTef(",", 0), "0,00");
}

TEST_F(TrocaTef, LinhasDoPedidoPorComandoEGerenciador)
{
    struct Caso {
        const char* nome;
        QString pasta;
        QString comando;
        QString separadorGlobal;
        int capacidades;
        bool naoParcela;
        bool maisCartoes;
        QStringList esperado;
    };
    const QString versao = "701-000 = NorvaNFC 3.3.5";
    const QString casa = "716-000 = Norva Sistemas Ltda";
    const QString cnpjs = "565-008 = 1=;2=11222333000181";
    const Caso casos[] = {
        { "card, other manager", "C:\\Caixa", "CRT", ",", 0, false, false,
            { "000-000 = CRT", "001-000 = 4512", "003-000 = 12,50", "004-000 = 0", versao, casa, "999-999 = 0" } },
        { "card without a global separator", "C:\\Caixa", "CRT", "", 0, false, false,
            { "000-000 = CRT", "001-000 = 4512", "003-000 = 1250", "004-000 = 0", versao, casa, "999-999 = 0" } },
        { "second card with capabilities", "C:\\Caixa", "CRT", ",", 3, false, true,
            { "000-000 = CRT", "001-000 = 4512", "003-000 = 12,50", "004-000 = 0", "099-000 = 1", versao, "706-000 = 3",
                casa, "999-999 = 0" } },
        { "administrative menu", "C:\\Caixa", "ADM", ",", 0, false, false,
            { "000-000 = ADM", "001-000 = 4512", versao, casa, "999-999 = 0" } },
        { "card, CLIENT manager in lower case", "c:\\client", "CRT", ",", 0, true, false,
            { "000-000 = CRT", "001-000 = 4512", "003-000 = 12,50", "004-000 = 0", "018-000 = 01", cnpjs,
                "999-999 = 0" } },
        { "wallet, CLIENT manager with capabilities", "C:\\Client", "CARTDIGI", ",", 7, false, false,
            { "000-000 = CARTDIGI", "001-000 = 4512", "003-000 = 12,50", "004-000 = 0", cnpjs, "701-000 = 0",
                "701-034 = 7", "210-084 = Norva Si10", "999-999 = 0" } },
        { "mobile top-up, CLIENT manager", "C:\\Client", "CEL", ",", 0, false, false,
            { "000-000 = CEL", "001-000 = 4512", cnpjs, "999-999 = 0" } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QDir().mkpath(CaminhoPastaTef(caso.pasta) + "Req");
        ParametrosSistema.Configurado = true;
        ParametrosSistema.SeparadorDecimal = caso.separadorGlobal;
        ParametrosSistema.Capacidades = caso.capacidades;
        ParametrosSistema.TefNaoParcela = caso.naoParcela;
        ASSERT_TRUE(GravaRequisicaoTef(4512, caso.pasta, caso.comando, FormataValorTef(",", 12.5), caso.maisCartoes));
        QFile pedido(CaminhoPastaTef(caso.pasta) + "Req/IntPos.001");
        ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
        EXPECT_EQ(LinhasDe(pedido.readAll()), caso.esperado);
        pedido.remove();
        EXPECT_FALSE(QFile::exists(CaminhoPastaTef(caso.pasta) + "Req/IntPos.sat"));
    }
}

TEST_F(TrocaTef, PontosDotzComEstornoPorValorZero)
{
    ParametrosSistema.Configurado = true;
    ParametrosSistema.SeparadorDecimal = "";
    QDir().mkpath(home.Caminho() + "Caixa/Req");
    ASSERT_TRUE(GravaRequisicaoTef(4512, "C:\\Caixa", "DOTZ", FormataValorTef("", 0), false));
    const QStringList linhas = LinhasDe(home.LeArquivo("Caixa/Req/IntPos.001"));
    EXPECT_EQ(linhas.mid(0, 8),
        QStringList({ "000-000 = DOTZ", "001-000 = 4512", "202-001 = 0224", "204-001 = 0", "204-002 = 21122026",
            "210-024 = 100000", "210-025 = 0", "210-041 = 0" }));
    EXPECT_EQ(linhas.at(8), "701-000 = 8"); // "000": the points are given back
    EXPECT_EQ(linhas.at(9), "701-026 = 1");
}

TEST_F(TrocaTef, SoAceitaOAcknowledgementDoMesmoDocumentoEComando)
{
    // A stale acknowledgement of another document, then the right document with another command.
    home.EscreveArquivo("Client/Resp/IntPos.sts", "000-000 = CRT\r\n001-000 = 4511\r\n");
    EXPECT_FALSE(AguardaStsTef(4512, "CRT", Pasta(), false));
    EXPECT_GE(relogio.Esperado(), 10000);
    home.EscreveArquivo("Client/Resp/IntPos.sts", "000-000 = ATV\r\n001-000 = 4512\r\n");
    EXPECT_FALSE(AguardaStsTef(4512, "CRT", Pasta(), true));
    home.EscreveArquivo("Client/Resp/IntPos.sts", "000-000 = CRT\r\n001-000 = 4512\r\n");
    EXPECT_TRUE(AguardaStsTef(4512, "CRT", Pasta(), false));
    EXPECT_TRUE(Existe("Resp/IntPos.sts")); // left in place
    EXPECT_TRUE(Registrado("Sts gerado pelo TEF:  000-000 = CRT  001-000 = 4512  "));
}

TEST_F(TrocaTef, TransacaoAprovadaComRespostaDeOutroDocumentoNoCaminho)
{
    // A stale answer and acknowledgement of the previous transaction are removed before the request.
    home.EscreveArquivo("Client/Resp/IntPos.001", "000-000 = CRT\r\n001-000 = 4512\r\n009-000 = 0\r\n");
    home.EscreveArquivo("Client/Resp/IntPos.sts", "000-000 = CRT\r\n001-000 = 4512\r\n");
    gerenciador->Programa(TComportamento::IdErrado);
    Tef();
    ASSERT_EQ(Envia(), TEnvioTef::Aceito);
    QString resposta;
    ASSERT_TRUE(AguardaRespostaTef(4512, Pasta(), 60, resposta));
    EXPECT_EQ(resposta, gerenciador->UltimaResposta());
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CRT" }));
    EXPECT_EQ(gerenciador->Requisicoes().first().Campos.value("003-000"), "12,50");
}

TEST_F(TrocaTef, SemRespostaAEsperaTemFim)
{
    gerenciador->Programa(TComportamento::Silencio);
    Tef();
    ASSERT_EQ(Envia(), TEnvioTef::Aceito);
    QString resposta;
    const qint64 antes = relogio.Esperado();
    EXPECT_FALSE(AguardaRespostaTef(4512, Pasta(), 120, resposta));
    EXPECT_EQ(relogio.Esperado() - antes, 120000);
}

TEST_F(TrocaTef, AcknowledgementDeOutroComandoEsgotaOTempoERetiraOPedido)
{
    gerenciador->Programa(TComportamento::ComandoErrado);
    Tef();
    EXPECT_EQ(Envia(), TEnvioTef::TempoEsgotado);
    EXPECT_EQ(status, QStringList({ "Tempo Limite Esgotado!" }));
    EXPECT_EQ(Mensagens(), QStringList({ "O Gerenciador do TEF não está ativo!\rAtive o Gerenciador do TEF." }));
    EXPECT_FALSE(Existe("Req/IntPos.001"));
}

TEST_F(TrocaTef, GerenciadorParadoEIniciadoPeloTerminal)
{
    gerenciador->Para("ClientSitef.exe");
    Tef();
    EXPECT_EQ(Envia(), TEnvioTef::TempoEsgotado);
    // The request that timed out was withdrawn; the manager was started and activated.
    EXPECT_FALSE(gerenciador->Parado());
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ATV" }));
    const auto& ativacao = gerenciador->Requisicoes().first();
    EXPECT_EQ(ativacao.Chaves, QStringList({ "000-000", "001-000", "701-000", "706-000", "716-000", "999-999" }));
    EXPECT_EQ(ativacao.Campos.value("706-000"), "0");
    EXPECT_EQ(Mensagens(), QStringList({ "O Gerenciador do TEF não está ativo!\rEle será ativado automaticamente" }));
    // The operator sends the card again.
    ASSERT_EQ(Envia(), TEnvioTef::Aceito);
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ATV", "CRT" }));
}

TEST_F(TrocaTef, ConfirmacaoNaoRecebidaVaiAntesDaProximaTransacao)
{
    const QString resposta = TGerenciadorTefFalso::TextoResposta("CRT", 4512, "12,50", {}, "000777");
    gerenciador->IgnoraConfirmacoes(1);
    EnviaConfirmacaoTef(4512, "S", Pasta(), false, resposta);
    EXPECT_TRUE(Existe("Req/IntPos.Pen"));
    EXPECT_FALSE(Existe("Req/IntPos.001"));
    EXPECT_TRUE(gerenciador->Confirmadas().isEmpty());

    Tef();
    tef.Numero = 4513;
    ASSERT_EQ(Envia(), TEnvioTef::Aceito);
    EXPECT_EQ(status, QStringList({ "Enviando transação pendente...", "Concluido! Enviando transação Atual..." }));
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CNF", "CRT" }));
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "000777" }));
    const auto& cnf = gerenciador->Requisicoes().first();
    EXPECT_EQ(cnf.Chaves,
        QStringList(
            { "000-000", "001-000", "010-000", "012-000", "027-000", "701-000", "706-000", "716-000", "999-999" }));
    EXPECT_EQ(cnf.Campos.value("027-000"), "F000777");
    EXPECT_FALSE(Existe("Req/IntPos.Pen"));
}

TEST_F(TrocaTef, DesfazimentoReconhecidoApagaAsPendencias)
{
    home.EscreveArquivo("Client/Resp/Cupom.Pen0", "x");
    home.EscreveArquivo("Client/Cupom.Bkp0", "x");
    home.EscreveArquivo("Client/Req/IntPos.Pen", "000-000 = CNF\r\n001-000 = 1\r\n");
    EnviaConfirmacaoTef(
        4512, "N", Pasta(), true, TGerenciadorTefFalso::TextoResposta("CRT", 4512, "5,00", {}, "000888"));
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ "000888" }));
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
    EXPECT_FALSE(Existe("Cupom.Bkp0"));
    EXPECT_FALSE(Existe("Req/IntPos.Pen"));
}

TEST_F(TrocaTef, CopiasDeAuditoriaSoDoUsuario)
{
    EscreveNorvaTef("[TEF1]\r\nGravaTransacoes=Sim\r\n");
    Tef();
    ASSERT_EQ(Envia(), TEnvioTef::Aceito);
    const QDir pasta(home.Caminho() + "LOGTEF/TEF_261221");
    const QStringList copias = pasta.entryList(QDir::Files);
    ASSERT_EQ(copias.size(), 1);
    EXPECT_TRUE(copias.first().startsWith("00045122112100000")) << copias.first().toStdString();
    EXPECT_TRUE(copias.first().endsWith("_IntPos.sat"));
    EXPECT_EQ(QFile::permissions(pasta.filePath(copias.first())) & 0x0077, 0); // nobody but the owner
    EXPECT_EQ(LinhasDe(home.LeArquivo("LOGTEF/TEF_261221/" + copias.first())).first(), "000-000 = CRT");
}

TEST_F(TrocaTef, MarcadorDeVendaAberta)
{
    EXPECT_FALSE(ExisteStsCupom());
    GravaStsCupom(2000123);
    EXPECT_TRUE(ExisteStsCupom());
    EXPECT_EQ(home.LeArquivo("StsCupom.tef"), "000-000 = ABT\r\n000-001 = 2000123\r\n");
    ApagaStsCupom();
    EXPECT_FALSE(ExisteStsCupom());
}

TEST_F(TrocaTef, PedidoQueNaoPodeSerCriadoMostraOErro)
{
    ParametrosSistema.Configurado = true;
    EXPECT_FALSE(GravaRequisicaoTef(4512, "C:\\SemPasta", "CRT", "12,50", false));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_FALSE(Mensagens().first().isEmpty());
}
