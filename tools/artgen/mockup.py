"""A still of the play screen assembled from the finished sprites (9:16 phone, world units), to
judge sizes, contrast and style side by side. Not used by the game.

    python3 tools/artgen/mockup.py out.svg && rsvg-convert -o out.png out.svg
"""
import glob
import os
import sys

from svgbody import SvgBody

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
W, H = 563, 1000           # authored px of the play camera (5.63 x 10 units)
UI = W / 480.0             # reference px of the UI canvas to screen px
ROWS = ["rrbbyygg rrb", "gyybbrrgyyb", "bbgg#ryyggr", "yrrgbbgrrby", " g  bby  rr"]
COLOURS = {"r": "bubble_red", "b": "bubble_blue", "y": "bubble_yellow", "g": "bubble_green",
           "#": "bubble_metal"}


class Scene:
    def __init__(self):
        self.files = {os.path.basename(p)[:-4]: p
                      for p in glob.glob(os.path.join(ART, "**", "*.svg"), recursive=True)}
        self.items = []

    def put(self, sprite, x, y, scale=1.0, w=None, h=None):
        """Sprite with its pivot at (x, y) screen px; w/h stretch it (nine-slice is not drawn)."""
        body = SvgBody(self.files[sprite], f"s{len(self.items)}_")
        sx = (w / body.width) if w else scale
        sy = (h / body.height) if h else scale
        px, py = body.pivot
        self.items.append(body.group(f"translate({x:.1f} {y:.1f}) scale({sx:.4f} {sy:.4f}) "
                                     f"translate({-px * body.width:.1f} {-(1 - py) * body.height:.1f})"))

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
                f'viewBox="0 0 {W} {H}">' + "".join(self.items) + "</svg>\n")


def board(s):
    r = W / 12 / 2
    for row, line in enumerate(ROWS):
        for col, ch in enumerate(line):
            if ch in COLOURS:
                x = r + col * 2 * r + (r if row % 2 else 0)
                s.put(COLOURS[ch], x, 120 + r + row * r * 1.73, scale=2 * r / 60)
    s.put("kit_face", r * 13 - 2 * r, 120 + r + 2 * r * 1.73, scale=2 * r / 64 * 0.8)


def hud(s):
    s.put("hud_top_panel", W / 2, 50 * UI, w=W, h=100 * UI)
    s.put("hud_score_plate", 100 * UI, 30 * UI, UI)
    s.put("hud_level_plate", 245 * UI, 30 * UI, UI)
    s.put("hud_pause_button", 440 * UI, 34 * UI, UI)
    s.put("hud_star_bar_frame", 150 * UI, 72 * UI, UI)
    s.put("hud_star_bar_fill", 150 * UI, 72 * UI, UI)
    for i, x in enumerate((110, 170, 240)):
        s.put("hud_star_flag_on" if i == 0 else "hud_star_flag_off", (40 + x) * UI, 80 * UI, 0.8 * UI)
    s.put("hud_kit_counter", 370 * UI, 72 * UI, 0.55 * UI)


def bottom(s):
    s.put("lantern_red", 40, 640, 0.8)
    s.put("lantern_water_red", 40, 640, 0.8)
    s.put("lantern_blue", 100, 640, 0.8)
    s.put("lantern_green", 463, 640, 0.8)
    s.put("lantern_yellow", 523, 640, 0.8)
    s.put("launcher_2slot", 350, 880, 0.9)
    s.put("bubble_red", 323, 860, 0.8)
    s.put("bubble_blue", 378, 860, 0.8)
    s.put("thrower_shadow", 230, 900)
    for sprite, x, y in (("thrower_tail", 262.7, 776.5), ("thrower_body", 230, 899.1),
                         ("thrower_foot_left", 211, 893.1), ("thrower_foot_right", 249, 893.1),
                         ("thrower_head", 230, 831.2), ("thrower_ear_left", 202.5, 769.3),
                         ("thrower_ear_right", 257.5, 769.3), ("thrower_eyes_up", 230, 791.6),
                         ("thrower_brows", 230, 771.9), ("thrower_mouth_smile", 230, 817.4),
                         ("thrower_arm_left_aim_up", 199, 837.3), ("thrower_arm_right_aim_up", 261, 837.3)):
        s.put(sprite, x, y)
    for i in range(9):
        s.put("aim_dot_white", 240 + i * 6, 740 - i * 60, 0.8)
    s.put("bubble_green", 300, 720, 0.8)
    s.put("booster_bar", W / 2, 968, w=W * 0.96, h=62 * UI)
    for i, icon in enumerate(("rainbow", "superaim", "superswap", "dragonegg")):
        x = W / 2 + (i - 1.5) * 70 * UI
        s.put("booster_button", x, 966, 0.62 * UI)
        s.put("booster_icon_" + icon, x, 964, 0.5 * UI)
        s.put("booster_count_badge", x + 20 * UI, 948, 0.6 * UI)


def main(argv):
    s = Scene()
    s.put("bg_game_1", W / 2, H / 2)
    board(s)
    hud(s)
    bottom(s)
    open(argv[1] if len(argv) > 1 else "mockup.svg", "w").write(s.svg())


if __name__ == "__main__":
    main(sys.argv)
