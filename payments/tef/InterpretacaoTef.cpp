/*
 * Turns the manager's answer text, a set of fields keyed by codes such as 009-000, into a verdict
 * and into the card data of a payment. AvaliaRespostaTef judges the answer and counts its receipt
 * lines; PreencheItemTef copies the card fields and relies on ValorCampoTef and LetraTipoCartaoTef
 * for amounts and the kind letter. The two do not call each other: PreencheItemTef does not check
 * the approval, so its caller must.
 */
#include "payments/tef/InterpretacaoTef.h"

#include "core/RespostaTef.h"
#include "payments/tef/RedesTef.h"
#include "nfce/TAdquirentes.h"
#include "payments/tef/TItemTEF.h"
#include "platform/maker/NorvaFls.h"

namespace {

QString Campo(const char* chave, const QString& texto)
{
    return LeCampoTef(QLatin1String(chave), texto);
}

QString CampoAparado(const char* chave, const QString& texto)
{
    return Campo(chave, texto).trimmed();
}

// The first digits and the last digits of the card around asterisks up to 16 characters. Only the
// first six and the last four digits are ever kept, whatever the manager sends.
QString NumeroCartaoMascarado(const QString& inicio, const QString& fim)
{
    const QString primeiros = inicio.left(6);
    const QString ultimos = fim.right(4);
    // Six and four digits leave 16 - 10 = 6 asterisks; with both parts empty the result is 16
    // asterisks.
    const int asteriscos = 16 - static_cast<int>(primeiros.size()) - static_cast<int>(ultimos.size());
    return primeiros + QString(qMax(asteriscos, 0), QLatin1Char('*')) + ultimos;
}

} // namespace

TResultadoTef AvaliaRespostaTef(const QString& texto, const QString& comando)
{
    TResultadoTef resultado;
    resultado.Mensagem = Campo("030-000", texto);
    resultado.Status = CampoAparado("009-000", texto);
    resultado.Aprovada = resultado.Status == QLatin1String("0");
    // Here the status alone does not decide: a DOTZ answer with status 0 and this message is
    // turned into a refusal.
    if (comando == QLatin1String("DOTZ") && resultado.Mensagem.trimmed() == QLatin1String("Finalizado pelo Operador")) {
        GravaLog(QStringLiteral("IsCanceladoOperador"));
        resultado.Aprovada = false;
    }
    if (!ConfereContagensTef(texto, resultado.Erro))
        return resultado;
    // The first count that is neither empty nor "0" wins: with 028-000 at "0" and 710-000 at "24"
    // the result is 24 and 712-000 is not read.
    for (const char* chave : { "028-000", "710-000", "712-000" }) {
        const QString linhas = CampoAparado(chave, texto);
        if (!linhas.isEmpty() && linhas != QLatin1String("0")) {
            resultado.LinhasCupom = linhas.toInt();
            break;
        }
    }
    return resultado;
}

double ValorCampoTef(const QString& valor)
{
    // Separators are removed, not interpreted, so the field must carry two decimals: "1.250,00"
    // becomes 125000 and then 1250.00.
    QString digitos = valor.trimmed();
    const qsizetype ponto = digitos.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        digitos.remove(ponto, 1);
    const qsizetype virgula = digitos.indexOf(QLatin1Char(','));
    if (virgula >= 0)
        digitos.remove(virgula, 1);
    bool ok = false;
    const double centavos = digitos.toDouble(&ok);
    return ok ? centavos / 100.0 : 0.0;
}

QString LetraTipoCartaoTef(int tipoCartao)
{
    switch (tipoCartao) {
    case 1:
    case 10:
    case 11:
    case 12:
    case 48:
    case 50:
    case 56:
        return QStringLiteral("C");
    case 2:
    case 20:
    case 21:
    case 22:
    case 24:
    case 32:
    case 33:
    case 34:
    case 36:
    case 38:
    case 42:
    case 60:
        return QStringLiteral("D");
    case 220:
        return QStringLiteral("P");
    case 240:
        return QStringLiteral("Z");
    default:
        return QString();
    }
}

void PreencheItemTef(const QString& texto, const QString& comando, double valorEnviado, int tipoTef, TItemTEF& item)
{
    const TAdquirentes adquirentes;
    item.Mensagem = Campo("030-000", texto);
    item.Saque = ValorCampoTef(Campo(tipoTef == 1 ? "708-000" : "200-000", texto));
    if (tipoTef == 1) {
        item.Desconto = ValorCampoTef(Campo("709-000", texto));
    } else {
        // With 100.00 sent and 95.00 charged the discount is 5.00; an empty or zero charge gives
        // 0, as the subtraction would otherwise make the whole amount a discount.
        const double cobrado = ValorCampoTef(Campo("210-081", texto));
        item.Desconto = cobrado > 0 ? valorEnviado - cobrado : 0.0;
    }

    const QString cnpj = CampoAparado("600-000", texto);
    const QString carteira = CampoAparado("040-000", texto);
    // A filled 040-000 names brand and network, and 010-000 is then the acquirer; without it
    // 010-000 names brand and network and the acquirer comes from the code in 010-001.
    if (!carteira.isEmpty()) {
        item.Bandeira = carteira;
        item.Rede = carteira;
        item.Adquirente = CampoAparado("010-000", texto);
        item.CNPJ = cnpj.isEmpty() ? adquirentes.AchaCnpjAdquirente(item.Adquirente) : cnpj;
        item.NumCartao = CampoAparado("740-000", texto);
    } else {
        item.Bandeira = CampoAparado("010-000", texto);
        item.Rede = item.Bandeira;
        item.CodRede = CampoAparado("010-001", texto);
        if (item.CodRede.size() == 2) {
            // A code missing from the table leaves Adquirente as the caller had it.
            const QString nome = NomeRedeTef(item.CodRede);
            if (!nome.isEmpty())
                item.Adquirente = nome;
        }
        item.CNPJ = cnpj.isEmpty() ? adquirentes.AchaCnpjAdquirente(item.CodRede) : cnpj;
        item.NumCartao = NumeroCartaoMascarado(CampoAparado("010-004", texto), CampoAparado("010-005", texto));
    }

    bool numero = false;
    const QString tipo = CampoAparado("011-000", texto);
    item.TipoCartao = tipo.toInt(&numero);
    // 99 has no case in LetraTipoCartaoTef, so a type that is no number ends with an empty letter.
    if (!numero)
        item.TipoCartao = 99;
    // The type is appended as received, so type 10 gives BANRISUL-10.
    if (item.Rede.toUpper() == QLatin1String("BANRISUL"))
        item.Rede = QStringLiteral("BANRISUL-") + tipo;
    item.DC = LetraTipoCartaoTef(item.TipoCartao);
    item.NSU = Campo("012-000", texto);
    item.Autorizacao = Campo("013-000", texto);
    item.Parcelas = CampoAparado("018-000", texto).toInt(&numero);
    if (!numero || item.Parcelas == 0)
        item.Parcelas = 1;

    item.Valor = valorEnviado;
    if (comando == QLatin1String("DOTZ")) {
        item.PontosDotz = CampoAparado("701-060", texto).toDouble();
        const QString valorDotz = Campo("210-067", texto);
        item.ValorDotz = ValorCampoTef(valorDotz);
        // The text is tested, not the amount: a blank 210-067 keeps the amount sent, while a
        // written 0 replaces it.
        if (!valorDotz.trimmed().isEmpty())
            item.Valor = item.ValorDotz;
    }
    item.DefineTexto(texto);
}
