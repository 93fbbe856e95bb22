#include "payments/Vouchers.h"

#include "core/TextoImpressao.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasDocumento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "printing/TDMImpressao.h"

#include <nlohmann/json.hpp>

namespace {

// The voucher object of an answer (an object, or the first one of a list); null when none.
nlohmann::ordered_json ObjetoVoucher(const QString& resposta)
{
    const auto lido = nlohmann::ordered_json::parse(resposta.toStdString(), nullptr, false);
    if (lido.is_object())
        return lido;
    if (lido.is_array() && !lido.empty() && lido.front().is_object())
        return lido.front();
    return nlohmann::ordered_json();
}

QString Campo(const nlohmann::ordered_json& voucher, const char* chave)
{
    if (!voucher.is_object())
        return QString();
    const auto item = voucher.find(chave);
    if (item == voucher.end() || item->is_null())
        return QString();
    if (item->is_string())
        return QString::fromStdString(item->get<std::string>()).trimmed();
    return QString::fromStdString(item->dump());
}

QDateTime LeData(const QString& texto)
{
    for (const QString& formato :
        { QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy") }) {
        const QDateTime data = QDateTime::fromString(texto, formato);
        if (data.isValid())
            return data;
    }
    return QDateTime();
}

bool Ean13Valido(const QString& id)
{
    if (id.size() != 13)
        return false;
    for (const QChar c : id)
        if (!c.isDigit())
            return false;
    return DigitoGtin(id.left(12)) == id;
}

} // namespace

void LeRespostaVoucher(const QString& resposta)
{
    LimpaVoucher();
    const nlohmann::ordered_json texto
        = ObjetoVoucher(QString(resposta).replace(QStringLiteral("\\/"), QStringLiteral("/")));
    Voucher.Id = Campo(texto, "IDENTIFICADOR");
    Voucher.Doc = Campo(texto, "CPF");
    Voucher.Rg = Campo(texto, "RG");
    Voucher.Nome = Campo(texto, "CONSUMIDOR");
    bool numero = false;
    const int tipo = Campo(texto, "MODO_VOUCHER").toInt(&numero);
    Voucher.Tipo = numero ? tipo : 0;
    const double valor = Campo(texto, "VLR_VALOR").replace(u',', u'.').toDouble(&numero);
    Voucher.Valor = numero ? valor : 0.0;
    Voucher.Validade = LeData(Campo(texto, "VENC_VOUCHER"));
    Voucher.DataBaixa = LeData(Campo(texto, "DATA_BAIXA"));
}

QStringList LinhasVoucher()
{
    const QString brancos(40, u' ');
    const int operador = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    const QString nome = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Nome : QString();
    QStringList linhas;
    linhas << QStringLiteral(" ")
           << EscapaTagsImpressao(SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString()) << QString(40, u'=')
           << QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora())
           << QStringLiteral("Operador: ") + FormatFloat(QStringLiteral("000000"), operador) + u' '
            + EscapaTagsImpressao(nome.left(25))
           << QString(40, u'-') << brancos
           << (Voucher.Tipo == 1 ? QStringLiteral("            VOUCHER DE PGTO             ")
                                 : QStringLiteral("          VOUCHER DE DESCONTO           "))
           << brancos << EscapaTagsImpressao(Voucher.Nome) << QStringLiteral("CPF:") + EscapaTagsImpressao(Voucher.Doc)
           << QStringLiteral("RG:  ") + EscapaTagsImpressao(Voucher.Rg) << brancos
           << QStringLiteral("Identificador: ") + EscapaTagsImpressao(Voucher.Id)
           << QStringLiteral("Validade: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Voucher.Validade) << brancos;
    const QString valor = FormatFloat(QStringLiteral("#0.00"), Voucher.Valor);
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    if (config && config->Impressao_Esc_Pos) {
        const QString barras = Ean13Valido(Voucher.Id)
            ? QStringLiteral("<ean13>") + EscapaTagsImpressao(Voucher.Id) + QStringLiteral("</ean13>")
            : QStringLiteral("<code128>") + EscapaTagsImpressao(Voucher.Id) + QStringLiteral("</code128>");
        linhas << QStringLiteral("<e><n> Valor: ") + valor + QStringLiteral("</N></e>") << brancos
               << QStringLiteral("</zera></lf></ce><barra_mostrar>1</barra_mostrar><barra_largura>3</barra_largura>"
                                 "<barra_altura>75</barra_altura></ce>")
                + barras + QStringLiteral("</lf>");
    } else {
        linhas << QStringLiteral("Valor: ") + valor;
    }
    linhas << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
    return linhas;
}

void ImprimeVoucher()
{
    GravaLog(QStringLiteral("Imprimindo Voucher..."));
    if (!DMImpressao || !DMImpressao->PrintTexto_NF(LinhasVoucher(), 4, QString()))
        GravaLog(QStringLiteral("Voucher não impresso: ") + Voucher.Id);
}
