"""Turns a motif into a level design, in the notation of src/game/board/level_design.h."""
import motifs

MOTIFS = {"Score": motifs.SCORE, "Gem": motifs.GEM, "Block": motifs.BLOCK}
NUMERALS = ("", " II", " III", " IV", " V")
# Exchanges digits so that those that paired still do.
OTHER_DIGITS = str.maketrans("12346789", "23419678")


def rows_of(motif, gem_kinds=1):
    rows, gems = [], 0
    for row in motif.split():
        cells = []
        for sign in row:
            cells.append(f"g?:{gems % gem_kinds}" if sign == "*" else {".": "?", "#": "W"}.get(sign, sign))
            gems += sign == "*"
        rows.append(" ".join(cells))
    return rows


def classic_stages():
    return [
        {"LevelName": name, "RuleWin": "", "Rows": rows_of(motif)} for name, motif in motifs.CLASSIC.items()
    ]


def design(index, level):
    """The design that stands in for `level`, the index-th of its mode, with a goal that is as hard as the level's."""
    repeat, position = divmod(index, len(MOTIFS[level["Mode"]]))
    name, motif = list(MOTIFS[level["Mode"]].items())[position]
    for _ in range(repeat):
        motif = motif.translate(OTHER_DIGITS)
    if level["Mode"] == "Gem":
        kinds = len(level["gemAmount"])
        # A generated board starts with one gem of each kind; those that the motif adds are asked for as well.
        extra = [len(range(kind, motif.count("*"), kinds)) - 1 for kind in range(kinds)]
        rule = "|".join(str(amount + more) for amount, more in zip(level["gemAmount"], extra))
    else:
        kinds, rule = 1, str(level.get("targetScore") or level["targetBlockScore"])
    return {"LevelName": name + NUMERALS[repeat], "RuleWin": rule, "Rows": rows_of(motif, kinds)}
