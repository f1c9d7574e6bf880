#!/usr/bin/env python3
"""Writes assets/data/PeriodicTable.json from the Blue Obelisk Data Repository (Debian's `bodr` package).

Every measurement is the repository's, in its units; one that it lacks is left out.
"""

import json
import re
from collections import Counter
from pathlib import Path
from xml.etree import ElementTree

SOURCE = Path("/usr/share/bodr/elements.xml")
TARGET = Path(__file__).resolve().parents[2] / "assets/data/PeriodicTable.json"

MEASUREMENTS = {
    "atomic_mass": "mass",
    "boil": "boilingpoint",
    "melt": "meltingpoint",
    "electron_affinity": "electronAffinity",
    "electronegativity_pauling": "electronegativityPauling",
}

# The source is older than some of these names, and gives livermorium the symbol of flerovium.
NAMES = {113: ("Nihonium", "Nh"), 115: ("Moscovium", "Mc"), 116: ("Livermorium", "Lv"), 117: ("Tennessine", "Ts"),
         118: ("Oganesson", "Og")}

# The source drops an electron of niobium and misplaces one of technetium.
CONFIGURATIONS = {"Nb": "Kr 4d4 5s1", "Tc": "Kr 4d5 5s2"}

# Besides these there are the two series and the transition metals.
CATEGORIES = {
    "alkali metal": "Li Na K Rb Cs Fr",
    "alkaline earth metal": "Be Mg Ca Sr Ba Ra",
    "post-transition metal": "Al Ga In Sn Tl Pb Bi Po",
    "metalloid": "B Si Ge As Sb Te At",
    "polyatomic nonmetal": "C P S Se",
    "diatomic nonmetal": "H N O F Cl Br I",
    "noble gas": "He Ne Ar Kr Xe Rn",
    "unknown, probably transition metal": "Mt Ds Rg Cn",
    "unknown, probably post-transition metal": "Nh Fl Mc Lv",
    "unknown, probably metalloid": "Ts",
    "unknown, predicted to be noble gas": "Og",
}
SERIES = {"lanthanide": range(57, 72), "actinide": range(89, 104)}

# At room temperature. The rest are solid or, where too little was ever made to tell, taken to be.
PHASES = {"Gas": "H He N O F Ne Cl Ar Kr Xe Rn", "Liquid": "Br Hg"}

LAST_OF_PERIOD = (2, 10, 18, 36, 54, 86, 118)
COLUMNS = 18


def facts_of(atom):
    return {fact.get("dictRef").removeprefix("bo:"): fact.get("value") or fact.text for fact in atom}


def listed(symbol, lists, otherwise):
    return next((name for name, symbols in lists.items() if symbol in symbols.split()), otherwise)


def position(number):
    """Column and row. Each series has its first element in column 3, and the rest in row 9 or 10 below the table."""
    period = next(row for row, last in enumerate(LAST_OF_PERIOD, 1) if number <= last)
    for series in SERIES.values():
        if number in series:
            return 3 + number - series.start, period if number == series.start else period + 3
    place = number - (0, *LAST_OF_PERIOD)[period - 1]
    from_the_right = COLUMNS - (LAST_OF_PERIOD[period - 1] - number)
    return place if place <= 2 and number not in LAST_OF_PERIOD else from_the_right, period


def electrons(short, earlier):
    """The members that follow from a configuration such as "Ar 3d6 4s2"."""
    core, *rest = short.split()
    has_core = core in earlier
    full = " ".join([earlier[core]["electron_configuration"] if has_core else core, *rest])
    shells = Counter()
    for shell, count in re.findall(r"(\d)[spdf](\d+)", full):
        shells[int(shell)] += int(count)
    return {
        "electron_configuration": full,
        "electron_configuration_semantic": " ".join([f"[{core}]" if has_core else core, *rest]),
        "shells": [shells[shell] for shell in sorted(shells)],
    }


def record_of(facts, earlier):
    number = int(facts["atomicNumber"])
    name, symbol = NAMES.get(number, (facts["name"], facts["symbol"]))
    series = next((category for category, numbers in SERIES.items() if number in numbers), None)
    record = {"number": number, "name": name, "symbol": symbol}
    record["category"] = series or listed(symbol, CATEGORIES, "transition metal")
    record["phase"] = listed(symbol, PHASES, "Solid")
    record["xpos"], record["ypos"] = position(number)
    record |= {member: float(facts[fact]) for member, fact in MEASUREMENTS.items() if facts.get(fact)}
    if facts.get("ionization"):
        record["ionization_energies"] = [float(facts["ionization"])]
    if configuration := CONFIGURATIONS.get(symbol, facts.get("electronicConfiguration")):
        record |= electrons(configuration, earlier)
        assert sum(record["shells"]) == number, f"{name} has the wrong number of electrons"
    return record


def main():
    records = {}
    for facts in map(facts_of, ElementTree.parse(SOURCE).findall("{*}atom")):
        if facts["name"] != "Dummy":
            record = record_of(facts, records)
            records[record["symbol"]] = record
    TARGET.write_text("[\n" + ",\n".join(map(json.dumps, records.values())) + "\n]\n")


if __name__ == "__main__":
    main()
