// La ventana: sus controles, su arranque y su cierre, y los mensajes al usuario.
#include "frmTabicor.h"

#include "aplicacion.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <new>

namespace tabicor {

namespace {

// Posiciones y tamaños en twips; 15 twips son un píxel a 96 puntos por pulgada.
QRect tw(int x, int y, int w, int h)
{
    return QRect(x / 15, y / 15, w / 15, h / 15);
}

template <class T>
T *crear(QWidget *padre, const char *nombre, const QRect &geometria)
{
    auto *w = new T(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    w->setGeometry(geometria);
    return w;
}

QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, const QRect &geo)
{
    auto *l = crear<QLabel>(padre, nombre, geo);
    l->setText(texto);
    return l;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, const QRect &geo)
{
    auto *b = crear<QPushButton>(padre, nombre, geo);
    b->setText(texto);
    b->setAutoDefault(false);
    return b;
}

QWidget *pagina(QWidget *padre, const char *nombre, const QRect &geo)
{
    auto *p = crear<QWidget>(padre, nombre, geo);
    p->hide();
    p->setEnabled(false);
    return p;
}

} // namespace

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
    Frame2 = crear<QFrame>(this, "Frame2", tw(120, 3690, 7095, 90));
    Frame2->setFrameShape(QFrame::HLine);
    Frame2->setFrameShadow(QFrame::Sunken);

    txtAyuda = crear<QPlainTextEdit>(this, "txtAyuda", tw(240, 2880, 6855, 795));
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
    frmImprimiendo = crear<QFrame>(this, "frmImprimiendo", tw(120, 600, 7095, 3015));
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

    // El orden de Tab: los controles de las páginas en el orden de las cadenas, después los tres botones.
    QWidget *orden[] = {optOpción[0], optOpción[1], optOpción[2],
                        cmbUso, cmbSubUso, cmbAltMaxima, cmbEspesor, cmbResistFuego, cmbAislacion,
                        cmbRevUsoGral, cmbRevUsoEsp, cmbRevAltMax, cmbRevEspFin,
                        cmbCielUsoGral, cmbEstruc,
                        cmdAnteriorReg, cmdSiguienteReg,
                        txtM2, cmdCalcular, grdVisible, chkCaratula, chkTipologia, chkCalculo,
                        cmdSiguiente, cmdAnterior, cmdCancelar};
    for (size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

    crearControlesImpresion();
    prepararCopiaTabla();
    nombrarParaLectores();
}

void frmTabicor::crearPaginaInicio()
{
    frmSeleccion1 = crear<QWidget>(this, "frmSeleccion1", tw(120, 120, 7215, 3495));
    Image1 = crear<Imagen>(frmSeleccion1, "Image1", tw(0, 45, 7065, 2565));
    Image1->setRecurso(QStringLiteral(":/imagenes/inicio.svg"));
    const char *nombres[] = {"optOpción(0)", "optOpción(1)", "optOpción(2)"};
    const char *imagenes[] = {"opcion_paredes", "opcion_cielorrasos", "opcion_revestimientos"};
    const QString textos[] = {QStringLiteral("Paredes"), QStringLiteral("Cielorrasos"),
                              QStringLiteral("Revestimientos")};
    auto *grupo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // El dibujo (153 x 40, con su fondo blanco) se muestra un poco más chico, para que quepa
        // dentro del borde de 2 px del botón elegido: del tamaño del botón, tapaba su borde de abajo.
        auto *opt = crear<QPushButton>(frmSeleccion1, nombres[i], tw(2370 * i, 2670, 2325, 630));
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
        *img = crear<Imagen>(p, imagen, tw(0, 45, 7185, 660));
        (*img)->setRecurso(QString::fromLatin1(recurso));
        int n = 0;
        for (const Fila &f : filas) {
            auto *l = etiqueta(p, QByteArray("lblPregunta").append(f.lista).constData(),
                               QString::fromUtf8(f.etiqueta), tw(120, f.top, 1935, 315));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            *f.destino = crear<ListaPregunta>(p, f.lista, tw(2160, f.top, 4815, 330));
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
    frmFinalPared = crear<QFrame>(frmResultado, "frmFinalPared", tw(0, -120, 7095, 3660));
    frmFinalPared->setFrameShape(QFrame::Box);
    frmFinalPared->setFrameShadow(QFrame::Sunken);
    frmSalidaPared = crear<QWidget>(frmFinalPared, "frmSalidaPared", tw(45, 120, 7005, 3105));

    imgPared = crear<Imagen>(frmSalidaPared, "imgPared", tw(60, 1350, 6885, 1410));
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
    // Lugar para seis cifras a cada lado de la "/": un catálogo puede tener diez mil sistemas.
    lblActual = etiqueta(frmFinalPared, "lblActual", QStringLiteral("0"), tw(4800, 3330, 690, 255));
    lblActual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = etiqueta(frmFinalPared, "Label1", QStringLiteral("/"), tw(5490, 3330, 150, 255));
    Label1->setAlignment(Qt::AlignCenter);
    lblTotal = etiqueta(frmFinalPared, "lblTotal", QStringLiteral("1"), tw(5640, 3330, 690, 255));
    lblTotal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void frmTabicor::crearPaginaCalculo()
{
    frmCalculo = pagina(this, "frmCalculo", tw(120, 0, 7215, 3615));
    Image5 = crear<Imagen>(frmCalculo, "Image5", tw(0, 120, 7110, 495));
    Image5->setRecurso(QStringLiteral(":/imagenes/cabecera_calculo.svg"));

    Frame1 = crear<QWidget>(frmCalculo, "Frame1", tw(0, 600, 7095, 2415));
    Frame1->setWindowTitle(QStringLiteral("Calculo de materiales"));
    Image6 = crear<Imagen>(Frame1, "Image6", tw(0, 120, 7065, 2295));
    Image6->setRecurso(QStringLiteral(":/imagenes/fondo_calculo.svg"));
    Label2 = etiqueta(Frame1, "Label2", QStringLiteral("Superficie a construir:"), tw(120, 240, 1995, 255));
    QFont negrita = Label2->font();
    negrita.setBold(true);
    Label2->setFont(negrita);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtM2 = crear<QLineEdit>(Frame1, "txtM2", tw(2160, 210, 735, 315));
    txtM2->setText(QStringLiteral("000.00"));
    txtM2->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 248, 217); color: black; }"));
    txtM2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label11 = etiqueta(Frame1, "Label11", QStringLiteral("m2"), tw(2940, 240, 255, 255));
    cmdCalcular = boton(Frame1, "cmdCalcular", QStringLiteral(">"), tw(3195, 210, 255, 255));
    Label2->setBuddy(txtM2);

    lblSistemaCalculo = etiqueta(Frame1, "lblSistemaCalculo", QString(), tw(120, 570, 6840, 255));
    QFont sistema = lblSistemaCalculo->font();
    sistema.setBold(true);
    lblSistemaCalculo->setFont(sistema);
    lblSistemaCalculo->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    grdVisible = crear<QTableWidget>(Frame1, "grdVisible", tw(75, 840, 6885, 1425));
    grdVisible->horizontalHeader()->hide();
    grdVisible->verticalHeader()->hide();
    grdVisible->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVisible->setSelectionMode(QAbstractItemView::NoSelection);
    grdVisible->setWordWrap(true);
    grdVisible->hide();

    Frame3 = crear<QGroupBox>(frmCalculo, "Frame3", tw(0, 3000, 7095, 615));
    Frame3->setTitle(QStringLiteral("Opciones de Impresion"));
    chkCaratula = crear<QCheckBox>(Frame3, "chkCaratula", tw(120, 270, 1710, 255));
    chkCaratula->setText(QStringLiteral("Imprimir Carátula"));
    chkTipologia = crear<QCheckBox>(Frame3, "chkTipologia", tw(1860, 270, 2595, 255));
    chkTipologia->setText(QStringLiteral("Imprimir Especificación Técnica"));
    chkCalculo = crear<QCheckBox>(Frame3, "chkCalculo", tw(4500, 270, 2535, 255));
    chkCalculo->setText(QStringLiteral("Imprimir Resultados del Calculo"));
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo})
        c->setChecked(true);
    // Las tres opciones se reparten el ancho del marco según el largo de su texto: ninguna se corta.
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo})
        c->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    const int ancho = Frame3->width() - 2 * (90 / 15);
    int total = 0;
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo})
        total += c->sizeHint().width();
    const int hueco = qMax(0, (ancho - total) / 2);
    int x = 90 / 15;
    for (QCheckBox *c : {chkCaratula, chkTipologia, chkCalculo}) {
        c->setGeometry(x, 270 / 15, c->sizeHint().width(), 255 / 15);
        x += c->sizeHint().width() + hueco;
    }
    chkCalculo->setEnabled(false);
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
    conectarLongitud();
    conectarObra();
    conectarAberturas();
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
    // Una gemela métrica de la fuente de diálogo para la que se dibujó la ventana: los textos caben.
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPointSizeF(8.25);
    QApplication::setFont(fuente);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/imagenes/icono.svg")));
}

} // namespace tabicor
