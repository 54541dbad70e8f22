// An empty window of the assistant's size in a program that links Qt Widgets only: what any Qt
// window costs to start on this machine, without the libraries the assistant brings.
#include "arranque.h"

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setFixedSize(7290 / 15, 4275 / 15);
    return banco::mostrarHastaQuieta(ventana);
}
