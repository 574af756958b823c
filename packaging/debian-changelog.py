#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Debian changelog of the package, gzipped as Debian wants it, from CHANGELOG.md.

debian-changelog.py CHANGELOG.md VERSION REVISION "Name <address>" OUT.gz

Each release heading "## <version> - <YYYY-MM-DD>" becomes one entry "<version>-<revision>",
each "### <area>" a top-level item and each "- " line an item below it. The newest release must
be VERSION, so that the package and its changelog cannot disagree.
"""
import datetime
import gzip
import re
import sys
import textwrap

WIDTH = 79  # Debian's changelog lines stay within 80 columns


class ChangelogError(Exception):
    pass


def parse(text):
    """Releases as (version, date, [(area, [entry, ...]), ...]), newest first."""
    releases = []
    entry = None
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("## "):
            m = re.fullmatch(r"## \[?([0-9][0-9A-Za-z.+~]*)\]? - (\d{4}-\d{2}-\d{2})\s*", line)
            if not m:
                raise ChangelogError(f"line {number}: a release heading is '## <version> - <YYYY-MM-DD>'")
            date = datetime.date.fromisoformat(m.group(2))
            releases.append((m.group(1), date, []))
            entry = None
        elif line.startswith("### "):
            if not releases:
                raise ChangelogError(f"line {number}: an area before the first release")
            releases[-1][2].append((line[4:].strip(), []))
            entry = None
        elif line.startswith("- ") and releases:
            if not releases[-1][2]:
                raise ChangelogError(f"line {number}: an entry outside an area")
            entries = releases[-1][2][-1][1]
            entries.append(line[2:].strip())
            entry = len(entries) - 1
        elif line.startswith("  ") and line.strip() and entry is not None:
            entries = releases[-1][2][-1][1]
            entries[entry] += " " + line.strip()
        elif line.strip():
            entry = None
    if not releases:
        raise ChangelogError("no release heading")
    return releases


def plain(text):
    # Markdown's code spans and emphasis read as plain text.
    return re.sub(r"[`*]", "", text)


def debian(releases, revision, maintainer, package="dalvena"):
    out = []
    for version, date, areas in releases:
        out.append(f"{package} ({version}-{revision}) unstable; urgency=medium\n\n")
        for area, entries in areas:
            if not entries:
                continue
            out.append(f"  * {plain(area)}:\n")
            for e in entries:
                lines = textwrap.wrap(plain(e), WIDTH, initial_indent="    - ", subsequent_indent="      ",
                                      break_on_hyphens=False)
                out.append("".join(l + "\n" for l in lines))
        stamp = datetime.datetime.combine(date, datetime.time(12, 0), datetime.timezone.utc)
        out.append(f"\n -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S %z')}\n\n")
    return "".join(out).rstrip("\n") + "\n"


def main(argv):
    if len(argv) != 6:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    source, version, revision, maintainer, target = argv[1:]
    try:
        with open(source, encoding="utf-8") as f:
            releases = parse(f.read())
        if releases[0][0] != version:
            raise ChangelogError(f"the newest release is {releases[0][0]}, the package is {version}")
    except (OSError, ChangelogError) as e:
        print(f"{source}: {e}", file=sys.stderr)
        return 1
    # No time stamp in the gzip header: the same changelog gives the same bytes.
    with open(target, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", compresslevel=9, mtime=0,
                                                  filename="") as gz:
        gz.write(debian(releases, revision, maintainer).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
