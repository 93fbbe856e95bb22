// The main of every test program: the Qt application object (for the GUI tests the terminal's own,
// with its boundary for errors thrown in events), then GoogleTest.

#include <gtest/gtest.h>

#include <csignal>

#ifdef NORVA_TEST_GUI
#include "platform/ui/TAplicacaoTerminal.h"
using TAplicacao = TAplicacaoTerminal;
#else
#include <QCoreApplication>
using TAplicacao = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    // A peer that closes its socket (a printer, a test server) must give a write error, not end
    // the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacao aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
