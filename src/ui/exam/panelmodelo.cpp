/*
 * A group box that lists the exam models read from the folder's models file and shows the chosen
 * model's rules in spin boxes, a scale combo and check boxes. Cargar fills lista_ and the combo
 * index for index, and every lookup checks the index against lista_ first. Actual merges the
 * chosen list entry with what the controls show now. GuardarElegido, GuardarComoModelo and
 * EliminarModelo build on Actual and report failures through Motivo. Elegido is emitted when the
 * user picks a model and after a deletion.
 */
#include "panelmodelo.h"

#include "catalogo.h"
#include "dialogos.h"
#include "errores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

PanelModelo::PanelModelo(Dialogos &dialogos, const QString &carpeta,
                         std::function<ConfigExamen()> configuracion, QWidget *padre)
    : QGroupBox(CargarTexto(TextoReglasModelo), padre), dialogos_(dialogos), carpeta_(carpeta),
      configuracion_(std::move(configuracion))
{
    setObjectName(QStringLiteral("FrmeModelo"));
    modelos_ = new QComboBox;
    modelos_->setObjectName(QStringLiteral("CboModelo"));
    guardar_ = new QPushButton(CargarTexto(TextoGuardarModelo));
    guardar_->setObjectName(QStringLiteral("CmdGuaMod"));
    eliminar_ = new QPushButton(CargarTexto(TextoEliminarModelo));
    eliminar_->setObjectName(QStringLiteral("CmdEliMod"));
    // With auto-default off, focusing one of these buttons does not make it the button that Enter
    // presses.
    for (QPushButton *b : {guardar_, eliminar_})
        b->setAutoDefault(false);

    reservas_ = new QSpinBox;
    reservas_->setObjectName(QStringLiteral("SpnReservas"));
    reservas_->setRange(0, MaxReservas);
    escala_ = new QComboBox;
    escala_->setObjectName(QStringLiteral("CboEscala"));
    // The scale names are one catalogue text split at ';'. Their order must match the indexes
    // Mostrar and Actual use: 0 none, 1 out of ten, 2 pass/fail.
    escala_->addItems(CargarTexto(TextoEscalas).split(QLatin1Char(';')));
    matricula_ = new QCheckBox(CargarTexto(TextoMatricula));
    matricula_->setObjectName(QStringLiteral("ChkMatricula"));
    fallosApto_ = new QSpinBox;
    fallosApto_->setObjectName(QStringLiteral("SpnFallosApto"));
    fallosApto_->setRange(0, MaxFallosApto);
    pedirNombre_ = new QCheckBox(CargarTexto(TextoPedirNombre));
    pedirNombre_->setObjectName(QStringLiteral("ChkNombre"));
    regla_ = new QLabel(CargarTexto(TextoReglaOposiciones));
    regla_->setObjectName(QStringLiteral("LblRegla"));
    regla_->setWordWrap(true);

    auto *fila = new QHBoxLayout;
    auto *etiqueta = new QLabel(CargarTexto(TextoModeloExamen));
    etiqueta->setBuddy(modelos_);
    fila->addWidget(etiqueta);
    fila->addWidget(modelos_, 1);
    fila->addWidget(guardar_);
    fila->addWidget(eliminar_);
    auto *reglas = new QFormLayout;
    reglas->addRow(CargarTexto(TextoReservas), reservas_);
    reglas->addRow(CargarTexto(TextoEscalaNota), escala_);
    reglas->addRow(QString(), matricula_);
    reglas->addRow(CargarTexto(TextoFallosApto), fallosApto_);
    reglas->addRow(QString(), pedirNombre_);
    auto *l = new QVBoxLayout(this);
    l->addLayout(fila);
    l->addLayout(reglas);
    l->addWidget(regla_);

    // activated comes only from a user choice, not from setCurrentIndex in Cargar, so loading
    // emits no Elegido. The check also covers an index of -1 on an empty list.
    connect(modelos_, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || size_t(i) >= lista_.size())
            return;
        Mostrar(lista_[size_t(i)]);
        emit Elegido(lista_[size_t(i)]);
    });
    // currentIndexChanged also fires when Mostrar sets the scale, so the enabled state follows
    // both code and user changes.
    connect(escala_, &QComboBox::currentIndexChanged, this, &PanelModelo::ActualizarControles);
    connect(guardar_, &QPushButton::clicked, this, &PanelModelo::GuardarComoModelo);
    connect(eliminar_, &QPushButton::clicked, this, &PanelModelo::EliminarModelo);
    // An empty name selects the model that the exam file records.
    Cargar(QString());
}

void PanelModelo::Cargar(const QString &elegir)
{
    const LecturaModelos l = LeerModelos(carpeta_);
    // A damaged file still counts as present; only a missing one clears hayArchivo_.
    hayArchivo_ = l.estado != EstadoArchivoExamen::Falta;
    lista_ = ListaModelos(l);
    const ModeloExamen elegido = elegir.isEmpty() ? ModeloDelExamen(l) : ModeloExamen{};
    modelos_->clear();
    int actual = 0;
    for (size_t i = 0; i < lista_.size(); ++i) {
        modelos_->addItem(lista_[i].nombre);
        const QString &buscado = elegir.isEmpty() ? elegido.nombre : elegir;
        // The names are compared without regard to case. When several match, the last one wins,
        // and when none matches, index 0 stays chosen.
        if (lista_[i].nombre.compare(buscado, Qt::CaseInsensitive) == 0)
            actual = int(i);
    }
    modelos_->setCurrentIndex(actual);
    // The chosen one as it was left, its rules included; a model named again, as the list has it.
    Mostrar(elegir.isEmpty() &&
                    elegido.nombre.compare(lista_[size_t(actual)].nombre, Qt::CaseInsensitive) == 0
                ? elegido
                : lista_[size_t(actual)]);
}

void PanelModelo::Mostrar(const ModeloExamen &m)
{
    reservas_->setValue(m.reservas);
    // EscalaNota maps to a combo index: Diez is 1, Apto is 2 and any other value is 0. Actual maps
    // it back the same way.
    escala_->setCurrentIndex(m.escala == EscalaNota::Diez ? 1 : m.escala == EscalaNota::Apto ? 2 : 0);
    matricula_->setChecked(m.matricula);
    fallosApto_->setValue(m.maxFallosApto);
    pedirNombre_->setChecked(m.pedirNombre);
    regla_->setVisible(m.regla == ReglaPuntos::Oposiciones);
    ActualizarControles();
}

void PanelModelo::ActualizarControles()
{
    // A disabled control keeps its value, and Actual still reads it and saves it.
    matricula_->setEnabled(escala_->currentIndex() == 1);
    fallosApto_->setEnabled(escala_->currentIndex() == 2);
    const int i = modelos_->currentIndex();
    // Only an own model can be deleted; the program's built-in models cannot.
    eliminar_->setEnabled(i >= 0 && size_t(i) < lista_.size() &&
                          lista_[size_t(i)].tipo == TipoModelo::Propio);
}

ModeloExamen PanelModelo::Actual() const
{
    const int i = modelos_->currentIndex();
    // When nothing is selected, the built-in Libre model supplies the name and type. Everything
    // below then overwrites its rules with the control values.
    ModeloExamen m =
        i >= 0 && size_t(i) < lista_.size() ? lista_[size_t(i)] : ModeloIncorporado(TipoModelo::Libre);
    m.reservas = reservas_->value();
    const int e = escala_->currentIndex();
    m.escala = e == 1 ? EscalaNota::Diez : e == 2 ? EscalaNota::Apto : EscalaNota::Ninguna;
    m.matricula = matricula_->isChecked();
    m.maxFallosApto = fallosApto_->value();
    m.pedirNombre = pedirNombre_->isChecked();
    return m;
}

QString PanelModelo::Motivo(const FalloModelos &f) const
{
    const QString archivo = QDir::toNativeSeparators(QDir(carpeta_).filePath(NombreArchivoModelos()));
    // Checked in order: damage with its line, then a rule on the model, then a file error. When
    // none applies, the result is empty.
    if (f.dano != DanoArchivo::Ninguno)
        return CargarTexto(TextoModelosDanado).arg(archivo).arg(f.linea);
    if (f.motivo) {
        switch (*f.motivo) {
        case MotivoModelo::NombreVacio:
            return CargarTexto(TextoModeloSinNombre);
        case MotivoModelo::NombreLargo:
            return CargarTexto(TextoModeloNombreLargo).arg(MaxLargoNombreModelo);
        case MotivoModelo::NombreConControles:
            return CargarTexto(TextoModeloNombreControles);
        case MotivoModelo::NombreIncorporado:
            // The name shown is that of the model currently selected, not necessarily a name just
            // typed.
            return CargarTexto(TextoModeloNombreDelPrograma).arg(Actual().nombre);
        case MotivoModelo::Demasiados:
            return CargarTexto(TextoModelosDemasiados).arg(MaxModelosPropios);
        default:
            return CargarTexto(TextoModeloImposible);
        }
    }
    if (f.error)
        return DescripcionError(f.error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") +
               archivo;
    return {};
}

bool PanelModelo::GuardarElegido()
{
    const ModeloExamen m = Actual();
    // Nothing new to keep: the file is not made for the model every exam had before.
    if (!hayArchivo_ && m == ModeloIncorporado(TipoModelo::Libre))
        return true;
    // On failure the reason is shown and false is returned; true means saved or nothing to save.
    if (const auto f = GuardarModeloElegido(carpeta_, m)) {
        dialogos_.Mensaje(this, Motivo(*f), Dialogos::Icono::Exclamacion);
        return false;
    }
    // From now on the file exists, so even the plain Libre model is written on later saves.
    hayArchivo_ = true;
    return true;
}

void PanelModelo::GuardarComoModelo()
{
    const ModeloExamen actual = Actual();
    // The current name is offered only for an own model, so saving from a built-in one starts with
    // an empty name.
    const auto nombre =
        dialogos_.PedirTexto(this, CargarTexto(TextoTituloGuardarModelo), CargarTexto(TextoNombreModelo),
                             actual.tipo == TipoModelo::Propio ? actual.nombre : QString());
    // No value means the user cancelled.
    if (!nombre)
        return;
    const QString n = nombre->trimmed();
    // ModeloPropio combines the exam setup that configuracion_ supplies with the rules now shown.
    ModeloExamen m = ModeloPropio(n, configuracion_(), actual);
    if (EsNombreIncorporado(n)) {
        dialogos_.Mensaje(this, CargarTexto(TextoModeloNombreDelPrograma).arg(n),
                          Dialogos::Icono::Exclamacion);
        return;
    }
    // Only own models are compared, without regard to case. Any answer but yes stops before
    // anything is written.
    for (const ModeloExamen &o : lista_) {
        if (o.tipo == TipoModelo::Propio && o.nombre.compare(n, Qt::CaseInsensitive) == 0 &&
            dialogos_.Preguntar(this, CargarTexto(TextoReemplazarModelo).arg(o.nombre),
                                Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
            return;
    }
    if (const auto f = GuardarModeloPropio(carpeta_, m)) {
        dialogos_.Mensaje(this, Motivo(*f), Dialogos::Icono::Exclamacion);
        return;
    }
    // Reloading selects the saved name, so the combo shows the stored version from the list.
    Cargar(n);
}

void PanelModelo::EliminarModelo()
{
    const ModeloExamen m = Actual();
    if (m.tipo != TipoModelo::Propio)
        return;
    if (dialogos_.Preguntar(this, CargarTexto(TextoEliminarModeloPregunta).arg(m.nombre),
                            Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si)
        return;
    // A model that is already gone counts as deleted, so no error is shown for it.
    if (const auto f = BorrarModeloPropio(carpeta_, m.nombre); f && !f->noExiste) {
        dialogos_.Mensaje(this, Motivo(*f), Dialogos::Icono::Exclamacion);
        return;
    }
    // No activated signal follows a reload, so Elegido is emitted here with the built-in Libre
    // model that is now selected.
    Cargar(ModeloIncorporado(TipoModelo::Libre).nombre);
    emit Elegido(Actual());
}
