#include "app/TPrograma.h"
#include "platform/os/FusoHorario.h"
#include "platform/os/MemoriaProcesso.h"
#include "platform/os/PastaExecucao.h"
#include "platform/ui/TAplicacaoTerminal.h"

#include <csignal>

int main(int argc, char* argv[])
{
    AjustaAlocacaoMemoria();
    FixaFusoDoSistema();
    DefinePastaExecucao();
    // A printer or server that closes its socket must give a write error, not end the terminal.
    std::signal(SIGPIPE, SIG_IGN);
    TAplicacaoTerminal aplicacao(argc, argv);
    int resultado = 0;
    {
        TPrograma programa;
        if (!programa.Inicia())
            return 0;
        resultado = QApplication::exec();
    }
    return resultado;
}
