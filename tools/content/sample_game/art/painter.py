"""The pictures of characters, items and places."""

import re

from . import figures
from .figures import CANVAS, Wardrobe
from .parts import Canvas, Library, group, inked, placed
from .shapes import INK

ICON = 64
CELL = 96
_FACE = (72, 36, 176)  # Left, top and side of the crop.
_SCENE = (720, 1280)


class Painter:
    def __init__(self, folder, kit):
        self.library = Library(folder, kit)
        self.wardrobe = Wardrobe(folder, self.library)
        self.plain = self.library.roles("diamond")

    def canvas(self):
        return Canvas(self.library)

    def figure(self, look, scale=2, **layers):
        canvas = self.canvas()
        return canvas.finish(figures.draw(canvas, look, **layers), CANVAS, CANVAS, scale)

    def model_layer(self, look, layers):
        """People are turned round, so that the weapon leads when they head right."""
        canvas = self.canvas()
        content = figures.draw(canvas, look, only=layers)
        return canvas.finish(
            group(content, f"matrix(-1 0 0 1 {CANVAS} 0)") if look.is_person else content, CANVAS, CANVAS
        )

    def silhouette(self, look):
        picture = self.figure(look, without=("shadow", "halo"))
        for glow in re.findall(r'<radialGradient id="(\w+)"', picture):
            picture = picture.replace(f'fill="url(#{glow})"', 'fill="none"')
        return re.sub(r'(fill|stroke)="(?!none)[^"]*"', rf'\1="{INK}"', picture)

    def face(self, look):
        canvas = self.canvas()
        left, top, side = _FACE if look.is_person else (24, 36, 272)
        return canvas.finish(
            placed(figures.draw(canvas, look, without=("shadow", "weapon", "hand")), -left, -top), side, side
        )

    def portrait(self, look):
        canvas = self.canvas()
        backdrop = canvas.markup(
            '<rect width="240" height="320" fill="@lining"/><circle cx="120" cy="130" r="190" fill="*mark"/>'
            '<gear cx="120" cy="130" r="130" teeth="14" fill="#ffffff" opacity="0.14"/>',
            look.roles,
        )
        figure = figures.draw(canvas, look)
        return canvas.finish(
            backdrop + (placed(figure, -56, 6, 1.1) if look.is_person else placed(figure, -16, 20, 0.85)), 240, 320
        )

    def part(self, name, side, *, outline=3, roles=None, scale=1):
        canvas = self.canvas()
        content = canvas.part(name, roles or self.plain)
        return canvas.finish(inked(content, outline) if outline else content, side, side, scale)

    def weapon(self, look, *, on_blueprint=False, scale=1):
        """A weapon alone, lying along the diagonal."""
        canvas = self.canvas()
        name = look.parts["weapon"]
        part = self.library.part(name)
        x, y = map(float, part.get("centre").split())
        length = float(part.get("length"))
        zoom = (52 if on_blueprint else 64) / length
        # Long weapons are fattened, or they would be mere lines in a list.
        girth = 1.35 if length > 160 else 1
        weapon = group(
            inked(canvas.part(name, look.roles), 4.5),
            f"translate(32 32) rotate(42) scale({zoom * girth:g} {zoom:g}) translate({-x} {-y})",
        )
        backdrop = inked(canvas.part("motif/blueprint" if on_blueprint else "motif/aura", look.roles), 3)
        return canvas.finish(backdrop + weapon, ICON, ICON, scale)

    def scene(self, name):
        canvas = self.canvas()
        return canvas.finish(canvas.part(f"scene/{name}", self.plain), *_SCENE)

    def plate(self, scene, look):
        """An enemy in front of its home, for the lists of missions and areas."""
        canvas = self.canvas()
        backdrop = placed(canvas.part(f"scene/{scene}", self.plain), 0, -20, CANVAS / _SCENE[0])
        return canvas.finish(backdrop + placed(figures.draw(canvas, look), 19, 30, 0.88), CANVAS, CANVAS)
