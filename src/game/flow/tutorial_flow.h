#pragma once

#include <memory>

class GameManager;
class TutorialSteps;
class ZoTutorialController;

/// The ways into and out of the scripted tutorial.
class TutorialFlow {
public:
    explicit TutorialFlow(GameManager& manager);
    ~TutorialFlow();

    /// Replaces the current screen with a new tutorial screen, which then calls Start.
    void Play();
    void Start(ZoTutorialController& controller);
    /// Null unless a tutorial has been started and not yet left.
    ZoTutorialController* Controller() const;

    void Restart();
    void Skip();
    /// Back to the settings dialog after a replay; otherwise on to a first game or the home screen.
    void Leave();
    /// The last pair has been taken: the profile stores the tutorial finished, so that a game started after
    /// this one leads past it whatever the player answers to its completion. Its flow on screen lasts until
    /// the player leaves it.
    void CommitCompletion();

private:
    void OnTutorialComplete();
    void ShowCompletion();
    void MarkTutorialComplete();
    void TutorialDone();

    GameManager& _manager;
    std::unique_ptr<TutorialSteps> _steps;
};
