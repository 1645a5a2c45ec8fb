#!/usr/bin/env python3
"""Checks a file against the rules of the AGS data-transfer format and prints its groups.

Usage: ags_check.py [--version 3.1|4.0] [--encoding windows-1252] FILE

Exit status 0 when every rule holds, 1 with one message per broken rule on stderr otherwise. On
success the parsed groups go to stdout as JSON: {"GROUP": {"headings": [...], "units": [...],
"types": [...], "rows": [[...], ...]}}. In 3.1 files the "<CONT>" lines are joined back into the
field they continue, so the rows hold the values as they were before the lines were cut.

Rules, both versions: every line ends with CR LF; every field stands in double quotes with its
inner quotes doubled; fields are joined by "," without blanks; groups are parted by one empty
line, with no empty line inside a group.

4.0: a group is "GROUP" + name, then "HEADING", "UNIT", "TYPE", then "DATA" rows with as many
fields as "HEADING"; the first group is TRAN with TRAN_AGS "4.0", TRAN_DLIM "|", TRAN_RCON "+";
"DT" values with the unit "yyyy-mm-dd" are such dates; "2DP" values are empty or have two
decimals; the GEOL and DETL headings are the standard ones.

3.1: a group is "**NAME", then "*HEADING" fields, "<UNITS>", then data rows and "<CONT>" lines;
no line is longer than 240 characters.
"""

import argparse
import json
import re
import sys

GEOL40 = ["LOCA_ID", "GEOL_TOP", "GEOL_BASE", "GEOL_DESC", "GEOL_LEG", "GEOL_GEOL", "GEOL_GEO2",
          "GEOL_STAT", "GEOL_BGS", "GEOL_FORM"]
DETL40 = ["LOCA_ID", "DETL_TOP", "DETL_BASE", "DETL_DESC"]
GEOL31 = ["HOLE_ID", "GEOL_TOP", "GEOL_BASE", "GEOL_DESC", "GEOL_LEG", "GEOL_GEOL", "GEOL_GEO2",
          "GEOL_STAT"]
DETL31 = ["HOLE_ID", "DETL_TOP", "DETL_BASE", "DETL_DESC"]
TWO_DECIMALS = re.compile(r"-?\d+\.\d\d")
ISO_DATE = re.compile(r"\d{4}-\d\d-\d\d")


class Checker:
    def __init__(self):
        self.errors = []

    def fail(self, number, message):
        self.errors.append(f"line {number}: {message}")

    def fields(self, number, line):
        """The fields of a line of quoted values, or None when the line breaks the quoting."""
        fields = []
        at = 0
        while True:
            if at >= len(line) or line[at] != '"':
                self.fail(number, "a field does not start with a double quote")
                return None
            at += 1
            value = []
            while True:
                end = line.find('"', at)
                if end < 0:
                    self.fail(number, "a field is not closed")
                    return None
                value.append(line[at:end])
                if line.startswith('""', end):
                    value.append('"')
                    at = end + 2
                    continue
                at = end + 1
                break
            fields.append("".join(value))
            if at == len(line):
                return fields
            if line[at] != ",":
                self.fail(number, "fields are not joined by a bare comma")
                return None
            at += 1


def split_lines(checker, data):
    if not data.endswith(b"\r\n"):
        checker.fail(0, "the file does not end with CR LF")
    body = data[:-2] if data.endswith(b"\r\n") else data
    lines = body.split(b"\r\n")
    for number, line in enumerate(lines, 1):
        if b"\n" in line or b"\r" in line:
            checker.fail(number, "a line does not end with CR LF")
    return lines


def blocks(checker, lines):
    """The groups as lists of (line number, text); one empty line between groups."""
    result = []
    current = []
    empty_run = 0
    for number, line in enumerate(lines, 1):
        if line == "":
            empty_run += 1
            if empty_run > 1:
                checker.fail(number, "more than one empty line between groups")
            if current:
                result.append(current)
                current = []
            elif number == 1:
                checker.fail(number, "the file starts with an empty line")
            continue
        empty_run = 0
        current.append((number, line))
    if current:
        result.append(current)
    elif empty_run:
        checker.fail(len(lines), "the file ends with an empty line")
    return result


def check40(checker, groups_lines):
    groups = {}
    for index, block in enumerate(groups_lines):
        parsed = []
        for number, line in block:
            fields = checker.fields(number, line)
            if fields is None:
                return groups
            parsed.append((number, fields))
        kinds = [fields[0] for _, fields in parsed]
        number = parsed[0][0]
        if len(parsed) < 4 or kinds[:4] != ["GROUP", "HEADING", "UNIT", "TYPE"]:
            checker.fail(number, "a group does not start with GROUP, HEADING, UNIT and TYPE lines")
            continue
        if len(parsed[0][1]) != 2:
            checker.fail(number, "the GROUP line does not hold the name alone")
        name = parsed[0][1][1]
        headings = parsed[1][1][1:]
        width = len(headings)
        for line_number, fields in parsed[1:]:
            if len(fields) - 1 != width:
                checker.fail(line_number, f"{fields[0]} line of {len(fields) - 1} fields, HEADING has {width}")
        for line_number, fields in parsed[4:]:
            if fields[0] != "DATA":
                checker.fail(line_number, "a row of the group is no DATA line")
        units = parsed[2][1][1:]
        types = parsed[3][1][1:]
        rows = [fields[1:] for _, fields in parsed[4:]]
        if index == 0 and name != "TRAN":
            checker.fail(number, "the first group is not TRAN")
        if name == "GEOL" and headings != GEOL40:
            checker.fail(number, "the GEOL headings are not the standard ones")
        if name == "DETL" and headings != DETL40:
            checker.fail(number, "the DETL headings are not the standard ones")
        for (line_number, fields), row in zip(parsed[4:], rows):
            for column, value in enumerate(row):
                kind = types[column] if column < len(types) else ""
                unit = units[column] if column < len(units) else ""
                if kind == "2DP" and value != "" and not TWO_DECIMALS.fullmatch(value):
                    checker.fail(line_number, f"{headings[column]} {value!r} has not two decimals")
                if kind == "DT" and unit == "yyyy-mm-dd" and value != "" and not ISO_DATE.fullmatch(value):
                    checker.fail(line_number, f"{headings[column]} {value!r} is no yyyy-mm-dd date")
        if name in groups:
            checker.fail(number, f"the group {name} comes twice")
        groups[name] = {"headings": headings, "units": units, "types": types, "rows": rows}
    tran = groups.get("TRAN")
    if tran is not None:
        if len(tran["rows"]) != 1:
            checker.fail(1, "TRAN does not hold one row")
        else:
            record = dict(zip(tran["headings"], tran["rows"][0]))
            for heading, expected in (("TRAN_AGS", "4.0"), ("TRAN_DLIM", "|"), ("TRAN_RCON", "+")):
                if record.get(heading) != expected:
                    checker.fail(1, f"{heading} is {record.get(heading)!r}, not {expected!r}")
    return groups


def check31(checker, groups_lines):
    groups = {}
    for block in groups_lines:
        for number, line in block:
            if len(line) > 240:
                checker.fail(number, f"a line of {len(line)} characters")
        parsed = []
        for number, line in block:
            fields = checker.fields(number, line)
            if fields is None:
                return groups
            parsed.append((number, fields))
        number = parsed[0][0]
        if len(parsed) < 3 or len(parsed[0][1]) != 1 or not parsed[0][1][0].startswith("**"):
            checker.fail(number, "a group does not start with its **NAME line")
            continue
        name = parsed[0][1][0][2:]
        heading_fields = parsed[1][1]
        if not all(field.startswith("*") and not field.startswith("**") for field in heading_fields):
            checker.fail(parsed[1][0], "the heading line holds a field without one *")
        headings = [field[1:] for field in heading_fields]
        width = len(headings)
        if parsed[2][1][0] != "<UNITS>":
            checker.fail(parsed[2][0], "the third line of a group is no <UNITS> line")
        units = parsed[2][1][1:]
        if len(parsed[2][1]) != width:
            checker.fail(parsed[2][0], "the <UNITS> line does not have as many fields as the headings")
        if name == "GEOL" and headings != GEOL31:
            checker.fail(number, "the GEOL headings are not the standard ones")
        if name == "DETL" and headings != DETL31:
            checker.fail(number, "the DETL headings are not the standard ones")
        rows = []
        for line_number, fields in parsed[3:]:
            if len(fields) != width:
                checker.fail(line_number, f"a line of {len(fields)} fields, the headings have {width}")
                continue
            if fields[0] == "<CONT>":
                if not rows:
                    checker.fail(line_number, "a <CONT> line without a row before it")
                    continue
                for column, value in enumerate(fields[1:], 1):
                    rows[-1][column] += value
                continue
            rows.append(list(fields))
        if name in groups:
            checker.fail(number, f"the group {name} comes twice")
        groups[name] = {"headings": headings, "units": units, "rows": rows}
    return groups


def main():
    parser = argparse.ArgumentParser(description="Checks an AGS file and prints its groups.")
    parser.add_argument("--version", choices=["3.1", "4.0"], default="4.0")
    parser.add_argument("--encoding", default="windows-1252")
    parser.add_argument("file")
    arguments = parser.parse_args()
    with open(arguments.file, "rb") as handle:
        data = handle.read()
    checker = Checker()
    if not data:
        checker.fail(0, "the file is empty")
    else:
        raw = split_lines(checker, data)
        lines = [line.decode(arguments.encoding) for line in raw]
        grouped = blocks(checker, lines)
        groups = check40(checker, grouped) if arguments.version == "4.0" else check31(checker, grouped)
    if checker.errors:
        for error in checker.errors:
            print(error, file=sys.stderr)
        return 1
    json.dump(groups, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
