"""Voice blips: sung vowels, made of the harmonics that fall near each vowel's formants."""

import re

from .notation import Partial

_FORMANTS = {"a": (760, 1250), "i": (310, 2250), "u": (350, 1300), "e": (480, 1900), "o": (480, 850), "n": (260, 300)}
_FORMANT_WIDTH = 170
_HIGHEST_HERTZ = 3600


def say(row, phrase, manner):
    partials, time = [], 0
    for word in phrase.split():
        match = re.fullmatch(r"([aiueon])(-?\d+)(?::(\d))?", word)
        row.require(match, f"'{word}' is not a syllable")
        hertz, seconds = manner["pitch"] * 2 ** (int(match[2]) / 12), manner["pace"] * int(match[3] or 1)
        formants = [formant * manner["tract"] for formant in _FORMANTS[match[1]]]
        for harmonic in range(1, int(_HIGHEST_HERTZ / hertz) + 1):
            frequency = hertz * harmonic
            resonance = sum(1 / (1 + ((frequency - formant) / _FORMANT_WIDTH) ** 2) for formant in formants)
            gain = (resonance + (0.6 if harmonic == 1 else 0.02)) / harmonic**0.7
            partials.append(
                Partial(time, seconds * 0.7, frequency * 1.02, frequency * 0.97, gain, 0.012, 0.4, 0.035, vibrato=0.008)
            )
        time += seconds
    return partials
