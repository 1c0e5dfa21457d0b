"""Skill effects as the data files write them: "attack 2.4 critical=30", "attack_up.heart 50 turns=2", "set mine count=3"."""

from dataclasses import dataclass

from ..vocabulary import JOB_NAMES, SUIT_NAMES


@dataclass(frozen=True)
class Kind:
    id: int
    aim: str  # "foe", "friend", or "field" for an effect that takes no targets.
    look: str  # Which stage effect announces it.
    wording: str


def _stat_changes():
    # Name: (plain id, first suit id, first job id, wording of a scope, wording of the change).
    families = {
        "attack_up": (101, 102, 106, "{}の", "攻撃力を{amount:g}%アップ"),
        "defence_up": (110, 111, 115, "{}への", "防御力を{amount:g}%アップ"),
        "critical_up": (119, 120, 124, "{}の", "クリティカル率を{amount:g}%アップ"),
        "attack_down": (201, 202, 211, "{}の", "攻撃力を{amount:g}%ダウン"),
        "defence_down": (206, 207, 215, "{}への", "防御力を{amount:g}%ダウン"),
    }
    for name, (plain, first_suit, first_job, scope, change) in families.items():
        aim, look = ("friend", "boost") if name.endswith("up") else ("foe", "hex")
        wording = change + "（{turns}ターン）"
        yield name, Kind(plain, aim, look, wording)
        for first, labels in ((first_suit, SUIT_NAMES), (first_job, JOB_NAMES)):
            for offset, (word, label) in enumerate(labels.items()):
                yield f"{name}.{word}", Kind(first + offset, aim, look, scope.format(label) + wording)


KINDS = {
    "attack": Kind(1, "foe", "strike", "威力{percent:g}%のダメージ"),
    "attack_share": Kind(2, "foe", "hex", "残りHPの{percent:g}%のダメージ"),
    "absorb": Kind(3, "foe", "strike", "威力{percent:g}%のダメージを与え、一部を吸収"),
    "recoil": Kind(4, "field", "strike", "反動で最大HPの{percent:g}%を失う"),
    "heal": Kind(11, "friend", "heal", "回復力に応じてHPを回復"),
    "heal_share": Kind(12, "friend", "heal", "HPを{percent:g}%回復"),
    "regenerate_small": Kind(301, "friend", "heal", "5ターンの間、HPが少しずつ回復"),
    "regenerate_middle": Kind(302, "friend", "heal", "5ターンの間、HPが回復"),
    "regenerate_big": Kind(303, "friend", "heal", "5ターンの間、HPが大きく回復"),
    "poison": Kind(401, "foe", "hex", "{amount:g}%の確率で毒"),
    "burn": Kind(402, "foe", "hex", "{amount:g}%の確率でやけど"),
    "paralysis": Kind(403, "foe", "hex", "{amount:g}%の確率でマヒ"),
    "sleep": Kind(404, "foe", "hex", "{amount:g}%の確率で睡眠"),
    "blow": Kind(601, "foe", "strike", "{amount:g}マス吹き飛ばす"),
    "set": Kind(701, "field", "boost", "{gimmick}を{count}個設置"),
    "break_devices": Kind(801, "field", "strike", "設置されたギミックを破壊"),
    "break_traps": Kind(802, "field", "strike", "敵のギミックを破壊"),
    **dict(_stat_changes()),
}
_OPTIONS = {"count": 0, "critical": 5, "turns": 3, "share": 0}


@dataclass
class Effect:
    kind: Kind
    values: list  # The five values of a skill or gimmick row.
    wording: str
    count: int


def parse(game, row, text):
    name, *words = text.split()
    kind = row.pick(KINDS, name, "effect")
    argument = words.pop(0) if words and "=" not in words[0] else "0"
    options = dict(_OPTIONS)
    for option, _, value in (word.partition("=") for word in words):
        row.pick(_OPTIONS, option, "option")
        options[option] = _number(row, value)
    if name == "set":
        gimmick = row.pick(game.gimmicks, argument, "gimmick")
        row.require(options["count"] >= 1, "'set' needs a count")
        wording = kind.wording.format(gimmick=gimmick["name"], **options)
        return Effect(kind, [0, gimmick["id"], options["count"], 0, 0], wording, 0)

    amount = _number(row, argument)
    row.require(amount > 0 or name.startswith("break"), f"'{text}' needs an amount above 0")
    values = [options["count"], amount, 0, options["share"], 0]
    if name in ("attack", "absorb"):
        values[2] = options["critical"]
    elif "{turns}" in kind.wording:
        values[1:3] = [-amount if kind.aim == "foe" else amount, options["turns"]]
    wording = kind.wording.format(amount=amount, percent=round(amount * 100), **options)
    return Effect(kind, values, wording, options["count"])


def parse_all(game, row):
    row.require(1 <= len(row["effects"]) <= 2, "there must be one or two effects")
    return [parse(game, row, text) for text in row["effects"]]


def value_fields(effects, main_name, sub_name):
    """The numbered value fields of a row; the names are patterns such as "skill{}Value"."""
    return {
        name.format(number): value
        for name, effect in zip((main_name, sub_name), effects)
        for number, value in enumerate(effect.values, 1)
    }


def _number(row, text):
    row.require(text.replace(".", "", 1).isdigit(), f"'{text}' is not a number")
    return float(text) if "." in text else int(text)
