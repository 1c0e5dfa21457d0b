"""The sound table."""

_SOUND_TYPES = {"music": 1, "effects": 2, "jingles": 3}
_LOAD_TIMINGS = {None: 0, "login": 2, "battle": 3}


def add_to(game):
    file = game.load("sounds")
    for section, sound_type in _SOUND_TYPES.items():
        for row in file.children(section):
            game.sounds[row.key] = game.add(
                "MasterSound",
                row,
                id=row["id"],
                name=row.key,
                soundType=sound_type,
                loadTimingType=row.pick(_LOAD_TIMINGS, row.get("load"), "load timing"),
                assetbundleId=game.bundle("sound", row["id"], row, music=section == "music"),
            )
