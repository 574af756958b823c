#pragma once
#include <QString>

namespace platform {

/// Writes one piece of text to the debug channel with a single write(2) call:
/// standard error, or the file named by $DALVENA_DEBUG_CHANNEL (appended).
void DebugChannelWrite(const QString& text);

} // namespace platform
