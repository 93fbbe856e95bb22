#pragma once
// The NFC-e numbering of the fiscal area as the cloud statistics (core) read it. The numbering in
// use by default is that of a program without the fiscal area: it has no number to give (-1). The
// program's composition root puts the fiscal area's numbering in place with DefineNumeracaoNfc.

class TNumeracaoNfc {
public:
    virtual ~TNumeracaoNfc() = default;

    // False: the numbering in use is that of a program without the fiscal area.
    virtual bool Ativo() const;

    // The next NFC-e number of the series (TDMNfce.ProximaNfc); -1: not active.
    virtual int ProximaNfc(int serie, bool ajusta);
};

// The numbering in use.
TNumeracaoNfc& NumeracaoNfc();
// Puts a numbering in use (nullptr: the default one); the caller keeps ownership.
void DefineNumeracaoNfc(TNumeracaoNfc* numeracao);
