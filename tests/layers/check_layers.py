#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: check_layers.py [source root]

Checks that the top-level source folders include each other only along the allowed edges
(docs/architecture.md, "Folder dependencies") and that no two folders reach each other, and that
the network and directory libraries (QtNetwork, libldap) are included by directory/ alone, so the
core library stays QtCore-only."""
import pathlib
import re
import sys

ALLOWED = {
    "platform": set(),
    "app": {"platform"},
    "job": {"app", "platform"},
    "phonebook": {"app", "controls", "platform"},
    "controls": {"app", "platform"},
    "device": {"app", "phonebook", "platform"},
    "dialogs": {"app", "controls", "phonebook", "platform"},
    "cover": {"app", "controls", "dialogs", "platform"},
    "mainwindow": {"app", "controls", "cover", "device", "dialogs", "job", "phonebook", "platform"},
    "startup": {"app", "dialogs", "device", "job", "mainwindow", "platform"},
    "directory": {"app", "phonebook", "platform"},
    "tools": {"app", "cover", "device", "directory", "job", "phonebook", "platform"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.M)
NETWORK_FOLDERS = {"directory"}
NETWORK_INCLUDE = re.compile(
    r'^\s*#\s*include\s+<(ldap\.h|lber\.h|QtNetwork/[^>]*|Q(?:Network|Ssl|Tcp|Udp|HostAddress|HostInfo|'
    r'DnsLookup|LocalSocket|LocalServer|AbstractSocket|Http)[A-Za-z]*)>', re.M)


def edges(root):
    found = {}
    for folder in ALLOWED:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                if target != folder and target in ALLOWED:
                    found.setdefault((folder, target), []).append(str(path.relative_to(root)))
    return found


def network_includes(root):
    found = []
    for folder in ALLOWED:
        if folder in NETWORK_FOLDERS:
            continue
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for header in NETWORK_INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                found.append(f"{path.relative_to(root)} includes <{header}>")
    return found


def cycle(graph):
    state = {}

    def visit(node, trail):
        state[node] = 1
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else trail + [nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    loop = cycle(ALLOWED)
    if loop:
        print("the allowed edges themselves loop: " + " -> ".join(loop))
        return 1
    found = edges(root)
    graph = {}
    for (src, dst) in found:
        graph.setdefault(src, set()).add(dst)
    bad = 0
    for (src, dst), files in sorted(found.items()):
        if dst not in ALLOWED[src]:
            bad += 1
            print(f"not allowed: {src} -> {dst} ({', '.join(files)})")
    loop = cycle(graph)
    if loop:
        bad += 1
        print("cycle: " + " -> ".join(loop))
    for line in network_includes(root):
        bad += 1
        print(f"network outside {', '.join(sorted(NETWORK_FOLDERS))}/: {line}")
    for src in sorted(graph):
        print(f"{src} -> {', '.join(sorted(graph[src]))}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
