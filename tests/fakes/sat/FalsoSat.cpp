// The fake SAT library: each exported SAT function records its call and answers the next line the
// test scripted for it ("{sessao}" becomes the session number received), else "{sessao}|0|".
#include <deque>
#include <map>
#include <string>

#define EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

std::map<std::string, std::deque<std::string>> roteiro;
std::string ultima;
std::string resposta;

const char* Responde(const std::string& funcao, int sessao, const std::string& argumentos)
{
    ultima = funcao + "(" + std::to_string(sessao) + argumentos + ")";
    std::string linha = "{sessao}|0|";
    auto& fila = roteiro[funcao];
    if (!fila.empty()) {
        linha = fila.front();
        fila.pop_front();
    }
    const std::string marca = "{sessao}";
    for (std::size_t p = linha.find(marca); p != std::string::npos; p = linha.find(marca))
        linha.replace(p, marca.size(), std::to_string(sessao));
    resposta = linha;
    return resposta.c_str();
}

std::string Texto(const char* s)
{
    return s ? std::string(s) : std::string("(null)");
}

} // namespace

EXPORTA void FalsoSat_Roteiro(const char* funcao, const char* linha)
{
    roteiro[funcao].push_back(linha);
}
EXPORTA void FalsoSat_Limpa()
{
    roteiro.clear();
    ultima.clear();
}
EXPORTA const char* FalsoSat_UltimaChamada()
{
    return ultima.c_str();
}

EXPORTA const char* AtivarSAT(int sessao, int subComando, const char* codigo, const char* cnpj, int cUF)
{
    return Responde("AtivarSAT", sessao,
        "," + std::to_string(subComando) + "," + Texto(codigo) + "," + Texto(cnpj) + "," + std::to_string(cUF));
}
EXPORTA const char* EnviarDadosVenda(int sessao, const char* codigo, const char* dados)
{
    return Responde("EnviarDadosVenda", sessao, "," + Texto(codigo) + "," + Texto(dados));
}
EXPORTA const char* CancelarUltimaVenda(int sessao, const char* codigo, const char* chave, const char* dados)
{
    return Responde("CancelarUltimaVenda", sessao, "," + Texto(codigo) + "," + Texto(chave) + "," + Texto(dados));
}
EXPORTA const char* ConsultarSAT(int sessao)
{
    return Responde("ConsultarSAT", sessao, "");
}
EXPORTA const char* ConsultarStatusOperacional(int sessao, const char* codigo)
{
    return Responde("ConsultarStatusOperacional", sessao, "," + Texto(codigo));
}
EXPORTA const char* ConsultarNumeroSessao(int sessao, const char* codigo, int consultada)
{
    return Responde("ConsultarNumeroSessao", sessao, "," + Texto(codigo) + "," + std::to_string(consultada));
}
EXPORTA const char* TesteFimAFim(int sessao, const char* codigo, const char* dados)
{
    return Responde("TesteFimAFim", sessao, "," + Texto(codigo) + "," + Texto(dados));
}
EXPORTA const char* ExtrairLogs(int sessao, const char* codigo)
{
    return Responde("ExtrairLogs", sessao, "," + Texto(codigo));
}
EXPORTA const char* TrocarCodigoDeAtivacao(
    int sessao, const char* codigo, int opcao, const char* novoCodigo, const char* confirmacao)
{
    return Responde("TrocarCodigoDeAtivacao", sessao,
        "," + Texto(codigo) + "," + std::to_string(opcao) + "," + Texto(novoCodigo) + "," + Texto(confirmacao));
}
EXPORTA const char* AtualizarSoftwareSAT(int sessao, const char* codigo)
{
    return Responde("AtualizarSoftwareSAT", sessao, "," + Texto(codigo));
}
EXPORTA const char* ComunicarCertificadoICPBRASIL(int sessao, const char* codigo, const char* certificado)
{
    return Responde("ComunicarCertificadoICPBRASIL", sessao, "," + Texto(codigo) + "," + Texto(certificado));
}
EXPORTA const char* ConfigurarInterfaceDeRede(int sessao, const char* codigo, const char* dados)
{
    return Responde("ConfigurarInterfaceDeRede", sessao, "," + Texto(codigo) + "," + Texto(dados));
}
