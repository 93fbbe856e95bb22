#pragma once
// Where the tests find the reference data, the source tree and their artifacts folder.

#include <QString>

// The repository's reference data (reference/, see its README), ending with "/".
QString PastaReferencia();
// The repository's root, ending with "/".
QString PastaFonte();
// build/artifacts/, created on demand, ending with "/": copies of documents that tests produce.
QString PastaArtefatos();
// The data that the build makes for the tests (build/tests/dados/), ending with "/".
QString PastaDadosTeste();
