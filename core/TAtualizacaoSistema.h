#pragma once
// The update of the program from the maker's update server ([ATUALIZACAO] Endereco of the
// installation settings): the outside updater "AtualizaSys/AtualizaSys.ex_" and the package
// "nfc/AtualizaNfc.pak" are downloaded with their signatures (the same paths with ".sig"), and run
// only when both signatures verify with the public key that the program carries; then the
// companion programs end, AtualizaSys.ini is written for the updater, the updater starts and the
// program ends.

#include "resources/RecursosAtualizacao.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TAtualizacaoSistema {
public:
    explicit TAtualizacaoSistema(QByteArray chavePublica = ChaveAtualizacaoPrograma());

    // A forced update (the till's version is below the minimum): no question before the updater.
    bool Forcada = false;
    // While a file downloads: its name, the bytes received and the size announced (-1 unknown);
    // when it ends the name is empty.
    std::function<void(const QString& arquivo, qint64 recebidos, qint64 total)> Progresso;
    // Ends the program once the updater started.
    std::function<void()> EncerraPrograma;

    // The whole update; true when the updater started.
    bool Executa();

private:
    // Downloads base + caminho into the file of the working folder; false with the reason.
    bool Baixa(const QString& base, const QString& caminho, const QString& arquivo, QString& erro);
    // True when the file and its signature file verify with the carried key.
    bool Assinado(const QString& arquivo) const;
    void GravaIniAtualizador() const;

    QByteArray chavePublica_;
    QString pasta_;
};
