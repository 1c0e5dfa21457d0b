#!/usr/bin/env python3
"""Checks the sample game and writes the files that the server serves."""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from sample_game import checks, data, output, pages
from sample_game.art.lettering import Lettering
from sample_game.art.painter import Painter
from sample_game.art.posters import Posters
from sample_game.art.templates import Templates
from sample_game.audio import Studio
from sample_game.bundles import BundleMaker
from sample_game.source import ContentError


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("content", type=Path, help="the content folder")
    parser.add_argument("share", type=Path, help="the folder that gets served/ and sounds/")
    parser.add_argument("--kit", type=Path, required=True, help="the client's own pictures")
    parser.add_argument("--synth", required=True, help="the vantle-synth program")
    parser.add_argument("--glyphs", required=True, help="the vantle-glyphs program")
    parser.add_argument("--font", required=True, help="the font for lettering")
    return parser.parse_args()


def write_bundles(game, maker, share):
    products = list(game.bundles.values())
    # Most of the time is spent waiting for the synthesiser.
    with ThreadPoolExecutor(max_workers=4) as pool:
        packed = pool.map(lambda product: output.pack(maker.entries(product)), products)
        files = {product.record["androidUrl"]: content for product, content in zip(products, packed)}
    versions = output.versions(share / "bundle_versions.json", files)
    for product in products:
        product.record["version"] = versions[product.record["androidUrl"]]
    output.write_folder(share / "served/bundles", files)


def build(arguments):
    game = data.read_game(arguments.content)
    checks.check(game)

    share, art = arguments.share, arguments.content / "art"
    painter = Painter(art, arguments.kit)
    posters = Posters(game, painter, Lettering(arguments.glyphs, arguments.font))
    studio = Studio(game, arguments.synth)
    write_bundles(game, BundleMaker(game, painter, posters, Templates(art), studio), share)
    output.write_folder(
        share / "served/images", {image.name: getattr(posters, image.kind)(image.row) for image in game.images}
    )
    output.write_folder(share / "served/pages", pages.all_pages(game))
    output.write_folder(
        share / "sounds",
        {
            f"{row.key}.wav": studio.clip(row["score"], row.get("music", False))
            for row in game.load("sounds").children("built_in")
        },
    )
    output.write_json(share / "served/server.json", game.server)
    output.write_json(share / "served/master.json", game.master())


if __name__ == "__main__":
    try:
        build(parse_arguments())
    except ContentError as error:
        sys.exit(f"error: {error}")
