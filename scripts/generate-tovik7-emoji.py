#!/usr/bin/env python3
"""Builds the service pages' emoji catalogue and its pictures.

Usage: generate-tovik7-emoji.py <emojibase-data package> <@twemoji/svg package> <output folder>

Writes <output>/catalog.json ({"entries": [...], "lookup": {written form: picture code}}) and
<output>/images/<code>.png (136 x 128, rendered with rsvg-convert). Entries follow the emoji
order of emojibase-data, skin-tone variants included, the components (skin tones, hair) left
out; the lookup holds every entry under each of its forms with and without U+FE0F, and the
components by themselves.
"""
import itertools
import json
import os
import subprocess
import sys

CATEGORIES = {
    0: "Smileys & Emotion", 1: "People & Body", 3: "Animals & Nature", 4: "Food & Drink",
    5: "Travel & Places", 6: "Activities", 7: "Objects", 8: "Symbols", 9: "Flags",
}
COMPONENT = 2
TONES = {chr(c) for c in range(0x1F3FB, 0x1F400)}
VS16 = "\ufe0f"


def svg_of(svgs, hexcode):
    """Twemoji names a picture by its lower-case code points, usually without U+FE0F."""
    code = hexcode.lower()
    for name in (code, "-".join(p for p in code.split("-") if p != "fe0f")):
        if name in svgs:
            return name
    return None


def forms(emoji):
    """The text with every combination of its variation selectors kept or dropped."""
    parts = emoji.split(VS16)
    for keep in itertools.product((False, True), repeat=len(parts) - 1):
        yield parts[0] + "".join((VS16 if k else "") + p for k, p in zip(keep, parts[1:]))


def main(emojibase, twemoji, output):
    data = json.load(open(os.path.join(emojibase, "en", "data.json"), encoding="utf-8"))
    svgs = {name[:-4] for name in os.listdir(twemoji) if name.endswith(".svg")}
    images = {}  # twemoji name -> picture code
    entries, lookup = [], {}

    def code_for(hexcode):
        name = svg_of(svgs, hexcode)
        if name is None:
            return None
        if name not in images:
            images[name] = format(len(images) + 0x10, "x")  # two to four hex digits
        return images[name]

    def add_lookup(emoji, code):
        for form in forms(emoji):
            lookup.setdefault(form, code)

    records = []
    for item in data:
        if "group" not in item:
            continue
        records.append(item)
        records.extend(item.get("skins", []))
    records.sort(key=lambda r: r.get("order", 0))
    for record in records:
        code = code_for(record["hexcode"])
        if record["group"] == COMPONENT:
            if code:
                add_lookup(record["emoji"], code)
            continue
        tone = record.get("tone", 0)
        if isinstance(tone, list):
            tone = tone[0]
        emoji = record["emoji"]
        entries.append({
            "emoji": emoji, "name": record["label"], "category": CATEGORIES[record["group"]],
            "image": code or "", "tone": tone, "base": "".join(c for c in emoji if c not in TONES),
        })
        if code:
            add_lookup(emoji, code)

    os.makedirs(os.path.join(output, "images"), exist_ok=True)
    with open(os.path.join(output, "catalog.json"), "w", encoding="utf-8") as out:
        json.dump({"entries": entries, "lookup": lookup}, out, ensure_ascii=False, separators=(",", ":"))
    for name, code in images.items():
        subprocess.run(["rsvg-convert", "--keep-aspect-ratio", "-w", "136", "-h", "128", "-o",
                        os.path.join(output, "images", code + ".png"), os.path.join(twemoji, name + ".svg")],
                       check=True)
    print(f"{len(entries)} entries, {len(lookup)} lookup keys, {len(images)} pictures")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
