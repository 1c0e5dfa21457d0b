"""The web pages: those written in content/pages/, and each gacha page's list of rates."""

from html import escape


def all_pages(game):
    pages = {path.name: path.read_text(encoding="utf-8") for path in sorted((game.folder / "pages").glob("*.html"))}
    pages |= {page.name: _rates(game, page.row, **page.details) for page in game.pages}
    return {
        name: f'<!doctype html>\n<html lang="ja">\n<meta charset="utf-8">\n{body}</html>\n'
        for name, body in pages.items()
    }


def _rates(game, row, entries):
    characters = {character["id"]: character for character in game.characters.values()}
    total = sum(entry["weight"] for entry in entries)
    by_rarity = {}
    for entry in entries:
        character = characters[entry["characterId"]]
        by_rarity.setdefault(character["characterRarityId"], {})[character["name"]] = entry["weight"] / total
    body = f"<h1>{escape(row['title'])}の提供割合</h1>\n"
    for rarity, shares in sorted(by_rarity.items(), reverse=True):
        lines = "".join(f"<li>{escape(name)}　{share:.2%}</li>\n" for name, share in shares.items())
        body += f"<h2>★{rarity}　{sum(shares.values()):.0%}</h2>\n<ul>\n{lines}</ul>\n"
    return body
