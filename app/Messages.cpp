#include "app/Messages.h"

#include <utility>

namespace {
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

int ShowMessageById(int textId, int captionId, bool twoButtons)
{
    if (!Handler())
        return 2;
    return Handler()(textId, captionId, twoButtons);
}

MessageHandler SetMessageHandler(MessageHandler handler) { return std::exchange(Handler(), std::move(handler)); }
