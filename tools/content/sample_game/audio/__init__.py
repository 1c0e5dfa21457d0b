"""Music, effects and voices: scores become lists of partials, which vantle-synth renders."""

import subprocess

from .. import source
from . import music, speech
from .notation import Orchestra, read_notes

_MUSIC_RATE, _EFFECT_RATE, _VOICE_RATE = 32000, 32000, 22050
_MUSIC_PEAK, _EFFECT_PEAK, _VOICE_PEAK = 0.55, 0.55, 0.4


class Studio:
    def __init__(self, game, synth):
        def load(name):
            return source.load(game.folder / "sound" / f"{name}.toml")

        self._synth = synth
        self._orchestra = Orchestra(load("instruments"))
        self._music, self._effects, self._voices = load("music"), load("effects"), load("voices")
        self._manners = game.load("manners").keyed("manners")

    def clip(self, score, is_music):
        """The WAV file of a score."""
        if is_music:
            partials, seconds = music.arrange(self._orchestra, self._music.child(score))
            return self._render(partials, _MUSIC_RATE, channels=2, peak=_MUSIC_PEAK, reverb=0.35, loop=seconds)
        row = self._effects.child(score)
        if "said" in row:
            partials = speech.say(row, row["said"], row.choice("manner", self._manners))
        else:
            partials = [
                partial
                for name, _, notes in (line.partition(" ") for line in row["lines"])
                for partial in self._orchestra.play(row, name, read_notes(row, notes), row["step"])
            ]
        return self._render(partials, _EFFECT_RATE, channels=1, peak=row.get("level", _EFFECT_PEAK), reverb=0.12)

    def voices(self, manner):
        """Yields (voice number, WAV file) for everything that a manner says."""
        for section in self._voices.values:
            row = self._voices.child(section)
            for number, phrase in row.values.items():
                yield int(number), self._render(
                    speech.say(row, phrase, manner), _VOICE_RATE, channels=1, peak=_VOICE_PEAK, reverb=0.05
                )

    def _render(self, partials, rate, *, channels, peak, reverb, loop=0):
        lines = [(rate, channels, peak, reverb, loop), *partials]
        text = "\n".join(" ".join(f"{number:.7g}" for number in line) for line in lines)
        return subprocess.run([self._synth], input=text.encode(), stdout=subprocess.PIPE, check=True).stdout
