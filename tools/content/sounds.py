"""From recipes to WAV files. sox synthesises each note and applies the effects; the mixing is done here."""

import functools
import io
import operator
import re
import wave
from array import array

from common import ContentError, blame, code_digest, digest, read_json, require_known, run

MANIFEST_SUFFIX = ".sounds.json"
VERSION = code_digest("content/sounds.py")
RATE = 44100
RAW = ["-t", "f32", "-r", RATE, "-c", 1, "-"]
# The level at which samples pass through sox, which clips at 1.
HEADROOM = 0.25

RECIPE_MEMBERS = ("voices", "effects", "tail", "peak", "tempo", "loop", "transpose")
VOICE_DEFAULTS = {
    "wave": "sine", "pitch": 440, "to": None, "at": 0, "length": 0.2, "notes": None, "repeat": 1, "ring": 0,
    "attack": 0.005, "release": None, "curve": "exponential", "partials": [[1, 1]], "gain": 1, "transpose": 0,
    "effects": "",
}
# Each curve as sox's fade shapes, applied one upon another.
CURVES = {"exponential": "ttt", "linear": "t", "soft": "h", "sharp": "l"}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE = re.compile(r"([A-G])([#b]?)(\d)")


def hertz(pitch):
    note = NOTE.fullmatch(pitch)
    if not note:
        return float(pitch)
    above_a4 = SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * (int(note[3]) - 4) - SEMITONES["A"]
    return 440 * 2 ** (above_a4 / 12)


def chord(pitch):
    return [hertz(part) for part in str(pitch).split("+")]


def notes_of(voice, beat):
    """Each note of a voice as its start, its length and its pitch."""
    if voice["notes"] is None:
        yield voice["at"], voice["length"], voice["pitch"]
        return
    text = voice["notes"] if isinstance(voice["notes"], str) else " ".join(voice["notes"])
    position = 0
    for _ in range(voice["repeat"]):
        beats = 1
        for word in text.replace("|", " ").split():
            pitch, _, length = word.partition(":")
            beats = float(length) if length else beats
            if pitch != "-":
                yield voice["at"] + position * beat, beats * beat + voice["ring"], voice["pitch"] if pitch == "x" else pitch
            position += beats


def oscillators(voice, pitch, transpose):
    """For every partial of every note of the chord, the words for sox's synth and the gain."""
    if voice["wave"].endswith("noise"):
        return [([voice["wave"]], 1)]
    starts = chord(pitch)
    ends = starts if voice["to"] is None else chord(voice["to"])
    if len(ends) != len(starts):
        ends = [start * ends[0] / starts[0] for start in starts]
    found = []
    for start, end in zip(starts, ends):
        for ratio, gain in voice["partials"]:
            factor = ratio * 2 ** ((transpose + voice["transpose"]) / 12)
            if max(start, end) * factor < RATE / 2:
                sweep = "" if end == start else f"/{end * factor:.3f}"
                found.append(([voice["wave"], f"{start * factor:.3f}{sweep}"], gain))
    if not found:
        raise ContentError(f"the pitch {pitch} is too high")
    return found


def envelope(voice, length):
    attack = min(voice["attack"], length / 2 if voice["release"] is None else length)
    release = length - attack if voice["release"] is None else min(voice["release"], length - attack)
    words = ["fade", "t", f"{attack:.5f}"]
    for shape in CURVES[voice["curve"]]:
        words += ["fade", shape, 0, f"{round(length * RATE)}s", f"{max(round(release * RATE) - 1, 1)}s"]
    return words


def synthesise(voice, transpose, length, pitch):
    parts = oscillators(voice, pitch, transpose)
    scale = HEADROOM / sum(abs(gain) for _, gain in parts)
    synth = ["synth", f"{round(length * RATE)}s", *[word for words, _ in parts for word in words]]
    remix = ["remix", "-m", ",".join(f"{i + 1}v{gain * scale:.6f}" for i, (_, gain) in enumerate(parts))]
    effects = [*synth, *remix, *envelope(voice, length), *voice["effects"].split()]
    samples = array("f", run(["sox", "-R", "-r", RATE, "-c", len(parts), "-n", *RAW, *effects]))
    return scaled(samples, voice["gain"] / scale)


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def normalised(samples, peak):
    loudest = max(map(abs, samples), default=0)
    if loudest == 0:
        raise ContentError("it is silent")
    return scaled(samples, peak / loudest)


def silence(count):
    return array("f", [0]) * max(count, 0)


def add_into(mix, start, samples):
    end = start + len(samples)
    mix.extend(silence(end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def with_effects(mix, effects, tail):
    mix = normalised(mix, HEADROOM) + silence(round(tail * RATE))
    fade_out = ["fade", "t", 0, f"{len(mix)}s", tail] if tail else []
    return array("f", run(["sox", "-R", *RAW, *RAW, *effects.split(), *fade_out], mix.tobytes()))


def folded(mix, count):
    loop = silence(count)
    for start in range(0, len(mix), count):
        add_into(loop, 0, mix[start : start + count])
    return loop


def to_wav(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as wav:
        wav.setparams((1, 2, RATE, 0, "NONE", ""))
        wav.writeframes(array("h", [round(sample * 32767) for sample in samples]).tobytes())
    return file.getvalue()


def render(recipe):
    beat = 60 / recipe.get("tempo", 120)
    mix = silence(0)
    for voice in recipe["voices"]:
        note = functools.cache(functools.partial(synthesise, voice, recipe.get("transpose", 0)))
        for start, length, pitch in notes_of(voice, beat):
            add_into(mix, round(start * RATE), note(length, pitch))
    if "effects" in recipe:
        mix = with_effects(mix, recipe["effects"], recipe.get("tail", 0))
    if "loop" in recipe:
        mix = folded(mix, round(recipe["loop"] * beat * RATE))
    return to_wav(normalised(mix, 10 ** (min(recipe.get("peak", -6), 0) / 20)))


def resolved(members, manifest):
    """The members on top of those of whatever they are "like"."""
    inherited = resolved(manifest[members["like"]], manifest) if "like" in members else {}
    return inherited | {key: value for key, value in members.items() if key != "like"}


def recipes_in(path):
    """Maps the clip names of a manifest to complete recipes."""
    manifest = read_json(path)
    recipes = {}
    for name in (name for name in manifest if not name.startswith("_")):
        with blame(f'{path}, "{name}"'):
            recipe = resolved(manifest[name], manifest)
            voices = [VOICE_DEFAULTS | resolved(voice, manifest) for voice in recipe["voices"]]
            require_known(recipe, RECIPE_MEMBERS)
            for voice in voices:
                require_known(voice, VOICE_DEFAULTS)
            recipes[name] = recipe | {"voices": voices}
    return recipes


def clip(recipe, source, cache):
    with blame(source):
        return cache.get(digest(VERSION, recipe), ".wav", lambda: render(recipe))
