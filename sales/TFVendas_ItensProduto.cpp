// The product lookup of a typed or scanned code and the fiscal checks of a product.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TfmRefer.h"

#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <memory>

namespace {

// The barcode that no product has: the lookup is then by code alone.
const QString SemBarras = QStringLiteral("XyXyXyX");

// EErroBanco is tried first because its Message() is already a QString; the what() of other
// exceptions is decoded as UTF-8.
QString MensagemDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromUtf8(erro.what());
}

// Opens a lookup of LocalizaProduto; a failure is logged and finds nothing, so that the operator
// sees that the product was not found and never the database's text.
bool AbreBusca(TConsultaBanco* consulta)
{
    try {
        // The callers set the parameter while the query may still be open from an earlier lookup;
        // closing it makes Open run with the new value.
        consulta->Close();
        consulta->Open();
        return true;
    } catch (const std::exception& erro) {
        GravaLog(consulta->objectName() + QStringLiteral(": ") + MensagemDoErro(erro));
        return false;
    }
}

} // namespace

bool TFVendas::LeEtiquetaBalanca(const QString& etiqueta, int& codigo, double& valor)
{
    const int digitos = ParametrosSistema.CodBalanca;
    bool codigoNumero = false;
    bool valorNumero = false;
    codigo = etiqueta.mid(1, digitos).toInt(&codigoNumero);
    valor = static_cast<double>(etiqueta.mid(digitos + 1, 11 - digitos).toLongLong(&valorNumero)) / 100.0;
    return codigoNumero && valorNumero;
}

// Reads day, month and two-digit year from positions 13, 15 and 17, so the label needs at least 19
// characters: "311225" there gives 31/12/2025 at midnight. A part that is not a number, or a day
// the month does not have, gives a null QDateTime.
QDateTime TFVendas::ValidadeEtiquetaBalanca(const QString& etiqueta)
{
    bool dia = false;
    bool mes = false;
    bool ano = false;
    const QDate data(
        2000 + etiqueta.mid(17, 2).toInt(&ano), etiqueta.mid(15, 2).toInt(&mes), etiqueta.mid(13, 2).toInt(&dia));
    if (!dia || !mes || !ano || !data.isValid())
        return QDateTime();
    return QDateTime(data, QTime(0, 0));
}

// Returns false in every case, so that a check can show its message, clear the quantity and leave
// in a single return statement.
bool TFVendas::RecusaProduto(const QString& mensagem)
{
    MensagemEsc(mensagem);
    SessaoVenda.iQtde = 0;
    return false;
}

// Reopens qrProduto itself, so the checks that follow in LocalizaProduto read the same query
// whichever way the product was found. An exception of Open is not caught here and goes to the
// caller.
void TFVendas::AbreProdutoPorCodigo(int codigo)
{
    TConsultaBanco* produto = DMDados->qrProduto;
    produto->Close();
    produto->ParamByName(QStringLiteral("pCodigo")).Value = codigo;
    produto->ParamByName(QStringLiteral("pBarras")).Value = SemBarras;
    produto->Open();
}

// Tries the text as code or barcode first, then as a reference, a linked barcode or a package
// barcode. On true, qrProduto holds the product and qrIcms was opened with its COD_ICMS; on false
// the operator has already seen a message and iQtde is 0.
bool TFVendas::LocalizaProduto(const QString& CodigoBarras)
{
    TDMDados& dados = *DMDados;
    DMVendas->PreparaConsultasProduto();
    TConsultaBanco* produto = dados.qrProduto;
    const QString digitado = CodigoBarras;
    // The mask is longer than 7 characters and does not begin with 2, so a reference passes by
    // both the number check and the scale label. The first query is then opened with code -1 and
    // asterisks, and the reference itself is read later from digitado.
    const QString texto = digitado.startsWith(QLatin1Char('R')) ? QStringLiteral("*************") : digitado;
    // Both marks live in the session and would otherwise still describe the previous lookup.
    SessaoVenda.IsBarras = false;
    SessaoVenda.IsBarrasBalanca = false;

    // Every code reaches the database as a value: what is not found is simply not found.
    QVariant codigo;
    // Up to 7 characters are a product code, so "0000123" looks for 123; empty text or letters
    // fail the conversion and are refused. The length is taken before trimming, so spaces count
    // towards it.
    if (texto.size() <= 7) {
        bool numero = false;
        codigo = texto.trimmed().toInt(&numero);
        if (!numero)
            return RecusaProduto(QStringLiteral("Código Inválido!"));
    } else {
        SessaoVenda.IsBarras = true;
        // With a barcode the match must come from pBarras; -1 only fills the code parameter until
        // a scale label supplies a real one.
        codigo = -1;
        // A long text beginning with 2 is read as a scale label, and fewer than 13 characters is
        // taken as an incomplete scan. Its value goes into nQuant and its code replaces the -1,
        // while pBarras still receives the whole label.
        if (texto.startsWith(QLatin1Char('2'))) {
            if (texto.size() < 13)
                return RecusaProduto(QStringLiteral("Passe o código de barras novamente!\rO Item não foi registrado."));
            SessaoVenda.IsBarrasBalanca = true;
            int produtoEtiqueta = 0;
            if (!LeEtiquetaBalanca(texto, produtoEtiqueta, SessaoVenda.nQuant))
                return RecusaProduto(QStringLiteral("Código de Barras Inválido!"));
            codigo = produtoEtiqueta;
            if (ParametrosSistema.VerificaValidadeBalanca && texto.size() >= 19)
                SessaoVenda.dDataValidade = ValidadeEtiquetaBalanca(texto);
        }
    }

    try {
        produto->Close();
        produto->ParamByName(QStringLiteral("pCodigo")).Value = codigo;
        produto->ParamByName(QStringLiteral("pBarras")).Value = texto;
        produto->Open();
    } catch (const std::exception& erro) {
        const QString mensagem = MensagemDoErro(erro);
        GravaLog(mensagem);
        // Accents and case are removed so that "Conexão" and "Connection" both match. Other errors
        // are only logged and go on to the lookups below.
        const QString simples = RemoveAcentos(mensagem).toLower();
        if (simples.contains(QLatin1String("conexao")) || simples.contains(QLatin1String("connection"))) {
            if (DMConnect && DMConnect->ReconectaVenda())
                MensagemEsc(QStringLiteral("Falha na conexão! Repita a operação!"));
            else
                MensagemEsc(QStringLiteral("Falha na conexão! Não foi possível reconectar o banco!"));
            SessaoVenda.iQtde = 0;
            // Whether or not the reconnection worked, the operator logs on again; a completed
            // logon runs InicializaMovimento, which reopens the receipt and its items. The product
            // must then be entered again.
            Logon();
            return false;
        }
    }

    // Active() is tested as well because a logged error above can leave the query closed.
    if (!produto->Active() || produto->IsEmpty()) {
        if (digitado.startsWith(QLatin1Char('R'))) {
            // Taken from digitado, as texto holds only the mask: "R123-A" searches for "123-A".
            const QString referencia = digitado.mid(1);
            TConsultaBanco* refer = dados.qrRefer;
            refer->ParamByName(QStringLiteral("psRefer")).Value = referencia;
            if (!AbreBusca(refer) || refer->IsEmpty())
                return RecusaProduto(QStringLiteral("Produto não encontrado!"));
            int escolhido = refer->FieldByName(QStringLiteral("COD_PROD")).AsInteger();
            // One row is used directly; only a reference shared by several products asks the
            // operator to choose.
            if (refer->RecordCount() > 1) {
                // Owns the form only when no shared fmRefer exists. It is declared outside the
                // inner block so that the form outlives the call of Escolhe.
                std::unique_ptr<TfmRefer> proprio;
                TfmRefer* escolha = fmRefer;
                if (!escolha) {
                    proprio = std::make_unique<TfmRefer>(this);
                    escolha = proprio.get();
                }
                escolhido = escolha->Escolhe(referencia);
            }
            AbreProdutoPorCodigo(escolhido);
            // The mask made the reference count as a barcode; a product with CHK_CESTA "T" has
            // that mark taken back.
            if (!produto->IsEmpty()
                && produto->FieldByName(QStringLiteral("CHK_CESTA")).AsString() == QLatin1String("T"))
                SessaoVenda.IsBarras = false;
        } else if (texto.trimmed().size() > 7) {
            // The first query received the text as typed; these two lookups use it without outer
            // spaces.
            const QString barras = texto.trimmed();
            TConsultaBanco* vinculado = dados.qrBarrasVinc;
            vinculado->ParamByName(QStringLiteral("psBar")).Value = barras;
            int achado = 0;
            if (AbreBusca(vinculado) && !vinculado->IsEmpty()) {
                achado = vinculado->FieldByName(QStringLiteral("COD_PROD")).AsInteger();
            } else {
                TConsultaBanco* embalagem = DMVendas->qrEmb;
                embalagem->ParamByName(QStringLiteral("psBar")).Value = barras;
                // A failed or empty lookup becomes factor 0. Only the whole part counts: 12.9
                // shows 12 units, and 0.5 is refused as not found.
                const double fator = !AbreBusca(embalagem) || embalagem->IsEmpty()
                    ? 0.0
                    : embalagem->FieldByName(QStringLiteral("VLR_FATOR_CONV_COMPRA")).AsFloat();
                if (std::trunc(fator) == 0)
                    return RecusaProduto(QStringLiteral("Produto não encontrado!"));
                MostraQuantidade(std::trunc(fator));
                achado = embalagem->FieldByName(QStringLiteral("COD_PROD")).AsInteger();
            }
            AbreProdutoPorCodigo(achado);
        }
    }

    const QString descricao = produto->Active() && !produto->IsEmpty()
        ? produto->FieldByName(QStringLiteral("DESCRICAO")).AsString()
        : QString();
    // Also catches what no lookup found, such as an unknown short code: a closed or empty query
    // gives an empty description.
    if (RemoveAcentos(descricao).remove(QLatin1Char(' ')).isEmpty())
        return RecusaProduto(QStringLiteral("Produto Inválido!"));
    // Opened only now because its parameter comes from the product row, which the check above has
    // proved to exist.
    DMVendas->qrIcms->Close();
    DMVendas->qrIcms->ParamByName(QStringLiteral("piCod")).Value
        = produto->FieldByName(QStringLiteral("COD_ICMS")).Value();
    DMVendas->qrIcms->Open();
    // The small margin treats a rounding residue as zero: 0.001 is refused, 0.01 passes.
    if (produto->FieldByName(QStringLiteral("PrecoReal")).AsFloat() <= 0.001)
        return RecusaProduto(QStringLiteral("Preço Inválido!"));
    return true;
}

// Runs through the checks without stopping at the first failure, so one message lists what has to
// be corrected. With chk_cst_cadastro on, qrProduto must already stand on the product being
// checked.
bool TFVendas::ValidaProduto(
    const QString& Barras, const QString& NCM, const QString& ST, const QString& UN, double Icms, double Bruto)
{
    bool resultado = true;
    QString texto;
    const QChar quebra(13);
    QString ncm = SoNumeros(NCM);
    // From here on the replaced code is the one searched in ListNcm, shown in the message and
    // passed to AchaCest.
    if (ncm == QLatin1String("19012000"))
        ncm = QStringLiteral("19012010");

    // Shorter texts, the empty one included, are not checked as barcodes and do not fail the
    // product.
    if (Barras.size() >= 8) {
        const int tamanho = static_cast<int>(Barras.size());
        if (tamanho != 8 && tamanho != 12 && tamanho != 13 && tamanho != 14) {
            resultado = false;
            texto = QStringLiteral("Código de barras inválido! (") + Barras + QLatin1Char(')');
        } else if (DigitoGtin(Barras.left(tamanho - 1)).right(1) != Barras.right(1)) {
            // An 8-digit code with a leading 0 can be UPC-E, whose check digit is calculated on
            // its expanded form; the plain calculation may therefore differ for a valid code, and
            // ValidaUpcE decides.
            if (tamanho == 8 && Barras.startsWith(QLatin1Char('0'))) {
                if (!ValidaUpcE(Barras)) {
                    resultado = false;
                    texto = QStringLiteral("Código de barras UPC-E inválido! (") + Barras + QLatin1Char(')');
                }
            } else {
                resultado = false;
                texto = QStringLiteral("Código de barras inválido! (") + Barras + QLatin1Char(')');
            }
        }
    }
    // Captures by reference, so each call changes the method's own resultado and texto.
    auto falha = [&](const QString& mensagem) {
        resultado = false;
        texto += quebra + mensagem;
    };
    if (ncm.size() != 8 || ListNcm->findItems(ncm, Qt::MatchExactly).isEmpty())
        falha(QStringLiteral("Código NCM Inválido! (") + ncm + QLatin1Char(')'));
    // The empty test is needed because contains() is true for an empty string.
    if (ST.isEmpty() || !QStringLiteral("TFIN").contains(ST))
        falha(QStringLiteral("Situção tributária inválida! (") + ST + QLatin1Char(')'));
    // One positive value is enough: Icms 0 with Bruto 18 passes, both at 0 fail.
    if (ST == QLatin1String("T") && Icms <= 0 && Bruto <= 0)
        falha(QStringLiteral("Valor do ICMS inválido! (T0)"));
    if (UN.trimmed().size() != 2)
        falha(QStringLiteral("Unidade de venda inválida! (") + UN + QLatin1Char(')'));
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    if (config && config->chk_cst_cadastro == QLatin1String("T")) {
        TConsultaBanco* produto = DMDados->qrProduto;
        QString cfop;
        QString cst;
        int pis = 0;
        int cofins = 0;
        // pis and cofins are filled only because the call requires them; the check uses cfop and
        // cst.
        DMNfce->AchaCfopCstItem(produto->FieldByName(QStringLiteral("COD_PROD")).AsInteger(),
            produto->FieldByName(QStringLiteral("COD_DEPART")).AsInteger(), ST, cfop, cst, pis, cofins);
        if (!ValidaCfopCst(cfop, cst))
            falha(QStringLiteral("CFOP/CST inválido! (") + cfop + QLatin1Char('/') + cst + QLatin1Char(')'));
    }
    if (ST == QLatin1String("F")) {
        QString cest;
        DMNfce->AchaCest(ncm, cest);
        if (cest.isEmpty()) {
            resultado = false;
            texto += QStringLiteral("CEST obrigatório para este produto!");
        }
    }
    if (!resultado)
        MensagemEsc(texto);
    return resultado;
}
