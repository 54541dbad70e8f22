#pragma once

#include <QApplication>

namespace tabicor {

// The application object. Every handler that reads the catalogue or prints catches its own
// failures; this is the last guard, so that a failure no handler foresaw becomes a message and
// the program goes on instead of ending abruptly.
class Aplicacion : public QApplication
{
public:
    Aplicacion(int &argc, char **argv);
    bool notify(QObject *destino, QEvent *evento) override;
};

} // namespace tabicor
