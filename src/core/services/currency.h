#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// What the player's balances and reward timers are kept for.
enum class Currency { Coins = 0, Hints = 1 };

// The names under which the player-data file stores each currency.
inline constexpr std::array<std::pair<Currency, std::string_view>, 2> CurrencyNames{{
    {Currency::Coins, "Coins"},
    {Currency::Hints, "Hints"},
}};

constexpr std::string_view CurrencyName(Currency currency) {
    for (const auto& [value, name] : CurrencyNames)
        if (value == currency) return name;
    return {};
}

constexpr std::optional<Currency> CurrencyFromName(std::string_view name) {
    for (const auto& [value, currencyName] : CurrencyNames)
        if (currencyName == name) return value;
    return std::nullopt;
}
