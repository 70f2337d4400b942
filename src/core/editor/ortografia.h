#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class Hunspell;

// A word of a text, as character offsets into it.
struct PalabraEnTexto {
    qsizetype inicio = 0;
    qsizetype longitud = 0;
    friend bool operator==(const PalabraEnTexto &, const PalabraEnTexto &) = default;
};

// The first word worth looking up that starts at `desde` or later. A word is a run of letters
// (accented letters, ü and ñ included); hyphens, apostrophes and every other sign separate
// words. A run that touches a digit ("H2O", "3er") and a single letter are not looked up.
std::optional<PalabraEnTexto> SiguientePalabra(QStringView texto, qsizetype desde = 0);
QList<PalabraEnTexto> PalabrasDe(QStringView texto);

// What the spell-check asks of a dictionary. The program's is DiccionarioEspanol; tests use
// a list of their own.
class Diccionario {
public:
    virtual ~Diccionario() = default;
    // False when there is nothing to check against.
    virtual bool Disponible() = 0;
    virtual bool Conoce(const QString &palabra) = 0;
    // The word is known from now on, for the rest of the run at least; it is also kept in the
    // personal list. 0, or the error number when the list could not be written.
    virtual int Agregar(const QString &palabra) = 0;
    virtual QStringList Sugerencias(const QString &palabra) = 0;
};

// The words the user added: "Usuario.dic" in the data folder, Windows-1252, one word a line,
// CR LF. Read when built; written whole on every addition.
class ListaPersonal {
public:
    explicit ListaPersonal(const QString &carpetaDatos);

    static QString NombreArchivo() { return QStringLiteral("Usuario.dic"); }

    const QStringList &Palabras() const { return palabras_; }
    bool Contiene(const QString &palabra) const { return conocidas_.contains(palabra); }
    // 0, or the error number. The word stays in the list in memory either way. A list that
    // exists but could not be read is never written over: its read error is returned. A word
    // Windows-1252 cannot hold is left out (no box holds one).
    int Agregar(const QString &palabra);
    int ErrorLectura() const { return errorLectura_; }

private:
    QString carpeta_;
    QStringList palabras_;
    // The same words, for a lookup that stays fast with a long list.
    QSet<QString> conocidas_;
    int errorLectura_ = 0;
};

// The folders where the system keeps its dictionaries, in the order they are searched.
QStringList CarpetasDiccionarios();
// The Spanish dictionary to use, as its path without ".aff"/".dic": es_ES in any of the
// folders first, then any other es_* in folder order. Empty when there is none.
QString BuscarDiccionarioEspanol(const QStringList &carpetas);

// The system's Spanish dictionary with the user's personal list on top. Building it costs
// nothing: the dictionary is loaded on first use (about a tenth of a second) and then kept,
// so whoever owns one keeps it for the whole run.
class DiccionarioEspanol : public Diccionario {
public:
    explicit DiccionarioEspanol(const QString &carpetaDatos,
                                const QStringList &carpetas = CarpetasDiccionarios());
    ~DiccionarioEspanol() override;

    // Loads on the first call; while no dictionary is found, every call looks again.
    bool Disponible() override;
    bool Conoce(const QString &palabra) override;
    int Agregar(const QString &palabra) override;
    QStringList Sugerencias(const QString &palabra) override;

    // The dictionary in use, without extension; empty before loading or when none.
    QString Archivo() const { return archivo_; }

private:
    enum class Codigo { Utf8, Latin1, Latin9 };
    std::optional<QByteArray> Codificar(const QString &palabra) const;
    QString Decodificar(const std::string &bytes) const;

    QString carpetaDatos_;
    QStringList carpetas_;
    QString archivo_;
    std::unique_ptr<Hunspell> hunspell_;
    Codigo codigo_ = Codigo::Utf8;
    std::unique_ptr<ListaPersonal> personal_;
    // Added words the dictionary's own code page cannot hold.
    QSet<QString> anadidas_;
};

// Hunspell's suggestions take longer the longer the word: measured on es_ES, words of up to
// 12 letters get them in under 70 ms, longer ones take up to a third of a second.
constexpr int LetrasSugerenciaRapida = 12;
// The first suggestion for `palabra` when it comes fast enough to offer without a wait, and
// fits in `maximo` characters; empty otherwise.
QString SugerenciaRapida(Diccionario &dic, const QString &palabra, int maximo);

// A word the dictionary does not know, in one of the six texts of a question.
struct PalabraDudosa {
    int campo = 0; // 0 question, 1 to 4 answers A to D, 5 explanation
    qsizetype inicio = 0;
    qsizetype longitud = 0;
    QString palabra;
};

// The spell-check of one question: its six texts, from `primerCampo` to the explanation and
// round again to the field before it. Each unknown word is handed out once per place; the
// answer about it (none leaves it as it is) comes before the next is asked for.
class RevisionOrtografica {
public:
    static constexpr int NumCampos = 6;

    RevisionOrtografica(Diccionario &dic, const std::array<QString, NumCampos> &textos, int primerCampo);

    std::optional<PalabraDudosa> Siguiente();

    // Not asked again during this check.
    void Ignorar();
    // Known from now on. 0, or the error number of the personal list.
    int Agregar();
    // Puts `nuevo` in place of the word, and the walk goes on after it. False, with nothing
    // changed, when the field would take more than 600 characters on disk.
    bool Sustituir(const QString &nuevo);
    void Terminar() { terminada_ = true; }

    const QString &Texto(int campo) const { return textos_[size_t(campo)]; }

private:
    Diccionario &dic_;
    std::array<QString, NumCampos> textos_;
    int primerCampo_;
    int paso_ = 0;        // fields done, in walking order
    qsizetype desde_ = 0; // where the search goes on in the current field
    std::optional<PalabraDudosa> actual_;
    QSet<QString> ignoradas_;
    bool terminada_ = false;
};
