// Una ventana vacía del tamaño del asistente en un programa que enlaza solo Qt Widgets: lo que
// cuesta arrancar cualquier ventana Qt en esta máquina, sin las bibliotecas que trae el asistente.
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
