#pragma once
// One HTTP request of the network layer, as the transport sends it.

#include "platform/net/TOpcoesTls.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

using TCabecalhosHttp = QList<QPair<QByteArray, QByteArray>>;

enum class TAutenticacaoHttp {
    Nenhuma,
    Basica, // "Authorization: Basic" with `Usuario` and `Senha`, also when both are empty
    Portador // "Authorization: Bearer" with `Token`
};

// One part of a multipart/form-data body: a value, or a file read from disk when `CaminhoArquivo`
// is given.
struct TParteFormulario {
    QByteArray Nome;
    QByteArray Conteudo;
    QByteArray TipoConteudo; // empty: the transport's default
    QString CaminhoArquivo;
    QString NomeArquivo; // the file name sent; empty: the name of `CaminhoArquivo`
};

struct TRequisicaoHttp {
    QByteArray Metodo = "GET"; // GET, POST, PUT, PATCH, DELETE, HEAD ...
    // An address without a scheme is taken as https.
    QString Url;
    // Sent as they stand; a name or value holding a line break is dropped.
    TCabecalhosHttp Cabecalhos;
    // Sent when not empty, and always with POST, PUT and PATCH (then with length 0). Its type travels
    // in a "Content-Type" header of `Cabecalhos`.
    QByteArray Corpo;
    // When not empty the body is multipart/form-data made of these parts, in place of `Corpo`.
    QList<TParteFormulario> Partes;

    // The tax authority, a partner or the store's server: an address that is not https (whatever its
    // source) is refused before anything is sent, with `EnderecoNaoSeguro`. Without a scheme it is https.
    bool SomenteHttps = false;

    // Credentials go over https, or over plain http only to a host of the store's own network;
    // otherwise nothing is sent (see PoliticaCredenciais.h).
    TAutenticacaoHttp Autenticacao = TAutenticacaoHttp::Nenhuma;
    QString Usuario;
    QString Senha; // a secret, never logged
    QString Token; // a secret, never logged

    int TempoLimiteConexao = 60000; // ms to connect; 0: no limit of our own
    int TempoLimiteLeitura = 60000; // ms without any byte sent or received; 0: no limit
    bool SegueRedirecionamentos = true; // an https request is only redirected to https
    // The connection stays open for the next request to the same server with the same TLS
    // settings, so that the handshake is made once (the tax authorities' SOAP services).
    bool ConexaoPersistente = false;
    // A proxy ("host:port"; empty: none) and its credentials; the password is a secret, never logged.
    QString Proxy;
    QString UsuarioProxy;
    QString SenhaProxy;
    TOpcoesTls Tls;
};
