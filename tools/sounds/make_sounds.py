#!/usr/bin/env python3
"""Writes every sound of the game to assets/sounds/ and prints its length and loudness.

All are in C major and mostly pentatonic, so that any two of them agree when they overlap.
"""

from pathlib import Path

from synth import RATE, air, bell, drop, glass, loudness, master, pad, run, wood, write

# The more often a sound is heard, the quieter it is (dB).
TAP, BOARD, EVENT = -23, -20, -18


def at(start, gain, voice):
    return [(start, gain, voice)]


def sparkle(start, gain=0.22):
    return run(glass, "G6 C7 A6 E7", 0.06, start, gain, seconds=0.3)


def chord(notes, start, seconds, gain=0.2):
    return run(pad, notes, 0, start, gain, seconds=seconds)


def sounds():
    return {
        # Interface
        "ButtonClick": (TAP, at(0, 1, wood("G5", 0.09)) + at(0, 0.5, drop("C5", "G4", 0.04))),
        "ButtonDisable": (TAP, run(wood, "D4 C4", 0.07, seconds=0.11)),
        "ToggleSound": (TAP, run(wood, "E5 A5", 0.05, seconds=0.09)),
        "ChangeTab": (TAP, at(0, 1, drop("G4", "D5", 0.07)) + at(0.03, 0.5, wood("D5", 0.1))),
        "Swipe": (TAP, at(0, 1, air(500, 1800, 0.22))),
        "PopupShow": (BOARD, at(0, 1, drop("C4", "C5", 0.12)) + at(0.08, 0.6, wood("G5"))
                      + at(0, 0.25, air(400, 1400, 0.18))),
        "Play": (BOARD, run(wood, "C5 G5 C6", 0.06)),
        # Board
        "ChooseNumber": (TAP, at(0, 1, wood("E5", 0.12)) + at(0, 0.35, drop("C5", "E5", 0.04))),
        "PairClear": (BOARD, at(0, 0.8, wood("G5", 0.18)) + at(0.055, 0.8, wood("C6", 0.26))
                      + at(0.055, 0.4, wood("C5", 0.26))),
        "NumberAdd": (BOARD, run(wood, "C4 E4 G4 A4 C5 D5 E5", 0.045, seconds=0.16)),
        "HintApply": (BOARD, run(bell, "A5 E6", 0.09, seconds=0.5) + sparkle(0.14, 0.1)),
        "SoundHintNone": (BOARD, run(wood, "E4 C4", 0.13)),
        "RowClear": (BOARD, run(wood, "E5 G5 A5 C6", 0.04) + at(0, 0.4, air(600, 2200, 0.3))),
        "LineCleared": (BOARD, run(wood, "C5 E5 G5 A5", 0.045) + at(0.18, 0.9, bell("C6", 0.5))
                        + at(0, 0.35, air(600, 2400, 0.34))),
        "IceExplosion": (BOARD, run(glass, "E7 A6 D7 G6 C7", 0.028, gain=0.5, seconds=0.2)
                         + at(0, 1, air(3000, 1400, 0.2, attack=0.006))),
        "GemCollected": (BOARD, run(glass, "E6 A6", 0.05, seconds=0.35)),
        "LastGemCollected": (EVENT, run(glass, "C6 E6 G6 C7", 0.07, seconds=0.55) + chord("C5 G5", 0.1, 0.7)),
        "ScoreGet": (TAP, run(bell, "G5 D6", 0.04, seconds=0.16)),
        "Chime": (BOARD, run(bell, "C6 G6", 0.02, seconds=0.8)),
        # Targets and stages
        "ShowTarget": (BOARD, at(0, 0.5, air(400, 1600, 0.3)) + run(bell, "G4 D5 G5", 0.08, 0.1, seconds=0.5)),
        "SetTargetScore": (BOARD, at(0, 1, wood("C4")) + run(wood, "G4 C5", 0.04, 0.02)),
        "SetTargetGem": (BOARD, at(0, 0.8, wood("C5")) + at(0.04, 0.7, glass("G6"))),
        "TargetCompleted": (EVENT, run(bell, "G5 C6 E6", 0.08) + chord("C4 G4", 0, 0.7)),
        "TargetExplosion": (EVENT, at(0, 1, drop("G4", "C3", 0.2)) + at(0, 0.7, air(1800, 400, 0.4, attack=0.01))
                            + sparkle(0.08, 0.35)),
        "NewStage": (BOARD, run(wood, "G4 C5 D5", 0.08) + at(0.24, 1, bell("G5"))),
        "NextStage": (BOARD, at(0, 0.4, air(400, 2000, 0.3)) + run(bell, "D5 G5", 0.11, 0.1, seconds=0.5)),
        "StageCleared": (EVENT, run(bell, "C5 E5 G5 C6 E6", 0.08) + chord("C4 G4 E5", 0.2, 1) + sparkle(0.42)),
        # Praise
        "NiceOne": (BOARD, run(bell, "E5 G5 C6", 0.07, seconds=0.45)),
        "WellSpotted": (BOARD, run(bell, "G5 A5 C6 E6", 0.06, seconds=0.45)),
        "WellDone": (EVENT, run(bell, "C5 G5 E5 C6", 0.1) + chord("C4 E4 G4", 0.25, 0.9)),
        "NewRecord": (EVENT, run(bell, "G5 G5 C6 E6 G6", 0.09) + chord("C4 G4 E5", 0.25, 1) + sparkle(0.5)),
        # The end of a game
        "NoPairLeft": (BOARD, run(wood, "A4 G4 E4", 0.16, seconds=0.4) + chord("A3 E4", 0.25, 0.6)),
        "ShowDialogRevive": (BOARD, run(bell, "E5 D5 A5", 0.15) + chord("F4 C5", 0.1, 0.9)),
        "GameOver": (EVENT, run(bell, "G5 E5 D5 C5", 0.19, seconds=0.8) + chord("F3 A3 C4", 0, 0.7)
                     + chord("C3 G3 E4", 0.55, 1.1)),
        "GameWin": (EVENT, run(wood, "C5 E5 G5", 0.1) + run(bell, "A5 G5 C6", 0.17, 0.32, seconds=0.9)
                    + chord("F3 C4 A4", 0.25, 0.5) + chord("C4 G4 E5", 0.62, 1.2) + sparkle(0.8)),
        "WinWithGoal": (EVENT, run(wood, "G4 C5 E5 G5", 0.08) + run(bell, "C6 A5 D6 E6", 0.16, 0.34, seconds=0.9)
                        + chord("F3 C4 A4", 0.3, 0.55) + chord("C4 G4 C5", 0.78, 1.2) + sparkle(0.95)),
        "TutorialComplete": (EVENT, run(wood, "C5 D5 E5 G5", 0.09) + at(0.38, 1, bell("C6", 0.9))
                             + chord("C4 E4 G4", 0.33, 1)),
        # Rewards
        "DailyChallengeStarFlyAnimation": (BOARD, run(glass, "C6 D6 E6 G6 A6 C7", 0.07, gain=0.6)
                                           + at(0, 0.4, air(700, 2800, 0.55))),
        "TrophySound": (EVENT, run(bell, "G4 C5 E5 G5", 0.11) + run(bell, "C6 E6 G6", 0.02, 0.5, 0.6, seconds=1.2)
                        + chord("C3 G3 E4 C5", 0.42, 1.4) + sparkle(0.75)),
        "BadgeShow": (EVENT, at(0, 0.4, air(300, 2000, 0.4)) + run(bell, "D5 A5 D6", 0.07, 0.25)
                      + chord("G3 D4 A4", 0.15, 0.9)),
        "BadgeTap": (BOARD, at(0, 1, drop("G4", "G5", 0.09)) + at(0.05, 0.7, glass("D6"))),
        "BadgeCollected": (EVENT, at(0, 1, wood("C4")) + run(bell, "G5 C6 E6", 0.06, 0.02) + sparkle(0.25)),
        "FillToNextLevel": (BOARD, run(wood, "C5 D5 E5 G5 A5 C6", 0.07, seconds=0.18)),
        "ThemeTutorial": (BOARD, run(bell, "E5 A5 G5 D6", 0.1, seconds=0.55)),
        "UnlockTheme": (EVENT, run(wood, "G4 G4", 0.07, seconds=0.08) + run(bell, "C5 G5 D6 E6 G6", 0.07, 0.18)
                        + chord("C4 G4 D5", 0.25, 1) + sparkle(0.55)),
        # The stand-alone tutorial's pencil
        "DrawCircle": (TAP, at(0, 1, air(1300, 2200, 0.5, attack=0.08, flutter=5))),
        "DrawLine": (TAP, at(0, 1, air(1400, 2600, 0.3, attack=0.06))),
        "DrawNumber": (TAP, at(0, 1, air(2200, 1400, 0.45, attack=0.04, flutter=9))),
        "HintNumber": (BOARD, run(bell, "G5 C6", 0.1, seconds=0.4)),
    }


def main():
    folder = Path(__file__).resolve().parents[2] / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (level, layers) in sounds().items():
        samples = master(layers, level)
        write(folder / f"{name}.wav", samples)
        print(f"{name:32}{len(samples) / RATE:5.2f} s{loudness(samples):7.1f} dB  peak {max(map(abs, samples)):.2f}")


if __name__ == "__main__":
    main()
