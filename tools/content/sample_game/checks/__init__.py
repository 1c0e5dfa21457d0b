"""Checks of the finished tables: what the client would meet with a silent no-op or a throw."""

from . import coverage, references, rules


def check(game):
    references.check(game)
    rules.check(game)
    coverage.check(game)
