#pragma once
// A port of a device (receipt printer, cash drawer, scale, customer terminal) named as the
// settings name it:
//   "COMn"                 a serial port: the device of "COMn" in [PORTAS] of the installation
//                          settings, by default /dev/ttyS<n-1>;
//   "/dev/tty..."          a serial device used as given;
//   "/dev/usb/lpN"         a USB printer device; "/dev/lpN", "/dev/parportN" a parallel one;
//   other "/dev/..."       a device node written and read as a file;
//   "RAW:<queue>"          a CUPS queue, written to in raw mode (each write is one job);
//   "host:port",
//   "TCP:host:port"        a TCP connection (printers usually listen on 9100);
//   "FILE:<path>", or any
//   name with a path separator  a file, appended to (Windows paths map under the home folder).
// Other names are refused. Tests replace the factory by one that gives recording ports.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct TConfigPorta {
    QString Nome; // as the settings write it: "COM1", "/dev/usb/lp0", "RAW:Caixa", ...
    int Velocidade = 9600; // serial ports only
    int TempoLimiteMs = 1000;
};

enum class TTipoPorta { Desconhecida, Serial, Arquivo, Paralela, Usb, Tcp, FilaRaw };

class TPortaDispositivo {
public:
    virtual ~TPortaDispositivo() = default;
    virtual bool Abre() = 0;
    virtual void Fecha() = 0;
    virtual bool Aberta() const = 0;
    // Writes all the bytes; false when they could not all be written.
    virtual bool Escreve(const QByteArray& bytes) = 0;
    // Reads what arrives within the time limit, at most `maximo` bytes.
    virtual QByteArray Le(int maximo, int tempoLimiteMs) = 0;
    // Drops what arrived and was not read yet.
    virtual void DescartaEntrada() { }
    virtual QString UltimoErro() const = 0;
};

using TFabricaPorta = std::function<std::unique_ptr<TPortaDispositivo>(const TConfigPorta&)>;

// The port for the settings' name; nullptr when the name is not a port this machine knows.
std::unique_ptr<TPortaDispositivo> CriaPortaDispositivo(const TConfigPorta& config);
// Replaces the factory (an empty function puts the real one back).
void DefineFabricaPorta(TFabricaPorta fabrica);

// The kind of port a name stands for (by its form only; nothing is opened).
TTipoPorta TipoPorta(const QString& nome);
// The device path of a serial port name ("COM3"), empty when the name is not "COMn".
QString DispositivoSerial(const QString& nome);
// The path of this machine behind a port name of the kinds Serial, Arquivo, Paralela and Usb;
// empty for the others.
QString CaminhoDaPorta(const QString& nome);
// The queue of a "RAW:<queue>" name; host and port of a TCP name.
QString FilaDaPorta(const QString& nome);
bool EnderecoTcp(const QString& nome, QString& host, quint16& porta);
