#!/usr/bin/env python3
"""Fails when folders of the app include each other in a cycle that spans two top-level folders.

A folder's node is its path with a trailing `views` folder folded into its parent. A cycle inside
one top-level folder (a facade and the units it builds) is allowed.
"""
import os
import re
import sys
from collections import defaultdict

TopLevelFolders = ["engine", "app", "data", "loading", "pages", "ads", "prefs", "samples"]
IncludePattern = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def NodeOf(path):
    folder = os.path.dirname(path)
    parts = folder.split("/")
    if parts and parts[-1] == "views":
        parts = parts[:-1]
    return "/".join(parts)


def IncludeEdges(root):
    edges = defaultdict(lambda: defaultdict(list))
    for top in TopLevelFolders:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for line in source:
                        match = IncludePattern.match(line)
                        if not match or match.group(1).split("/")[0] not in TopLevelFolders:
                            continue
                        source_node, target_node = NodeOf(path), NodeOf(match.group(1))
                        if source_node != target_node:
                            edges[source_node][target_node].append(path)
    return edges


def StronglyConnected(edges):
    """Tarjan's algorithm, iterative so deep graphs do not hit the recursion limit."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    nodes = set(edges) | {t for targets in edges.values() for t in targets}
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, {})))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    edges = IncludeEdges(root)
    failures = 0
    for component in StronglyConnected(edges):
        if len({node.split("/")[0] for node in component}) < 2:
            continue
        failures += 1
        print("include cycle across folders: " + ", ".join(component), file=sys.stderr)
        for source in component:
            for target in component:
                if target in edges.get(source, {}):
                    files = edges[source][target]
                    print(f"  {source} -> {target}: {', '.join(sorted(set(files))[:4])}"
                          + (" …" if len(set(files)) > 4 else ""), file=sys.stderr)
    if failures:
        return 1
    print("no include cycle across top-level folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
