#pragma once
// The gzip form of a byte stream (RFC 1952) at zlib's default level.

#include <QByteArray>

QByteArray CompactaGzip(const QByteArray& dados);
