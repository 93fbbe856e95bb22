#include "fiscal/services/CompactacaoGzip.h"

#include "platform/security/EVEZuDFeException.h"

#include <zlib.h>

#include <stdexcept>

QByteArray CompactaGzip(const QByteArray& dados)
{
    z_stream fluxo {};
    // 15 bits of window plus 16: a gzip header and trailer around the deflate data.
    if (deflateInit2(&fluxo, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    QByteArray saida(static_cast<qsizetype>(deflateBound(&fluxo, static_cast<uLong>(dados.size()))) + 32, '\0');
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    fluxo.avail_in = static_cast<uInt>(dados.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
    fluxo.avail_out = static_cast<uInt>(saida.size());
    const int resultado = deflate(&fluxo, Z_FINISH);
    const auto escrito = static_cast<qsizetype>(fluxo.total_out);
    deflateEnd(&fluxo);
    if (resultado != Z_STREAM_END)
        throw std::runtime_error("deflate");
    saida.truncate(escrito);
    return saida;
}

QByteArray DescompactaGzip(const QByteArray& dados, qsizetype limite)
{
    z_stream fluxo {};
    // 15 bits of window plus 32: the header (gzip or zlib) is recognised.
    if (inflateInit2(&fluxo, 15 + 32) != Z_OK)
        throw EVEZuDFeException(QStringLiteral("Falha ao iniciar a descompactação"));
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    fluxo.avail_in = static_cast<uInt>(dados.size());
    QByteArray saida;
    char bloco[16384];
    int resultado = Z_OK;
    while (resultado != Z_STREAM_END) {
        fluxo.next_out = reinterpret_cast<Bytef*>(bloco);
        fluxo.avail_out = sizeof(bloco);
        resultado = inflate(&fluxo, Z_NO_FLUSH);
        if (resultado != Z_OK && resultado != Z_STREAM_END) {
            inflateEnd(&fluxo);
            throw EVEZuDFeException(QStringLiteral("Conteúdo compactado inválido"));
        }
        const auto produzido = static_cast<qsizetype>(sizeof(bloco) - fluxo.avail_out);
        if (saida.size() + produzido > limite) {
            inflateEnd(&fluxo);
            throw EVEZuDFeException(QStringLiteral("Conteúdo descompactado excede o limite de %1 bytes").arg(limite));
        }
        saida.append(bloco, produzido);
        if (resultado == Z_OK && produzido == 0 && fluxo.avail_in == 0) {
            inflateEnd(&fluxo);
            throw EVEZuDFeException(QStringLiteral("Conteúdo compactado incompleto"));
        }
    }
    inflateEnd(&fluxo);
    return saida;
}
