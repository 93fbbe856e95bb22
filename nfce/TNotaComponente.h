#pragma once
// The documents held by the NF-e/NFC-e fiscal component (TDMDados.AcNFC), which this program does
// not carry yet: after an issue, its first document is the document of the sale. The reader in use
// by default is that of a program without the component: there is no document (nullptr), so the
// completion writes no item tax data or payments of the document. The fiscal services, which own
// the component, (or a test) put their reader in place with DefineNotaComponente.

class TNFe;
class TVEZuNFe;

class TNotaComponente {
public:
    virtual ~TNotaComponente() = default;

    // False: the reader in use is that of a program without the component.
    virtual bool Ativo() const;

    // The first document of the component; nullptr when it holds none.
    virtual const TNFe* PrimeiraNota(TVEZuNFe* NF);
};

// The reader in use.
TNotaComponente& NotaComponente();
// Puts a reader in use (nullptr: the default one); the caller keeps ownership.
void DefineNotaComponente(TNotaComponente* leitor);

// The first document of the component, through the reader in use.
const TNFe* PrimeiraNota(TVEZuNFe* NF);
