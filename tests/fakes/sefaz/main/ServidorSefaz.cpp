// The fake tax authority as a program: it serves the web services on a port of 127.0.0.1 with the
// certificate files it is given, until it is stopped (SIGINT, SIGTERM).
//
//   servidor-sefaz-teste --porta 9443 --certificado servidor.pem --chave servidor.key
//                        --ca-clientes ca.pem [--schemas pasta/] [--tabela servicos.ini --uf RS]
//                        [--log arquivo.log]
//
// With --tabela it writes there the services table whose sections of the state point at it (the
// terminal's VEZuNFeServicos.ini of a demo home), before it starts serving. With --log it appends to
// that file one line per request: the service, the keys and the answer codes.

#include "tests/fakes/sefaz/TServidorSefazTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> parar { false };

void Encerra(int)
{
    parar = true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    TOpcoesServidorSefaz opcoes;
    QString tabela;
    QString uf = QStringLiteral("SP");
    for (int i = 1; i + 1 < argumentos.size(); i += 2) {
        const QString nome = argumentos.at(i);
        const QString valor = argumentos.at(i + 1);
        if (nome == QLatin1String("--porta"))
            opcoes.Porta = valor.toInt();
        else if (nome == QLatin1String("--certificado"))
            opcoes.Certificado = valor;
        else if (nome == QLatin1String("--chave"))
            opcoes.Chave = valor;
        else if (nome == QLatin1String("--ca-clientes"))
            opcoes.CaClientes = valor;
        else if (nome == QLatin1String("--schemas"))
            opcoes.PastaSchemas = valor;
        else if (nome == QLatin1String("--tabela"))
            tabela = valor;
        else if (nome == QLatin1String("--uf"))
            uf = valor.toUpper();
        else if (nome == QLatin1String("--log"))
            opcoes.ArquivoLog = valor;
        else {
            std::fprintf(stderr, "opção desconhecida: %s\n", qPrintable(nome));
            return 2;
        }
    }
    if (opcoes.Porta <= 0 || opcoes.Certificado.isEmpty() || opcoes.Chave.isEmpty() || opcoes.CaClientes.isEmpty()) {
        std::fprintf(stderr,
            "uso: servidor-sefaz-teste --porta N --certificado arquivo.pem --chave arquivo.key --ca-clientes ca.pem "
            "[--schemas pasta] [--tabela servicos.ini --uf UF] [--log arquivo]\n");
        return 2;
    }
    TServidorSefazTeste servidor(opcoes);
    if (!tabela.isEmpty()) {
        QFile arquivo(tabela);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || arquivo.write(servidor.TabelaServicos(uf).join(QStringLiteral("\r\n")).toLatin1() + "\r\n") < 0) {
            std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(tabela));
            return 1;
        }
    }
    std::signal(SIGINT, Encerra);
    std::signal(SIGTERM, Encerra);
    std::printf("SEFAZ de teste em %s\n", qPrintable(servidor.Endereco()));
    std::fflush(stdout);
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [] {
        if (parar)
            QCoreApplication::quit();
    });
    vigia.start(200);
    return aplicacao.exec();
}
