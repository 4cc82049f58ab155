"""The game's sound clips, one function per kind of event."""
import numpy as np

from .synth import timeline, sweep, decay, attack, bright, noise, lowpass, highpass, place, finish, RATE


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def block(k):
    """Glassy tink; the six clips climb a pentatonic scale."""
    f = note([3, 5, 7, 10, 12, 15][k])
    t = timeline(0.32)
    partials = [(1.0, 1.0, 0.16), (2.76, 0.45, 0.07), (5.4, 0.22, 0.035), (1.5, 0.2, 0.1)]
    tone = sum(a * np.sin(2 * np.pi * f * r * t) * decay(t, d) for r, a, d in partials)
    click = highpass(noise(len(t), 10 + k), 3000) * decay(t, 0.003) * 0.2
    return finish(tone + click, fade_out=0.03)


def boss(k):
    """Heavy armoured thump with a metallic ring; four pitches."""
    t = timeline(0.42)
    base = [92, 104, 82, 116][k]
    body = np.sin(sweep(t, base * 2.2, base, 0.35)) * decay(t, 0.12)
    ring = bright(sweep(t, base * 4.1, base * 3.9), [0.5, 0.0, 0.25, 0.0, 0.12]) * decay(t, 0.09)
    crunch = lowpass(lowpass(noise(len(t), 20 + k), 900), 900) * decay(t, 0.025) * 3.0
    return finish(np.tanh(1.6 * (body + 0.5 * ring + crunch)), fade_out=0.05)


def wall(k):
    """Soft wooden tock; five nearby pitches."""
    t = timeline(0.14)
    f = [520, 580, 490, 620, 550][k]
    tone = np.sin(sweep(t, f * 1.25, f, 0.3)) * decay(t, 0.028)
    tap = lowpass(noise(len(t), 30 + k), 2500) * decay(t, 0.004) * 0.25
    return finish(tone + tap, fade_out=0.02)


def tahta(k):
    """Springy bright pluck off the paddle; a major triad across the three clips."""
    t = timeline(0.24)
    f = note([-9, -5, -2][k])
    tone = bright(sweep(t, f * 0.94, f * 1.03, 0.25), [1.0, 0.35, 0.18, 0.08]) * decay(t, 0.07) * attack(t, 0.002)
    sub = np.sin(2 * np.pi * f / 2 * t) * decay(t, 0.05) * 0.5
    return finish(tone + sub, fade_out=0.03)


def arpeggio(semitones, step, length, total, harmonics, ring):
    out = np.zeros(int(round(total * RATE)))
    for i, s in enumerate(semitones):
        t = timeline(length)
        f = note(s)
        voice = bright(2 * np.pi * f * t + 0.003 * np.sin(2 * np.pi * 5.5 * t) * f, harmonics)
        out += place(total, voice * decay(t, ring) * attack(t, 0.004), i * step)
    return out


def level_start():
    """Rising arpeggio with a shimmer on top."""
    total = 1.3
    arp = arpeggio([-9, -5, -2, 3, 7], 0.11, 0.7, total, [1.0, 0.4, 0.2, 0.1], 0.22)
    t = timeline(total)
    shimmer = np.sin(sweep(t, 1800, 3600, 0.6)) * attack(t, 0.5) * decay(t, 0.45) * 0.15
    return finish(arp + shimmer, fade_out=0.2)


def level_end():
    """Little fanfare: a run up and a held major chord."""
    total = 1.9
    run = arpeggio([-9, -5, -2, 3], 0.1, 0.5, total, [1.0, 0.5, 0.25, 0.12], 0.15)
    t = timeline(1.5)
    chord = sum(bright(2 * np.pi * note(s) * t, [1.0, 0.3, 0.12]) for s in (3, 7, 10, 15))
    chord *= attack(t, 0.02) * decay(t, 0.55) * 0.55
    return finish(run + place(total, chord, 0.4), fade_out=0.35)


def guard():
    """Energy bar humming up: a swept buzz with a tremolo."""
    t = timeline(0.45)
    tone = bright(sweep(t, 180, 620, 0.7), [1.0, 0.5, 0.33, 0.25])
    env = attack(t, 0.03) * decay(t, 0.2) * (0.75 + 0.25 * np.sin(2 * np.pi * 28 * t))
    return finish(tone * env, fade_out=0.06)


def laser():
    """Long falling zap."""
    t = timeline(0.5)
    tone = bright(sweep(t, 2400, 260, 0.55), [1.0, 0.0, 0.3, 0.0, 0.15])
    wobble = 1 + 0.3 * np.sin(2 * np.pi * 45 * t)
    return finish(tone * wobble * attack(t, 0.004) * decay(t, 0.2), fade_out=0.08)


def bullet():
    """Short dry pip."""
    t = timeline(0.11)
    tone = bright(sweep(t, 1500, 700, 0.6), [1.0, 0.25, 0.1]) * decay(t, 0.03)
    puff = lowpass(noise(len(t), 40), 4000) * decay(t, 0.008) * 0.4
    return finish(tone + puff, fade_out=0.015)


def coin():
    """Two bright tones, a fourth apart."""
    total = 0.34
    out = np.zeros(int(round(total * RATE)))
    for start, s, length in ((0.0, 14, 0.07), (0.06, 19, 0.28)):
        t = timeline(length)
        voice = bright(2 * np.pi * note(s) * t, [1.0, 0.0, 0.3, 0.0, 0.12]) * decay(t, 0.1) * attack(t, 0.002)
        out += place(total, voice, start)
    return finish(out, fade_out=0.04)


def upgrade():
    """Sparkling climb of quick notes ending on a bell."""
    total = 0.85
    run = arpeggio([3, 7, 10, 15, 19, 22], 0.06, 0.3, total, [1.0, 0.0, 0.25], 0.08)
    t = timeline(0.5)
    bell = sum(a * np.sin(2 * np.pi * note(27) * r * t) for r, a in ((1, 1.0), (2.4, 0.3), (3.9, 0.12))) * decay(t, 0.16)
    return finish(run + place(total, bell * 0.7, 0.34), fade_out=0.1)


def click():
    """Interface tap."""
    t = timeline(0.05)
    tone = np.sin(2 * np.pi * 1900 * t) * decay(t, 0.008)
    return finish(tone + highpass(noise(len(t), 50), 2000) * decay(t, 0.003) * 0.3, fade_in=0.001, fade_out=0.01)


def page():
    """A page opening: a soft airy swish rising under a faint bell."""
    t = timeline(0.2)
    air = lowpass(highpass(noise(len(t), 60), 600), 5000) * attack(t, 0.06) * decay(t, 0.05)
    bell = np.sin(sweep(t, note(15), note(22), 0.5)) * attack(t, 0.01) * decay(t, 0.06) * 0.5
    return finish(air * 0.8 + bell, fade_out=0.04)


def purchase():
    """A purchase: coins dropping into a chime, brighter and longer than a caught coin."""
    total = 0.55
    out = np.zeros(int(round(total * RATE)))
    for start, s in ((0.0, 14), (0.05, 19), (0.1, 26)):
        t = timeline(0.4)
        voice = bright(2 * np.pi * note(s) * t, [1.0, 0.0, 0.3, 0.0, 0.12]) * decay(t, 0.12) * attack(t, 0.002)
        out += place(total, voice, start)
    t = timeline(total)
    shimmer = highpass(noise(len(t), 61), 6000) * attack(t, 0.1) * decay(t, 0.12) * 0.15
    return finish(out + shimmer, fade_out=0.08)


def refused():
    """A refused tap (a locked level, an upgrade out of reach): two dull falling notes."""
    total = 0.24
    out = np.zeros(int(round(total * RATE)))
    for start, s in ((0.0, -14), (0.09, -17)):
        t = timeline(0.15)
        voice = bright(2 * np.pi * note(s) * t, [1.0, 0.0, 0.33, 0.0, 0.2]) * decay(t, 0.05) * attack(t, 0.003)
        out += place(total, lowpass(voice, 1800), start)
    return finish(out, fade_out=0.03)


MUSIC_RATE = 22050  # the loop is soft and long: half the clips' rate keeps the package small
BEAT = 60 / 96


def menu_music():
    """The menu's loop: glassy pentatonic arpeggios like the blocks' tinks over a soft pad and a
    plucked bass, four chords of two bars at 96 beats a minute. Notes that ring past the end wrap
    round to the start, so the loop has no seam; it is quiet and the game plays it quieter still."""
    chords = [(-12, [0, 3, 7, 12]), (-16, [0, 4, 7, 12]), (-9, [0, 4, 7, 12]), (-14, [0, 4, 7, 10])]
    bars, beats = 2, 4
    total = len(chords) * bars * beats * BEAT
    n = int(round(total * RATE))
    out = np.zeros(n)

    def add(voice, start):
        i = int(round(start * RATE)) % n
        head = min(len(voice), n - i)
        out[i:i + head] += voice[:head]
        if head < len(voice):
            out[:len(voice) - head] += voice[head:]

    arpeggio = [0, 1, 2, 3, 2, 1, 2, 1]
    for c, (root, shape) in enumerate(chords):
        start = c * bars * beats * BEAT
        t = timeline(bars * beats * BEAT + 0.8)
        pad = sum(np.sin(2 * np.pi * note(root + 12 + s) * t) for s in shape[:3])
        pad *= attack(t, 0.6) * np.clip((bars * beats * BEAT + 0.8 - t) / 0.8, 0, 1) * 0.12
        add(pad, start)
        for b in range(bars * beats):
            if b % 2 == 0:
                t = timeline(1.0)
                bass = bright(2 * np.pi * note(root - 12) * t, [1.0, 0.3, 0.1]) * decay(t, 0.25) * attack(t, 0.01) * 0.5
                add(lowpass(bass, 900), start + b * BEAT)
            for half in range(2):
                step = b * 2 + half
                s = root + 24 + shape[arpeggio[step % len(arpeggio)]] + (12 if step % 8 == 7 and c % 2 else 0)
                t = timeline(0.9)
                tink = sum(a * np.sin(2 * np.pi * note(s) * r * t) * decay(t, d)
                           for r, a, d in ((1.0, 1.0, 0.22), (2.76, 0.25, 0.06), (5.4, 0.08, 0.03)))
                add(tink * attack(t, 0.004) * (0.32 if half else 0.4), start + (b + half / 2) * BEAT)
            t = timeline(0.05)
            add(highpass(noise(len(t), 70 + b), 5000) * decay(t, 0.01) * 0.05, start + (b + 0.5) * BEAT)
    x = out - np.mean(out)
    x = x * (0.6 / np.max(np.abs(x)))  # about -4.4 dBFS: room for the effects over it
    return (x[0::2] + x[1::2]) / 2  # to MUSIC_RATE (the content lies far below its limit)


def all_clips():
    """Resource path -> samples."""
    clips = {}
    for family, make, count in (("block", block, 6), ("boss", boss, 4), ("wall", wall, 5), ("tahta", tahta, 3)):
        for k in range(count):
            clips[f"Sounds/{family}/{k:02d}"] = make(k)
    for name, make in (("levelStart", level_start), ("levelEnd", level_end), ("guard", guard), ("laser", laser),
                       ("bullet", bullet), ("coin", coin), ("upgrade", upgrade), ("click", click), ("page", page),
                       ("purchase", purchase), ("refused", refused)):
        clips[f"Sounds/{name}"] = make()
    return clips


def loops():
    """Resource path -> (samples, rate) of the loops, played over and over: no fades at their ends."""
    return {"Sounds/menuMusic": (menu_music(), MUSIC_RATE)}
