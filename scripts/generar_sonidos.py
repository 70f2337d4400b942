#!/usr/bin/env python3
"""Genera los sonidos de acierto y de fallo del programa.

Escribe en resources/inicial/:
  Sabelot1.wav  acierto: dos notas ascendentes, suaves y breves (unos 0,35 s)
  Sabelot2.wav  fallo: dos notas graves descendentes (unos 0,4 s)

Formato: PCM de 16 bits, mono, 44100 Hz, con pico normalizado a -6 dBFS.
Todas las notas empiezan y terminan en silencio (envolvente con ataque y
extinción suaves) para que no se oigan chasquidos.
Solo usa la biblioteca estándar; el resultado es siempre el mismo.
"""

import math
import struct
import wave
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
DESTINO = RAIZ / "resources" / "inicial"

FRECUENCIA_MUESTREO = 44100
PICO_DBFS = -6.0


def envolvente(t, duracion, ataque, semivida):
    """Ataque en coseno alzado, caída exponencial y cierre en coseno al final."""
    if t < 0 or t >= duracion:
        return 0.0
    if t < ataque:
        a = 0.5 - 0.5 * math.cos(math.pi * t / ataque)
    else:
        a = 0.5 ** ((t - ataque) / semivida)
    cierre = 0.03
    if duracion - t < cierre:
        a *= 0.5 - 0.5 * math.cos(math.pi * (duracion - t) / cierre)
    return a


def nota(muestras, inicio, duracion, frecuencia, armonicos, ataque, semivida, volumen=1.0):
    """Suma una nota a la lista de muestras (valores en coma flotante)."""
    n0 = int(round(inicio * FRECUENCIA_MUESTREO))
    n = int(round(duracion * FRECUENCIA_MUESTREO))
    for i in range(n):
        t = i / FRECUENCIA_MUESTREO
        e = envolvente(t, duracion, ataque, semivida)
        if e == 0.0:
            continue
        v = sum(amp * math.sin(2 * math.pi * frecuencia * k * t) for k, amp in armonicos)
        muestras[n0 + i] += volumen * e * v


def escribir(nombre, muestras):
    pico = max(abs(m) for m in muestras)
    objetivo = 32767 * 10 ** (PICO_DBFS / 20)
    escala = objetivo / pico if pico else 0.0
    datos = b"".join(struct.pack("<h", int(round(m * escala))) for m in muestras)
    ruta = DESTINO / nombre
    with wave.open(str(ruta), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(FRECUENCIA_MUESTREO)
        w.writeframes(datos)
    print(f"{ruta.relative_to(RAIZ)}: {len(muestras) / FRECUENCIA_MUESTREO:.3f} s")


def sonido_acierto():
    duracion_total = 0.35
    muestras = [0.0] * int(round(duracion_total * FRECUENCIA_MUESTREO))
    # Timbre de campanilla: fundamental con un poco de octava y de quinta superior.
    timbre = [(1, 1.0), (2, 0.25), (3, 0.08)]
    # Mi5 y después La5 (una cuarta ascendente).
    nota(muestras, 0.00, 0.20, 659.26, timbre, ataque=0.008, semivida=0.06)
    nota(muestras, 0.11, 0.24, 880.00, timbre, ataque=0.008, semivida=0.08)
    return muestras


def sonido_fallo():
    duracion_total = 0.40
    muestras = [0.0] * int(round(duracion_total * FRECUENCIA_MUESTREO))
    # Timbre apagado, parecido a un triángulo: solo armónicos impares débiles.
    timbre = [(1, 1.0), (3, 0.11), (5, 0.04)]
    # Re4 y después La3 (una cuarta descendente).
    nota(muestras, 0.00, 0.20, 293.66, timbre, ataque=0.015, semivida=0.12)
    nota(muestras, 0.17, 0.23, 220.00, timbre, ataque=0.015, semivida=0.10)
    return muestras


def main():
    DESTINO.mkdir(parents=True, exist_ok=True)
    escribir("Sabelot1.wav", sonido_acierto())
    escribir("Sabelot2.wav", sonido_fallo())


if __name__ == "__main__":
    main()
