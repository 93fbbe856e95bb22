#pragma once
// The tables of the tax authorities' service addresses built into the program, by name
// ("VEZuNFeServicos": NF-e and NFC-e). See VEZuNFeServicos.ini for their source and form.

#include <QByteArray>
#include <QString>

// False when the program has no table of that name.
bool LeTabelaServicosSefaz(const QString& nome, QByteArray& conteudo);
