// NorvaNFCPendente: the send queue of the pending NFC-e without the screen. The terminal starts it
// beside itself, so that the documents it could not send reach the tax authority while the till is
// idle or closed. It reads the terminal's Norva.ini and databases as the terminal does (its home is
// NORVA_HOME, else the folder it was started from, a link's own), runs a pass over every pending
// document (rejected ones included) and then one pass every interval ("--intervalo <seconds>", 300
// by default) until it is ended (SIGTERM, SIGINT), keeping its process id in "NorvaNFCPendente.pid"
// of the home meanwhile; "--uma-vez" runs one pass and ends. After each pass it logs what it did
// (documents the authority received, authorised, still pending, failures, and the reason of the
// last failure) and prints it, in the background only when something failed; it ends with 1 when a
// document was left unsettled. It writes the terminal's status row as the terminal does, under the
// terminal's own identity. A question of the program is never shown: it is logged and answered with
// its first button.

#include "core/ArquivosIni.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TModulosSistema.h"
#include "nfce/StatusTerminalNfc.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "nfce/TModulosFiscais.h"
#include "platform/maker/NorvaApi.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FusoHorario.h"
#include "platform/os/MemoriaProcesso.h"
#include "platform/os/PastaExecucao.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/TIniFile.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/ConfiguracaoNorvaIni.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

class TOperadorAusente final : public TInterfaceOperador {
public:
    TRespostaOperador Atende(const TPedidoOperador& pedido, const TJanelaOperador&) override
    {
        GravaLog(QStringLiteral("NorvaNFCPendente: ") + QString(pedido.Texto).replace(QLatin1Char('\r'), u' '));
        TRespostaOperador resposta;
        resposta.Resultado = mrOk;
        resposta.Valor = pedido.Valor;
        return resposta;
    }
};

std::atomic<bool> encerrar { false };

void PedeEncerramento(int)
{
    encerrar = true;
}

// One pass over the pending documents, and what it did, logged and printed. In the background the
// console is the terminal's: a pass is printed there only when something failed. True when every
// document is settled (none failed, none left pending).
bool Passa(bool emSegundoPlano = false)
{
    if (!DMFiscal)
        return false;
    ParametrosSistema.IsCancelaEnvioPendente = false;
    TDMFiscal::TResumoPassagem resumo;
    if (DMFiscal->QtdeNotasPendente() > 0) {
        const int r = DMFiscal->EnviaNotasPendentes(0, QDateTime(), true);
        GravaLog(QStringLiteral("NorvaNFCPendente: passagem ") + QString::number(r));
        resumo = DMFiscal->ResumoPassagem;
    }
    // The sales whose document is still to be settled (a sale may have two rows: on and off line).
    int pendentes = -1;
    try {
        pendentes = DMFiscal->ConexaoXml ? ContaNfcPendente(*DMFiscal->ConexaoXml) : -1;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("NorvaNFCPendente: pendentes não contados: ") + QString::fromUtf8(erro.what()));
    }
    const QString texto
        = QStringLiteral("NorvaNFCPendente: %1 enviado(s), %2 autorizado(s), %3 pendente(s), %4 falha(s)")
              .arg(resumo.Enviados)
              .arg(resumo.Autorizados)
              .arg(pendentes < 0 ? QStringLiteral("?") : QString::number(pendentes))
              .arg(resumo.Falhas);
    GravaLog(texto);
    // What kept the last unsettled document from the authority.
    const QString motivo = resumo.Falhas > 0 && !resumo.Motivo.isEmpty()
        ? QStringLiteral("NorvaNFCPendente: ") + QString(resumo.Motivo).replace(u'\r', u' ')
        : QString();
    if (!motivo.isEmpty())
        GravaLog(motivo);
    if (!emSegundoPlano || resumo.Falhas > 0 || pendentes < 0) {
        std::printf("%s\n", texto.toUtf8().constData());
        if (!motivo.isEmpty())
            std::printf("%s\n", motivo.toUtf8().constData());
        std::fflush(stdout);
    }
    return resumo.Falhas == 0 && pendentes == 0;
}

// The process id in the home while the program serves in the background, for the run command to
// stop the one it started; taken away when the program ends.
class TArquivoProcesso {
public:
    explicit TArquivoProcesso(const QString& caminho)
        : caminho_(caminho)
    {
        // Whole or not at all: a reader never finds the file without its number.
        QSaveFile arquivo(caminho_);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text)
            || arquivo.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n') < 0 || !arquivo.commit())
            GravaLog(QStringLiteral("NorvaNFCPendente: ") + caminho_ + QStringLiteral(" não gravado"));
    }
    ~TArquivoProcesso() { QFile::remove(caminho_); }

private:
    QString caminho_;
};

} // namespace

int main(int argc, char* argv[])
{
    AjustaAlocacaoMemoria();
    FixaFusoDoSistema();
    DefinePastaExecucao();
    std::signal(SIGPIPE, SIG_IGN);
    // It shows no window: it needs no display, and the end of one never ends it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    const bool umaVez = argumentos.contains(QStringLiteral("--uma-vez"));
    int intervalo = 300;
    if (const qsizetype i = argumentos.indexOf(QStringLiteral("--intervalo")); i >= 0 && i + 1 < argumentos.size())
        intervalo = std::max(10, argumentos.at(i + 1).toInt());

    TOperadorAusente operador;
    DefineInterfaceOperador(&operador);
    TConfigNFE config;
    ParametrosSistema.NF_Config = &config;
    SessaoVenda.Empresa = config.Empresa.get();
    const QString arquivo = PastaPrograma() + QStringLiteral("Norva.ini");
    if (!QFile::exists(arquivo)) {
        std::fprintf(stderr, "NorvaNFCPendente: Norva.ini não encontrado em %s\n", qUtf8Printable(PastaPrograma()));
        return 1;
    }
    try {
        TIniFile ini(arquivo);
        (void)LeNorvaIni(ini, config);
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "NorvaNFCPendente: %s\n", erro.what());
        return 1;
    }

    TModulosFiscais fiscais;
    TModulosSistema modulos(&fiscais);
    modulos.CriaAte(TEtapaModulos::Fiscal);
    int resultado = 0;
    if (!DMConnect->ConectaBanco(DMConnect->DBVenda) || !DMConnect->ConectaBanco(DMConnect->dbXml)) {
        std::fprintf(stderr, "NorvaNFCPendente: banco de dados não conectado\n");
        resultado = 1;
    } else {
        DMFiscal->IniciaConexao(DMConnect->dbXml, DMConnect->DBVenda);
        DMFiscal->CarregaConfigFiscal();
        DMNfce->CarregaConfigNFC();
        // The status row is the terminal's own: the same identity as the till gives it.
        IdentificaStatusTerminal(StatusTerminal, SoAlfanumericos(MacAddress()), config.CodCli, config.Empresa->CNPJ,
            config.Empresa->Endereco->UF);
        if (umaVez) {
            resultado = Passa() ? 0 : 1;
        } else {
            const TArquivoProcesso processo(PastaPrograma() + QStringLiteral("NorvaNFCPendente.pid"));
            std::signal(SIGTERM, PedeEncerramento);
            std::signal(SIGINT, PedeEncerramento);
            (void)Passa(true);
            QTimer passagens;
            QObject::connect(&passagens, &QTimer::timeout, [] { (void)Passa(true); });
            passagens.start(intervalo * 1000);
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [] {
                if (encerrar)
                    QCoreApplication::quit();
            });
            vigia.start(200);
            resultado = QApplication::exec();
        }
    }
    modulos.Libera();
    DefineInterfaceOperador(nullptr);
    ParametrosSistema.NF_Config = nullptr;
    SessaoVenda.Empresa = nullptr;
    return resultado;
}
