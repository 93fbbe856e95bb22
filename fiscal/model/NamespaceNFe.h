#pragma once
// The namespace of the NF-e layout: the xmlns of the NFe, nfeProc, envEvento and evento elements and
// the base of every service namespace.

inline constexpr char NAMESPACE_NFE[] = "http://www.portalfiscal.inf.br/nfe";
