"""Tone building blocks and the WAV writers: clips at 44100 Hz, mono, 16-bit PCM; loops in IMA ADPCM."""
import os
import wave

import numpy as np

from . import adpcm

RATE = 44100
PEAK = 0.89  # about -1 dBFS
RESOURCES = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources"))


def timeline(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def sweep(t, f0, f1, curve=1.0):
    """Phase of a tone gliding from f0 to f1 over the clip (exponential glide when curve = 1)."""
    span = t[-1] if len(t) > 1 else 1.0
    x = t / span
    freq = f0 * (f1 / f0) ** (x ** curve)
    return 2 * np.pi * np.cumsum(freq) / RATE


def decay(t, seconds):
    """Exponential fall to 1/e after `seconds`."""
    return np.exp(-t / seconds)


def attack(t, seconds):
    return np.clip(t / seconds, 0, 1)


def bright(phase, harmonics):
    """A tone with the given relative harmonic amplitudes (1 = fundamental)."""
    return sum(a * np.sin((k + 1) * phase) for k, a in enumerate(harmonics))


def noise(n, seed):
    return np.random.default_rng(seed).standard_normal(n)


def lowpass(x, cutoff):
    """One-pole low-pass filter."""
    a = np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def highpass(x, cutoff):
    return x - lowpass(x, cutoff)


def place(total, part, start):
    """Adds `part` into a buffer of `total` seconds at `start` seconds."""
    out = np.zeros(int(round(total * RATE)))
    i = int(round(start * RATE))
    n = min(len(part), len(out) - i)
    out[i:i + n] += part[:n]
    return out


def finish(x, fade_in=0.003, fade_out=0.015):
    """Removes DC, fades both ends to silence and normalises the peak."""
    x = x - np.mean(x)
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    x[:n_in] *= np.linspace(0, 1, n_in)
    x[len(x) - n_out:] *= np.linspace(1, 0, n_out)
    return x * (PEAK / np.max(np.abs(x)))


def write_loop(samples, path, rate):
    """Writes resources/<path>.wav as IMA ADPCM (a quarter of the size: loops are long), in the
    largest blocks up to 1 KiB, of an even size, that its length fills whole."""
    full = os.path.join(RESOURCES, path + ".wav")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    block = next(b for b in range(2041, 0, -4) if len(samples) % b == 0)
    adpcm.write(samples, full, rate, block)
    return full


def write(samples, path):
    """Writes resources/<path>.wav."""
    full = os.path.join(RESOURCES, path + ".wav")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    pcm = np.clip(np.round(samples * 32767), -32767, 32767).astype("<i2")
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    return full
