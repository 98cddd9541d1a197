#pragma once

#include "core/services/currency.h"
#include "core/services/u_date_time.h"

#include <map>
#include <optional>
#include <string>

// The player's record, kept in memory by DataStorage and written whole to "PlayerData.json". It holds
// more than this game uses; the rest travels in the file with its defaults.
struct PlayerData {
    // Balances by currency, despite the name.
    using StringStringDictionary = std::map<Currency, int>;
    using DateTimePerReward = std::map<Currency, UDateTime>;

    StringStringDictionary currency{{Currency::Coins, 0}, {Currency::Hints, 0}};

    // Main settings
    std::optional<std::string> language;
    std::optional<std::string> region;
    std::optional<std::string> playerName;

    // Toggles
    bool isPlayerNameGenerated = true;
    bool isShowOnboarding = true;
    bool isFirstGame = false;
    bool isSound = true;
    bool isTimer = true;
    bool isLargeFont = false;
    bool isSlashDivisionSign = false;
    bool isHaptic = true;
    bool isFlash = true;
    bool isPlayerRatedGood = false;
    bool isFirstLaunchMetrics = true;

    // Game
    int endlessMaxScore = 0;
    int quizMaxScore = 0;

    // Timers
    std::optional<UDateTime> lastLoginDate;
    std::optional<UDateTime> nextFreeSpinTime;
    std::optional<UDateTime> nextAdSpinTime;
    DateTimePerReward currencyAdRewardTimer{{Currency::Coins, UDateTime()}, {Currency::Hints, UDateTime()}};

    bool operator==(const PlayerData&) const = default;

    // Calls visit(name, field) for every field in the order above, the order of the file. Both the writer
    // and the reader go through here, so a field's name in the file is written once.
    template <class Self, class Visitor>
    static void ForEachField(Self& data, Visitor&& visit) {
        visit("currency", data.currency);
        visit("language", data.language);
        visit("region", data.region);
        visit("playerName", data.playerName);
        visit("isPlayerNameGenerated", data.isPlayerNameGenerated);
        visit("isShowOnboarding", data.isShowOnboarding);
        visit("isFirstGame", data.isFirstGame);
        visit("isSound", data.isSound);
        visit("isTimer", data.isTimer);
        visit("isLargeFont", data.isLargeFont);
        visit("isSlashDivisionSign", data.isSlashDivisionSign);
        visit("isHaptic", data.isHaptic);
        visit("isFlash", data.isFlash);
        visit("isPlayerRatedGood", data.isPlayerRatedGood);
        visit("isFirstLaunchMetrics", data.isFirstLaunchMetrics);
        visit("endlessMaxScore", data.endlessMaxScore);
        visit("quizMaxScore", data.quizMaxScore);
        visit("lastLoginDate", data.lastLoginDate);
        visit("nextFreeSpinTime", data.nextFreeSpinTime);
        visit("nextAdSpinTime", data.nextAdSpinTime);
        visit("currencyAdRewardTimer", data.currencyAdRewardTimer);
    }
};
