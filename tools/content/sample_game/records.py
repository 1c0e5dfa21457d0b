"""Makes wire records that have exactly the fields, and the field types, that the client reads."""

from pathlib import Path

from . import source

_TYPES = {"": int, "f": float, "b": bool, "s": str}
_SCHEMA = source.load(Path(__file__).with_name("records.toml"))


def _fields(text):
    return {name: _TYPES[mark] for name, _, mark in (word.partition(":") for word in text.split())}


MASTER_KINDS = list(_SCHEMA["master"])
_FIELDS = {kind: _fields(text) for kind, text in (_SCHEMA["master"] | _SCHEMA["other"]).items()}


class Record(dict):
    """A wire record that knows the source row it was made from."""

    def __init__(self, kind, origin, /, **values):
        fields = _FIELDS[kind]
        super().__init__((name, field_type()) for name, field_type in fields.items())
        self.kind = kind
        self.origin = origin
        for name, value in values.items():
            field_type = origin.pick(fields, name, f"field of {kind}")
            if field_type is float and type(value) in (int, float):
                value = round(float(value), 4)
            origin.require(type(value) is field_type, f"{kind}.{name} must be {field_type.__name__}, not {value!r}")
            self[name] = value

    def require(self, condition, message):
        self.origin.require(condition, f"{self.kind} {self.get('id', '')}: {message}")


def has_field(kind, name):
    return name in _FIELDS[kind]


def list_name(kind):
    return f"{kind[0].lower()}{kind[1:]}DtoList"
