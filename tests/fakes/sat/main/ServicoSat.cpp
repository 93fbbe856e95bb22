// The fake SAT hand-off service as a program, for a terminal home set up for a SAT state: it
// watches nfe_sat_documento of the home's sales database and answers the requests, until it is
// stopped (SIGINT, SIGTERM).
//
//   servico-sat-teste <terminal home> [--banco BancoNorva] [--atraso 3] [--erro | --silencio]

#include "tests/fakes/sat/TServicoSatFalso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

std::atomic<bool> parar { false };

void Encerra(int)
{
    parar = true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: servico-sat-teste <pasta do terminal> [--banco nome] [--atraso s] [--erro]\n");
        return 2;
    }
    // The terminal's home before anything asks for a path.
    const QString pasta = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    qputenv("NORVA_HOME", QFile::encodeName(pasta));
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    QString banco = QStringLiteral("BancoNorva");
    int atraso = 3;
    TServicoSatFalso::TModo modo = TServicoSatFalso::TModo::Conclui;
    for (int i = 2; i < argumentos.size(); ++i) {
        const QString nome = argumentos.at(i);
        if (nome == QLatin1String("--banco") && i + 1 < argumentos.size())
            banco = argumentos.at(++i);
        else if (nome == QLatin1String("--atraso") && i + 1 < argumentos.size())
            atraso = argumentos.at(++i).toInt();
        else if (nome == QLatin1String("--erro"))
            modo = TServicoSatFalso::TModo::Erro;
        else if (nome == QLatin1String("--silencio"))
            modo = TServicoSatFalso::TModo::Silencio;
        else {
            std::fprintf(stderr, "opção desconhecida: %s\n", qPrintable(nome));
            return 2;
        }
    }
    std::signal(SIGINT, Encerra);
    std::signal(SIGTERM, Encerra);
    TServicoSatFalso servico(pasta,
        QStringLiteral("Provider=SQLOLEDB.1;Initial Catalog=") + banco
            + QStringLiteral(";Data Source=.\\Norva;Workstation ID=."));
    servico.Atraso = atraso;
    servico.Modo = modo;
    std::fprintf(stdout, "servico-sat-teste: atendendo %s\n", qPrintable(pasta));
    std::fflush(stdout);
    while (!parar) {
        try {
            servico.AtendePendentes();
        } catch (const std::exception& erro) {
            std::fprintf(stderr, "servico-sat-teste: %s\n", erro.what());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return 0;
}
