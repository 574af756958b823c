#pragma once
#include <functional>

/// Shows message textId under captionId with one button (or two) and returns 1 for the first
/// button and 2 for any other ending. The GUI installs the real dialog; tests install a recorder.
int ShowMessageById(int textId, int captionId, bool twoButtons);

using MessageHandler = std::function<int(int textId, int captionId, bool twoButtons)>;

/// Replaces the handler behind ShowMessageById; returns the previous one.
MessageHandler SetMessageHandler(MessageHandler handler);
