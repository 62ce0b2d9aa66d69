// Tests watch what the internet stand-in was asked to send: each call names its
// message ("RULES", "PLAYERGAMEDATA 1 37", "MANAGER 2", "CHAT <text>", ...), and the
// switch of the main window's menu to its connected state ("MAIN MENU CONNECTED").
#pragma once

#include <functional>
#include <string>

namespace bb {

std::function<void(const std::string&)>& InternetMessageHook();

}  // namespace bb
