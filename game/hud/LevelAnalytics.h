#pragma once
#include <string>

#include "game/hud/LevelLedger.h"

class GameController;

// The main scene's analytics events about the level being played. The level number is
// the stored level index + 1; events name it "level_" + number.
class LevelAnalytics {
public:
    explicit LevelAnalytics(const LevelLedger& ledger) : ledger_(ledger) {}

    static int level_number();
    static std::string level_name(int number);

    // "qor_load_time", when the scene was reached from the app's start or a result screen.
    void load_time() const;
    void level_start() const;
    // "qor_select_content" for a control of the in-game screen.
    void select_content(const char* content_name) const;
    // "qor_select_content" for a button of the in-game screen, with its content type.
    void select_button(const char* content_name) const;
    void first_play_in_session() const;
    // "qor_screen_view" of `screen_name` with the seconds since the time stamp `since`; the
    // level named is the level index as it now stands (after a win: the level just won).
    void screen_view(const char* screen_name, const char* since) const;
    // The battle report: one "qor_show_content" per creature level of both families,
    // with how many cells of the board hold it.
    void show_content(bool isSuccess, const GameController& board) const;
    // "qor_level_end" from the ledger; `lost` when the lose screen is the one shown; the
    // end balances as the counters show them.
    void level_end(bool lost, int end_coin, int end_gem) const;
    // The two events of a coin purchase of the family named `label`.
    void coin_purchase(const char* label, int price) const;
    // A rewarded advertisement's click, impression or completion for `reward_id`.
    static void reward(const char* event, const char* reward_id);

private:
    const LevelLedger& ledger_;
};
