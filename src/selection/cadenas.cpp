#include "cadenas.h"

#include "catalog/conexion.h"
#include "catalog/error_catalogo.h"
#include "catalog/recordset.h"

#include <QLocale>

namespace tabicor::seleccion {

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Dos párrafos de un texto de ayuda fijo, como los muestra el cuadro de ayuda.
QString parrafos(const char *primero, const char *segundo)
{
    return u(primero) + QStringLiteral("\r\n") + u(segundo);
}

// Algunas sentencias traen blancos raros (uno doble, uno al final) y escriben columnas con otras
// mayúsculas que el catálogo: se dejan como están, el motor lee los nombres sin mirar
// mayúsculas.
Cadena paredes()
{
    Cadena c{Familia::Paredes, {}};
    Pregunta uso;
    uso.lista = QStringLiteral("cmbUso");
    uso.sentencia = u("SELECT Uso.ID, Uso.Descripcion, Uso.Ayuda FROM Uso INNER JOIN RelacionParedes ON "
                      "Uso.ID = RelacionParedes.Id_Uso GROUP BY Uso.ID, Uso.Descripcion, Uso.Ayuda");
    uso.mensaje = u("No existen usos generales disponibles!");
    uso.que = u("los tipos de pared");
    uso.ayuda = Ayuda::Item;
    c.preguntas.push_back(uso);

    Pregunta subUso;
    subUso.lista = QStringLiteral("cmbSubUso");
    subUso.sentencia =
        u("SELECT SubUso.Id, SubUso.Descripcion FROM SubUso INNER JOIN RelacionParedes ON SubUso.Id = "
          "RelacionParedes.Id_SubUso Where RelacionParedes.Id_Uso = ? Union SELECT SubUso.Id, "
          "SubUso.Descripcion FROM SubUso INNER JOIN RelacionParedes ON SubUso.Id = RelacionParedes.Id_SubUso2 "
          "Where RelacionParedes.Id_Uso = ? and Id_SUbUso2 <> 0");
    subUso.lee = {0, 0};
    subUso.mensaje = u("No existen usos específicos disponibles!");
    subUso.que = u("los usos específicos");
    subUso.ayuda = Ayuda::ItemSegundaSentencia;
    subUso.sentenciaAyuda = u("SELECT SubUso.Id, SubUso.Ayuda FROM SubUso ");
    c.preguntas.push_back(subUso);

    Pregunta altura;
    altura.lista = QStringLiteral("cmbAltMaxima");
    altura.sentencia =
        u("SELECT ParedesImpresion.AlturaMaxima FROM ParedesImpresion INNER JOIN RelacionParedes ON "
          "ParedesImpresion.Id = RelacionParedes.Id_Pared WHERE RelacionParedes.Id_Uso=? AND "
          "(RelacionParedes.Id_SubUso=? OR (RelacionParedes.Id_SubUso2=? AND RelacionParedes.Id_SubUso2<>0)) "
          "GROUP BY ParedesImpresion.AlturaMaxima");
    altura.lee = {0, 1, 1};
    altura.mensaje = u("No existen Alturas disponibles!");
    altura.que = u("las alturas máximas");
    altura.ayuda = Ayuda::Fija;
    altura.ayudaFija = parrafos(
        "Seleccione el valor de altura inmediatamente mayor a la altura de la pared a construir.",
        "Consulte a nuestro Departamento Técnico por soluciones con Alturas no indicadas en el Asistente");
    altura.alturas = true;
    c.preguntas.push_back(altura);

    Pregunta espesor;
    espesor.lista = QStringLiteral("cmbEspesor");
    espesor.sentencia =
        u("SELECT EspesoresFinales.Id, EspesoresFinales.Descripcion FROM EspesoresFinales INNER JOIN "
          "(ParedesImpresion INNER JOIN RelacionParedes ON ParedesImpresion.Id = RelacionParedes.Id_Pared) ON "
          "EspesoresFinales.Id = RelacionParedes.Id_Espesor WHERE RelacionParedes.Id_Uso=? AND "
          "ParedesImpresion.AlturaMaxima>=? Group By EspesoresFinales.Id, EspesoresFinales.Descripcion ");
    espesor.lee = {0, 2};
    espesor.mensaje = u("No existen Espesores disponibles!");
    espesor.que = u("los espesores finales");
    espesor.ayuda = Ayuda::Fija;
    espesor.ayudaFija = parrafos(
        "Seleccione el espesor final de la pared a construir. Los valores de uso más común en paredes dentro "
        "de una Unidad Funcional es de 9,5cm ó 10cm. En paredes divisorias de Unidades Funcionales, es de "
        "12cm ó 13cm.",
        "Consulte a nuestro Departamento Técnico por soluciones con espesores no indicados en el Asistente");
    c.preguntas.push_back(espesor);

    Pregunta fuego;
    fuego.lista = QStringLiteral("cmbResistFuego");
    fuego.sentencia =
        u("SELECT ResistenciaAlFuego.Id, ResistenciaAlFuego.Descripcion FROM ResistenciaAlFuego INNER JOIN "
          "RelacionParedes ON ResistenciaAlFuego.Id = RelacionParedes.Id_ResistFuego WHERE "
          "RelacionParedes.Id_Uso=? And (RelacionParedes.Id_SubUso=? OR (RelacionParedes.Id_SubUso2=? AND "
          "RelacionParedes.Id_SubUso2<>0))  And RelacionParedes.Id_Espesor=? GROUP BY ResistenciaAlFuego.Id, "
          "ResistenciaAlFuego.Descripcion");
    fuego.lee = {0, 1, 1, 3};
    fuego.mensaje = u("No existen Valores de Resistenca al Fuego disponibles!");
    fuego.que = u("los valores de resistencia al fuego");
    fuego.ayuda = Ayuda::Fija;
    fuego.ayudaFija = parrafos(
        "En el caso de paredes dentro de una Unidad Funcional, no existen requisitos específicos respecto a la "
        "resistencia al fuego (con excepción de casos especiales, como ser salas de cómputos, archivos, etc.). "
        "En el caso de paredes Diviosrias de Unidades Funcionales o ubicadas en Medios Exigidos de salida, la "
        "resistencia al fuego requerida es de F60 como mínimo.",
        "Las Paredes Simples clasifican F30, ya sea se utilice Placas Estándar o Resistente al Fuego. Las "
        "Paredes Dobles con placa Estándar clasifican F60 y las Paredes Dobles con Placa Resistente al Fuego "
        "clasifican F90 o F120, según el espesor de la Placa");
    c.preguntas.push_back(fuego);

    Pregunta aislacion;
    aislacion.lista = QStringLiteral("cmbAislacion");
    aislacion.sentencia =
        u("SELECT AislacionAcustica.Id, AislacionAcustica.Descripcion FROM AislacionAcustica INNER JOIN "
          "RelacionParedes ON AislacionAcustica.Id = RelacionParedes.Id_Aislacion WHERE "
          "RelacionParedes.Id_Uso=? And (RelacionParedes.Id_SubUso=? OR (RelacionParedes.Id_SubUso2=? AND "
          "RelacionParedes.Id_SubUso2<>0))  And RelacionParedes.Id_Espesor=? And "
          "RelacionParedes.Id_ResistFuego=? GROUP BY AislacionAcustica.Id, AislacionAcustica.Descripcion");
    aislacion.lee = {0, 1, 1, 3, 4};
    aislacion.mensaje = u("No existen Valores de Aislación Acústica disponibles!");
    aislacion.que = u("los valores de aislación acústica");
    aislacion.ayuda = Ayuda::Fija;
    aislacion.ayudaFija = parrafos(
        "El valor de aislación acústica mínimo indicado en la Norma IRAM 4044, para paredes dentro de una "
        "misma Unidad Funcional, es de 37dB (40dB ó 44dB, según el destino del local). En caso de paredes "
        "Divisorias de Unidades Funcionales, la aislación acústica mínima recomendada es de 44dB). ATENCION: "
        "Las paredes Divisorias de Unidades Funcionales deben llevar aislación acústica en su interior, de "
        "acuerdo a la aprobación vigente.",
        "Consulte a nuestro Departamento Técnico por soluciones con valores de aislamiento acústica no "
        "indicados en el asistente");
    c.preguntas.push_back(aislacion);
    return c;
}

Cadena revestimientos()
{
    Cadena c{Familia::Revestimientos, {}};
    Pregunta uso;
    uso.lista = QStringLiteral("cmbRevUsoGral");
    uso.sentencia = u("SELECT UsoRev.ID, UsoRev.Descripcion, UsoRev.Ayuda FROM UsoRev INNER JOIN RelacionRev ON "
                      "UsoRev.ID = RelacionRev.Id_Uso GROUP BY UsoRev.ID, UsoRev.Descripcion, UsoRev.Ayuda ");
    uso.mensaje = u("No existen usos generales disponibles!");
    uso.que = u("los usos generales de revestimiento");
    uso.ayuda = Ayuda::Item;
    c.preguntas.push_back(uso);

    Pregunta subUso;
    subUso.lista = QStringLiteral("cmbRevUsoEsp");
    subUso.sentencia =
        u("SELECT SubUsoRev.Id, SubUsoRev.Descripcion FROM SubUsoRev INNER JOIN RelacionRev ON SubUsoRev.Id = "
          "RelacionRev.Id_SubUsoRev Where RelacionRev.Id_Uso = ? Union SELECT SubUsoRev.Id, "
          "SubUsoRev.Descripcion FROM SubUsoRev INNER JOIN RelacionRev ON SubUsoRev.Id = "
          "RelacionRev.Id_SubUso2Rev Where RelacionRev.Id_Uso = ? and Id_SubUso2Rev <> 0");
    subUso.lee = {0, 0};
    subUso.mensaje = u("No existen usos específicos disponibles!");
    subUso.que = u("los usos específicos de revestimiento");
    subUso.ayuda = Ayuda::ItemSegundaSentencia;
    subUso.sentenciaAyuda = u("SELECT SubUsoRev.Id, SubUsoRev.Ayuda FROM SubUsoRev ");
    c.preguntas.push_back(subUso);

    Pregunta altura;
    altura.lista = QStringLiteral("cmbRevAltMax");
    altura.sentencia =
        u("SELECT AlturasRev.ID, AlturasRev.Descripcion, AlturasRev.Ayuda FROM RelacionRev INNER JOIN AlturasRev "
          "ON RelacionRev.ID_AltMaxRev = AlturasRev.ID WHERE RelacionRev.Id_Uso=? And (RelacionRev.Id_SubUsoRev=? "
          "Or (RelacionRev.Id_SubUso2Rev=? and RelacionRev.Id_SubUso2Rev<> 0)) GROUP BY AlturasRev.ID, "
          "AlturasRev.Descripcion, AlturasRev.Ayuda");
    altura.lee = {0, 1, 1};
    altura.mensaje = u("No existen alturas máximas disponibles!");
    altura.que = u("las alturas máximas de revestimiento");
    altura.ayuda = Ayuda::Item;
    c.preguntas.push_back(altura);

    Pregunta espesor;
    espesor.lista = QStringLiteral("cmbRevEspFin");
    espesor.sentencia =
        u("SELECT EspesoresRev.ID, EspesoresRev.Descripcion FROM RelacionRev INNER JOIN EspesoresRev ON "
          "RelacionRev.Id_EspesorRev = EspesoresRev.ID WHERE RelacionRev.Id_Uso=? And (RelacionRev.Id_SubUsoRev=? "
          "Or (RelacionRev.Id_SubUso2Rev=? and RelacionRev.Id_SubUso2Rev<> 0)) AND RelacionRev.ID_AltMaxRev=? "
          "GROUP BY EspesoresRev.ID, EspesoresRev.Descripcion;");
    espesor.lee = {0, 1, 1, 2};
    espesor.mensaje = u("No existen Espesores disponibles!");
    espesor.que = u("los espesores de revestimiento");
    espesor.ayuda = Ayuda::Fija;
    espesor.ayudaFija = u("Seleccione el espesor final del revestimiento a construir. ");
    c.preguntas.push_back(espesor);
    return c;
}

Cadena cielorrasos()
{
    Cadena c{Familia::Cielorrasos, {}};
    Pregunta uso;
    uso.lista = QStringLiteral("cmbCielUsoGral");
    uso.sentencia = u("SELECT UsoCiel.ID, UsoCiel.Descripcion, UsoCiel.Ayuda FROM UsoCiel INNER JOIN Estructuras "
                      "ON UsoCiel.ID = Estructuras.Id_Uso GROUP BY UsoCiel.ID, UsoCiel.Descripcion, UsoCiel.Ayuda");
    uso.mensaje = u("No existen usos generales disponibles!");
    uso.que = u("los usos generales de cielorraso");
    uso.ayuda = Ayuda::Item;
    c.preguntas.push_back(uso);

    Pregunta estructura;
    estructura.lista = QStringLiteral("cmbEstruc");
    estructura.sentencia = u("SELECT Estructuras.Id, Estructuras.Descripcion, Estructuras.Ayuda From Estructuras "
                             "Where Estructuras.Id_Uso=? GROUP BY Estructuras.Id, Estructuras.Descripcion, "
                             "Estructuras.Ayuda ");
    estructura.lee = {0};
    estructura.mensaje = u("No existen estructuras disponibles!");
    estructura.que = u("las estructuras de cielorraso");
    estructura.ayuda = Ayuda::Item;
    c.preguntas.push_back(estructura);
    return c;
}

} // namespace

const Cadena &cadena(Familia familia)
{
    static const Cadena cadenas[] = {paredes(), revestimientos(), cielorrasos()};
    return cadenas[static_cast<int>(familia)];
}

const std::vector<Familia> &familias()
{
    static const std::vector<Familia> todas = {Familia::Paredes, Familia::Revestimientos, Familia::Cielorrasos};
    return todas;
}

namespace {

// Un valor como se escribe en la clave de una lista: los números siempre con dígitos ASCII (una
// configuración con dígitos propios daría claves que ninguna sentencia lee como números), el
// separador decimal el de la configuración regional cuando es "," o ".", como se muestran las
// alturas; los textos tal cual.
QString textoClave(const Valor &v)
{
    if (esEntero(v))
        return QString::number(v.toLongLong());
    if (!esNumero(v))
        return textoValor(v);
    const double d = v.toDouble();
    const auto entero = enteroExacto(d);
    QString t = entero ? QString::number(*entero) : QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest);
    if (QLocale().decimalPoint() == u",")
        t.replace(u'.', u',');
    return t;
}

} // namespace

QVariant valorAltura(const QString &idSeleccionado)
{
    return valorParametro(QString(idSeleccionado).replace(QLatin1Char(','), QLatin1Char('.')));
}

QVariantList valoresSentencia(const Cadena &c, int posicion, const QStringList &idsSeleccionados)
{
    QVariantList valores;
    for (int origen : c.preguntas[static_cast<size_t>(posicion)].lee) {
        const QString id = idsSeleccionados.value(origen);
        valores << (c.preguntas[static_cast<size_t>(origen)].alturas ? valorAltura(id) : valorParametro(id));
    }
    return valores;
}

std::vector<Item> leerItems(const Conexion &cn, const Pregunta &p, const QVariantList &valores)
{
    std::vector<Item> items;
    Recordset rs;
    rs.abrir(cn, p.sentencia, valores);
    while (!rs.eof()) {
        Item item;
        if (p.alturas) {
            // La clave y el texto llevan la altura como la escribe la configuración regional; la
            // búsqueda la vuelve a leer de la clave.
            const Valor valor = rs.campo(QStringLiteral("AlturaMaxima"));
            const QString altura = textoValor(valor);
            const QString clave = textoClave(valor);
            // Una altura que no es un número no se puede comparar con las de los sistemas:
            // ofrecida, llevaría a listas que no coinciden con nada, o con todo.
            if (valorAltura(clave).typeId() == QMetaType::QString)
                throw ErrorCatalogo(0, esNulo(valor) ? QStringLiteral("una altura máxima de los sistemas está vacía")
                                                     : QStringLiteral("la altura máxima «%1» de un sistema no es un número")
                                                           .arg(altura));
            item.clave = QStringLiteral("C") + clave;
            item.texto = altura + QStringLiteral(" m");
        } else {
            item.clave = QStringLiteral("C") + textoClave(rs.campo(QStringLiteral("Id")));
            item.texto = textoValor(rs.campo(QStringLiteral("Descripcion")));
            if (p.ayuda == Ayuda::Item)
                item.ayuda = textoValor(rs.campo(QStringLiteral("Ayuda")));
        }
        items.push_back(item);
        rs.moveNext();
    }
    rs.cerrar();
    return items;
}

std::vector<std::pair<QString, QString>> leerAyudas(const Conexion &cn, const Pregunta &p)
{
    std::vector<std::pair<QString, QString>> ayudas;
    Recordset rs;
    rs.abrir(cn, p.sentenciaAyuda);
    while (!rs.eof()) {
        ayudas.emplace_back(QStringLiteral("C") + textoClave(rs.campo(QStringLiteral("Id"))),
                            textoValor(rs.campo(QStringLiteral("Ayuda"))));
        rs.moveNext();
    }
    rs.cerrar();
    return ayudas;
}

} // namespace tabicor::seleccion
