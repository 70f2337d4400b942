/*
 * Dialog for choosing questions of one Test to export or print. The left list holds every question
 * number, the right list holds the chosen ones, and the text box shows the question current in the
 * left list. The Test file is read again each time a question is shown, and a 250 ms timer forces
 * that re-read so changes made by another program appear. The Export and Print buttons only call
 * the callbacks set from outside, which then read Elegidas and NumeracionReal. Space, double click
 * and the arrow buttons move numbers between the lists.
 */
#include "frmimppre.h"

#include "archivotest.h"
#include "catalogo.h"
#include "dialogos.h"
#include "rutas.h"
#include "ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QListWidget *ListaDeNumeros(const char *nombre)
{
    auto *l = new QListWidget;
    l->setObjectName(QString::fromLatin1(nombre));
    // Numbers run down in columns, as many as fit.
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setUniformItemSizes(true);
    // Each cell fits four digits plus margin, so numbers up to 9999 show whole.
    l->setGridSize(QSize(l->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16,
                         l->fontMetrics().height() + 4));
    // At least four columns and eight rows are shown.
    l->setMinimumSize(l->gridSize().width() * 4 + 24, l->gridSize().height() * 8);
    return l;
}

}  // namespace

FrmImpPre::FrmImpPre(Dialogos &dialogos, const QString &carpeta, const QString &test, bool exportar,
                     const QFont &letra, const QColor &colorTexto, const QColor &fondo, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta), test_(test)
{
    setObjectName(QStringLiteral("FrmImpPre"));
    // Text 85 marks export mode and 233 print mode; the checkbox label reuses the same choice.
    setWindowTitle(NombreProducto() + QLatin1Char(' ') + CargarTexto(exportar ? 85 : 233));

    auto *marco = new QLabel(CargarTexto(88));
    TxtPre_ = new QPlainTextEdit;
    TxtPre_->setObjectName(QStringLiteral("TxtPre"));
    TxtPre_->setReadOnly(true);
    TxtPre_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtPre_->setFont(letra);
    QPalette p = TxtPre_->palette();
    p.setColor(QPalette::Text, colorTexto);
    p.setColor(QPalette::Base, fondo);
    TxtPre_->setPalette(p);
    TxtPre_->setMinimumSize(520, 110);
    TxtPre_->setFocusPolicy(Qt::ClickFocus);

    LstNPre_ = ListaDeNumeros("LstNPre");
    LstNPreSel_ = ListaDeNumeros("LstNPreSel");
    auto *lbl1 = new QLabel(CargarTexto(2));
    lbl1->setBuddy(LstNPre_);
    auto *lbl2 = new QLabel(CargarTexto(15));
    lbl2->setBuddy(LstNPreSel_);
    lbl2->setWordWrap(true);

    auto *anadir = new QPushButton(QStringLiteral("→"));
    anadir->setObjectName(QStringLiteral("cmdsel_0"));
    anadir->setToolTip(QStringLiteral("Añadir la pregunta (Espacio)"));
    anadir->setAutoDefault(false);
    auto *quitar = new QPushButton(QStringLiteral("←"));
    quitar->setObjectName(QStringLiteral("cmdsel_1"));
    quitar->setToolTip(QStringLiteral("Quitar la pregunta (Espacio)"));
    quitar->setAutoDefault(false);
    connect(anadir, &QPushButton::clicked, this, &FrmImpPre::Anadir);
    connect(quitar, &QPushButton::clicked, this, &FrmImpPre::Quitar);

    ChkNum_ = new QCheckBox(CargarTexto(exportar ? 85 : 233) + CargarTexto(463));
    ChkNum_->setObjectName(QStringLiteral("ChkNum"));

    // The export button gets an accelerator and only the first eight characters of text 85.
    auto *cmdExp = new QPushButton(QLatin1Char('&') + CargarTexto(85).left(8));
    cmdExp->setObjectName(QStringLiteral("CmdPS_0"));
    auto *cmdImp = new QPushButton(CargarTexto(225));
    cmdImp->setObjectName(QStringLiteral("cmdImp"));
    auto *cancelar = new QPushButton(CargarTexto(8));
    cancelar->setObjectName(QStringLiteral("CmdPS_1"));
    cancelar->setAutoDefault(false);
    auto *ayuda = new QPushButton(CargarTexto(16));
    ayuda->setObjectName(QStringLiteral("CmdAyu"));
    ayuda->setAutoDefault(false);
    // Only one of the two action buttons is visible, and that one is the default for Enter.
    cmdExp->setVisible(exportar);
    cmdImp->setVisible(!exportar);
    (exportar ? cmdExp : cmdImp)->setDefault(true);
    connect(cmdExp, &QPushButton::clicked, this, [this] {
        if (alExportar_)
            alExportar_();
    });
    connect(cmdImp, &QPushButton::clicked, this, [this] {
        if (alImprimir_)
            alImprimir_();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Help shows text 152, the same text ExportarElegidas shows when nothing is chosen.
    connect(ayuda, &QPushButton::clicked, this, [this] { dialogos_.Mensaje(this, CargarTexto(152)); });

    auto *medio = new QVBoxLayout;
    medio->addStretch();
    medio->addWidget(anadir);
    medio->addWidget(quitar);
    medio->addStretch();
    auto *listas = new QGridLayout;
    listas->addWidget(lbl1, 0, 0);
    listas->addWidget(lbl2, 0, 2);
    listas->addWidget(LstNPre_, 1, 0);
    listas->addLayout(medio, 1, 1);
    listas->addWidget(LstNPreSel_, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addWidget(ayuda);
    botones->addStretch();
    botones->addWidget(cmdExp);
    botones->addWidget(cmdImp);
    botones->addWidget(cancelar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addWidget(TxtPre_);
    l->addLayout(listas);
    l->addWidget(ChkNum_);
    l->addLayout(botones);
    TamanoFijo(this);

    // A negative question count is treated as zero, which leaves both lists empty.
    const int n = ArchivoTest(RutaEnCarpeta(carpeta_, test_)).NumPreguntas();
    numPreguntas_ = std::max(0, n);
    for (int k = 1; k <= numPreguntas_; ++k)
        LstNPre_->addItem(QString::number(k));
    LstNPre_->installEventFilter(this);
    LstNPreSel_->installEventFilter(this);
    connect(LstNPre_, &QListWidget::currentRowChanged, this, &FrmImpPre::MostrarPregunta);
    connect(LstNPre_, &QListWidget::itemDoubleClicked, this, &FrmImpPre::Anadir);
    connect(LstNPreSel_, &QListWidget::itemDoubleClicked, this, &FrmImpPre::Quitar);
    // Selecting row 0 emits currentRowChanged, which shows question 1.
    if (numPreguntas_ > 0)
        LstNPre_->setCurrentRow(0);
    // Another program may change the Test while the dialog is open.
    Timer1_ = new QTimer(this);
    Timer1_->setInterval(250);
    // Resetting mostrada_ defeats the same-number check in MostrarPregunta, so every tick reads
    // the file again.
    connect(Timer1_, &QTimer::timeout, this, [this] {
        mostrada_ = 0;
        MostrarPregunta();
    });
    Timer1_->start();
    LstNPre_->setFocus();
}

void FrmImpPre::MostrarPregunta()
{
    const QListWidgetItem *it = LstNPre_->currentItem();
    if (!it)
        return;
    // The number comes from the item text, which for the left list is its row plus one.
    const int k = it->text().toInt();
    if (k == mostrada_)
        return;
    mostrada_ = k;
    const auto reg = ArchivoTest(RutaEnCarpeta(carpeta_, test_)).Leer(k);
    // A record that cannot be read leaves the box empty.
    const QString texto = reg ? RecortarDerecha(reg->Pregunta) : QString();
    // The text is replaced only when it differs, so an unchanged question keeps its scroll
    // position across timer ticks.
    if (TxtPre_->toPlainText() != texto)
        TxtPre_->setPlainText(texto);
}

void FrmImpPre::Anadir()
{
    const QListWidgetItem *it = LstNPre_->currentItem();
    // A number already in the chosen list is not added a second time.
    if (!it || !LstNPreSel_->findItems(it->text(), Qt::MatchExactly).isEmpty())
        return;
    LstNPreSel_->addItem(it->text());
}

void FrmImpPre::Quitar()
{
    const int fila = LstNPreSel_->currentRow();
    // takeItem only detaches the item, so it is deleted here.
    if (fila >= 0)
        delete LstNPreSel_->takeItem(fila);
}

QList<int> FrmImpPre::Elegidas() const
{
    QList<int> l;
    // The numbers are parsed from the item texts, in the order they were added.
    for (int i = 0; i < LstNPreSel_->count(); ++i)
        l.append(LstNPreSel_->item(i)->text().toInt());
    return l;
}

bool FrmImpPre::NumeracionReal() const
{
    // Checked keeps the Test's own numbers; unchecked has ExportarElegidas renumber the chosen
    // questions from 1.
    return ChkNum_->isChecked();
}

bool FrmImpPre::eventFilter(QObject *o, QEvent *e)
{
    // The window sees Space before the lists: it adds from the first and removes from the second.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent *>(e)->modifiers() == Qt::NoModifier) {
        if (o == LstNPre_) {
            Anadir();
            return true;
        }
        if (o == LstNPreSel_) {
            Quitar();
            return true;
        }
    }
    // Other keys and events reach the lists as usual.
    return QDialog::eventFilter(o, e);
}
