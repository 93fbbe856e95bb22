#pragma once
// SQLite: the SQL Server texts of the program given SQLite's form. Other databases are attached
// files named as their catalogues; text columns compare ignoring letter case, as SQL Server's default
// collation does; dates are stored as "yyyy-MM-dd hh:mm:ss.zzz" texts, the form of the server date.

#include "platform/db/TDialetoBanco.h"

class TDialetoSqlite final : public TDialetoBanco {
public:
    bool EhSqlite() const override { return true; }
    QString PrimeirasLinhas(const QString& select, int linhas) const override;
    QString NuloComo(const QString& expressao, const QString& padrao) const override;
    QString DataServidor() const override;
    QString NomeQualificado(const QString& banco, const QString& tabela) const override;
    QString ValorXml(const QString& coluna, const QString& caminho, const QString& tipo) const override;
    QString XmlParaBanco(const QString& xml) const override { return xml; }
    QString XmlDoBanco(const QString& xml) const override { return xml; }
    QString TraduzComando(const QString& sql, const QString& catalogoAtual) const override;
    QStringList BancosCitados(const QString& sql) const override;
    QStringList DivideScript(const QString& script) const override;
    QVariant ValorParametro(const QVariant& valor) const override;
    QString SqlTabelaExiste() const override;
    QString SqlColuna() const override;
    int LarguraColuna(const QVariant& tipoOuLargura) const override;
    QString SqlChavePrimaria() const override;
    QString SqlUltimoId() const override;
    QString SqlBancoExiste() const override { return QString(); }
};
