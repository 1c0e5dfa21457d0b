"""Arranges a piece: a melody over chords, backing lines and drums."""

from .notation import read_notes, semitone

_BACKING_PANS = (0, -0.45, 0.45)


def arrange(orchestra, row):
    """Returns the partials and the seconds of one round."""
    step, bar, chords = 30 / row["tempo"], row["bar"], row["chords"].split()
    row.require(row["melody"].count("|") + 1 == len(chords), "there must be a chord for each bar")
    melody = read_notes(row, row["melody"], bar=bar)
    partials = list(orchestra.play(row, row["lead"], melody, step, gain=0.8, pan=-0.1))
    if "double" in row:
        # The second voice joins halfway, so that the loop has some rise and fall.
        second_half = [note for note in melody if note.start >= len(chords) * bar // 2]
        partials += orchestra.play(row, row["double"], second_half, step, gain=0.4, pan=0.35)
    for number, chord in enumerate(chords):
        for index, (instrument, octave, gain, pattern) in enumerate(row["backing"]):
            notes = read_notes(row, pattern, start=number * bar, bar=bar, pitch=_chord_notes(row, chord, octave))
            partials += orchestra.play(row, instrument, notes, step, gain, _BACKING_PANS[index % len(_BACKING_PANS)])
        for instrument, pitch, gain, pattern in row["drums"]:
            partials += orchestra.play(
                row, instrument, read_notes(row, pattern.replace("x", pitch), start=number * bar, bar=bar), step, gain
            )
    return partials, len(chords) * bar * step


def _chord_notes(row, chord, octave):
    root = semitone(row, f"{chord.removesuffix('m')}{octave}")
    third = 3 if chord.endswith("m") else 4
    degrees = {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third}
    return lambda row, degree: root + row.pick(degrees, degree, "chord note")
