// A closing that ends abruptly at any of its steps, and what the next start of the till finds: the
// sale row, its items, its document in the XML database and the card marker. Whatever the step, no
// sale is lost, none is issued twice and none is booked as paid without its document. The closing
// ends there in three ways: an exception that no step catches (the clean-up of the callers still
// runs), a child process that runs the closing and ends with _exit at the step (nothing of the
// program runs after it), recovered from its files by the test's process, which never saw the sale,
// and a power cut (the files then as the disk kept them: what was not synced is gone).

#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "sales/EtapaFechamento.h"

#include "tests/sales/FechamentoTeste.h"
#include "tests/support/TDiscoObservado.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThreadPool>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <tuple>

namespace {

// A step of the closing, and whether the terminal is set to take an unfinished receipt up again.
using TCasoQueda = std::tuple<TEtapaFechamento, bool>;

class Recuperacao : public TFechamentoTeste, public ::testing::WithParamInterface<TCasoQueda> {
protected:
    void SetUp() override
    {
        TFechamentoTeste::SetUp();
        ParametrosSistema.Recupera = std::get<1>(GetParam());
    }
    void TearDown() override
    {
        DefineObservadorFechamento(nullptr);
        TFechamentoTeste::TearDown();
    }

    // The sale of three items paid with cash and a card, its closing ended at step `etapa` by
    // `queda` (given the steps so far, that step last), which never returns; the steps it went
    // through.
    QList<TEtapaFechamento> FechaAte(
        TEtapaFechamento etapa, const std::function<void(const QList<TEtapaFechamento>&)>& queda)
    {
        Registra("7891000100103", 2);
        Registra("7891000100110");
        Paga({ { "VLR_DINHEIRO", 20.00 }, { "VLR_CARTAO", 10.00 } });
        QList<TEtapaFechamento> etapas;
        DefineObservadorFechamento([&etapas, etapa, &queda](TEtapaFechamento atual) {
            etapas << atual;
            if (atual == etapa)
                queda(etapas);
        });
        PagaNoTef();
        try {
            Fecha();
        } catch (const TQuedaFechamento& fim) {
            // The closing ended where the watcher stopped it.
            EXPECT_EQ(fim.Etapa, etapas.last());
        }
        DefineObservadorFechamento(nullptr);
        return etapas;
    }

    // What the closing left, as the next start will find it.
    struct TEstadoQueda {
        bool Confirmada = false;
        int Documentos = 0;
        bool CartaoPendente = false;
        QStringList ComandosTef; // what the TEF manager was asked during the closing
    };
    TEstadoQueda Estado(const QStringList& comandosTef)
    {
        return { DaNota(Cupom, "FLG_CONFIRMADA").toString() == QLatin1String("T"), Documentos(), ExisteStsCupom(),
            comandosTef };
    }

    // The program ends: everything it held in memory is gone; the databases, the files and the TEF
    // manager stay. Then it starts again on the same home, and the operator's movement starts.
    void Reinicia()
    {
        delete FVendas;
        FVendas = nullptr;
        LiberaModulo(janelaTef, fmTef);
        modulos.Libera();
        ProgramaParado();
        TEmpresa* empresa = SessaoVenda.Empresa;
        TUsuario* usuario = SessaoVenda.FuncLogon;
        const QList<ConfigTEF> gerenciadores = SessaoVenda.ATef;
        LiberaTefVenda(); // as the form's destruction does
        SessaoVenda = TSessaoVenda();
        SessaoVenda.Empresa = empresa;
        SessaoVenda.FuncLogon = usuario;
        SessaoVenda.ATef = gerenciadores;
        modulos.CriaAte(TEtapaModulos::Fiscal);
        banco = DMConnect->DBVenda;
        AntesDoMovimento();
        operador.Limpa();
        FVendas = new TFVendas(nullptr, false);
        CriaModulo(janelaTef, fmTef);
        FVendas->ListNcm->addItems({ "22030000" });
        FVendas->InicializaMovimento();
    }
    // Between the program's end and its start again (nothing of it runs), and before the start's
    // movement, with the databases open.
    virtual void ProgramaParado() { }
    virtual void AntesDoMovimento() { }
    int Documentos()
    {
        return DMConnect->dbXml->Consulta("SELECT COUNT(*) FROM nfe_documento WHERE cod_vnd_nota = 2000001")
            .Linhas.value(0)
            .value(0)
            .toInt();
    }

    // After Reinicia: whatever the setting, a sale never issued is taken up again, never booked as
    // paid in cash.
    void ConfereRecuperacao(const TEstadoQueda& antes)
    {
        // No sale lost: the row and its items are there; at most one document.
        ASSERT_FALSE(DaNota(Cupom, "COD_VND_NOTA").isNull());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 2000001").toInt(), 2);
        EXPECT_LE(antes.Documentos, 1);
        const QStringList mensagens = Mensagens();
        const QStringList comandos = antes.ComandosTef + gerenciador->Comandos();
        if (antes.Confirmada) {
            // Confirmed: with its document, and its card left for the start to confirm.
            EXPECT_EQ(antes.Documentos, 1);
            EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString(),
                DMConnect->dbXml->Consulta("SELECT nf_chave FROM nfe_documento").Linhas.value(0).value(0).toString());
            EXPECT_EQ(DaNota(Cupom, "NF_NUMERO").toInt(), 1);
            EXPECT_FALSE(antes.CartaoPendente);
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" / ").toStdString();
            EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
        } else if (antes.Documentos == 1) {
            // Issued but not confirmed: completed with the payments posted before the document, not
            // opened again (it would be issued twice).
            EXPECT_EQ(mensagens.value(0), QString("Cupom anterior sem fechamento!"));
            EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
            EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_DINHEIRO").toDouble() + DaNota(Cupom, "VLR_CARTAO").toDouble(),
                DaNota(Cupom, "VLR_TOTAL").toDouble());
        } else {
            // Never issued: the open receipt again, never booked as paid; closed now, it gets its one
            // document.
            EXPECT_EQ(mensagens.value(0), QString("Cupom anterior não foi encerrado!\rEle será recuperado."));
            ASSERT_EQ(SessaoVenda.iNota, Cupom);
            EXPECT_TRUE(DaNota(Cupom, "NF_CHAVE").toString().isEmpty());
            if (!comandos.isEmpty() && !comandos.contains("NCN")) {
                EXPECT_TRUE(antes.CartaoPendente);
            }
            SessaoVenda.iItem = 2;
            Paga({ { "VLR_DINHEIRO", 30.00 } });
            Fecha();
            EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
            EXPECT_EQ(Documentos(), 1);
        }
    }
};

TEST_P(Recuperacao, AClosingEndedAtAnyStepIsRecoverable)
{
    const TEtapaFechamento etapa = std::get<0>(GetParam());
    const QList<TEtapaFechamento> etapas
        = FechaAte(etapa, [](const QList<TEtapaFechamento>& ate) { throw TQuedaFechamento { ate.last() }; });
    ASSERT_TRUE(etapas.contains(etapa)) << "the closing of this sale has no step " << NomeEtapaFechamento(etapa)
                                        << "; last " << (etapas.isEmpty() ? "none" : NomeEtapaFechamento(etapas.last()))
                                        << " " << Mensagens().join(" / ").toStdString() << " "
                                        << gerenciador->Comandos().join(",").toStdString();
    const TEstadoQueda antes = Estado(gerenciador->Comandos());
    Reinicia();
    ConfereRecuperacao(antes);
}

// The closing runs in a child process that ends with _exit at the step: no destructor, no handler
// and no clean-up of the program runs after it. The child first writes, for the test, the steps it
// went through and what it asked of the TEF manager. No database handle and no thread cross the
// fork: the connections are closed and the threads of the pool (which paints the windows) ended
// before it, and each process opens and starts its own.
class RecuperacaoAbrupta : public Recuperacao {
protected:
    static constexpr int SaiuNaEtapa = 77;
    static constexpr int NaoChegou = 78;

    // The names of the threads of this process other than this one.
    static QStringList OutrasThreads()
    {
        QStringList nomes;
        const QString propria = QString::number(gettid());
        for (const QString& thread :
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (thread != propria) {
                QFile nome(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
                nomes << (nome.open(QIODevice::ReadOnly) ? QString::fromUtf8(nome.readAll()).trimmed() : thread);
            }
        return nomes;
    }
    // True when this thread is the process's only one, as a fork needs it. A loaded machine may take
    // seconds to end a thread, and a thread just joined can still be listed for a moment: the wait
    // ends when two looks in a row, a millisecond apart, find none.
    bool PreparaFork()
    {
        for (TConexaoBanco* conexao :
            { DMConnect->DBVenda, DMConnect->dbXml, DMConnect->DBComanda, DMConnect->DBServer, DMConnect->DBSatFiscal })
            conexao->Close();
        QThreadPool::globalInstance()->waitForDone();
        std::fflush(nullptr);
        QElapsedTimer espera;
        espera.start();
        int seguidas = 0;
        while (seguidas < 2 && espera.elapsed() < 30000) {
            seguidas = OutrasThreads().isEmpty() ? seguidas + 1 : 0;
            if (seguidas < 2)
                usleep(1000);
        }
        return seguidas >= 2;
    }
    QString Relato() const { return home.Caminho() + QStringLiteral("queda.txt"); }
    void GravaRelato(const QList<TEtapaFechamento>& etapas)
    {
        QStringList nomes;
        for (TEtapaFechamento etapa : etapas)
            nomes << QString::fromLatin1(NomeEtapaFechamento(etapa));
        QFile arquivo(Relato());
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write((gerenciador->Comandos().join(',') + '\n' + nomes.join(',')).toUtf8());
        arquivo.close();
    }
    QStringList LinhaRelato(int linha) const
    {
        QFile arquivo(Relato());
        if (!arquivo.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(arquivo.readAll()).split('\n').value(linha).split(',', Qt::SkipEmptyParts);
    }
};

TEST_P(RecuperacaoAbrupta, AClosingKilledAtAnyStepIsRecoverableFromItsFiles)
{
    const TEtapaFechamento etapa = std::get<0>(GetParam());
    ASSERT_TRUE(PreparaFork()) << "threads alive at the fork: " << OutrasThreads().join(", ").toStdString();
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        QList<TEtapaFechamento> etapas;
        try {
            etapas = FechaAte(etapa, [this](const QList<TEtapaFechamento>& ate) {
                GravaRelato(ate);
                _exit(SaiuNaEtapa);
            });
        } catch (...) {
            // Anything but the end at the step is reported as the step not reached.
            etapas.clear();
        }
        GravaRelato(etapas);
        _exit(NaoChegou);
    }
    // A child that never ends (a lock it inherited, say) fails the case instead of the whole run.
    int status = 0;
    QElapsedTimer espera;
    espera.start();
    while (waitpid(filho, &status, WNOHANG) == 0) {
        if (espera.elapsed() > 120000) {
            kill(filho, SIGKILL);
            waitpid(filho, &status, 0);
            FAIL() << "the child closing did not end within two minutes";
        }
        usleep(5000);
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == SaiuNaEtapa)
        << "the closing of this sale has no step " << NomeEtapaFechamento(etapa) << "; it went through "
        << LinhaRelato(1).join(",").toStdString() << " (status " << status << ")";
    const TEstadoQueda antes = Estado(LinhaRelato(0));
    Reinicia();
    ConfereRecuperacao(antes);
}

// The power cut at the step instead: the program ends there (as by an exception no step
// catches) and the files are then as the disk kept them. Whatever the step after the operator
// confirmed the sale, no sale is lost, none is issued twice and none is booked as paid without its
// document: every state that something outside the till relies on was on the disk before it left.
class RecuperacaoEnergia : public Recuperacao {
protected:
    void SetUp() override
    {
        disco = std::make_unique<TDiscoObservado>();
        Recuperacao::SetUp();
    }
    void TearDown() override
    {
        Recuperacao::TearDown();
        disco.reset();
    }
    void ProgramaParado() override { disco->VoltaEnergia(); }
    void AntesDoMovimento() override
    {
        const QStringList comandos = depois.ComandosTef;
        depois = Estado(comandos);
    }

    std::unique_ptr<TDiscoObservado> disco;
    TEstadoQueda depois; // what the disk kept, as the start finds it
};

TEST_P(RecuperacaoEnergia, APowerCutAtAnyStepOfTheClosingIsRecoverable)
{
    const TEtapaFechamento etapa = std::get<0>(GetParam());
    const QList<TEtapaFechamento> etapas = FechaAte(etapa, [this](const QList<TEtapaFechamento>& ate) {
        disco->CortaEnergia();
        throw TQuedaFechamento { ate.last() };
    });
    ASSERT_TRUE(etapas.contains(etapa)) << "the closing of this sale has no step " << NomeEtapaFechamento(etapa);
    depois.ComandosTef = gerenciador->Comandos();
    Reinicia();
    ConfereRecuperacao(depois);
}

// A sale closed, then the next one rung up, and the power cut: the closed sale is whole; of the
// open one, at most the items rung up since the last write that waited for the disk are lost (here
// all of them, with the row and the stock they took), each item with its stock or neither.
class RecuperacaoEnergiaRegistro : public RecuperacaoEnergia { };

TEST_P(RecuperacaoEnergiaRegistro, APowerCutWhileRingingUpLosesAtMostTheOpenSalesItems)
{
    auto estoque = [this](int produto) {
        return Valor(QStringLiteral("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = %1").arg(produto))
            .toDouble();
    };
    const double arroz = estoque(1);
    const double feijao = estoque(2);
    Registra("7891000100103", 2);
    Registra("7891000100110");
    Paga({ { "VLR_DINHEIRO", 30.00 } });
    Fecha();
    ASSERT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), QString("T"));
    const int aberta = SessaoVenda.iNota;
    ASSERT_EQ(aberta, Cupom + 1);
    const int esperas = disco->Sincronias();
    Registra("7891000100103");
    Registra("7891000100110");
    Registra("7891000100103");
    EXPECT_EQ(disco->Sincronias(), esperas) << "the open sale's items wait for no disk";
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = %1").arg(aberta)).toInt(), 3);

    disco->CortaEnergia();
    Reinicia();
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), QString("T"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = %1").arg(Cupom)).toInt(), 2);
    EXPECT_EQ(Documentos(), 1);
    const TResultadoSql itens = banco->Consulta(
        QStringLiteral("SELECT COD_PROD, QTDE_SAIDA FROM VND_ITEM WHERE COD_VND_NOTA = %1 ORDER BY COD_VND_ITEM")
            .arg(aberta));
    const QList<int> rungados = { 1, 2, 1 };
    ASSERT_LE(itens.Linhas.size(), rungados.size());
    double arrozAberto = 0;
    double feijaoAberto = 0;
    for (int i = 0; i < itens.Linhas.size(); ++i) {
        EXPECT_EQ(itens.Linhas[i].value(0).toInt(), rungados[i]) << "the items kept are the first ones rung up";
        (itens.Linhas[i].value(0).toInt() == 1 ? arrozAberto : feijaoAberto) += itens.Linhas[i].value(1).toDouble();
    }
    EXPECT_EQ(itens.Linhas.size(), 0) << "nothing of the open sale waited for the disk";
    EXPECT_DOUBLE_EQ(estoque(1), arroz - 2 - arrozAberto);
    EXPECT_DOUBLE_EQ(estoque(2), feijao - 1 - feijaoAberto);
}

// Every step the closing of a sale paid in cash and by card reports, up to the issuing window,
// after it and in the completion (the authorisation of a discount is not asked for it).
QList<TEtapaFechamento> Etapas()
{
    QList<TEtapaFechamento> etapas = EtapasFechamento();
    etapas.removeOne(TEtapaFechamento::AutorizaDescontos);
    return etapas;
}

std::string NomeCaso(const ::testing::TestParamInfo<TCasoQueda>& caso)
{
    return std::string(NomeEtapaFechamento(std::get<0>(caso.param)))
        + (std::get<1>(caso.param) ? "Recupera" : "NaoRecupera");
}

INSTANTIATE_TEST_SUITE_P(
    Etapas, Recuperacao, ::testing::Combine(::testing::ValuesIn(Etapas()), ::testing::Bool()), NomeCaso);
INSTANTIATE_TEST_SUITE_P(
    Etapas, RecuperacaoAbrupta, ::testing::Combine(::testing::ValuesIn(Etapas()), ::testing::Bool()), NomeCaso);

// The steps from the operator's confirmation on: before it nothing of the sale has left the till,
// and a power cut there is one while ringing up.
QList<TEtapaFechamento> EtapasAposConfirmacao()
{
    QList<TEtapaFechamento> etapas = Etapas();
    return etapas.mid(etapas.indexOf(TEtapaFechamento::DebitaPrePago));
}

INSTANTIATE_TEST_SUITE_P(Etapas, RecuperacaoEnergia,
    ::testing::Combine(::testing::ValuesIn(EtapasAposConfirmacao()), ::testing::Bool()), NomeCaso);
INSTANTIATE_TEST_SUITE_P(Registro, RecuperacaoEnergiaRegistro,
    ::testing::Combine(::testing::Values(TEtapaFechamento::RegistraInicio), ::testing::Bool()), NomeCaso);

} // namespace

namespace {

// The steps keep the numbers the log and the crash table always had, in the order they run, and
// each has its own name.
TEST(EtapasFechamento, KeepTheirNumbersInTheirOrderEachWithItsOwnName)
{
    QList<int> numeros;
    for (int etapa = 2; etapa <= 33; ++etapa) {
        if (etapa != 4 && etapa != 16)
            numeros << etapa;
    }
    for (int etapa = 101; etapa <= 135; ++etapa) {
        if (etapa != 104)
            numeros << etapa;
    }
    QList<int> dasEtapas;
    QSet<QString> nomes;
    for (TEtapaFechamento etapa : EtapasFechamento()) {
        dasEtapas << static_cast<int>(etapa);
        nomes.insert(QString::fromLatin1(NomeEtapaFechamento(etapa)));
    }
    EXPECT_EQ(dasEtapas, numeros);
    EXPECT_EQ(nomes.size(), numeros.size());
    EXPECT_FALSE(nomes.contains(QStringLiteral("?")));
    EXPECT_STREQ(NomeEtapaFechamento(TEtapaFechamento::PagaTef), "PagaTef");
}

} // namespace
