"""Lists the skipped tests of ctest runs, each with its reason. Usage: skipped-tests.py JUNIT...

A GoogleTest test that skips itself (GTEST_SKIP) prints "file:line: Skipped", its reason, then
"[  SKIPPED ] Suite.Test"; ctest's own skips are marked in the report. Prints one line per skipped
test, under a heading that says how many, "none" when there is none.
"""
import re
import sys
import xml.etree.ElementTree as ET

SKIP = re.compile(r"^[^\n]*: Skipped\r?\n(?P<reason>.*?)\r?\n\[  SKIPPED \] (?P<test>\S+)", re.M | re.S)


def skipped(junit):
    for case in ET.parse(junit).getroot().iter("testcase"):
        name = case.get("name")
        out = case.find("system-out")
        output = "".join(out.itertext()) if out is not None else ""
        found = False
        for match in SKIP.finditer(output):
            found = True
            inner = match.group("test")
            shown = name if name.endswith(inner) else f"{name} ({inner})"
            yield shown, " ".join(match.group("reason").split()) or "no reason given"
        if not found and (case.get("status") in ("notrun", "disabled") or case.find("skipped") is not None):
            yield name, "skipped by ctest"


def main(junits):
    lines = [f"{name}: {reason}" for junit in junits for name, reason in skipped(junit)]
    print(f"== Skipped tests: {len(lines) if lines else 'none'}")
    for line in lines:
        print(line)


if __name__ == "__main__":
    main(sys.argv[1:])
