// La ventana: sus controles, su arranque y su cierre, y los mensajes al usuario.
#include "frmTabicor.h"

#include "aplicacion.h"
#include "crear.h"
#include "encuadre.h"
#include "recuerdos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <new>

namespace tabicor {

using namespace crear;

bool esVisible(const QWidget *w)
{
    return w && !w->isHidden();
}

bool estaHabilitado(const QWidget *w)
{
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

QString tag(const QObject *o)
{
    return o->property("Tag").toString();
}

void setTag(QObject *o, const QString &valor)
{
    o->setProperty("Tag", valor);
}

frmTabicor::frmTabicor(const QString &carpetaPrograma, QWidget *parent)
    : QWidget(parent),
      m_carpetaPrograma(carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaPrograma)
{
    setObjectName(QStringLiteral("frmTabicor"));
    setWindowTitle(QStringLiteral("Asistente de selección TABICOR"));
    setFixedSize(7290 / 15, 4275 / 15);
    volverAlLugar(*this);
    crearControles();
    conectarEventos();
    // La ventana ve cada tecla antes que el control que tiene el foco.
    qApp->installEventFilter(this);
}

frmTabicor::~frmTabicor()
{
    qApp->removeEventFilter(this);
    Form_Unload();
}

void frmTabicor::crearControles()
{
    crearPaginaInicio();
    crearPaginasPreguntas();
    crearPaginaResultado();
    crearPaginaCalculo();

    // La línea va debajo de la caja de ayuda (que termina en 3675), no sobre su última línea.
    Frame2 = control<QFrame>(this, "Frame2", tw(120, 3690, 7095, 90));
    Frame2->setFrameShape(QFrame::HLine);
    Frame2->setFrameShadow(QFrame::Sunken);

    txtAyuda = control<QPlainTextEdit>(this, "txtAyuda", tw(240, 2880, 6855, 795));
    txtAyuda->setReadOnly(true);
    txtAyuda->setFocusPolicy(Qt::NoFocus);
    txtAyuda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAyuda->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 248, 217); color: black; }"));
    // Tan alta como un número entero de líneas, con el mismo borde abajo: la última línea a la
    // vista se ve entera y la que sigue no asoma cortada (se llega a ella desplazando).
    txtAyuda->ensurePolished();
    txtAyuda->document()->setDocumentMargin(2);
    {
        const int interno = 2 * txtAyuda->frameWidth() + 2 * 2;
        const int renglon = QFontMetrics(txtAyuda->font()).lineSpacing();
        const int lineas = qMax(1, (txtAyuda->height() - interno) / renglon);
        QRect g = txtAyuda->geometry();
        g.setTop(g.bottom() + 1 - (interno + lineas * renglon));
        txtAyuda->setGeometry(g);
    }
    txtAyuda->hide();

    cmdCancelar = boton(this, "cmdCancelar", QStringLiteral("Cancelar"), tw(120, 3840, 1215, 330));
    cmdAnterior = boton(this, "cmdAnterior", QStringLiteral("< A&nterior"), tw(4785, 3840, 1215, 330));
    cmdSiguiente = boton(this, "cmdSiguiente", QStringLiteral("Sigui&ente >"), tw(6000, 3840, 1215, 330));
    cmdAnterior->setEnabled(false);
    cmdSiguiente->setDefault(true);

    // El aviso de impresión, sobre la página de cálculo.
    frmImprimiendo = control<QFrame>(this, "frmImprimiendo", tw(120, 600, 7095, 3015));
    frmImprimiendo->setFrameShape(QFrame::Box);
    frmImprimiendo->setAutoFillBackground(true);
    lblImprimiendo = etiqueta(frmImprimiendo, "lblImprimiendo",
                              QStringLiteral("Generando Impresión Espere por favor..."), tw(240, 960, 6495, 1215));
    lblImprimiendo->setAlignment(Qt::AlignCenter);
    lblImprimiendo->setWordWrap(true);
    QFont grande = lblImprimiendo->font();
    grande.setPointSize(24);
    grande.setBold(true);
    lblImprimiendo->setFont(grande);
    lblImprimiendo->setStyleSheet(QStringLiteral("color: red;"));
    frmImprimiendo->hide();

    // La fila de abajo, de derecha a izquierda: los botones de la ventana, los que acompañan a
    // "I&mprimir >" en la página del cálculo y el de la obra, que se abre desde cualquier página.
    cmdVistaPrevia = boton(this, "cmdVistaPrevia", QStringLiteral("&Vista previa..."), tw(2235, 3840, 1215, 330));
    cmdImprimirEn = boton(this, "cmdImprimirEn", QStringLiteral("&Imprimir en..."), tw(3450, 3840, 1215, 330));
    cmdVistaPrevia->setToolTip(QStringLiteral("Muestra las páginas de los documentos marcados antes de imprimirlas"));
    cmdImprimirEn->setToolTip(QStringLiteral("Imprime los documentos marcados en la impresora o el archivo PDF que elija"));
    cmdObra = boton(this, "cmdObra", QStringLiteral("O&bra..."), tw(1395, 3840, 780, 330));
    cmdObra->setEnabled(false); // hasta que el catálogo se abre
    cmdObra->setAccessibleName(QStringLiteral("Ventana de la obra"));
    cmdObra->setToolTip(QStringLiteral("Muestra la obra abierta: sus partidas y los materiales de todas juntas"));
    mostrarBotonesImpresion();

    // El orden de Tab, el único: los controles de las páginas en el orden de las cadenas y de la
    // página del cálculo, después la fila de abajo de derecha a izquierda.
    QWidget *orden[] = {optOpción[0], optOpción[1], optOpción[2],
                        cmbUso, cmbSubUso, cmbAltMaxima, cmbEspesor, cmbResistFuego, cmbAislacion,
                        cmbRevUsoGral, cmbRevUsoEsp, cmbRevAltMax, cmbRevEspFin,
                        cmbCielUsoGral, cmbEstruc,
                        cmdComparar, cmdAnteriorReg, cmdSiguienteReg,
                        txtM2, txtLongitud, cmdCalcular, cmdAgregarObra, cmdAberturas, grdVisible,
                        chkCaratula, chkTipologia, chkCalculo,
                        cmdSiguiente, cmdAnterior, cmdImprimirEn, cmdVistaPrevia, cmdObra, cmdCancelar};
    for (size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

    prepararCopiaTabla();
    nombrarParaLectores();
}

void frmTabicor::crearPaginaInicio()
{
    frmSeleccion1 = control<QWidget>(this, "frmSeleccion1", tw(120, 120, 7215, 3495));
    Image1 = control<Imagen>(frmSeleccion1, "Image1", tw(0, 45, 7065, 2565));
    Image1->setRecurso(QStringLiteral(":/imagenes/inicio.svg"));
    const char *nombres[] = {"optOpción(0)", "optOpción(1)", "optOpción(2)"};
    const char *imagenes[] = {"opcion_paredes", "opcion_cielorrasos", "opcion_revestimientos"};
    const QString textos[] = {QStringLiteral("Paredes"), QStringLiteral("Cielorrasos"),
                              QStringLiteral("Revestimientos")};
    auto *grupo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // El dibujo (153 x 40, con su fondo blanco) se muestra un poco más chico, para que quepa
        // dentro del borde de 2 px del botón elegido: del tamaño del botón, tapaba su borde de abajo.
        auto *opt = control<QPushButton>(frmSeleccion1, nombres[i], tw(2370 * i, 2670, 2325, 630));
        opt->setCheckable(true);
        opt->setAutoDefault(false);
        opt->setIcon(QIcon(QStringLiteral(":/imagenes/%1.bmp").arg(QString::fromLatin1(imagenes[i]))));
        opt->setIconSize(QSize(145, 38));
        opt->setAccessibleName(textos[i]);
        opt->setToolTip(textos[i]);
        // Un botón de opción gráfico: la familia elegida debe verse a simple vista.
        opt->setStyleSheet(QStringLiteral(
            "QPushButton { border: 1px solid #a0a0a0; border-radius: 3px; background: #f6f6f6; }"
            "QPushButton:checked { border: 2px solid #1f5fa8; background: #dbe7f7; }"
            "QPushButton:focus { outline: 1px dotted black; }"));
        grupo->addButton(opt, i);
        optOpción[static_cast<size_t>(i)] = opt;
    }
    optOpción[0]->setChecked(true);
}

void frmTabicor::crearPaginasPreguntas()
{
    struct Fila {
        const char *etiqueta;
        const char *lista;
        int top;
        ListaPregunta **destino;
    };
    auto crearPagina = [this](const char *nombre, const char *imagen, const char *recurso,
                              Imagen **img, std::initializer_list<Fila> filas) {
        QWidget *p = pagina(this, nombre, tw(120, 0, 7215, 3615));
        *img = control<Imagen>(p, imagen, tw(0, 45, 7185, 660));
        (*img)->setRecurso(QString::fromLatin1(recurso));
        int n = 0;
        for (const Fila &f : filas) {
            auto *l = etiqueta(p, QByteArray("lblPregunta").append(f.lista).constData(),
                               QString::fromUtf8(f.etiqueta), tw(120, f.top, 1935, 315));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            *f.destino = control<ListaPregunta>(p, f.lista, tw(2160, f.top, 4815, 330));
            l->setBuddy(*f.destino);
            ++n;
        }
        return p;
    };
    frmParedes = crearPagina("frmParedes", "Image4", ":/imagenes/cabecera_paredes.svg", &Image4,
                             {{"1 - Tipo de pared", "cmbUso", 720, &cmbUso},
                              {"2 - Uso Específico", "cmbSubUso", 1080, &cmbSubUso},
                              {"3 - Altura máxima", "cmbAltMaxima", 1440, &cmbAltMaxima},
                              {"4 - Espesor Final", "cmbEspesor", 1800, &cmbEspesor},
                              {"5 - Resistencia al fuego", "cmbResistFuego", 2160, &cmbResistFuego},
                              {"6 - Aislación acústica", "cmbAislacion", 2520, &cmbAislacion}});
    frmRevestimientos = crearPagina("frmRevestimientos", "Image3", ":/imagenes/cabecera_revestimientos.svg",
                                    &Image3,
                                    {{"1 - Uso General", "cmbRevUsoGral", 1080, &cmbRevUsoGral},
                                     {"2 - Uso Específico", "cmbRevUsoEsp", 1440, &cmbRevUsoEsp},
                                     {"3 - Altura máxima", "cmbRevAltMax", 1800, &cmbRevAltMax},
                                     {"4 - Espesor Final", "cmbRevEspFin", 2160, &cmbRevEspFin}});
    frmCielorraso = crearPagina("frmCielorraso", "Image2", ":/imagenes/cabecera_cielorrasos.svg", &Image2,
                                {{"1 - Uso General", "cmbCielUsoGral", 1080, &cmbCielUsoGral},
                                 {"2 - Estructura", "cmbEstruc", 1440, &cmbEstruc}});
}

void frmTabicor::crearPaginaResultado()
{
    frmResultado = pagina(this, "frmResultado", tw(120, 120, 7335, 3495));
    // El marco empieza arriba de su página, para que su borde superior no se vea.
    frmFinalPared = control<QFrame>(frmResultado, "frmFinalPared", tw(0, -120, 7095, 3660));
    frmFinalPared->setFrameShape(QFrame::Box);
    frmFinalPared->setFrameShadow(QFrame::Sunken);
    frmSalidaPared = control<QWidget>(frmFinalPared, "frmSalidaPared", tw(45, 120, 7005, 3105));

    imgPared = control<Imagen>(frmSalidaPared, "imgPared", tw(60, 1350, 6885, 1410));
    imgPared->setMantenerProporcion(true);

    // Los títulos en una fila arriba y los valores justo debajo. Los cinco títulos no caben uno
    // al lado del otro en una línea cada uno con esta fuente: cada título y cada valor tiene lugar
    // para dos líneas; los títulos se apoyan en los valores y los valores largos se cortan.
    struct Columna {
        const char *titulo;
        const char *valor;
        QString texto;
        int x, ancho;
        QLabel **lblTitulo, **lblValor;
    };
    const Columna columnas[] = {
        {"Label18", "lblA", QStringLiteral("A - Estructura"), 60, 1365, &Label18, &lblA},
        {"Label20", "lblB", QStringLiteral("B - Espesor placa:"), 1470, 1440, &Label20, &lblB},
        {"Label22", "lblC", QStringLiteral("C - Espesor final:"), 2970, 1380, &Label22, &lblC},
        {"Label24", "lblD", QStringLiteral("D- Separación estructura:"), 4410, 1260, &Label24, &lblD},
        {"Label19", "lblTP", QStringLiteral("Tipo de placa: "), 5730, 1260, &Label19, &lblTP},
    };
    for (const Columna &c : columnas) {
        *c.lblTitulo = etiqueta(frmSalidaPared, c.titulo, c.texto, tw(c.x, 60, c.ancho, 420));
        QFont f = (*c.lblTitulo)->font();
        f.setBold(true);
        (*c.lblTitulo)->setFont(f);
        (*c.lblTitulo)->setWordWrap(true);
        (*c.lblTitulo)->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        *c.lblValor = etiqueta(frmSalidaPared, c.valor, QString(), tw(c.x, 480, c.ancho, 420));
        (*c.lblValor)->setWordWrap(true);
        (*c.lblValor)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Label21 = etiqueta(frmSalidaPared, "Label21", QStringLiteral("Aislación:"), tw(120, 2790, 900, 255));
    QFont negrita = Label21->font();
    negrita.setBold(true);
    Label21->setFont(negrita);
    lblAis = etiqueta(frmSalidaPared, "lblAis", QString(), tw(1050, 2790, 5850, 255));

    lblHoja = etiqueta(frmSalidaPared, "lblHoja", QStringLiteral("5"), tw(60, 915, 690, 435));
    QFont hoja = lblHoja->font();
    hoja.setPointSize(18);
    hoja.setBold(true);
    lblHoja->setFont(hoja);
    lblHoja->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    lblHoja->setAlignment(Qt::AlignCenter);
    // El título del sistema junto a su número, arriba del dibujo: el número solo no dice qué sistema es.
    lblTitulo = etiqueta(frmSalidaPared, "lblTitulo", QString(), tw(780, 915, 6165, 435));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    lblTitulo->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cmdAnteriorReg = boton(frmFinalPared, "cmdAnteriorReg", QStringLiteral("< A&nterior"), tw(2295, 3270, 1215, 330));
    cmdSiguienteReg = boton(frmFinalPared, "cmdSiguienteReg", QStringLiteral("Sigui&ente >"), tw(3540, 3270, 1215, 330));
    cmdAnteriorReg->setEnabled(false);
    cmdSiguienteReg->setEnabled(false);
    cmdComparar = boton(frmFinalPared, "cmdComparar", QStringLiteral("Compa&rar sistemas..."), tw(90, 3270, 2160, 330));
    // Lugar para seis cifras a cada lado de la "/": un catálogo puede tener diez mil sistemas.
    lblActual = etiqueta(frmFinalPared, "lblActual", QStringLiteral("0"), tw(4800, 3330, 690, 255));
    lblActual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = etiqueta(frmFinalPared, "Label1", QStringLiteral("/"), tw(5490, 3330, 150, 255));
    Label1->setAlignment(Qt::AlignCenter);
    lblTotal = etiqueta(frmFinalPared, "lblTotal", QStringLiteral("1"), tw(5640, 3330, 690, 255));
    lblTotal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void frmTabicor::conectarEventos()
{
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] { cmdSiguiente_Click(); });
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { cmdAnterior_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    conectarSeleccion();
    conectarResultados();
    conectarCalculo();
    conectarImpresion();
    conectarVistaPrevia();
    conectarLongitud();
    conectarObra();
    conectarAberturas();
    conectarComparacion();
}

bool frmTabicor::Form_Load()
{
    txtAyuda->raise();
    frmSeleccion1->setEnabled(false);
    cmdSiguiente->setEnabled(false);
    cnBaseCreada = true;
    try {
        cnBase.abrirCatalogo(m_carpetaPrograma);
    } catch (const ErrorCatalogo &e) {
        msgBox(QStringLiteral("Ha ocurrido un error crítico al intentar abrir la información del sistema\r\n"
                              "Error : %1\r\n"
                              "Descripcion : %2")
                   .arg(e.codigo())
                   .arg(e.descripcion()));
        return false;
    }
    frmSeleccion1->setEnabled(true);
    cmdSiguiente->setEnabled(true);
    cmdObra->setEnabled(true);
    return true;
}

void frmTabicor::Form_Unload()
{
    if (m_descargado)
        return;
    m_descargado = true;
    if (cnBaseCreada) {
        if (cnBase.abierta()) {
            cnBase.cerrar();
            m_registroDescarga << QStringLiteral("cnBase cerrada");
        }
        cnBaseCreada = false;
        m_registroDescarga << QStringLiteral("cnBase liberada");
    }
    auto liberar = [this](std::unique_ptr<Recordset> &rs, const QString &nombre) {
        if (!rs)
            return;
        if (rs->abierto()) {
            rs->cerrar();
            m_registroDescarga << nombre + QStringLiteral(" cerrado");
        }
        rs.reset();
        m_registroDescarga << nombre + QStringLiteral(" liberado");
    };
    liberar(rsResultado, QStringLiteral("rsResultado"));
    liberar(rsCalculo, QStringLiteral("rsCalculo"));
}

void frmTabicor::closeEvent(QCloseEvent *e)
{
    if (!cerrarObra()) {
        e->ignore();
        return;
    }
    recordarLugar(*this);
    Form_Unload();
    e->accept();
}

void frmTabicor::cmdCancelar_Click()
{
    close();
}

void frmTabicor::msgBox(const QString &texto, Icono icono, const QString &titulo)
{
    QMessageBox caja(this);
    caja.setWindowTitle(titulo.isEmpty() ? tituloAplicacion() : titulo);
    caja.setText(texto);
    switch (icono) {
    case Icono::Critico:
        caja.setIcon(QMessageBox::Critical);
        break;
    case Icono::Advertencia:
        caja.setIcon(QMessageBox::Warning);
        break;
    case Icono::Informacion:
        caja.setIcon(QMessageBox::Information);
        break;
    case Icono::Ninguno:
        caja.setIcon(QMessageBox::NoIcon);
        break;
    }
    caja.setStandardButtons(QMessageBox::Ok);
    caja.exec();
}

bool frmTabicor::leerCatalogo(const QString &que, const std::function<void()> &paso)
{
    QString detalle;
    try {
        paso();
        return true;
    } catch (const ErrorCatalogo &e) {
        detalle = e.textoParaUsuario();
    } catch (const std::bad_alloc &) {
        detalle = textoDesmedido();
    } catch (const std::exception &e) {
        detalle = QString::fromLocal8Bit(e.what());
    }
    msgBox(QStringLiteral("No se pudo leer %1 del catálogo.\r\n"
                          "El catálogo respondió: %2\r\n"
                          "Puede elegir otra opción o volver atrás.")
               .arg(que, detalle),
           Icono::Advertencia, QStringLiteral("Error al leer el catálogo"));
    return false;
}

} // namespace tabicor

namespace tabicor {

void prepararAplicacion()
{
    cargarTraduccionesQt();
    encuadrarVentanas();
    // Una gemela métrica de la fuente de diálogo para la que se dibujó la ventana: los textos caben.
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPointSizeF(8.25);
    QApplication::setFont(fuente);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono.svg")));
}

} // namespace tabicor
