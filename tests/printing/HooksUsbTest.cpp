#include "printing/EPosPrinterException.h"
#include "printing/TVEZuPosPrinterHook.h"

#include "tests/printing/ImpressoraTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

const QString Elgin = QStringLiteral("libHprtPrinter.so");
const QString Epson = QStringLiteral("libInterfaceEpsonNF.so");

// The stand-in maker libraries put in the terminal folder under the names the hooks load, and
// opened by the test too (the same loaded copy as the program's) to script them.
class TBibliotecasFalsas {
public:
    explicit TBibliotecasFalsas(const TImpressoraTeste& t)
        : pasta_(t.home.Caminho())
    {
    }
    ~TBibliotecasFalsas()
    {
        for (void* h : handles_)
            dlclose(h);
    }
    // `origem`: the stand-in to copy (by default the one of that name).
    void Instala(const QString& nome, const QString& origem = QString())
    {
        const QString fonte = QStringLiteral(NORVA_PASTA_USB_FALSA "/") + (origem.isEmpty() ? nome : origem);
        ASSERT_TRUE(QFile::copy(fonte, pasta_ + nome)) << fonte.toStdString();
        void* h = dlopen((pasta_ + nome).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(h, nullptr) << dlerror();
        handles_ << h;
        nomes_ << nome;
    }
    template <typename F> F Funcao(const QString& nome, const char* funcao) const
    {
        return reinterpret_cast<F>(dlsym(handles_.at(nomes_.indexOf(nome)), funcao));
    }
    QByteArray Escrito(const QString& nome) const
    {
        QByteArray buffer(65536, '\0');
        const unsigned int n
            = Funcao<unsigned int (*)(char*, unsigned int)>(nome, "FalsaEscrito")(buffer.data(), 65536);
        return buffer.left(static_cast<qsizetype>(n));
    }
    QString Texto(const QString& nome, const char* funcao) const
    {
        return QString::fromLatin1(Funcao<const char* (*)()>(nome, funcao)());
    }

private:
    QString pasta_;
    QList<void*> handles_;
    QStringList nomes_;
};

} // namespace

TEST(HooksUsb, EscolhaDaBiblioteca)
{
    const struct {
        QStringList instaladas;
        const char* porta;
        const char* marca; // empty: the error below
        const char* erro;
    } casos[] = {
        { { Epson }, "DLL", "EPSON", "" },
        { { Epson, Elgin }, "DLL", "ELGIN", "" }, // ELGIN registered first
        { { Epson, Elgin }, "DLL:epson ", "EPSON", "" },
        { { Elgin }, "dll:Elgin", "ELGIN", "" },
        { {}, "DLL", "", "Nenhuma biblioteca de modo USB encontrada" },
        { { Elgin }, "DLL:zebra", "", "Marca ZEBRA, não tem suporte em modo USB" },
    };
    for (const auto& c : casos) {
        TImpressoraTeste t(ppEscBematech);
        TBibliotecasFalsas libs(t);
        for (const QString& nome : c.instaladas)
            libs.Instala(nome);
        t.impressora.SetPorta(QString::fromLatin1(c.porta));
        const QString erro = MensagemDe([&] { t.impressora.Ativar(); });
        EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.porta;
        if (*c.marca) {
            ASSERT_NE(t.impressora.Hook(), nullptr) << c.porta;
            EXPECT_EQ(t.impressora.Hook()->PrinterName, QLatin1String(c.marca));
            EXPECT_TRUE(t.impressora.Hook()->Connected());
            EXPECT_EQ(t.impressora.Hook()->Port(), "USB"); // the library always opens "USB"
            EXPECT_EQ(t.impressora.Modelo(), ppEscPosEpson); // whatever was configured
        }
        EXPECT_TRUE(t.portas.Abertas().isEmpty()); // no device port behind a hook
    }
}

TEST(HooksUsb, MesmoHookEntreAtivacoes)
{
    TImpressoraTeste t;
    TBibliotecasFalsas libs(t);
    libs.Instala(Epson);
    t.impressora.SetPorta(QStringLiteral("DLL:EPSON"));
    t.impressora.Ativar();
    TVEZuPosPrinterHook* primeiro = t.impressora.Hook();
    t.impressora.Desativar();
    EXPECT_FALSE(primeiro->Connected());
    t.impressora.Ativar();
    EXPECT_EQ(t.impressora.Hook(), primeiro);
    t.impressora.Desativar();
    // Another port drops the hook (its library is released).
    t.impressora.SetPorta(QStringLiteral("COM1"));
    t.impressora.Ativar();
    EXPECT_EQ(t.impressora.Hook(), nullptr);
}

TEST(HooksUsb, EpsonEmulaStatusEInformacoes)
{
    const struct {
        int leStatus;
        TVEZuPosStatus esperado;
    } casos[] = { { 9, TVEZuPosStatus({ stTampaAberta }) }, { 32, TVEZuPosStatus({ stSemPapel }) },
        { 5, TVEZuPosStatus({ stPoucoPapel }) }, { 1, TVEZuPosStatus() } };
    for (const auto& c : casos) {
        TImpressoraTeste t;
        TBibliotecasFalsas libs(t);
        libs.Instala(Epson);
        // Drawer closed (2); the model and serial read through the library.
        libs.Funcao<void (*)(int, int, int, const char*)>(Epson, "FalsaDefineStatus")(1, c.leStatus, 2, "0000");
        libs.Funcao<void (*)(const char*, const char*)>(Epson, "FalsaDefineTextos")("TM-T20X", "X5E8012345");
        t.impressora.SetPorta(QStringLiteral("DLL:EPSON"));
        const TVEZuPosStatus status = t.impressora.LerStatusImpressora();
        EXPECT_TRUE(status == c.esperado) << NomesStatus(status, ",").toStdString() << " / " << c.leStatus;
        EXPECT_EQ(libs.Escrito(Epson), QByteArray()); // every question was answered by the hook
    }

    TImpressoraTeste t;
    TBibliotecasFalsas libs(t);
    libs.Instala(Epson);
    libs.Funcao<void (*)(const char*, const char*)>(Epson, "FalsaDefineTextos")("TM-H6000IV", "SN77");
    t.impressora.SetPorta(QStringLiteral("DLL:EPSON"));
    EXPECT_EQ(t.impressora.LerInfoImpressora(),
        "Fabricante=EPSON\r\nFirmware=A\r\nModelo=TM-H6000IV\r\nSerial=SN77\r\nGuilhotina=1\r\nCheque=1\r\n MICR=1\r\n"
        "Autenticacao=0");
    // GS I B is not sent; the next read answers it.
    t.impressora.Ativar();
    TVEZuPosPrinterHook& hook = *t.impressora.Hook();
    hook.WriteData(Hex("1D 49 42"));
    EXPECT_EQ(hook.ReadData(0, 0), "_EPSON");
    EXPECT_EQ(hook.ReadData(0, 0), QByteArray());
    hook.WriteData(Hex("1C 62"));
    EXPECT_EQ(hook.ReadData(0, 0), QByteArray()); // MICR: nothing
    // A receipt goes through the library's send call.
    t.impressora.Imprimir(QStringLiteral("<n>Oi</n>"));
    EXPECT_TRUE(libs.Escrito(Epson).endsWith(Hex("1B 21 08 4F 69 1B 21 00")))
        << libs.Escrito(Epson).toHex(' ').toStdString();
    EXPECT_EQ(libs.Texto(Epson, "FalsaPorta"), "USB");
    t.impressora.Desativar();
    EXPECT_EQ(libs.Texto(Epson, "FalsaPorta"), ""); // closed
}

TEST(HooksUsb, ElginLeNoMaximo1024Bytes)
{
    TImpressoraTeste t;
    TBibliotecasFalsas libs(t);
    libs.Instala(Elgin);
    t.impressora.SetPorta(QStringLiteral("DLL:ELGIN"));
    t.impressora.Ativar();
    EXPECT_EQ(libs.Texto(Elgin, "FalsaModelo"), "i7");
    EXPECT_EQ(libs.Texto(Elgin, "FalsaPorta"), "USB");
    const QByteArray resposta(1500, 'r');
    libs.Funcao<void (*)(const char*, unsigned int)>(Elgin, "FalsaDefineLeitura")(resposta.constData(), 1500);
    TVEZuPosPrinterHook& hook = *t.impressora.Hook();
    EXPECT_EQ(hook.ReadData(4096, 0).size(), 1024);
    EXPECT_EQ(hook.ReadData(1, 0).size(), 476); // the count asked is not the library's
    t.impressora.Imprimir(QStringLiteral("</corte_total>"));
    EXPECT_TRUE(libs.Escrito(Elgin).endsWith(Hex("1D 56 00")));
    t.impressora.Desativar();
    EXPECT_EQ(libs.Texto(Elgin, "FalsaPorta"), "");
}

TEST(HooksUsb, FalhasDaBiblioteca)
{
    {
        // A library without the functions of its brand (Elgin's under Epson's name).
        TImpressoraTeste t;
        TBibliotecasFalsas libs(t);
        libs.Instala(Epson, Elgin);
        t.impressora.SetPorta(QStringLiteral("DLL:EPSON"));
        EXPECT_EQ(MensagemDe([&] { t.impressora.Ativar(); }),
            "Erro ao carregar a função: IniciaPorta na Biblioteca: libInterfaceEpsonNF.so");
    }
    {
        TImpressoraTeste t;
        TBibliotecasFalsas libs(t);
        libs.Instala(Elgin);
        libs.Funcao<void (*)(int, int)>(Elgin, "FalsaDefineFalhas")(7, 0);
        t.impressora.SetPorta(QStringLiteral("DLL:ELGIN"));
        try {
            t.impressora.Ativar();
            FAIL() << "printer object not made, yet activated";
        } catch (const EVEZuPosPrinterHook& e) {
            EXPECT_EQ(e.Mensagem(), "Erro ao criar instância do Objeto da impressora ELGIN: 7");
        }
        EXPECT_FALSE(t.impressora.Ativo());
    }
    {
        TImpressoraTeste t;
        TBibliotecasFalsas libs(t);
        libs.Instala(Epson);
        libs.Funcao<void (*)(int, int, int, const char*)>(Epson, "FalsaDefineStatus")(0, 0, 0, "0000");
        t.impressora.SetPorta(QStringLiteral("DLL:EPSON"));
        EXPECT_EQ(MensagemDe([&] { t.impressora.Ativar(); }), "Erro ao Abrir porta USB da impressora EPSON");
        ASSERT_NE(t.impressora.Hook(), nullptr);
        EXPECT_FALSE(t.impressora.Hook()->Connected());
        EXPECT_TRUE(t.impressora.Hook()->Port().isEmpty());
        EXPECT_EQ(MensagemDe([&] { t.impressora.Hook()->WriteData("x"); }), "Não conectado a impressora EPSON");
    }
    TVEZuPosPrinterHook base;
    EXPECT_EQ(MensagemDe([&] { base.Open(QStringLiteral("USB")); }), "TVEZuPosPrinterHook não foi inicializada");
}
