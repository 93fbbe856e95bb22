/*
 * Replaces the program's port factory with one whose ports touch no device: they record openings,
 * writes and read timeouts in the factory and take their input from its queues. The records thus
 * outlast each port, but the factory must outlive the ports, which hold a reference to it.
 */
#include "tests/support/TPortaGravadora.h"

class TPortaGravadora final : public TPortaDispositivo {
public:
    TPortaGravadora(TFabricaPortaTeste& fabrica, const TConfigPorta& config)
        : fabrica_(fabrica)
        , nome_(config.Nome.toUpper())
    {
    }
    bool Abre() override
    {
        if (fabrica_.recusadas_.contains(nome_)) {
            erro_ = QStringLiteral("porta recusada");
            return false;
        }
        aberta_ = true;
        fabrica_.abertas_ << nome_;
        return true;
    }
    void Fecha() override { aberta_ = false; }
    bool Aberta() const override { return aberta_; }
    bool Escreve(const QByteArray& bytes) override
    {
        if (!aberta_)
            return false;
        fabrica_.escrito_[nome_] += bytes;
        return true;
    }
    QByteArray Le(int maximo, int tempoLimiteMs) override
    {
        // The timeout is only noted; an empty queue returns at once.
        fabrica_.tempoLeitura_[nome_] = tempoLimiteMs;
        // A chunk longer than asked for keeps its rest for the next read, as a real port would.
        QList<QByteArray>& fila = fabrica_.respostas_[nome_];
        if (fila.isEmpty() || maximo <= 0)
            return QByteArray();
        // With "ABCDE" queued and 3 asked for, this read gives "ABC" and the next gives "DE".
        const QByteArray lido = fila.first().left(maximo);
        fila.first().remove(0, lido.size());
        if (fila.first().isEmpty())
            fila.removeFirst();
        return lido;
    }
    QString UltimoErro() const override { return erro_; }

private:
    TFabricaPortaTeste& fabrica_;
    QString nome_;
    bool aberta_ = false;
    QString erro_;
};

TFabricaPortaTeste::TFabricaPortaTeste()
{
    DefineFabricaPorta([this](const TConfigPorta& config) -> std::unique_ptr<TPortaDispositivo> {
        return std::make_unique<TPortaGravadora>(*this, config);
    });
}

TFabricaPortaTeste::~TFabricaPortaTeste()
{
    // The installed function captures this object, so it must be replaced before the object goes.
    DefineFabricaPorta({});
}
