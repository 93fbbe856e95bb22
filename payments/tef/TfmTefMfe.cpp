// The TEF window's declaration of a card paid on a stand-alone terminal (a POS) to the MF-e.

#include "payments/tef/TfmTef.h"

#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "sat/TDMSat.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kEsperaPagamento = 15;

} // namespace

int TfmTef::EscolhePos()
{
    TTabelaMemoria& lista = *DMDados->cdsPos;
    QStringList nomes;
    QList<int> codigos;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const int codigo = lista.FieldByName(QStringLiteral("Codigo")).AsInteger();
        const QString serial = lista.FieldByName(QStringLiteral("Serial")).AsString().trimmed();
        nomes << (codigo == 0
                ? serial
                : serial + QStringLiteral(" - ") + lista.FieldByName(QStringLiteral("Rede")).AsString().trimmed());
        codigos << codigo;
    }
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("EscolhaPos");
    pedido.Titulo = QStringLiteral("POS");
    pedido.Texto = QStringLiteral("Escolha o POS");
    pedido.Botoes = nomes;
    pedido.Valor = nomes.value(0);
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador& p) {
        bool ok = false;
        const QString escolhido = QInputDialog::getItem(this, p.Titulo, p.Texto, p.Botoes, 0, false, &ok);
        return TRespostaOperador { ok ? mrOk : mrCancel, escolhido };
    });
    // Left without a choice: the POS is not known ("INDEFINIDO", the list's last entry).
    if (resposta.Resultado != mrOk)
        return 0;
    qsizetype indice = nomes.indexOf(resposta.Valor);
    if (indice < 0)
        indice = 0;
    return codigos.value(indice);
}

bool TfmTef::EnviarPagamentoMfe(int Cupom, double Valor)
{
    DMSat->CarregaDadosPos(DMDados->cdsPos);
    if (DMDados->cdsPos->RecordCount() <= 1)
        return false;
    const int pos = EscolhePos();
    DMSat->CarregaRPos(pos);
    RespostaPos.Serial = QStringLiteral("11111");
    RespostaPos.Codigo_Estabelecimento = QStringLiteral("11111");
    GravaLog(QStringLiteral("Pagamento POS no S@T: cupom ") + QString::number(Cupom) + QStringLiteral(" POS ")
        + QString::number(pos));
    DMSat->EnviarPagamentoSAT(Cupom, pos, Valor, QStringLiteral("F"));

    // The SAT service gives the payment its number outside the terminal: the row is read back until
    // it has one (a row the write could not make, shown already, has no serial to read back).
    edTipo->setText(QStringLiteral("POS"));
    edNumero->setText(QString::number(Cupom));
    edValor->setText(FormatFloat(QStringLiteral("#0.00"), Valor));
    MostraStatus(QStringLiteral("Aguardando o S@T Fiscal..."));
    struct TEspera {
        TfmTef& janela;
        ~TEspera()
        {
            janela.tmContagem->stop();
            janela.contagemMfe_ = false;
            janela.hide();
            janela.MostraStatus(QString());
        }
    } espera { *this };
    contagemMfe_ = true;
    SessaoVenda.NFCE.TEMPO_PROCESSO = kEsperaPagamento;
    tmContagemTimer();
    tmContagem->start();
    show();
    DMSat->CarregaPagSat(Cupom);
    const bool gravado = !RespostaPos.Serial.isEmpty();
    while (gravado && RespostaPos.IDPagamento <= 0 && SessaoVenda.NFCE.TEMPO_PROCESSO > 0) {
        EsperaProcessando(1000);
        --SessaoVenda.NFCE.TEMPO_PROCESSO;
        DMSat->CarregaPagSat(Cupom);
    }
    if (RespostaPos.IDPagamento <= 0) {
        GravaLog(QStringLiteral("Pagamento POS sem número do S@T: cupom ") + QString::number(Cupom));
        return false;
    }
    return true;
}
