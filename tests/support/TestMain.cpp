// The main of every test program: the Qt application object, then GoogleTest.

#include <gtest/gtest.h>

#ifdef NORVA_TEST_GUI
#include <QApplication>
using TAplicacao = QApplication;
#else
#include <QCoreApplication>
using TAplicacao = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacao aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
