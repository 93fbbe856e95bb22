/*
 * Runs a small FTP server on a background thread, so that a test can upload files over real
 * sockets and then look at what arrived. Roda accepts one client at a time and hands it to Sessao,
 * which cuts the byte stream into lines, answers them and passes STOR to Grava. The test and the
 * thread meet in TEstado: commands, stored paths, TLS flags and the refusal switch change under
 * Trava, while the settings are written before the thread starts and only read afterwards.
 * Commands and stored paths are recorded before their reply leaves, so a client that has the reply
 * can query them.
 */
#include "tests/fakes/ftp/TServidorFtpTeste.h"

#include "tests/fakes/tcp/CanalTcpTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/ssl.h>

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

// The thread holds a raw pointer to this state, so it must stay in place until the thread is
// joined. Contexto and EscutaFd are released by hand in the server's destructor; Pasta deletes its
// folder, uploads included, when the state goes.
struct TServidorFtpTeste::TEstado {
    TModoFtp Modo = TModoFtp::Simples;
    QString Usuario;
    QString Senha;
    QTemporaryDir Pasta;
    SSL_CTX* Contexto = nullptr;
    int EscutaFd = -1;
    int Porta = 0;
    // Atomic because the destructor sets it without Trava while the thread polls it.
    std::atomic<bool> Parar { false };
    std::thread Linha;

    // Guards the fields below, which both threads use; mutable so that the const getters can lock
    // it.
    mutable std::mutex Trava;
    QStringList Comandos;
    QStringList Gravados;
    bool ControleTls = false;
    bool DadosTls = false;
    bool Recusa = false;

    void Roda()
    {
        while (!Parar) {
            // The wait is short so that Parar is looked at again soon when no client comes.
            const int fd = AceitaTcp(EscutaFd, 20);
            if (fd >= 0)
                Sessao(fd);
        }
    }

    void Registra(const QString& linha)
    {
        std::lock_guard<std::mutex> trava(Trava);
        Comandos << linha;
    }

    // The path under the root of a client's path; empty when it leaves the root.
    QString Resolve(const QString& atual, const QString& caminho) const
    {
        const QString virtual_ = caminho.startsWith(QLatin1Char('/')) ? caminho : atual + QLatin1Char('/') + caminho;
        // With atual "a", "c.pdf" becomes "/a/c.pdf" here and leaves as "a/c.pdf"; "/a/../b" folds
        // into "/b".
        const QString limpo = QDir::cleanPath(QLatin1Char('/') + virtual_);
        // Any ".." left after the cleaning is refused, even inside a name such as "a..b".
        if (limpo.contains(QStringLiteral("..")))
            return QString();
        // The root gives an empty string that is not null, a refusal gives a null one. CWD relies
        // on the difference to accept "/", while MKD and STOR refuse both.
        return limpo.mid(1);
    }
    QString Real(const QString& relativo) const { return Pasta.path() + QLatin1Char('/') + relativo; }

    void Sessao(int fd)
    {
        TCanalTcp controle;
        controle.Fd = fd;
        {
            // The flags tell of the latest session, so they start again with each client.
            std::lock_guard<std::mutex> trava(Trava);
            ControleTls = false;
            DadosTls = false;
        }
        auto responde = [&](const QByteArray& linha) { controle.Escreve(linha + "\r\n"); };
        responde("220 Servidor FTP de teste");
        QString usuario;
        bool conectado = false;
        bool protegido = false;
        QString atual;
        int dadosFd = -1;
        // Bytes received but not yet cut into lines. One read may bring half a command or several,
        // so the socket is read only when no complete line is left here.
        QByteArray pendente;
        while (!Parar) {
            const int fim = static_cast<int>(pendente.indexOf("\r\n"));
            if (fim < 0) {
                if (!controle.Aguarda(20))
                    continue;
                char bloco[1024];
                const int lidos = controle.Le(bloco, sizeof bloco);
                if (lidos == 0)
                    break;
                pendente.append(bloco, lidos);
                continue;
            }
            const QString linha = QString::fromUtf8(pendente.left(fim));
            pendente.remove(0, fim + 2);
            Registra(linha);
            // Only the first space splits, so "stor my file.pdf" gives STOR and "my file.pdf"; the
            // recorded line keeps the letter case it was sent in.
            const int espaco = static_cast<int>(linha.indexOf(QLatin1Char(' ')));
            const QString comando = (espaco < 0 ? linha : linha.left(espaco)).toUpper();
            const QString argumento = espaco < 0 ? QString() : linha.mid(espaco + 1);

            if (comando == QLatin1String("USER")) {
                usuario = argumento;
                responde("331 Informe a senha");
            } else if (comando == QLatin1String("PASS")) {
                conectado = usuario == Usuario && argumento == Senha;
                responde(conectado ? "230 Conectado" : "530 Login incorreto");
            } else if (comando == QLatin1String("AUTH")) {
                if (Modo != TModoFtp::Tls) {
                    responde("502 TLS indisponivel");
                    continue;
                }
                // This reply must leave before the handshake, because the client starts TLS only
                // after reading it. A failed handshake ends the session.
                responde("234 Iniciando TLS");
                if (!controle.AtivaTls(Contexto))
                    break;
                std::lock_guard<std::mutex> trava(Trava);
                ControleTls = true;
            } else if (comando == QLatin1String("PBSZ")) {
                responde("200 PBSZ=0");
            } else if (comando == QLatin1String("PROT")) {
                // Any level other than P puts the next uploads back in the clear.
                protegido = argumento.trimmed().toUpper() == QLatin1String("P");
                responde("200 Protecao definida");
            } else if (!conectado && comando != QLatin1String("QUIT")) {
                // The commands tested above work without a login and those below need one, so an
                // unknown command gets 530 before the login and 502 after it.
                responde("530 Conecte-se primeiro");
            } else if (comando == QLatin1String("PWD")) {
                responde("257 \"/" + atual.toUtf8() + "\"");
            } else if (comando == QLatin1String("CWD")) {
                const QString destino = Resolve(atual, argumento);
                const bool existe = !destino.isNull() && QFileInfo(Real(destino)).isDir();
                if (existe)
                    atual = destino;
                responde(existe ? "250 Pasta atual trocada" : "550 Pasta inexistente");
            } else if (comando == QLatin1String("MKD")) {
                const QString destino = Resolve(atual, argumento);
                // mkpath creates missing parents too, and also succeeds when the folder already
                // exists.
                responde(
                    !destino.isEmpty() && QDir().mkpath(Real(destino)) ? "257 Pasta criada" : "550 Pasta recusada");
            } else if (comando == QLatin1String("TYPE")) {
                responde("200 Tipo " + argumento.toUtf8());
            } else if (comando == QLatin1String("EPSV") || comando == QLatin1String("PASV")) {
                // Drops the listener of an earlier passive command, so a session holds one data
                // port at most.
                if (dadosFd >= 0)
                    ::close(dadosFd);
                int porta = 0;
                dadosFd = EscutaTcp(porta);
                // Port 50000 goes out whole in the EPSV reply, but as 195,80 in the PASV one: 195
                // * 256 + 80 = 50000.
                if (comando == QLatin1String("EPSV"))
                    responde("229 Modo passivo estendido (|||" + QByteArray::number(porta) + "|)");
                else
                    responde("227 Modo passivo (127,0,0,1," + QByteArray::number(porta / 256) + ","
                        + QByteArray::number(porta % 256) + ")");
            } else if (comando == QLatin1String("STOR")) {
                Grava(controle, responde, atual, argumento, protegido, dadosFd);
            } else if (comando == QLatin1String("QUIT")) {
                responde("221 Ate logo");
                break;
            } else if (comando == QLatin1String("NOOP")) {
                responde("200 OK");
            } else {
                // SIZE, REST, PORT, EPRT and the rest: this server only takes passive uploads.
                responde("502 Comando nao implementado");
            }
        }
        // A listener is left over when the client asked for a passive port and no upload consumed
        // it.
        if (dadosFd >= 0)
            ::close(dadosFd);
    }

    // Receives the whole file into memory before touching the disk. dadosFd is a reference because
    // a listener serves one upload: it is closed and set to -1 here, so the next STOR needs a new
    // EPSV or PASV.
    template <typename TResponde>
    void Grava(TCanalTcp&, TResponde& responde, const QString& atual, const QString& nome, bool protegido, int& dadosFd)
    {
        const QString destino = Resolve(atual, nome);
        bool recusa = false;
        {
            // Copied to a local so that Trava is not held during the transfer.
            std::lock_guard<std::mutex> trava(Trava);
            recusa = Recusa;
        }
        if (dadosFd < 0) {
            responde("425 Use EPSV ou PASV antes");
            return;
        }
        // This exit leaves dadosFd open; the next passive command or the end of the session closes
        // it.
        if (recusa || destino.isEmpty()) {
            responde("553 Gravacao recusada");
            return;
        }
        responde("150 Recebendo o arquivo");
        TCanalTcp dados;
        dados.Fd = AceitaTcp(dadosFd, 5000);
        ::close(dadosFd);
        dadosFd = -1;
        if (dados.Fd < 0 || (protegido && !dados.AtivaTls(Contexto))) {
            responde("425 Sem conexao de dados");
            return;
        }
        QByteArray conteudo;
        char bloco[4096];
        // FTP marks the end of the file by closing the data connection, seen here as a read of
        // zero bytes.
        while (const int lidos = dados.Le(bloco, sizeof bloco))
            conteudo.append(bloco, lidos);
        dados.Fecha();
        QFile arquivo(Real(destino));
        // An existing file is replaced. No folder is created here, so a path in a missing folder
        // ends in 451.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size()) {
            responde("451 Falha ao gravar");
            return;
        }
        // Closing flushes the content to disk before the 226, so a test that waits for that reply
        // reads the whole file through Arquivo.
        arquivo.close();
        {
            std::lock_guard<std::mutex> trava(Trava);
            // A path stored twice is listed twice.
            Gravados << destino;
            DadosTls = protegido;
        }
        responde("226 Arquivo recebido");
    }
};

TServidorFtpTeste::TServidorFtpTeste(
    TModoFtp modo, const QString& usuario, const QString& senha, const QString& certificado, const QString& chave)
    : estado_(std::make_unique<TEstado>())
{
    estado_->Modo = modo;
    estado_->Usuario = usuario;
    estado_->Senha = senha;
    if (modo == TModoFtp::Tls)
        estado_->Contexto = ContextoTlsServidor(certificado, chave);
    estado_->EscutaFd = EscutaTcp(estado_->Porta);
    // Started last, since the thread reads the account, the TLS context and the listening socket
    // without a lock.
    estado_->Linha = std::thread([estado = estado_.get()] { estado->Roda(); });
}

TServidorFtpTeste::~TServidorFtpTeste()
{
    // The thread must end before the socket is closed and the context freed, because a running
    // session still uses them. An upload waiting for its data connection holds up the join until
    // that wait is over.
    estado_->Parar = true;
    estado_->Linha.join();
    ::close(estado_->EscutaFd);
    if (estado_->Contexto)
        SSL_CTX_free(estado_->Contexto);
}

int TServidorFtpTeste::Porta() const
{
    return estado_->Porta;
}

QString TServidorFtpTeste::Host() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(estado_->Porta);
}

QString TServidorFtpTeste::Raiz() const
{
    return estado_->Pasta.path() + QLatin1Char('/');
}

void TServidorFtpTeste::RecusaGravacao(bool recusa)
{
    // Applies from the next STOR on; one already past its check is still stored.
    std::lock_guard<std::mutex> trava(estado_->Trava);
    estado_->Recusa = recusa;
}

QStringList TServidorFtpTeste::Comandos() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Comandos;
}

QByteArray TServidorFtpTeste::Arquivo(const QString& caminho) const
{
    // A missing file and an empty one give the same result; Gravados tells them apart.
    QFile arquivo(Raiz() + caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QStringList TServidorFtpTeste::Gravados() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Gravados;
}

bool TServidorFtpTeste::ControleTls() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->ControleTls;
}

bool TServidorFtpTeste::DadosTls() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->DadosTls;
}
