"""Notes as the scores write them, and the instruments that play them."""

import re
from typing import NamedTuple

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class Partial(NamedTuple):
    """One line of the synthesiser's input."""

    start: float
    length: float
    frequency: float
    end_frequency: float
    gain: float
    attack: float
    decay: float
    release: float
    pan: float = 0
    vibrato: float = 0
    noise_q: float = 0


class Note(NamedTuple):
    start: int
    length: int
    semitone: int  # Counted from C0.


def semitone(row, name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    row.require(match, f"'{name}' is not a note")
    return _STEPS[match[1]] + _ACCIDENTALS[match[2]] + 12 * int(match[3])


def read_notes(row, text, *, start=0, bar=None, pitch=semitone):
    """`pitch(row, name)` gives the semitone of a name. With `bar`, bar lines and the end must fall on multiples of it."""
    notes, time = [], 0
    for word in [*text.split(), "|"]:
        if word == "|":
            row.require(not bar or time % bar == 0, f"bar {time // (bar or 1) + 1} has the wrong length")
            continue
        names, _, length = word.partition(":")
        if names != "-":
            notes += [Note(start + time, int(length or 1), pitch(row, name)) for name in names.split("+")]
        time += int(length or 1)
    return notes


class Orchestra:
    def __init__(self, file):
        self._instruments = {name: file.child(name) for name in file.values}

    def play(self, row, name, notes, step, gain=1.0, pan=0.0):
        """Yields the partials of notes whose unit of length is `step` seconds."""
        instrument = row.pick(self._instruments, name, "instrument")
        sharpness, overtones = 0, instrument.get("partials")
        if "noise" in instrument:
            sharpness, level, decay = instrument["noise"]
            overtones = [(1, level, decay)]
        for note in notes:
            hertz = 440 * 2 ** ((note.semitone - 57) / 12)
            for ratio, level, decay in overtones:
                yield Partial(
                    note.start * step,
                    note.length * step * 0.92,
                    hertz * ratio,
                    hertz * ratio * instrument.get("drop", 1),
                    gain * level,
                    instrument["attack"],
                    decay,
                    instrument["ring"],
                    pan,
                    instrument.get("vibrato", 0),
                    sharpness,
                )
