"""Parses XML into elements that know their line. Names stay as written: namespaces are not expanded."""

from xml.etree import ElementTree
from xml.parsers import expat

from model import ContentError


class Element(ElementTree.Element):
    line = 1


def parse(source):
    builder = ElementTree.TreeBuilder(element_factory=Element)
    parser = expat.ParserCreate()

    def start(tag, attributes):
        builder.start(tag, attributes).line = parser.CurrentLineNumber

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(source.data, True)
    except expat.ExpatError as fault:
        raise ContentError(source.path, fault.lineno, expat.ErrorString(fault.code)) from None
    return builder.close()


def element(tag, attributes=None, children=()):
    made = Element(tag, dict(attributes or {}))
    made.extend(children)
    return made


def to_bytes(root):
    return ElementTree.tostring(root, encoding="unicode").encode()
