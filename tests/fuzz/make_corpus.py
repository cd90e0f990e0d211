#!/usr/bin/env python3
"""Writes the seed corpus (tests/fuzz/corpus/<target>/) from the game's own files. Rerun after the
file formats change; the fuzzers grow their own corpora from these in build/fuzz/corpus/."""
import json
import os
import re
import shutil
import sqlite3
import struct
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus")
MAX_PREFABS = 12


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def write(target, name, data):
    os.makedirs(os.path.join(OUT, target), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(OUT, target, name), mode) as f:
        f.write(data)


def prefab_file(root, name):
    return os.path.join(root, ("prefabs/" if "/" not in name else "") + name + ".json")


def scene_seed(root, scene):
    """The scene, then every prefab it reaches (breadth first, at most MAX_PREFABS), as sections."""
    text = read(os.path.join(root, scene))
    out, seen, queue = [text], [], re.findall(r'"prefab":\s*"([^"]+)"', text)
    while queue and len(seen) < MAX_PREFABS:
        name = queue.pop(0)
        if name in seen or not os.path.exists(os.path.join(ROOT, prefab_file(root, name))):
            continue
        seen.append(name)
        body = read(prefab_file(root, name))
        out.append("--- " + name + "\n" + body)
        queue += re.findall(r'"prefab":\s*"([^"]+)"', body)
    return "".join(t if t.endswith("\n") else t + "\n" for t in out)


def scenes():
    seeds = [("game/scenes", f) for f in ("first.json", "menu.json", "city.json")]
    seeds += [("tests/data/check", f) for f in ("good.json", "prefab_ring.json", "prefab_outward.json",
                                                "prefab_fault.json", "target_list.json", "layer_range.json")]
    seeds += [("tests/data/scenes", f) for f in ("a.json", "places.json", "bad_field.json")]
    seeds += [("tests/data/world", "street.json"), ("tests/data/police", "station.json")]
    for root, f in seeds:
        write("scene", root.split("/")[-1] + "-" + f.replace(".json", ""), scene_seed(root, f))


def rows_seed(rows):
    """Rows mode: an even first byte, then per row: key length, key, type byte, storage byte, value."""
    out = bytearray([0])
    for key, type_code, storage, value in rows:
        k = key.encode()
        out += bytes([len(k)]) + k + bytes([type_code, storage])
        if storage == 0:
            out += struct.pack(">q", value)
        elif storage == 1:
            out += struct.pack(">d", value)
        elif storage in (2, 3):
            v = value.encode() if isinstance(value, str) else value
            out += bytes([len(v)]) + v
    return bytes(out)


def prefs():
    write("prefs", "rows-typed", rows_seed([("Coins", 0, 0, 50), ("MusicVolume", 1, 1, 0.5),
                                            ("PlayerName", 2, 2, "Thief"), ("Gems", 0, 0, 10)]))
    write("prefs", "rows-mistyped", rows_seed([("Coins", 0, 2, "fifty"), ("Level", 2, 0, 3),
                                               ("Volume", 1, 4, None), ("Blob", 2, 3, b"\x00\xff"),
                                               ("Huge", 0, 0, 1 << 40)]))
    write("prefs", "file-text", b"\x01plain text, not a database")
    write("prefs", "file-empty", b"\x01")
    # a real store's file, as the game leaves it
    tmp = tempfile.mkdtemp()
    path = os.path.join(tmp, "prefs.db")
    db = sqlite3.connect(path)
    db.executescript("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                     "PRAGMA user_version = 1;")
    db.executemany("INSERT INTO prefs VALUES(?, ?, ?)", [("Coins", 0, 50), ("MusicVolume", 1, 0.5),
                                                          ("PlayerName", 2, "Thief")])
    db.commit()
    db.close()
    with open(path, "rb") as f:
        data = f.read()
    shutil.rmtree(tmp)
    write("prefs", "file-store", b"\x01" + data)
    write("prefs", "file-truncated", b"\x01" + data[:1500])


def play():
    for f in ("launch.play", "heist.play", "menu_settings_stored.play", "memory_gate_1024.play",
              "remote_links.play", "city_first.play", "doors.play", "revenue.play"):
        write("play", f.replace(".play", ""), read("tests/play/" + f))
    for f in ("malformed.play", "pass.play", "fail_tap.play", "log_expected.play"):
        write("play", "runner-" + f.replace(".play", ""), read("tests/data/runner/" + f))


def remote():
    served = {"AdInter": True, "AdBanner": "true", "firstmax": 1, "moregames": "https://example.com/more-games",
              "privacyplicy": " https://example.com/privacy ", "ratio": 2.5, "big": 9223372036854775807}
    write("remote", "served", json.dumps(served) + "\nAdMrec=true\nmoregames=javascript:alert(1)\nn=17\n")
    write("remote", "comment", "// comment\n{\"AdInter\": true, \"moregames\": \"m\"}\n")
    write("remote", "wrong-type", "{\"AdInter\": [1, 2], \"AdBanner\": null}\n")
    write("remote", "not-object", "[true]\nAdInter=TRUE\n")
    write("remote", "numbers", "{\"a\": 1e308, \"b\": -0.0, \"c\": \"12\", \"d\": \"1e3\", \"e\": 18446744073709551615}\n")


if __name__ == "__main__":
    shutil.rmtree(OUT, ignore_errors=True)
    scenes()
    prefs()
    play()
    remote()
