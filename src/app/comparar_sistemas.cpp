// La comparación desde la página del resultado: los sistemas del uso elegido, y el cálculo del que
// se elige con las medidas escritas en la comparación.
#include "frmTabicor.h"
#include "ventana_comparacion.h"

#include "calc/aptitud.h"
#include "calc/entrada_numerica.h"
#include "calc/medida.h"
#include "catalog/valor.h"
#include "precios/lista_precios.h"

namespace tabicor {

void frmTabicor::conectarComparacion()
{
    connect(cmdComparar, &QPushButton::clicked, this, [this] { cmdComparar_Click(); });
    mostrarComparacion = [](VentanaComparacion &v) { v.exec(); };
    listaPrecios = [this] {
        try {
            return abrirListaPrecios(rutaListaPrecios());
        } catch (const ErrorPrecios &e) {
            msgBox(QStringLiteral("%1\nSe compara sin precios.").arg(e.mensaje()), Icono::Advertencia);
            return ListaPrecios();
        }
    };
}

void frmTabicor::cmdComparar_Click()
{
    if (m_pagina != Pagina::Resultado || !rsResultado || rsResultado->eof() || rsResultado->bof())
        return;
    // Las respuestas que dicen para qué es: el uso y el uso específico (en un cielorraso, el uso de
    // su estructura). El espesor, el fuego, la acústica y la altura son lo que se compara.
    CriterioComparacion criterio{m_familia, {}};
    switch (m_familia) {
    case Familia::Paredes:
        criterio.usos.push_back({valorParametro(cmbUso->idSeleccionado()), valorParametro(cmbSubUso->idSeleccionado())});
        break;
    case Familia::Revestimientos:
        criterio.usos.push_back({valorParametro(cmbRevUsoGral->idSeleccionado()), valorParametro(cmbRevUsoEsp->idSeleccionado())});
        break;
    case Familia::Cielorrasos:
        criterio.usos.push_back({valorParametro(cmbCielUsoGral->idSeleccionado()), QVariant()});
        break;
    }
    VentanaComparacion::Datos datos;
    Partida &p = datos.partida;
    p.familia = m_familia;
    p.tipoCielorraso = m_familia == Familia::Cielorrasos ? m_tipoCielorraso : TipoCielorraso::Ninguno;
    p.idSistema = rsResultado->campo(QStringLiteral("Id"));
    if (const std::optional<double> altura = alturaElegida())
        p.altura = medidaValida(redondearMedida(*altura));
    // Las medidas ya escritas en el cálculo; si no hay, un paño de 4 m de largo a la altura elegida
    // (un local de 4 x 4 m en un cielorraso), que se cambia en la comparación misma.
    const std::optional<double> escrita = medidaValida(redondearMedida(valorNumerico(txtM2->text(), separadorDecimal())));
    if (escrita) {
        p.superficie = *escrita;
        if (!txtLongitud->text().isEmpty())
            p.longitud = medidaValida(redondearMedida(valorNumerico(txtLongitud->text(), separadorDecimal())));
    } else {
        p.longitud = m_familia == Familia::Cielorrasos ? 16.0 : 4.0;
        p.superficie = m_familia == Familia::Cielorrasos ? 16.0 : redondearMedida(4.0 * p.altura.value_or(kAlturaHabitual));
    }
    if (m_familia != Familia::Cielorrasos) {
        p.aberturas = m_aberturas;
        p.esquinas = m_esquinas;
    }
    if (!leerCatalogo(QStringLiteral("los sistemas del mismo uso"), [&] { datos.sistemas = sistemasComparables(cnBase, criterio); }))
        return;
    datos.lista = listaPrecios();
    datos.hoy = QDate::currentDate();
    datos.medidasEditables = true;
    datos.textoElegir = QStringLiteral("&Abrir su cálculo");
    VentanaComparacion v(cnBase, std::move(datos), this);
    v.alElegir = [this](const SistemaComparable &s, const Partida &partida) { return abrirSistemaComparado(s, partida); };
    mostrarComparacion(v);
}

bool frmTabicor::abrirSistemaComparado(const SistemaComparable &sistema, const Partida &partida)
{
    // El resultado pasa a ser el sistema elegido, que puede no estar entre los de las respuestas.
    fijarFamilia(sistema.familia);
    const QString sql =
        QStringLiteral("SELECT * FROM %1 WHERE Id = ?").arg(tablasFamilia(sistema.familia, sistema.tipoCielorraso).impresion);
    const bool hallado = buscarSistemas(QStringLiteral("El sistema elegido ya no está en el catálogo."), [&] {
        rsResultado->abrir(cnBase, sql, {sistema.id});
        fijarTipoCielorraso(sistema.tipoCielorraso);
    });
    if (!hallado)
        return false;
    cmdSiguiente_Click();
    if (m_pagina != Pagina::Calculo)
        return false;
    if (sistema.familia != Familia::Cielorrasos) {
        m_aberturas = partida.aberturas;
        m_esquinas = partida.esquinas;
    }
    txtM2->setText(textoNumero(partida.superficie));
    txtLongitud->setText(partida.longitud ? textoNumero(*partida.longitud) : QString());
    cmdCalcular_Click();
    return true;
}

} // namespace tabicor
