#pragma once
// The settings of the maker's cloud, of the DANFE upload and of the store server, kept in the
// installation settings (Instalacao.ini, ConfigInstalacao.h); none has a value built into the
// program, and the accounts are never logged or shown.
//
//   [NUVEM]         EnderecoApi (base address of the cloud API), Email and Senha (its account),
//                   EnderecoDadosFuncao (the data-function service, ending in "getdadosfuncao/"),
//                   UrlDados (the data service, ending in "getdadosjson/", read by ExecutaRest),
//                   EnderecoDataHora (base address of the date-time service)
//   [DANFE_FTP]     Host, Usuario, Senha, EnderecoPublico (where the server publishes the uploads),
//                   PacoteCa (CA certificates that an FTP server offering TLS must chain to; empty:
//                   the system's bundle)
//   [SERVIDOR_LOJA] Usuario and Senha of the store server's REST service

#include <QString>

// Base addresses come back with one trailing "/", ready for the paths appended to them; empty when
// not set.
QString EnderecoApiNuvem();
QString EmailApiNuvem();
QString SenhaApiNuvem();
QString EnderecoDadosFuncao();
// The address of the date-time service: its base address + "assets/reg/servidor_rest/dtserver".
QString EnderecoDataHora();

struct TConfigFtpDanfe {
    QString Host;
    QString Usuario;
    QString Senha;
    QString EnderecoPublico; // with a trailing "/"
    QString PacoteCa;
};
TConfigFtpDanfe ConfigFtpDanfe();

QString UsuarioServerRest();
QString SenhaServerRest();
