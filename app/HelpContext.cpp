#include "app/Help.h"

#include <array>
#include <utility>

namespace {

// Controls of the main window (401..) and of the cover dialog (501..) with their help sections.
constexpr std::array<std::pair<int, int>, 36> kTable = {{
    {1035, 401}, {1036, 402}, {1038, 403}, {1040, 404}, {1016, 405}, {1018, 406}, {1047, 407},
    {1048, 408}, {1029, 409}, {1043, 410}, {1065, 411}, {1027, 412}, {1020, 413}, {1044, 414},
    {1007, 415}, {1009, 416}, {1022, 417}, {1021, 418}, {1023, 419}, {1042, 420}, {1041, 421},
    {1004, 422}, {1000, 423}, {1002, 424}, {1001, 425}, {1025, 426}, {1045, 427}, {1046, 428},
    {1011, 501}, {1013, 502}, {1005, 503}, {1006, 504}, {1008, 505}, {1055, 506}, {1010, 507},
    {1056, 508},
}};

} // namespace

int HelpContextForControl(int controlId, int fallback)
{
    for (const auto& [id, context] : kTable)
        if (id == controlId)
            return context == -1 ? fallback : context;
    return fallback;
}

int HelpContextTableSize() { return static_cast<int>(kTable.size()); }

std::pair<int, int> HelpContextPair(int position) { return kTable.at(static_cast<std::size_t>(position)); }
