/*
 * Plays the server side of SMTP on one background thread, which accepts a connection, runs its
 * session to the end and only then accepts another. A session reads lines through a buffer,
 * records and answers them, and copies each finished message into the shared state. The command
 * list, the message list and the refusal switch are shared with the test's thread under one mutex,
 * the stop flag is atomic, and the remaining settings are written before the thread starts. The
 * loops look at the stop flag between waits of 20 ms, which is how the destructor ends them.
 */
#include "tests/fakes/smtp/TServidorSmtpTeste.h"

#include "tests/fakes/tcp/CanalTcpTeste.h"

#include <openssl/ssl.h>

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// The address inside "<...>" of "MAIL FROM:<a@b>" or "RCPT TO:<a@b>".
QString Endereco(const QString& argumento)
{
    // In "FROM:<a@b>" the brackets are at 5 and 9, so three characters from 6 give "a@b";
    // parameters after ">" are dropped. Without brackets, what follows the first colon is taken.
    const qsizetype abre = argumento.indexOf(QLatin1Char('<'));
    const qsizetype fecha = argumento.indexOf(QLatin1Char('>'), abre);
    return abre < 0 || fecha < 0 ? argumento.section(QLatin1Char(':'), 1).trimmed()
                                 : argumento.mid(abre + 1, fecha - abre - 1);
}

} // namespace

// The thread holds a raw pointer to this object, so it must outlive the thread; the destructor
// joins before anything here is released.
struct TServidorSmtpTeste::TEstado {
    TModoSmtp Modo = TModoSmtp::StartTls;
    QString Usuario;
    QString Senha;
    SSL_CTX* Contexto = nullptr;
    int EscutaFd = -1;
    int Porta = 0;
    std::atomic<bool> Parar { false };
    std::thread Linha;

    // Guards the three members that follow.
    mutable std::mutex Trava;
    QStringList Comandos;
    QList<TMensagemSmtpRecebida> Mensagens;
    bool Recusa = false;

    void Roda()
    {
        while (!Parar) {
            // The time limit brings the loop back to Parar when nobody connects; a blocking accept
            // would leave the destructor waiting in join.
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

    // One session: the channel's lines read through `pendente`.
    struct TSessao {
        TEstado& Estado;
        TCanalTcp Canal;
        // Bytes received but not yet taken as lines: one read may bring half a line or several.
        QByteArray Pendente;
        bool Tls = false;
        QString Autenticado;

        // The next line without its CRLF; false when the client left (or the server stops).
        bool ProximaLinha(QByteArray& linha)
        {
            while (!Estado.Parar) {
                // Buffered lines are served before any wait. With "NOOP\r\nQU" pending, fim is 4:
                // the line is "NOOP", six bytes are removed and "QU" waits for the rest.
                const qsizetype fim = Pendente.indexOf("\r\n");
                if (fim >= 0) {
                    linha = Pendente.left(fim);
                    Pendente.remove(0, fim + 2);
                    return true;
                }
                if (!Canal.Aguarda(20))
                    continue;
                char bloco[4096];
                const int lidos = Canal.Le(bloco, sizeof bloco);
                if (lidos == 0)
                    return false;
                Pendente.append(bloco, lidos);
            }
            return false;
        }
        void Responde(const QByteArray& linha) { Canal.Escreve(linha + "\r\n"); }

        // Sends the final answer of an AUTH exchange. Autenticado, set only on a match, is what
        // later opens MAIL and becomes the message's Usuario.
        bool Confere(const QString& usuario, const QString& senha)
        {
            if (usuario == Estado.Usuario && senha == Estado.Senha) {
                Autenticado = usuario;
                Responde("235 Autenticado");
                return true;
            }
            Responde("535 Credenciais invalidas");
            return false;
        }

        // Lines of the exchange are read here and not by Roda's loop, so they are recorded here
        // too. When the client leaves midway nothing is answered, and Roda's next read ends the
        // session.
        void Autentica(const QString& argumento)
        {
            if (!Tls && Estado.Modo != TModoSmtp::Simples) {
                Responde("538 Use STARTTLS antes");
                return;
            }
            const QString mecanismo = argumento.section(QLatin1Char(' '), 0, 0).toUpper();
            QString inicial = argumento.section(QLatin1Char(' '), 1);
            QByteArray linha;
            if (mecanismo == QLatin1String("PLAIN")) {
                if (inicial.isEmpty()) {
                    Responde("334 ");
                    if (!ProximaLinha(linha))
                        return;
                    Estado.Registra(QString::fromLatin1(linha));
                    inicial = QString::fromLatin1(linha);
                }
                // PLAIN carries three fields separated by NUL: "\0ana\0x1" splits into "", "ana"
                // and "x1", and the last two are compared. With value() a missing field becomes
                // empty instead of an index out of range.
                const QList<QByteArray> partes = QByteArray::fromBase64(inicial.toLatin1()).split('\0');
                Confere(QString::fromUtf8(partes.value(1)), QString::fromUtf8(partes.value(2)));
            } else if (mecanismo == QLatin1String("LOGIN")) {
                if (inicial.isEmpty()) {
                    Responde("334 VXNlcm5hbWU6");
                    if (!ProximaLinha(linha))
                        return;
                    Estado.Registra(QString::fromLatin1(linha));
                    inicial = QString::fromLatin1(linha);
                }
                // The password is always asked for, even when the user name came on the AUTH line
                // itself.
                Responde("334 UGFzc3dvcmQ6");
                if (!ProximaLinha(linha))
                    return;
                Estado.Registra(QString::fromLatin1(linha));
                Confere(QString::fromUtf8(QByteArray::fromBase64(inicial.toLatin1())),
                    QString::fromUtf8(QByteArray::fromBase64(linha)));
            } else {
                Responde("504 Mecanismo nao suportado");
            }
        }

        // DATA up to the line ".": the message kept unless the server refuses it.
        void RecebeDados(TMensagemSmtpRecebida& mensagem)
        {
            Responde("354 Envie a mensagem");
            QByteArray dados;
            QByteArray linha;
            while (ProximaLinha(linha)) {
                if (linha == ".") {
                    bool recusa = false;
                    {
                        // The message is stored before the answer is sent, so a client that has
                        // read the 250 will find it in Mensagens(). The answer itself goes out
                        // after the lock is released.
                        std::lock_guard<std::mutex> trava(Estado.Trava);
                        recusa = Estado.Recusa;
                        mensagem.Dados = dados;
                        mensagem.Tls = Tls;
                        mensagem.Usuario = Autenticado;
                        if (!recusa)
                            Estado.Mensagens << mensagem;
                    }
                    Responde(recusa ? "554 Mensagem recusada" : "250 Mensagem aceita");
                    // The envelope ends with its message, kept or refused: the next one needs its
                    // own MAIL and RCPT.
                    mensagem = TMensagemSmtpRecebida();
                    return;
                }
                // A client doubles a leading dot to tell text from the end mark, so "..x" is kept
                // as ".x". The CRLF cut by ProximaLinha is put back.
                dados += (linha.startsWith('.') ? linha.mid(1) : linha) + "\r\n";
            }
        }

        void Roda()
        {
            // With implicit TLS the handshake comes before the greeting, which the client expects
            // to read encrypted.
            if (Estado.Modo == TModoSmtp::TlsImplicito) {
                if (!Canal.AtivaTls(Estado.Contexto))
                    return;
                Tls = true;
            }
            Responde("220 smtp.teste ESMTP servidor de teste");
            TMensagemSmtpRecebida mensagem;
            QByteArray bruta;
            while (ProximaLinha(bruta)) {
                const QString linha = QString::fromUtf8(bruta);
                Estado.Registra(linha);
                const QString comando = linha.section(QLatin1Char(' '), 0, 0).toUpper();
                const QString argumento = linha.section(QLatin1Char(' '), 1);
                const bool exigeLogin = Estado.Modo != TModoSmtp::Simples;
                if (comando == QLatin1String("EHLO")) {
                    Responde("250-smtp.teste");
                    if (Estado.Modo == TModoSmtp::StartTls && !Tls)
                        Responde("250-STARTTLS");
                    // AUTH is offered under the same condition that Autentica enforces.
                    if (Tls || Estado.Modo == TModoSmtp::Simples)
                        Responde("250-AUTH PLAIN LOGIN");
                    Responde("250 8BITMIME");
                } else if (comando == QLatin1String("HELO")) {
                    Responde("250 smtp.teste");
                } else if (comando == QLatin1String("STARTTLS")) {
                    if (Estado.Modo != TModoSmtp::StartTls || Tls) {
                        Responde("502 TLS indisponivel");
                        continue;
                    }
                    // This answer must leave in clear text, because the client starts its
                    // handshake only after reading it.
                    Responde("220 Iniciando TLS");
                    // Plain bytes that came before the handshake must not be read as commands of
                    // the encrypted session.
                    Pendente.clear();
                    if (!Canal.AtivaTls(Estado.Contexto))
                        return;
                    Tls = true;
                    // What was gathered before TLS does not carry over: login and envelope start
                    // again.
                    Autenticado.clear();
                    mensagem = TMensagemSmtpRecebida();
                } else if (comando == QLatin1String("AUTH")) {
                    Autentica(argumento);
                } else if (comando == QLatin1String("MAIL")) {
                    if (exigeLogin && Autenticado.isEmpty()) {
                        Responde("530 Autenticacao necessaria");
                        continue;
                    }
                    mensagem = TMensagemSmtpRecebida();
                    mensagem.De = Endereco(argumento);
                    Responde("250 Remetente aceito");
                } else if (comando == QLatin1String("RCPT")) {
                    mensagem.Para << Endereco(argumento);
                    Responde("250 Destinatario aceito");
                } else if (comando == QLatin1String("DATA")) {
                    // RCPT does not ask for a previous MAIL; the envelope is judged here, before
                    // any data is requested.
                    if (mensagem.De.isEmpty() || mensagem.Para.isEmpty()) {
                        Responde("503 MAIL e RCPT antes");
                        continue;
                    }
                    RecebeDados(mensagem);
                } else if (comando == QLatin1String("RSET")) {
                    mensagem = TMensagemSmtpRecebida();
                    Responde("250 OK");
                } else if (comando == QLatin1String("NOOP")) {
                    Responde("250 OK");
                } else if (comando == QLatin1String("QUIT")) {
                    Responde("221 Ate logo");
                    return;
                } else {
                    Responde("502 Comando nao implementado");
                }
            }
        }
    };

    void Sessao(int fd)
    {
        // The channel cannot be copied, so it is built in place and then given the descriptor,
        // which its destructor closes when the session returns.
        TSessao sessao { *this, {}, {}, false, {} };
        sessao.Canal.Fd = fd;
        sessao.Roda();
    }
};

TServidorSmtpTeste::TServidorSmtpTeste(
    TModoSmtp modo, const QString& usuario, const QString& senha, const QString& certificado, const QString& chave)
    : estado_(std::make_unique<TEstado>())
{
    estado_->Modo = modo;
    estado_->Usuario = usuario;
    estado_->Senha = senha;
    // The simple mode loads no certificate and leaves Contexto null.
    if (modo != TModoSmtp::Simples)
        estado_->Contexto = ContextoTlsServidor(certificado, chave);
    estado_->EscutaFd = EscutaTcp(estado_->Porta);
    // Started last, once the fields it reads without the lock are in place.
    estado_->Linha = std::thread([estado = estado_.get()] { estado->Roda(); });
}

// The thread must be finished before its socket and TLS context go. A read or write in progress
// can delay the join.
TServidorSmtpTeste::~TServidorSmtpTeste()
{
    estado_->Parar = true;
    estado_->Linha.join();
    ::close(estado_->EscutaFd);
    if (estado_->Contexto)
        SSL_CTX_free(estado_->Contexto);
}

int TServidorSmtpTeste::Porta() const
{
    return estado_->Porta;
}

void TServidorSmtpTeste::RecusaMensagens(bool recusa)
{
    // The switch is read at the final dot of DATA, so a change also reaches a message already on
    // its way.
    std::lock_guard<std::mutex> trava(estado_->Trava);
    estado_->Recusa = recusa;
}

QStringList TServidorSmtpTeste::Comandos() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Comandos;
}

QList<TMensagemSmtpRecebida> TServidorSmtpTeste::Mensagens() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Mensagens;
}
