#include "fiscal/services/TNotasFiscais.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TVEZuNFe.h"

#include <QRegularExpression>

TNotasFiscais::TNotasFiscais(TVEZuNFe& AOwner)
    : owner_(AOwner)
{
}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal& TNotasFiscais::Add()
{
    itens_.push_back(std::make_unique<NotaFiscal>(owner_));
    return *itens_.back();
}

NotaFiscal& TNotasFiscais::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EVEZuNFeException(QStringLiteral("Índice da lista de documentos fora dos limites: %1").arg(Index));
    return *itens_.at(static_cast<size_t>(Index));
}

void TNotasFiscais::Clear()
{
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
