#pragma once
// Enumerations of the fiscal configuration that have no code table: the bundle of the SSL
// adapter's three libraries and the levels of the folders where files are saved.

#include <cstdint>

// The usual combinations of crypto, HTTP and XML-signing library; libCustom for any other.
enum class TSSLLib : uint8_t { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };

// One level of the folder of saved files.
enum class TTagOrdenacaoPath : uint8_t { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };
