#pragma once
// One tag of the printer tag language: its name ("<n>", "</corte_total>", "<ce>"), its help
// text, whether it encloses a content (a block tag) and its place in the list.

#include <QByteArray>
#include <QString>

class TVEZuTag {
public:
    const QByteArray& Nome() const { return nome_; }
    // Trimmed and lower-cased; "<" put in front and ">" appended when missing.
    void SetNome(const QByteArray& nome);
    int Tamanho() const { return static_cast<int>(nome_.size()); }

    QString Ajuda;
    bool EhBloco = false;
    int Sequencia = 0; // 1-based position in its list

private:
    QByteArray nome_;
};
