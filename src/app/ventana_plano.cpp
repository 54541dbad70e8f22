/*
 * Builds the plan window's controls and wires each button, list and view signal to its handler.
 * The open document, its current page and the scale are kept in members, while the plan record
 * itself lives in the work held by VentanaObra. Opening a plan compares its fingerprint with the
 * stored one: a match restores the saved scale, page and embedded copy, and anything else stores a
 * fresh record with no scale. Page, scale and embedded-copy changes are each written back through
 * fijarPlano on a copy of the record. refrescar redraws the strokes and enables controls according
 * to whether a document is open and the scale is valid; it also runs on every obraCambiada.
 */
#include "ventana_plano.h"

#include "caja_medida.h"
#include "calc/entrada_numerica.h"
#include "calc/medida.h"
#include "obra/calculo_obra.h"
#include "plano/error_plano.h"
#include "plano/partida_trazo.h"
#include "ventana_obra.h"
#include "vista_plano.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

namespace tabicor {

namespace {

// Settings key under which closeEvent saves the window geometry and the constructor restores it.
const char *const kClaveGeometria = "ventanaPlano/geometria";
// El dato de la opción de la lista de sistemas que deja elegir el sistema en el asistente.
const QVariant kDelAsistente = QVariant(QStringLiteral("asistente"));

} // namespace

// Qt::Window makes it a separate top-level window even when it has a parent.
VentanaPlano::VentanaPlano(VentanaObra &obra, QWidget *parent) : QWidget(parent, Qt::Window), m_obra(obra)
{
    setObjectName(QStringLiteral("VentanaPlano"));
    setWindowTitle(QStringLiteral("Plano - Obra - Asistente de selección TABICOR"));
    crearControles();
    // The default dialogs are assigned here, but both are public std::function members, so they
    // can be replaced after construction.
    elegirPlano = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir un plano"), QString(),
                                            QStringLiteral("Planos (*.pdf *.png *.jpg *.jpeg);;Todos los archivos (*)"));
    };
    preguntarQuitar = [this](const QString &texto) {
        return QMessageBox::question(this, QStringLiteral("Quitar el trazo"), texto,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    };
    // Any change in the work redraws the strokes and refills the system list.
    connect(&m_obra, &VentanaObra::obraCambiada, this, &VentanaPlano::refrescar);
    // Cabe en una pantalla de 1366 x 768 con su marco; recuerda dónde la dejó el usuario.
    resize(1100, 660);
    // Runs after resize so a saved geometry overrides the default size; with nothing saved the
    // byte array is empty, restoreGeometry fails and the 1100 x 660 size stays.
    restoreGeometry(QSettings().value(QLatin1String(kClaveGeometria)).toByteArray());
    // With no document open yet, this leaves the document and scale dependent controls disabled.
    refrescar();
}

VentanaPlano::~VentanaPlano() = default;

void VentanaPlano::crearControles()
{
    m_vista = new VistaPlano(this);
    // Buttons are not auto-default, so focusing one does not make it the default button that Enter
    // would press.
    const auto boton = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    // Every measurement box gets the same input rules with metres as the unit, and is read back
    // through medidaDe.
    const auto caja = [this](const char *nombre, const QString &accesible) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setAccessibleName(accesible);
        ponerReglasMedida(c, true, QStringLiteral("m"));
        return c;
    };
    cmdAbrir = boton("cmdAbrir", QStringLiteral("&Abrir plano..."));
    spnPagina = new QSpinBox(this);
    spnPagina->setObjectName(QStringLiteral("spnPagina"));
    // The box is 1-based and only shows 1 until abrirPlano sets the range to the document's page
    // count; m_pagina is 0-based.
    spnPagina->setRange(1, 1);
    spnPagina->setAccessibleName(QStringLiteral("Página del plano"));
    cmdVerTodo = boton("cmdVerTodo", QStringLiteral("&Ver todo"));
    cmdVerTodo->setToolTip(QStringLiteral("Rueda del mouse o + y -: acercar y alejar; flechas o arrastrar: desplazar"));

    txtDistancia = caja("txtDistancia", QStringLiteral("Distancia real entre los dos puntos, en metros"));
    cmdCalibrar = boton("cmdCalibrar", QStringLiteral("&Calibrar"));
    cmdCalibrar->setToolTip(QStringLiteral("Calibrar con dos puntos: marque en el plano los dos extremos de la distancia escrita"));
    cmdMedir = boton("cmdMedir", QStringLiteral("Co&mprobar cota"));
    cmdMedir->setToolTip(QStringLiteral("Marque otra medida conocida: se dice cuánto difiere de la distancia escrita"));
    cboEscala = new QComboBox(this);
    cboEscala->setObjectName(QStringLiteral("cboEscala"));
    cboEscala->setAccessibleName(QStringLiteral("Escala declarada del plano"));
    // The placeholder carries 0, which the activated handler ignores; every other item carries the
    // scale denominator.
    cboEscala->addItem(QStringLiteral("Elegir..."), 0);
    for (int n : {20, 25, 50, 75, 100, 200, 500})
        cboEscala->addItem(QStringLiteral("1:%1").arg(n), n);

    cboSistema = new QComboBox(this);
    cboSistema->setObjectName(QStringLiteral("cboSistema"));
    cboSistema->setAccessibleName(QStringLiteral("Sistema de lo que se traza"));
    cboSistema->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSistema->setMinimumContentsLength(18);
    txtAltura = caja("txtAltura", QStringLiteral("Altura de la pared trazada, en metros"));
    cmdPared = boton("cmdPared", QStringLiteral("&Pared"));
    cmdPared->setToolTip(QStringLiteral("Trazar una pared o un revestimiento: un clic por punto; doble clic o Enter termina; Retroceso quita el último"));
    cmdCielorraso = boton("cmdCielorraso", QStringLiteral("C&ielorraso"));
    cmdCielorraso->setToolTip(QStringLiteral("Trazar un cielorraso: un clic por esquina; volver a la primera, doble clic o Enter lo cierra"));

    cboTipoAbertura = new QComboBox(this);
    cboTipoAbertura->setObjectName(QStringLiteral("cboTipoAbertura"));
    // The enum is stored as int data and colocarAbertura casts it back to TipoAbertura.
    cboTipoAbertura->addItem(QStringLiteral("Puerta"), int(TipoAbertura::Puerta));
    cboTipoAbertura->addItem(QStringLiteral("Ventana"), int(TipoAbertura::Ventana));
    cboTipoAbertura->addItem(QStringLiteral("Otro vano"), int(TipoAbertura::Otro));
    txtAncho = caja("txtAncho", QStringLiteral("Ancho de la abertura, en metros"));
    txtAlto = caja("txtAlto", QStringLiteral("Alto de la abertura, en metros"));
    txtAntepecho = caja("txtAntepecho", QStringLiteral("Antepecho de la ventana, en metros"));
    cmdAbertura = boton("cmdAbertura", QStringLiteral("Colocar a&bertura"));
    cmdAbertura->setToolTip(QStringLiteral("Haga clic sobre una pared trazada donde va el centro de la abertura"));

    cmdNavegar = boton("cmdNavegar", QStringLiteral("Mover p&untos"));
    cmdNavegar->setToolTip(QStringLiteral("Arrastre un punto de un trazo; un clic sobre un trazo lo elige"));
    cmdQuitar = boton("cmdQuitar", QStringLiteral("&Quitar trazo"));
    chkGuardarPlano = new QCheckBox(QStringLiteral("Guardar el plano &junto con la obra"), this);
    chkGuardarPlano->setObjectName(QStringLiteral("chkGuardarPlano"));
    lblMensaje = new QLabel(this);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setWordWrap(true);
    lblMensaje->setMinimumHeight(40);
    lblMensaje->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblMensaje->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdCerrar = boton("cmdCerrar", QStringLiteral("Ce&rrar"));
    cmdCerrar->setToolTip(QStringLiteral("Cierra la ventana del plano (Esc); los trazos quedan en la obra"));

    // Cada grupo es un formulario compacto; dos botones que van juntos comparten una fila, para que
    // el panel quepa a lo alto en una pantalla de 768 puntos.
    const auto fila = [](QWidget *a, QWidget *b) {
        auto *h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    const auto forma = [this](const QString &titulo) {
        auto *grupo = new QGroupBox(titulo, this);
        auto *f = new QFormLayout(grupo);
        f->setContentsMargins(6, 2, 6, 2);
        f->setVerticalSpacing(3);
        return std::pair{grupo, f};
    };
    auto [grupoPlano, fPlano] = forma(QStringLiteral("Plano"));
    fPlano->addRow(fila(cmdAbrir, cmdVerTodo));
    fPlano->addRow(QStringLiteral("Pá&gina:"), spnPagina);
    auto [grupoEscala, fEscala] = forma(QStringLiteral("Escala"));
    fEscala->addRow(QStringLiteral("&Distancia real (m):"), txtDistancia);
    fEscala->addRow(fila(cmdCalibrar, cmdMedir));
    fEscala->addRow(QStringLiteral("&Escala declarada:"), cboEscala);
    auto [grupoTrazo, fTrazo] = forma(QStringLiteral("Trazar"));
    fTrazo->addRow(QStringLiteral("&Sistema:"), cboSistema);
    fTrazo->addRow(QStringLiteral("A&ltura (m):"), txtAltura);
    fTrazo->addRow(fila(cmdPared, cmdCielorraso));
    auto [grupoAbertura, fAbertura] = forma(QStringLiteral("Abertura"));
    fAbertura->addRow(QStringLiteral("&Tipo:"), cboTipoAbertura);
    fAbertura->addRow(QStringLiteral("A&ncho (m):"), txtAncho);
    fAbertura->addRow(QStringLiteral("Alt&o (m):"), txtAlto);
    fAbertura->addRow(QStringLiteral("Antepec&ho (m):"), txtAntepecho);
    fAbertura->addRow(cmdAbertura);

    auto *panel = new QVBoxLayout;
    panel->setSpacing(4);
    for (QGroupBox *g : {grupoPlano, grupoEscala, grupoTrazo, grupoAbertura})
        panel->addWidget(g);
    panel->addLayout(fila(cmdNavegar, cmdQuitar));
    panel->addWidget(chkGuardarPlano);
    panel->addWidget(lblMensaje, 1);
    panel->addWidget(cmdCerrar);
    auto *todo = new QHBoxLayout(this);
    todo->addLayout(panel);
    todo->addWidget(m_vista, 1);

    // Tab order runs down the panel and ends at the view.
    QWidget *orden[] = {cmdAbrir,   spnPagina,     cmdVerTodo,      txtDistancia, cmdCalibrar, cmdMedir,     cboEscala,
                        cboSistema, txtAltura,     cmdPared,        cmdCielorraso, cboTipoAbertura, txtAncho, txtAlto,
                        txtAntepecho, cmdAbertura, cmdNavegar,      cmdQuitar,    chkGuardarPlano, cmdCerrar, m_vista};
    // Chains each widget to the next: 21 widgets give 20 setTabOrder calls.
    for (size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

    connect(cmdAbrir, &QPushButton::clicked, this, [this] {
        // An empty path means the user cancelled, so nothing is opened.
        const QString ruta = elegirPlano();
        if (!ruta.isEmpty())
            abrirPlano(ruta);
    });
    // Converts the box's 1-based value to the 0-based page that cambiarPagina expects.
    connect(spnPagina, &QSpinBox::valueChanged, this, [this](int n) { cambiarPagina(n - 1); });
    connect(cmdVerTodo, &QPushButton::clicked, m_vista, &VistaPlano::verTodo);
    // Calibrating and checking a dimension use the same two-point mode; the Accion stored by
    // empezar tells dosPuntos which one to do.
    connect(cmdCalibrar, &QPushButton::clicked, this, [this] { empezar(int(VistaPlano::Modo::DosPuntos), Accion::Calibrar); });
    connect(cmdMedir, &QPushButton::clicked, this, [this] { empezar(int(VistaPlano::Modo::DosPuntos), Accion::Medir); });
    connect(cboEscala, &QComboBox::activated, this, [this](int i) {
        const int n = cboEscala->itemData(i).toInt();
        if (n <= 0)
            return;
        try {
            // With no document open, the vectorial flag is false; an ErrorPlano from the declared
            // scale is shown in red instead of changing the scale.
            fijarEscala(plano::escalaDeclarada(n, m_documento && m_documento->vectorial()));
        } catch (const plano::ErrorPlano &e) {
            decir(e.mensaje(), true);
        }
    });
    connect(cmdPared, &QPushButton::clicked, this, [this] { empezar(int(VistaPlano::Modo::Polilinea)); });
    connect(cmdCielorraso, &QPushButton::clicked, this, [this] { empezar(int(VistaPlano::Modo::Poligono)); });
    connect(cmdAbertura, &QPushButton::clicked, this, [this] { empezar(int(VistaPlano::Modo::Abertura)); });
    connect(cmdNavegar, &QPushButton::clicked, this, [this] { empezar(int(VistaPlano::Modo::Navegar)); });
    connect(cmdQuitar, &QPushButton::clicked, this, &VentanaPlano::quitarTrazo);
    // abrirPlano and guardarPlanoEnObra set the box under a QSignalBlocker, so only user clicks
    // reach this handler.
    connect(chkGuardarPlano, &QCheckBox::toggled, this, [this] { guardarPlanoEnObra(); });
    connect(cmdCerrar, &QPushButton::clicked, this, &QWidget::close);
    connect(m_vista, &VistaPlano::dosPuntos, this, &VentanaPlano::dosPuntos);
    connect(m_vista, &VistaPlano::trazoTerminado, this, &VentanaPlano::trazoTerminado);
    connect(m_vista, &VistaPlano::clicAbertura, this, &VentanaPlano::colocarAbertura);
    connect(m_vista, &VistaPlano::puntoMovido, this, &VentanaPlano::moverPunto);
    // Quitar is enabled only while the view reports a chosen stroke.
    connect(m_vista, &VistaPlano::trazoElegido, this, [this](std::optional<size_t> p) { cmdQuitar->setEnabled(p.has_value()); });
    cmdQuitar->setEnabled(false);
}

void VentanaPlano::decir(const QString &texto, bool error)
{
    // Errors are shown in dark red; an empty style sheet restores the normal colour.
    lblMensaje->setStyleSheet(error ? QStringLiteral("QLabel { color: #a00000; }") : QString());
    lblMensaje->setText(texto);
}

// The header describes this as returning no value when the box is empty or outside the rule.
std::optional<double> VentanaPlano::medidaDe(const QLineEdit *caja) const
{
    // An empty box gives no value without parsing; otherwise the text is parsed with the locale's
    // decimal separator and rounded before validation.
    if (caja->text().isEmpty())
        return std::nullopt;
    return medidaValida(redondearMedida(valorNumerico(caja->text(), separadorDecimal())));
}

void VentanaPlano::mostrar()
{
    show();
    raise();
    activateWindow();
    const std::optional<PlanoObra> &pl = m_obra.obra().plano;
    // Nothing to do if a document is already open here or the work has no plan.
    if (m_documento || !pl)
        return;
    // The file on disk is preferred over the embedded copy.
    if (QFileInfo::exists(pl->archivo)) {
        abrirPlano(pl->archivo);
        return;
    }
    // No file and no embedded copy: the partidas keep their measures, and only the strokes cannot
    // be shown or edited.
    if (pl->contenido.isEmpty()) {
        decir(QStringLiteral("El plano «%1» de la obra no está: las partidas se conservan con sus medidas. Ábralo de "
                             "nuevo para ver y cambiar sus trazos.")
                  .arg(pl->archivo),
              true);
        return;
    }
    // La copia que venía dentro de la obra, en un archivo temporal con su nombre.
    m_copia = std::make_unique<QTemporaryDir>();
    // Uses only the original file name, so the copy keeps its name and extension.
    QFile copia(m_copia->filePath(QFileInfo(pl->archivo).fileName()));
    // A short write counts as a failure just like an open error.
    if (!copia.open(QIODevice::WriteOnly) || copia.write(pl->contenido) != pl->contenido.size()) {
        decir(QStringLiteral("No se pudo dejar en un archivo temporal el plano guardado en la obra."), true);
        return;
    }
    copia.close();
    // abrirPlano sees the path inside m_copia and keeps the work's record naming the original
    // file.
    abrirPlano(copia.fileName()); // la obra sigue nombrando el archivo original
}

bool VentanaPlano::abrirPlano(const QString &ruta)
{
    // Opens into a local first, so a failure leaves m_documento and the work as they were.
    std::unique_ptr<plano::DocumentoPlano> doc;
    try {
        doc = plano::DocumentoPlano::abrir(ruta);
    } catch (const plano::ErrorPlano &e) {
        decir(e.mensaje(), true);
        return false;
    }
    m_documento = std::move(doc);
    const std::optional<PlanoObra> &anterior = m_obra.obra().plano;
    // The same plan is recognised by fingerprint, not by path.
    const bool mismo = anterior && anterior->huella == m_documento->huella();
    // El mismo archivo con otro contenido: el plano se corrigió después de medir.
    const bool cambiado = anterior && !mismo && QFileInfo(anterior->archivo) == QFileInfo(ruta);
    // Record for a plan not seen before: absolute path and fingerprint; scale and embedded content
    // are cleared further down.
    PlanoObra pl;
    pl.archivo = QFileInfo(ruta).absoluteFilePath();
    pl.huella = m_documento->huella();
    if (mismo) {
        // The whole previous record is kept: scale, page and embedded copy.
        pl = *anterior;
        // When opened from the temporary copy, the record keeps naming the original file;
        // otherwise it follows the path actually opened.
        pl.archivo = m_copia && ruta.startsWith(m_copia->path()) ? anterior->archivo : QFileInfo(ruta).absoluteFilePath();
    }
    // A saved page beyond the document is pulled in range: page 5 of a 3-page document becomes 2.
    pl.pagina = std::clamp(pl.pagina, 0, m_documento->paginas() - 1);
    // The saved scale is restored only for the same plan; otherwise the scale starts invalid.
    m_escala = mismo ? plano::Escala{pl.metrosPorUnidad, pl.denominador} : plano::Escala{};
    m_pagina = pl.pagina;
    {
        // Blocked so setting the range and value does not call cambiarPagina.
        const QSignalBlocker bloqueo(spnPagina);
        spnPagina->setRange(1, m_documento->paginas());
        spnPagina->setValue(m_pagina + 1);
    }
    {
        // Blocked so reflecting the stored state does not re-read the file through
        // guardarPlanoEnObra.
        const QSignalBlocker bloqueo(chkGuardarPlano);
        chkGuardarPlano->setChecked(!pl.contenido.isEmpty());
    }
    m_vista->fijarDocumento(m_documento.get(), m_pagina);
    // A new plan has no scale and no embedded copy yet, and is stored in the work right away.
    if (!mismo) {
        pl.metrosPorUnidad = 0;
        pl.denominador = 0;
        pl.contenido.clear();
        m_obra.fijarPlano(pl);
    }
    refrescar();
    // Messages in order of priority: restored scale, changed plan (shown as an error), or
    // instructions to set the scale.
    decir(m_escala.valida() ? QStringLiteral("Plano abierto con la escala guardada en la obra.")
          : cambiado        ? QStringLiteral("El plano cambió desde que se midió la obra: fije la escala de nuevo; las "
                                             "partidas y sus trazos se conservan.")
                            : QStringLiteral("Plano abierto. Fije la escala: escriba una distancia conocida y pulse "
                                             "«Calibrar», o elija la escala declarada de un PDF."),
          cambiado);
    return true;
}

void VentanaPlano::cambiarPagina(int pagina)
{
    // Ignores a call with no document, the page already shown, or an index outside the document.
    if (!m_documento || pagina == m_pagina || pagina < 0 || pagina >= m_documento->paginas())
        return;
    m_pagina = pagina;
    m_vista->fijarDocumento(m_documento.get(), pagina);
    // Works on a copy of the record and writes it back with the new page.
    if (std::optional<PlanoObra> pl = m_obra.obra().plano) {
        pl->pagina = pagina;
        m_obra.fijarPlano(*pl);
    }
}

void VentanaPlano::refrescar()
{
    m_vista->fijarTextoEscala(plano::textoEscala(m_escala, m_documento && m_documento->vectorial()));
    // Strokes are stored in metres; the current metres per unit is passed to place them on the
    // plan.
    m_vista->fijarTrazos(plano::trazosDeObra(m_obra.obra(), m_escala.metrosPorUnidad).trazos);
    llenarSistemas();
    // Drawing, openings and dimension checks need a valid scale.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdPared, cmdCielorraso, cmdAbertura, cmdMedir})
        w->setEnabled(m_escala.valida());
    // These controls only need an open document.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdCalibrar, cboEscala, cmdVerTodo, spnPagina, chkGuardarPlano})
        w->setEnabled(m_documento != nullptr);
}

void VentanaPlano::llenarSistemas()
{
    // Remembers the chosen data so the same choice is reselected after the list is rebuilt.
    const QVariant elegido = cboSistema->currentData();
    // Blocked so clearing and refilling emit no selection signals.
    const QSignalBlocker bloqueo(cboSistema);
    cboSistema->clear();
    const Obra &obra = m_obra.obra();
    // Un sistema por familia y tipo, con la primera partida que lo usa como modelo.
    std::vector<const Partida *> vistos;
    for (size_t i = 0; i < obra.partidas.size(); ++i) {
        const Partida &p = obra.partidas[i];
        // Partidas sharing family, ceiling type and system id give a single entry; the first one
        // found becomes the model.
        if (std::any_of(vistos.begin(), vistos.end(), [&](const Partida *v) {
                return v->familia == p.familia && v->tipoCielorraso == p.tipoCielorraso && v->idSistema == p.idSistema;
            }))
            continue;
        vistos.push_back(&p);
        std::optional<QString> titulo;
        // If the title cannot be read, the entry is still listed without it; trimmed drops the
        // trailing space.
        try {
            titulo = tituloSistema(m_obra.conexion(), p);
        } catch (const std::exception &) {
        }
        cboSistema->addItem(QStringLiteral("%1 %2 %3").arg(nombreFamilia(p), p.idSistema.toString(), titulo.value_or(QString())).trimmed(),
                            qulonglong(i));
    }
    // Always the last entry, so it is present even when the work has no partidas.
    cboSistema->addItem(QStringLiteral("Elegir en el asistente..."), kDelAsistente);
    const int i = elegido.isValid() ? cboSistema->findData(elegido) : -1;
    // A choice no longer listed falls back to the first entry, which is the assistant entry when
    // the work is empty.
    cboSistema->setCurrentIndex(std::max(0, i));
}

void VentanaPlano::fijarEscala(const plano::Escala &escala)
{
    // The previous metres per unit is needed to rescale existing strokes.
    const double antes = m_escala.metrosPorUnidad;
    m_escala = escala;
    // Persists the scale in the work's plan record, when there is one.
    if (std::optional<PlanoObra> pl = m_obra.obra().plano) {
        pl->metrosPorUnidad = escala.metrosPorUnidad;
        pl->denominador = escala.denominador;
        m_obra.fijarPlano(*pl);
    }
    // Los trazos siguen al plano: con la escala nueva cambian sus metros, y con ellos sus partidas.
    if (antes > 0 && antes != escala.metrosPorUnidad) {
        const double factor = escala.metrosPorUnidad / antes;
        for (size_t i = 0; i < m_obra.obra().partidas.size(); ++i) {
            // Each partida is copied from the work, and cambiar re-measures it before putting it
            // back; a failure is shown and leaves that partida unchanged.
            Partida p = m_obra.obra().partidas[i];
            if (p.trazo.empty())
                continue;
            for (QPointF &q : p.trazo)
                q *= factor;
            cambiar(i, p);
        }
    }
    refrescar();
    decir(QStringLiteral("Escala fijada: %1.").arg(plano::textoEscala(m_escala, m_documento && m_documento->vectorial())));
}

void VentanaPlano::guardarPlanoEnObra()
{
    std::optional<PlanoObra> pl = m_obra.obra().plano;
    // Nothing to store without a plan record and an open document.
    if (!pl || !m_documento)
        return;
    // Cleared first, so unchecking removes the embedded copy.
    pl->contenido.clear();
    if (chkGuardarPlano->isChecked()) {
        QFile f(m_documento->ruta());
        // The document's own path is read, which may be the temporary copy; an oversized or
        // unreadable file is refused.
        if (f.size() > kBytesMaximosPlanoGuardado || !f.open(QIODevice::ReadOnly)) {
            decir(QStringLiteral("El plano pesa más de %1 MB o no se puede leer: la obra lo nombra, sin guardarlo dentro.")
                      .arg(kBytesMaximosPlanoGuardado / (1024 * 1024)),
                  true);
            // Unchecked without re-entering this handler; the work's record is left unchanged.
            const QSignalBlocker bloqueo(chkGuardarPlano);
            chkGuardarPlano->setChecked(false);
            return;
        }
        pl->contenido = f.readAll();
    }
    m_obra.fijarPlano(*pl);
}

void VentanaPlano::closeEvent(QCloseEvent *e)
{
    // Saved here and restored by the constructor.
    QSettings().setValue(QLatin1String(kClaveGeometria), saveGeometry());
    QWidget::closeEvent(e);
}

void VentanaPlano::keyPressEvent(QKeyEvent *e)
{
    // Escape without modifiers closes the window; every other key goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace tabicor
