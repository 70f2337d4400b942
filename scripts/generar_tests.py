#!/usr/bin/env python3
"""Genera los Test de ejemplo (ficheros .prg) a partir de sus fuentes de texto.

Lee cada resources/inicial/fuentes/<Nombre>.txt (UTF-8) y escribe
resources/inicial/<Nombre>.prg.

Formato de las fuentes:
  - Las líneas que empiezan por '#' son comentarios.
  - Cada pregunta es un bloque de líneas separado de los demás por una o más
    líneas en blanco, con estas seis claves, una por línea y sin repetir:
        P:  pregunta
        V:  respuesta verdadera
        F1: primera respuesta falsa
        F2: segunda respuesta falsa
        F3: tercera respuesta falsa
        E:  explicación de la respuesta verdadera

Formato de un Test: sucesión de registros de 3600 bytes sin cabecera. Cada
registro tiene seis campos de 600 bytes en Windows-1252, alineados a la
izquierda y rellenos con espacios, en el orden Pregunta, Verdadera, Falsa1,
Falsa2, Falsa3, Explicación.

Uso: python3 scripts/generar_tests.py [--comprobar]
  --comprobar  no escribe nada; falla si algún .prg no coincide con su fuente.
"""

import sys
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
FUENTES = RAIZ / "resources" / "inicial" / "fuentes"
DESTINO = RAIZ / "resources" / "inicial"

CODIFICACION = "cp1252"
TAM_CAMPO = 600
CLAVES = ("P", "V", "F1", "F2", "F3", "E")
NOMBRES = {
    "P": "pregunta",
    "V": "respuesta verdadera",
    "F1": "falsa 1",
    "F2": "falsa 2",
    "F3": "falsa 3",
    "E": "explicación",
}
MAX_PREGUNTAS = 250


class ErrorFuente(Exception):
    pass


def leer_bloques(ruta):
    """Devuelve una lista de (número de línea inicial, lista de (línea, texto))."""
    bloques = []
    actual = []
    with open(ruta, encoding="utf-8") as f:
        for num, linea in enumerate(f, start=1):
            linea = linea.rstrip("\r\n")
            if linea.lstrip().startswith("#"):
                continue
            if not linea.strip():
                if actual:
                    bloques.append(actual)
                    actual = []
                continue
            actual.append((num, linea))
    if actual:
        bloques.append(actual)
    return bloques


def analizar_bloque(ruta, bloque):
    campos = {}
    for num, linea in bloque:
        clave, sep, texto = linea.partition(":")
        clave = clave.strip()
        if not sep or clave not in CLAVES:
            raise ErrorFuente(f"{ruta.name}:{num}: línea sin clave válida ({', '.join(CLAVES)}): {linea!r}")
        if clave in campos:
            raise ErrorFuente(f"{ruta.name}:{num}: clave {clave} repetida en la misma pregunta")
        texto = texto.strip()
        if not texto:
            raise ErrorFuente(f"{ruta.name}:{num}: el campo {NOMBRES[clave]} está vacío")
        if '"' in texto:
            raise ErrorFuente(f"{ruta.name}:{num}: el campo {NOMBRES[clave]} contiene comillas dobles; use « » o '")
        try:
            datos = texto.encode(CODIFICACION)
        except UnicodeEncodeError as e:
            raise ErrorFuente(
                f"{ruta.name}:{num}: el carácter {texto[e.start]!r} no existe en Windows-1252"
            ) from None
        if len(datos) > TAM_CAMPO:
            raise ErrorFuente(
                f"{ruta.name}:{num}: el campo {NOMBRES[clave]} ocupa {len(datos)} bytes (máximo {TAM_CAMPO})"
            )
        campos[clave] = datos
    faltan = [NOMBRES[c] for c in CLAVES if c not in campos]
    if faltan:
        raise ErrorFuente(f"{ruta.name}:{bloque[0][0]}: a la pregunta le falta: {', '.join(faltan)}")
    respuestas = [campos[c] for c in ("V", "F1", "F2", "F3")]
    if len(set(respuestas)) != 4:
        raise ErrorFuente(f"{ruta.name}:{bloque[0][0]}: hay respuestas repetidas")
    return b"".join(campos[c].ljust(TAM_CAMPO, b" ") for c in CLAVES)


def generar(ruta):
    nombre = ruta.stem
    if not nombre.isascii():
        raise ErrorFuente(f"{ruta.name}: el nombre del fichero debe ser ASCII, sin acentos")
    bloques = leer_bloques(ruta)
    if not bloques:
        raise ErrorFuente(f"{ruta.name}: no contiene ninguna pregunta")
    if len(bloques) > MAX_PREGUNTAS:
        raise ErrorFuente(f"{ruta.name}: tiene {len(bloques)} preguntas (máximo {MAX_PREGUNTAS})")
    registros = [analizar_bloque(ruta, b) for b in bloques]
    return nombre + ".prg", b"".join(registros), len(registros)


def main(argv):
    comprobar = "--comprobar" in argv[1:]
    fuentes = sorted(FUENTES.glob("*.txt"))
    if not fuentes:
        print(f"No hay fuentes en {FUENTES}", file=sys.stderr)
        return 1
    errores = 0
    for ruta in fuentes:
        try:
            nombre, datos, n = generar(ruta)
        except ErrorFuente as e:
            print(f"ERROR: {e}", file=sys.stderr)
            errores += 1
            continue
        salida = DESTINO / nombre
        if comprobar:
            if not salida.exists() or salida.read_bytes() != datos:
                print(f"ERROR: {salida.relative_to(RAIZ)} no corresponde a {ruta.name}", file=sys.stderr)
                errores += 1
            else:
                print(f"{salida.relative_to(RAIZ)}: correcto ({n} preguntas)")
        else:
            salida.write_bytes(datos)
            print(f"{salida.relative_to(RAIZ)}: {n} preguntas, {len(datos)} bytes")
    return 1 if errores else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
