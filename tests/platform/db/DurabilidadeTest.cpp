// When the commits of the embedded engine reach the disk: the engine's waits for the disk counted,
// and the database files put back as a power cut would leave them (what was synced stays, what was
// only written is gone), then opened again.

#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDurabilidadeAdiada.h"
#include "platform/db/TTransacaoEtapa.h"

#include "tests/platform/db/BaseTeste.h"
#include "tests/support/TDiscoObservado.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

class Durabilidade : public ::testing::Test {
public:
    void SetUp() override
    {
        con = std::make_unique<TConexaoBanco>(QStringLiteral("DBTeste"));
        con->DefineMotor(TMotorBanco::Sqlite);
        con->DefineConnectionString(StringTeste(TMotorBanco::Sqlite));
        con->Execute(QStringLiteral("CREATE TABLE VENDA_T (COD int NOT NULL PRIMARY KEY, VALOR float)"));
    }
    void Grava(int codigo)
    {
        con->Execute(
            QStringLiteral("INSERT INTO VENDA_T (COD, VALOR) VALUES (:c, 1.5)"), { QStringLiteral("c") }, { codigo });
    }
    QList<int> Codigos()
    {
        QList<int> codigos;
        for (const auto& linha : con->Consulta(QStringLiteral("SELECT COD FROM VENDA_T ORDER BY COD")).Linhas)
            codigos << linha.value(0).toInt();
        return codigos;
    }
    // The waits for the disk that `passo` made.
    int Esperas(const std::function<void()>& passo)
    {
        const int antes = disco.Sincronias();
        passo();
        return disco.Sincronias() - antes;
    }
    // The power is cut, the program goes (closing what it has open), the files are as the disk kept
    // them and the program opens them again.
    void Queda()
    {
        disco.CortaEnergia();
        con->Close();
        disco.VoltaEnergia();
        con->Open();
    }

    TPastaTesteTerminal home;
    TDiscoObservado disco;
    std::unique_ptr<TConexaoBanco> con;
};

TEST_F(Durabilidade, APowerCutLosesOnlyTheCommitsThatDidNotWait)
{
    EXPECT_EQ(Esperas([&] { Grava(1); }), 1);
    EXPECT_EQ(Esperas([&] {
        TDurabilidadeAdiada semEspera(*con);
        Grava(2);
        Grava(3);
    }),
        0);
    EXPECT_EQ(Esperas([&] {
        TDurabilidadeAdiada semEspera(*con);
        TTransacaoEtapa etapa(*con);
        Grava(4);
        etapa.Conclui();
    }),
        0);
    EXPECT_EQ(con->Durabilidade(), TDurabilidade::Imediata);
    EXPECT_EQ(Codigos(), (QList<int> { 1, 2, 3, 4 })); // the program itself sees them at once
    Queda();
    EXPECT_EQ(Codigos(), (QList<int> { 1 }));
}

// The commits that do not wait start writing the log early through a descriptor of their own; the
// engine locks no byte of the log, so that descriptor holds none and closing it drops none (a lock
// of the process on a file goes with any of its descriptors). The connection and another one on
// the same file go on writing after it closed, and a power cut still loses what was not waited for.
TEST_F(Durabilidade, WritingTheLogEarlyHoldsNoLockAndWaitsForNothing)
{
    const QString arquivo = con->Consulta(QStringLiteral("PRAGMA database_list")).Linhas.value(0).value(2).toString();
    ASSERT_FALSE(arquivo.isEmpty());
    const auto travasDe = [](const QString& caminho) {
        struct stat info { };
        if (::stat(caminho.toUtf8().constData(), &info) != 0)
            return -1;
        QFile travas(QStringLiteral("/proc/locks"));
        if (!travas.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(info.st_ino)) + ' ';
        int quantas = 0;
        for (const QByteArray& linha : travas.readAll().split('\n'))
            quantas += linha.contains(inode) ? 1 : 0;
        return quantas;
    };
    const auto descritoresDe = [](const QString& caminho) {
        const QString alvo = QFileInfo(caminho).canonicalFilePath();
        int quantos = 0;
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System))
            quantos += fd.symLinkTarget() == alvo ? 1 : 0;
        return quantos;
    };
    const int doMotor = descritoresDe(arquivo + QStringLiteral("-wal"));
    TConexaoBanco outra(QStringLiteral("DBOutra"));
    outra.DefineMotor(TMotorBanco::Sqlite);
    outra.DefineConnectionString(StringTeste(TMotorBanco::Sqlite));
    EXPECT_EQ(Esperas([&] {
        TDurabilidadeAdiada semEspera(*con);
        for (int codigo = 1; codigo <= 30; ++codigo) {
            Grava(codigo);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }),
        0);
    EXPECT_EQ(descritoresDe(arquivo + QStringLiteral("-wal")), doMotor + 1); // the early writing's
    EXPECT_EQ(travasDe(arquivo + QStringLiteral("-wal")), 0);
    EXPECT_GT(travasDe(arquivo + QStringLiteral("-shm")), 0); // the engine's own locks are seen
    con->Close();
    EXPECT_EQ(outra.Execute(QStringLiteral("INSERT INTO VENDA_T (COD, VALOR) VALUES (31, 1)")), 1);
    con->Open();
    Grava(32);
    EXPECT_EQ(Codigos().size(), 32);
    {
        TDurabilidadeAdiada semEspera(*con);
        Grava(33);
    }
    outra.Close();
    Queda();
    EXPECT_EQ(Codigos().size(), 32);
}

// What takes two commits made without waiting to the disk.
struct TCasoEspera {
    const char* Nome;
    std::function<void(Durabilidade&)> Passo;
    int EsperasDoPasso;
    int EsperasDeSincroniza; // Sincroniza right after the step
    QList<int> Ficam; // after a power cut then
};

class EsperaSeguinte : public Durabilidade, public ::testing::WithParamInterface<TCasoEspera> { };

TEST_P(EsperaSeguinte, TakesTheCommitsThatDidNotWait)
{
    const TCasoEspera& caso = GetParam();
    {
        TDurabilidadeAdiada semEspera(*con);
        Grava(1);
        Grava(2);
    }
    EXPECT_EQ(Esperas([&] { caso.Passo(*this); }), caso.EsperasDoPasso);
    EXPECT_EQ(Esperas([&] { con->Sincroniza(); }), caso.EsperasDeSincroniza);
    Queda();
    EXPECT_EQ(Codigos(), caso.Ficam);
}

INSTANTIATE_TEST_SUITE_P(Casos, EsperaSeguinte,
    ::testing::Values(TCasoEspera { "Sincroniza", [](Durabilidade& f) { f.con->Sincroniza(); }, 1, 0, { 1, 2 } },
        TCasoEspera { "CommitQueEspera", [](Durabilidade& f) { f.Grava(3); }, 1, 0, { 1, 2, 3 } },
        // A commit that changed no row made the engine write nothing: Sincroniza still waits.
        TCasoEspera { "CommitSemMudanca",
            [](Durabilidade& f) { f.con->Execute(QStringLiteral("UPDATE VENDA_T SET VALOR = 2 WHERE COD = 99")); }, 0,
            1, { 1, 2 } }),
    [](const ::testing::TestParamInfo<TCasoEspera>& caso) { return std::string(caso.param.Nome); });

TEST_F(Durabilidade, AStepIsOneTransactionAndOneWait)
{
    EXPECT_EQ(Esperas([&] {
        TTransacaoEtapa etapa(*con);
        Grava(1);
        Grava(2);
        Grava(3);
        etapa.Conclui();
    }),
        1);
    {
        TTransacaoEtapa etapa(*con);
        Grava(4);
    }
    EXPECT_EQ(Codigos(), (QList<int> { 1, 2, 3 })) << "a step left without Conclui is undone";

    // Under the caller's transaction a step is a savepoint of it: undone alone, kept by its commit.
    con->BeginTrans();
    {
        TTransacaoEtapa etapa(*con);
        Grava(5);
        etapa.Conclui();
    }
    {
        TTransacaoEtapa etapa(*con);
        Grava(6);
    }
    EXPECT_TRUE(con->InTransaction());
    con->CommitTrans();
    EXPECT_EQ(Codigos(), (QList<int> { 1, 2, 3, 5 }));

    // A step the engine refuses at its end is undone and says so.
    TTransacaoEtapa falha(*con);
    Grava(7);
    EXPECT_THROW(Grava(7), EErroBanco);
    falha.Conclui();
    EXPECT_EQ(Codigos(), (QList<int> { 1, 2, 3, 5, 7 })) << "a statement that failed leaves the step going";
}

} // namespace
