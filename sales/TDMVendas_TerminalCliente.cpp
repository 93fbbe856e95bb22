/*
 * Sends one-letter commands to a card terminal over a serial port and stores its answers in
 * LeitorLM. EnviaComandoLM records the command and writes its frame; the answer arrives later in
 * cPortLMRxChar, which interprets it by the recorded command. A new command should therefore wait
 * until FinLeitura is true.
 */
#include "core/Mensagens.h"
#include "core/RegistrosCliente.h"
#include "core/RotinasDocumento.h"
#include "core/SessaoVenda.h"
#include "platform/devices/TPortaSerialAssincrona.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"

namespace {

constexpr char Stx = 2;
constexpr char Etx = 3;
// A balance or a point count that is not a number.
constexpr double SemNumero = -7777;

// Only G carries data: the 14 characters after the letter. An unknown letter gives an empty frame.
QByteArray Quadro(QChar comando, const QString& argumento)
{
    switch (comando.toUpper().unicode()) {
    case u'F':
        return "20003";
    case u'C':
        return "27003";
    case u'E':
        return "27013";
    case u'N':
        return "27023";
    case u'S':
        return "27033";
    case u'P':
        return "27043";
    case u'G':
        return "28033" + argumento.mid(1, 14).toLatin1();
    default:
        return QByteArray();
    }
}

} // namespace

void TDMVendas::EnviaComandoLM(const QString& TipoComando)
{
    if (TipoComando.isEmpty()) {
        MensagemEsc(QStringLiteral("Comando inválido!"));
        return;
    }
    // Command, buffer and flag are set before writing, because the answer may come in as soon as
    // the frame is out.
    LeitorLM.Comando = TipoComando.at(0);
    LeitorLM.BufferSerial.clear();
    LeitorLM.FinLeitura = false;
    const QByteArray quadro = Quadro(LeitorLM.Comando, TipoComando);
    if (!cPortLM) {
        cPortLM = new TPortaSerialAssincrona(this);
        cPortLM->AoReceber = [this](int quantos) { cPortLMRxChar(quantos); };
    }
    // The port stays open between commands, so only the first one pays for the two-second wait.
    if (!cPortLM->Aberta()) {
        cPortLM->DefineDispositivo(LeitorLM.Porta);
        if (!cPortLM->Abre()) {
            MensagemEsc(QStringLiteral("Problemas ao ler LmCard!\r") + cPortLM->UltimoErro());
            return;
        }
        // The terminal takes a moment after its port opens.
        Espera(2000);
    }
    if (!cPortLM->Escreve(quadro))
        MensagemEsc(QStringLiteral("Problemas ao ler LmCard!\r") + cPortLM->UltimoErro());
}

void TDMVendas::cPortLMRxChar(int Count)
{
    if (!cPortLM || Count <= 0)
        return;
    const QByteArray chegou = cPortLM->Le(qMin(Count, 1000));
    for (const char byte : chegou) {
        // The buffer outlives the call, so an answer split over several arrivals is joined; a
        // start byte discards any unfinished rest.
        if (byte == Stx)
            LeitorLM.BufferSerial.clear();
        LeitorLM.BufferSerial += QChar::fromLatin1(byte);
        if (byte != Etx)
            continue;
        QString dados = LeitorLM.BufferSerial;
        dados.remove(QChar::fromLatin1(Stx));
        dados.remove(QChar::fromLatin1(Etx));
        // The first three characters of the answer are dropped before the data is read.
        dados = dados.mid(3);
        switch (LeitorLM.Comando.toUpper().unicode()) {
        case u'C':
            LeitorLM.Cpf = dados;
            // Only a valid document reaches the sale; LeitorLM.Cpf holds whatever came.
            if (ValidaCpfCnpj(dados)) {
                SessaoVenda.VClienteNF.Documento = dados;
                SessaoVenda.CpfNota = true;
                AtualizaIdCupom(dados, QString(), QString(), TREnderecoCep {});
            }
            break;
        case u'N':
            LeitorLM.Nome = dados;
            break;
        case u'E':
            LeitorLM.Email = dados;
            break;
        case u'S': {
            // "ab12cd3400000000012345" gives serial AB12CD34 and balance 12345 / 100 = 123.45.
            LeitorLM.Serial = dados.left(8).toUpper();
            bool numero = false;
            const double saldo = dados.mid(8, 14).trimmed().toDouble(&numero);
            LeitorLM.Saldo = numero ? saldo / 100 : SemNumero;
            break;
        }
        case u'P': {
            bool numero = false;
            const int pontos = dados.trimmed().toInt(&numero);
            LeitorLM.Pontos = numero ? pontos : static_cast<int>(SemNumero);
            break;
        }
        default:
            break;
        }
        // Also set for commands without a case above, so the end of their answer is noticed too.
        LeitorLM.FinLeitura = true;
        GravaLog(QStringLiteral("LmCard: resposta do comando ") + LeitorLM.Comando);
        LeitorLM.BufferSerial.clear();
    }
}
