#include "payments/tef/TVEZuTEFCliSiTefAPI.h"

#include "payments/tef/EVEZuTEFErro.h"
#include "platform/os/PastaTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace {

using FnConfigura = int (*)(const char*, const char*, const char*, short, const char*);
using FnInicia = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*);
using FnContinua = int (*)(short*, int*, short*, short*, char*, int, int);
using FnFinaliza = void (*)(short, const char*, const char*, const char*, const char*);
using FnMensagem = int (*)(const char*);
using FnPendentes = int (*)(const char*, const char*);
using FnValida = int (*)(const char*, short*);
using FnDireto = int (*)(short, short, short, const char*, short, char*, short, short*, short, const char*, const char*,
    const char*, const char*, short);
using FnPresenca = int (*)();
using FnDado = int (*)(const char*, const char*, const char*, char*);
using FnDigito = int (*)(const char*, char*);

// The room after each buffer, filled with a mark that a library must leave alone.
constexpr int Guarda = 4096;
constexpr unsigned char Marca = 0xA5;

// A buffer of that size with its guard area.
class TBufferGuardado {
public:
    explicit TBufferGuardado(int tamanho)
        : tamanho_(tamanho)
        , dados_(static_cast<size_t>(tamanho + Guarda), static_cast<char>(Marca))
    {
        std::memset(dados_.data(), 0, static_cast<size_t>(tamanho));
    }
    char* Dados() { return dados_.data(); }
    void Copia(const QByteArray& texto)
    {
        const auto n = static_cast<size_t>(qMin<qsizetype>(texto.size(), tamanho_ - 1));
        std::memcpy(dados_.data(), texto.constData(), n);
        dados_[n] = '\0';
    }
    // Whether the library wrote past the buffer (a terminating zero right after it is allowed).
    bool Excedido() const
    {
        for (int i = 0; i < Guarda; ++i) {
            const auto byte = static_cast<unsigned char>(dados_[static_cast<size_t>(tamanho_ + i)]);
            if (byte != Marca && !(i == 0 && byte == 0))
                return true;
        }
        return false;
    }
    // The text in the buffer, never read beyond its size.
    QByteArray Texto() const
    {
        return QByteArray(dados_.data(), static_cast<qsizetype>(strnlen(dados_.data(), static_cast<size_t>(tamanho_))));
    }

private:
    int tamanho_;
    std::vector<char> dados_;
};

const char* const Nomes[] = { "ConfiguraIntSiTefInterativoEx", "IniciaFuncaoSiTefInterativo",
    "ContinuaFuncaoSiTefInterativo", "FinalizaFuncaoSiTefInterativo", "EscreveMensagemPermanentePinPad",
    "ObtemQuantidadeTransacoesPendentes", "ValidaCampoCodigoEmBarras", "EnviaRecebeSiTefDireto",
    "VerificaPresencaPinPad", "ObtemDadoPinPadDiretoEx", "LeDigitoPinPad" };
constexpr int QuantidadeFuncoes = sizeof(Nomes) / sizeof(Nomes[0]);

QByteArray Direita(QByteArray texto)
{
    while (!texto.isEmpty() && static_cast<unsigned char>(texto.back()) <= ' ')
        texto.chop(1);
    return texto;
}

} // namespace

struct TVEZuTEFCliSiTefAPI::TFuncoes {
    void* Ponteiros[QuantidadeFuncoes] = {};
    template <typename F> F Funcao(int indice) const { return reinterpret_cast<F>(Ponteiros[indice]); }
};

QString TVEZuTEFCliSiTefAPI::NomeBiblioteca()
{
    return QStringLiteral("libCliSiTef32I.so");
}

TVEZuTEFCliSiTefAPI::~TVEZuTEFCliSiTefAPI()
{
    SetInicializada(false);
    delete funcoes_;
}

void TVEZuTEFCliSiTefAPI::SetInicializada(bool inicializar)
{
    if (!inicializar) {
        if (biblioteca_)
            dlclose(biblioteca_);
        biblioteca_ = nullptr;
        if (funcoes_)
            *funcoes_ = TFuncoes();
        inicializada_ = false;
        return;
    }
    if (!funcoes_)
        funcoes_ = new TFuncoes;
    for (int i = 0; i < QuantidadeFuncoes; ++i) {
        if (funcoes_->Ponteiros[i])
            continue;
        if (!biblioteca_) {
            QString caminho;
            if (!PathDLL.isEmpty())
                caminho = QDir(CaminhoTerminal(PathDLL)).filePath(NomeBiblioteca());
            else if (QFileInfo::exists(PastaTerminal() + NomeBiblioteca()))
                caminho = PastaTerminal() + NomeBiblioteca();
            else
                caminho = NomeBiblioteca();
            biblioteca_ = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
        }
        funcoes_->Ponteiros[i] = biblioteca_ ? dlsym(biblioteca_, Nomes[i]) : nullptr;
        if (!funcoes_->Ponteiros[i])
            throw EVEZuTEFDErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(Nomes[i])
                + QStringLiteral(" de: ") + NomeBiblioteca());
    }
    inicializada_ = true;
}

bool TVEZuTEFCliSiTefAPI::Garante()
{
    if (inicializada_)
        return true;
    try {
        SetInicializada(true);
    } catch (const EVEZuTEFDErro& erro) {
        if (OnErro)
            OnErro(erro.Mensagem());
        return false;
    }
    return true;
}

void TVEZuTEFCliSiTefAPI::Excedeu(const char* funcao)
{
    if (OnErro)
        OnErro(QStringLiteral("A biblioteca escreveu além do buffer em ") + QLatin1String(funcao)
            + QStringLiteral("; a resposta foi descartada"));
}

int TVEZuTEFCliSiTefAPI::ConfiguraIntSiTefInterativo(const QByteArray& enderecoIP, const QByteArray& codigoLoja,
    const QByteArray& numeroTerminal, short configuraResultado, const QByteArray& parametrosAdicionais)
{
    if (!Garante())
        return -1;
    return funcoes_->Funcao<FnConfigura>(0)(enderecoIP.constData(), codigoLoja.constData(), numeroTerminal.constData(),
        configuraResultado, parametrosAdicionais.constData());
}

int TVEZuTEFCliSiTefAPI::IniciaFuncaoSiTefInterativo(int modalidade, const QByteArray& valor,
    const QByteArray& cupomFiscal, const QByteArray& dataFiscal, const QByteArray& horario, const QByteArray& operador,
    const QByteArray& restricoes)
{
    if (!Garante())
        return -1;
    return funcoes_->Funcao<FnInicia>(1)(modalidade, valor.constData(), cupomFiscal.constData(), dataFiscal.constData(),
        horario.constData(), operador.constData(), restricoes.constData());
}

int TVEZuTEFCliSiTefAPI::ContinuaFuncaoSiTefInterativo(
    int& proximoComando, int& tipoCampo, int& tamanhoMinimo, int& tamanhoMaximo, QByteArray& buffer, int continua)
{
    if (!Garante())
        return -1;
    TBufferGuardado dados(TamanhoBuffer);
    dados.Copia(buffer);
    short comando = static_cast<short>(proximoComando), minimo = static_cast<short>(tamanhoMinimo),
          maximo = static_cast<short>(tamanhoMaximo);
    int campo = tipoCampo;
    const int status
        = funcoes_->Funcao<FnContinua>(2)(&comando, &campo, &minimo, &maximo, dados.Dados(), TamanhoBuffer, continua);
    proximoComando = comando;
    tipoCampo = campo;
    tamanhoMinimo = minimo;
    tamanhoMaximo = maximo;
    if (dados.Excedido()) {
        Excedeu("ContinuaFuncaoSiTefInterativo");
        buffer.clear();
        return -1;
    }
    buffer = dados.Texto().left(TamanhoBuffer - 1);
    return status;
}

void TVEZuTEFCliSiTefAPI::FinalizaFuncaoSiTefInterativo(int confirma, const QByteArray& cupomFiscal,
    const QByteArray& dataFiscal, const QByteArray& horario, const QByteArray& parametrosAdicionais)
{
    if (!Garante())
        return;
    funcoes_->Funcao<FnFinaliza>(3)(static_cast<short>(confirma), cupomFiscal.constData(), dataFiscal.constData(),
        horario.constData(), parametrosAdicionais.constData());
}

int TVEZuTEFCliSiTefAPI::DefineMensagemPermanentePinPad(const QByteArray& mensagem)
{
    if (!Garante())
        return -1;
    return funcoes_->Funcao<FnMensagem>(4)(mensagem.constData());
}

int TVEZuTEFCliSiTefAPI::ObtemQuantidadeTransacoesPendentes(const QByteArray& data, const QByteArray& cupomFiscal)
{
    if (!Garante())
        return -1;
    return funcoes_->Funcao<FnPendentes>(5)(data.constData(), cupomFiscal.constData());
}

int TVEZuTEFCliSiTefAPI::ValidaCampoCodigoEmBarras(const QByteArray& dados, int& tipo)
{
    if (!Garante())
        return -1;
    short valor = 0;
    const int status = funcoes_->Funcao<FnValida>(6)(dados.constData(), &valor);
    tipo = valor;
    return status;
}

int TVEZuTEFCliSiTefAPI::EnviaRecebeSiTefDireto(int redeDestino, int funcaoSiTef, int offsetCartao,
    const QByteArray& dadosTx, QByteArray& dadosRx, int& codigoResposta, int tempoEsperaRx,
    const QByteArray& cupomFiscal, const QByteArray& dataFiscal, const QByteArray& horario, bool confirmar,
    const QByteArray& operador)
{
    dadosRx.clear();
    if (!Garante())
        return -1;
    TBufferGuardado recebido(TamanhoBuffer);
    short codigo = 0;
    const int bytes = funcoes_->Funcao<FnDireto>(7)(static_cast<short>(redeDestino), static_cast<short>(funcaoSiTef),
        static_cast<short>(offsetCartao), dadosTx.constData(), static_cast<short>(dadosTx.size() + 1), recebido.Dados(),
        static_cast<short>(TamanhoBuffer), &codigo, static_cast<short>(tempoEsperaRx), cupomFiscal.constData(),
        dataFiscal.constData(), horario.constData(), operador.constData(), static_cast<short>(confirmar ? 1 : 0));
    codigoResposta = codigo;
    dadosRx.clear();
    if (recebido.Excedido()) {
        Excedeu("EnviaRecebeSiTefDireto");
        return -1;
    }
    if (bytes > 0)
        dadosRx = Direita(QByteArray(recebido.Dados(), qMin(bytes, TamanhoBuffer)));
    return bytes;
}

bool TVEZuTEFCliSiTefAPI::VerificaPresencaPinPad()
{
    if (!Garante())
        return -1;
    return funcoes_->Funcao<FnPresenca>(8)() == 1;
}

QByteArray TVEZuTEFCliSiTefAPI::ObtemDadoPinPadDiretoEx(
    const QByteArray& chaveAcesso, const QByteArray& identificador, const QByteArray& entrada, int* status)
{
    if (status)
        *status = -1;
    if (!inicializada_ || !funcoes_ || !funcoes_->Ponteiros[9])
        return {};
    TBufferGuardado saida(TamanhoDadoPinPad);
    const int sts = funcoes_->Funcao<FnDado>(9)(
        chaveAcesso.constData(), identificador.constData(), entrada.constData(), saida.Dados());
    if (saida.Excedido()) {
        Excedeu("ObtemDadoPinPadDiretoEx");
        return {};
    }
    if (status)
        *status = sts;
    return sts == 0 ? Direita(saida.Texto()) : QByteArray();
}

QByteArray TVEZuTEFCliSiTefAPI::LeDigitoPinPad(const QByteArray& mensagemDisplay, int* status)
{
    if (status)
        *status = -1;
    if (!inicializada_ || !funcoes_ || !funcoes_->Ponteiros[10])
        return {};
    TBufferGuardado saida(TamanhoDigitoPinPad);
    const int sts = funcoes_->Funcao<FnDigito>(10)(mensagemDisplay.constData(), saida.Dados());
    if (saida.Excedido()) {
        Excedeu("LeDigitoPinPad");
        return {};
    }
    if (status)
        *status = sts;
    return sts == 0 ? Direita(saida.Texto()) : QByteArray();
}

QString TVEZuTEFCliSiTefAPI::TraduzirErroInicializacao(int sts)
{
    switch (sts) {
    case 1:
        return QStringLiteral("Endereço IP inválido ou não resolvido");
    case 2:
        return QStringLiteral("Código da loja inválido");
    case 3:
        return QStringLiteral("Código de terminal inválido");
    case 6:
        return QStringLiteral("Erro na inicialização do TCP/IP");
    case 7:
        return QStringLiteral("Falta de memória");
    case 8:
        return QStringLiteral("Não encontrou a CliSiTef ou ela está com problemas");
    case 10:
        return QStringLiteral("Erro de acesso na pasta CliSiTef (possível falta de permissão para escrita) \r\nou o "
                              "PinPad não está devidamente configurado no arquivo CliSiTef.ini \r\nou parâmetros "
                              "IdLoja e IdTerminal inválidos");
    case 11:
        return QStringLiteral("Dados inválidos passados pela automação.");
    case 12:
        return QStringLiteral(
            "Modo seguro não ativo (possível falta de configuração no servidor SiTef do arquivo .cha).");
    case 13:
        return QStringLiteral("Caminho da DLL inválido (o caminho completo das bibliotecas está muito grande).");
    default:
        return {};
    }
}

QString TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(int sts)
{
    switch (sts) {
    case 0:
        return {};
    case -1:
        return QStringLiteral("Módulo não inicializado");
    case -2:
        return QStringLiteral("Operação cancelada pelo operador");
    case -3:
        return QStringLiteral("Fornecido um código de função inválido");
    case -4:
        return QStringLiteral("Falta de memória para rodar a função");
    case -5:
        return QStringLiteral("Sem comunicação com o SiTef");
    case -6:
        return QStringLiteral("Operação cancelada pelo usuário no PinPad");
    case -8:
        return QStringLiteral(
            "A CliSiTef não possui a implementação da função necessária, provavelmente está desatualizada");
    case -9:
        return QStringLiteral(
            "A automação chamou a rotina ContinuaFuncaoSiTefInterativo sem antes iniciar uma função iterativa");
    case -10:
        return QStringLiteral("Algum parâmetro obrigatório não foi passado pela automação comercial");
    case -12:
        return QStringLiteral("Erro na execução da rotina iterativa. Provavelmente o processo iterativo anterior não "
                              "foi executado até o final");
    case -13:
        return QStringLiteral("Documento fiscal não encontrado nos registros da CliSiTef.");
    case -15:
        return QStringLiteral("Operação cancelada pela automação comercial");
    case -20:
        return QStringLiteral("Parâmetro inválido passado para a função");
    case -21:
        return QStringLiteral(
            "Utilizada uma palavra proibida, por exemplo SENHA, para coletar dados em aberto no pinpad.");
    case -25:
        return QStringLiteral("Erro no Correspondente Bancário: Deve realizar sangria.");
    case -30:
        return QStringLiteral("Erro de acesso a arquivo");
    case -40:
        return QStringLiteral("Transação negada pelo SiTef");
    case -41:
        return QStringLiteral("Dados inválidos");
    case -43:
        return QStringLiteral("Problema na execução de alguma das rotinas no pinpad");
    case -50:
        return QStringLiteral("Transação não segura");
    case -100:
        return QStringLiteral("Result interno do módulo");
    default:
        return sts < 0 ? QStringLiteral("Erros detectados internamente pela rotina (%1)").arg(sts)
                       : QStringLiteral("Negada pelo autorizador (%1)").arg(sts);
    }
}
