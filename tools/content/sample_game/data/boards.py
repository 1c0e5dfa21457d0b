"""Reads an area's `boards`: its waves drawn side by side, one character a cell."""

from dataclasses import dataclass

from ..records import Record
from ..source import Row
from ..vocabulary import BOARD_COLUMNS, BOARD_ROWS

# Where the client puts the player and a townsperson when it has no other place for them.
_DEFAULT_CELLS = ((4, 8), (4, 9))


@dataclass
class Piece:
    kind: str  # "player", "npc", or the name of a list of the layout.
    x: int
    y: int
    row: Row = None
    record: Record = None


def read_waves(game, area):
    """A list of pieces for each wave."""
    lines = [line.split() for line in area["boards"].strip().splitlines()]
    area.require(len(lines) == BOARD_ROWS, f"boards have {BOARD_ROWS} rows")
    area.require(all(len(line) == len(lines[0]) for line in lines), "every row must cross every board")
    area.require(
        all(len(cells) == BOARD_COLUMNS for line in lines for cells in line), f"boards have {BOARD_COLUMNS} columns"
    )
    return [_read_board(game, area, number, board) for number, board in enumerate(zip(*lines), 1)]


def _read_board(game, area, wave, board):
    cells = {(x, y): symbol for y, line in enumerate(board, 1) for x, symbol in enumerate(line, 1) if symbol != "."}
    pieces = []
    while cells:
        (x, y), symbol = next(iter(cells.items()))
        if symbol in "PN":
            piece = Piece("player" if symbol == "P" else "npc", x, y)
        else:
            kind, row, record = area.pick(game.symbols, symbol, "symbol")
            piece = Piece(kind, x, y, row, record)
        size = piece.record["widthSizeValue"] if piece.record else 1
        for cell in [(x + dx, y + dy) for dx in range(size) for dy in range(size)]:
            area.require(
                cells.pop(cell, None) == symbol, f"wave {wave}: '{symbol}' at {x},{y} must fill {size} by {size} cells"
            )
            area.require(
                piece.kind != "barricades" or cell not in _DEFAULT_CELLS, f"wave {wave}: {cell} must hold no barricade"
            )
        pieces.append(piece)
    kinds = [piece.kind for piece in pieces]
    area.require(kinds.count("player") == 1 and "enemies" in kinds, f"wave {wave} needs one player and an enemy")
    return pieces
