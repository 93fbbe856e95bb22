#include "core/RespostaTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "platform/os/CodePage.h"
#include "platform/os/PastaTerminal.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Keeps the windows painted while long receipts are read, without taking the operator's input.
void ProcessaMensagens()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TextoRespostaDaPasta(const QString& pasta, bool& existe)
{
    QString texto;
    existe = LeArquivoTef(CaminhoPastaTef(pasta) + QStringLiteral("Resp/IntPos.001"), texto);
    return texto;
}

// The lines of one copy: field `codigo`, indexes `inicio` to `inicio + quantidade - 1`, blank ones
// left out.
void AdicionaVia(const QString& texto, int codigo, int inicio, int quantidade, QStringList& lista)
{
    for (int i = inicio; i < inicio + quantidade; ++i) {
        ProcessaMensagens();
        const QString linha = LinhaCupomTef(LeCampoTef(ChaveCampoTef(codigo, i), texto));
        if (!linha.trimmed().isEmpty())
            lista << linha;
    }
}

void SeparaVias(const QString& texto, QStringList& cliente, QStringList& estabelecimento)
{
    CalculaViasTef(texto);
    AdicionaVia(texto, ViasTef.CodViaCliente, 1, ViasTef.QtdeViaCliente, cliente);
    AdicionaVia(texto, ViasTef.CodViaEstabelecimento, ViasTef.InicioViaEstabelecimento, ViasTef.QtdeViaEstabelecimento,
        estabelecimento);
}

void AdicionaSeparador(QStringList& lista)
{
    const QString brancos(42, QLatin1Char(' '));
    lista << brancos << QStringLiteral("</corte_total>") << brancos;
}

const QString CabecalhoEstabelecimento = QStringLiteral("     APENAS VIA DO ESTABELECIMENTO     ");

} // namespace

QString CaminhoPastaTef(const QString& pasta)
{
    QString caminho = CaminhoTerminal(pasta.trimmed());
    if (!caminho.endsWith(QLatin1Char('/')))
        caminho += QLatin1Char('/');
    return caminho;
}

bool LeArquivoTef(const QString& caminho, QString& texto)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    texto = DeWindows1252(arquivo.readAll());
    return true;
}

QString ChaveCampoTef(int numero, int indice)
{
    return QStringLiteral("%1-%2").arg(numero, 3, 10, QLatin1Char('0')).arg(indice, 3, 10, QLatin1Char('0'));
}

QString LeCampoTef(const QString& campo, const QString& texto)
{
    if (campo.isEmpty())
        return QString();
    qsizetype inicio = 0;
    while (inicio <= texto.size()) {
        qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = texto.size();
        QStringView linha = QStringView(texto).mid(inicio, fim - inicio);
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.startsWith(campo)) {
            const QStringView resto = linha.mid(campo.size());
            if (resto.startsWith(QLatin1String(" = ")))
                return resto.mid(3).toString();
            if (resto == QLatin1String(" ="))
                return QString();
        }
        inicio = fim + 1;
    }
    return QString();
}

int LeCampoTefInteiro(const QString& campo, const QString& texto)
{
    bool ok = false;
    const int valor = LeCampoTef(campo, texto).trimmed().toInt(&ok);
    return ok ? valor : 0;
}

QString LinhaCupomTef(const QString& valor)
{
    QString linha = valor;
    linha.remove(QLatin1Char('"'));
    return linha.left(42);
}

bool VerificaRespostaTef(int identificacao)
{
    if (!ParametrosSistema.TefCartao || SessaoVenda.ATef.isEmpty())
        return false;
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(SessaoVenda.ATef.first().Path, existe);
    return existe && LeCampoTef(QStringLiteral("001-000"), texto).trimmed() == QString::number(identificacao);
}

void CalculaViasTef(const QString& texto)
{
    ViasTef.CodViaCliente = 0;
    ViasTef.CodViaEstabelecimento = 0;
    ViasTef.QtdeViaCliente = 0;
    ViasTef.QtdeViaEstabelecimento = 0;
    ViasTef.InicioViaEstabelecimento = 1;

    const int reduzida = LeCampoTefInteiro(QStringLiteral("710-000"), texto);
    const int cliente = LeCampoTefInteiro(QStringLiteral("712-000"), texto);
    if (!ViasTef.MultiploTef && reduzida > 2) {
        ViasTef.CodViaCliente = 711;
        ViasTef.QtdeViaCliente = reduzida;
    } else if (cliente > 0) {
        ViasTef.CodViaCliente = 713;
        ViasTef.QtdeViaCliente = cliente;
    }

    const int completa = LeCampoTefInteiro(QStringLiteral("028-000"), texto);
    if (ViasTef.CodViaCliente > 0) {
        const int estabelecimento = LeCampoTefInteiro(QStringLiteral("714-000"), texto);
        if (estabelecimento > 0) {
            ViasTef.CodViaEstabelecimento = 715;
            ViasTef.QtdeViaEstabelecimento = estabelecimento;
        } else {
            ViasTef.CodViaEstabelecimento = 29;
            ViasTef.QtdeViaEstabelecimento = completa;
        }
        const int vias = LeCampoTefInteiro(QStringLiteral("737-000"), texto);
        if (vias == 1)
            ViasTef.QtdeViaEstabelecimento = 0;
        else if (vias == 2)
            ViasTef.QtdeViaCliente = 0;
        return;
    }

    // Both copies come from the full receipt.
    ViasTef.CodViaCliente = 29;
    ViasTef.CodViaEstabelecimento = 29;
    const int corte = LeCampoTefInteiro(QStringLiteral("028-001"), texto);
    if (corte < 1) {
        ViasTef.QtdeViaCliente = completa;
        ViasTef.QtdeViaEstabelecimento = completa;
    } else {
        ViasTef.QtdeViaCliente = corte;
        ViasTef.QtdeViaEstabelecimento = completa - corte;
        ViasTef.InicioViaEstabelecimento = corte + 1;
    }
}

void AnalisaViasTef(const QString& texto, int& viaCliente, int& viaEstabelecimento, int& linhaCorte)
{
    viaCliente = 0;
    viaEstabelecimento = 0;
    linhaCorte = 0;
    const bool sitef = texto.toUpper().contains(QLatin1String("SITEF"));
    if (sitef)
        linhaCorte = LeCampoTefInteiro(QStringLiteral("028-001"), texto);
    if (LeCampoTefInteiro(QStringLiteral("028-000"), texto) == 0)
        return;
    if (LeCampoTefInteiro(QStringLiteral("712-000"), texto) > 0) {
        viaCliente = 713;
        viaEstabelecimento = LeCampoTefInteiro(QStringLiteral("714-000"), texto) > 0 ? 715 : 29;
    } else {
        viaCliente = 29;
        viaEstabelecimento = sitef ? 0 : 29;
    }
    const QString vias = LeCampoTef(QStringLiteral("737-000"), texto).trimmed();
    if (vias == QLatin1String("1"))
        viaEstabelecimento = 0;
    else if (vias == QLatin1String("2"))
        viaCliente = 0;
}

bool LeViaClienteTef(const QString& pasta, QStringList& lista)
{
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(pasta, existe);
    if (!existe)
        return false;
    CalculaViasTef(texto);
    if (ViasTef.QtdeViaCliente > 4)
        return false;
    AdicionaVia(texto, ViasTef.CodViaCliente, 1, ViasTef.QtdeViaCliente, lista);
    return true;
}

void SeparaViasTextoTef(const QString& texto, QStringList& cliente, QStringList& estabelecimento)
{
    SeparaVias(texto, cliente, estabelecimento);
}

void SeparaViasArquivoTef(const QString& pasta, QStringList& cliente, QStringList& estabelecimento)
{
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(pasta, existe);
    if (existe)
        SeparaVias(texto, cliente, estabelecimento);
}

void MontaViasTef(const QString& pasta, QStringList& lista, TViaTEF modo)
{
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(pasta, existe);
    if (existe)
        MontaViasTextoTef(texto, lista, modo);
}

void MontaViasTextoTef(const QString& texto, QStringList& lista, TViaTEF modo)
{
    int cliente = 0;
    int estabelecimento = 0;
    int corte = 0;
    AnalisaViasTef(texto, cliente, estabelecimento, corte);
    const int qtdeCliente = cliente > 0 ? LeCampoTefInteiro(ChaveCampoTef(cliente - 1, 0), texto) : 0;
    const int qtdeEstabelecimento
        = estabelecimento > 0 ? LeCampoTefInteiro(ChaveCampoTef(estabelecimento - 1, 0), texto) : 0;

    for (int i = 1; i <= qtdeCliente; ++i) {
        ProcessaMensagens();
        lista << LinhaCupomTef(LeCampoTef(ChaveCampoTef(cliente, i), texto));
        if (estabelecimento == 0 && i == corte) {
            if (modo == vCLIENTE)
                return;
            AdicionaSeparador(lista);
            if (modo == vESTABELECIMENTO) {
                lista.clear();
                lista << CabecalhoEstabelecimento;
            }
        }
    }
    if (qtdeEstabelecimento > 0) {
        if (cliente > 0)
            AdicionaSeparador(lista);
        if (modo == vESTABELECIMENTO) {
            lista.clear();
            lista << CabecalhoEstabelecimento;
        }
        if (modo != vCLIENTE) {
            for (int i = 1; i <= qtdeEstabelecimento; ++i) {
                ProcessaMensagens();
                lista << LinhaCupomTef(LeCampoTef(ChaveCampoTef(estabelecimento, i), texto));
            }
        }
    }
}
