"""The text table, "Multilanguage.plist", from one file a language in assets/text/."""

import re
import tomllib
from collections.abc import Callable
from itertools import product
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import escape

from workshop import SOURCES, SourceError

FOLDER = SOURCES / "text"
CATALOGUE = FOLDER / "english.toml"
COLUMNS = 55
NO_BREAK_SPACE = "\u00a0"

# {n} is a value, and {n:car|cars} the form of a word that goes with it.
_FIELD = re.compile(r"\{(\w+)(?::([^{}]*))?\}")
_LONE_PUNCTUATION = re.compile(r" (?=[!?:])")
# A number, such as "3", "{n}", "{n}X", "5%" or the "5." of an ordinal, and the word that follows it.
_NUMBER_AND_WORD = re.compile(r"(\d|\{\w+\})([X%.]?) (?=\w|\{)")


def _slavic_form(count):
    if count % 100 in range(11, 15):
        return 2
    return {1: 0, 2: 1, 3: 1, 4: 1}.get(count % 10, 2)


class Plurals(NamedTuple):
    forms: int
    form_of: Callable[[int], int]  # the index of the form that goes with a whole number


# By the `plurals` of a language. Turkish keeps a noun after a number as it is, French counts 0 as one.
PLURAL_RULES = {
    "other": Plurals(1, lambda count: 0),
    "one other": Plurals(2, lambda count: int(count != 1)),
    "one other, 0 as one": Plurals(2, lambda count: int(count > 1)),
    "one few many": Plurals(3, _slavic_form),
}


def _read(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise SourceError(f"{path.name}: {error}") from error


def _values_in(text):
    return {name for name, forms in _FIELD.findall(text) if not forms}


def _combinations(fields):
    """Every way to give each field one of its values, which are a list or `{ from, to }`."""
    choices = [values if isinstance(values, list) else range(values["from"], values["to"] + 1)
               for values in fields.values()]
    return [dict(zip(fields, map(str, chosen))) for chosen in product(*choices)]


class Language:
    def __init__(self, path, english_texts):
        self._file = path.name
        source = _read(path)
        try:
            self.column, self._texts = source["column"], source["texts"]
            self._thousands, self._decimal = source["thousands"], source["decimal"]
            self._plurals = PLURAL_RULES[source["plurals"]]
        except KeyError as error:
            raise SourceError(f"{self._file}: {error} is missing or unknown") from error
        for english in sorted({*english_texts, *self._texts}):
            if fault := self._fault(english, english in english_texts):
                raise SourceError(f"{self._file}: {english!r} {fault}")

    def _fault(self, english, known):
        text = self._texts.get(english)
        if not known:
            return f"is not in {CATALOGUE.name}"
        if not text:
            return "has no translation"
        fields = _FIELD.findall(text)
        if not _values_in(english) == _values_in(text) == {name for name, _ in fields}:
            return "and its translation differ in their {values}"
        if english.count("%d") != text.count("%d"):
            return "and its translation differ in their %d"
        if any(forms and len(forms.split("|")) != self._plurals.forms for _, forms in fields):
            return f"needs {self._plurals.forms} plural forms"
        return None

    def translate(self, english, values):
        # A line never breaks between a number and what it counts.
        text = _NUMBER_AND_WORD.sub(rf"\1\2{NO_BREAK_SPACE}", self._texts[english])
        text = _FIELD.sub(lambda field: self._fill(values[field[1]], field[2]), text)
        # French sets a space before these marks, and a line must not break there either.
        return _LONE_PUNCTUATION.sub(NO_BREAK_SPACE, text)

    def _fill(self, value, forms):
        """A whole number of five digits or more is grouped in thousands: four stay whole, as the counters show
        them up to 9999. An amount such as "2.56M" takes the language's decimal mark, and counts as many."""
        digits = value.replace(",", "")
        if forms:
            return forms.split("|")[self._plurals.form_of(int(digits)) if digits.isdigit() else -1]
        if digits.isdigit():
            return f"{int(digits):,}".replace(",", self._thousands) if len(digits) > 4 else digits
        return value.replace(".", self._decimal)


def _entry(key, by_column):
    """Without any layout, since most of the file is unused columns and every launch parses it."""
    cells = (f"<string>{escape(by_column[column])}</string>" if column in by_column else "<string/>"
             for column in range(COLUMNS))
    return f"<key>{escape(key)}</key><array>{''.join(cells)}</array>\n"


def _table(paths):
    catalogue = _read(CATALOGUE)
    texts = dict.fromkeys(catalogue["texts"], {}) | catalogue["patterns"]
    languages = [Language(path, texts) for path in paths if path != CATALOGUE]
    columns = [catalogue["column"], *(language.column for language in languages)]
    if len(set(columns) & set(range(COLUMNS))) != len(columns):
        raise SourceError(f"{FOLDER.name}: each language needs a column of its own, below {COLUMNS}")

    entries = {}
    for english, fields in texts.items():
        if _values_in(english) != set(fields):
            raise SourceError(f"{CATALOGUE.name}: {english!r} needs a list for each of its {{values}}")
        for values in _combinations(fields):
            key = english.format_map(values)
            row = [key, *(language.translate(english, values) for language in languages)]
            entries[key] = _entry(key, dict(zip(columns, row)))
    body = "".join(entries[key] for key in sorted(entries))
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>\n{body}</dict></plist>\n'.encode()


def build(workshop):
    paths = sorted(FOLDER.glob("*.toml"))
    inputs = [path.read_bytes() for path in [Path(__file__), *paths]]
    workshop.write("Multilanguage.plist", workshop.cached(inputs, lambda: _table(paths)))
