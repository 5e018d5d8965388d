#!/usr/bin/env python3
"""Builds the emoji picker's catalogue src/data/emoji/emoji.json.

Usage: generate-emoji-catalogue.py <emojibase-data package> <output file> [<@twemoji/svg package>]

The catalogue is one JSON object: category name -> array of entries in display order. Each entry
has "code" (lower-case code points joined by "-", the base name of its picture), "char", "name",
"keywords" (the name first, then the tags; none for the skin-tone and hair components) and, for
an emoji that takes a skin tone, "types": the codes of its five variants, light to dark.

Codes follow the picture names of @twemoji/svg: no leading zeros and no U+FE0F, unless the
package (when given) has a picture whose name keeps the selector. With the package given, an
emoji it has no picture for is left out (the picker would draw an empty cell), and so are the
tone variants of one whose variants lack a picture.
"""
import json
import os
import sys

CATEGORIES = [
    (0, "Smileys & Emotion"), (1, "People & Body"), (2, "Component"), (3, "Animals & Nature"),
    (4, "Food & Drink"), (5, "Travel & Places"), (6, "Activities"), (7, "Objects"),
    (8, "Symbols"), (9, "Flags"),
]
COMPONENT = 2


def picture_code(hexcode, pictures):
    full = "-".join(format(int(part, 16), "x") for part in hexcode.split("-"))
    plain = "-".join(part for part in full.split("-") if part != "fe0f")
    if pictures and plain not in pictures and full in pictures:
        return full
    return plain


def entry_of(record, pictures):
    entry = {
        "code": picture_code(record["hexcode"], pictures),
        "char": record["emoji"],
        "name": record["label"],
    }
    if record.get("group") != COMPONENT:
        keywords = [record["label"]]
        for tag in record.get("tags", []):
            if tag not in keywords:
                keywords.append(tag)
        entry["keywords"] = keywords
    # Only the five single-tone variants make a tone choice; mixed tones (couples) do not.
    tones = sorted((skin for skin in record.get("skins", []) if isinstance(skin.get("tone"), int)),
                   key=lambda skin: skin["tone"])
    if [skin["tone"] for skin in tones] == [1, 2, 3, 4, 5]:
        variants = [picture_code(skin["hexcode"], pictures) for skin in tones]
        if not pictures or all(code in pictures for code in variants):
            entry["types"] = variants
    return entry


def main(emojibase, output, twemoji=None):
    with open(os.path.join(emojibase, "en", "data.json"), encoding="utf-8") as source:
        data = json.load(source)
    pictures = None
    if twemoji:
        pictures = {name[:-4] for name in os.listdir(twemoji) if name.endswith(".svg")}
    records = sorted((r for r in data if "group" in r), key=lambda r: r.get("order", 0))
    lines = ["{"]
    for index, (group, name) in enumerate(CATEGORIES):
        entries = [entry_of(r, pictures) for r in records if r["group"] == group]
        if pictures:
            entries = [e for e in entries if e["code"] in pictures]
        lines.append("%s: [" % json.dumps(name))
        lines.append(",\n".join(json.dumps(e, ensure_ascii=False) for e in entries))
        lines.append("]" + ("," if index + 1 < len(CATEGORIES) else ""))
    lines.append("}")
    with open(output, "w", encoding="utf-8") as target:
        target.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*sys.argv[1:])
