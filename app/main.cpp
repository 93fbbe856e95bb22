#include "app/TPrograma.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    int resultado = 0;
    {
        TPrograma programa;
        if (!programa.Inicia())
            return 0;
        resultado = QApplication::exec();
    }
    return resultado;
}
