/*
 * Plays the integrator inside the caller's own wait: no thread runs, so command files are taken
 * and answered only while Espera executes. The constructor creates both folders and installs the
 * object as the program's clock, and the destructor uninstalls it.
 */
#include "tests/fakes/integrador/TIntegradorFalso.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

TIntegradorFalso::TIntegradorFalso(const QString& entrada, const QString& saida, const QDateTime& inicio)
    : entrada_(entrada)
    , saida_(saida)
    , agora_(inicio)
{
    QDir().mkpath(entrada_);
    QDir().mkpath(saida_);
    DefineRelogio(this);
}

TIntegradorFalso::~TIntegradorFalso()
{
    DefineRelogio(nullptr);
}

void TIntegradorFalso::EscreveSaida(const QString& nome, const QString& texto) const
{
    QFile arquivo(QDir(saida_).filePath(nome));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(texto.toUtf8());
}

void TIntegradorFalso::Espera(int milissegundos)
{
    // The clock moves before the comparison, so the wait that reaches AtendeApos already serves:
    // from 10:00:00 with AtendeApos at 10:00:05, the fifth wait of 1000 ms answers.
    agora_ = agora_.addMSecs(milissegundos);
    esperado_ += milissegundos;
    if (!Responde || (AtendeApos.isValid() && agora_ < AtendeApos))
        return;
    static const QRegularExpression sessao(
        QStringLiteral("<Identificador>\\s*<Valor>(\\d+)</Valor>"), QRegularExpression::CaseInsensitiveOption);
    const QDir entrada(entrada_);
    for (const QString& nome : entrada.entryList({ "*.xml" }, QDir::Files, QDir::Name)) {
        QFile arquivo(entrada.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QString comando = QString::fromUtf8(arquivo.readAll());
        arquivo.close();
        // Removed before the answer is written, so the next wait does not take the same command
        // twice.
        arquivo.remove();
        tomados_ << nome;
        // A command without the identifier gives 0, and its answer goes to resposta-0.xml.
        const int numero = sessao.match(comando).captured(1).toInt();
        const QString resposta = Responde(numero, comando);
        if (!resposta.isEmpty())
            EscreveSaida(QStringLiteral("resposta-%1.xml").arg(numero), resposta);
    }
}
