#!/usr/bin/env python3
"""Synthesizes every sound clip and the two music loops into assets/sounds as 16-bit PCM WAV at
44.1 kHz (effects mono, music stereo). Standard library only; deterministic (fixed seeds).
Run: python3 tools/art/make_sounds.py"""

import math
import os
import random
import struct
import wave

RATE = 44100
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds"))
TAU = 2 * math.pi


# ---------------------------------------------------------------- building blocks


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "saw":
        return 2 * p - 1
    return 1 - 4 * abs(p - 0.5)  # triangle


def tone(freq, seconds, kind="sine", f_end=None, attack=0.005, decay=None, vol=1.0, vibrato=0.0):
    """One voice: frequency sweeps exponentially to f_end; exponential decay envelope."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    decay = decay if decay else seconds / 4
    f_end = f_end if f_end else freq
    for i in range(n):
        t = i / RATE
        f = freq * (f_end / freq) ** (i / n) * (1 + vibrato * math.sin(TAU * 6 * t))
        phase += f / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay) * min(1.0, (n - i) / (0.004 * RATE))
        out[i] = osc(kind, phase) * env * vol
    return out


def noise(seconds, decay=None, vol=1.0, smooth=0.0, seed=1, attack=0.002):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    decay = decay if decay else seconds / 4
    out, last = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        last = last * smooth + (rnd.uniform(-1, 1)) * (1 - smooth)  # one-pole low-pass
        out[i] = last * min(1.0, t / attack) * math.exp(-t / decay) * min(1.0, (n - i) / (0.004 * RATE)) * vol
    return out


def mix(*parts, offsets=None):
    offsets = offsets or [0.0] * len(parts)
    n = max(int(o * RATE) + len(p) for p, o in zip(parts, offsets))
    out = [0.0] * n
    for p, o in zip(parts, offsets):
        start = int(o * RATE)
        for i, v in enumerate(p):
            out[start + i] += v
    return out


def seq(notes, kind="square", step=0.08, decay=0.06, vol=0.6):
    """Notes in semitones from A4 played one after another."""
    parts = [tone(440 * 2 ** (n / 12), step * 1.6, kind, decay=decay, vol=vol) for n in notes]
    return mix(*parts, offsets=[i * step for i in range(len(notes))])


def finish(samples, target_rms=0.16, peak=0.89):
    """Removes DC, fades the ends, normalises loudness (RMS) and keeps the peak below clipping."""
    mean = sum(samples) / len(samples)
    out = [s - mean for s in samples]
    fade = min(int(0.004 * RATE), len(out) // 4)
    for i in range(fade):
        out[i] *= i / fade
        out[-1 - i] *= i / fade
    rms = math.sqrt(sum(s * s for s in out) / len(out)) or 1.0
    gain = target_rms / rms
    top = max(abs(s) for s in out) * gain
    if top > peak:
        gain *= peak / top
    return [s * gain for s in out]


def write(rel, channels):
    """channels: one list (mono) or two (stereo)."""
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    frames = bytearray()
    n = len(channels[0])
    for i in range(n):
        for ch in channels:
            frames += struct.pack("<h", max(-32767, min(32767, int(round(ch[i] * 32767)))))
    with wave.open(full, "wb") as f:
        f.setnchannels(len(channels))
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(bytes(frames))
    print(rel)


def fx(rel, samples, loud=0.16):
    write(rel, [finish(samples, loud)])


# ---------------------------------------------------------------- effects


def ui_sounds():
    fx("ui/click.wav", mix(tone(1800, 0.04, "sine", 1200, decay=0.012), noise(0.01, 0.003, 0.3)), 0.12)
    fx("ui/cancel.wav", seq([3, -2], "triangle", 0.07, 0.05), 0.12)
    fx("ui/confirm.wav", seq([3, 7, 10, 15], "triangle", 0.06, 0.06), 0.13)
    fx("ui/play_game.wav", mix(seq([3, 7, 10, 15, 10, 15, 19, 22], "square", 0.09, 0.08, 0.5),
                               tone(110 * 2 ** (3 / 12), 0.9, "triangle", decay=0.4), offsets=[0, 0.0]), 0.15)
    fx("ui/level_up.wav", mix(seq([0, 4, 7, 12, 16, 19, 24], "square", 0.055, 0.07, 0.45),
                              tone(880, 0.6, "sine", 1760, decay=0.25, vol=0.3), offsets=[0, 0.25]), 0.15)
    fx("ui/toggle.wav", mix(tone(1100, 0.05, "square", 1500, decay=0.015, vol=0.4), noise(0.012, 0.004, 0.3, seed=1)),
       0.1)
    fx("ui/slider_tick.wav", tone(2400, 0.03, "sine", 2200, decay=0.008), 0.08)
    fx("ui/reward.wav", mix(seq([0, 4, 7, 12, 7, 12, 16], "triangle", 0.07, 0.09, 0.5),
                            *[tone(2637 + 220 * k, 0.12, "sine", decay=0.05, vol=0.25) for k in range(4)],
                            offsets=[0, 0.3, 0.38, 0.46, 0.54]), 0.15)
    fx("ui/purchase.wav", mix(tone(1975, 0.1, "square", decay=0.04, vol=0.35), tone(2637, 0.3, "square", decay=0.1, vol=0.35),
                              noise(0.06, 0.02, 0.3, 0.3, seed=2), offsets=[0, 0.07, 0.07]), 0.13)
    fx("ui/denied.wav", mix(tone(196, 0.14, "square", 185, decay=0.08, vol=0.5), tone(147, 0.22, "square", 139, decay=0.1, vol=0.5),
                            offsets=[0, 0.13]), 0.12)
    fx("ui/tutorial_step.wav", mix(tone(880, 0.18, "sine", decay=0.07), tone(1319, 0.3, "sine", decay=0.1, vol=0.8),
                                   offsets=[0, 0.09]), 0.12)
    fx("ui/match_start.wav", mix(seq([-5, -5, 7], "square", 0.16, 0.09, 0.45), tone(220 * 2 ** (7 / 12), 0.6, "triangle", decay=0.25),
                                 offsets=[0, 0.32]), 0.15)
    fx("ui/match_end.wav", mix(seq([12, 7, 3, 7, 12, 15], "triangle", 0.1, 0.12, 0.5),
                               tone(110, 1.0, "triangle", decay=0.45), offsets=[0, 0]), 0.15)
    fx("ui/gauge_fill.wav", tone(330, 0.7, "triangle", 1320, decay=0.5, vibrato=0.01), 0.12)
    for k in range(3):
        fx(f"ui/crate_hit_{k}.wav", mix(tone(180 + 40 * k, 0.16, "triangle", 90, decay=0.05),
                                        noise(0.12, 0.03, 0.8, 0.6, seed=10 + k)), 0.17)
    for k in range(2):
        fx(f"ui/crate_explode_{k}.wav", mix(noise(0.6, 0.15, 1.0, 0.7, seed=20 + k), tone(120, 0.5, "sine", 40, decay=0.15),
                                            seq([12 + k, 16 + k, 19 + k, 24 + k], "triangle", 0.05, 0.1, 0.4),
                                            offsets=[0, 0, 0.12]), 0.18)


def fighter_sounds():
    for k in range(3):  # the local fighter: a soft thump with a squeak
        fx(f"fighter/hit_{k}.wav", mix(tone(520 + 60 * k, 0.14, "triangle", 300, decay=0.05),
                                       noise(0.08, 0.02, 0.5, 0.5, seed=30 + k)), 0.15)
        fx(f"fighter/bot_hit_{k}.wav", mix(tone(300 + 30 * k, 0.12, "square", 180, decay=0.04, vol=0.5),
                                           noise(0.07, 0.02, 0.5, 0.7, seed=40 + k)), 0.13)
    for k in range(2):
        fx(f"fighter/death_{k}.wav", mix(tone(600 - 60 * k, 0.7, "triangle", 90, decay=0.3, vibrato=0.03),
                                         noise(0.3, 0.1, 0.4, 0.8, seed=50 + k)), 0.16)
        fx(f"fighter/bot_death_{k}.wav", mix(tone(420 - 40 * k, 0.55, "square", 70, decay=0.22, vol=0.5),
                                             noise(0.35, 0.1, 0.5, 0.85, seed=60 + k)), 0.15)
    fx("fighter/heart.wav", seq([7, 12, 16], "sine", 0.07, 0.12), 0.14)
    for k in range(3):
        fx(f"fighter/coin_{k}.wav", mix(tone(1568 + 100 * k, 0.06, "square", decay=0.04, vol=0.4),
                                        tone(2093 + 130 * k, 0.22, "square", decay=0.08, vol=0.4), offsets=[0, 0.05]), 0.11)
    fx("fighter/money.wav", mix(tone(2637, 0.08, "triangle", decay=0.03), tone(3136, 0.08, "triangle", decay=0.03),
                                offsets=[0, 0.04]), 0.1)
    fx("fighter/weapon.wav", mix(noise(0.05, 0.01, 0.8, 0.2, seed=70), tone(400, 0.25, "square", 800, decay=0.1, vol=0.4),
                                 noise(0.05, 0.01, 0.8, 0.2, seed=71), offsets=[0, 0.05, 0.2]), 0.15)
    fx("fighter/kill.wav", mix(tone(1568, 0.08, "square", decay=0.04, vol=0.4), tone(2093, 0.08, "square", decay=0.04, vol=0.4),
                               tone(3136, 0.25, "triangle", decay=0.09, vol=0.4), offsets=[0, 0.06, 0.12]), 0.13)
    fx("fighter/revive.wav", mix(tone(220, 0.8, "sine", 880, decay=0.5, vol=0.6), seq([12, 16, 19, 24], "sine", 0.1, 0.12, 0.4),
                                 offsets=[0, 0.3]), 0.15)
    fx("fighter/empty.wav", mix(noise(0.02, 0.006, 0.9, 0.1, seed=72), tone(1400, 0.05, "square", 900, decay=0.012, vol=0.3),
                                noise(0.02, 0.006, 0.6, 0.1, seed=73), offsets=[0, 0, 0.09]), 0.1)
    fx("fighter/powerup.wav", mix(tone(300, 0.5, "saw", 1200, decay=0.3, vol=0.35, vibrato=0.02),
                                  seq([12, 19, 24], "sine", 0.08, 0.1, 0.5), offsets=[0, 0.2]), 0.15)


def shot(base, body, crack, tail, seed, kind="square"):
    return mix(noise(crack, crack / 3, 1.0, 0.3, seed=seed), tone(base, body, kind, base / 3, decay=body / 3, vol=0.6),
               noise(tail, tail / 3, 0.5, 0.85, seed=seed + 1))


def weapon_sounds():
    shots = {
        "Pistol": shot(700, 0.12, 0.03, 0.12, 80), "Uzi": shot(900, 0.06, 0.02, 0.06, 82),
        "Shotgun": shot(260, 0.2, 0.06, 0.35, 84, "saw"), "BouncingGun": mix(tone(300, 0.2, "sine", 900, decay=0.08),
                                                                             tone(900, 0.1, "sine", 500, decay=0.04),
                                                                             offsets=[0, 0.08]),
        "DualGun": mix(shot(720, 0.1, 0.03, 0.1, 86), shot(680, 0.1, 0.03, 0.1, 88), offsets=[0, 0.05]),
        "RocketLauncher": mix(noise(0.5, 0.2, 0.8, 0.9, seed=90), tone(180, 0.4, "saw", 90, decay=0.2, vol=0.4)),
        "FourWayGun": mix(shot(640, 0.1, 0.03, 0.1, 92), tone(1200, 0.1, "square", 600, decay=0.03, vol=0.3)),
        "Gatling": shot(1000, 0.05, 0.015, 0.05, 94), "Sniper": shot(1200, 0.3, 0.02, 0.6, 96, "saw"),
        "Splasher": mix(noise(0.25, 0.08, 0.8, 0.95, seed=98), tone(500, 0.2, "sine", 150, decay=0.08)),
        "MissileLaucher": mix(noise(0.4, 0.15, 0.7, 0.9, seed=100), tone(600, 0.35, "square", 1200, decay=0.15, vol=0.3)),
    }
    for name, samples in shots.items():
        fx(f"weapons/{name}.wav", samples, 0.17)
    # the beam hums while held: an exact number of cycles so it can loop
    n = int(RATE * 0.5)
    hum = [0.5 * math.sin(TAU * 220 * i / RATE) + 0.3 * math.sin(TAU * 440 * i / RATE) +
           0.2 * math.sin(TAU * 110 * i / RATE) for i in range(n)]
    write("weapons/Lazer.wav", [[s * 0.3 for s in hum]])


def world_sounds():
    for k in range(3):
        fx(f"world/box_hit_{k}.wav", mix(tone(240 + 50 * k, 0.1, "triangle", 160, decay=0.03),
                                         noise(0.08, 0.02, 0.6, 0.5, seed=110 + k)), 0.14)
    for k in range(2):
        fx(f"world/box_break_{k}.wav", mix(*[noise(0.15, 0.04, 0.8, 0.4, seed=120 + 5 * k + j) for j in range(4)],
                                           tone(150, 0.3, "triangle", 60, decay=0.1),
                                           offsets=[0, 0.05, 0.11, 0.18, 0]), 0.17)
        fx(f"world/explosion_{k}.wav", mix(noise(1.0, 0.3, 1.0, 0.92 - 0.03 * k, seed=130 + k),
                                           tone(90, 0.8, "sine", 30, decay=0.3), noise(0.05, 0.01, 1.0, 0.2, seed=140)),
           0.19)
    fx("world/fly_death.wav", mix(tone(260, 0.25, "saw", 120, decay=0.1, vol=0.4, vibrato=0.2),
                                  noise(0.1, 0.03, 0.5, 0.6, seed=150)), 0.13)
    fx("world/spider_death.wav", mix(tone(180, 0.3, "square", 60, decay=0.1, vol=0.4),
                                     noise(0.2, 0.05, 0.7, 0.7, seed=151)), 0.14)
    fx("world/wasp_death.wav", mix(tone(520, 0.3, "saw", 200, decay=0.12, vol=0.4, vibrato=0.15),
                                   noise(0.12, 0.04, 0.5, 0.5, seed=152)), 0.13)
    fx("world/wasp_charge.wav", tone(300, 0.35, "saw", 700, decay=0.3, vol=0.5, vibrato=0.1), 0.12)
    fx("world/spider_jump.wav", mix(tone(200, 0.15, "triangle", 500, decay=0.06), noise(0.05, 0.015, 0.4, 0.5, seed=153)),
       0.12)


# ---------------------------------------------------------------- music


class Track:
    """A stereo buffer of exact loop length; every note ends inside the loop, so the loop point is silent-
    edged and seamless."""

    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.n = int(round(bars * 4 * self.beat * RATE))
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def note(self, beat, length, semitone, kind, vol, pan=0.0, decay=None, attack=0.004):
        start = int(beat * self.beat * RATE) + int(0.002 * RATE)
        samples = tone(440 * 2 ** (semitone / 12), length * self.beat, kind, attack=attack,
                       decay=decay if decay else length * self.beat / 2, vol=vol)
        self._add(start, samples, pan)

    def hit(self, beat, samples, pan=0.0):
        self._add(int(beat * self.beat * RATE) + int(0.002 * RATE), samples, pan)

    def _add(self, start, samples, pan):
        lg, rg = math.cos((pan + 1) * math.pi / 4), math.sin((pan + 1) * math.pi / 4)
        end = min(self.n - int(0.003 * RATE), start + len(samples))
        for i in range(start, end):
            v = samples[i - start]
            self.left[i] += v * lg
            self.right[i] += v * rg

    def save(self, rel, target_rms=0.14):
        mean_l = sum(self.left) / self.n
        mean_r = sum(self.right) / self.n
        left = [s - mean_l for s in self.left]
        right = [s - mean_r for s in self.right]
        fade = int(0.003 * RATE)  # the ends are already quiet; this pins them to zero
        for i in range(fade):
            for ch in (left, right):
                ch[i] *= i / fade
                ch[-1 - i] *= i / fade
        rms = math.sqrt(sum(a * a + b * b for a, b in zip(left, right)) / (2 * self.n))
        gain = target_rms / rms
        top = max(max(abs(s) for s in left), max(abs(s) for s in right)) * gain
        if top > 0.89:
            gain *= 0.89 / top
        write(rel, [[s * gain for s in left], [s * gain for s in right]])


def drums(track, bars, hats=True, snare_beats=(1, 3)):
    kick = [v * 0.9 for v in tone(120, 0.25, "sine", 40, decay=0.08)]
    snare = mix(noise(0.18, 0.05, 0.6, 0.4, seed=7), tone(200, 0.1, "triangle", 150, decay=0.04, vol=0.4))
    hat = noise(0.05, 0.012, 0.25, 0.0, seed=9)
    for bar in range(bars):
        for b in range(4):
            beat = bar * 4 + b
            if b in (0, 2):
                track.hit(beat, kick)
            if b in snare_beats:
                track.hit(beat, snare, 0.1)
            if hats:
                track.hit(beat + 0.5, hat, -0.3)


def menu_music():
    bars = 12
    t = Track(104, bars)  # 27.7 s
    chords = [[-9, -5, -2], [-4, 0, 3], [-6, -2, 1], [-11, -7, -4]]  # C G Am F around A4
    for bar in range(bars):
        chord = chords[bar % 4]
        t.note(bar * 4, 3.6, chord[0] - 24, "triangle", 0.5, 0.0, decay=1.2)
        for step in range(8):
            tone_ = chord[step % 3] + (12 if step in (3, 7) else 0)
            t.note(bar * 4 + step * 0.5, 0.9, tone_, "triangle", 0.22, -0.4 + 0.1 * (step % 3), decay=0.18)
        melody = [[7, 5, 3, 5], [2, 3, 5, 7], [8, 7, 5, 3], [0, 2, 3, 2]][bar % 4]
        for k, m in enumerate(melody):
            if bar % 2 == 1 or k % 2 == 0:
                t.note(bar * 4 + k, 0.9, m + 3, "sine", 0.3, 0.35, decay=0.35)
    drums(t, bars, hats=True, snare_beats=(2,))
    t.save("music/menu_loop.wav")


def match_music():
    bars = 16
    t = Track(132, bars)  # 29.1 s
    roots = [0, -4, -9, -2]  # Am F C G
    for bar in range(bars):
        root = roots[bar % 4]
        for e in range(8):
            t.note(bar * 4 + e * 0.5, 0.45, root - 24 + (12 if e % 4 == 3 else 0), "square", 0.22, 0.0, decay=0.12)
        if bar >= 4:
            riff = [12, 15, 19, 15, 17, 15, 12, 10]
            for e, r in enumerate(riff):
                if (e + bar) % 3 != 2:
                    t.note(bar * 4 + e * 0.5, 0.45, root + r - 12, "saw", 0.09, 0.3, decay=0.1)
        if bar >= 8 and bar % 2 == 0:
            t.note(bar * 4, 3.5, root + 7, "triangle", 0.18, -0.35, decay=1.0, attack=0.05)
    drums(t, bars, hats=True)
    t.save("music/match_loop.wav")


def main():
    ui_sounds()
    fighter_sounds()
    weapon_sounds()
    world_sounds()
    menu_music()
    match_music()


if __name__ == "__main__":
    main()
