/*
 * Defines the one shared instance of each global record, starting from its members' defaults.
 */
#include "core/RegistrosSistema.h"

TVersaoSistema VersaoSistema;
TLoginBanco LoginBanco;
TSoftwareHouse SoftwareHouse;
TDireitosUsuario DireitosUsuario;
TConfigSat ConfigSat;
TStatusTerminal StatusTerminal;
TRetornoSefaz RetornoSefaz;
TDadosEmitente DadosEmitente;
TTributoItem TributoItem;
