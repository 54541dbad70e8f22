#pragma once

#include <QApplication>

namespace tabicor {

// The application object. Every handler that reads the catalogue or prints catches its own
// failures; this is the last guard, so that a failure no handler foresaw becomes a message and
// the program goes on instead of ending abruptly. Qt's own code is not written to be unwound by
// exceptions, so this guard is a last resort, not a way of reporting errors.
class Aplicacion : public QApplication
{
public:
    Aplicacion(int &argc, char **argv);
    bool notify(QObject *destino, QEvent *evento) override;
};

} // namespace tabicor
