/*
 * Builds the sale receipts as lists of text lines with print tags and hands them to the printing
 * front end. The functions read the store and the operator from the session, and the Pix and
 * donated-change receipts also read global records that must be filled before the call. Most of
 * the printing goes one way: a list is built, then Imprime queues it in a slot with a number of
 * feed lines. Tabs and product tickets take two steps instead, since several of them are gathered
 * in the caller's list and printed together.
 */
#include "printing/RecibosVenda.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TextoImpressao.h"
#include "core/TUsuario.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "printing/TImpressao.h"

namespace {

// Slots of the front end, so that receipts of different kinds queued in one step do not overwrite
// each other.
// The exit authorisation and the Pix charge are never queued in one step.
constexpr int SlotSaida = 0;
constexpr int SlotCobranca = 0;
constexpr int SlotVendedor = 1;
// Shared by the Pix receipt, the Pix cancellation and the product tickets.
constexpr int SlotRecibo = 2;
// Shared by the voucher and the card receipts.
constexpr int SlotCartao = 3;
// Shared by the credit sale, the donated change and the promotion coupon.
constexpr int SlotCliente = 5;
constexpr int SlotComanda = 6;

QString Linha(QChar caractere, int largura)
{
    // Builds the text from a count and a character; the width is the number of repetitions.
    return QString(largura, caractere);
}

QString Brancos(int largura)
{
    return Linha(u' ', largura);
}

// A title with blanks before it, padded to the width.
QString Titulo(const QString& titulo, int antes, int largura)
{
    // The leading blanks count towards the width: 16 blanks and "Assinatura" make 26 characters,
    // and the rest up to 40 is padding.
    return CompletaEspacos(Brancos(antes) + titulo, largura);
}

QString DataAgora(const QString& mascara = QStringLiteral("dd/mm/yyyy hh:nn:ss"))
{
    // In this mask "nn" stands for the minutes, since "mm" is the month.
    return FormatDateTime(mascara, Agora());
}

QString Dinheiro(double valor)
{
    return FormatFloat(QStringLiteral("#0.00"), valor);
}

// A value of the data (the store, the operator, the customer, a product), cut to its width and
// printed as the text it is.
QString Dado(const QString& valor, int largura = -1)
{
    // The cut comes before the escaping, so the width counts characters of the value itself and an
    // escape sequence is not split. A negative width means no cut.
    return EscapaTagsImpressao(largura < 0 ? valor : valor.left(largura));
}

QString RazaoLoja()
{
    // Without a store in the session the receipt still prints, with an empty name.
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->Razao : QString();
}

QString FantasiaLoja()
{
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString();
}

int CodigoOperador()
{
    // With nobody logged on the code is 0, which LinhaOperador prints as "0000" with an empty
    // name.
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}

QString NomeOperador()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Nome : QString();
}

QString LinhaOperador()
{
    return QStringLiteral("Operador: ") + FormatFloat(QStringLiteral("0000"), CodigoOperador()) + u' '
        + Dado(NomeOperador(), 25);
}

// The store line of the receipts that centre it: "<ce>" and the legal name, cut to 40, then "</ce>".
QString LojaCentrada()
{
    // The name itself is cut to 36 characters; the tags are not part of that count.
    return QStringLiteral("<ce>") + Dado(RazaoLoja(), 36) + QStringLiteral("</ce>");
}

// The header of most receipts: the store line, the sale, now and the operator.
void Cabecalho(QStringList& linhas, const QString& loja, int cupom, const QString& data = DataAgora())
{
    // The store line goes in as it comes, so callers pass it already through Dado or LojaCentrada.
    // The default date is evaluated at each call and therefore shows when the receipt was built.
    // Lines are appended, so whatever the list already holds stays in front.
    linhas << QStringLiteral("</c>") << QString() << Linha(u'-', 40) << loja << Linha(u'=', 40)
           << QStringLiteral("Cupom: ") + QString::number(cupom) << QStringLiteral("Data: ") + data << LinhaOperador()
           << Linha(u'-', 40);
}

QString ValorDestacado(double valor)
{
    return QStringLiteral("<N><e> Valor: ") + Dinheiro(valor) + QStringLiteral("</e></n>");
}

void Imprime(const QStringList& linhas, int slot, int avanco)
{
    // Without a front end the receipt is dropped with just a log entry; callers get no result, so
    // they cannot tell that nothing was printed.
    if (Impressao)
        Impressao->PrintTextoNF_TK(linhas, slot, avanco, QString());
    else
        GravaLog(QStringLiteral("Impressão não disponível"));
}

int LinhasFinais()
{
    // Without a configuration no feed lines are added. The credit sale and the exit authorisation
    // use this value, while the other receipts pass a fixed 4.
    return ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->LinhasFinalCupom : 0;
}

} // namespace

// Receipt that the customer signs for a sale on credit, laid out 42 columns wide. It writes its
// own header because the operator and coupon numbers take six digits here: coupon 42 prints as
// 000042. Without a dependant an empty line stays in that place, so the lines below keep their
// positions.
void ImprimeVendaPrazo(
    int Cupom, int Cliente, int Dependente, const QString& NomeCliente, const QString& NomeDependente, double Valor)
{
    GravaLog(QStringLiteral("Imprimindo Prazo..."));
    QStringList linhas;
    linhas << QStringLiteral("</c>") << QStringLiteral("<ce>") + Dado(RazaoLoja()) + QStringLiteral("</ce>")
           << Linha(u'=', 42) << QStringLiteral("Data: ") + DataAgora()
           << QStringLiteral("Operador: ") + FormatFloat(QStringLiteral("000000"), CodigoOperador()) + u' '
            + Dado(NomeOperador(), 25)
           << QStringLiteral("Cumpom: ") + FormatFloat(QStringLiteral("000000"), Cupom) << Linha(u'-', 42)
           << Brancos(42) << QStringLiteral("<ce><n>VENDA A PRAZO</ce></n>") << QStringLiteral("Cliente:")
           << FormatFloat(QStringLiteral("000000"), Cliente) + u'-' + Dado(NomeCliente, 33)
           << (Dependente > 0 ? QStringLiteral("Dep.: ") + Dado(NomeDependente, 33) : QString()) << Brancos(42)
           << Brancos(42) << ValorDestacado(Valor) << Brancos(42) << Brancos(42) << Brancos(42)
           << Brancos(6) + Linha(u'-', 30) + Brancos(6) << Titulo(QStringLiteral("Assinatura"), 16, 42) << Brancos(42)
           << Brancos(42) << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotCliente, LinhasFinais());
}

// Uses the common 40-column header. The signature rule is 6 blanks, 29 dashes and 5 blanks, which
// again make 40. The authorisation line carries just its label, as no number is passed in.
void ImprimeRecebimentoVoucher(int Cupom, const QString& Identificacao, int Recompensa, double Valor)
{
    QStringList linhas;
    Cabecalho(linhas, LojaCentrada(), Cupom);
    linhas << Brancos(40) << Titulo(QStringLiteral("RECEBIMENTO DE VOUCHER"), 9, 40) << Brancos(40) << Brancos(40)
           << QStringLiteral("Identificação: ") + Dado(Identificacao)
           << QStringLiteral("Codigo da Recompensa: ") + FormatFloat(QStringLiteral("000000"), Recompensa)
           << Brancos(40) << ValorDestacado(Valor) << Brancos(40) << Brancos(40) << Brancos(40)
           << CompletaEspacos(QStringLiteral("Autorizacao:"), 40) << Brancos(40) << Brancos(40) << Brancos(40)
           << Brancos(6) + Linha(u'-', 29) + Brancos(5) << Titulo(QStringLiteral("Assinatura"), 16, 40) << Brancos(40)
           << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotCartao, 4);
}

// Just the coupon and the amount are known here, so credit or debit, the card brand and the
// authorisation are printed as labels with room after them. The header is written out because this
// receipt opens with a "<ce>" line that Cabecalho does not have.
void ImprimeCartaoPos(int Cupom, double Valor)
{
    QStringList linhas;
    linhas << QStringLiteral("</c>") << QStringLiteral("<ce>") << QString() << Linha(u'-', 40) << LojaCentrada()
           << Linha(u'=', 40) << QStringLiteral("Cupom: ") + QString::number(Cupom)
           << QStringLiteral("Data: ") + DataAgora() << LinhaOperador() << Linha(u'-', 40)
           << Titulo(QStringLiteral("CARTAO POS"), 14, 40) << Brancos(40) << ValorDestacado(Valor) << Brancos(40)
           << Brancos(40) << CompletaEspacos(QStringLiteral("Credito ou Debito:"), 40) << Brancos(40)
           << CompletaEspacos(QStringLiteral("Bandeira:"), 40) << Brancos(40)
           << CompletaEspacos(QStringLiteral("Autorizacao:"), 40) << Brancos(40) << Brancos(40) << Brancos(40)
           << Brancos(6) + Linha(u'-', 29) + Brancos(5) << Titulo(QStringLiteral("Assinatura"), 16, 40) << Brancos(40)
           << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotCartao, 4);
}

// The seller appears by number, since no name is passed in. The date uses its own mask, with a
// dash between day and time.
void ImprimeComprovanteVendedor(int Cupom, int Vendedor, double Valor)
{
    QStringList linhas;
    linhas << QStringLiteral("</c>") << QStringLiteral("<ce>") << QString() << Linha(u'-', 40) << Dado(RazaoLoja(), 40)
           << Linha(u'=', 40) << QStringLiteral("Cupom: ") + QString::number(Cupom)
           << QStringLiteral("Data: ") + DataAgora(QStringLiteral("dd/mm/yyyy - hh:nn:ss")) << LinhaOperador()
           << Linha(u'-', 40) << Brancos(40) << Titulo(QStringLiteral("VENDEDOR"), 16, 40) << Brancos(40)
           << ValorDestacado(Valor) << Brancos(40) << Brancos(40)
           << QStringLiteral("Vendedor: ") + QString::number(Vendedor) << Brancos(40) << Brancos(40)
           << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotVendedor, 4);
}

// Takes the coupon, the amount and the institution from the global TrocoSolidario, which must hold
// the current donation when this is called.
void ImprimeTrocoSolidario()
{
    QStringList linhas;
    Cabecalho(linhas, Dado(RazaoLoja(), 40), TrocoSolidario.Cupom);
    linhas << Brancos(40) << Titulo(QStringLiteral("TROCO SOLIDARIO"), 12, 40) << Brancos(40)
           << ValorDestacado(TrocoSolidario.ValorDoado) << Brancos(40) << Brancos(40) << Linha(u'-', 42)
           << CompletaEspacos(QStringLiteral("Instituição:"), 38)
           << QStringLiteral("CNPJ: ") + Dado(TrocoSolidario.CNPJ) << Dado(TrocoSolidario.Nome) << Linha(u'-', 42)
           << Brancos(40) << Brancos(40) << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotCliente, 4);
}

// Prints the charge for the customer to pay, so it shows the amount asked (Valor) and the payment
// code as a QR code. CobrancaPix must already hold the charge. The amount is formatted here with
// the currency sign inside the mask, not by Dinheiro.
void ImprimePixQrCode()
{
    QStringList linhas;
    linhas << QStringLiteral("</zera>") << QStringLiteral("</linha_dupla>")
           << QStringLiteral("<ce>") + FantasiaLoja() + QStringLiteral("</ce>") << QStringLiteral("</linha_dupla>")
           << QStringLiteral("<ce>Confira o valor abaixo e pague com pix utilizando</ce>")
           << QStringLiteral("<ce>o Aplicativo do seu banco!</ce>") << QStringLiteral("</linha_simples>")
           << QStringLiteral("</fn></ce><e>Cupom ") + QString::number(CobrancaPix.Cupom) + QStringLiteral("</ce>")
           << QStringLiteral("</fn><ce><e>Valor ") + FormatFloat(QStringLiteral("R$#0.00"), CobrancaPix.Valor)
            + QStringLiteral("</e>")
           << QStringLiteral("<qrcode>") + CobrancaPix.QrCode + QStringLiteral("</qrcode>")
           << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotCobranca, 4);
}

// Confirms a payment: the amount is ValorPago, what was paid, where the charge prints Valor. The
// hash from CobrancaPix identifies the transaction.
void ImprimeRecebimentoPix()
{
    QStringList linhas;
    Cabecalho(linhas, LojaCentrada(), CobrancaPix.Cupom);
    linhas << Brancos(40) << Titulo(QStringLiteral("Recebimento PIX"), 12, 40) << Brancos(40)
           << ValorDestacado(CobrancaPix.ValorPago) << Brancos(40) << Brancos(40) << Linha(u'-', 42)
           << CompletaEspacos(QStringLiteral("Identificacao:"), 40) << Dado(CobrancaPix.Hash) << Linha(u'-', 42)
           << Brancos(40) << Brancos(40) << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotRecibo, 4);
}

// The parameter Titulo hides the helper function of the same name, so a padded title cannot be
// made with that helper inside this function.
void ImprimeCupomPromocao(int Cupom, const QString& Titulo, const QString& Texto)
{
    QStringList linhas;
    linhas << QStringLiteral("</c>") << Dado(RazaoLoja(), 40) << QStringLiteral("Cupom: ") + QString::number(Cupom)
           << QStringLiteral("Data: ") + DataAgora() << Linha(u'=', 43)
           << QStringLiteral("<N><e>") + Dado(Titulo) + QStringLiteral("</e></n>") << Linha(u'-', 43) << Brancos(43);
    // The labels are narrow strings with a non-ASCII letter, so they are read as UTF-8. A blank
    // line after each one leaves room to write.
    for (const char* rotulo : { "CPF:", "NOME:", "TELEFONE:", "ENDEREÇO:" })
        linhas << CompletaEspacos(QString::fromUtf8(rotulo), 43) << Brancos(43);
    linhas << Brancos(43) << Linha(u'-', 43);
    // A text of blanks alone adds no phrase lines.
    if (!Texto.trimmed().isEmpty()) {
        // Each phrase ends at a "|"; the text after the last one is a phrase when there is any.
        QStringList frases = Texto.split(u'|');
        // "A|B|" splits into "A", "B" and an empty piece, which is dropped here. An empty piece in
        // the middle, as in "A||B", is kept and prints as an empty centred line.
        if (frases.size() > 1 && frases.last().isEmpty())
            frases.removeLast();
        for (const QString& frase : frases)
            linhas << QStringLiteral("<ce>") + Dado(frase.trimmed()) + QStringLiteral("</ce>");
    }
    linhas << Brancos(43) << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotCliente, 4);
}

// Appends one complete ticket to the list and prints nothing. It may be called once per tab, and
// ImprimeComandasQuitadas then sends the whole list. Each ticket brings its own header and its own
// closing "</corte_total>".
void AdicionaComandaQuitada(int Cupom, int Comanda, QStringList& Lista)
{
    // The same three-digit text goes into the printed line and the Code 39 barcode, so both read
    // alike: tab 7 gives "007" in each.
    const QString numero = FormatFloat(QStringLiteral("000"), Comanda);
    Lista << QStringLiteral("</c>") << QStringLiteral("<ce>") << QString() << Linha(u'-', 40) << Dado(RazaoLoja(), 40)
          << Linha(u'=', 40) << QStringLiteral("Cupom: ") + QString::number(Cupom)
          << QStringLiteral("Data: ") + DataAgora() << LinhaOperador() << Linha(u'-', 40)
          << Titulo(QStringLiteral("COMANDA QUITADA"), 10, 40) << Brancos(40)
          << QStringLiteral("<N><e> Comanda: ") + numero + QStringLiteral("</e></n>") << Brancos(40) << Brancos(40)
          << QStringLiteral("<code39>") + numero + QStringLiteral("</code39>") << Brancos(40) << Brancos(40)
          << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
}

// The list is left as it was; a caller that reuses it must clear it first, or the earlier tickets
// print again.
void ImprimeComandasQuitadas(const QStringList& Lista)
{
    Imprime(Lista, SlotComanda, 4);
}

// Appends one product ticket to the list, to be sent later by ImprimeFichas. It is headed by the
// store's CNPJ and trade name, not by the legal name that the tab ticket uses. Without a store
// both lines stay empty.
void AdicionaFichaProduto(
    const QString& Descricao, const QString& Unidade, int, int Cupom, double Valor, QStringList& Lista)
{
    Lista << QStringLiteral("</c>") << QString() << Linha(u'-', 40)
          << Dado(SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString()) << Dado(FantasiaLoja(), 40)
          << Linha(u'=', 40) << QStringLiteral("Cupom: ") + QString::number(Cupom)
          << QStringLiteral("Data: ") + DataAgora() << LinhaOperador() << Linha(u'-', 40) << Brancos(40)
          << Dado(Descricao, 40) << Dado(Unidade)
          << QStringLiteral("<N><e><a> Valor: ") + Dinheiro(Valor) + QStringLiteral("</a></e></n>") << Brancos(41)
          << Linha(u'-', 42) << QStringLiteral("</ce>") << QStringLiteral("</corte_total>");
}

// Queues the gathered tickets as one print job, in the slot that the Pix receipts also use.
void ImprimeFichas(const QStringList& Lista)
{
    Imprime(Lista, SlotRecibo, 4);
}

// The operator comes from the arguments and not from the session, so the receipt can name someone
// other than the user logged on. The authoriser appears by number alone, padded to four digits.
void ImprimeAutorizacaoSaida(const QString& titulo, const QString& descricao, int codOperador,
    const QString& nomeOperador, int codAutorizador, double valor)
{
    QStringList linhas;
    linhas << QStringLiteral("</c>") << QStringLiteral("<ce>") + RazaoLoja() + QStringLiteral("</ce>")
           << Linha(u'=', 42) << QStringLiteral("Data: ") + DataAgora()
           << QStringLiteral("Operador: ") + FormatFloat(QStringLiteral("0000"), codOperador) + u' '
            + nomeOperador.left(25)
           << QStringLiteral("Autorizacao: ") + FormatFloat(QStringLiteral("0000"), codAutorizador) << Linha(u'-', 42)
           << Brancos(42) << QStringLiteral("<n>") + titulo + QStringLiteral("</n>")
           << QStringLiteral("<n>") + descricao + QStringLiteral("</n>") << Brancos(42)
           << QStringLiteral("<N><e>Valor: ") + Dinheiro(valor) + QStringLiteral("</e></n>") << Brancos(42)
           << Brancos(42) << Brancos(42) << Brancos(6) + Linha(u'-', 30) + Brancos(6)
           << Titulo(QStringLiteral("Assinatura"), 16, 42) << Brancos(42) << Brancos(42) << Brancos(42)
           << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotSaida, LinhasFinais());
    // The second copy reuses the list already built, so both copies carry the same date and time.
    if (ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->ComprovanteDuasVias)
        Imprime(linhas, SlotSaida, LinhasFinais());
}

// The amount is the argument, while the coupon and the hash still come from CobrancaPix; that
// record must not be cleared before this call.
void ImprimeCancelamentoPix(double Valor)
{
    QStringList linhas;
    Cabecalho(linhas, Dado(RazaoLoja(), 40), CobrancaPix.Cupom);
    linhas << Brancos(40) << Titulo(QStringLiteral("Cancelamento PIX"), 11, 40) << Brancos(40)
           << QStringLiteral("<N> Valor: ") + Dinheiro(Valor) + QStringLiteral("</n>") << Brancos(40) << Brancos(40)
           << Linha(u'-', 42) << CompletaEspacos(QStringLiteral("Identificacao:"), 40) << Dado(CobrancaPix.Hash)
           << Linha(u'-', 42) << Brancos(40) << Brancos(40) << QStringLiteral("</ce>")
           << QStringLiteral("</corte_total>");
    Imprime(linhas, SlotRecibo, 4);
}
