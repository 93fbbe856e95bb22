#pragma once
// One card answer that the TEF manager approved: the whole answer text, for the receipt, the
// confirmation and the card row of the sale.

#include <QString>
#include <QStringList>

class TItemTEF {
public:
    int ID = 0; // document number the request was sent with (001-000 of the confirmation)
    QString Tipo;
    QString CodRede; // network code, 010-001
    double ValorAprovado = 0.0;
    double Saque = 0.0; // cash-back
    double Desconto = 0.0; // discount granted by the network
    QString Path; // folder of the TEF manager that answered
    QString Gerenciador; // its program
    QStringList Lines; // the answer, one "NNN-SSS = value" per line
    QString NSU;
    QString CNPJ; // acquirer CNPJ
    QString Autorizacao;
    int Parcelas = 1;
    QString Bandeira;
    QString Rede;
    QString Adquirente;
    QString DC; // card kind letter: "C", "D", "P", "Z" or empty
    int TipoCartao = 0;
    QString Mensagem; // operator message, 030-000
    int Status = 0; // 1 once the answer was accepted
    bool FormaPag = false;
    int CooImp = 0;
    int CcdImp = 0;
    int GrgImp = 0;
    bool CupomTef2V = false; // print the receipt twice
    double Valor = 0.0;
    QString NumCartao; // masked card number, or the wallet's reference
    double ValorDotz = 0.0;
    double PontosDotz = 0.0;

    // Loads Lines from a TEF file; false when it cannot be read.
    bool LoadFile(const QString& fileName);
    // The answer as one text, its lines ended by CR LF.
    QString Texto() const;
    // Lines from an answer text (CR LF or LF line ends).
    void DefineTexto(const QString& texto);
};

// Loads the item's answer from its manager's answer file (Resp/IntPos.001), just before its receipt
// is printed. The file holds only the manager's last answer: when that answer is another card's
// (another NSU), the item keeps the answer it was approved with.
void CarregaRespostaItemTef(TItemTEF& item);
