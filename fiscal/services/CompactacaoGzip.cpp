/*
 * Packs in a single deflate call into a buffer sized beforehand, and unpacks in 16 KB blocks,
 * testing the limit before each block is kept. Unpacking looks at the first bytes to send zip
 * archives to libzip and everything else to zlib. The library handles are plain C resources, so
 * the error branches release them by hand before raising.
 */
#include "fiscal/services/CompactacaoGzip.h"

#include "platform/security/EVEZuDFeException.h"

#include <zip.h>
#include <zlib.h>

#include <stdexcept>

QByteArray CompactaGzip(const QByteArray& dados)
{
    // Zeroed so that zlib uses its own allocators; the init call reads those fields.
    z_stream fluxo {};
    // 15 bits of window plus 16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&fluxo, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound needs the initialised stream. Its worst-case size is what lets one Z_FINISH
    // call complete the output.
    QByteArray saida(static_cast<qsizetype>(deflateBound(&fluxo, static_cast<uLong>(dados.size()))) + 32, '\0');
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    fluxo.avail_in = static_cast<uInt>(dados.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
    fluxo.avail_out = static_cast<uInt>(saida.size());
    const int resultado = deflate(&fluxo, Z_FINISH);
    const auto escrito = static_cast<qsizetype>(fluxo.total_out);
    deflateEnd(&fluxo);
    // Any other result means that the stream was not finished, so the partial bytes are dropped.
    if (resultado != Z_STREAM_END)
        throw std::runtime_error("deflate");
    saida.truncate(escrito);
    return saida;
}

namespace {

[[noreturn]] void ExcedeLimite(qsizetype limite)
{
    throw EVEZuDFeException(QStringLiteral("Conteúdo descompactado excede o limite de %1 bytes").arg(limite));
}

// The first file of a zip archive in memory, read in blocks up to the limit.
QByteArray DescompactaZip(const QByteArray& dados, qsizetype limite)
{
    zip_error_t erro;
    zip_error_init(&erro);
    // The 0 leaves the buffer with `dados`: libzip reads it in place, so it must outlive the
    // archive.
    zip_source_t* fonte
        = zip_source_buffer_create(dados.constData(), static_cast<zip_uint64_t>(dados.size()), 0, &erro);
    zip_t* arquivo = fonte ? zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro) : nullptr;
    zip_error_fini(&erro);
    if (!arquivo) {
        // An opened archive owns its source; after a failed open it is still ours to free.
        if (fonte)
            zip_source_free(fonte);
        throw EVEZuDFeException(QStringLiteral("Conteúdo compactado inválido"));
    }
    zip_file_t* entrada = zip_get_num_entries(arquivo, 0) > 0 ? zip_fopen_index(arquivo, 0, 0) : nullptr;
    if (!entrada) {
        zip_discard(arquivo);
        throw EVEZuDFeException(QStringLiteral("Conteúdo compactado inválido"));
    }
    QByteArray saida;
    char bloco[16384];
    zip_int64_t lido = 0;
    while ((lido = zip_fread(entrada, bloco, sizeof(bloco))) > 0) {
        // Exactly `limite` bytes pass. With a limit of 20000, a block of 16384 followed by one of
        // 3616 is accepted, and 3617 raises.
        if (saida.size() + lido > limite) {
            zip_fclose(entrada);
            zip_discard(arquivo);
            ExcedeLimite(limite);
        }
        saida.append(bloco, static_cast<qsizetype>(lido));
    }
    zip_fclose(entrada);
    zip_discard(arquivo);
    // zip_fread gives 0 at the end of the entry and a negative number on failure; this is tested
    // once the handles are closed.
    if (lido < 0)
        throw EVEZuDFeException(QStringLiteral("Conteúdo compactado inválido"));
    return saida;
}

} // namespace

QByteArray DescompactaGzip(const QByteArray& dados, qsizetype limite)
{
    if (dados.startsWith("PK\x03\x04"))
        return DescompactaZip(dados, limite);
    z_stream fluxo {};
    // 15 bits of window plus 32: the header (gzip or zlib) is recognised.
    if (inflateInit2(&fluxo, 15 + 32) != Z_OK)
        throw EVEZuDFeException(QStringLiteral("Falha ao iniciar a descompactação"));
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    fluxo.avail_in = static_cast<uInt>(dados.size());
    QByteArray saida;
    char bloco[16384];
    int resultado = Z_OK;
    // Stops at the end of the first stream; bytes after it are ignored.
    while (resultado != Z_STREAM_END) {
        // Only the output window is reset: inflate advances the input pointer and count itself.
        fluxo.next_out = reinterpret_cast<Bytef*>(bloco);
        fluxo.avail_out = sizeof(bloco);
        resultado = inflate(&fluxo, Z_NO_FLUSH);
        // Empty input ends here too, since inflate reports that it can make no progress.
        if (resultado != Z_OK && resultado != Z_STREAM_END) {
            inflateEnd(&fluxo);
            throw EVEZuDFeException(QStringLiteral("Conteúdo compactado inválido"));
        }
        const auto produzido = static_cast<qsizetype>(sizeof(bloco) - fluxo.avail_out);
        if (saida.size() + produzido > limite) {
            inflateEnd(&fluxo);
            ExcedeLimite(limite);
        }
        saida.append(bloco, produzido);
        // Data cut short: with no input left and nothing produced, another round could not
        // advance.
        if (resultado == Z_OK && produzido == 0 && fluxo.avail_in == 0) {
            inflateEnd(&fluxo);
            throw EVEZuDFeException(QStringLiteral("Conteúdo compactado incompleto"));
        }
    }
    inflateEnd(&fluxo);
    return saida;
}
