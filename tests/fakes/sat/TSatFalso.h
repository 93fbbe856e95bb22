#pragma once
// The test's handle on the fake SAT library (the shared object the build makes), copied into the
// terminal's folder: its name, the answer lines scripted per function, and the last call it
// received. It has no BloquearSAT, so a test sees how a missing function fails.

#include <QString>

class TSatFalso {
public:
    // Puts the library in that folder (the terminal's) and loads it from there.
    explicit TSatFalso(const QString& pasta);
    ~TSatFalso();
    TSatFalso(const TSatFalso&) = delete;
    TSatFalso& operator=(const TSatFalso&) = delete;

    // The file name the SAT component is given.
    static QString Nome();
    // The next answer of that function; "{sessao}" becomes the session number it receives.
    void Roteiro(const char* funcao, const QString& linha);
    QString UltimaChamada() const;

private:
    void* biblioteca_ = nullptr;
};
