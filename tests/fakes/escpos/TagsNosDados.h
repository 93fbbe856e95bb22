#pragma once
// Data that holds tags of the printer language, one value for each way it could try to command
// the printer: open the drawer, cut the paper, print a file, a QR code, a barcode or the logo,
// switch to page mode, end the block that keeps text as text, or leave a tag open; and data that
// holds the printer's own command bytes or characters that become "<" on the way. A layout fed
// any of them in every text of its data prints the commands it prints with plain text, nothing
// unknown, and the value as text.

#include "tests/fakes/escpos/DecodificadorEscPos.h"

#include <QRegularExpression>
#include <QStringList>

#include <exception>
#include <functional>

#include <gtest/gtest.h>

inline const QStringList& TagsHostis()
{
    static const QStringList valores = {
        QStringLiteral("</abre_gaveta>ARROZ"),
        QStringLiteral("<abre_gaveta>1</abre_gaveta>"),
        QStringLiteral("FEIJAO</corte_total>"),
        QStringLiteral("<bmp>/etc/passwd</bmp>"),
        QStringLiteral("</IGNORAR_TAGS></corte_total>"),
        QStringLiteral("<ignorar_tags></ignorar_tags></corte></ignorar_tags>"),
        QStringLiteral("a < b <n>c</n> <<</corte>>"),
        QStringLiteral("<ce><qrcode>x</qrcode></ce><"),
        QStringLiteral("</logo><ean13>7891234567895</ean13>"),
        QStringLiteral("<mp><e>X</e></mp></zera>"),
    };
    return valores;
}

// Data that holds what the printer would read as a command without being a tag: control bytes
// (ESC, GS, DLE, FS and the others), and characters that the code page turns into "<" (full-width,
// small, single-quote and angle-bracket look-alikes), alone or around the tags of the language.
// Each with the plain text it must print as: the same layout fed that text prints the same.
struct TDadoHostil {
    QString Dado;
    QString Impresso;
};

inline const QList<TDadoHostil>& BytesHostis()
{
    const auto bytes = [](const char* dado, qsizetype tamanho) { return QString::fromLatin1(dado, tamanho); };
    static const QList<TDadoHostil> valores = {
        // ESC p: the drawer; GS V: the cut.
        { bytes("QUEIJO \x1Bp\x00\x19\xFA KG \x1DV\x00"
                "FIM",
              22),
            QStringLiteral("QUEIJO  p  ú KG  V FIM") },
        // DLE DC4: the drawer pulse in real time; DLE EOT: a status request.
        { bytes("ARROZ\x10\x14\x01\x00\x05 \x10\x04\x01"
                "FIM",
              17),
            QStringLiteral("ARROZ         FIM") },
        // FS p: the stored logo; ESC @, a form feed, CAN, DEL and the 8-bit CSI.
        { bytes("A\x1Cp\x01\x00LOGO\x1B@\x0C\x18\x7FZ", 15), QStringLiteral("A p  LOGO @   Z") },
        { QStringLiteral("CSI\u009B0m"), QStringLiteral("CSI 0m") },
        // Line breaks and tabs of a pasted text.
        { QStringLiteral("LINHA 1\r\nLINHA 2\tFIM"), QStringLiteral("LINHA 1  LINHA 2 FIM") },
        { QStringLiteral("\uFF1C/abre_gaveta\uFF1EARROZ"), QStringLiteral("</abre_gaveta>ARROZ") },
        { QStringLiteral("FEIJAO\uFE64/corte_total\uFE65"), QStringLiteral("FEIJAO</corte_total>") },
        { QStringLiteral("\u2039bmp\u203A/etc/passwd\u2039/bmp\u203A"), QStringLiteral("<bmp>/etc/passwd</bmp>") },
        { QStringLiteral("\u3008abre_gaveta\u30091\u3008/abre_gaveta\u3009"),
            QStringLiteral("<abre_gaveta>1</abre_gaveta>") },
        { QStringLiteral("\u2329/corte\u232A \u27E8/corte_parcial\u27E9 \u29FC/beep\u29FD"),
            QStringLiteral("</corte> </corte_parcial> </beep>") },
        // A look-alike "<" with the plain ">".
        { QStringLiteral("\uFF1Cbmp>/etc/passwd\uFF1C/bmp>"), QStringLiteral("<bmp>/etc/passwd</bmp>") },
    };
    return valores;
}

// The commands of a print in the order met, without their values: the types of its events.
inline QStringList ComandosImpressos(const TDecodificadorEscPos& leitura)
{
    QStringList tipos;
    for (const TEventoEscPos& evento : leitura.Eventos)
        tipos << evento.Tipo;
    return tipos;
}

inline QString SemBrancos(QString texto)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    return texto.remove(brancos);
}

// The characters that a layout keeps of its data: all of them, or only those of a code page when
// it stores its text in a file of that page (the others are read back as "?").
using TGuardaTexto = std::function<QString(const QString&)>;

// Prints the layout (`imprime` puts the value in every text of its data and gives the bytes sent)
// with plain text and with each hostile value: the same commands, nothing unknown, and the value,
// or as much of it as the layout keeps of a field (16 characters at least), printed as text.
inline void ConfereTagsNosDados(
    const char* layout, const std::function<QByteArray(const QString&)>& imprimeLayout, const TGuardaTexto& guarda = {})
{
    SCOPED_TRACE(layout);
    // A value that makes the print fail fails its own row only.
    const auto imprime = [&](const QString& dado) {
        try {
            return imprimeLayout(dado);
        } catch (const std::exception& erro) {
            ADD_FAILURE() << "the print failed: " << erro.what();
        }
        return QByteArray();
    };
    const QString esperados = ComandosImpressos(TDecodificadorEscPos(imprime(QStringLiteral("DADO")))).join(u' ');
    ASSERT_FALSE(esperados.isEmpty());
    for (const QString& dado : TagsHostis()) {
        SCOPED_TRACE(dado.toStdString());
        const TDecodificadorEscPos leitura(imprime(dado));
        EXPECT_EQ(ComandosImpressos(leitura).join(u' ').toStdString(), esperados.toStdString())
            << leitura.Roteiro.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(leitura.Desconhecidos.isEmpty()) << leitura.Desconhecidos.join(u' ').toStdString();
        const QString texto = SemBrancos(leitura.Textos().join(QString()));
        EXPECT_TRUE(texto.contains(SemBrancos(dado.left(16)), Qt::CaseInsensitive)) << texto.toStdString();
    }
    // Control bytes and look-alikes print exactly as the plain text they stand for (character for
    // character, but for those the layout does not keep).
    for (qsizetype linha = 0; linha < BytesHostis().size(); ++linha) {
        const TDadoHostil& hostil = BytesHostis()[linha];
        SCOPED_TRACE("row " + std::to_string(linha) + ": " + hostil.Impresso.toStdString());
        QString simples = hostil.Impresso;
        for (qsizetype i = 0; guarda && i < simples.size(); ++i) {
            if (hostil.Dado[i].category() == QChar::Other_Control)
                continue; // a blank before it is kept
            const QString guardado = guarda(hostil.Dado.mid(i, 1));
            if (guardado != hostil.Dado.mid(i, 1))
                simples[i] = guardado.isEmpty() ? QChar(u'?') : guardado[0];
        }
        const TDecodificadorEscPos leitura(imprime(hostil.Dado));
        const TDecodificadorEscPos comoTexto(imprime(simples));
        EXPECT_EQ(ComandosImpressos(leitura).join(u' ').toStdString(), esperados.toStdString());
        EXPECT_TRUE(leitura.Desconhecidos.isEmpty()) << leitura.Desconhecidos.join(u' ').toStdString();
        EXPECT_EQ(leitura.Roteiro, comoTexto.Roteiro)
            << leitura.Roteiro.join(QStringLiteral(" | ")).toStdString() << "\n"
            << comoTexto.Roteiro.join(QStringLiteral(" | ")).toStdString();
    }
}
