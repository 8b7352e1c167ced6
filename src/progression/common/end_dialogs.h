#pragma once

/// "Event over" and "Journey over" follow one rule. A dialog that offers to play what has just ended (its
/// announcement or reminder, the Continue of its saved level) is taken back by the end; any other dialog on
/// show, whoever opened it, holds the end's dialog back until it has gone, and so does the other end's.
namespace EndDialogs {

enum class Ended { Event, Journey };

/// Nothing is on show but what offers to play what has ended.
bool MayShow(Ended ended);
/// Takes back what offers to play what has ended.
void WithdrawOffers(Ended ended);
/// Takes them back once nothing else is on show, and answers whether the end's dialog may show now: what goes
/// may bring up another dialog, which comes first.
bool ClearTheWay(Ended ended);

}  // namespace EndDialogs
