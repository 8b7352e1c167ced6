#pragma once

/// Tells the player, once a run, that the progress found at the start could not be read and was kept aside,
/// naming the file it was kept as. Nothing when it could be read.
namespace UnreadableStoreNotice {

/// For when the main scene shows its first screen.
void ShowOnce();

}  // namespace UnreadableStoreNotice
