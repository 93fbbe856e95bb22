#pragma once
// Names as stores paste them from suppliers' lists and word processors (typographic quotes and
// dashes, "€", an emoji, odd spaces, decomposed accents, controls), each with the text that a
// fiscal document carries for it when accents are kept; the documents' tests issue each one and
// judge it with the official schema.

#include <QString>

#include <ostream>

struct TNomeFiscalTeste {
    const char* Caso; // the test's name
    QString Nome;
    QString NoDocumento;
};

inline void PrintTo(const TNomeFiscalTeste& nome, std::ostream* saida)
{
    *saida << nome.Caso;
}

inline const TNomeFiscalTeste kNomesFiscaisTeste[] = {
    { "apostrofo_curvo", QStringLiteral("CAFÉ D’OURO 500G"), QStringLiteral("CAFÉ D'OURO 500G") },
    { "travessao_meia_risca", QStringLiteral("SUCO – LARANJA 1L"), QStringLiteral("SUCO - LARANJA 1L") },
    { "euro", QStringLiteral("VINHO TINTO €12"), QStringLiteral("VINHO TINTO EUR12") },
    { "aspas_e_travessao", QStringLiteral("“QUEIJO” MINAS — KG"), QStringLiteral("\"QUEIJO\" MINAS - KG") },
    { "aspas_nas_pontas", QStringLiteral("‘ARROZ’ ‒ 5KG"), QStringLiteral("'ARROZ' - 5KG") },
    { "reticencias", QStringLiteral("BISCOITO… RECHEADO"), QStringLiteral("BISCOITO... RECHEADO") },
    { "emoji", QStringLiteral("CERVEJA 🍺 LATA"), QStringLiteral("CERVEJA ? LATA") },
    { "espacos_finos", QStringLiteral("PÃO\u2009FRANCÊS\u200B KG"), QStringLiteral("PÃO FRANCÊS KG") },
    { "acentos_decompostos", QStringLiteral("MAC\u0327A\u0303 GALA"), QStringLiteral("MAÇÃ GALA") },
    { "marcas_e_sinais", QStringLiteral("ÁGUA™ 2L • OFERTA ‰"), QStringLiteral("ÁGUA? 2L ? OFERTA ?") },
    { "controles", QStringLiteral("OVOS\u0085BRANCOS\u007F ½ DÚZIA"), QStringLiteral("OVOS?BRANCOS? ½ DÚZIA") },
};
