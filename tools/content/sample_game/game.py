"""The game under construction: the master tables, the server's own data and the files that they promise."""

from dataclasses import dataclass

from . import source
from .records import MASTER_KINDS, Record, list_name
from .vocabulary import SITE

# A bundle's id is its kind's base plus the id of the thing in it, so that it stays the same from build to build.
_BUNDLE_BASES = {
    "player": 0,
    "story": 100,
    "campaign": 200,
    "gimmick": 300,
    "barricade": 400,
    "pickup": 500,
    "effect": 600,
    "character": 1000,
    "enemy": 2000,
    "enemy_icon": 3000,
    "actor": 4000,
    "equipment": 5000,
    "recipe": 6000,
    "voice": 30000,
    "mission": 100000,
    "area": 200000,
    "item": 1000000,
    "sound": 2000000,
}


@dataclass
class Product:
    """A file that the tables name and that the art or the sound step has to make."""

    kind: str
    name: str
    row: source.Row
    details: dict
    record: Record = None


class Game:
    def __init__(self, folder):
        self.folder = folder
        self.tables = {kind: [] for kind in MASTER_KINDS}
        self.server = {}
        self.bundles = {}
        self.images = []
        self.pages = []
        # Records and source rows by the keys that the data files use.
        self.items = {}
        self.sounds = {}
        self.characters = {}
        self.character_rows = {}
        self.enemies = {}
        self.enemy_rows = {}
        self.equipment = {}
        self.recipes = {}
        self.gimmicks = {}
        self.stories = {}
        self.areas = {}
        self.voices = {}
        self.symbols = {}
        self.stage_groups = {}

    def load(self, name):
        return source.load(self.folder / "data" / f"{name}.toml")

    def load_folder(self, name):
        return [source.load(path) for path in sorted((self.folder / "data" / name).glob("*.toml"))]

    def add(self, kind, origin, /, **values):
        """Appends a master row; without an `id` it gets the next number."""
        record = Record(kind, origin, **values)
        if "id" in record and "id" not in values:
            record["id"] = len(self.tables[kind]) + 1
        self.tables[kind].append(record)
        return record

    def bundle(self, kind, number, row, /, **details):
        """Promises a bundle, once, and returns its id."""
        bundle_id = _BUNDLE_BASES[kind] + number
        name = f"{kind}{number:06}"
        if name not in self.bundles:
            record = self.add(
                "MasterAssetbundle",
                row,
                id=bundle_id,
                fileName=name,
                tagName=name,
                iosUrl=f"{name}.zip",
                androidUrl=f"{name}.zip",
                version=1,
            )
            self.bundles[name] = Product(kind, name, row, details, record)
        return bundle_id

    def image(self, kind, row):
        """Promises a picture and returns its address."""
        self.images.append(Product(kind, f"{kind}_{row.key}.svg", row, {}))
        return f"{SITE}/images/{self.images[-1].name}"

    def add_symbol(self, row, kind, record):
        if "symbol" in row:
            row.require(row["symbol"] not in self.symbols, f"symbol '{row['symbol']}' is taken")
            self.symbols[row["symbol"]] = (kind, row, record)

    def amounts(self, row, field):
        """The (item row, amount) pairs of a table such as `{ cog = 2 }`; without a field, of the row itself."""
        table = row.get(field, {}) if field else row.values
        row.require(all(amount >= 1 for amount in table.values()), "amounts must be at least 1")
        return [(row.pick(self.items, key, "item"), amount) for key, amount in table.items()]

    def master(self):
        return {list_name(kind): rows for kind, rows in self.tables.items()}
