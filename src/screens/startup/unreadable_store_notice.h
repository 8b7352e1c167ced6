#pragma once

/// Tells the player that the progress found at this start, or at an earlier one that ended before the main
/// scene showed, could not be read and was kept aside, naming the files it was kept as, and whether older
/// record files brought their game back. Each file is told until the notice has been drawn; nothing when
/// every store could be read.
namespace UnreadableStoreNotice {

/// For when the main scene shows its first screen.
void ShowOnce();

}  // namespace UnreadableStoreNotice
