/*
 * Implements the dialog that annuls questions of the last exam and scores that exam again. Mostrar
 * reads the last exam from the folder, runs the dialog, and shows FrmResultExa only when the
 * dialog was accepted. The constructor lists the questions with their states and check boxes,
 * checked for the numbers already annulled, and adds a password field when the folder has an
 * examiner key. Aceptar checks the password, scores a copy of the exam with the marked numbers,
 * replaces the matching register row and saves the result and the last exam. Only after that save
 * does the copy replace ultimo_.
 */
#include "frmanular.h"

#include "botones.h"
#include "catalogo.h"
#include "clave.h"
#include "dialogos.h"
#include "errores.h"
#include "frmregistro.h"
#include "frmresultexa.h"
#include "registroexamenes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void FrmAnular::Mostrar(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
{
    // With no last exam, the message names the path where the last-exam file is expected, in
    // native separators.
    std::optional<UltimoExamen> u = LeerUltimo(carpeta);
    if (!u) {
        dialogos.Mensaje(padre,
                         CargarTexto(TextoNadaQueAnular)
                             .arg(QDir::toNativeSeparators(QDir(carpeta).filePath(NombreArchivoUltimo()))));
        return;
    }
    FrmAnular dlg(dialogos, carpeta, std::move(*u), padre);
    // FrmResultExa runs only when Aceptar reached accept().
    if (dialogos.Ejecutar(&dlg) != QDialog::Accepted)
        return;
    FrmResultExa resultado(carpeta, padre);
    dialogos.Ejecutar(&resultado);
}

FrmAnular::FrmAnular(Dialogos &dialogos, const QString &carpeta, UltimoExamen ultimo, QWidget *padre)
    : QDialog(padre), dialogos_(dialogos), carpeta_(carpeta), ultimo_(std::move(ultimo))
{
    setObjectName(QStringLiteral("FrmAnular"));
    setWindowTitle(CargarTexto(TextoAnularPreguntas));
    auto *explicacion = new QLabel(CargarTexto(TextoExplicacionAnular));
    explicacion->setWordWrap(true);
    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("LstPreguntas"));
    // The state texts are split on ';' and indexed by the question's state value; value() gives an
    // empty string for an index outside the list.
    const QStringList estados = CargarTexto(TextoEstadosPregunta).split(QLatin1Char(';'));
    for (size_t i = 0; i < ultimo_.preguntas.size(); ++i) {
        const PreguntaDelExamen &p = ultimo_.preguntas[i];
        auto *item = new QListWidgetItem(
            QStringLiteral("%1. [%2] %3").arg(i + 1).arg(estados.value(int(p.estado))).arg(p.resumen),
            lista_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        const bool anulada =
            std::find(ultimo_.anuladas.begin(), ultimo_.anuladas.end(), int(i + 1)) != ultimo_.anuladas.end();
        item->setCheckState(anulada ? Qt::Checked : Qt::Unchecked);
    }
    lista_->setCurrentRow(0);
    auto *l = new QVBoxLayout(this);
    l->addWidget(explicacion);
    l->addWidget(lista_, 1);
    // clave_ stays null without a key, which is how Aceptar knows to skip the check.
    if (HayClave(carpeta_)) {
        clave_ = new QLineEdit;
        clave_->setObjectName(QStringLiteral("txtCon"));
        clave_->setEchoMode(QLineEdit::Password);
        clave_->setMaxLength(MaxLongClave);
        auto *f = new QFormLayout;
        f->addRow(CargarTexto(441), clave_);
        l->addLayout(f);
    }
    auto *botones = new QDialogButtonBox;
    auto *ace = AnadirBoton(botones, 60, QDialogButtonBox::AcceptRole, "CmdAce");
    AnadirBoton(botones, 8, QDialogButtonBox::RejectRole, "CmdCan");
    ace->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &FrmAnular::Aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(botones);
    resize(720, 480);
    lista_->setFocus();
}

// Example: rows 0 and 2 checked give {1, 3}.
std::vector<int> FrmAnular::Marcadas() const
{
    std::vector<int> r;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->checkState() == Qt::Checked)
            r.push_back(i + 1);
    return r;
}

void FrmAnular::Aceptar()
{
    if (clave_) {
        // The field is cleared whatever the answer; only Incorrecta and Ilegible stop here, and
        // any other state lets the annulment go on.
        const EstadoClave e = ComprobarClave(carpeta_, clave_->text());
        clave_->clear();
        if (e == EstadoClave::Incorrecta || e == EstadoClave::Ilegible) {
            dialogos_.Mensaje(this, CargarTexto(442));
            return;
        }
    }
    // Works on a copy, so a failed save leaves ultimo_ and the dialog as they were and Accept can
    // be pressed again.
    UltimoExamen u = ultimo_;
    u.anuladas = Marcadas();
    const Puntuacion p = PuntuarExamen(u);
    // The row keeps the moment the exam ended; only its figures and annulled numbers change.
    const FilaRegistro fila = FilaDelExamen(u.momento, u.alumno, u.modelo, u.config, p.anulacion, u.segundos);
    std::optional<QString> aviso;
    if (u.fila) {
        RegistroExamenes registro(carpeta_);
        const LecturaRegistro l = registro.Leer();
        // Searched from the end, so among equal rows the last one is taken; -1 means no match.
        int indice = -1;
        for (int i = int(l.filas.size()) - 1; i >= 0 && indice < 0; --i)
            if (l.filas[size_t(i)] == *u.fila)
                indice = i;
        // With a damaged or unreadable register nothing is replaced, the warning gives the reason,
        // and u.fila keeps the old row.
        if (l.estado == EstadoArchivoExamen::Danado || l.estado == EstadoArchivoExamen::Ilegible) {
            FalloRegistro f;
            f.dano = l.dano;
            f.linea = l.lineaDanada;
            f.error = l.error;
            aviso = CargarTexto(TextoExamenNoAnotado).arg(MotivoRegistro(f, carpeta_));
        } else if (indice < 0) {
            aviso = CargarTexto(TextoFilaRegistroPerdida);
            u.fila.reset();
        } else if (const auto f = registro.Reemplazar(indice, fila)) {
            aviso = CargarTexto(TextoExamenNoAnotado).arg(MotivoRegistro(*f, carpeta_));
        } else {
            // After a replacement the saved last exam points to the new row, so the next annulment
            // can find it.
            u.fila = fila;
        }
    }
    // On a failed save the message names Ccomp.dl2 and the dialog stays open, though the register
    // row may already be replaced.
    if (const int e = GuardarResultadoYUltimo(carpeta_, p.lineas, u)) {
        dialogos_.Mensaje(
            this, DescripcionError(e) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  Ccomp.dl2"),
            Dialogos::Icono::Exclamacion);
        return;
    }
    ultimo_ = u;
    // The register warning is shown only once the save succeeded, followed by the count of
    // annulled questions.
    if (aviso)
        dialogos_.Mensaje(this, *aviso, Dialogos::Icono::Exclamacion);
    dialogos_.Mensaje(this, CargarTexto(TextoExamenCorregidoDeNuevo).arg(u.anuladas.size()));
    accept();
}
