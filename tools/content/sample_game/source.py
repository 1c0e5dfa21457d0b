"""Reads the data files and remembers where each row came from, so that an error can name it."""

import tomllib


class ContentError(Exception):
    """A fault in the content; the message begins with its file and row."""


class Row:
    """One table of a data file."""

    def __init__(self, path, name, values):
        self.path = path
        self.name = name
        self.values = values

    def __str__(self):
        return f"{self.path}: [{self.name}]"

    def __contains__(self, field):
        return field in self.values

    def __getitem__(self, field):
        self.require(field in self.values, f"'{field}' is missing")
        return self.values[field]

    @property
    def key(self):
        return self.name.rpartition(".")[2]

    def get(self, field, default=None):
        return self.values.get(field, default)

    def require(self, condition, message):
        if not condition:
            raise ContentError(f"{self}: {message}")

    def pick(self, choices, word, what):
        """The entry of `choices` that this row names with `word`."""
        self.require(word in choices, f"unknown {what} '{word}'")
        return choices[word]

    def choice(self, field, choices):
        return self.pick(choices, self[field], field)

    def child(self, field):
        return Row(self.path, f"{self.name}.{field}".lstrip("."), self[field])

    def children(self, field):
        """The rows of a list of tables, or of a table of tables, in file order."""
        table = self.child(field)
        if isinstance(table.values, list):
            return [Row(self.path, f"{table.name}.{n}", values) for n, values in enumerate(table.values, 1)]
        return [table.child(key) for key in table.values]

    def keyed(self, field):
        return {row.key: row for row in self.children(field)}

    def inheriting(self, parent):
        return Row(self.path, self.name, parent.values | self.values)


def load(path):
    try:
        return Row(path, "", tomllib.loads(path.read_text(encoding="utf-8")))
    except tomllib.TOMLDecodeError as error:
        raise ContentError(f"{path}: {error}") from error
