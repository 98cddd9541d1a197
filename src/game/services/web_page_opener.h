#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

class IAppShell;

// Hands the game's web pages (the store page, the privacy policy) to the player's browser. A page that
// cannot be opened, because its address is not set or is no web address or there is no browser, is
// logged the first time it is asked for, not on every tap.
class WebPageOpener {
  public:
    // `what` names the page in log lines ("store page"); a null shell means there is no browser.
    void Open(IAppShell* shell, std::string_view address, std::string_view what);

  private:
    void ReportOnce(std::string_view what, const std::string& message);

    std::set<std::string, std::less<>> reported;
};
