#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dalvena developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the repository's pre-commit hook: a commit whose staged C++ files differ from
# .clang-format is refused, with the files named (scripts/check-format.sh --staged).
# An existing hook of another kind is left alone unless --force is given.
# Skip the check for one commit with: git commit --no-verify
set -euo pipefail
cd "$(dirname "$0")/.."
hooks=$(git rev-parse --git-path hooks)
hook=$hooks/pre-commit
marker="# dalvena pre-commit hook"
if [ -e "$hook" ] && ! grep -qF "$marker" "$hook" && [ "${1:-}" != --force ]; then
  echo "$hook exists and is not this project's; keep it, or run again with --force" >&2
  exit 1
fi
mkdir -p "$hooks"
# The hook runs the check of the work tree it commits in, so a worktree uses its own script.
cat >"$hook" <<EOF
#!/bin/sh
$marker (installed by scripts/install-hooks.sh)
exec bash "\$(git rev-parse --show-toplevel)/scripts/check-format.sh" --staged
EOF
chmod +x "$hook"
echo "installed $hook"
