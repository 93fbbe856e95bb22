/*
 * Gives SQL Server's answer to each question of TDialetoBanco, plus two free helpers for XML text.
 * The program's statements are already in this engine's language, so the translating methods have
 * nothing to change and the work lies in building forms and reading the catalogue. The path check
 * is a free function, which the SQLite dialect calls too.
 */
#pragma once
// SQL Server: the statements run as they are written.

#include "platform/db/TDialetoBanco.h"

class TDialetoSqlServer final : public TDialetoBanco {
public:
    bool EhSqlite() const override { return false; }
    QString PrimeirasLinhas(const QString& select, int linhas) const override;
    QString NuloComo(const QString& expressao, const QString& padrao) const override;
    QString DataServidor() const override;
    QString NomeQualificado(const QString& banco, const QString& tabela) const override;
    QString ValorXml(const QString& coluna, const QString& caminho, const QString& tipo) const override;
    QString XmlParaBanco(const QString& xml) const override;
    QString XmlDoBanco(const QString& xml) const override;
    QString TraduzComando(const QString& sql, const QString& catalogoAtual) const override;
    QStringList ComandosSeguintes(const QString& sql) const override;
    QStringList BancosCitados(const QString& sql) const override;
    QStringList DivideScript(const QString& script) const override;
    QVariant ValorParametro(const QVariant& valor) const override;
    QString SqlTabelaExiste() const override;
    QString SqlColuna() const override;
    // Expects the second value of SqlColuna, a width in characters, whereas TamanhoColuna takes
    // the byte length from SqlTamanhoColuna; for an nvarchar(50) they are 50 and 100.
    int LarguraColuna(const QVariant& tipoOuLargura) const override;
    QString SqlChavePrimaria() const override;
    QString SqlUltimoId() const override;
    QString SqlBancoExiste() const override;
    QString SqlTamanhoColuna() const override;
    int TamanhoColuna(const QVariant& tamanhoOuTipo) const override;
    QString SqlCriaBanco(const QString& banco, const QString& pasta) const override;
};

// The encoding named by an XML declaration replaced (UTF-8 to UTF-16 and back).
QString TrocaCodificacaoXml(const QString& xml, const QString& de, const QString& para);
// Raises EErroBanco unless the path is made of names, "/", "@" and "*" only.
void ValidaCaminhoXml(const QString& caminho);
