#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs clang-tidy over each of our source files in a built preset's compilation database.

A file whose result is already known is not checked again: a clean result is remembered under a
key made of clang-tidy's version, the .clang-tidy configurations, the compile command and the
contents of every file the compiler read for it (the list ninja keeps from the last build). Any
change to one of them, a header included three levels down or a generated moc file among them,
checks the file again. Only clean results are kept, so a finding shows on every run.

    scripts/tidy.py <build folder>

One clang-tidy runs on each core this process may use; VELMORA_TIDY_JOBS=N runs N at a time.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUR_FOLDERS = ("core", "storage", "platform", "widgets", "dialogs", "app", "cli", "finance",
               "formats", "tests", "bench", "fuzz")


def usable_cores() -> int:
    """Every core this process may run on: one clang-tidy each."""
    return len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1


def cache_folder() -> Path:
    if "VELMORA_TIDY_CACHE" in os.environ:
        return Path(os.environ["VELMORA_TIDY_CACHE"])
    shared = Path("/var/cache/velmora")
    if shared.is_dir() and os.access(shared, os.W_OK):
        return shared / "clang-tidy"
    base = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache"))
    return base / "velmora" / "clang-tidy"


def ninja_dependencies(build: Path) -> dict[str, list[str]]:
    """Object file (as the build names it) -> every file the compiler read for it."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
    deps: dict[str, list[str]] = {}
    current: list[str] | None = None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target = line.split(":", 1)[0]
            current = deps.setdefault(target, []) if "(VALID)" in line else None
        elif current is not None:
            current.append(line.strip())
    return deps


class ContentHashes:
    """Each file's hash once per run: hundreds of files include the same Qt headers."""

    def __init__(self) -> None:
        self.known: dict[str, str] = {}

    def of(self, path: Path) -> str:
        key = str(path)
        if key not in self.known:
            try:
                # Generated files (moc's among them) name the sources by their full path.
                content = path.read_bytes().replace(str(ROOT).encode(), b"<root>")
                self.known[key] = hashlib.sha256(content).hexdigest()
            except OSError:
                self.known[key] = "missing"
        return self.known[key]


def relative_to_root(text: str) -> str:
    """Clones in different folders share results: the clone's own path does not count."""
    return text.replace(str(ROOT), "<root>")


def result_key(entry: dict, dependencies: list[str] | None, hashes: ContentHashes,
               tool_identity: str) -> str | None:
    if dependencies is None:
        return None
    digest = hashlib.sha256()
    digest.update(tool_identity.encode())
    digest.update(relative_to_root(entry["command"]).encode())
    directory = Path(entry["directory"])
    for dependency in sorted(dependencies):
        path = (directory / dependency).resolve()
        digest.update(relative_to_root(str(path)).encode())
        digest.update(hashes.of(path).encode())
    return digest.hexdigest()


def object_of(entry: dict) -> str | None:
    arguments = shlex.split(entry["command"])
    for flag, value in zip(arguments, arguments[1:]):
        if flag == "-o":
            return value
    return None


def main() -> int:
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build/default").resolve()
    database = build / "compile_commands.json"
    if not database.is_file():
        print(f"tidy: {database} is missing; configure and build the preset first",
              file=sys.stderr)
        return 1
    pattern = re.compile("^" + re.escape(str(ROOT)) + "/(" + "|".join(OUR_FOLDERS) + ")/")
    entries = {}
    for entry in json.loads(database.read_text()):
        if pattern.match(entry["file"]):
            entries.setdefault(entry["file"], entry)

    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True,
                             text=True).stdout
    # Every configuration: a folder may add checks of its own.
    configurations = subprocess.run(["git", "-C", str(ROOT), "ls-files", "--", ".clang-tidy",
                                     "*/.clang-tidy"], check=True, capture_output=True,
                                    text=True).stdout.split()
    tool_identity = version + "".join(name + (ROOT / name).read_text()
                                      for name in sorted(configurations))
    dependencies = ninja_dependencies(build)
    hashes = ContentHashes()
    cache = cache_folder()
    cache.mkdir(parents=True, exist_ok=True)

    pending = []
    for file, entry in sorted(entries.items()):
        key = result_key(entry, dependencies.get(object_of(entry) or ""), hashes,
                         tool_identity)
        if key is None or not (cache / key).exists():
            pending.append((file, key))
    print(f"tidy: {len(entries)} files, {len(entries) - len(pending)} unchanged since a clean "
          f"check, {len(pending)} to check")

    def check(item: tuple[str, str | None]) -> tuple[str, subprocess.CompletedProcess]:
        file, key = item
        done = subprocess.run(["clang-tidy", "-p", str(build), "--quiet",
                               "--warnings-as-errors=*", file], capture_output=True, text=True)
        if done.returncode == 0 and key is not None:
            (cache / key).touch()
        return file, done

    failed = []
    jobs = int(os.environ.get("VELMORA_TIDY_JOBS", "0")) or usable_cores()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for file, done in pool.map(check, pending):
            if done.returncode != 0:
                failed.append(file)
                sys.stdout.write(done.stdout)
                sys.stderr.write(done.stderr)
    if failed:
        print(f"tidy: findings in {len(failed)} files: " + " ".join(failed), file=sys.stderr)
        return 1
    print("tidy: no findings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
