#pragma once
// What the round-trip tests share: reading a written document back into a fresh tree, and where two
// texts part, for a readable failure.

#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TNFeR.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>

namespace IdaVoltaTeste {

inline std::string Diferenca(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    const qsizetype de = std::max<qsizetype>(0, i - 80);
    return QStringLiteral("at %1:\n  expected ...%2\n  written  ...%3")
        .arg(i)
        .arg(a.mid(de, 160), b.mid(de, 160))
        .toStdString();
}

inline TNFe Le(const QString& xml)
{
    TNFe nfe;
    TNFeR leitor(&nfe);
    leitor.Leitor->Arquivo = xml;
    EXPECT_TRUE(leitor.LerXml());
    return nfe;
}

} // namespace IdaVoltaTeste
