/*
 * Wraps an answer in a routine that waits in unscaled seconds and then calls it; an empty answer
 * starts no routine.
 */
#include "platform/local/answer_later.h"

#include "engine/routine/routine.h"

namespace platform {
namespace {

// Taken by value, so the answer lives in the coroutine's own frame during the wait.
engine::Routine AnswerIE(engine::Action answer, float seconds) {
    co_await engine::WaitUnscaledSeconds(seconds);
    answer();
}

}  // namespace

void AnswerLater(const engine::Owner& owner, engine::Action answer, float seconds) {
    if (answer) engine::StartRoutine(owner, AnswerIE(std::move(answer), seconds));
}

}  // namespace platform
