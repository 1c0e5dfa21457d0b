"""Writes the built files, and gives each bundle its version."""

import hashlib
import io
import json
import time
import zipfile

# Versions count minutes from here, so that even a fresh build folder never repeats one that a device has cached.
_VERSION_EPOCH = 1767225600


def pack(entries):
    """A zip file that depends on nothing but its entries. Sound does not shrink, so it is only stored."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, content in entries.items():
            archive.writestr(
                zipfile.ZipInfo(name), content, zipfile.ZIP_STORED if name.endswith(".wav") else zipfile.ZIP_DEFLATED
            )
    return buffer.getvalue()


def write(path, content):
    """Replaces the file in one step: a running server may be reading it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.tmp")
    draft.write_bytes(content.encode() if isinstance(content, str) else content)
    draft.replace(path)


def write_json(path, value):
    write(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def write_folder(folder, files):
    """Leaves exactly these files in the folder."""
    for name, content in files.items():
        write(folder / name, content)
    for path in folder.iterdir():
        if path.name not in files:
            path.unlink()


def versions(ledger_path, files):
    """A version for each file: the one of the last build while the file is the same, and a higher one when it is not."""
    ledger = json.loads(ledger_path.read_text()) if ledger_path.exists() else {}
    now = int(time.time() - _VERSION_EPOCH) // 60
    for name, content in files.items():
        digest = hashlib.sha256(content).hexdigest()
        last = ledger.get(name, {"digest": None, "version": 0})
        if last["digest"] != digest:
            ledger[name] = {"digest": digest, "version": max(last["version"] + 1, now)}
    write_json(ledger_path, ledger)
    return {name: ledger[name]["version"] for name in files}
