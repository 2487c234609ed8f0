#!/usr/bin/env python3
"""Checks every #include of the tree against the table of allowed edges:
quoted ones and angle-bracketed ones that name a folder of the tree, with
`..` worked out as the compiler would.

Usage: check_layers.py [ROOT [TABLE]]   (defaults: the tree this script is in,
and its cmake/layers.txt). Prints each include the table does not allow as
FILE:LINE: message, and any cycle in the table; exits 1 if there is any.
"""
import os
import posixpath
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SKIP_DIRS = {'.git', 'node_modules'}


def read_table(path):
    table = {}
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.split('#', 1)[0].strip()
        if not line:
            continue
        if ':' not in line:
            raise SystemExit(f'{path}:{number}: expected "folder: folders below it"')
        folder, below = line.split(':', 1)
        table[folder.strip()] = below.split()
    for folder, below in table.items():
        for b in below:
            if b not in table:
                raise SystemExit(f'{path}: {folder} names {b}, which has no line of its own')
    return table


def find_cycle(table):
    state = {}
    stack = []

    def visit(folder):
        state[folder] = 'open'
        stack.append(folder)
        for b in table[folder]:
            if state.get(b) == 'open':
                return stack[stack.index(b):] + [b]
            if b not in state:
                found = visit(b)
                if found:
                    return found
        stack.pop()
        state[folder] = 'done'
        return None

    for folder in table:
        if folder not in state:
            found = visit(folder)
            if found:
                return found
    return None


def reachable(table):
    reach = {}
    for folder in table:
        seen, todo = {folder}, [folder]
        while todo:
            for b in table[todo.pop()]:
                if b not in seen:
                    seen.add(b)
                    todo.append(b)
        reach[folder] = seen
    return reach


def folder_of(path, table):
    best = None
    for folder in table:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def sources(root):
    for directory, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIP_DIRS and not d.startswith('build'))
        for name in sorted(files):
            if name.endswith(('.h', '.hpp', '.cpp', '.cc')):
                yield os.path.relpath(os.path.join(directory, name), root)


def top_folders(root):
    return {d for d in os.listdir(root)
            if os.path.isdir(os.path.join(root, d)) and d not in SKIP_DIRS and not d.startswith('build')}


def resolve(root, path, kind, target):
    """The tree path an include reaches, `..` worked out, as the compiler
    finds it: a quoted one beside the including file first, then from the
    top of the tree. None for an angle-bracketed one that names no folder of
    the tree (a system or package header)."""
    if kind == '"':
        beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), target))
        if not beside.startswith('../') and os.path.isfile(os.path.join(root, beside)):
            return beside
    reached = posixpath.normpath(target)
    if kind == '<' and reached.split('/', 1)[0] not in top_folders(root):
        return None
    return reached


def check(root, table):
    reach = reachable(table)
    problems = []
    for path in sources(root):
        path = path.replace(os.sep, '/')
        own = folder_of(path, table)
        if own is None:
            continue  # tests, benchmarks and fuzz targets may use anything
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, target = m.groups()
                shown = f'<{target}>' if kind == '<' else f'"{target}"'
                if kind == '<':
                    if target.startswith('SDL') and own != 'host/sdl':
                        problems.append(f'{path}:{number}: {own}/ includes {shown}; only host/sdl/ may')
                    if target.startswith('emscripten') and own != 'host/web':
                        problems.append(f'{path}:{number}: {own}/ includes {shown}; only host/web/ may')
                reached = resolve(root, path, kind, target)
                if reached is None:
                    continue
                other = folder_of(reached, table)
                if other is None:
                    problems.append(f'{path}:{number}: {own}/ includes {shown}, which is in no folder of the table')
                elif other not in reach[own]:
                    problems.append(f'{path}:{number}: {own}/ may not include {other}/ ({shown})')
    return problems


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    root = sys.argv[1] if len(sys.argv) > 1 else here
    table_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, 'cmake', 'layers.txt')
    table = read_table(table_path)
    cycle = find_cycle(table)
    if cycle:
        print(f'{table_path}: cycle: ' + ' -> '.join(cycle))
        return 1
    problems = check(root, table)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
