"""Attack ranges: their ids, their wording and the cells that they cover."""

from collections.abc import Callable
from dataclasses import dataclass

_LARGE = 1000


@dataclass(frozen=True)
class Range:
    id: int
    wording: str
    covers: Callable[[int, int], bool]

    def id_for(self, size):
        """The id for a user of `size` cells a side."""
        return self.id + _LARGE if size == 2 and self.id > 2 else self.id


def _square(reach):
    return lambda x, y: max(abs(x), abs(y)) <= reach


def _diamond(reach):
    return lambda x, y: abs(x) + abs(y) <= reach


def _cross(reach):
    return lambda x, y: x * y == 0 and abs(x + y) <= reach


def _star(reach):
    return lambda x, y: (x * y == 0 or abs(x) == abs(y)) and _square(reach)(x, y)


RANGES = {
    "self": Range(1, "足元", _square(0)),
    "whole": Range(2, "フィールド全体", _square(9)),
    "front2": Range(12, "前方2マス", lambda x, y: x == 0 and 0 <= y <= 2),
    "square1": Range(21, "周囲1マス", _square(1)),
    "square2": Range(22, "周囲2マス", _square(2)),
    "square3": Range(23, "周囲3マス", _square(3)),
    "diamond2": Range(32, "ひし形2マス", _diamond(2)),
    "diamond3": Range(33, "ひし形3マス", _diamond(3)),
    "cross1": Range(41, "十字1マス", _cross(1)),
    "cross2": Range(42, "十字2マス", _cross(2)),
    "cross3": Range(43, "十字3マス", _cross(3)),
    "cross_all": Range(49, "たて横一列", _cross(9)),
    "star2": Range(62, "8方向2マス", _star(2)),
    "star_all": Range(63, "8方向一列", _star(9)),
    "down_all": Range(519, "下一列", lambda x, y: x == 0 and y >= 0),
}
