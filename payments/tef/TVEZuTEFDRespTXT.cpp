#include "payments/tef/TVEZuTEFDRespTXT.h"

namespace {

QDateTime DataHora(const QDate& data)
{
    return data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime();
}

// A receipt line without one leading and one trailing double quote.
QString SemAspas(QString linha)
{
    // The second test looks at what the first left, so a line that is a single quote becomes
    // empty. Spaces inside the quotes stay, which keeps the receipt's columns aligned.
    if (linha.startsWith(QLatin1Char('"')))
        linha.remove(0, 1);
    if (linha.endsWith(QLatin1Char('"')))
        linha.chop(1);
    return linha;
}

} // namespace

bool TVEZuTEFDRespTXT::TransacaoAprovada() const
{
    const QString status = StatusTransacao.trimmed();
    bool numero = false;
    const int valor = status.toInt(&numero);
    // The flag is needed because toInt also returns 0 for a text that is no number: without it an
    // empty or unknown status would count as approved. "00" passes as 0.
    if (numero && valor == 0)
        return true;
    return status.compare(QLatin1String("P1"), Qt::CaseInsensitive) == 0;
}

void TVEZuTEFDRespTXT::ConteudoToProperty()
{
    DataHoraTransacaoComprovante = {};
    ImagemComprovante1aVia.clear();
    ImagemComprovante2aVia.clear();
    bool temParcelas = false;
    QDate dataComprovante;
    QTime horaComprovante;
    for (int i = 0; i < Conteudo.Count(); ++i) {
        const TVEZuTEFLinha& linha = Conteudo.Linha(i);
        const TVEZuInformacao& valor = linha.Informacao;
        const int sequencia = linha.Sequencia;
        switch (linha.Identificacao) {
        case 0:
            Header = valor.AsString();
            break;
        case 1:
            ID = valor.AsInteger();
            break;
        case 2:
            DocumentoVinculado = valor.AsString();
            break;
        case 3:
            ValorTotal = valor.AsFloat();
            break;
        case 4:
            Moeda = valor.AsInteger();
            break;
        case 5:
            CMC7 = valor.AsString();
            break;
        case 6:
            // An empty text has no first character to read, so it becomes a space.
            TipoPessoa = valor.AsString().isEmpty() ? QLatin1Char(' ') : valor.AsString().at(0);
            break;
        case 7:
            DocumentoPessoa = valor.AsString();
            break;
        case 8:
            DataCheque = DataHora(valor.AsDate());
            break;
        case 9:
            StatusTransacao = valor.AsString();
            break;
        case 10:
            if (sequencia == 0)
                Rede = valor.AsString();
            else if (sequencia == 1)
                NFCeSAT.CNPJCredenciadora = valor.AsString();
            else if (sequencia == 4)
                BIN = valor.AsString();
            else if (sequencia == 5)
                NFCeSAT.UltimosQuatroDigitos = valor.AsString();
            break;
        case 11:
            TipoTransacao = valor.AsInteger();
            break;
        case 12:
            NSU = valor.AsString();
            break;
        case 13:
            CodigoAutorizacaoTransacao = valor.AsString();
            break;
        case 14:
            NumeroLoteTransacao = valor.AsInteger();
            break;
        case 15:
            DataHoraTransacaoHost = valor.AsTimeStamp();
            break;
        case 16:
            DataHoraTransacaoLocal = valor.AsTimeStamp();
            break;
        case 17:
            TipoParcelamento = valor.AsInteger();
            // 0 is parcLoja, 1 is parcADM, and any other value is parcNenhum. Operation type 40
            // overrides this after the loop.
            ParceladoPor = TipoParcelamento == 0 ? parcLoja : TipoParcelamento == 1 ? parcADM : parcNenhum;
            break;
        case 18:
            QtdParcelas = valor.AsInteger();
            break;
        case 19:
            temParcelas = true;
            break;
        case 22:
            // Date and time come on separate lines, so both are held until the loop has ended.
            dataComprovante = valor.AsDate();
            break;
        case 23:
            horaComprovante = valor.AsTime();
            break;
        case 24:
            DataPreDatado = DataHora(valor.AsDate());
            break;
        case 25:
            NSUTransacaoCancelada = valor.AsString();
            break;
        case 26:
            DataHoraTransacaoCancelada = valor.AsTimeStamp();
            break;
        case 27:
            Finalizacao = valor.AsString();
            break;
        case 28:
            QtdLinhasComprovante = valor.AsInteger();
            break;
        case 30:
            TextoEspecialOperador = valor.AsString();
            break;
        case 31:
            TextoEspecialCliente = valor.AsString();
            break;
        case 32:
            Autenticacao = valor.AsString();
            break;
        case 33:
            Banco = valor.AsString();
            break;
        case 34:
            Agencia = valor.AsString();
            break;
        case 35:
            AgenciaDC = valor.AsString();
            break;
        case 36:
            Conta = valor.AsString();
            break;
        case 37:
            ContaDC = valor.AsString();
            break;
        case 38:
            Cheque = valor.AsString();
            break;
        case 39:
            ChequeDC = valor.AsString();
            break;
        case 40:
            NomeAdministradora = valor.AsString();
            break;
        case 131:
            Instituicao = valor.AsString();
            break;
        case 132:
            CodigoBandeiraPadrao = valor.AsString();
            break;
        // 010-004 fills BIN too; when both are present, the later line stays. CNPJCredenciadora is
        // shared in the same way by 010-001 and 600.
        case 136:
            BIN = valor.AsString();
            break;
        case 300:
            if (sequencia == 1)
                NFCeSAT.DataExpiracao = valor.AsString();
            else if (sequencia == 2)
                NFCeSAT.DonoCartao = valor.AsString();
            break;
        case 565:
            if (sequencia == 10) {
                // The length of the document in characters 3-4, the document from the 5th.
                const QString texto = valor.AsString();
                bool numero = false;
                // In "0005ABCDE" characters 3-4 are "05", so the document is the 5 characters
                // "ABCDE". Characters 1-2 are not used.
                const int tamanho = texto.mid(2, 2).toInt(&numero);
                DocumentoPessoa = texto.mid(4, numero ? tamanho : 2);
            }
            break;
        case 600:
            NFCeSAT.CNPJCredenciadora = valor.AsString();
            break;
        case 601:
            NFCeSAT.Bandeira = valor.AsString();
            break;
        case 602:
            NFCeSAT.Autorizacao = valor.AsString();
            break;
        case 603:
            NFCeSAT.CodCredenciadora = valor.AsString();
            break;
        case 999:
            Trailer = valor.AsString();
            break;
        default:
            ProcessarTipoInterno(linha);
            break;
        }
    }
    // A date without a valid time is taken as midnight; a time without a date is dropped, and the
    // property stays invalid as reset above.
    if (dataComprovante.isValid())
        DataHoraTransacaoComprovante
            = QDateTime(dataComprovante, horaComprovante.isValid() ? horaComprovante : QTime(0, 0));

    if (QtdLinhasComprovante > 0) {
        for (int i = 1; i <= QtdLinhasComprovante; ++i)
            ImagemComprovante1aVia << SemAspas(LeInformacao(29, i).AsString());
        for (int i = QtdLinhasComprovante + 1; Conteudo.AchaLinha(29, i) >= 0; ++i)
            ImagemComprovante2aVia << SemAspas(LeInformacao(29, i).AsString().trimmed());
        // With no lines beyond the count, both copies show the same text.
        if (ImagemComprovante2aVia.isEmpty())
            ImagemComprovante2aVia = ImagemComprovante1aVia;
    }
    Confirmar = QtdLinhasComprovante > 0;
    Sucesso = StatusTransacao == QLatin1String("0");

    Parcelas.Clear();
    if (temParcelas) {
        // The three lines of an instalment share its sequence: instalment 2 takes its date from
        // 019-002, its amount from 020-002 and its number from 021-002. This waits for the end of
        // the loop because 018, which gives the count, may come after them.
        for (int i = 1; i <= QtdParcelas; ++i) {
            TVEZuTEFRespParcela& parcela = Parcelas.Add();
            parcela.Vencimento = DataHora(LeInformacao(19, i).AsDate());
            parcela.Valor = LeInformacao(20, i).AsFloat();
            parcela.NSUParcela = LeInformacao(21, i).AsString();
        }
    }
    // Type 11, for example, gives Credito and opParcelado, and type 21 gives Debito and
    // opPreDatado. A type outside both ranges leaves both flags false.
    Debito = (TipoTransacao >= 20 && TipoTransacao <= 25) || TipoTransacao == 40;
    Credito = TipoTransacao >= 10 && TipoTransacao <= 12;
    switch (TipoTransacao) {
    case 10:
    case 20:
    case 23:
        TipoOperacao = opAvista;
        break;
    case 11:
    case 12:
    case 22:
        TipoOperacao = opParcelado;
        break;
    case 21:
    case 24:
    case 25:
        TipoOperacao = opPreDatado;
        DataPreDatado = DataHora(LeInformacao(24, 0).AsDate());
        break;
    case 40:
        TipoOperacao = opParcelado;
        ParceladoPor = parcADM;
        break;
    default:
        TipoOperacao = opOutras;
        break;
    }
}
