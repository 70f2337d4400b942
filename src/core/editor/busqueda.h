#pragma once

#include "regpregunta.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

// The text search through a Test while it is edited. The state lives as long as the program:
// one step leaves it on a match and the next step goes on from there.
struct EstadoBusqueda {
    QString TextoBuscado;
    int PregBusqueda = 1;  // question being searched, from 1
    int CampoBusqueda = 1; // 1 question, 2 right answer, 3-5 wrong answers, 6 explanation; 7 past it
    int PosBusqueda = 1;   // 1-based position where the next look starts; after a match, the match
    bool BusquedaEnExplicacion = false;
    bool SeguirBusqueda = false; // the explanation window found no more: go on with the next question
};

// The six texts of a question in field order: question, right answer, three wrong ones,
// explanation.
using CamposPregunta = std::array<QString, RegPregunta::NumCampos>;

// The fields as the screen shows them: trailing blanks removed.
CamposPregunta CamposDe(const RegPregunta &r);
// The record the six texts make, for putting them back on screen.
RegPregunta RegistroDe(const CamposPregunta &c);

struct ResultadoBusqueda {
    enum Tipo { Fin, Coincide, Fallo } tipo;
    int error = 0; // program error number with Fallo
};

// One search step. From the state on, walks the fields and the questions; on a match leaves
// PregBusqueda, CampoBusqueda and PosBusqueda on it and returns Coincide. Past the last
// question it returns Fin. Question `numPantalla` is searched in `pantalla` (what the screen
// holds), every other in its stored record. Case never matters. A Test that cannot be read
// gives Fallo with the error number.
ResultadoBusqueda BuscarSiguiente(EstadoBusqueda &e, const QString &rutaTest, int numPantalla,
                                  const CamposPregunta &pantalla);

// 1-based position of `buscado` in `texto` from position `desde` on, without regard to case;
// 0 when it is not there.
int BuscarEnTexto(const QString &texto, const QString &buscado, int desde);

// A whole Test in one read, found by its name in any spelling of letters.
struct TestLeido {
    QString ruta; // the file's real path, for writing it back
    QByteArray datos;
    int error = 0;
};
TestLeido LeerTestEntero(const QString &rutaTest);

// Field `campo` (0..5) of the record at `registro` (3600 bytes), without its trailing blanks.
QString CampoDeRegistro(const char *registro, int campo);

// Tells from a stored field's bytes, without decoding them, that the field cannot hold a text:
// most fields of a Test do not, and decoding them all would cost more than the rest of a
// search. It only rules fields out; a field it lets through is searched as usual.
class FiltroCampos {
public:
    FiltroCampos(const QString &buscado, Qt::CaseSensitivity cs);
    // False only when field `campo` of the record at `registro` cannot hold the text.
    bool PuedeContener(const char *registro, int campo) const;

private:
    bool activo_ = false;
    std::array<char16_t, 256> claves_{}; // what each byte is compared as
    QList<char16_t> aguja_;              // the text, compared the same way
    qsizetype ancla_ = 0;                // the character looked for first: the rarest
    QByteArray bytesAncla_;              // the bytes that compare equal to it
};
