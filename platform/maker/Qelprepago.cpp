#include "platform/maker/Qelprepago.h"

#include "platform/maker/NorvaFls.h"
#include "platform/maker/TBibliotecaInstalada.h"
#include "platform/maker/TBibliotecaPrePagoDinamica.h"
#include "platform/os/ConfigInstalacao.h"

#include <QHash>
#include <QRandomGenerator>

namespace {

QHash<QString, QString> chavesDadas;
QString textoIniciado;
bool iniciado = false;

TBibliotecaInstalada<TBibliotecaPrePago, TBibliotecaPrePagoDinamica> instalada;

// A text as the library's short strings hold it.
QString Curto(const QString& texto)
{
    return texto.left(255);
}

// The program's own key of a session start: random, one per call.
QString ChavePropria(const QString& texto)
{
    QString chave;
    for (int i = 0; i < 4; ++i)
        chave += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0').toUpper();
    chavesDadas.insert(texto, chave);
    return chave;
}

// The program's own start: the answer must be the substitution of the last key given for the text.
bool InicioProprio(const QString& texto, const QString& resposta)
{
    const QString chave = chavesDadas.take(texto);
    const QString esperada = chave.isEmpty() ? QString() : TransformaChavePrepago(chave);
    return !esperada.isEmpty() && resposta == esperada;
}

} // namespace

QString TBibliotecaPrePago::GetKey(const QString& texto)
{
    return ChavePropria(texto);
}

bool TBibliotecaPrePago::IniciaSistemaPrepago(const QString& texto, const QString& resposta)
{
    return InicioProprio(texto, resposta);
}

QString GetKey(const QString& texto)
{
    return instalada.EmUso() ? instalada.EmUso()->GetKey(Curto(texto)) : ChavePropria(texto);
}

bool IniciaSistemaPrepago(const QString& texto, const QString& resposta)
{
    iniciado = instalada.EmUso() ? instalada.EmUso()->IniciaSistemaPrepago(Curto(texto), Curto(resposta))
                                 : InicioProprio(texto, resposta);
    textoIniciado = iniciado ? texto : QString();
    return iniciado;
}

bool SistemaPrepagoIniciado()
{
    return iniciado;
}

QString TextoSistemaPrepago()
{
    return textoIniciado;
}

void EncerraSistemaPrepago()
{
    chavesDadas.clear();
    textoIniciado.clear();
    iniciado = false;
}

QString TransformaChavePrepago(const QString& chave)
{
    const QString origem = ValorInstalacao(QStringLiteral("PREPAGO"), QStringLiteral("TabelaOrigem"));
    const QString destino = ValorInstalacao(QStringLiteral("PREPAGO"), QStringLiteral("TabelaDestino"));
    if (origem.isEmpty() || origem.size() != destino.size())
        return QString();
    QString resposta;
    resposta.reserve(chave.size());
    for (const QChar c : chave) {
        const qsizetype posicao = origem.indexOf(c);
        if (posicao < 0)
            return QString();
        resposta += destino.at(posicao);
    }
    return resposta;
}

namespace {

const QString SemBiblioteca = QStringLiteral("-777 Serviço pré-pago não instalado!");

TBibliotecaPrePago* Biblioteca()
{
    if (!instalada.EmUso())
        GravaLog(QStringLiteral("Biblioteca pré-pago não instalada"));
    return instalada.EmUso();
}

} // namespace

void DefineBibliotecaPrePago(TBibliotecaPrePago* biblioteca)
{
    instalada.Define(biblioteca);
}

bool BibliotecaPrePagoInstalada()
{
    return instalada.EmUso() != nullptr;
}

bool CarregaBibliotecaPrePago()
{
    return instalada.Carrega();
}

void DescarregaBibliotecaPrePago()
{
    instalada.Descarrega();
}

QString GetCfgCpp(const QString& cnpj)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->GetCfgCpp(Curto(cnpj)) : SemBiblioteca;
}

QString DadosCartaoTxt(const QString& cpf)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->DadosCartaoTxt(Curto(cpf)) : SemBiblioteca;
}

QString DadosUsuario(const QString& cpf)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->DadosUsuario(Curto(cpf)) : SemBiblioteca;
}

double SaldoPrePago(const QString& cartao)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->SaldoPrePago(Curto(cartao)) : -777;
}

QString ExtratoPrePago(const QString& cartao, const QDate& inicio, const QDate& fim)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->ExtratoPrePago(Curto(cartao), inicio, fim) : QString();
}

QString RecargaPrePago(const QString& cartao, double valor, int operador, int recarga, int forma,
    const QString& cnpjEntidade, const QString& cnpjLoja)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->RecargaPrePago(Curto(cartao), valor, operador, recarga, forma, Curto(cnpjEntidade), Curto(cnpjLoja))
             : SemBiblioteca;
}

QString GetNovoCartao()
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->GetNovoCartao() : QString();
}

QString AtivaCartaoNovo(const QString& cartao, const QString& cpf, const QString& nome, const QString& telefone,
    const QString& email, const QString& cnpjOrigem, const QString& cnpjEntidade, double valor, int operador,
    int recarga, int forma, const QDate& nascimento)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->AtivaCartaoNovo(Curto(cartao), Curto(cpf), Curto(nome), Curto(telefone), Curto(email),
               Curto(cnpjOrigem), Curto(cnpjEntidade), valor, operador, recarga, forma, nascimento)
             : SemBiblioteca;
}

QString PreCadastraUser(const QString& cpf, const QString& nome, const QString& telefone, const QString& email,
    const QString& cnpjEntidade, const QDate& nascimento)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b
        ? b->PreCadastraUser(Curto(cpf), Curto(nome), Curto(telefone), Curto(email), Curto(cnpjEntidade), nascimento)
        : SemBiblioteca;
}

QString DebitoPrePago(const QString& cartao, double valor, int operador, int venda, const QString& cnpjLoja)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->DebitoPrePago(Curto(cartao), valor, operador, venda, Curto(cnpjLoja)) : SemBiblioteca;
}

QString LogUsuario(const QString& usuario, const QString& senha)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->LogUsuario(Curto(usuario), Curto(senha)) : SemBiblioteca;
}

int GravaKeyAutoriza(const QString& texto, int token, int venda, int centavos)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->GravaKeyAutoriza(Curto(texto), token, venda, centavos) : 0;
}

QString GetKeyAutoriza(int token)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->GetKeyAutoriza(token) : QString();
}

QString ValorRecargaPrePago()
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->ValorRecargaPrePago() : QStringLiteral("-777");
}

QString DadosConvenios()
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->DadosConvenios() : QStringLiteral("-777");
}

QString ProdutoPromoPrePago()
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->ProdutoPromoPrePago() : QStringLiteral("-777");
}

void IniciaServidorLocal(const QString& cnpj, const QString& endereco, const QString& porta)
{
    if (TBibliotecaPrePago* b = Biblioteca())
        b->IniciaServidorLocal(Curto(cnpj), Curto(endereco), Curto(porta));
}

QString GerarVoucher(int tipo, int operador, double valor, const QDate& validade, const QString& nome,
    const QString& cpf, const QString& rg)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->GerarVoucher(tipo, operador, valor, validade, Curto(nome), Curto(cpf), Curto(rg)) : SemBiblioteca;
}

QString GetVoucher(const QString& identificador)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b ? b->GetVoucher(Curto(identificador)) : QStringLiteral("error: ") + SemBiblioteca.mid(5);
}

bool BaixarVoucher(const QString& identificador, int operador)
{
    TBibliotecaPrePago* b = Biblioteca();
    return b && b->BaixarVoucher(Curto(identificador), operador);
}
