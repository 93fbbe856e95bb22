// The boundary of the terminal's application: an error thrown while an event is handled is
// logged, shown to the operator once, and the event loop goes on.

#include "platform/ui/TAplicacaoTerminal.h"

#include "platform/maker/NorvaFls.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(AplicacaoTerminal, ErroDeUmEventoEhRegistradoMostradoUmaVezEOLacoContinua)
{
    ASSERT_NE(dynamic_cast<TAplicacaoTerminal*>(QCoreApplication::instance()), nullptr);
    TOperadorRoteirizado operador;
    QStringList log;
    CapturaLog(&log);
    QObject alvo;
    alvo.setObjectName(QStringLiteral("alvo"));
    int depois = 0;
    QMetaObject::invokeMethod(
        &alvo, [] { throw std::runtime_error("campo 'X' não encontrado"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &alvo, [] { throw 7; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &alvo, [&depois] { ++depois; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    CapturaLog(nullptr);

    EXPECT_EQ(log,
        QStringList({ QStringLiteral("Erro não tratado em QObject alvo (MetaCall): campo 'X' não encontrado"),
            QStringLiteral("Erro não tratado em QObject alvo (MetaCall): erro desconhecido") }));
    // One window: the second error came while the first was waiting to be shown.
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, QStringLiteral("ErroEvento"));
    EXPECT_TRUE(operador.Pedidos()[0].Texto.endsWith(QStringLiteral("campo 'X' não encontrado")));
    EXPECT_EQ(depois, 1);
}

TEST(AplicacaoTerminal, FiltroProtegidoDaOEventoPorTratadoQuandoFalha)
{
    TOperadorRoteirizado operador;
    QStringList log;
    CapturaLog(&log);
    QObject alvo;
    QEvent evento(QEvent::KeyPress);
    EXPECT_FALSE(ProtegeEvento(&alvo, &evento, [] { return false; }));
    EXPECT_TRUE(ProtegeEvento(&alvo, &evento, []() -> bool { throw std::runtime_error("falhou"); }));
    QCoreApplication::processEvents();
    CapturaLog(nullptr);
    EXPECT_EQ(log, QStringList({ QStringLiteral("Erro não tratado em QObject (KeyPress): falhou") }));
    EXPECT_EQ(operador.Pedidos().size(), 1);
}
