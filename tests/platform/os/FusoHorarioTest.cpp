/*
 * Checks that FixaFusoDoSistema names the system's zone file in TZ only when TZ is absent, and
 * that dates keep the same offsets and zone id afterwards. Each check changes TZ inside a forked
 * child, whose exit code carries the verdict back to the assertion.
 */
#include "platform/os/FusoHorario.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The local offsets of days across the year (daylight time, where the zone has it).
std::vector<int> Deslocamentos()
{
    std::vector<int> resultado;
    for (int mes = 1; mes <= 12; ++mes)
        resultado.push_back(QDateTime(QDate(2026, mes, 15), QTime(12, 0)).offsetFromUtc());
    return resultado;
}

// Runs a check in a child process, whose environment the others do not see.
template <typename F> int NoFilho(F verificacao)
{
    const pid_t filho = fork();
    if (filho == 0)
        _exit(verificacao() ? 0 : 1);
    int estado = 0;
    waitpid(filho, &estado, 0);
    // 0 means the check held and 1 that it did not; a child ended by a signal gives -1, so a crash
    // cannot pass for success.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(FusoHorario, SemTzNomeiaOArquivoDoSistemaEMantemOFuso)
{
    EXPECT_EQ(NoFilho([] {
        unsetenv("TZ");
        tzset();
        const std::vector<int> antes = Deslocamentos();
        const QByteArray zonaAntes = QTimeZone::systemTimeZoneId();
        if (!FixaFusoDoSistema())
            return false;
        const char* tz = std::getenv("TZ");
        return tz && std::string(tz) == ":/etc/localtime" && Deslocamentos() == antes
            && QTimeZone::systemTimeZoneId() == zonaAntes;
    }),
        0);
}

TEST(FusoHorario, TzDadoFicaComoEsta)
{
    // An empty TZ still counts as given: it must stay empty and the call must return false.
    for (const char* dado : { "America/Sao_Paulo", "" }) {
        EXPECT_EQ(NoFilho([dado] {
            setenv("TZ", dado, 1);
            tzset();
            const char* tz = std::getenv("TZ");
            return !FixaFusoDoSistema() && tz && std::string(std::getenv("TZ")) == dado;
        }),
            0)
            << dado;
    }
}

} // namespace
