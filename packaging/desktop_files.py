#!/usr/bin/python3
"""Writes the game's desktop entry and AppStream metainfo for an install, in every language of the game.

Usage: desktop_files.py OUT_FOLDER ID VERSION ASSETS_FOLDER LANGUAGES_HEADER

The name, the one-line comment and the description come from the text tables as the web page's manifests
take them (web/stamp_page.py): the main page's headline and how to play, whose first sentence is the
comment. The search keywords are in keywords.txt beside this script.
"""

import sys
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "web"))
from stamp_page import DEFAULT_LANGUAGE, names_by_language  # noqa: E402

# Where a release publishes the English pictures of ./dev shots; a placeholder like the addresses in
# assets/settings.json, named for what it stands for.
SHOTS_ADDRESS = "https://example.com/dictation/screenshots"


def first_sentence(text):
    end = text.find(". ")
    return text if end < 0 else text[:end + 1]


def read_keywords():
    keywords = {}
    for line in (HERE / "keywords.txt").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            code, words = line.split("=", 1)
            keywords[code] = words
    return keywords


def localized(key, values):
    """The desktop entry's lines of one key: the English value plain, then every other language's."""
    lines = [f"{key}={values[DEFAULT_LANGUAGE]}"]
    lines += [f"{key}[{code}]={value}" for code, value in sorted(values.items()) if code != DEFAULT_LANGUAGE]
    return "\n".join(lines)


def localized_xml(tag, values, indent="  "):
    lines = []
    for code, value in sorted(values.items(), key=lambda item: item[0] != DEFAULT_LANGUAGE):
        language = "" if code == DEFAULT_LANGUAGE else f' xml:lang="{code}"'
        lines.append(f"{indent}<{tag}{language}>{escape(value)}</{tag}>")
    return "\n".join(lines)


def fill(template, values):
    text = template.read_text(encoding="utf-8")
    for key, value in values.items():
        text = text.replace(f"@{key}@", value)
    return text


def main():
    out, component_id, version, assets, languages_header = sys.argv[1:]
    names_of = names_by_language(Path(assets), Path(languages_header))
    keywords = read_keywords()
    missing = sorted(set(names_of) - set(keywords))
    if missing:
        sys.exit(f"keywords.txt has no line for {', '.join(missing)}")
    names = {code: name for code, (name, _, _) in names_of.items()}
    # A summary or comment is a phrase, not a sentence: no closing full stop.
    comments = {code: first_sentence(text).removesuffix(".") for code, (_, _, text) in names_of.items()}
    descriptions = {code: text for code, (_, _, text) in names_of.items()}
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{component_id}.desktop").write_text(fill(HERE / "dictation.desktop.in", {
        "ID": component_id,
        "NAMES": localized("Name", names),
        "COMMENTS": localized("Comment", comments),
        "KEYWORDS": localized("Keywords", {code: keywords[code] for code in names}),
    }), encoding="utf-8")
    (out / f"{component_id}.metainfo.xml").write_text(fill(HERE / "metainfo.xml.in", {
        "ID": component_id,
        "VERSION": version,
        "SHOTS": SHOTS_ADDRESS,
        "NAMES": localized_xml("name", names),
        "SUMMARIES": localized_xml("summary", comments),
        "DESCRIPTIONS": localized_xml("p", descriptions, indent="    "),
    }), encoding="utf-8")


if __name__ == "__main__":
    main()
