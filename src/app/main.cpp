#include "app/frmTabicor.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("AsistenteTabicor"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    tabicor::prepararAplicacion();
    tabicor::frmTabicor ventana;
    ventana.Form_Load();
    ventana.show();
    return app.exec();
}
