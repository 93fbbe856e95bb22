// NorvaNFCPendente: the send queue of the pending NFC-e without the screen. The terminal starts it
// beside itself, so that the documents it could not send reach the tax authority while the till is
// idle or closed. It reads the terminal's Norva.ini and databases as the terminal does, runs a pass
// over every pending document (rejected ones included) and then one pass every interval
// ("--intervalo <seconds>", 300 by default) until it is ended; "--uma-vez" runs one pass and ends.
// A question of the program is never shown: it is logged and answered with its first button.

#include "core/ArquivosIni.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "nfce/TModulosFiscais.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/MemoriaProcesso.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/TIniFile.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/ConfiguracaoNorvaIni.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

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

int Passa()
{
    if (!DMFiscal)
        return 0;
    ParametrosSistema.IsCancelaEnvioPendente = false;
    const int pendentes = DMFiscal->QtdeNotasPendente();
    if (pendentes <= 0)
        return 0;
    const int r = DMFiscal->EnviaNotasPendentes(0, QDateTime(), true);
    GravaLog(QStringLiteral("NorvaNFCPendente: passagem ") + QString::number(r));
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    AjustaAlocacaoMemoria();
    std::signal(SIGPIPE, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
        std::fprintf(stderr, "NorvaNFCPendente: Norva.ini não encontrado\n");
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
        Passa();
        if (!umaVez) {
            QTimer passagens;
            QObject::connect(&passagens, &QTimer::timeout, [] { Passa(); });
            passagens.start(intervalo * 1000);
            resultado = QApplication::exec();
        }
    }
    modulos.Libera();
    DefineInterfaceOperador(nullptr);
    ParametrosSistema.NF_Config = nullptr;
    SessaoVenda.Empresa = nullptr;
    return resultado;
}
