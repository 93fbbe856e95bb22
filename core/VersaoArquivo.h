#pragma once

#include <QString>

// The file version of the program: major, minor, release and build numbers joined by points.
QString VersaoArquivo();
