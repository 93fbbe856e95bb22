#pragma once
// The first document held by the NF-e/NFC-e fiscal component (TDMDados.AcNFC): after an issue, the
// document of the sale. The fiscal services, which own the component, give the reader when they
// make it; while no reader is given there is no document (nullptr).

#include <functional>

class TNFe;
class TVEZuNFe;

const TNFe* PrimeiraNota(TVEZuNFe* NF);
void DefineLeitorPrimeiraNota(std::function<const TNFe*(TVEZuNFe*)> leitor);
