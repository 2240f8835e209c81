import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *
import archery, ui, menu, widgets, carousel
import random
random.seed(3)
def rd(rel):
    return open(f"{ROOT}/{rel}").read()
def place(defs, rel, cx, cy, w, h=None, flip=False):
    t = rd(rel)
    import re
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', t)
    vw, vh = float(m.group(1)), float(m.group(2))
    if h is None:
        h = w * vh / vw
    sx, sy = w / vw, h / vh
    return embed(t, f"translate({cx - w/2} {cy - h/2}) scale({sx} {sy})", defs)

def archery_mock():
    d = []; o = []
    o.append(place(d, "archery/sky_background.svg", 890, 500, 1780))
    o.append(place(d, "widgets/cloud_1.svg", 700, 160, 260))
    o.append(place(d, "widgets/cloud_2.svg", 1250, 90, 220))
    o.append(place(d, "archery/ground.svg", 890, 900, 1780))
    # archer on lift
    ax, ay = 260, 520
    o.append(place(d, "archery/spring.svg", ax, 770, 90, 180))
    o.append(place(d, "archery/lift.svg", ax, ay + 140, 240))
    o.append(place(d, "archery/archer_pull.svg", ax, ay, 240))
    o.append(place(d, "archery/bow_pulled.svg", ax + 76, ay, 100))
    o.append(place(d, "archery/arrow.svg", ax + 76 - 22 + 70 - 20, ay, 140))
    o.append(place(d, "archery/arrow_holder.svg", 90, 720, 110))
    for i in range(3):
        o.append(place(d, "archery/arrow_spare.svg", 70 + i * 18, 660, 22))
    o.append(place(d, "archery/arrow_holder.svg", 90, 720, 110))
    # dotted line
    for i in range(14):
        o.append(place(d, "archery/dotted_line_dot.svg", ax + 170 + i * 60, ay, 22))
    cols = ["red", "blue", "yellow", "green"]
    counts = [3, 5, 1, 4]
    for r in range(4):
        y = 130 + r * 205
        slots = list(range(9)); random.shuffle(slots)
        for j in slots[:counts[r]]:
            o.append(place(d, f"archery/balloon_{random.choice(cols)}.svg", 880 + j * 82, y, 120 * 0.65))
    o.append(place(d, "archery/balloon_pop_1.svg", 880 + 8 * 82, 130 + 205 * 2 - 10, 80))
    o.append(place(d, "archery/target_board.svg", 110, 110, 150))
    o.append(place(d, "ui/digit_4.svg", 110, 110, 56))
    o.append(place(d, "ui/button_round_blue.svg", 560, 920, 110))
    o.append(place(d, "ui/icon_up.svg", 560, 915, 80))
    o.append(place(d, "ui/button_round_blue.svg", 690, 920, 110))
    o.append(place(d, "ui/icon_down.svg", 690, 915, 80))
    o.append(place(d, "ui/button_round_red.svg", 1640, 880, 170))
    o.append(place(d, "ui/icon_shoot.svg", 1640, 872, 120))
    o.append(place(d, "archery/tap_hand.svg", 1560, 930, 90))
    o.append(place(d, "ui/button_round.svg", 1700, 80, 100))
    o.append(place(d, "ui/icon_back.svg", 1700, 76, 70))
    o.append(place(d, "archery/kid_jump_b.svg", 520, 790, 120))
    return svg(1780, 1000, o, d)

def menu_mock():
    d = []; o = []
    o.append(place(d, "menu/background.svg", 890, 500, 1780))
    o.append(place(d, "menu/sun.svg", 1560, 170, 260))
    o.append(place(d, "widgets/cloud_1.svg", 300, 140, 280))
    o.append(place(d, "widgets/cloud_2.svg", 1150, 120, 240))
    o.append(place(d, "menu/title_banner.svg", 890, 250, 900))
    o.append(place(d, "menu/play_button.svg", 890, 560, 300))
    o.append(place(d, "menu/number_block_1.svg", 380, 800, 120))
    o.append(place(d, "menu/number_block_2.svg", 1300, 760, 120))
    o.append(place(d, "menu/number_block_3.svg", 1480, 700, 120))
    for i, ic in enumerate(["icon_settings", "icon_music_on", "icon_sound_off", "icon_rate", "icon_info"]):
        o.append(place(d, "ui/button_round_purple.svg", 90, 100 + i * 130, 110))
        o.append(place(d, f"ui/{ic}.svg", 90, 96 + i * 130, 80))
    return svg(1780, 1000, o, d)

def carousel_mock():
    d = []; o = []
    o.append(place(d, "carousel/background.svg", 890, 500, 1780))
    o.append(place(d, "carousel/title_plate.svg", 890, 170, 600))
    o.append(place(d, "carousel/thumb_trains.svg", 890, 480, 600 * 400 / 440))
    o.append(place(d, "carousel/panel_frame.svg", 890, 480, 600))
    o.append(place(d, "ui/lock_overlay.svg", 890, 480, 600 * 400 / 440))
    o.append(place(d, "ui/lock.svg", 890, 450, 110))
    o.append(place(d, "ui/arrow_left.svg", 440, 480, 150))
    o.append(place(d, "ui/arrow_right.svg", 1340, 480, 150))
    o.append(place(d, "ui/button_wide.svg", 890, 820, 360))
    o.append(place(d, "ui/icon_play.svg", 890, 815, 80))
    o.append(place(d, "ui/star_counter_badge.svg", 1560, 90, 300))
    o.append(place(d, "ui/button_round.svg", 90, 90, 110))
    o.append(place(d, "ui/icon_back.svg", 90, 86, 80))
    o.append(place(d, "ui/button_round_green.svg", 1660, 900, 110))
    o.append(place(d, "ui/icon_more.svg", 1660, 896, 80))
    return svg(1780, 1000, o, d)

def gameover_mock():
    d = []; o = []
    o.append(place(d, "archery/sky_background.svg", 890, 500, 1780))
    o.append(place(d, "ui/dark_backdrop.svg", 890, 500, 1780, 1000))
    o.append(place(d, "ui/panel_window.svg", 890, 500, 900))
    for i in range(5):
        o.append(place(d, "ui/star_empty.svg", 650 + i * 120, 420, 120))
        if i < 3:
            o.append(place(d, "ui/star_full.svg", 650 + i * 120, 420, 120))
    for i, (b, ic) in enumerate([("button_round_blue", "icon_back"), ("button_round_purple", "icon_restart"), ("button_round_green", "icon_next")]):
        o.append(place(d, f"ui/{b}.svg", 710 + i * 180, 700, 140))
        o.append(place(d, f"ui/{ic}.svg", 710 + i * 180, 694, 100))
    o.append(place(d, "ui/icon_tick.svg", 1200, 560, 90))
    o.append(place(d, "ui/icon_cross.svg", 580, 560, 90))
    return svg(1780, 1000, o, d)

import os
os.makedirs("/tmp/mock", exist_ok=True)
for n, f in (("archery", archery_mock), ("menu", menu_mock), ("carousel", carousel_mock), ("gameover", gameover_mock)):
    open(f"/tmp/mock/{n}.svg", "w").write(f())
