"""What the client reads of each master table, taken from its own sources: the
columns of every record (masterdata/records, masterdata/dto_message.h) in
declaration order with their types, and the file key of every accessor
(masterdata/catalogue), with whether the table is numbered (one file per
index). The content generator writes exactly these columns, so a table of the
content set and the record that reads it cannot drift apart.
"""
import os
import re

# C++ field types of the records and the kind of value each column holds.
FIELD_KINDS = {
    "int": "int",
    "int32_t": "int",
    "float": "float",
    "std::string": "text",
    "Velmo::DTO::Text": "text",
}

STRUCT_RE = re.compile(r"^struct (\w+)(?:\s*:\s*(\w+))?\s*\{(\};|.*?^\};)", re.S | re.M)
FIELD_RE = re.compile(r"^\s+([A-Za-z_:0-9]+) (\w+)(?: = [^;]*)?;", re.M)
DESCRIBE_RE = re.compile(r"BOOST_DESCRIBE_STRUCT\(\s*(\w+),\s*\(([^)]*)\),\s*\(([^)]*)\)\)", re.S)
ACCESSOR_RE = re.compile(
    r"^class (\w+)MasterAccessor\s*:\s*public (?:Velmo::MasterData::)?(Sequence)?MasterAccessor<"
    r"\s*\w+,\s*\w+Container,\s*(\w+)>\s*\{(.*?)^\};",
    re.S | re.M)
PATH_RE = re.compile(r'FILE_PATH = "([^"]*)"')
NAME_RE = re.compile(r'FILE_NAME = "([^"]*)"')


class Table:
    def __init__(self, key, record, numbered, columns):
        self.key = key  # for a numbered table the key before the index
        self.record = record
        self.numbered = numbered
        self.columns = columns  # [(name, kind)] in file order


def _read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _records(repo):
    """record name -> [(column, kind)] with the columns of its bases first."""
    texts = []
    folder = os.path.join(repo, "masterdata", "records")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".h"):
            texts.append(_read(os.path.join(folder, name)))
    texts.append(_read(os.path.join(repo, "masterdata", "dto_message.h")))
    fields = {}  # struct -> {field: kind}
    for text in texts:
        for match in STRUCT_RE.finditer(text):
            fields[match.group(1)] = {
                f.group(2): FIELD_KINDS[f.group(1)]
                for f in FIELD_RE.finditer(match.group(3)) if f.group(1) in FIELD_KINDS
            }
    described = {}  # struct -> (bases, columns)
    for text in texts:
        for match in DESCRIBE_RE.finditer(text):
            bases = [b.strip() for b in match.group(2).split(",") if b.strip()]
            names = [c.strip() for c in match.group(3).split(",") if c.strip()]
            described[match.group(1)] = (bases, names)

    def columns(struct):
        bases, names = described[struct]
        out = []
        for base in bases:
            out.extend(columns(base))
        for name in names:
            out.append((name, fields[struct][name]))
        return out

    return {name: columns(name) for name in described}


def read_tables(repo):
    """file key -> Table for every table the client's accessors read."""
    records = _records(repo)
    tables = {}
    folder = os.path.join(repo, "masterdata", "catalogue")
    texts = [_read(os.path.join(folder, n)) for n in sorted(os.listdir(folder)) if n.endswith("_accessors.h")]
    texts.append(_read(os.path.join(repo, "masterdata", "message_master_accessor.h")))
    for text in texts:
        for match in ACCESSOR_RE.finditer(text):
            body = match.group(4)
            path = PATH_RE.search(body).group(1)
            name = NAME_RE.search(body)
            numbered = match.group(2) is not None
            if numbered:
                key = path
            else:
                key = path + "/" + name.group(1) if path else name.group(1)
            record = match.group(3)
            if key in tables:
                raise SystemExit("two accessors read " + key)
            tables[key] = Table(key, record, numbered, records[record])
    return tables
