// Schema validation with the official layout schemas: the samples pass, an altered sample fails
// naming the element, a missing schema fails closed, and a schema is compiled once. A document
// checked in parts, or handed over in pieces, gets the verdict of the whole document.

#include "platform/security/DocumentoXml.h"
#include "platform/security/TDFeSSL.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <QRegularExpression>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace {

// One TDFeSSL runs all five cases, so a verdict or message carried over from one document to the
// next would show here. The cases cover three schemas: the signed note with and without its
// supplement, the note with its protocol around it, and a status request.
TEST(ValidacaoSchemaTest, SamplesPassTheirSchemas)
{
    struct TCaso {
        const char* amostra;
        const char* schema;
    };
    TDFeSSL ssl;
    for (const TCaso& caso : { TCaso { "nfce/nfce_ba_homolog_tpEmis9_signed.xml", "nfe_v4.00.xsd" },
             TCaso { "nfce/nfce_ba_homolog_tpEmis9_signed_sem_infNFeSupl.xml", "nfe_v4.00.xsd" },
             TCaso { "nfe/nfe55_layout4_signed.xml", "nfe_v4.00.xsd" },
             TCaso { "nfe/nfeProc_layout4_com_protNFe_prettyprinted.xml", "procNFe_v4.00.xsd" },
             TCaso { "requests/consSitNFe_4.00.xml", "consSitNFe_v4.00.xsd" } }) {
        QString mensagem;
        EXPECT_TRUE(
            ssl.Validar(Amostra(QString::fromLatin1(caso.amostra)), Schema(QString::fromLatin1(caso.schema)), mensagem))
            << caso.amostra << ": " << mensagem.toStdString();
        // Success has to leave the message empty, not just return true: callers can then take a
        // non-empty message as a refusal.
        EXPECT_TRUE(mensagem.isEmpty());
    }
}

TEST(ValidacaoSchemaTest, AnAlteredSampleFailsNamingTheElement)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    struct TCaso {
        QString de, para, elemento;
    };
    // Each case breaks a different kind of rule. A mod of 66 is a value the schema does not list.
    // With CFOP removed, the error names uCom, because the validator complains about the element
    // it finds where CFOP was due. The 61 letters are too long for xNome.
    for (const TCaso& caso :
        { TCaso { QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"), QStringLiteral("mod") },
            TCaso { QStringLiteral("<CFOP>5405</CFOP>"), QString(), QStringLiteral("uCom") },
            TCaso { QStringLiteral("<xNome>PMZ CENTRO NORTE S/A</xNome>"),
                QStringLiteral("<xNome>") + QString(61, 'X') + QStringLiteral("</xNome>"),
                QStringLiteral("xNome") } }) {
        QString alterado = nfce;
        // Replaces each occurrence in a fresh copy of the sample. If the sample no longer held the
        // text, the document would stay valid and the expected failure below would not come, so a
        // stale case shows up as a test failure.
        alterado.replace(caso.de, caso.para);
        QString mensagem;
        EXPECT_FALSE(ValidarSchemaXml(alterado, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
        // The libxml2 messages write an element as '{namespace}name', so the search text for mod
        // is }mod' with the brace and the quote. They pin the whole local name: a message about
        // modFrete would not match.
        EXPECT_TRUE(mensagem.contains(QStringLiteral("}%1'").arg(caso.elemento))) << mensagem.toStdString();
    }
    QString mensagem;
    // A tag that never closes is not XML at all, so this refusal comes from reading the document
    // and not from a schema rule. It still has to bring a message.
    EXPECT_FALSE(ValidarSchemaXml(QStringLiteral("<NFe"), Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
    EXPECT_FALSE(mensagem.isEmpty());
}

TEST(ValidacaoSchemaTest, AMissingSchemaFailsClosed)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    // An empty path, a file that does not exist and a folder all have to end as "not found". None
    // of them may let the document through unchecked, although this document is valid.
    for (const QString& schema : { QString(), Schema(QStringLiteral("naoexiste_v4.00.xsd")), PastaReferencia() }) {
        QString mensagem;
        EXPECT_FALSE(ValidarSchemaXml(nfce, schema, mensagem)) << schema.toStdString();
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Arquivo de Schema não encontrado"))) << mensagem.toStdString();
    }
    // Here the file exists but its root element is never closed, so the message has to be the one
    // for a schema that cannot be loaded, which tells the operator a different thing from a
    // missing file.
    QTemporaryDir pasta;
    GravaTexto(pasta.filePath(QStringLiteral("ruim.xsd")),
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>"));
    QString mensagem;
    EXPECT_FALSE(ValidarSchemaXml(nfce, pasta.filePath(QStringLiteral("ruim.xsd")), mensagem));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro ao carregar o Schema"))) << mensagem.toStdString();
}

TEST(ValidacaoSchemaTest, TheCompiledSchemaIsKeptForTheNextDocuments)
{
    // Other tests in the same process may have compiled this schema already. Without emptying the
    // cache first, the count below could be 0 instead of 1.
    LiberaSchemasCompilados();
    // The counter is read before and compared as a difference, so compilations made earlier in the
    // process do not matter.
    const int antes = CompilacoesDeSchema();
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    QString mensagem;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ValidarSchemaXml(nfce, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
    // Three documents against one path: the first compiles the schema, the second and third find
    // it kept, so the counter moves by 1 and a single schema is held.
    EXPECT_EQ(CompilacoesDeSchema() - antes, 1);
    EXPECT_EQ(QuantidadeSchemasCompilados(), 1);
}

// An element checked in the tree it was read into, inside an envelope that is no part of it, gets
// the verdict and the messages that its own text gets.
TEST(ValidacaoSchemaTest, AnElementOfADocumentReadGetsTheVerdictOfItsText)
{
    QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    // An XML declaration may stand only at the very start of a document, so it has to go before
    // the note is placed inside the envelope. The blanks after it go too: they would become a text
    // node and the walk down to NFe would stop on it.
    nfce.remove(QRegularExpression(QStringLiteral("^\\s*<\\?xml[^>]*\\?>\\s*")));
    struct TCaso {
        QString de, para, elemento;
    };
    const QString schema = Schema(QStringLiteral("nfe_v4.00.xsd"));
    // The unaltered note comes first and again after two refused ones, so a valid verdict is also
    // checked right after failures.
    for (const TCaso& caso : { TCaso { QString(), QString(), QString() },
             TCaso { QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"), QStringLiteral("mod") },
             TCaso { QStringLiteral("<CFOP>5405</CFOP>"), QString(), QStringLiteral("uCom") },
             TCaso { QString(), QString(), QString() },
             TCaso { QStringLiteral("<xNome>PMZ CENTRO NORTE S/A</xNome>"),
                 QStringLiteral("<xNome>") + QString(61, 'X') + QStringLiteral("</xNome>"),
                 QStringLiteral("xNome") } }) {
        QString alterado = nfce;
        if (!caso.de.isEmpty())
            alterado.replace(caso.de, caso.para);
        QString erro;
        // The tree is freed at the end of each round, also when an ASSERT leaves the test early.
        // The element taken from it below is a pointer into this tree and is good only while doc
        // lives.
        std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
            LeDocumentoXml(QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                                          "<soap:Body><nfeDadosMsg>")
                    + alterado + QStringLiteral("</nfeDadosMsg></soap:Body></soap:Envelope>"),
                erro),
            xmlFreeDoc);
        ASSERT_TRUE(doc) << erro.toStdString();
        // Steps from Envelope to Body to nfeDadosMsg to NFe. Taking the first child at each level
        // works because the envelope text above has no blanks between its tags; the name is
        // checked next to catch a wrong step.
        const xmlNode* elemento = xmlDocGetRootElement(doc.get())->children->children->children;
        ASSERT_STREQ(reinterpret_cast<const char*>(elemento->name), "NFe");
        QString doTexto;
        QString doElemento;
        // The text is checked first and its verdict is the reference for the element, so the two
        // paths are compared with each other as well as with the expected result.
        const bool valido = ValidarSchemaXml(alterado, schema, doTexto);
        EXPECT_EQ(ValidarSchemaElemento(elemento, schema, doElemento), valido) << doElemento.toStdString();
        EXPECT_EQ(valido, caso.elemento.isEmpty()) << doTexto.toStdString();
        if (!valido)
            EXPECT_TRUE(doElemento.contains(QStringLiteral("}%1'").arg(caso.elemento))) << doElemento.toStdString();
        else
            EXPECT_TRUE(doElemento.isEmpty()) << doElemento.toStdString();
    }
    QString mensagem;
    // A null element counts as a refusal with a message, not as nothing to check.
    EXPECT_FALSE(ValidarSchemaElemento(nullptr, schema, mensagem));
    EXPECT_FALSE(mensagem.isEmpty());
}

// The kept validation context starts clean at every document: whatever the document before it was
// (invalid, cut short, refused for its DTD), the next gets its own verdict and only its messages.
TEST(ValidacaoSchemaTest, EachDocumentGetsItsOwnVerdictFromTheKeptContext)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    QString invalido = nfce;
    invalido.replace(QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"));
    // Cut just before </ide>, so ide and the elements around it stay open and the parser stops in
    // the middle of the note.
    const QString cortado = nfce.left(nfce.indexOf(QStringLiteral("</ide>")));
    const QString comDtd = QStringLiteral("<!DOCTYPE NFe [<!ENTITY x \"y\">]>") + nfce;
    struct TCaso {
        const QString* xml;
        bool valido;
        const char* mensagem;
    };
    const QString schema = Schema(QStringLiteral("nfe_v4.00.xsd"));
    // The order is the test: a valid note follows each kind of refused document, so errors or
    // parser state left in the kept context would spoil its verdict or its empty message.
    for (const TCaso& caso : { TCaso { &nfce, true, "" }, TCaso { &invalido, false, "}mod'" },
             TCaso { &nfce, true, "" }, TCaso { &cortado, false, "XML inválido" }, TCaso { &nfce, true, "" },
             TCaso { &comDtd, false, "(DTD)" }, TCaso { &nfce, true, "" }, TCaso { &invalido, false, "}mod'" } }) {
        QString mensagem;
        EXPECT_EQ(ValidarSchemaXmlUtf8(caso.xml->toUtf8(), schema, mensagem), caso.valido) << mensagem.toStdString();
        // For the valid cases the expected text is empty and this check passes on anything; the
        // emptiness check below is the one that counts for them.
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.mensagem))) << mensagem.toStdString();
        // A refused document must name mod once if that is its fault, and not at all if it was cut
        // short or had a DTD. A count of 2, or of 1 in the wrong case, would be a message left
        // from an earlier document. The string_view makes the comparison one of characters, not of
        // pointers.
        if (caso.valido)
            EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
        else
            EXPECT_EQ(mensagem.count(QStringLiteral("}mod'")), caso.mensagem == std::string_view("}mod'") ? 1 : 0)
                << mensagem.toStdString();
    }
}

// The check in parts and the whole check agree on every document, whether the fault lies in the
// beginning read first, in the rest, or in the beginning the document turns out not to have.
TEST(ValidacaoSchemaTest, ACheckInPartsGivesTheVerdictOfTheWholeDocument)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    const QString fimInf = QStringLiteral("</infNFe>");
    // The beginning runs up to and including </infNFe>; what remains of the document for the
    // second part is the signature and whatever else follows it.
    const QString inicio = nfce.left(nfce.indexOf(fimInf) + fimInf.size());
    const auto troca = [&](const QString& de, const QString& para) {
        QString r = nfce;
        return r.replace(de, para);
    };
    // Latin-1 declared, accented text: read as UTF-8 either way.
    const QString latin = troca(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"ISO-8859-1\""))
                              .replace(QStringLiteral("PMZ CENTRO NORTE S/A"), QStringLiteral("AÇÃO CENTRO NORTE"));
    const QString mod66 = troca(QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"));
    // valido is the expected verdict. emPartes tells whether that verdict came from the check in
    // parts or from a whole check done instead, which has to happen when the beginning cannot be
    // used.
    struct TCaso {
        const char* nome;
        QString inicio, documento;
        bool valido, emPartes;
    };
    const QString schema = Schema(QStringLiteral("nfe_v4.00.xsd"));
    // Replacing "DigestValue>" changes the opening and the closing tag alike, so the XML stays
    // well formed and only the schema refuses it. In "another beginning" the part read first has
    // mod 65 and the document has 66: the early work is dropped, the whole document is checked,
    // and the verdict is invalid with emPartes false. An empty beginning also leads to a whole
    // check. In the DTD case the beginning stops before <NFe, so the DOCTYPE first appears in the
    // rest.
    for (const TCaso& caso : {
             TCaso { "valid", inicio, nfce, true, true },
             TCaso { "declared Latin-1", latin.left(latin.indexOf(fimInf) + fimInf.size()), latin, true, true },
             TCaso { "fault in the rest", inicio, troca(QStringLiteral("DigestValue>"), QStringLiteral("DigestValeu>")),
                 false, true },
             TCaso { "fault in the beginning", mod66.left(inicio.size()), mod66, false, true },
             TCaso { "cut short", inicio, nfce.left(nfce.size() - 8), false, true },
             TCaso { "another beginning", inicio, mod66, false, false },
             TCaso { "no beginning", QString(), nfce, true, false },
             TCaso { "a DTD after the beginning read", inicio.left(inicio.indexOf(QStringLiteral("<NFe"))),
                 troca(QStringLiteral("<NFe "), QStringLiteral("<!DOCTYPE NFe [<!ENTITY x \"y\">]><NFe ")), false,
                 true },
         }) {
        QString esperada;
        EXPECT_EQ(ValidarSchemaXml(caso.documento, schema, esperada), caso.valido) << caso.nome;
        TValidacaoEmPartes emPartes(schema);
        emPartes.Comeca(caso.inicio);
        // The message starts with old text to prove that Conclui replaces it, and clears it when
        // the document is valid.
        QString mensagem = QStringLiteral("antes");
        EXPECT_EQ(emPartes.Conclui(caso.documento, mensagem), caso.valido) << caso.nome;
        // The messages must be equal in full, not just similar: a caller cannot tell from the text
        // which way the document was checked.
        EXPECT_EQ(mensagem, esperada) << caso.nome;
        EXPECT_EQ(emPartes.EmPartes(), caso.emPartes) << caso.nome;
        EXPECT_EQ(mensagem.isEmpty(), caso.valido) << caso.nome << ": " << mensagem.toStdString();
    }
    QString mensagem;
    TValidacaoEmPartes semSchema(Schema(QStringLiteral("naoexiste_v4.00.xsd")));
    // Comeca reports nothing about the missing schema. The failure comes out at Conclui, with the
    // same message the whole check gives.
    semSchema.Comeca(inicio);
    EXPECT_FALSE(semSchema.Conclui(nfce, mensagem));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Arquivo de Schema não encontrado"))) << mensagem.toStdString();
}

// The beginning handed over in pieces and read on a pool thread gives the verdict and messages of
// the whole check, whatever the size of the pieces, with a piece cut inside a character, and with
// more documents at once than the pool has threads free.
TEST(ValidacaoSchemaTest, ABeginningHandedOverInPiecesGivesTheVerdictOfTheWholeDocument)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    const QString fimInf = QStringLiteral("</infNFe>");
    const auto troca = [&](const QString& de, const QString& para) {
        QString r = nfce;
        return r.replace(de, para);
    };
    const QString emoji = troca(QStringLiteral("PMZ CENTRO NORTE S/A"), QStringLiteral("PMZ \U0001F600 NORTE"));
    const QString mod66 = troca(QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"));
    struct TCaso {
        const char* nome;
        QString inicio, documento;
        bool emPartes;
    };
    const QString schema = Schema(QStringLiteral("nfe_v4.00.xsd"));
    const auto inicio = [&](const QString& xml) { return xml.left(xml.indexOf(fimInf) + fimInf.size()); };
    const TCaso casos[] = {
        { "valid", inicio(nfce), nfce, true },
        { "fault in the beginning", inicio(mod66), mod66, true },
        { "fault in the rest", inicio(nfce), troca(QStringLiteral("DigestValue>"), QStringLiteral("DigestValeu>")),
            true },
        { "cut short", inicio(nfce), nfce.left(nfce.size() - 8), true },
        { "another beginning", inicio(nfce), mod66, false },
        { "a character cut in two", inicio(emoji), emoji, true },
    };
    // The emoji lies outside the 16-bit range, so a QString holds it as two units. One past its
    // index is the point between them, where a piece ends with half a character.
    const qsizetype corteEmoji = emoji.indexOf(QStringLiteral("\U0001F600")) + 1;
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The global pool is shared by the whole process, so its limit is kept here and put back at
    // the end.
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(2); // the documents past the second are read by the caller
    for (const qsizetype tamanho : { qsizetype(1), qsizetype(997), qsizetype(100000) }) {
        std::vector<std::unique_ptr<TValidacaoEmPartes>> checagens;
        std::vector<bool> comecadas; // not when the first piece is the one cut inside a character
        for (const TCaso& caso : casos) {
            checagens.push_back(std::make_unique<TValidacaoEmPartes>(schema));
            const bool corta = caso.documento == emoji;
            // Up to the cut, a piece may not reach past it, so one piece ends exactly between the
            // two halves. If the cut were at 2000, pieces of 997 would end at 997, 1994, 2000 and
            // then 2997.
            for (qsizetype i = 0; i < caso.inicio.size();) {
                const qsizetype fim
                    = corta && i < corteEmoji ? qMin(i + tamanho, corteEmoji) : qMin(i + tamanho, caso.inicio.size());
                // The piece is a view into casos, which outlives the checks made in this round.
                checagens.back()->Acrescenta(QStringView(caso.inicio).sliced(i, fim - i));
                i = fim;
            }
            // When the first piece already reaches the cut, it ends in half a character and the
            // check does not count as begun. Its verdict then comes from a whole check, as the
            // EmPartes comparison further down expects.
            comecadas.push_back(!corta || tamanho < corteEmoji);
            EXPECT_EQ(checagens.back()->Comecada(), comecadas.back()) << caso.nome << " " << tamanho;
            if (comecadas.back())
                checagens.back()->Comeca(caso.documento); // ignored: the beginning came in pieces
        }
        // Verdicts are asked for only after all six documents were handed over, so that more
        // checks are open at once than the two pool threads can take.
        for (size_t i = 0; i < checagens.size(); ++i) {
            const TCaso& caso = casos[i];
            SCOPED_TRACE(std::string(caso.nome) + ", pieces of " + std::to_string(tamanho));
            // Every second check has its beginning closed explicitly; the others go straight to
            // Conclui. Both ways have to give the same result.
            if (i % 2 == 0)
                checagens[i]->FechaInicio();
            QString esperada;
            const bool valido = ValidarSchemaXml(caso.documento, schema, esperada);
            QString mensagem = QStringLiteral("antes");
            EXPECT_EQ(checagens[i]->Conclui(caso.documento, mensagem), valido);
            EXPECT_EQ(mensagem, esperada);
            EXPECT_EQ(checagens[i]->EmPartes(), caso.emPartes && comecadas[i]);
        }
        // Dropped half-way, with pieces still to be read: nothing is left reading.
        const QString comeco = inicio(nfce);
        // Declared after comeco, so it is destroyed first and the text its pieces view is still
        // there. It ends without FechaInicio or Conclui, which leaves the stopping of any reading
        // to its destructor.
        TValidacaoEmPartes largada(schema);
        for (qsizetype i = 0; i < comeco.size(); i += 512)
            largada.Acrescenta(QStringView(comeco).sliced(i, qMin<qsizetype>(512, comeco.size() - i)));
    }
    pool.setMaxThreadCount(threads);
    // False after five seconds would mean that a reader is still running or waiting on the pool,
    // for example one from a dropped check.
    EXPECT_TRUE(pool.waitForDone(5000));
}

// Checks in parts interleaved with each other and with whole checks, or dropped half-way, each get
// their own verdict: the kept contexts they take and give back start clean.
TEST(ValidacaoSchemaTest, ChecksInPartsInterleavedEachGetTheirOwnVerdict)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    // The 9 is the length of "</infNFe>", so the beginning includes the closing tag.
    const QString inicio = nfce.left(nfce.indexOf(QStringLiteral("</infNFe>")) + 9);
    QString invalido = nfce;
    // Both tags of the element are renamed, so the XML stays well formed. The fault lies after
    // </infNFe>, which lets the valid beginning serve the invalid document too.
    invalido.replace(QStringLiteral("SignatureValue>"), QStringLiteral("SignatureValeu>"));
    const QString schema = Schema(QStringLiteral("nfe_v4.00.xsd"));
    // The second round works with contexts that the first one gave back, including that of the
    // dropped check.
    for (int rodada = 0; rodada < 2; ++rodada) {
        std::vector<std::unique_ptr<TValidacaoEmPartes>> checagens;
        for (int i = 0; i < 4; ++i) {
            checagens.push_back(std::make_unique<TValidacaoEmPartes>(schema));
            checagens.back()->Comeca(inicio);
        }
        checagens[1].reset(); // dropped half-way
        QString mensagem;
        // A whole check of an invalid note runs while three checks in parts are still open; its
        // errors may not reach any of them.
        EXPECT_FALSE(ValidarSchemaXml(invalido, schema, mensagem));
        // Concluded in the reverse of the order they began: 3 is invalid, 2 is valid, 1 was
        // dropped, 0 is valid.
        for (int i = 3; i >= 0; --i) {
            if (!checagens[i])
                continue;
            const bool valido = i % 2 == 0;
            EXPECT_EQ(checagens[i]->Conclui(valido ? nfce : invalido, mensagem), valido) << i;
            EXPECT_EQ(mensagem.isEmpty(), valido) << i << ": " << mensagem.toStdString();
            EXPECT_TRUE(checagens[i]->EmPartes());
            // The beginning is used up by the first verdict. A second Conclui therefore checks the
            // whole text, and a valid note passes even on check 3, whose first verdict was a
            // refusal.
            EXPECT_TRUE(checagens[i]->Conclui(nfce, mensagem)) << "a second verdict is a whole check";
            EXPECT_FALSE(checagens[i]->EmPartes());
        }
    }
}

} // namespace
