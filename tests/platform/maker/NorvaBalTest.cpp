// The serial scale of the till through a pseudo-terminal pair made by socat: the test plays the
// scale on the far end, answering each request with the weight it was given.

#include "platform/maker/NorvaBal.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A scale on the far end of the pair: it keeps what it received and answers each request (ENQ or
// "W") with the answer in force, framed by STX and ETX unless the answer is given raw.
class TBalancaTocada {
public:
    explicit TBalancaTocada(const QString& pasta)
        : till_(pasta + "com3")
        , balanca_(pasta + "balanca")
    {
        socat_.start("socat", { "pty,raw,echo=0,link=" + till_, "pty,raw,echo=0,link=" + balanca_ });
        QElapsedTimer tempo;
        tempo.start();
        while (!(QFileInfo::exists(till_) && QFileInfo::exists(balanca_)) && tempo.elapsed() < 3000)
            QThread::msleep(10);
        fd_ = ::open(QFileInfo(balanca_).canonicalFilePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (fd_ >= 0) {
            termios modo {};
            tcgetattr(fd_, &modo);
            cfmakeraw(&modo);
            tcsetattr(fd_, TCSANOW, &modo);
            laco_ = std::thread([this] { Toca(); });
        }
    }
    ~TBalancaTocada()
    {
        fim_ = true;
        if (laco_.joinable())
            laco_.join();
        if (fd_ >= 0)
            ::close(fd_);
        socat_.terminate();
        if (!socat_.waitForFinished(2000))
            socat_.kill();
        socat_.waitForFinished(1000);
    }
    bool Pronta() const { return fd_ >= 0; }
    QString PortaDoCaixa() const { return till_; }

    void Responde(const QByteArray& resposta, bool crua = false)
    {
        QMutexLocker trava(&mutex_);
        resposta_ = crua ? resposta : '\x02' + resposta + '\x03';
    }
    QByteArray Recebido()
    {
        QMutexLocker trava(&mutex_);
        return recebido_;
    }

private:
    void Toca()
    {
        while (!fim_) {
            pollfd p { fd_, POLLIN, 0 };
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char bytes[64];
            const ssize_t n = ::read(fd_, bytes, sizeof bytes);
            if (n <= 0)
                continue;
            QMutexLocker trava(&mutex_);
            for (ssize_t i = 0; i < n; ++i) {
                recebido_.append(bytes[i]);
                if ((bytes[i] == '\x05' || bytes[i] == 'W') && !resposta_.isEmpty())
                    (void)!::write(fd_, resposta_.constData(), size_t(resposta_.size()));
            }
        }
    }

    const QString till_;
    const QString balanca_;
    QProcess socat_;
    int fd_ = -1;
    std::thread laco_;
    std::atomic<bool> fim_ { false };
    QMutex mutex_;
    QByteArray resposta_;
    QByteArray recebido_;
};

class BalancaSerial : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(balanca.Pronta()) << "socat did not make the pseudo-terminals";
        GravaValorInstalacao("PORTAS", "COM3", balanca.PortaDoCaixa());
        GravaIni("Norva.ini", "BALANCA", "Porta", "3");
        GravaIni("Norva.ini", "BALANCA", "Velocidade", "6");
        DefineBalanca(serial.get());
    }
    void TearDown() override
    {
        DefineBalanca(nullptr);
        serial->FinalizaBalanca();
    }

    TPastaTesteTerminal home;
    TBalancaTocada balanca { home.Caminho() };
    std::unique_ptr<TBalanca> serial = CriaBalancaSerial(300);
};

TEST_F(BalancaSerial, PesoEmGramasDasRespostasDaBalanca)
{
    struct Caso {
        QByteArray Resposta;
        bool Crua;
        QString Peso;
    };
    const Caso casos[] = {
        { "01500", false, "01500" }, { "00000", false, "00000" }, { "IIIII", false, "IIIII" }, // unstable weight
        { "", false, "" }, // an empty frame
        { "02345\r", true, "02345" }, // a scale without STX ends with CR
        { "\x02"
          "00750\x03\x02"
          "000999\x03",
            true, "00750" }, // weight, price: the weight is the first frame
    };
    for (const Caso& c : casos) {
        balanca.Responde(c.Resposta, c.Crua);
        EXPECT_EQ(LeBalanca(), c.Peso) << c.Resposta.toStdString();
    }
    EXPECT_EQ(balanca.Recebido(), QByteArray(6, '\x05'));
}

TEST_F(BalancaSerial, PrecoVaiEmCentavosAntesDaLeitura)
{
    balanca.Responde("01250");
    EnviaPcoBal(7.77);
    EXPECT_EQ(LeBalanca(), "01250");
    EnviaPcoBal(1234.5);
    EXPECT_EQ(LeBalanca(), "01250");
    EXPECT_EQ(balanca.Recebido(),
        QByteArray("\x02"
                   "000777\x03\x05\x02"
                   "123450\x03\x05"));
}

TEST_F(BalancaSerial, ProtocoloWEBalancaSemPergunta)
{
    balanca.Responde("00321");
    GravaIni("Norva.ini", "BALANCA", "ProtocoloW", "Sim");
    EXPECT_EQ(LeBalanca(), "00321");
    EXPECT_EQ(balanca.Recebido(), "W");

    // The settings are read again only after a release.
    GravaIni("Norva.ini", "BALANCA", "ENQ", "Nao");
    EXPECT_EQ(LeBalanca(), "00321");
    FinalizaBalanca();
    EXPECT_EQ(LeBalanca(), ""); // asked nothing, the scale sends nothing
    EXPECT_EQ(balanca.Recebido(), "WW");
}

TEST_F(BalancaSerial, SemRespostaOuSemPortaDaVazio)
{
    QStringList log;
    CapturaLog(&log);
    balanca.Responde("", true);
    EXPECT_EQ(LeBalanca(), ""); // the scale stays silent

    FinalizaBalanca();
    GravaIni("Norva.ini", "BALANCA", "Porta", "");
    EXPECT_EQ(LeBalanca(), "");
    FinalizaBalanca();
    GravaIni("Norva.ini", "BALANCA", "Porta", "9");
    GravaValorInstalacao("PORTAS", "COM9", home.Caminho() + "nao-existe");
    EXPECT_EQ(LeBalanca(), "");
    EnviaPcoBal(1.0);
    CapturaLog(nullptr);
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log[0], "Balança: porta não configurada");
    EXPECT_TRUE(log[1].startsWith("Balança: " + home.Caminho() + "nao-existe: ")) << log[1].toStdString();
}

} // namespace
