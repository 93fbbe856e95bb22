/*
 * Unpacks a package by inflating its zlib stream piece by piece while walking through the entries.
 * DescompactaPacote asks TLeitorZlib for each count, name and content in the order they are
 * stored, because the reader only moves forward. The reader feeds file bytes through a fixed input
 * buffer and holds inflated bytes in an output buffer until they are requested, so memory use does
 * not grow with the package. Errors found on the way are thrown through Falha and end the
 * extraction at that point.
 */
#include "core/RotinasArquivo.h"

#include "platform/os/CodePage.h"

#include <QDir>
#include <QFile>

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Falha(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// Reads the inflated bytes of a zlib file on demand.
class TLeitorZlib {
public:
    explicit TLeitorZlib(const QString& caminho)
        : arquivo_(caminho)
    {
        if (!arquivo_.open(QIODevice::ReadOnly))
            Falha(QStringLiteral("Não foi possível abrir o pacote %1: %2").arg(caminho, arquivo_.errorString()));
        // Zeroed fields select zlib's default memory routines and announce no input yet.
        std::memset(&fluxo_, 0, sizeof(fluxo_));
        // A throw from this constructor skips the destructor, so inflateEnd runs only on a stream
        // that was initialised.
        if (inflateInit(&fluxo_) != Z_OK)
            Falha(QStringLiteral("Não foi possível descompactar o pacote %1").arg(caminho));
    }
    ~TLeitorZlib() { inflateEnd(&fluxo_); }
    // A copy would share zlib's internal state, which both destructors would then release.
    TLeitorZlib(const TLeitorZlib&) = delete;
    TLeitorZlib& operator=(const TLeitorZlib&) = delete;

    // Exactly `tamanho` bytes into `destino`; throws when the stream ends before.
    void Le(char* destino, qint64 tamanho)
    {
        // One request can span several fills: 100000 bytes need at least two, as a fill gives at
        // most 65536.
        while (tamanho > 0) {
            if (disponivel_ == 0 && !Enche())
                Falha(QStringLiteral("O pacote %1 terminou antes do esperado").arg(arquivo_.fileName()));
            const qint64 parte = std::min<qint64>(tamanho, disponivel_);
            std::memcpy(destino, saida_ + inicio_, static_cast<size_t>(parte));
            destino += parte;
            tamanho -= parte;
            inicio_ += parte;
            disponivel_ -= parte;
        }
    }

    // One byte, or false when the stream has ended.
    bool LeSeHouver(char& byte)
    {
        // Only a stream that was properly finished gives false; a truncated file still throws from
        // Enche.
        if (disponivel_ == 0 && !Enche())
            return false;
        Le(&byte, 1);
        return true;
    }

    qint32 LeInteiro()
    {
        unsigned char b[4];
        Le(reinterpret_cast<char*>(b), 4);
        // The bytes are widened to unsigned before shifting, so a high top byte does not overflow
        // a signed int. Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
        return static_cast<qint32>(static_cast<quint32>(b[0]) | static_cast<quint32>(b[1]) << 8
            | static_cast<quint32>(b[2]) << 16 | static_cast<quint32>(b[3]) << 24);
    }

private:
    // Inflates the next bytes; false at the end of the zlib stream. A file that ends before its
    // stream does, or bytes that are not deflate data, throw.
    bool Enche()
    {
        // Callers come here only with `disponivel_` at 0, so restarting the buffer loses no unread
        // byte.
        inicio_ = 0;
        // inflate may consume input without producing output, hence the loop until there is a byte
        // or the stream ends.
        while (disponivel_ == 0) {
            if (fim_)
                return false;
            if (fluxo_.avail_in == 0) {
                const qint64 lidos = arquivo_.read(entrada_, sizeof(entrada_));
                if (lidos <= 0)
                    Falha(QStringLiteral("O pacote %1 terminou antes do esperado").arg(arquivo_.fileName()));
                fluxo_.next_in = reinterpret_cast<Bytef*>(entrada_);
                fluxo_.avail_in = static_cast<uInt>(lidos);
            }
            fluxo_.next_out = reinterpret_cast<Bytef*>(saida_);
            fluxo_.avail_out = sizeof(saida_);
            const int resultado = inflate(&fluxo_, Z_NO_FLUSH);
            // Z_BUF_ERROR only means that this call could make no progress; the next turn supplies
            // more input.
            if (resultado != Z_OK && resultado != Z_STREAM_END && resultado != Z_BUF_ERROR)
                Falha(QStringLiteral("O pacote %1 não é um arquivo compactado válido").arg(arquivo_.fileName()));
            disponivel_ = static_cast<qint64>(sizeof(saida_) - fluxo_.avail_out);
            // The last call can bring both output and the end mark; those bytes are delivered
            // before a later call returns false.
            fim_ = resultado == Z_STREAM_END;
        }
        return true;
    }

    QFile arquivo_;
    z_stream fluxo_;
    char entrada_[16384];
    char saida_[65536];
    // The unread inflated bytes are the `disponivel_` bytes of `saida_` that start at `inicio_`.
    qint64 inicio_ = 0;
    qint64 disponivel_ = 0;
    bool fim_ = false;
};

// The entry's path under the folder; throws for a name that would leave it.
QString CaminhoDaEntrada(const QString& pasta, const QString& nome)
{
    QString relativo = nome;
    // Backslashes are converted first so that the checks below see a single kind of separator.
    relativo.replace(u'\\', u'/');
    const bool absoluto = relativo.startsWith(u'/') || (relativo.size() >= 2 && relativo.at(1) == u':');
    const QStringList partes = relativo.split(u'/', Qt::SkipEmptyParts);
    if (absoluto || partes.isEmpty() || partes.contains(QStringLiteral("..")) || relativo.endsWith(u'/'))
        Falha(QStringLiteral("Nome de arquivo inválido no pacote: %1").arg(nome));
    return QDir(pasta).filePath(partes.join(u'/'));
}

} // namespace

void DescompactaPacote(const QString& arquivoPacote, const QString& pastaDestino)
{
    TLeitorZlib leitor(arquivoPacote);
    const qint32 quantidade = leitor.LeInteiro();
    if (quantidade < 0)
        Falha(QStringLiteral("O pacote %1 não é válido").arg(arquivoPacote));
    QByteArray bloco(65536, Qt::Uninitialized);
    for (qint32 entrada = 0; entrada < quantidade; ++entrada) {
        const qint32 tamanhoNome = leitor.LeInteiro();
        // Checked before the buffer is allocated; a length of 0 passes here and is refused by
        // CaminhoDaEntrada as an empty name.
        if (tamanhoNome < 0 || tamanhoNome > 255)
            Falha(QStringLiteral("O pacote %1 tem um nome de arquivo inválido").arg(arquivoPacote));
        QByteArray nome(tamanhoNome, Qt::Uninitialized);
        leitor.Le(nome.data(), tamanhoNome);
        const QString caminho = CaminhoDaEntrada(pastaDestino, DeWindows1252(nome));
        qint32 tamanho = leitor.LeInteiro();
        if (tamanho < 0)
            Falha(QStringLiteral("O pacote %1 não é válido").arg(arquivoPacote));
        QFile arquivo(caminho);
        // Opening does not create folders, so an entry "a\b.xsd" needs folder "a" to exist
        // already.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Falha(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
        // Content goes through in blocks of at most 65536 bytes; a size of 0 skips the loop and
        // leaves an empty file.
        while (tamanho > 0) {
            const qint32 parte = std::min<qint32>(tamanho, static_cast<qint32>(bloco.size()));
            leitor.Le(bloco.data(), parte);
            if (arquivo.write(bloco.constData(), parte) != parte)
                Falha(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
            tamanho -= parte;
        }
        arquivo.close();
        // The separator after the last entry may be missing.
        char separador = 0;
        // The byte's value is not checked. If it is missing before another entry, the next
        // LeInteiro throws.
        leitor.LeSeHouver(separador);
    }
}
