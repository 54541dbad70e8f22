#include "medir.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace banco {

bool abrirCatalogoEnviado(tabicor::Conexion &cn)
{
    try {
        cn.abrirCatalogo(QCoreApplication::applicationDirPath());
    } catch (const tabicor::ErrorCatalogo &e) {
        std::fprintf(stderr, "sin catálogo: %s\n", qPrintable(e.textoParaUsuario()));
        return false;
    }
    return true;
}

Respondedor::Respondedor(int intervaloMs)
{
    m_timer.setInterval(intervaloMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { revisar(); });
    m_timer.start();
}

void Respondedor::revisar()
{
    auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!caja || caja->property("respondida").toBool())
        return;
    caja->setProperty("respondida", true);
    m_vistos << caja->text();
    if (QAbstractButton *ok = caja->button(QMessageBox::Ok))
        ok->click();
    else
        caja->reject();
}

} // namespace banco
