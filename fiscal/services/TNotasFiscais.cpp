/*
 * Holds an ordered list of documents that it owns and runs signing, validation, loading, saving
 * and printing over them. File bytes are decoded by TextoDeBytes and pass through LoadFromStream
 * to LoadFromString, which cuts the text into documents and appends one entry for each. The owner_
 * reference supplies the settings, the DANFE report and the file writer, so the owner must outlive
 * the list. Loading adds to what is already there; call Clear first when only the new documents
 * are wanted.
 */
#include "fiscal/services/TNotasFiscais.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TArquivosConf.h"
#include "fiscal/services/TNFeIni.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/os/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The text of 8-bit XML: UTF-8 when it has no declaration or declares UTF-8.
QString TextoDeBytes(const QByteArray& bytes)
{
    // Only the first 50 bytes are examined, lowercased so that the case of the encoding name does
    // not matter. A declaration naming iso-8859-1 leads to Windows-1252; one without an encoding
    // stays UTF-8.
    const QByteArray inicio = bytes.left(50).toLower();
    if (!inicio.trimmed().startsWith("<?xml") || !inicio.contains("encoding") || inicio.contains("utf-8"))
        return QString::fromUtf8(bytes);
    return DeWindows1252(bytes);
}

} // namespace

TNotasFiscais::TNotasFiscais(TVEZuNFe& AOwner)
    : owner_(AOwner)
{
}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal& TNotasFiscais::Add()
{
    // Each document has its own heap object, so the returned reference survives later growth of
    // the vector. It ends when the document is removed.
    itens_.push_back(std::make_unique<NotaFiscal>(owner_));
    return *itens_.back();
}

NotaFiscal& TNotasFiscais::Insert(int Index)
{
    // Index equal to Count() is accepted and appends: a list of 3 takes 0 to 3 here, while Items
    // takes 0 to 2.
    if (Index < 0 || Index > Count())
        throw EVEZuNFeException(QStringLiteral("Índice da lista de documentos fora dos limites: %1").arg(Index));
    const auto posicao = itens_.insert(itens_.begin() + Index, std::make_unique<NotaFiscal>(owner_));
    return **posicao;
}

NotaFiscal& TNotasFiscais::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EVEZuNFeException(QStringLiteral("Índice da lista de documentos fora dos limites: %1").arg(Index));
    return *itens_.at(static_cast<size_t>(Index));
}

void TNotasFiscais::Clear()
{
    // Destroys the documents, so references obtained from Add, Insert or Items must not be used
    // afterwards.
    itens_.clear();
}

void TNotasFiscais::Assinar()
{
    for (const auto& nota : itens_)
        nota->Assinar();
}

void TNotasFiscais::Validar()
{
    for (const auto& nota : itens_)
        nota->Validar();
}

bool TNotasFiscais::VerificarAssinatura(QString& Erros)
{
    Erros.clear();
    // An empty list is a failure here, whereas ValidarRegrasdeNegocios returns true for one.
    if (itens_.empty()) {
        Erros = QStringLiteral("Nenhuma ") + ModeloDFToNome(owner_.Configuracoes().Geral().ModeloDF())
            + QStringLiteral(" carregada");
        return false;
    }
    bool todas = true;
    for (const auto& nota : itens_) {
        if (!nota->VerificarAssinatura()) {
            todas = false;
            Erros += nota->ErroValidacao() + QStringLiteral("\r\n");
        }
    }
    return todas;
}

bool TNotasFiscais::LoadFromString(const QString& AXMLString, bool AGerarNFe)
{
    QString texto = AXMLString;
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    texto.remove(declaracao);
    // The end tag is chosen again for each round from the remaining text. The two wrapper tags are
    // tried first because they close after NFe, and cutting at NFe would lose the protocol that
    // follows it. Each round removes a closing tag, so the loop ends; text left after the last
    // document is ignored.
    while (texto.contains(QLatin1String("</NFe>"))) {
        QString fim = QStringLiteral("</nfeProc>");
        if (!texto.contains(fim))
            fim = texto.contains(QLatin1String("</procNFe>")) ? QStringLiteral("</procNFe>") : QStringLiteral("</NFe>");
        const qsizetype corte = texto.indexOf(fim) + fim.size();
        const QString documento = texto.left(corte);
        texto = texto.mid(corte).trimmed();
        NotaFiscal& nota = Add();
        nota.LerXML(documento);
        if (AGerarNFe)
            nota.GerarXML();
    }
    return !itens_.empty();
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& Erros)
{
    Erros.clear();
    bool todas = true;
    for (const auto& nota : itens_) {
        if (nota->ValidarRegrasdeNegocios())
            continue;
        todas = false;
        // This is a substring search in the text gathered so far. A repeated message is left out,
        // but its document still makes the result false.
        if (!Erros.contains(nota->ErroRegrasdeNegocios()))
            Erros += nota->ErroRegrasdeNegocios() + QStringLiteral("\r\n");
    }
    return todas;
}

bool TNotasFiscais::LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFe)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EVEZuNFeException(QStringLiteral("Arquivo não encontrado: ") + CaminhoArquivo);
    // Marks the first new position: with 2 documents before and 3 loaded, only indexes 2, 3 and 4
    // receive the file name.
    const int antes = Count();
    if (!LoadFromStream(arquivo.readAll(), AGerarNFe))
        return false;
    for (int i = antes; i < Count(); ++i)
        itens_.at(static_cast<size_t>(i))->NomeArq = CaminhoArquivo;
    return true;
}

bool TNotasFiscais::LoadFromStream(const QByteArray& AStream, bool AGerarNFe)
{
    return LoadFromString(TextoDeBytes(AStream), AGerarNFe);
}

bool TNotasFiscais::LoadFromIni(const QString& AIniString)
{
    NotaFiscal& nota = Add();
    // The reader fills the document already in the list. If it raises, pop_back removes exactly
    // that one, because Add put it last, and the exception goes on to the caller.
    TNFeIni ini(nota.NFe(), owner_.Configuracoes());
    try {
        ini.LerArqIni(AIniString);
    } catch (...) {
        itens_.pop_back();
        throw;
    }
    nota.SetXMLOriginal(ini.XML);
    return !itens_.empty();
}

QString TNotasFiscais::GerarIni() const
{
    if (itens_.empty())
        return QString();
    return TNFeIni(itens_.front()->NFe(), owner_.Configuracoes()).GerarNFeIni();
}

bool TNotasFiscais::GravarXML(const QString& APathNomeArquivo)
{
    const QFileInfo caminho(APathNomeArquivo);
    const QString nome = APathNomeArquivo.isEmpty() ? QString() : caminho.fileName();
    // QFileInfo gives "." as the path of a bare name, so the folder is taken only when a slash is
    // present. "saida/" gives folder "saida" and no name; "nota.xml" gives only a name.
    const QString pasta = APathNomeArquivo.contains(QLatin1Char('/')) ? caminho.path() : QString();
    for (const auto& nota : itens_)
        if (!nota->GravarXML(nome, pasta))
            return false;
    return true;
}

bool TNotasFiscais::GravarTXT(const QString& APathNomeArquivo)
{
    QStringList linhas;
    // Splitting even an empty text yields one empty piece, so the list of lines is empty only when
    // there are no documents. The empty pieces are dropped before the heading is added.
    for (const auto& nota : itens_)
        linhas += nota->GerarTXT().split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    if (linhas.isEmpty())
        return false;
    linhas.removeAll(QString());
    linhas.prepend(QStringLiteral("NOTA FISCAL|") + QString::number(Count()));
    const QString destino = APathNomeArquivo.isEmpty()
        ? TArquivosConf::ComBarra(owner_.Configuracoes().Arquivos().PathSalvar()) + QStringLiteral("NFe.TXT")
        : APathNomeArquivo;
    return owner_.GravarBytes(destino, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

TVEZuDFeDANFeReport& TNotasFiscais::Relatorio() const
{
    // The print methods call this before their loop, so a missing report raises even when the list
    // is empty.
    if (!owner_.DANFE)
        throw EVEZuNFeException(QStringLiteral("Componente DANFE não associado."));
    return *owner_.DANFE;
}

const TNFe& TNotasFiscais::DocumentoDoStream() const
{
    if (Count() != 1)
        throw EVEZuNFeException(QStringLiteral("O PDF em memória é de um documento; a lista tem %1.").arg(Count()));
    return itens_.front()->NFe();
}

void TNotasFiscais::Imprimir()
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    for (const auto& nota : itens_)
        relatorio.ImprimirDANFE(nota->NFe());
}

void TNotasFiscais::ImprimirCancelado()
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    for (const auto& nota : itens_)
        relatorio.ImprimirDANFECancelado(nota->NFe());
}

void TNotasFiscais::ImprimirResumido()
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    for (const auto& nota : itens_)
        relatorio.ImprimirDANFEResumido(nota->NFe());
}

void TNotasFiscais::ImprimirPDF()
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    for (const auto& nota : itens_)
        relatorio.ImprimirDANFEPDF(nota->NFe());
}

void TNotasFiscais::ImprimirPDF(QByteArray& AStream)
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    // The stream is emptied before the count is checked: a list without exactly one document
    // raises with AStream already empty, while a missing report raises with it untouched.
    AStream.clear();
    relatorio.ImprimirDANFEPDF(AStream, DocumentoDoStream());
}

void TNotasFiscais::ImprimirResumidoPDF()
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    for (const auto& nota : itens_)
        relatorio.ImprimirDANFEResumidoPDF(nota->NFe());
}

void TNotasFiscais::ImprimirResumidoPDF(QByteArray& AStream)
{
    TVEZuDFeDANFeReport& relatorio = Relatorio();
    AStream.clear();
    relatorio.ImprimirDANFEResumidoPDF(AStream, DocumentoDoStream());
}
