#pragma once
// Global records of the customer and consumer of the sale and of the devices that identify them.

#include <QChar>
#include <QDateTime>
#include <QString>

// The consumer of the loyalty programmes.
struct TConsumidorFidelidade {
    QString Token;
    int Cupom = 0;
    QString DocumentoChave;
    QString Cpf;
    QString Nome;
    QString Genero;
    QString email;
    QString Telefone;
    QDateTime Nacimento;
    QString TipoDocumento;
    QString Funcao;
    int CodResposta = 0;
    bool Pontuar = false;
    bool Cadastrar = false;
    bool Atualizar = false;
    double Saldo = 0.0;
};
extern TConsumidorFidelidade ConsumidorFidelidade;

// The consumer's address for the document.
struct TEnderecoConsumidor {
    int Cupom = 0;
    QString Documento;
    QString Nome;
    QString Email;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Municipio;
    QString Bairro;
    QString UF;
    QString CEP;
    QString CodUF;
    QString CodMuni;
};
extern TEnderecoConsumidor EnderecoConsumidor;

// The serial customer terminal and its last reading.
struct TLeitorLM {
    bool Ativo = false;
    QString Serial;
    bool LerCpf = false;
    bool LerSdo = false;
    QString Porta;
    QString BufferSerial;
    bool FinLeitura = false;
    double ValorCaptura = 0.0;
    bool Capturar = false;
    bool Capturado = false;
    QString Cpf;
    QString Email;
    QString Nome;
    double Saldo = 0.0;
    int Pontos = 0;
    QChar Comando;
    QDateTime DataLeitura;
};
extern TLeitorLM LeitorLM;

// The customer's dependant on the sale.
struct TDependente {
    int Cod_Depend = 0;
    int Cod_Cli = 0;
    QString Nome;
    QString CPF;
    bool VendaDependente = false;
};
extern TDependente Dependente;

// The customer messaging session.
struct TInteracao {
    int id_sessao = 0;
    QString telefone;
    QString nome;
    QString documento;
    QString email;
    int forma_danfe = 0;
    int forma_pag = 0;
};
extern TInteracao Interacao;

// The fingerprint service.
struct TServidorBiometria {
    bool Ativo = false;
    int Porta = 0;
    QString IpRemoto;
    int Status = 0;
    QString Requisicao;
    QString Resposta;
    int IDConsumidor = 0;
    int IDCliente = 0;
    int IDFuncionario = 0;
    int Qualidade = 0;
    bool Gravar = false;
    bool Atualizar = false;
};
extern TServidorBiometria ServidorBiometria;

// The message and time shown while the pinpad waits for the consumer.
struct TMensagemInterativa {
    QString Mensagem;
    int Tempo = 0;
    bool Interromper = false;
    QString Resposta;
    int CodResposta = 0;
};
extern TMensagemInterativa MensagemInterativa;

// Clears ConsumidorFidelidade but Token, Genero, TipoDocumento and Saldo.
void LimpaConsumidor();
// Clears every field of Interacao.
void LimpaInteracao();
// Clears every field of Dependente.
void LimpaDependente();
// Clears every field of MensagemInterativa.
void LimpaMensagemInterativa();
