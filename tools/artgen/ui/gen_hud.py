"""The play screen's HUD: top panel, score and level plates, supply badge, star bar with its
flags, kit counter and pause button. Numbers are drawn by the game on top of these.

    cd tools/artgen/ui && python3 gen_hud.py     (after tools/artgen/board/generate.py)
"""
from lib import *
from common import glossy_circle, star_shape
from embed import borrow

OUT = "play/hud/"


def top_panel():
    """Band across the top of the play screen; stretches sideways, its lower edge rounded."""
    d = Doc(240, 100, border=(48, 44, 48, 20))
    outline = "M0,0 L240,0 L240,58 A34,34 0 0 1 206,92 L34,92 A34,34 0 0 1 0,58 Z"
    d.add(g(path(outline, fill="#000000"), opacity=0.3, filter=d.blur("sh", 3),
            transform="translate(0 4)"))
    d.add(path(outline, fill="#c27808", stroke="#7a4a05", stroke_width=3))
    body = d.lin("bd", [(0, "#2d5fb8"), (0.6, "#3b82e0"), (1, "#2a63c2")], 0, 0, 0, 84, user=True)
    d.add(path("M0,0 L240,0 L240,52 A32,32 0 0 1 208,84 L32,84 A32,32 0 0 1 0,52 Z", fill=body))
    d.add(path("M0,80 L240,80", stroke="#ffd23a", stroke_width=0, fill="none"))
    gl = d.lin("gl", [(0, "#ffffff", 0), (1, "#ffffff", 0.22)], 0, 40, 0, 84, user=True)
    d.add(path("M0,44 L240,44 L240,52 A32,32 0 0 1 208,84 L32,84 A32,32 0 0 1 0,52 Z", fill=gl))
    d.add(path("M3,0 L3,52 A29,29 0 0 0 32,81 L208,81 A29,29 0 0 0 237,52 L237,0", fill="none",
               stroke="#ffffff", stroke_width=2, opacity=0.35))
    return d


def plate(w, h, icon=None):
    """Dark inset plate that white numbers read on; an icon may sit at its left end."""
    left = h if icon else h / 2
    d = Doc(w, h, border=(left, h / 2 - 2, h / 2, h / 2 - 2))
    r = h / 2 - 3
    d.add(rrect(3, 5, w - 6, h - 6, r, fill="#ffffff", opacity=0.35))
    inset = d.lin("in", [(0, "#0d2550", 0.85), (1, "#1a3d7a", 0.75)], 0, 3, 0, h - 3, user=True)
    d.add(rrect(3, 3, w - 6, h - 6, r, fill=inset, stroke="#0a1a3a", stroke_width=2))
    d.add(rrect(8, 5, w - 16, (h - 6) * 0.28, r * 0.5, fill="#000000", opacity=0.25))
    if icon:
        d.add(icon(d))
    return d


def level_flag(d):
    h = d.h
    pole = path(f"M{n(h * 0.32)},{n(h * 0.2)} L{n(h * 0.32)},{n(h * 0.84)}", stroke="#f5d9a8",
                stroke_width=h * 0.07, stroke_linecap="round")
    cloth = d.lin("fl", [(0, "#ff8a70"), (1, "#d02a20")], user=False)
    flag = path(poly([(h * 0.34, h * 0.2), (h * 0.78, h * 0.34), (h * 0.34, h * 0.5)]), fill=cloth,
                stroke="#72120e", stroke_width=1.5, stroke_linejoin="round")
    return [pole, flag]


def supply_bubble(d):
    h = d.h
    return borrow(d, "board/bubble_blue", "sb", h * 0.12, h * 0.12, h * 0.76)


def supply_badge():
    """Ring under the launcher that holds the number of supply bubbles left."""
    d = Doc(64, 64)
    d.add(g(circle(32, 34, 29, fill="#000000"), opacity=0.3, filter=d.blur("sh", 2)))
    rim = d.lin("rm", [(0, "#fff4a8"), (0.5, "#ffd23a"), (1, "#c27808")], 0, 3, 0, 61, user=True)
    d.add(circle(32, 32, 29, fill=rim, stroke="#7a4a05", stroke_width=2.5))
    inset = d.rad("in", [(0, "#2a5ab0"), (1, "#0d2550")], 0.5, 0.35, 0.7)
    d.add(circle(32, 32, 22, fill=inset, stroke="#7a4a05", stroke_width=2))
    d.add(ellipse(32, 19, 14, 5, fill="#ffffff", opacity=0.22))
    d.add(ellipse(17, 17, 4, 2.2, fill="#ffffff", opacity=0.9, transform="rotate(-40 17 17)"))
    return d


def star_bar_frame():
    d = Doc(220, 34, border=(17, 15, 17, 15))
    d.add(g(rrect(2, 4, 216, 29, 14.5, fill="#000000"), opacity=0.3, filter=d.blur("sh", 1.5)))
    rim = d.lin("rm", [(0, "#fff4a8"), (0.5, "#f5b82a"), (1, "#b8720a")], 0, 2, 0, 32, user=True)
    d.add(rrect(2, 2, 216, 29, 14.5, fill=rim, stroke="#7a4a05", stroke_width=2))
    d.add(rrect(7, 6, 206, 21, 10.5, fill="#2a1a4a", opacity=0.85))
    d.add(rrect(9, 7, 202, 6, 3, fill="#000000", opacity=0.3))
    return d


def star_bar_fill():
    """Drawn inside the frame's well, cut from the left by the fill amount."""
    d = Doc(206, 21)
    body = d.lin("bd", [(0, "#fff08a"), (0.45, "#ffc21c"), (1, "#f07a0c")], 0, 0, 0, 21, user=True)
    d.add(rrect(0, 0, 206, 21, 10.5, fill=body))
    d.add(rrect(6, 2.5, 194, 6, 3, fill="#ffffff", opacity=0.6))
    for x in range(14, 206, 22):
        d.add(path(f"M{x},19 L{x + 10},2", stroke="#ffffff", stroke_width=4, opacity=0.18,
                   stroke_linecap="round"))
    return d


def star_flag(on):
    """Marker standing on the star bar at a star's score; bottom centre is its foot."""
    d = Doc(36, 48, pivot=(0.5, 0))
    d.add(rrect(16, 26, 4, 21, 2, fill="#7a4a05"))
    d.add(rrect(16.8, 26, 1.6, 20, 0.8, fill="#f5d9a8", opacity=0.7))
    d.add(star_shape(d, 18, 18, 16, on=on))
    return d


def kit_face(d):
    return borrow(d, "board/kit_face", "kf", 1, 0, d.h)


def pause_button(pressed):
    d = Doc(60, 60)
    items, cyb = glossy_circle(d, 30, 29, 27, "orange", pfx="pb", lip=4, pressed=pressed)
    d.add(items)
    for x in (22.5, 37.5):
        d.add(rrect(x - 5.5, cyb - 11.5, 11, 24, 4, fill="#8a3c06", opacity=0.6))
        d.add(rrect(x - 4, cyb - 12, 8, 22, 3, fill="#ffffff"))
    return d


def main():
    top_panel().write(OUT + "hud_top_panel")
    plate(150, 44).write(OUT + "hud_score_plate")
    plate(120, 44, level_flag).write(OUT + "hud_level_plate")
    plate(120, 44, supply_bubble).write(OUT + "hud_supply_plate")
    supply_badge().write(OUT + "hud_supply_badge")
    star_bar_frame().write(OUT + "hud_star_bar_frame")
    star_bar_fill().write(OUT + "hud_star_bar_fill")
    star_flag(False).write(OUT + "hud_star_flag_off")
    star_flag(True).write(OUT + "hud_star_flag_on")
    plate(120, 44, kit_face).write(OUT + "hud_kit_counter")
    pause_button(False).write(OUT + "hud_pause_button")
    pause_button(True).write(OUT + "hud_pause_button_pressed")


if __name__ == "__main__":
    main()
