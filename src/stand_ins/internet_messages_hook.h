// Tests watch what the internet stand-in was asked to send: each call names its
// message ("RULES", "PLAYERGAMEDATA 1 37", "MANAGER 2", "CHAT <text>", ...).
#pragma once

#include <functional>
#include <string>

namespace bb {

std::function<void(const std::string&)>& InternetMessageHook();

}  // namespace bb
