#pragma once
// The save-file dialog through the operator seam: the filter written
// ("Arquivos PDF|*.pdf"), a proposed name; the chosen path, empty when the operator cancels.

#include <QString>

QString PerguntaArquivoSalvar(const QString& janela, const QString& filtro, const QString& nomeProposto);
