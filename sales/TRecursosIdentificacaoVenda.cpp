/*
 * Joins the identification steps to the fingerprint reader, the stored consumers and the pinpad.
 * The reader is made on demand, and its events go through two stored handlers that the dialog sets
 * and clears. Calls on DMVendas and DMTef check the global first, so an absent area gives false,
 * an empty string or no action.
 */
#include "sales/TRecursosIdentificacaoVenda.h"

#include "core/TDMDados.h"
#include "payments/tef/TDMTef.h"
#include "platform/devices/TVorelFinger.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TDMVendas.h"

TRecursosIdentificacaoVenda::TRecursosIdentificacaoVenda() = default;

TRecursosIdentificacaoVenda::~TRecursosIdentificacaoVenda() = default;

TVorelFinger& TRecursosIdentificacaoVenda::Leitor()
{
    // Set up only once; later calls return the same reader until DefineRespostasLeitor releases
    // it.
    if (!leitor_) {
        leitor_ = std::make_unique<TVorelFinger>();
        leitor_->TipoBancoDados = TVorelFinger::TTipoBanco::Consumidor;
        leitor_->SinalizaZero = true;
        // The handler is looked up when the event arrives, not copied here, so
        // DefineRespostasLeitor can replace it while the reader exists. The quality is read from
        // the reader at that same moment.
        leitor_->OnIdentify = [this](QObject*, int id) {
            if (identificacao_)
                identificacao_(id, leitor_->Quality());
        };
        leitor_->OnMessage = [this](QObject*, const QString& texto) {
            if (mensagem_)
                mensagem_(texto);
        };
    }
    return *leitor_;
}

void TRecursosIdentificacaoVenda::AbreLeitor()
{
    Leitor().Open();
}

void TRecursosIdentificacaoVenda::DefineRespostasLeitor(
    std::function<void(int, int)> identificacao, std::function<void(const QString&)> mensagem)
{
    // The handlers are replaced before the reader is released. With just one of them empty the
    // reader stays, and that kind of event is dropped.
    identificacao_ = std::move(identificacao);
    mensagem_ = std::move(mensagem);
    // Nobody waits for the program's answers: the link goes with the dialog, not at the program's exit.
    if (!identificacao_ && !mensagem_)
        leitor_.reset();
}

void TRecursosIdentificacaoVenda::FechaLeitor()
{
    // Tests the pointer instead of calling Leitor(), which would make a reader just to close it.
    if (leitor_)
        leitor_->Close();
}

void TRecursosIdentificacaoVenda::GravaDigital()
{
    Leitor().Grava();
}

bool TRecursosIdentificacaoVenda::AchaConsumidor(int id, QString& documento, QString& nome, QString& email)
{
    // TDMVendas takes the e-mail before the name, the reverse of this interface. All three are
    // QString, so the compiler would not notice a swap.
    return DMVendas && DMVendas->AchaConsumidor(id, documento, email, nome);
}

bool TRecursosIdentificacaoVenda::GravaTmpConsumidor(
    const QString& documento, const QString& nome, const QString& email)
{
    return DMVendas && DMVendas->GravaTmpConsumidor(documento, nome, email);
}

void TRecursosIdentificacaoVenda::AtualizaConsumidor(
    int id, const QString& documento, const QString& email, const QString& nome)
{
    // An absent DMVendas and a refused update both end in the same log line, with the consumer's
    // id.
    if (!DMVendas || !DMVendas->AtualizaConsumidor(id, documento, email, nome))
        GravaLog(QStringLiteral("Consumidor da digital não atualizado: %1").arg(id));
}

QString TRecursosIdentificacaoVenda::CapturaCpfPinpad(const QString& tipo)
{
    return DMTef ? DMTef->CapturaCpfPinpad(tipo) : QString();
}

void TRecursosIdentificacaoVenda::DesiniciaTefInterativo()
{
    if (DMTef)
        DMTef->DesiniciaTefInterativo();
}
