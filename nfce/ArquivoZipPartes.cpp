/*
 * Packs files into a run of zip archives. CompactaEmPartes reads each file whole, opens a part
 * only when a file needs one, hands the bytes to TParteAberta and adds up sizes from
 * TamanhoCompactado, which compresses the same bytes separately in memory. Once the sum passes the
 * limit the part is closed, which is when libzip writes it to disk. Failures leave as
 * std::runtime_error, and the destructor of a part still open then discards it.
 */
#include "nfce/ArquivoZipPartes.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <zip.h>
#include <zlib.h>

qint64 TamanhoCompactado(const QByteArray& dados)
{
    // Zero-filled, so the null allocator fields make zlib use its own malloc and free.
    z_stream fluxo {};
    // Negative window bits give raw deflate without the zlib header and trailer, as zip entries
    // store it. If the setup fails, the uncompressed size is counted instead.
    if (deflateInit2(&fluxo, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return dados.size();
    // deflateBound is an upper bound for the whole input, so the single Z_FINISH call below can
    // end the stream without a loop.
    QByteArray saida(static_cast<int>(deflateBound(&fluxo, static_cast<uLong>(dados.size()))), Qt::Uninitialized);
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    fluxo.avail_in = static_cast<uInt>(dados.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
    fluxo.avail_out = static_cast<uInt>(saida.size());
    const int r = deflate(&fluxo, Z_FINISH);
    const qint64 tamanho = r == Z_STREAM_END ? static_cast<qint64>(fluxo.total_out) : dados.size();
    deflateEnd(&fluxo);
    return tamanho;
}

namespace {

class TParteAberta {
public:
    explicit TParteAberta(const QString& arquivo)
    {
        QFile::remove(arquivo);
        int erro = 0;
        zip_ = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
        if (!zip_)
            throw std::runtime_error("zip não criado: " + arquivo.toStdString());
    }
    ~TParteAberta()
    {
        // Null after a successful Fecha, so this drops only an archive left unclosed, for example
        // while an exception unwinds.
        if (zip_)
            zip_discard(zip_);
    }
    TParteAberta(const TParteAberta&) = delete;
    TParteAberta& operator=(const TParteAberta&) = delete;

    void Adiciona(const QString& nome, const QByteArray& dados)
    {
        // The archive copies the data when it is closed: keep it alive until then.
        guardados_.append(dados);
        // The list may move its QByteArray objects as it grows, but their heap bytes stay put, so
        // the pointer given to libzip remains valid.
        const QByteArray& guardado = guardados_.last();
        zip_source_t* fonte
            = zip_source_buffer(zip_, guardado.constData(), static_cast<zip_uint64_t>(guardado.size()), 0);
        if (!fonte)
            throw std::runtime_error("zip: " + std::string(zip_strerror(zip_)));
        const zip_int64_t indice
            = zip_file_add(zip_, nome.toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // has to be freed here.
            zip_source_free(fonte);
            throw std::runtime_error("zip: " + std::string(zip_strerror(zip_)));
        }
        zip_set_file_compression(zip_, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 0);
    }
    void Fecha()
    {
        if (zip_close(zip_) != 0)
            throw std::runtime_error("zip: " + std::string(zip_strerror(zip_)));
        // A successful zip_close has freed the handle, so the destructor must not see it again.
        // After a failed close it is still valid and the destructor discards it.
        zip_ = nullptr;
    }

private:
    zip_t* zip_ = nullptr;
    QList<QByteArray> guardados_;
};

QString NomeParte(const QString& padrao, int parte)
{
    // Part 3 of "notas%s.zip" is "notas-03.zip", and part 100 gets "-100". The pattern needs its
    // "%s", or the parts would share one name.
    return QString(padrao).replace(QStringLiteral("%s"), QStringLiteral("-%1").arg(parte, 2, 10, QLatin1Char('0')));
}

} // namespace

QList<TParteZip> CompactaEmPartes(
    const QStringList& arquivos, const QString& padrao, qint64 limite, const std::function<void()>& aposCada)
{
    QList<TParteZip> partes;
    std::unique_ptr<TParteAberta> aberta;
    for (const QString& arquivo : arquivos) {
        QFile entrada(arquivo);
        if (!entrada.open(QIODevice::ReadOnly))
            throw std::runtime_error("arquivo não lido: " + arquivo.toStdString());
        const QByteArray dados = entrada.readAll();
        if (!aberta) {
            partes.append({ NomeParte(padrao, static_cast<int>(partes.size()) + 1), {}, 0 });
            aberta = std::make_unique<TParteAberta>(partes.last().Arquivo);
        }
        const QString nome = QFileInfo(arquivo).fileName();
        aberta->Adiciona(nome, dados);
        partes.last().Entradas.append(nome);
        partes.last().Compactado += TamanhoCompactado(dados);
        // Tested after adding: with a limit of 100 and sizes 60, 50 and 30, the sum 110 closes the
        // first part with two files and the third file opens the second part.
        if (partes.last().Compactado > limite) {
            aberta->Fecha();
            aberta.reset();
        }
        if (aposCada)
            aposCada();
    }
    // The last part is still open unless its final file passed the limit; without this close it
    // would be discarded.
    if (aberta)
        aberta->Fecha();
    return partes;
}
