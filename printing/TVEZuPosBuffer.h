#pragma once
// The list of text lines waiting in the receipt-printer component; the component hears of every
// change (it prints the list when it grows beyond its limit).

#include <QString>
#include <QStringList>

#include <functional>

class TVEZuPosBuffer {
public:
    std::function<void()> OnChange;

    void Add(const QString& linha);
    void AddStrings(const QStringList& linhas);
    void Insert(int indice, const QString& linha);
    void Clear();
    // Replaces every line.
    void SetLinhas(const QStringList& linhas);

    const QStringList& Linhas() const { return linhas_; }
    int Count() const { return static_cast<int>(linhas_.size()); }

private:
    void Mudou();
    QStringList linhas_;
};
