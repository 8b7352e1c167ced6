from dataclasses import dataclass


@dataclass(frozen=True)
class Place:
    """Everything that makes the art of one journey or event its own."""

    name: str
    colour: str  # dark enough for white text
    outline: str  # of its badges; a key of badges.OUTLINES
    gems: tuple
    obstacles: tuple  # pairs of a pattern and a colour
    badges: tuple  # pairs of a prop and a background colour, one per badge level
    scenes: tuple  # one per two levels
    cover: int = 0  # the scene of its card and its announcement
    gate: int = -1  # the scene that is seen through its gate: where the way leads
    decorations: tuple = ()  # props along an event's strip
    tint: str = ""  # the pale colour of an event's page and dialogs
