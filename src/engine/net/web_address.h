#pragma once

#include <string_view>

namespace engine {

// Whether an address is a web page's (http or https), the only kind the game posts to or opens.
constexpr bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace engine
