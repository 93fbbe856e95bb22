/*
 * Stores the fields handed over during a transaction and later turns them into the properties of
 * the answer. GravaInformacao escapes each value into a line of Conteudo. ConteudoToProperty
 * decodes those lines, assigns them by field code, and only then derives success, confirmation and
 * the instalments, because these depend on fields that may stand anywhere among the lines. List
 * fields are stored at rising sequences and gathered again by index when code 607 is met. Codes
 * without a case here go on to ProcessarTipoInterno.
 */
#include "payments/tef/TVEZuTEFDRespCliSiTef.h"

#include "platform/os/CodePage.h"

#include <cmath>

namespace {

QDateTime DataHora(const QDate& data)
{
    // An invalid date gives an invalid QDateTime, which the instalment code tests with isValid();
    // a valid one becomes midnight of that day.
    return data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime();
}

// Fields that the library sends once per item of a list.
bool Acumula(int codigo)
{
    // GravaInformacao numbers these codes from 1, and the reading side relies on it: item n of a
    // list is found at sequence n of each of its codes.
    return codigo == 141 || codigo == 142 || (codigo >= 600 && codigo <= 607) || (codigo >= 611 && codigo <= 624);
}

// A receipt text with its line breaks as CR LF, split into lines.
QStringList LinhasComprovante(QString texto)
{
    // The pairs go first; replacing lone CRs first would turn each CR LF into two breaks and add
    // blank lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // A closing line break leaves one empty last entry, which is no line: "A\r\nB\r\n" gives A and
    // B. An empty text gives an empty list, so it does not count as a receipt when Confirmar is
    // worked out.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// Rounded to 2 decimals by ABNT NBR 5891: half to even when exactly half.
double ArredondaAbnt(double valor)
{
    const double centavos = valor * 100.0;
    const double inteiro = std::floor(centavos);
    // Products such as 2.345 * 100 may miss the exact half by a tiny binary error, so a fraction
    // within 0.00001 of 0.5 is treated as a half. 2.345 gives 234 and a half, and the even 234
    // stays: 2.34. 2.355 gives 235 and a half, and the odd 235 goes up: 2.36.
    const double fracao = centavos - inteiro;
    double resultado = inteiro;
    if (fracao > 0.5 + 0.00001)
        resultado = inteiro + 1;
    else if (std::fabs(fracao - 0.5) <= 0.00001)
        resultado = std::fmod(inteiro, 2.0) == 0.0 ? inteiro : inteiro + 1;
    return resultado / 100.0;
}

} // namespace

QString EscapaCliSiTef(const QByteArray& texto)
{
    QString saida;
    for (const char c : texto) {
        // The cast matters where char is signed: byte 0xE7 would otherwise be negative and give a
        // wrong hexadecimal text. It is stored as "\xE7", and a line feed as "\x0A", so a receipt
        // of many lines fits in one line of Conteudo.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 127)
            saida += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            saida += QLatin1Char(c);
    }
    return saida;
}

QByteArray DesescapaCliSiTef(const QString& texto)
{
    const QByteArray entrada = texto.toLatin1();
    QByteArray saida;
    for (qsizetype i = 0; i < entrada.size(); ++i) {
        // Four characters must be left, the backslash, the x and two digits; a shorter or
        // malformed sequence is copied as it stands.
        if (entrada.at(i) == '\\' && i + 3 < entrada.size() && entrada.at(i + 1) == 'x') {
            bool ok = false;
            const int byte = entrada.mid(i + 2, 2).toInt(&ok, 16);
            if (ok && entrada.mid(i + 2, 2).size() == 2) {
                saida += static_cast<char>(byte);
                // Skips three characters and the loop's own step the fourth: "\x41B" gives byte
                // 0x41 and then goes on at "B".
                i += 3;
                continue;
            }
        }
        saida += entrada.at(i);
    }
    return saida;
}

void TVEZuTEFDRespCliSiTef::GravaInformacao(int identificacao, const QByteArray& informacao)
{
    const QString valor = EscapaCliSiTef(informacao);
    int sequencia = 0;
    if (Acumula(identificacao)) {
        sequencia = 1;
        // Looks for the first sequence that is still blank: with 600-001 and 600-002 filled, the
        // next 600 goes to 600-003.
        while (!LeInformacao(identificacao, sequencia).AsString().trimmed().isEmpty())
            ++sequencia;
    }
    Conteudo.GravaInformacao(identificacao, sequencia, valor);
}

void TVEZuTEFDRespCliSiTef::ConteudoToProperty()
{
    // The cases 130 and 4029 add to and subtract from ValorTotal, so it has to restart at zero;
    // otherwise a second run over the same lines would count them twice.
    ValorTotal = 0.0;
    ImagemComprovante1aVia.clear();
    ImagemComprovante2aVia.clear();
    Debito = false;
    Credito = false;
    Voucher = false;
    Digitado = false;
    // The fields by code, un-escaped, in the order of the lines.
    struct TCampo {
        int Codigo;
        int Sequencia;
        QString Texto;
    };
    // Un-escaping gives back the library's bytes, which are then decoded as Windows-1252: "\xE7"
    // becomes "ç". The cases below therefore work on plain text.
    std::vector<TCampo> campos;
    for (int i = 0; i < Conteudo.Count(); ++i) {
        const TVEZuTEFLinha& linha = Conteudo.Linha(i);
        campos.push_back(
            { linha.Identificacao, linha.Sequencia, DeWindows1252(DesescapaCliSiTef(linha.Informacao.AsString())) });
    }
    // A copy of one field's value as a typed value.
    TVEZuInformacao valor;
    // Reads one line by code and sequence, whatever line the loop is at; the lists and the
    // instalments need it to collect fields that belong together.
    auto texto = [&](int codigo, int sequencia) {
        TVEZuInformacao lido;
        lido.SetAsString(DeWindows1252(DesescapaCliSiTef(LeInformacao(codigo, sequencia).AsString())));
        return lido;
    };
    for (const TCampo& campo : campos) {
        valor.SetAsString(campo.Texto);
        const QString& t = campo.Texto;
        switch (campo.Codigo) {
        case 29:
            Digitado = t == QLatin1String("True");
            break;
        case 100: {
            ModalidadePagto = t;
            // Characters 1-2 choose the kind of card and characters 3-4 the form of payment:
            // "0203" sets Credito, opParcelado and parcADM. A part that is missing or not a number
            // reads as 0, which sets no card flag or gives opAvista.
            switch (t.left(2).toInt()) {
            case 1:
                Debito = true;
                break;
            case 2:
                Credito = true;
                break;
            case 3:
                Voucher = true;
                break;
            default:
                break;
            }
            const int forma = t.mid(2, 2).toInt();
            if (forma == 2)
                ParceladoPor = parcLoja;
            else if (forma == 3)
                ParceladoPor = parcADM;
            TipoOperacao = forma == 0        ? opAvista
                : forma == 1                 ? opPreDatado
                : (forma == 2 || forma == 3) ? opParcelado
                                             : opOutras;
            break;
        }
        case 101:
            ModalidadePagtoExtenso = t;
            break;
        case 102:
            ModalidadePagtoDescrita = t;
            break;
        case 105:
            // The single timestamp serves for the receipt, the host and the local time; the host
            // time is also the base for instalment dates that are not given.
            DataHoraTransacaoComprovante = valor.AsTimeStampSQL();
            DataHoraTransacaoHost = DataHoraTransacaoComprovante;
            DataHoraTransacaoLocal = DataHoraTransacaoComprovante;
            break;
        case 106:
            IdCarteiraDigital = t;
            break;
        case 107:
            NomeCarteiraDigital = t;
            break;
        case 120:
            Autenticacao = t;
            break;
        case 121:
            ImagemComprovante1aVia = LinhasComprovante(t);
            break;
        case 122:
            ImagemComprovante2aVia = LinhasComprovante(t);
            break;
        case 123:
            TipoTransacao = valor.AsInteger();
            break;
        case 130:
            Saque = valor.AsFloat();
            ValorTotal += Saque;
            break;
        case 131:
            Instituicao = t;
            break;
        case 132:
            CodigoBandeiraPadrao = t;
            break;
        case 133:
            NSU_TEF = t;
            break;
        case 134:
            NSU = t;
            break;
        case 135:
            CodigoAutorizacaoTransacao = t;
            break;
        case 136:
            BIN = t;
            break;
        case 139:
            ValorEntradaCDC = valor.AsFloat();
            break;
        case 140:
            DataEntradaCDC = DataHora(valor.AsDate());
            break;
        case 156:
            Rede = t;
            break;
        case 157:
            Estabelecimento = t;
            break;
        case 158:
            CodigoRedeAutorizada = t;
            break;
        case 161:
            IdPagamento = valor.AsInteger();
            break;
        case 501:
            // 0 means 'J'; any other number gives 'F'.
            TipoPessoa = valor.AsInteger() == 0 ? QLatin1Char('J') : QLatin1Char('F');
            break;
        case 502:
            DocumentoPessoa = t;
            break;
        case 504:
            TaxaServico = valor.AsFloat();
            break;
        case 505:
        // Both codes fill the same property; if both are present, the later line decides.
        case 511:
            QtdParcelas = valor.AsInteger();
            break;
        case 506:
            DataPreDatado = DataHora(valor.AsDate());
            break;
        case 515:
            DataHoraTransacaoCancelada = DataHora(valor.AsDate());
            break;
        case 516:
            NSUTransacaoCancelada = t;
            break;
        case 527:
            DataVencimento = DataHora(valor.AsDate());
            break;
        case 584:
            QRCode = t;
            break;
        case 589:
            CodigoOperadoraCelular = t;
            break;
        case 590:
            NomeOperadoraCelular = t;
            break;
        case 591:
            ValorRecargaCelular = valor.AsFloat();
            break;
        case 592:
            NumeroRecargaCelular = t;
            break;
        case 607: {
            // The value of 607 is the index of the item, and its other fields are read at the
            // sequence of that index: a value of 2 collects 600-002, 601-002 and so on. Index 1
            // starts the list afresh, so reading the lines again does not double the items.
            const int indice = valor.AsInteger();
            if (indice == 1)
                CorrespBancarios.Clear();
            TVEZuTEFRespCB& item = CorrespBancarios.Add();
            item.DataVencimento = DataHora(texto(600, indice).AsDate());
            item.ValorPago = texto(601, indice).AsFloat();
            item.ValorOriginal = texto(602, indice).AsFloat();
            item.Acrescimo = texto(603, indice).AsFloat();
            item.Desconto = texto(604, indice).AsFloat();
            item.DataPagamento = DataHora(texto(605, indice).AsDate());
            item.NSUTransacaoCB = texto(611, indice).AsString();
            item.TipoDocumento = texto(612, indice).AsInteger();
            item.NSUCancelamento = texto(623, indice).AsString();
            item.Documento = texto(624, indice).AsString();
            break;
        }
        case 609:
            CorrespBancarios.TotalTitulos = valor.AsFloat();
            break;
        case 610:
            CorrespBancarios.TotalTitulosNaoPago = valor.AsFloat();
            break;
        case 613:
            CMC7 = t;
            // The cheque number is cut from characters 21 to 26 of the magnetic line; a shorter
            // text gives a shorter or empty number.
            Cheque = t.mid(20, 6);
            break;
        case 626:
            Banco = t;
            break;
        case 627:
            Agencia = t;
            break;
        case 628:
            AgenciaDC = t;
            break;
        case 629:
            Conta = t;
            break;
        case 630:
            ContaDC = t;
            break;
        case 950:
            NFCeSAT.CNPJCredenciadora = t;
            break;
        case 951:
            NFCeSAT.Bandeira = t;
            break;
        case 952:
            NFCeSAT.Autorizacao = t;
            break;
        case 953:
            NFCeSAT.CodCredenciadora = t;
            break;
        case 1002:
            NFCeSAT.DataExpiracao = t;
            break;
        case 1003:
            NFCeSAT.DonoCartao = t;
            break;
        case 1190:
            NFCeSAT.UltimosQuatroDigitos = t;
            break;
        case 4029:
            Desconto = valor.AsFloat();
            ValorTotal -= Desconto;
            break;
        case 4153:
            CodigoPSP = t;
            break;
        default: {
            // The line is rebuilt with the decoded text, as ProcessarTipoInterno would otherwise
            // get the escaped form. The sequence goes along because 899-002 and 899-003 differ
            // only by it.
            TVEZuTEFLinha linha;
            linha.Identificacao = campo.Codigo;
            linha.Sequencia = campo.Sequencia;
            linha.Informacao.SetAsString(t);
            ProcessarTipoInterno(linha);
            break;
        }
        }
    }

    // The longer of the two copies counts, so one copy alone is enough to ask for a confirmation.
    QtdLinhasComprovante = static_cast<int>(qMax(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));
    Confirmar = QtdLinhasComprovante > 0;
    // A transaction without a receipt still succeeds if it brought an NSU_TEF.
    Sucesso = !NSU_TEF.isEmpty() || Confirmar;

    Parcelas.Clear();
    if (QtdParcelas > 0) {
        // Used for instalments without an amount. 100.00 in 3 gives 33.33; if none has an amount,
        // the first two take 33.33 and the last takes 100.00 - 66.66 = 33.34, so the sum is still
        // 100.00.
        const double padrao = ArredondaAbnt(ValorTotal / QtdParcelas);
        double padroesDados = 0.0;
        for (int i = 1; i <= QtdParcelas; ++i) {
            TVEZuTEFRespParcela& parcela = Parcelas.Add();
            if (i == 1) {
                parcela.Vencimento = DataHora(texto(140, 1).AsDate());
                parcela.Valor = texto(524, 1).AsFloat();
            } else {
                parcela.Vencimento = DataHora(texto(140, i).AsDate());
                if (parcela.Vencimento.isValid())
                    parcela.Vencimento = parcela.Vencimento.addSecs(qint64(24) * 3600 * texto(508, i).AsInteger());
                parcela.Valor = texto(525, i).AsFloat();
            }
            if (parcela.NSUParcela.isEmpty())
                parcela.NSUParcela = NSU;
            // Without a date, instalment i falls i times 720 hours, or 30 days, after the host
            // time: for 10 January the first is due on 9 February. The qint64 keeps the product in
            // seconds from overflowing an int.
            if (!parcela.Vencimento.isValid() && DataHoraTransacaoHost.isValid())
                parcela.Vencimento = DataHoraTransacaoHost.addSecs(qint64(i) * 720 * 3600);
            // The last instalment takes what the default amounts given before it leave.
            if (parcela.Valor <= 0.0) {
                parcela.Valor = i == QtdParcelas ? ArredondaTef(ValorTotal - padroesDados) : padrao;
                padroesDados += padrao;
            }
        }
    }
}
