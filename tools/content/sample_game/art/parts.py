"""The library of drawn parts, and the canvas that expands them into the plain SVG that the client can load."""

import re
from xml.etree import ElementTree

from .. import source
from ..source import ContentError
from .paints import Gradients
from .shapes import INK, SHAPES


def read_xml(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(f"{path}: {error}") from error


class Library:
    def __init__(self, folder, kit):
        file = source.load(folder / "paints.toml")
        self.paints = file["paints"]
        self._roles = file["roles"]
        self._kit = kit
        self.parts = {
            part.get("name"): part for path in sorted((folder / "parts").glob("*.xml")) for part in read_xml(path)
        }

    def roles(self, suit):
        return self._roles["common"] | self._roles[suit] | {"suit": suit}

    def part(self, name):
        if name not in self.parts:
            raise ContentError(f"unknown part '{name}'")
        return self.parts[name]

    def kit_picture(self, name, without):
        """The inside of one of the client's own pictures, with ids that no other picture has."""
        text = (self._kit / f"{name}.svg").read_text(encoding="utf-8")
        root = ElementTree.fromstring(re.sub(r' xmlns="[^"]*"', "", text))
        inside = "".join(
            ElementTree.tostring(child, encoding="unicode") for child in root if child.get("id", "") not in without
        )
        return re.sub(r'( id="|url\(#)', rf"\1{name}-", inside)


def group(content, transform):
    return f'<g transform="{transform}">{content}</g>'


def placed(content, x, y, scale=1.0):
    return group(content, f"translate({x:g} {y:g}) scale({scale:g})")


def inked(content, width):
    """Gives the content the outline that everything but backdrops and effects has."""
    return f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round">{content}</g>'


class Canvas:
    """One picture. Its methods return SVG text for the caller to arrange; `finish` makes the file."""

    def __init__(self, library):
        self.library = library
        self._gradients = Gradients(library.paints)

    def part(self, name, roles):
        return self.elements(self.library.part(name), roles)

    def markup(self, text, roles):
        """Expands text written like the inside of a part."""
        return self.elements(ElementTree.fromstring(f"<part>{text}</part>"), roles)

    def elements(self, elements, roles):
        return "".join(self._element(element, roles) for element in elements)

    def finish(self, content, width, height, scale=1):
        """`scale` enlarges the picture's natural size."""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:g}" height="{height * scale:g}" '
            f'viewBox="0 0 {width} {height}">{self._gradients.definitions()}{content}</svg>'
        )

    def _element(self, element, roles):
        attributes = dict(element.attrib)
        if element.tag in SHAPES:
            return "".join(
                self._tag("path", path, "", roles) for path in SHAPES[element.tag](attributes, roles["suit"])
            )
        if element.tag == "part":
            return self._reference(attributes, roles)
        if element.tag == "import":
            picture = self.library.kit_picture(attributes.pop("name"), attributes.pop("without", "").split())
            return self._tag("g", attributes | {"stroke": "none"}, picture, roles)
        inside = self.elements(element, roles)
        if element.tag == "mirror":
            return inside + group(inside, f"matrix(-1 0 0 1 {2 * float(attributes.get('about', 160)):g} 0)")
        if element.tag == "repeat":
            dx, dy = map(float, attributes.get("step", "0 0").split())
            turn = float(attributes.get("turn", 0))
            return "".join(
                group(inside, f"translate({dx * n:g} {dy * n:g}) rotate({turn * n:g})")
                for n in range(int(attributes["count"]))
            )
        return inside if element.tag == "layer" else self._tag(element.tag, attributes, inside, roles)

    def _reference(self, attributes, roles):
        """Another part; its attributes may give it another suit, or swap one paint for another."""
        name = attributes.pop("name")
        if "suit" in attributes:
            roles = self.library.roles(attributes.pop("suit"))
        swaps = {paint: attributes.pop(paint) for paint in self.library.paints if paint in attributes}
        return self._tag("g", attributes, self.part(name, roles | swaps), roles)

    def _tag(self, tag, attributes, inside, roles):
        text = "".join(
            f' {"stroke-width" if name == "w" else name}="{self._gradients.resolve(value, roles)}"'
            for name, value in attributes.items()
        )
        return f"<{tag}{text}>{inside}</{tag}>" if inside else f"<{tag}{text}/>"
