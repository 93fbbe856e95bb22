#pragma once
// A small file system of its own on a folder of a test: a tmpfs of a few megabytes mounted over
// the folder (what was in it stays hidden until the end), so that a test can fill the disk for
// real and see what the program does when a write finds no space. Mounting needs the right to
// mount (root); without it `Montado()` is false and the test says so. Unmounted at the end.

#include <QString>

class TDiscoPequeno {
public:
    TDiscoPequeno(const QString& pasta, qint64 bytes);
    ~TDiscoPequeno();
    TDiscoPequeno(const TDiscoPequeno&) = delete;
    TDiscoPequeno& operator=(const TDiscoPequeno&) = delete;

    bool Montado() const { return montado_; }
    // Why it could not be mounted.
    const QString& Erro() const { return erro_; }
    // Fills what is left of the disk with a file of its own (its size); Libera gives it back.
    qint64 Enche();
    void Libera();
    qint64 Livres() const;

private:
    QString pasta_;
    bool montado_ = false;
    QString erro_;
};
