#pragma once
// The IBGE municipality lookup: names and codes of municipalities, offline. The lookup reads the
// cache file "VEZuIBGE.txt" of the folder it is pointed at, when there is one, and then the table
// shipped with the program (resources/MunicipiosIBGE.txt, whose header gives the format).

#include <QString>

#include <memory>

class TMunicipiosIBGE {
public:
    struct Municipio {
        int codigo = 0;
        QString nome;
        int codigoUF = 0;
        QString UF;
    };

    TMunicipiosIBGE();
    ~TMunicipiosIBGE();
    TMunicipiosIBGE(const TMunicipiosIBGE&) = delete;
    TMunicipiosIBGE& operator=(const TMunicipiosIBGE&) = delete;

    // Name of the cache file looked for in the folder.
    QString NomeArquivoCache = QStringLiteral("VEZuIBGE.txt");
    // Folder of the cache file, ending with "/" or not.
    void DefinePasta(const QString& pasta);

    // The first municipality of that code; false when there is none.
    bool BuscarPorCodigo(int codigo, Municipio& municipio);
    // The first municipality of that name in that state; names compare without accents, letter
    // case or repeated blanks.
    bool BuscarPorNome(const QString& nome, const QString& UF, Municipio& municipio);

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The lookup shared by the fiscal routines, created on first use.
TMunicipiosIBGE& MunicipiosIBGE();

// Name and state abbreviation of the municipality ACodMun; empty when the state part of the code
// is not a state or the code is unknown (with ARaiseException an unknown code raises
// EVEZuDFeException). APath is the folder of the cache file (the terminal's folder when empty).
QString ObterNomeMunicipio(int ACodMun, QString& xUF, const QString& APath = QString(), bool ARaiseException = false);
// IBGE code of the municipality of that name in that state, 0 when none.
int ObterCodigoMunicipio(const QString& xMun, const QString& xUF, const QString& APath = QString());
