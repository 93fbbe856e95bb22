#include "printing/TImpressao.h"

#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TImpressoraTexto.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/TextoSemTags.h"

#include <QMetaObject>

#include <stdexcept>

TImpressao* Impressao = nullptr;

namespace {

const QString MarcaCorte = QStringLiteral("--8<--");

[[noreturn]] void Falha(const QString& etapa, const std::exception& erro)
{
    throw std::runtime_error((etapa + QLatin1Char('\r') + QString::fromUtf8(erro.what())).toStdString());
}

} // namespace

TImpressao::TImpressao() = default;

TImpressao::~TImpressao() = default;

void TImpressao::IniciaComponente(TVEZuPosPrinter* APosPrinter)
{
    PosImpressora = APosPrinter;
}

void TImpressao::PrintTextoNF_TK(const QStringList& Text, int Indice, int Avanco, const QString& Impressora)
{
    if (Indice < 0 || Indice >= static_cast<int>(Items.size())) {
        GravaLog(QStringLiteral("Impressão ignorada: posição %1 inexistente").arg(Indice));
        return;
    }
    Items[static_cast<std::size_t>(Indice)] = Text;
    // The job carries its own copy: a later job on the same slot cannot change it.
    const QStringList linhas = Text;
    QMetaObject::invokeMethod(
        &contexto_, [this, linhas, Avanco, Impressora] { ExecutaTrabalho(linhas, Avanco, Impressora); },
        Qt::QueuedConnection);
}

bool TImpressao::ExecutaTrabalho(
    const QStringList& linhas, int Avanco, const QString& Impressora, const std::function<void(const QString&)>& falha)
{
    const auto trata = [&falha](const char* etapa, const std::exception& erro) {
        const QString texto = QString::fromUtf8(erro.what());
        if (falha)
            falha(texto);
        else
            GravaLog(QString::fromUtf8(etapa) + texto);
    };
    try {
        IniciaImpressao(Impressora);
    } catch (const std::exception& erro) {
        trata("Impressão não realizada: ", erro);
        return false;
    }
    bool todas = true;
    try {
        int y = 0;
        for (const QString& sText : linhas) {
            if (!ImprimeLinha(sText, y)) {
                todas = false;
                break;
            }
            if (impressoraTexto_)
                y += impressoraTexto_->AlturaTexto(QStringLiteral("A")) + config_.LinhasEntreItens;
        }
    } catch (const std::exception& erro) {
        trata("Impressão interrompida: ", erro);
        todas = false;
    }
    try {
        EncerraImpressao(Avanco);
    } catch (const std::exception& erro) {
        trata("Impressão não encerrada: ", erro);
        todas = false;
    }
    return todas;
}

bool TImpressao::IniciaImpressao(const QString& Impressora)
{
    try {
        config_ = LeConfiguracao ? LeConfiguracao() : TConfigImpressao();
        const QString nome
            = !Impressora.isEmpty() && Impressora != config_.Impressora_Danfe ? Impressora : config_.Impressora_Danfe;
        if (config_.Impressao_Esc_Pos) {
            impressoraTexto_.reset();
            if (!PosImpressora)
                throw std::runtime_error("Impressora não configurada");
            if (nome != config_.Impressora_Danfe)
                ConfiguraPortaImpressora(nome);
            if (!PosImpressora->Ativo())
                PosImpressora->Ativar();
        } else {
            impressoraTexto_ = CriaImpressoraTexto();
            impressoraTexto_->IniciaDocumento(nome);
        }
    } catch (const std::exception& erro) {
        impressoraTexto_.reset();
        Falha(QStringLiteral("Erro ao iniciar a impressão!"), erro);
    }
    return true;
}

bool TImpressao::ImprimeLinha(const QString& sText, int iLinha)
{
    try {
        if (!config_.Impressao_Esc_Pos) {
            if (impressoraTexto_)
                impressoraTexto_->DesenhaTexto(0, iLinha, RemoveTags(sText, Estilo.RemoveCorteTotal));
        } else if (PosImpressora && PosImpressora->Ativo()) {
            if (sText.contains(MarcaCorte) && config_.Cortar_Cupom)
                CortaPapelImp();
            else
                PosImpressora->Buffer.Add(Estilo.LinhaSemCentralizacao ? QStringLiteral("</ae>") + sText : sText);
        }
    } catch (const std::exception& erro) {
        Falha(QStringLiteral("Erro ao imprimir!"), erro);
    }
    return true;
}

void TImpressao::EncerraImpressao(int Avanco)
{
    try {
        if (config_.Impressao_Esc_Pos) {
            if (!PosImpressora)
                return;
            for (int i = 0; i < Avanco; ++i)
                PosImpressora->Buffer.Add(QString());
            try {
                PosImpressora->Imprimir(QString(), false, true, true, 1);
                if (Estilo.CortaAoEncerrar)
                    CortaPapelImp();
            } catch (...) {
                PosImpressora->Desativar();
                throw;
            }
            PosImpressora->Desativar();
        } else if (impressoraTexto_) {
            const std::unique_ptr<TImpressoraTexto> impressora = std::move(impressoraTexto_);
            impressora->EncerraDocumento();
        }
    } catch (const std::exception& erro) {
        Falha(QStringLiteral("Erro ao encerrar a impressão!"), erro);
    }
}

int TImpressao::AlturaTexto(const QString& sText) const
{
    return impressoraTexto_ ? impressoraTexto_->AlturaTexto(sText) : 0;
}

void TImpressao::CortaPapelImp()
{
    if (!config_.Cortar_Cupom || !PosImpressora)
        return;
    GravaLog(QStringLiteral("Cortando papel..."));
    PosImpressora->Buffer.Add(QString());
    PosImpressora->Buffer.Add(QString());
    PosImpressora->CortarPapel(true);
}

void TImpressao::ConfiguraPortaImpressora(const QString& Impressora)
{
    if (!PosImpressora)
        return;
    PosImpressora->Desativar();
    if (!Estilo.MantemPaginaCodigo)
        PosImpressora->PaginaDeCodigo = pc850;
    PosImpressora->SetPorta(PortaDaImpressora(Impressora));
}

TConfigImpressao ConfiguracaoImpressaoTerminal()
{
    TConfigImpressao configuracao;
    if (const TConfigNFE* config = ParametrosSistema.NF_Config) {
        configuracao.Impressao_Esc_Pos = config->Impressao_Esc_Pos;
        configuracao.Impressora_Danfe = config->Impressora_Danfe;
        configuracao.Cortar_Cupom = config->Cortar_Cupom;
        configuracao.LinhasEntreItens = config->LinhasEntreItens;
    }
    return configuracao;
}

QString PortaDaImpressora(const QString& nome)
{
    if (nome.startsWith(QStringLiteral("COM")) && nome.size() <= 5)
        return nome;
    for (const char* prefixo : { "FILE:", "/dev/", "TCP:", "RAW:" }) {
        if (nome.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive))
            return nome;
    }
    return QStringLiteral("RAW:") + nome;
}

QString TImpressao::RemoveTags(const QString& sText, bool removeCorteTotal)
{
    QString texto = sText;
    for (const char* tag : { "<c>", "</c>", "<ce>", "</ce>", "<e>", "</e>", "<N>", "<n>", "</n>" })
        texto.remove(QLatin1String(tag), Qt::CaseSensitive);
    if (removeCorteTotal)
        texto.remove(QStringLiteral("</corte_total>"), Qt::CaseSensitive);
    // The other tags of the language would print as text on a printer of the system.
    return TextoSemTags(texto);
}
