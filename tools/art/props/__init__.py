"""The things that stand in scenes and on badges. Each stands on the origin and is at most about 100 units tall."""
from .animals import *
from .buildings import *
from .plants import *
from .sea_life import *
from .space import *
from .things import *
from .vehicles import *
