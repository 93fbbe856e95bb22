#pragma once
// Whether a SQL Server answers: a TCP connection to the port of its Data Source ("host,port", or
// 1433 for a default instance), made while the windows keep being painted.

#include <QString>

// Whether the Data Source can be checked that way: it names a port, or no named instance (whose
// port only the server's browser service knows).
bool ServidorBancoVerificavel(const QString& dataSource);
// True when the connection to the port is accepted within `milissegundos`.
bool ServidorBancoResponde(const QString& dataSource, int milissegundos = 3000);
