#pragma once
// One request as the loopback server received it.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct TParteRecebida {
    QString Nome;
    QByteArray Conteudo;
    QString NomeArquivo;
    QByteArray TipoConteudo;
};

struct TRequisicaoRecebida {
    QString Metodo;
    QString Caminho; // decoded, without the query
    QByteArray Alvo; // the request target as sent: path and query, still encoded
    QList<QPair<QString, QString>> Parametros; // of the query, or of a form-encoded body
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    QByteArray Corpo;
    QList<TParteRecebida> Partes; // of a multipart/form-data body
    QString CertificadoCliente; // subject of the client's certificate; empty without one
    int PortaCliente = 0; // the client's end of the connection: the same for requests on one connection

    // The first header of that name (without letter case); empty when absent.
    QByteArray Cabecalho(const QByteArray& nome) const;
    bool TemCabecalho(const QByteArray& nome) const;
    // The first parameter of that name; empty when absent.
    QString Parametro(const QString& nome) const;
    // nullptr when there is no part of that name.
    const TParteRecebida* Parte(const QString& nome) const;
    // "user:password" of a basic Authorization header; empty without one.
    QString CredencialBasica() const;
    // The token of a bearer Authorization header; empty without one.
    QString TokenPortador() const;
};
