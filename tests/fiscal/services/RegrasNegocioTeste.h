#pragma once
// What the tests of the business rules share: the clean documents of the writer's tests checked at a
// fixed clock, and the table of one broken rule per row.

#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TRegrasNegocioNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "tests/fiscal/services/TNFeWTeste.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>

namespace RegrasNegocioTeste {

using namespace TNFeWTeste;

inline const QDateTime kAgora = ConstrutorNFeTeste::Emissao().addSecs(60);

using TMutacao = std::function<void(TNFe&, TConfiguracoesNFe&)>;

// The codes of the lines of the error text, in order (the first line names the document).
inline QStringList Codigos(const QString& erro)
{
    QStringList codigos;
    const QStringList linhas = erro.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 1; i < linhas.size(); ++i)
        codigos << linhas[i].left(3);
    return codigos;
}

// Writes the key again (after a change to one of its fields).
inline void RefazChave(TNFe& nfe)
{
    Escreve(nfe);
}

struct TResultado {
    bool ok;
    QString erro;
};

inline TResultado Valida(TNFe& nfe, const TMutacao& muda = {})
{
    TRelogioTeste relogio(kAgora);
    TConfiguracoesNFe conf;
    Escreve(nfe);
    if (muda)
        muda(nfe, conf);
    TRegrasNegocioNFe regras(nfe, conf);
    const bool ok = regras.ValidarRegrasdeNegocios();
    return { ok, regras.ErroRegrasdeNegocios };
}

struct TCaso {
    const char* nome;
    int modelo;
    std::set<QString> codigos;
    TMutacao muda;
};

inline void PrintTo(const TCaso& caso, std::ostream* os)
{
    *os << caso.nome;
}

inline TDetCollectionItem& Item(TNFe& n, int i = 0)
{
    return n.Det[i];
}

inline void Contingencia(TNFe& n, TnfTipoEmissao tpEmis)
{
    n.Ide.tpEmis = tpEmis;
    n.Ide.xJust = QStringLiteral("FALHA DE COMUNICACAO COM A SEFAZ");
    n.Ide.dhCont = n.Ide.dEmi;
    RefazChave(n);
}

inline void Complementar(TNFe& n)
{
    n.Ide.finNFe = TnfFinalidadeNFe::fnComplementar;
}

inline const QString kOutroCNPJ = QStringLiteral("33657677000156");
inline const QString kCNPJInvalido = QStringLiteral("11222333000180");
inline const QString kCPFInvalido = QStringLiteral("11144477736");
inline const QString kRio = QStringLiteral("RJ");

// The document of the row's model, changed by the row, fails with exactly the row's codes.
inline void ConfereCaso(const TCaso& caso)
{
    TNFe nfe = DocumentoTeste(caso.modelo);
    const TResultado r = Valida(nfe, caso.muda);
    EXPECT_FALSE(r.ok);
    const QStringList codigos = Codigos(r.erro);
    EXPECT_EQ(std::set<QString>(codigos.begin(), codigos.end()), caso.codigos) << r.erro.toStdString();
}

} // namespace RegrasNegocioTeste
