#include "app/aplicacion.h"
#include "app/frmTabicor.h"

int main(int argc, char *argv[])
{
    tabicor::Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    tabicor::prepararAplicacion();
    tabicor::frmTabicor ventana;
    ventana.Form_Load();
    ventana.show();
    return app.exec();
}
