#pragma once
// Global records of the program, its logins and the fiscal state of the terminal.

#include <QDateTime>
#include <QString>

// The program version and the look of its own windows.
struct TVersaoSistema {
    quint32 Color = 0;
    QString PastaMovimento;
    QString FontName;
    QString NomeVersao;
    int VersaoWeb = 0;
    int VersaoLocal = 0;
};
extern TVersaoSistema VersaoSistema;

// The database logins and the default server and database names.
struct TLoginBanco {
    QString sPassWord;
    QString sUser;
    QString sSourceVda;
    QString sBancoVda;
    QString sBancoSvr;
    QString sPwsLin;
};
extern TLoginBanco LoginBanco;

// The identification of the software's developer, read by the TEF exchange and by the
// responsible-technician group of the fiscal documents; installation data.
struct TSoftwareHouse {
    QString CNPJ;
    QString IE;
    QString IM;
    QString Razao;
    QString Paf;
    QString Versao;
    QString ER;
    QString Laudo;
    QString Contato;
    QString Endereco;
    QString Telefone;
    QString CEP;
    QString Email;
    QString IdentificadorSE;
    QString ChaveSE;
};
extern TSoftwareHouse SoftwareHouse;

// The logged operator's rights, from the operator's row of table SENHA.
struct TDireitosUsuario {
    int Codigo = 0;
    QString Nome;
    bool CancelaItem = false;
    bool CancelaNota = false;
    bool OperaCaixa = false;
    bool CancelaRegistros = false;
    bool SuprimentoSangria = false;
    bool RotinasFiscais = false;
    bool Descontos = false;
    bool LimiteCliente = false;
    bool Vendas = false;
};
extern TDireitosUsuario DireitosUsuario;

// The SAT settings, from table nfe_sat_cfg.
struct TConfigSat {
    QString Cnpj_Ac;
    QString Assinatura_Ac;
    QString Codigo_Ativacao;
    QString IpSat;
    QString Cnpj_Emit;
    QString Ie_Emit;
    int Uf_Emit = 0;
    int Numero_Caixa = 0;
    QString Sat_Serie;
    QString Sat_Status;
    QDateTime Hora_Status;
    double LayOut = 0.0;
};
extern TConfigSat ConfigSat;

// The sending status of the terminal, mirrored to table nfe_terminal_status.
struct TStatusTerminal {
    QString token32;
    QString token;
    int cod_cli = 0;
    QString cnpj;
    QString uf;
    QDateTime data_atualizacao;
    int modo_envio_atual = 0;
    int qtde_pendente = 0;
    QDateTime ultima_nota_online;
    QDateTime ultima_nota_offline;
    QDateTime data_inicial_pendente;
    QDateTime data_final_pendente;
    int percentual_contingencia = 0;
    int percentual_contingencia_hoje = 0;
    int ultimo_tempo_transmissao = 0;
    int tempo_medio_transmissao = 0;
};
extern TStatusTerminal StatusTerminal;

// The last answer of the tax authority.
struct TRetornoSefaz {
    int Cod_status = 0;
    QString Motivo;
    QString Chave;
    QString Chave539;
    QString Protocolo539;
};
extern TRetornoSefaz RetornoSefaz;

// The issuing company.
struct TDadosEmitente {
    QString CNPJ;
    QString RAZAO;
    QString UF;
    int CRT = 0;
};
extern TDadosEmitente DadosEmitente;

// The tax data of one item.
struct TTributoItem {
    int CST = 0;
    int CFOP = 0;
    QString SitTrib;
    double Icms = 0.0;
    double IcmsBruto = 0.0;
    double Reducao = 0.0;
};
extern TTributoItem TributoItem;
