// The event batch writer and its readers without a peer: the Id and its alerts, the detail of the
// event types, the signed sample read back and written again, the answers of the authority and
// the situation answer with its events, and batches described in INI text.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TRetConsSitNFe.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "fiscal/services/TRetInutNFe.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QFile>
#include <QLocale>

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace {

// The 44 digits are read by position: state 35, year and month 1503, the 14 digits of the CNPJ,
// model 55, series 001, number 000992346, emission type 1, code 09923465 and the check digit 6.
// Tests below replace the state or the series in place and rely on these positions.
const QString kChave = QStringLiteral("35150300822602000124550010009923461099234656");

// A file that cannot be opened gives an empty text, the same as an empty file, so a caller has to
// check the result before using it.
QString LeArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// The shared time-zone rule of the dates, in the state's zone for the test.
class FusoDoEstado {
public:
    // The rule is shared by the whole process, so the current mode is remembered before it is
    // changed. Under tzUF the offset comes from the state and the results do not depend on the
    // machine's zone.
    FusoDoEstado()
        : anterior_(FusoHorarioCompartilhado().Modo())
    {
        FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzUF);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT;
    // otherwise the tests that run later would inherit this mode.
    ~FusoDoEstado() { FusoHorarioCompartilhado().SetModo(anterior_); }
    // Copying is forbidden because two objects would each restore the shared mode, the second one
    // possibly at the wrong time.
    FusoDoEstado(const FusoDoEstado&) = delete;
    FusoDoEstado& operator=(const FusoDoEstado&) = delete;

private:
    TTimeZoneModoDeteccao anterior_;
};

// Adds a complete cancellation to the batch and returns a reference to the stored event, not a
// copy. Tests use this to start from valid data and alter just the field under examination, the
// event type included.
TInfEvento& Cancelamento(TEventoNFe& lote, const QString& chave = kChave)
{
    TInfEvento& evento = lote.Evento.New().InfEvento;
    evento.chNFe = chave;
    evento.CNPJ = QStringLiteral("93623057000128");
    evento.nSeqEvento = 1;
    // Single-digit minutes and seconds show whether the writer pads them: the time must come out
    // as 14:07:05.
    evento.dhEvento = QDateTime(QDate(2024, 2, 1), QTime(14, 7, 5));
    evento.tpEvento = TnfTpEvento::teCancelamento;
    evento.detEvento.nProt = QStringLiteral("123456789101234");
    evento.detEvento.xJust = QStringLiteral("Preenchimento incorreto dos dados");
    return evento;
}

} // namespace

TEST(EventoNFe, ModeloDoEvento)
{
    TInfEvento evento;
    // Two digits of state and 42 zeros give the full length of a key. With no agency set, cOrgao
    // is taken from the first two digits, here 35.
    evento.chNFe = QStringLiteral("35") + QString(42, QLatin1Char('0'));
    EXPECT_EQ(evento.cOrgao(), 35);
    // An agency set explicitly wins over the one derived from the key, as an event addressed to 91
    // needs.
    evento.SetcOrgao(91);
    EXPECT_EQ(evento.cOrgao(), 91);
    evento.tpEvento = TnfTpEvento::teCancelamento;
    EXPECT_EQ(evento.TipoEvento(), QStringLiteral("110111"));
    EXPECT_EQ(evento.DescEvento(), QStringLiteral("Cancelamento"));
    evento.tpEvento = TnfTpEvento::teNaoMapeado;
    // An unmapped type has two results: the event's own description is empty, while the static
    // lookup gives a text fit for display.
    EXPECT_EQ(evento.DescEvento(), QString());
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(TnfTpEvento::teNaoMapeado), QStringLiteral("Não Definido"));
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(TnfTpEvento::teCCe), QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"));
    EXPECT_EQ(
        TInfEvento::DescricaoTipoEvento(TnfTpEvento::teCancSubst), QStringLiteral("Cancelamento por substituicao"));

    // Setting an empty text selects the standard conditions of use of the correction letter;
    // another text is kept as given.
    evento.detEvento.SetxCondUso(QString());
    EXPECT_TRUE(evento.detEvento.xCondUso().startsWith(QStringLiteral("A Carta de Correcao e disciplinada")));
    evento.detEvento.SetxCondUso(QStringLiteral("outra"));
    EXPECT_EQ(evento.detEvento.xCondUso(), QStringLiteral("outra"));
}

// The Id is the letters ID, 6 digits of type, 44 of key and 2 of sequence: 2 + 6 + 44 + 2 = 54.
// Any other length must raise an alert, though the XML is still generated.
TEST(EventoNFe, IdDoEventoTemExatamente54Caracteres)
{
    FusoDoEstado fuso;
    struct TCaso {
        QString chave;
        int nSeqEvento;
        int tamanho;
        bool alerta;
    };
    // Sequence 100 needs a third digit and makes 55. A key cut to 43 digits makes 53. Both sides
    // of the exact length are thus covered.
    for (const TCaso& caso :
        { TCaso { kChave, 1, 54, false }, TCaso { kChave, 100, 55, true }, TCaso { kChave.left(43), 1, 53, true } }) {
        SCOPED_TRACE(caso.nSeqEvento);
        TEventoNFe lote;
        lote.Versao = QStringLiteral("1.00");
        Cancelamento(lote, caso.chave).nSeqEvento = caso.nSeqEvento;
        lote.GerarXML();
        // The test never sets the id: GerarXML composes it, so it can be read just after that
        // call.
        EXPECT_EQ(lote.Evento.Items(0).InfEvento.id.size(), caso.tamanho);
        EXPECT_EQ(lote.Gerador->ListaDeAlertas.join(QLatin1Char('|')).contains(QStringLiteral("ID de Evento inválido")),
            caso.alerta)
            << lote.Gerador->ListaDeAlertas.join(QLatin1Char('|')).toStdString();
    }
}

// Uses one batch twice, with the same generator behind it, to prove that the alerts of a failed
// generation are dropped when the next one begins.
TEST(EventoNFe, SegundaGeracaoNaoHerdaAlertasDaPrimeira)
{
    FusoDoEstado fuso;
    TEventoNFe lote;
    lote.Versao = QStringLiteral("1.00");
    TInfEvento& evento = Cancelamento(lote);
    // Five characters are too short for a justification, so the first generation returns false and
    // leaves an alert.
    evento.detEvento.xJust = QStringLiteral("curta");
    EXPECT_FALSE(lote.GerarXML());
    evento.detEvento.xJust = QStringLiteral("Preenchimento incorreto dos dados");
    EXPECT_TRUE(lote.GerarXML()) << lote.Gerador->ListaDeAlertas.join(QLatin1Char('|')).toStdString();
}

TEST(EventoNFe, AmostraAssinadaLidaEReescritaIgual)
{
    FusoDoEstado fuso;
    // The signed sample is read from the reference folder. The ASSERT that follows stops the test
    // if the file is missing, since an empty text would make the later failures misleading.
    const QString amostra = LeArquivo(
        PastaReferencia() + QStringLiteral("samples/requests/nfeDadosMsg_envEvento_cancelamento_110111_signed.xml"));
    ASSERT_FALSE(amostra.isEmpty());
    // Read under the regional settings of a Brazilian workstation: the version keeps its form.
    const QLocale anterior;
    // With these settings the decimal separator is a comma, so a version passed through a
    // localised number would turn from 1.00 into 1,00.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TEventoNFe lote;
    const bool lido = lote.LerXMLFromString(amostra);
    // The previous locale is put back before the ASSERT, because a failed ASSERT leaves the
    // function and the Brazilian settings would stay for the other tests.
    QLocale::setDefault(anterior);
    ASSERT_TRUE(lido);
    ASSERT_EQ(lote.Evento.Count(), 1);
    const TInfEventoCollectionItem& item = lote.Evento.Items(0);
    EXPECT_EQ(item.InfEvento.versaoEvento, QStringLiteral("1.00"));
    EXPECT_EQ(item.InfEvento.chNFe, kChave);
    EXPECT_EQ(item.InfEvento.detEvento.nProt, QStringLiteral("123456789101234"));
    // The reference of the signature is the sign # followed by the event's Id: ID, 110111, the key
    // and 01.
    EXPECT_EQ(item.signature.URI, QStringLiteral("#ID1101113515030082260200012455001000992346109923465601"));

    // The batch number and the version are set again before writing, since the output is compared
    // with the sample character by character.
    lote.idLote = 123;
    lote.Versao = item.InfEvento.versaoEvento;
    EXPECT_TRUE(lote.GerarXML()) << lote.Gerador->ListaDeAlertas.join(QLatin1Char('|')).toStdString();
    const qsizetype inicio = amostra.indexOf(QLatin1String("<envEvento"));
    // 12 is the length of the closing tag, added so that the cut includes it. Whatever surrounds
    // envEvento in the sample is left out of the comparison.
    const qsizetype fim = amostra.indexOf(QLatin1String("</envEvento>")) + 12;
    // Exact equality matters for a signed event: a change in order or spacing inside the signed
    // element would invalidate the signature that was read and written back.
    EXPECT_EQ(lote.Gerador->ArquivoFormatoXML, amostra.mid(inicio, fim - inicio));
}

TEST(EventoNFe, DetalheDosTiposENomesDeArquivo)
{
    FusoDoEstado fuso;
    TEventoNFe lote;
    lote.Versao = QStringLiteral("1.00");
    lote.idLote = 15;
    // The event begins as a cancellation and is turned into an EPEC by changing its type and
    // filling in the details that this type writes.
    TInfEvento& epec = Cancelamento(lote, kChave);
    epec.tpEvento = TnfTpEvento::teEPECNFe;
    epec.detEvento.cOrgaoAutor = 35;
    epec.detEvento.verAplic = QStringLiteral("1.0");
    epec.detEvento.dhEmi = epec.dhEvento;
    epec.detEvento.IE = QStringLiteral("111222333444");
    epec.detEvento.dest.UF = QStringLiteral("SP");
    epec.detEvento.dest.CNPJCPF = QStringLiteral("93623057000128");
    // Given with one decimal, it must be written with two, as 10.50; the values never set are
    // written as 0.00.
    epec.detEvento.vNF = 10.5;
    lote.GerarXML();
    const QString xml = lote.Gerador->ArquivoFormatoXML;
    // Model 55: dest holds the values, vST included.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dest><UF>SP</UF><CNPJ>93623057000128</CNPJ><vNF>10.50</vNF>"
                                            "<vICMS>0.00</vICMS><vST>0.00</vST></dest>")))
        << xml.toStdString();
    // The date carries no offset of its own. The -03:00 comes from the shared rule in tzUF mode
    // for the key's state, 35.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhEmi>2024-02-01T14:07:05-03:00</dhEmi>")));
    // The EPEC file is named after the access key, while the other two names below use the batch
    // number, 15.
    EXPECT_EQ(lote.ObterNomeArquivo(TnfTpEvento::teEPECNFe), kChave + QStringLiteral("-ped-epec.xml"));
    EXPECT_EQ(lote.ObterNomeArquivo(TnfTpEvento::teCCe), QStringLiteral("15-cce.xml"));
    EXPECT_EQ(lote.ObterNomeArquivo(TnfTpEvento::teCancelamento), QStringLiteral("15-can-eve.xml"));
    // A type without a file name of its own raises an exception; no generic name is made up for
    // it.
    EXPECT_THROW(lote.ObterNomeArquivo(TnfTpEvento::teComprEntregaNFe), EventoException);

    // The author of a key of series 910-969 is the CPF inside the CNPJ field, except for a
    // recipient's manifestation.
    QString chaveCpf = kChave;
    // Position 22 is where the three digits of the series begin, so 001 becomes 915. The check
    // digit is left as it was, because generating the event does not depend on it here.
    chaveCpf.replace(22, 3, QStringLiteral("915"));
    // Of the 14 digits 93623057000128 the CPF is the last 11, 23057000128. The same key and author
    // give a CNPJ element when the type is a recipient's manifestation.
    for (const auto& [tipo, autor] : { std::pair { TnfTpEvento::teCancelamento, "<CPF>23057000128</CPF>" },
             std::pair { TnfTpEvento::teManifDestCiencia, "<CNPJ>93623057000128</CNPJ>" } }) {
        TEventoNFe outro;
        outro.Versao = QStringLiteral("1.00");
        Cancelamento(outro, chaveCpf).tpEvento = tipo;
        outro.GerarXML();
        EXPECT_TRUE(outro.Gerador->ArquivoFormatoXML.contains(QString::fromLatin1(autor)))
            << outro.Gerador->ArquivoFormatoXML.toStdString();
    }
}

TEST(EventoNFe, RespostasDoAutorizador)
{
    FusoDoEstado fuso;
    // %1 is the sample key and %2 a key of 44 ones. The batch has its own status, 128, while its
    // two events carry 135 and 573, so a reader that confuses the levels is found out.
    const QString lote = QStringLiteral(
        "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7</idLote><tpAmb>2</tpAmb>"
        "<verAplic>SP-1</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>"
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP-1</verAplic><cOrgao>35</cOrgao>"
        "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chNFe>%1</chNFe><tpEvento>110111</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><CPFDest>12345678909</CPFDest><dhRegEvento>2024-02-01T14:08:00-03:00</dhRegEvento>"
        "<nProt>135240000000001</nProt><chNFePend>%1</chNFePend><chNFePend>%2</chNFePend></infEvento></retEvento>"
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP-1</verAplic><cOrgao>35</cOrgao>"
        "<cStat>573</cStat><xMotivo>Rejeição: Duplicidade de Evento</xMotivo><chNFe>%2</chNFe>"
        "<dhRegEvento>2024-02-01T14:08:00-03:00</dhRegEvento></infEvento></retEvento></retEnvEvento>")
                             .arg(kChave, QString(44, QLatin1Char('1')));
    TRetEventoNFe leitor;
    leitor.Leitor.Arquivo = lote;
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(leitor.idLote, 7);
    EXPECT_EQ(leitor.cStat, 128);
    EXPECT_EQ(leitor.xMotivo, QStringLiteral("Lote de Evento Processado"));
    ASSERT_EQ(leitor.retEvento.Count(), 2);
    const TRetInfEvento& primeiro = leitor.retEvento.Items(0).RetInfEvento;
    EXPECT_EQ(primeiro.cStat, 135);
    EXPECT_EQ(primeiro.nProt, QStringLiteral("135240000000001"));
    // The recipient was identified by a CPF, and the reader delivers it in the same field that
    // serves for a CNPJ.
    EXPECT_EQ(primeiro.CNPJDest, QStringLiteral("12345678909"));
    // The offset of the text is -03:00 and the key's state uses the same one under this rule, so
    // the wall time stays at 14:08.
    EXPECT_EQ(primeiro.dhRegEvento, QDateTime(QDate(2024, 2, 1), QTime(14, 8)));
    ASSERT_EQ(primeiro.chNFePend.Count(), 2);
    EXPECT_EQ(primeiro.chNFePend.Items(1).ChavePend, QString(44, QLatin1Char('1')));
    // The fragment kept for each event starts with an XML declaration that is not part of the
    // answer at that place, so it can stand as a document by itself.
    EXPECT_TRUE(primeiro.XML.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><infEvento"));
    EXPECT_TRUE(primeiro.XML.endsWith("</infEvento>"));
    EXPECT_EQ(leitor.retEvento.Items(1).RetInfEvento.cStat, 573);

    // A single answer: the reader's own status is the event's.
    TRetEventoNFe unico;
    // Cuts the first retEvento out of the batch, its 12-character closing tag included. Searching
    // for the attribute as well finds the start of the event element.
    unico.Leitor.Arquivo = lote.mid(lote.indexOf(QLatin1String("<retEvento versao")),
        lote.indexOf(QLatin1String("</retEvento>")) + 12 - lote.indexOf(QLatin1String("<retEvento versao")));
    ASSERT_TRUE(unico.LerXml());
    // In the batch above this field held 128; without a batch around it the event's 135 takes its
    // place, and the event is still added to the list.
    EXPECT_EQ(unico.cStat, 135);
    EXPECT_EQ(unico.retEvento.Count(), 1);

    TRetEventoNFe vazio;
    vazio.Leitor.Arquivo = QStringLiteral("<outro/>");
    EXPECT_FALSE(vazio.LerXml());
    // The element is never closed and the date is not a date. The reader must report false and
    // must not let an exception out.
    vazio.Leitor.Arquivo = QStringLiteral("<retEnvEvento><dhRegEvento>ontem</dhRegEvento>");
    EXPECT_FALSE(vazio.LerXml());
}

TEST(EventoNFe, RespostaDaSituacaoComDoisEventos)
{
    // A template for one processed event: %1 is the type, %2 the key and %3 a two-digit text used
    // both in the Id and as the protocol, which makes the two events distinguishable.
    const QString evento = QStringLiteral(
        "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID%1%2%3\"><cOrgao>35</cOrgao>"
        "<tpAmb>2</tpAmb><CNPJ>93623057000128</CNPJ><chNFe>%2</chNFe><dhEvento>2024-02-01T14:07:05-03:00</dhEvento>"
        "<tpEvento>%1</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
        "<descEvento>x</descEvento></detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento>"
        "<tpAmb>2</tpAmb><cStat>135</cStat><chNFe>%2</chNFe><tpEvento>%1</tpEvento><nProt>%3</nProt></infEvento>"
        "</retEvento></procEventoNFe>");
    // The two events differ in type as well, 110110 before 110111, and the checks below expect
    // them in the order of the answer.
    const QString resposta = QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                            "versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat>"
                                            "<xMotivo>Cancelamento homologado</xMotivo><cUF>35</cUF><chNFe>")
        + kChave + QStringLiteral("</chNFe>") + evento.arg(QStringLiteral("110110"), kChave, QStringLiteral("01"))
        + evento.arg(QStringLiteral("110111"), kChave, QStringLiteral("02")) + QStringLiteral("</retConsSitNFe>");
    TRetConsSitNFe sit;
    sit.Leitor.Arquivo = resposta;
    ASSERT_TRUE(sit.LerXml());
    EXPECT_EQ(sit.cStat, 101);
    ASSERT_EQ(sit.procEventoNFe.Count(), 2);
    EXPECT_EQ(sit.procEventoNFe.Items(0).RetEventoNFe.InfEvento.tpEvento, TnfTpEvento::teCCe);
    EXPECT_EQ(sit.procEventoNFe.Items(1).RetEventoNFe.InfEvento.tpEvento, TnfTpEvento::teCancelamento);
    // The registration of the event sits one level further down, in a list of its own; 02 proves
    // that it belongs to the second event and not to the first.
    EXPECT_EQ(sit.procEventoNFe.Items(1).RetEventoNFe.retEvento.Items(0).RetInfEvento.nProt, QStringLiteral("02"));
    EXPECT_TRUE(sit.procEventoNFe.Items(1).RetEventoNFe.XML.startsWith("<procEventoNFe"));
    // Read again: the events are those of the new answer only.
    ASSERT_TRUE(sit.LerXml());
    // Reading with the same object again must give 2, not 4: the list is emptied before it is
    // filled.
    EXPECT_EQ(sit.procEventoNFe.Count(), 2);
}

// The times of the authority's answers about a document, written with the authority's own offset,
// are held on the document's clock (the zone the rule gives the key's state, AM here): the event
// and its registration, an old-style cancellation and a number voiding print with the emission.
TEST(EventoNFe, TemposDasRespostasNoFusoDoDocumento)
{
    // Replaces the state digits with 13, Amazonas, whose zone is one hour behind the -03:00
    // written in the answers. A reader that merely drops the offset would therefore be caught.
    const QString chave = QStringLiteral("13") + kChave.mid(2);
    const QString dhEvento = QStringLiteral("2026-12-21T14:45:00-03:00");
    const QString dhRegistro = QStringLiteral("2026-12-21T14:45:30-03:00");
    const QString resposta = QStringLiteral(
        "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
        "<cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo><cUF>13</cUF><chNFe>%1</chNFe>"
        "<retCancNFe versao=\"2.00\"><infCanc><tpAmb>2</tpAmb><cStat>101</cStat><cUF>13</cUF><chNFe>%1</chNFe>"
        "<dhRecbto>%3</dhRecbto><nProt>1</nProt></infCanc></retCancNFe>"
        "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento><cOrgao>13"
        "</cOrgao><tpAmb>2</tpAmb><chNFe>%1</chNFe><dhEvento>%2</dhEvento><tpEvento>110111</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento></infEvento></evento><retEvento versao=\"1.00\">"
        "<infEvento><tpAmb>2</tpAmb><cOrgao>13</cOrgao><cStat>135</cStat><chNFe>%1</chNFe>"
        "<tpEvento>110111</tpEvento><dhRegEvento>%3</dhRegEvento><nProt>2</nProt></infEvento></retEvento>"
        "</procEventoNFe></retConsSitNFe>")
                                 .arg(chave, dhEvento, dhRegistro);
    // The voiding answer has no access key, so its state comes from cUF, also 13.
    const QString inutilizacao = QStringLiteral("<retInutNFe versao=\"4.00\"><infInut><tpAmb>2</tpAmb><cStat>102"
                                                "</cStat><cUF>13</cUF><dhRecbto>%1</dhRecbto></infInut></retInutNFe>")
                                     .arg(dhRegistro);
    // Parsed with their offset, these two are exact instants from which the expected wall time of
    // each case is computed. They lie 30 seconds apart, so a mix-up between event and registration
    // is visible.
    const QDateTime evento = QDateTime::fromString(dhEvento, Qt::ISODate);
    const QDateTime registro = QDateTime::fromString(dhRegistro, Qt::ISODate);

    struct TCaso {
        TTimeZoneModoDeteccao modo;
        // The manual offset is set in every case, but the expected value follows it in the
        // tzManual cases alone; elsewhere it is there to be ignored.
        const char* manual;
        int offset; // of the zone the rule gives AM (seconds); INT_MIN: the machine's own
    };
    // For the event at 14:45 with -03:00 the expected wall times are 13:45 under the state's rule,
    // 17:45 at +00:00 and 02:45 of the following day at +09:00. The last case follows the
    // machine's zone.
    for (const TCaso& c : { TCaso { TTimeZoneModoDeteccao::tzUF, "-03:00", -4 * 3600 },
             TCaso { TTimeZoneModoDeteccao::tzManual, "+00:00", 0 },
             TCaso { TTimeZoneModoDeteccao::tzManual, "+09:00", 9 * 3600 },
             TCaso { TTimeZoneModoDeteccao::tzSistema, "-03:00", INT_MIN } }) {
        TFusoHorario& fuso = FusoHorarioCompartilhado();
        // A full copy, not a reference, because both the mode and the manual text are changed; the
        // end of the loop body assigns it back to the shared rule.
        const TFusoHorario antes = fuso;
        fuso.SetModo(c.modo);
        fuso.SetTextoManual(QString::fromLatin1(c.manual));
        // The wall time of that instant in the case's zone, as a date-time read from a document.
        const auto noFuso = [&c](const QDateTime& instante) {
            const QDateTime z = c.offset == INT_MIN ? instante.toLocalTime() : instante.toOffsetFromUtc(c.offset);
            // The offset is discarded on purpose: dates read from a document are held as plain
            // wall time, and a value that still carried an offset would be compared as an instant.
            return QDateTime(z.date(), z.time());
        };
        TRetConsSitNFe sit;
        sit.Leitor.Arquivo = resposta;
        ASSERT_TRUE(sit.LerXml());
        ASSERT_EQ(sit.procEventoNFe.Count(), 1);
        const TRetEventoNFe& proc = sit.procEventoNFe.Items(0).RetEventoNFe;
        ASSERT_EQ(proc.retEvento.Count(), 1);
        TRetInutNFe inut;
        // This reader takes its text through XmlRetorno, whereas the situation reader above takes
        // it through Leitor.Arquivo.
        inut.XmlRetorno = inutilizacao;
        ASSERT_TRUE(inut.LerXml());
        // Four dates reached by different paths go through one comparison, and the name of each
        // tells which reader failed.
        const QList<QPair<const char*, QDateTime>> lidos = { { "dhEvento", proc.InfEvento.dhEvento },
            { "dhRegEvento", proc.retEvento.Items(0).RetInfEvento.dhRegEvento },
            { "retCancNFe", sit.retCancNFe.dhRecbto }, { "retInutNFe", inut.dhRecbto } };
        // The conversion to std::string compares the characters; comparing two const char pointers
        // would compare addresses. Every name other than dhEvento is checked against the
        // registration instant.
        for (const auto& [nome, lido] : lidos)
            EXPECT_EQ(lido, noFuso(nome == std::string("dhEvento") ? evento : registro))
                << nome << " read " << lido.toString(Qt::ISODate).toStdString() << ", rule " << c.manual << " "
                << static_cast<int>(c.modo);
        fuso = antes;
    }
}

TEST(EventoNFe, LoteDoIni)
{
    // Four sections test the limits: two usable events, one with an empty key and one with a key
    // but no type.
    const QString ini = QStringLiteral("[EVENTO]\nidLote=9\n"
                                       "[EVENTO001]\nchNFe=%1\ntpEvento=110111\ndhEvento=01/02/2024 14:07:05\n"
                                       "nProt=123456789101234\nxJust=Preenchimento incorreto\n"
                                       "[EVENTO002]\nchNFe=%1\ntpEvento=110110\nxCorrecao=Texto corrigido aqui\n"
                                       "[EVENTO003]\nchNFe=\n"
                                       "[EVENTO004]\nchNFe=%1\n")
                            .arg(kChave);
    TEventoNFe lote;
    ASSERT_TRUE(lote.LerFromIni(ini));
    EXPECT_EQ(lote.idLote, 9);
    // Sections 003 and 004 add nothing to the list, and their presence does not make the reading
    // fail.
    ASSERT_EQ(lote.Evento.Count(), 2);
    const TInfEvento& primeiro = lote.Evento.Items(0).InfEvento;
    EXPECT_EQ(primeiro.tpEvento, TnfTpEvento::teCancelamento);
    // Neither the sequence nor the version is in the INI text: 1 and 1.00 are the values given
    // when they are absent.
    EXPECT_EQ(primeiro.nSeqEvento, 1);
    EXPECT_EQ(primeiro.versaoEvento, QStringLiteral("1.00"));
    EXPECT_EQ(primeiro.dhEvento, QDateTime(QDate(2024, 2, 1), QTime(14, 7, 5)));
    EXPECT_EQ(primeiro.detEvento.nProt, QStringLiteral("123456789101234"));
    // The section has no conditions of use, so the standard text is filled in.
    EXPECT_EQ(lote.Evento.Items(1).InfEvento.detEvento.xCondUso().left(20), QStringLiteral("A Carta de Correcao "));

    // With the second argument true the events are read as correction letters: the first section
    // says 110111 and still becomes teCCe.
    ASSERT_TRUE(lote.LerFromIni(ini, true));
    EXPECT_EQ(lote.Evento.Items(0).InfEvento.tpEvento, TnfTpEvento::teCCe);
    // A text without event sections is accepted and leaves an empty list, which also shows that
    // the events of the previous reading were removed.
    ASSERT_TRUE(lote.LerFromIni(QStringLiteral("[OUTRA]\nx=1\n")));
    EXPECT_EQ(lote.Evento.Count(), 0);
    // A text that looks like a path is treated as a file to open, and a missing file ends in an
    // exception instead of a false result.
    EXPECT_ANY_THROW(lote.LerFromIni(QStringLiteral("/nao/existe.ini")));
}
