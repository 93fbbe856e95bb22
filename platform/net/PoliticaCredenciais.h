#pragma once
// Where credentials (basic authentication, bearer tokens, accounts) may be sent: over an encrypted
// connection, or over a plain one only to a host of the store's own network when its address names
// that scheme explicitly.

#include <QString>

// True for a loopback, private (10/8, 172.16/12, 192.168/16, fc00::/7) or link-local address, and
// for a name of one label only (a machine of the local network, "localhost" included).
bool HostRedeLoja(const QString& host);
// True for an address that curl reads as https (an address without a scheme included), and for an
// http address (written with its scheme) of a host of the store's own network.
bool PermiteCredenciais(const QString& endereco);
