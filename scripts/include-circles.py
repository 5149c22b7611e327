"""Fails when source files include each other in a circle. Usage: include-circles.py ROOT

A file and its header are one unit (Patch.h and Patch.cpp: "Patch"), as a reader takes them: a
unit that includes, directly or through others, a unit that includes it back can be read and
tested only together with it. An include names a file beside the includer or under ROOT; any
other (<windows.h>, say) is outside. Prints each circle and exits with 1; 0 when there is none.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".hpp", ".c", ".cpp")


def units(root):
    """Each unit's includes, as units: {unit: set(unit)}."""
    graph = {}
    for folder, _, names in os.walk(root):
        for name in names:
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, root))[0]
            targets = graph.setdefault(unit, set())
            with open(path, encoding="utf-8", errors="replace") as source:
                for included in INCLUDE.findall(source.read()):
                    for base in (folder, root):
                        candidate = os.path.normpath(os.path.join(base, included))
                        if os.path.isfile(candidate):
                            target = os.path.splitext(os.path.relpath(candidate, root))[0]
                            if target != unit:
                                targets.add(target)
                            break
    return graph


def circles(graph):
    """The strongly connected groups of more than one unit (Tarjan), each in a stable order."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(graph.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def main(root):
    graph = units(root)
    found = circles(graph)
    for group in found:
        members = set(group)
        ties = [f"{a} -> {b}" for a in group for b in sorted(graph[a]) if b in members]
        print(f"include circle: {', '.join(group)} ({'; '.join(ties)})")
    if not found:
        print(f"no include circle among the {len(graph)} units under {root}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
