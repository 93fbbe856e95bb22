#pragma once
// The envelope of an Integrador command, written with the tag writer: Integrador, its Identificador,
// the Componente and Metodo named, an optional constructor block and the parameters. The three
// small writers share one TGerador; each field is trimmed and a name or value outside 1 to 99
// characters is still written (it only adds an alert).

#include <QString>

class TGerador;

class TMetodo {
public:
    explicit TMetodo(TGerador& gerador)
        : gerador_(gerador)
    {
    }
    // Opens Parametros right away when on (the default); FinalizarMetodo closes it then.
    bool AdicionarParametros = true;
    void GerarMetodo(int Valor, const QString& Componente, const QString& Metodo);
    void FinalizarMetodo();

private:
    TGerador& gerador_;
};

class TConstrutor {
public:
    explicit TConstrutor(TGerador& gerador)
        : gerador_(gerador)
    {
    }
    void GerarConstructor(const QString& Nome, const QString& Valor);

private:
    TGerador& gerador_;
};

class TParametro {
public:
    explicit TParametro(TGerador& gerador)
        : gerador_(gerador)
    {
    }
    // Valor already formatted for its kind; ParseTextoXML off writes it unescaped.
    void GerarParametro(const QString& Nome, const QString& Valor, bool ParseTextoXML = true);

private:
    TGerador& gerador_;
};
