#!/usr/bin/python3
"""Synthesises the game's eleven sounds into media/samp/s0.ogg .. s10.ogg (numpy, then oggenc)."""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 22050


def t_axis(seconds):
    return np.arange(int(RATE * seconds)) / RATE


def env(n, attack=0.005, release=0.05):
    """Linear attack, exponential-ish release to silence at the end."""
    e = np.ones(n)
    a = max(1, int(RATE * attack))
    r = max(1, int(RATE * release))
    e[:a] = np.linspace(0, 1, a)
    e[-r:] *= np.linspace(1, 0, r) ** 2
    return e


def tone(freq, seconds, shape="bell", bright=0.3):
    """A note: a sine with a few overtones, struck (bell) or held (pad)."""
    t = t_axis(seconds)
    w = np.sin(2 * np.pi * freq * t) + bright * np.sin(4 * np.pi * freq * t) \
        + bright * 0.4 * np.sin(6 * np.pi * freq * t)
    if shape == "bell":
        w *= np.exp(-t * 5.0 / seconds)
    return w * env(len(t))


def note_freq(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def melody(notes, step, length=None, shape="bell", bright=0.3):
    """notes: list of (name or None, beats); each note rings for `length` seconds."""
    total = sum(b for _, b in notes) * step + (length or step) + 0.05
    out = np.zeros(int(RATE * total))
    pos = 0.0
    for name, beats in notes:
        if name:
            for part in name.split("+"):
                w = tone(note_freq(part), length or step * beats * 1.2, shape, bright)
                i = int(pos * RATE)
                out[i:i + len(w)] += w[:len(out) - i]
        pos += beats * step
    return out


def sweep(f0, f1, seconds, kind="sine"):
    t = t_axis(seconds)
    f = np.geomspace(f0, f1, len(t))
    ph = 2 * np.pi * np.cumsum(f) / RATE
    if kind == "square":
        return np.sign(np.sin(ph)) * 0.5 + 0.3 * np.sin(ph)
    return np.sin(ph)


def s0_title():
    return melody([("C5+E4", 1), ("E5", 1), ("G5", 1), ("C6+G4+E5", 3)], 0.16, 1.4, bright=0.35)


def s1_uncover():
    t = t_axis(0.12)
    w = np.sin(2 * np.pi * np.geomspace(900, 500, len(t)).cumsum() / RATE) * np.exp(-t * 40)
    return w * env(len(t), 0.002, 0.02)


def s2_collect():
    return melody([("C6", 1), ("E6", 1), ("G6", 1), ("C7", 2)], 0.06, 0.25, bright=0.2)


def s3_missing():
    t = t_axis(0.35)
    w = np.sin(2 * np.pi * np.geomspace(140, 70, len(t)).cumsum() / RATE) * np.exp(-t * 12)
    rng = np.random.default_rng(3)
    w += 0.25 * rng.standard_normal(len(t)) * np.exp(-t * 60)
    return w * env(len(t), 0.002, 0.05)


def s4_password():
    return melody([("G4", 1), ("C5", 1), ("E5", 1), ("G5", 2), ("E5", 1), ("G5+C5+E5", 4)],
                  0.12, 0.5, bright=0.45)


def s5_won():
    tune = [("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("G5", 1), ("A5", 1), ("B5", 1),
            ("C6+E5", 2), ("D6", 1), ("E6", 1), ("C6", 1), ("G5", 1), ("C6+E5+G5", 6)]
    w = melody(tune, 0.16, 0.55, bright=0.4)
    bass = melody([("C3", 4), ("G3", 4), ("F3", 4), ("C3", 8)], 0.16, 0.9, bright=0.2)
    n = max(len(w), len(bass))
    out = np.zeros(n)
    out[:len(w)] += w
    out[:len(bass)] += 0.5 * bass
    return out


def s6_time_out():
    t = t_axis(1.3)
    f = np.geomspace(330, 110, len(t))
    ph = 2 * np.pi * np.cumsum(f) / RATE
    w = (np.sin(ph) + 0.6 * np.sin(2.01 * ph) + 0.3 * np.sin(3.2 * ph)) * np.exp(-t * 2.2)
    return w * env(len(t), 0.003, 0.2)


def s7_click():
    t = t_axis(0.03)
    rng = np.random.default_rng(7)
    w = (np.sin(2 * np.pi * 2000 * t) * 0.6 + 0.4 * rng.standard_normal(len(t))) * np.exp(-t * 220)
    return w * env(len(t), 0.0005, 0.005)


def s8_penalty():
    return melody([("G4", 1), ("F#4", 1), ("F4", 1), ("E4", 3)], 0.2, 0.45, shape="pad", bright=0.5) \
        * 0.8


def s9_loop():
    """Four bars of soft pads whose length is a whole number of cycles of every note, so it loops clean."""
    bar = 1.5
    chords = [(261.63, 329.63, 392.0), (220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66)]
    out = []
    for chord in chords:
        t = t_axis(bar)
        w = np.zeros(len(t))
        for f in chord:
            w += np.sin(2 * np.pi * f * t) + 0.15 * np.sin(4 * np.pi * f * t)
        # a gentle swell inside each bar that starts and ends at zero, so bar joins never click
        w *= np.sin(np.pi * t / bar) ** 2 * 0.8 + 0.2 * np.sin(np.pi * t / bar)
        out.append(w)
    return np.concatenate(out)


def s10_error():
    t = t_axis(0.3)
    w = sweep(180, 150, 0.3, "square") * env(len(t), 0.003, 0.04)
    return w * (0.6 + 0.4 * (np.sin(2 * np.pi * 25 * t) > 0))


SOUNDS = [s0_title, s1_uncover, s2_collect, s3_missing, s4_password, s5_won, s6_time_out,
          s7_click, s8_penalty, s9_loop, s10_error]


def normalised(w, peak=0.8):
    return w / max(1e-9, np.abs(w).max()) * peak


def write_ogg(samples, path, serial):
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        with wave.open(wav, "wb") as f:
            f.setnchannels(1)
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(pcm.tobytes())
        # a fixed serial number keeps the files the same from one build to the next
        subprocess.run(["oggenc", "-Q", "-q", "4", "--serial", str(serial), "-o", path, wav], check=True)


def build(folder):
    os.makedirs(folder, exist_ok=True)
    for k, make in enumerate(SOUNDS):
        peak = {9: 0.5, 10: 0.45}.get(k, 0.8)  # the loop plays under a whole final; the buzz is harsh
        write_ogg(normalised(make(), peak), os.path.join(folder, "s%d.ogg" % k), 1000 + k)


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "media/samp")
