"""Turns the data files into master tables and the server's data."""

from ..game import Game
from . import accounts, enemies, equipment, field, hero, items, members, missions, rewards, scouts, skills, sounds
from . import stories, town

# Each step may name what the earlier ones made.
_STEPS = (
    sounds,
    items,
    field,
    skills,
    members,
    hero,
    equipment,
    enemies,
    stories,
    missions,
    scouts,
    rewards,
    town,
    accounts,
)


def read_game(folder):
    game = Game(folder)
    for step in _STEPS:
        step.add_to(game)
    return game
