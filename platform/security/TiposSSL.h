#pragma once
// The libraries and the TLS version that the fiscal configuration chooses for the SSL adapter. Only
// one implementation of each exists on this machine (OpenSSL, libcurl, libxml2 with xmlsec); the
// values keep their numbers so that configuration files written elsewhere read the same.

#include <cstdint>

enum class TSSLCryptLib : uint8_t { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum class TSSLHttpLib : uint8_t { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum class TSSLXmlSignLib : uint8_t { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };

// The TLS version of the HTTPS transport.
enum class TSSLType : uint8_t { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };
