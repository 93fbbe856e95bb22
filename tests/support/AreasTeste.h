#pragma once
// The data objects of the areas that a test program tests (DMImpressao, DMNfce, ..., DMVendas),
// made by its fixtures' modules at the data stage: each test program defines this once, in its
// folder's AreasTeste.cpp, with the highest area that it links, as the program's composition root
// does with all of them.

class TModulosSistema;

void CriaAreasDoTeste(TModulosSistema& modulos);
