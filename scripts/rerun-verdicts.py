"""Which failed Wine tests run once more. Usage: rerun-verdicts.py LastTestsFailed.log results.xml

Prints one line per failed test: "again<TAB>name<TAB>why<TAB>regex" for a test whose program
printed nothing or ended before it started its first test (a Wine process that failed to start),
"counts<TAB>name" for any other failure. The tests of two launchers at once ("Concurrent...")
always count: an intermittent failure there is the fault they exist to catch. So does a program
that gave no list of its tests ("...ListsItsTests"): that test only shows what the program said
when ctest read the tests, so running it again would change nothing.
"""
import re
import sys
import xml.etree.ElementTree as ET


def main(failed_log, junit):
    outputs = {}
    for case in ET.parse(junit).getroot().iter("testcase"):
        out = case.find("system-out")
        outputs[case.get("name")] = "".join(out.itertext()) if out is not None else ""
    with open(failed_log, encoding="utf-8") as lines:
        failed = [line.strip().split(":", 1)[1] for line in lines if ":" in line]
    for name in failed:
        output = outputs.get(name, "")
        if re.search(r"(^|\.)Concurrent", name) or name.endswith(".ListsItsTests") or name not in outputs:
            print(f"counts\t{name}")
        elif not output.strip():
            print(f"again\t{name}\tprinted nothing\t{re.escape(name)}")
        elif "." in name and "[ RUN      ]" not in output:  # a GoogleTest test that never began
            print(f"again\t{name}\tended before its first test\t{re.escape(name)}")
        else:
            print(f"counts\t{name}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
