"""The scene templates of content/art/templates/, in the client's layout format."""

import copy
import re
from xml.etree import ElementTree

from .parts import read_xml


class Templates:
    def __init__(self, folder):
        self._templates = {
            template.get("name"): template
            for path in sorted((folder / "templates").glob("*.xml"))
            for template in read_xml(path)
        }

    def layout(self, template, name, **constants):
        """A layout file that holds the template under `name`, with `$constant`s filled in."""
        element = copy.copy(self._templates[template])
        element.attrib = element.attrib | {"name": name}
        text = ElementTree.tostring(element, encoding="unicode")
        return re.sub(r"\$(\w+)", lambda match: str(constants.get(match[1], match[0])), text)


def effect_sprites(layout):
    """The names of the shared effect sprites that a layout uses."""
    return sorted(set(re.findall(r'src="fx_(\w+)"', layout)))
