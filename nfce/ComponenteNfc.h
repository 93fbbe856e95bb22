#pragma once
// The NF-e/NFC-e fiscal component of a module: made on first use as a child of the module, so that
// it goes with it, and put in the module's AcNFC.

class QObject;
class TNFe;
class TVEZuNFe;

// The component held under `dono`, made when it has none yet; `AcNFC` points at it afterwards.
TVEZuNFe& GaranteComponenteNfc(QObject& dono, TVEZuNFe*& AcNFC);
// The first document of a component (the one being issued); null without a component or document.
TNFe* PrimeiraNotaNfc(TVEZuNFe* componente);
