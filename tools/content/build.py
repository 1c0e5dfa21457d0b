#!/usr/bin/env python3
"""Checks the sample game and writes the files that the server serves."""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from sample_game import checks, data
from sample_game.source import ContentError


def write_json(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path, help="the content folder")
    parser.add_argument("share", type=Path, help="the folder that gets served/")
    arguments = parser.parse_args()
    try:
        game = data.read_game(arguments.content)
        checks.check(game)
    except ContentError as error:
        sys.exit(f"error: {error}")
    write_json(arguments.share / "served/server.json", game.server)
    write_json(arguments.share / "served/master.json", game.master())


if __name__ == "__main__":
    main()
