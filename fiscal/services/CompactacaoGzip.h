#pragma once
// The gzip form of a byte stream (RFC 1952) at zlib's default level.

#include <QByteArray>

QByteArray CompactaGzip(const QByteArray& dados);

// The bytes of gzip or zlib data, or of the first file of zip data ("PK"), at most `limite` of
// them: more, or data that is none of these, raise EVEZuDFeException (a small packet must never
// unpack into an unbounded text).
QByteArray DescompactaGzip(const QByteArray& dados, qsizetype limite);
