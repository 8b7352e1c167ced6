"""Interface icons: white line drawings on a grid of 28, tinted by the layouts."""
from palette import WHITE
from svg import box, centred, disc, line, polygon, soft, star_points

SPEAKER = "M-10-4H-6L0-9V9L-6 4H-10Z"
STAR = polygon((x, y + 0.9) for x, y in star_points(5, 11, 5.4))
HEART = "M0 10C-16 0-10-15 0-5.5C10-15 16 0 0 10Z"
SHACKLE = "M-5-2V-6A5 5 0 0 1 5-6"

STROKED = {
    "home": "M-10 0L0-10L10 0M-7-2V10H7V-2M0 10V4",
    "settings": "M-10-6H10M-10 6H10M-4-10V-2M4 2V10",
    "theme": "M0-11C5-4 8-1 8 3A8 8 0 0 1-8 3C-8-1-5-4 0-11Z",
    "add": "M-10 0H10M0-10V10",
    "hint": "M-4 6.5C-4 3-7.5 2-7.5-3.5A7.5 7.5 0 1 1 7.5-3.5C7.5 2 4 3 4 6.5ZM-3 11H3",
    "calendar": box(-9.5, -7.5, 19, 18, 2.5) + "M-9.5-1H9.5M-4-10.5V-5M4-10.5V-5",
    "flag": "M-7 11V-10M-7-9H9L5-4L9 1H-7",
    "score": "M-8 10V2M0 10V-9M8 10V-3",
    "back": "M3-8L-5 0L3 8",
    "next": "M-3-8L5 0L-3 8",
    "close": "M-7.5-7.5L7.5 7.5M7.5-7.5L-7.5 7.5",
    "check": "M-9 0.5L-3 6.5L9-6.5",
    "lock": box(-8.5, -2, 17, 13, 3) + SHACKLE + "V-2M0 3.5V5.5",
    "video": box(-11, -8.5, 22, 17, 4) + "M-2-3.2L3.2 0L-2 3.2Z",
    "sound": SPEAKER + "M4.5-3.5Q6.8 0 4.5 3.5M8-7.5Q13.5 0 8 7.5",
    "music": "M-4 7V-8L9-10.5V4.5" + disc(-7, 7, 3) + disc(6, 4.5, 3),
    "vibration": box(-5.5, -10.5, 11, 21, 2.5) + "M-10.5-4.5V4.5M10.5-4.5V4.5M-1 6.5H1",
    "language": disc(0, 0, 10.5) + "M-10.5 0H10.5M0-10.5C-6-5-6 5 0 10.5C6 5 6-5 0-10.5",
    "help": disc(0, 0, 11) + "M-3.3-3A3.4 3.4 0 1 1 1.5 0Q0 0.8 0 2M0 6V6.1",
    "leaderboard": "M-4 10V-9H4V10M-4-1H-11V10H11V3H4",
    "achievement": disc(0, -3.5, 7.5) + "M-4.5 3L-6 11.5L0 8.5L6 11.5L4.5 3",
    "clock": disc(0, 0, 10.5) + "M0-5.5V0L4 2.8",
    "group": disc(-3.5, -5, 4.2)
    + "M-11 10C-11 0.5 4 0.5 4 10M4.5-9A4.2 4.2 0 0 1 4.5-1M7.5 3.5Q11.5 5 11.5 10",
    "trophy": "M-6-10H6V-2A6 6 0 0 1-6-2ZM-6-7H-11Q-11 0-5.5 0.5M6-7H11Q11 0 5.5 0.5M0 4V10M-5 10H5",
    "download": "M0-10V4M-6-2L0 4L6-2M-10 6V10H10V6",
    "tutorial": "M0-6Q-4-10-11-8.5V7.5Q-4 6 0 10Q4 6 11 7.5V-8.5Q4-10 0-6V10",
    "privacy": "M0-11Q4-8 9-8V0Q9 7 0 11Q-9 7-9 0V-8Q-4-8 0-11ZM-3.5 0L-1 2.5L4-2.5",
    "offline": "M-11-3Q0-12 11-3M-6.5 2.5Q0-3 6.5 2.5M0 8V8.1M-9-10L9 10",
    "gem": "M-11-3L-6-9H6L11-3L0 10ZM-11-3H11",
    "grid": "".join(box(x, y, 8, 8, 2) for x in (-10, 2) for y in (-10, 2)),
    "spinner": "M0-10A10 10 0 1 1-10 0",
}
FILLED = {
    "star": STAR,
    "heart": HEART,
    "crown": "M-10-6L-5 0L0-9L5 0L10-6L8 8H-8Z",
    "pointer": "M-11 6L0-6L11 6Z",
}


def pictures():
    for name, d in STROKED.items():
        yield f"icons/{name}", centred(84, 28, line(d, WHITE, 2.4))
    for name, d in FILLED.items():
        yield f"icons/{name}", centred(84, 28, soft(d, WHITE, 2.8))
