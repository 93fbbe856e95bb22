#pragma once
// Data that holds tags of the printer language, one value for each way it could try to command
// the printer: open the drawer, cut the paper, print a file, a QR code, a barcode or the logo,
// switch to page mode, end the block that keeps text as text, or leave a tag open. A layout fed
// any of them in every text of its data prints the commands it prints with plain text, nothing
// unknown, and the value as text.

#include "tests/fakes/escpos/DecodificadorEscPos.h"

#include <QRegularExpression>
#include <QStringList>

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

// Prints the layout (`imprime` puts the value in every text of its data and gives the bytes sent)
// with plain text and with each hostile value: the same commands, nothing unknown, and the value,
// or as much of it as the layout keeps of a field (16 characters at least), printed as text.
inline void ConfereTagsNosDados(const char* layout, const std::function<QByteArray(const QString&)>& imprime)
{
    SCOPED_TRACE(layout);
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
}
