"""Stage-effect groups: what is shown when a skill is used."""

import json
import math

from ..vocabulary import SUITS
from .ranges import RANGES

_CHARACTER_CUT_IN, _EQUIPMENT_CUT_IN, _FULL_SCREEN, _CENTRE, _TARGET, _PATTERN, _MOTION, _ATTACK, _MOTION_2 = range(
    1, 10
)
# A skill motion 2 row shows only an effect that a skill motion row of the same battle has made known under its name:
# one of its own is never made known, and one without any is reported missing each time it plays. The sample game
# therefore shows its skills' own motions with skill motion rows alone.
CATEGORIES = [category for category in range(1, 10) if category != _MOTION_2]

# The effect templates, each with the sound that it plays. Every one comes in the colours of the four suits and in white.
TEMPLATES = {
    "slash": "slash",
    "shot": "shot",
    "impact": "clang",
    "spark": "spell",
    "hex": "spell",
    "pillar": None,
    "storm": "storm",
    "heal": "heal",
    "boost": "spell",
    "gather": None,
}
_STRIKES = {"soldier": "slash", "sniper": "shot", "engineer": "impact", "command": "spark"}
_CUT_INS = {"member": _CHARACTER_CUT_IN, "hero": _CHARACTER_CUT_IN, "equipment": _EQUIPMENT_CUT_IN}
_RIPPLE_SECONDS = 0.07


def group_for(game, row, user, effect):
    """The id of the group for a skill of `user` whose main effect is `effect`; equal groups are shared."""
    return _group(game, row, tuple(_steps(row, user, effect)), user.suit)


def gimmick_group(game, row):
    """The group of a gimmick whose row names a `stage` effect, played in white on the gimmick itself; else 0."""
    if "stage" not in row:
        return 0
    template = row["stage"]
    row.require(template in TEMPLATES, f"unknown stage effect '{template}'")
    return _group(game, row, ((_CENTRE, 0, template, None),), None)


def _group(game, row, steps, suit):
    key = (steps, suit)
    if key not in game.stage_groups:
        game.stage_groups[key] = len(game.stage_groups) + 1
        for step in steps:
            _add_step(game, row, game.stage_groups[key], suit, *step)
    return game.stage_groups[key]


def _steps(row, user, effect):
    """Yields (category, start second, template, range of the ripple)."""
    start = 0
    if user.role in _CUT_INS:
        yield _CUT_INS[user.role], 0, None, None
        start = 1
    stage = row.get("stage", "plain")
    row.require(stage in ("plain", "wave", "storm"), f"unknown stage '{stage}'")
    look = _STRIKES[user.job] if effect.kind.look == "strike" else effect.kind.look
    if effect.kind.aim != "foe":
        yield _MOTION, start, look, None
        return
    if stage == "plain":
        yield _ATTACK, start, None, None
    else:
        yield _MOTION, start, "gather", None
    if stage == "wave":
        yield _PATTERN, start, "pillar", row["range"]
    elif stage == "storm":
        yield _FULL_SCREEN, start, "storm", None
    yield _TARGET, start, look, None


def _add_step(game, row, group, suit, category, start, template, ripple):
    bundle = sound = 0
    if template:
        if TEMPLATES[template]:
            sound = row.pick(game.sounds, TEMPLATES[template], "sound")["id"]
        number = list(TEMPLATES).index(template) * 10 + SUITS.get(suit, 0)
        bundle = game.bundle("effect", number, row, template=template, suit=suit, sound=sound)
    game.add(
        "MasterSkillEffect",
        row,
        name=template or "",
        effectGroupId=group,
        effectCategoryId=category,
        startTime=start,
        timingId=_ripple_timing(game, row, ripple) if ripple else 0,
        assetbundleId=bundle,
        soundId=sound,
    )


def _ripple_timing(game, row, range_name):
    """A timing row that spreads outward over the cells of a range."""
    for known in game.tables["MasterSkillEffectTime"]:
        if known["name"] == range_name:
            return known["id"]
    covers = RANGES[range_name].covers
    delays = [
        round(0.1 + _RIPPLE_SECONDS * math.hypot(x, y), 2) if (x or y) and covers(x, y) else 0
        for y in range(-8, 9)
        for x in range(-6, 7)
    ]
    timing = json.dumps({"array": delays}, separators=(",", ":"))
    return game.add("MasterSkillEffectTime", row, name=range_name, timing=timing)["id"]
