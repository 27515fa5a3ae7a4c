"""Turns content/tables/ and content/text/ into the bare sheets that the game reads: no header, no comments, every
column present and no final line break. docs/tables.md describes the sources."""

import re
import tomllib
from dataclasses import dataclass
from decimal import Decimal
from pathlib import Path

from model import ContentError, Source
from sheet_columns import CHAIN_COLUMNS, COLUMNS

LANGUAGES = ("en", "ko", "ja", "zh", "zt", "fr", "es")
RUNNING_NUMBER = "#"
KINDS = {
    "int": (r"[-+]?\d+", "a whole number"),
    "real": (r"[-+]?\d+(\.\d+)?(e[-+]?\d+)?", "a number"),
    "bool": (r"True|False", "True or False"),
    "days": (r"[0-6]( *, *[0-6])*", "a list of weekdays from 0 to 6"),
}


@dataclass(frozen=True)
class Column:
    name: str
    kind: str
    default: str
    is_key: bool


@dataclass(frozen=True)
class Row:
    path: str
    line: int
    cells: dict

    def fault(self, message):
        return ContentError(self.path, self.line, message)


def _columns_of(sheet):
    return [Column(name, kind, default, bool(key))
            for key, name, kind, default in re.findall(r"(key )?([#\w]+)(?::(\w+))?(?:=([\w.]+))?", COLUMNS[sheet])]


def _read(path):
    return Source(str(path), path.read_bytes()).text


def _table_rows(path, columns):
    """The rows of one source file, each by the names of its header."""
    lines = [(number, [cell.strip() for cell in line.split("\t")])
             for number, line in enumerate(_read(path).split("\n"), 1) if line.strip() and not line.startswith("#")]
    if not lines:
        return []
    header_line, header = lines[0]
    known = [column.name for column in columns if column.name != RUNNING_NUMBER]
    for name in header:
        if name not in known or header.count(name) > 1:
            raise ContentError(path, header_line, f'unknown or repeated column "{name}"; there are {" ".join(known)}')
    for number, cells in lines:
        if any(cells[len(header):]):
            raise ContentError(path, number, f"{len(cells)} cells under a header of {len(header)}")

    rows = [Row(str(path), number, dict(zip(header, cells))) for number, cells in lines[1:]]
    for row, below in zip(rows, rows[1:] + [None]):
        for name in CHAIN_COLUMNS:
            if row.cells.get(name) == ">":
                if below is None:
                    raise row.fault('">" has no row below it')
                row.cells[name] = below.cells.get(columns[0].name, "")
    return rows


def _bare_cell(row, column, number):
    if column.name == RUNNING_NUMBER:
        return str(number)
    cell = row.cells.get(column.name) or column.default
    if column.kind and not re.fullmatch(KINDS[column.kind][0], cell):
        raise row.fault(f'column {column.name}: "{cell}" is not {KINDS[column.kind][1]}')
    return f"{Decimal(cell):f}" if column.kind == "real" else cell


def _text_rows(path):
    source = _read(path)
    try:
        tables = tomllib.loads(source)
    except tomllib.TOMLDecodeError as fault:
        line = re.search(r"at line (\d+)", str(fault))
        raise ContentError(path, line[1] if line else 1, fault) from None
    lines = {line.strip(' \r[]"'): number for number, line in enumerate(source.split("\n"), 1) if line.startswith("[")}
    return [Row(str(path), lines.get(text_id, 1), {**table, "id": text_id} if isinstance(table, dict) else {"id": text_id})
            for text_id, table in tables.items()]


def _bare_text(row):
    text_id = row.cells["id"]
    for key in sorted(row.cells.keys() - {"id", "boot", *LANGUAGES}):
        raise row.fault(f'{text_id}: unknown key "{key}"')
    cells = [text_id]
    for language in LANGUAGES:
        text = row.cells.get(language)
        if not isinstance(text, str) or not text:
            raise row.fault(f'{text_id}: the text for "{language}" is missing')
        if "\t" in text:
            raise row.fault(f"{text_id}: a text cannot hold a tab")
        cells.append(text.replace("\n", "\\n"))
    return cells


class _Builder:
    """Leaves out a faulty file or row and notes the fault, so that one run shows them all."""

    def __init__(self, content_dir, faults):
        self._tables, self._texts, self._faults = content_dir / "tables", content_dir / "text", faults

    def _attempt(self, work, *arguments):
        try:
            return work(*arguments)
        except ContentError as fault:
            self._faults.append(fault)
            return []

    def _unique(self, rows, key_names):
        first_rows = {}
        for row in rows:
            key = " ".join(row.cells.get(name, "") for name in key_names)
            first = first_rows.setdefault(key, row)
            if key_names and first is not row:
                self._faults.append(row.fault(f'"{key}" is already given at {first.path}:{first.line}'))
            else:
                yield row

    def _table(self, sheet):
        columns = _columns_of(sheet)
        paths = [*self._tables.glob(f"{sheet}.tsv"), *sorted(self._tables.glob(f"{sheet}/*.tsv"))]
        rows = [row for path in paths for row in self._attempt(_table_rows, path, columns)]
        if not rows:
            self._faults.append(ContentError(self._tables / f"{sheet}.tsv", 1, "a sheet needs at least one row"))
        unique = self._unique(rows, [column.name for column in columns if column.is_key])
        return [self._attempt(lambda: [_bare_cell(row, column, number) for column in columns])
                for number, row in enumerate(unique, 1)]

    def _text_sheets(self):
        rows = [row for path in sorted(self._texts.rglob("*.toml")) for row in self._attempt(_text_rows, path)]
        texts = [(self._attempt(_bare_text, row), row.cells.get("boot")) for row in self._unique(rows, ["id"])]
        return {"Text": [cells for cells, _ in texts], "Pretext": [cells for cells, boot in texts if boot]}

    def _reject_strays(self):
        for path in sorted(self._tables.rglob("*.tsv")):
            sheet = path.relative_to(self._tables).parts[0].removesuffix(".tsv")
            if sheet not in COLUMNS:
                self._faults.append(ContentError(path, 1, f'there is no sheet "{sheet}"'))

    def build(self):
        self._reject_strays()
        grids = self._text_sheets() | {sheet: self._table(sheet) for sheet in COLUMNS}
        return {name: "\n".join("\t".join(cells) for cells in grid if cells) for name, grid in grids.items()}


def build_sheets(content_dir, faults=None):
    """Every sheet's bare text by its name. Faults are appended to `faults`; without that list the first is raised."""
    found = [] if faults is None else faults
    sheets = _Builder(Path(content_dir), found).build()
    if faults is None and found:
        raise found[0]
    return sheets
