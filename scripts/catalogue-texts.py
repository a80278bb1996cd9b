#!/usr/bin/env python3
"""Writes the user-visible texts of the shipped catalogues as a C++ file that only lupdate reads.

The operator catalogues (src/resources/operators/*.xml) and the film-type catalogue
(src/resources/program/settings/filmtypes*.xml) are data, so lupdate never sees their texts.
The program looks them up at run time with QCoreApplication::translate():

  - operator catalogues (PPOperators.xml and add-on catalogues of the same form) in the
    context "PPOperators.xml": operator names, control names, low and high ends, units,
    tool-tip keys, and the operator's help "tooltip <kernel>";
  - the fusion catalogue HDROperators.xml in the context "HDROperators.xml": its names,
    ends, units and tool-tip keys;
  - film types in the context "filmtypes_nivorel.xml": their names;
  - the add-on packages that come with the program (src/resources/addons/<id>/): their
    catalogues like PPOperators.xml, except the operators without a type word, which the
    fusion dock reads like HDROperators.xml (and so in its context), and the package names
    ("Addon/name" of the descriptor) in the context "peaddon", which the import dialog shows.

This script writes one QT_TRANSLATE_NOOP per text, so that the target update_translations
(lupdate over the sources and this file) keeps the .ts files complete and the catalogue
test fails on any catalogue text without a finished translation.

Usage: catalogue-texts.py <resources folder> <output .cpp>
"""
import configparser
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

OPERATOR_CONTEXT = "PPOperators.xml"
FUSION_FILE = "HDROperators.xml"
FILM_TYPE_CONTEXT = "filmtypes_nivorel.xml"
ADDON_CONTEXT = "peaddon"
SHOWN_ATTRIBUTES = ("name", "low", "high", "unit", "tooltip")


def is_text(value):
    """A value a reader sees as words: not empty, not a number or a lone symbol."""
    stripped = value.strip()
    return len(stripped) > 1 and not re.fullmatch(r"[\d\s.,%+\-*/°#]*", stripped)


def element_texts(root, with_kernel_help):
    texts = []
    for element in root.iter():
        for attribute in SHOWN_ATTRIBUTES:
            value = element.get(attribute)
            if value is not None and is_text(value):
                texts.append(value)
        kernel = element.get("kernel")
        if with_kernel_help and element.tag == "operator" and kernel:
            texts.append("tooltip " + kernel)
    return texts


def operator_texts(path, with_kernel_help):
    return element_texts(ET.parse(path).getroot(), with_kernel_help)


def addon_catalogue_texts(path):
    """An add-on catalogue's texts: (those of its operators, those of its fusion operators)."""
    operators, fusion = [], []
    for element in ET.parse(path).getroot().iter("operator"):
        if element.get("type"):
            operators += element_texts(element, True)
        elif element.get("whiteopacity") is not None:
            fusion += element_texts(element, False)
    return operators, fusion


def film_type_texts(path):
    root = ET.parse(path).getroot()
    return [e.get("name") for e in root.iter("operator") if e.get("name") and is_text(e.get("name"))]


def addon_names(path):
    """The package name of a descriptor (an INI file, key "name" in the group "Addon")."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(path, encoding="utf-8")
    name = parser.get("Addon", "name", fallback="")
    return [name] if is_text(name) else []


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    resources, output = sys.argv[1], sys.argv[2]
    contexts = {}

    def add(context, texts):
        entries = contexts.setdefault(context, [])
        for text in texts:
            if text not in entries:
                entries.append(text)

    catalogues = sorted(glob.glob(os.path.join(resources, "operators", "*.xml")))
    if not catalogues:
        sys.exit("no operator catalogues below " + resources)
    for path in catalogues:
        if os.path.basename(path) == FUSION_FILE:
            add(FUSION_FILE, operator_texts(path, False))
        else:
            add(OPERATOR_CONTEXT, operator_texts(path, True))
    for path in sorted(glob.glob(os.path.join(resources, "addons", "*", "xml", "*.xml"))):
        operators, fusion = addon_catalogue_texts(path)
        add(OPERATOR_CONTEXT, operators)
        add(FUSION_FILE, fusion)
    for path in sorted(glob.glob(os.path.join(resources, "addons", "*", "*.peaddon"))):
        add(ADDON_CONTEXT, addon_names(path))
    for path in sorted(glob.glob(os.path.join(resources, "program", "settings", "filmtypes*.xml"))):
        add(FILM_TYPE_CONTEXT, film_type_texts(path))

    lines = [
        "// Made by scripts/catalogue-texts.py from the shipped catalogues; read only by lupdate.",
        "#include <QtGlobal>",
        "",
        "static const char* const kCatalogueTexts[] = {",
    ]
    for context, texts in contexts.items():
        lines += ["    QT_TRANSLATE_NOOP(%s, %s)," % (c_string(context), c_string(t)) for t in texts]
    lines += ["};", ""]
    content = "\n".join(lines)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    # Written only when it changes, so that the build does not run lupdate for nothing.
    if os.path.exists(output) and open(output, encoding="utf-8").read() == content:
        return
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
