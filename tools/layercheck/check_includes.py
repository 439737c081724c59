#!/usr/bin/env python3
"""Fails when a source file includes a folder of a higher layer than its own.

usage: check_includes.py ROOT LAYER...

Each LAYER names the folders of src/ on one layer, lowest first ("platform", "level", ...; the
folders of one layer are given as one argument separated by spaces and may use each other).
src/main.cpp and everything under tools/ stand above all layers. Tests and benchmarks may use
anything, so they are not read.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')


def layer_ranks(layers):
    """The rank of every folder: its layer's position, lowest first."""
    ranks = {}
    for rank, layer in enumerate(layers):
        for folder in layer.split():
            ranks[folder] = rank
    return ranks


def sources(root, top):
    for folder, _dirs, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def file_rank(relative, ranks, top_rank):
    """The rank a file stands on, or None when it lies in a src/ folder that no layer names."""
    parts = relative.split('/')
    if parts[0] == 'tools' or relative == 'src/main.cpp':
        return top_rank
    return ranks.get(parts[1]) if len(parts) > 2 else top_rank


def violations(root, layers):
    """Lines "file:line: includes folder/ (layer) from layer ..." for every include that goes up."""
    ranks = layer_ranks(layers)
    top_rank = len(layers)
    tools = {d for d in os.listdir(os.path.join(root, 'tools')) if os.path.isdir(os.path.join(root, 'tools', d))}
    for tool in tools:
        ranks.setdefault(tool, top_rank)
    names = {rank: layer for rank, layer in enumerate(layers)}
    names[top_rank] = 'main and tools'
    found = []
    for folder in sorted(os.listdir(os.path.join(root, 'src'))):
        if os.path.isdir(os.path.join(root, 'src', folder)) and folder not in ranks:
            found.append(f'src/{folder}: a folder that no layer names (add it to the layers in CMakeLists.txt)')
    for top in ('src', 'tools'):
        for path in sources(root, top):
            relative = os.path.relpath(path, root).replace(os.sep, '/')
            own = file_rank(relative, ranks, top_rank)
            if own is None:
                continue  # reported above as a folder without a layer
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    included = ranks.get(match.group(1)) if match else None
                    if included is not None and included > own:
                        found.append(f'{relative}:{number}: includes {match.group(1)}/ ({names[included]}) '
                                     f'from the layer {names[own]}')
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = violations(argv[1], argv[2:])
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} include(s) against the layers, lowest first: ' + ' < '.join(argv[2:]) + ' < main and tools')
        return 1
    print('includes follow the layers: ' + ' < '.join(argv[2:]) + ' < main and tools')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
