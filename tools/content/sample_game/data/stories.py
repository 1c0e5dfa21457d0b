"""Story scenes: their master rows and the scripts that go into their bundles."""

import json

_ACTIONS = ("SlideIn", "SlideOut", "FadeIn", "FadeOut", "Talk", "ScreenEffect")
_SCREEN_EFFECTS = ("", "Shake", "Blackout", "Whiteout", "FadeIn")
_COVERS = ("Blackout", "Whiteout")
# The voice that goes with each emotion.
EMOTION_VOICES = {
    "": 30,
    "Joy": 31,
    "Angry": 32,
    "Happy": 31,
    "Surprise": 33,
    "Question": 34,
    "Amazement": 35,
    "Impatient": 33,
}
_ENEMY_ACTOR_OFFSET = 500
_SIDES = {"left": ("actor1", "Left"), "right": ("actor2", "Right")}


def add_to(game):
    for file in game.load_folder("stories"):
        row = file.child("story")
        lines = [_line(game, line, number) for number, line in enumerate(row.children("lines"), 1)]

        def used(*fields, lines=lines):
            return json.dumps({"array": sorted({line.get(field, 0) for line in lines for field in fields} - {0})})

        game.stories[file.path.stem] = game.add(
            "MasterStory",
            row,
            id=row["id"],
            name=row["name"],
            seJson=used("se"),
            voiceJson=used("voice"),
            storyCharacterJson=used("actor1Image", "actor2Image"),
            assetbundleId=game.bundle("story", row["id"], row, script={"storyId": row["id"], "list": lines}),
        )


def _line(game, row, number):
    action = row.get("do", "Talk" if "say" in row else "ScreenEffect")
    row.require(action in _ACTIONS, f"unknown action '{action}'")
    row.require(row.get("screen", "") in _SCREEN_EFFECTS, "unknown screen effect")
    # A cover fades in over what the scene shows, and the scene's first frame shows its picture whole.
    row.require(number > 1 or row.get("screen", "") not in _COVERS, "a story cannot open with a cover, it would flash")
    sides = [side for side in _SIDES if side in row]
    row.require(sides or "screen" in row, "a line needs an actor or a screen effect")
    line = {
        "id": number,
        "type": action,
        "screenEffect": row.get("screen", ""),
        "screenEffectTime": row.get("seconds", 0.5),
        "se": row.choice("sound", game.sounds)["id"] if "sound" in row else 0,
    }
    for side in sides:
        slot, position = _SIDES[side]
        actor = row.choice(side, game.character_rows | game.enemy_rows)
        line |= {
            f"{slot}Image": _actor_id(game, actor),
            f"{slot}StartPosition": position,
            f"{slot}EndPosition": position,
        }
        if action == "Talk":
            emotion = row.get("emotion", "")
            voice = game.voices[actor.get("manner", "bold")] * 1000 + row.pick(EMOTION_VOICES, emotion, "emotion")
            line |= {
                f"{slot}Emotion": emotion,
                f"{slot}Effect": "Shake" if row.get("shake") else "",
                "voice": voice,
                "balloonPosition": position,
                "name": actor["name"],
                "words": row["say"],
            }
    return line


def _actor_id(game, actor):
    number = actor["id"] + (_ENEMY_ACTOR_OFFSET if actor.key in game.enemy_rows else 0)
    if all(known["id"] != number for known in game.tables["MasterStoryCharacter"]):
        game.add(
            "MasterStoryCharacter",
            actor,
            id=number,
            name=actor["name"],
            assetbundleId=game.bundle("actor", number, actor),
        )
    return number
