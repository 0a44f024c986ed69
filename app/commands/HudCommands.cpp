/*
 * Lets the console press the game's buttons and read its HUD. A tap first checks that the press
 * could land, then queues pointer events in the engine's input and runs frames, so the game reacts
 * as it would to a player. The HUD query changes nothing: it picks the challenge HUD if there is
 * one, else the main HUD, and builds one JSON object from small helpers that tolerate missing
 * objects. Both find what they need in the running scene at the time of the call, and refuse by
 * throwing ConsoleError.
 */
#include "app/commands/HudCommands.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/Console.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/challenge/ChallengeModeManager.h"
#include "game/challenge/ChallengeUiManager.h"
#include "game/core/GameManager.h"
#include "game/hud/BoxRewardCoin.h"
#include "game/hud/SpinPrize.h"
#include "engine/ui/Image.h"
#include "game/core/Utility.h"
#include "game/hud/UiManager.h"
#include "game/scenes/ChallengeHudBuilder.h"
#include "game/scenes/HudBuilder.h"

namespace {

// "Card/btn_retry" names a button by the end of its path; a bare name by the object's name.
bool path_ends_with(const engine::GameObject& object, std::string_view path) {
    // Compares from the last path part upwards, one parent for each slash. For "Card/btn_retry"
    // the object must be called "btn_retry" and its direct parent "Card"; ancestors above that are
    // not looked at. Parts must match whole names, so "retry" does not find "btn_retry", and
    // running out of parents is a mismatch.
    const engine::GameObject* o = &object;
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!o || o->name != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        o = o->parent();
    }
}

// Presses and releases at the button's centre, as a finger does; refuses a tap that could not land.
nlohmann::json tap(Console& console, const std::string& name) {
    bool exists = false;
    // This pass exists for the error message: it tells a name that matches nothing from a button
    // that is there but that find_button below does not return.
    for (engine::Button* b : console.engine().find_objects_of_type<engine::Button>(true))
        exists |= path_ends_with(b->game_object(), name);
    if (!exists) throw ConsoleError("no button named '" + name + "'");
    engine::Button* button = engine::EventSystem::find_button(name);
    if (!button) throw ConsoleError("button '" + name + "' is hidden");
    if (!button->interactable) throw ConsoleError("button '" + name + "' is not interactable");
    const glm::vec2 at = button->get_component<engine::RectTransform>()->rect().center();
    // The topmost object may be a child of the button, such as its caption, so the search climbs
    // to the nearest ancestor with a Button. If that is another button, or there is none, the
    // press would go elsewhere and the tap is refused. When the raycast hits nothing, the tap goes
    // ahead.
    if (engine::GameObject* hit = engine::EventSystem::raycast(at)) {
        engine::GameObject* o = hit;
        while (o && !o->get_component<engine::Button>()) o = o->parent();
        if (!o || o->get_component<engine::Button>() != button)
            throw ConsoleError("button '" + name + "' is covered by '" + hit->name + "'");
    }
    auto& input = console.engine().input();
    // Both events are queued before any frame runs, at the same point, so the release cannot drift
    // off the button if it moves in between.
    input.push({engine::InputEvent::Kind::PointerDown, at});
    input.push({engine::InputEvent::Kind::PointerUp, at});
    console.advance_frames(2);  // the press lands in one frame, the release and the click in the next
    // The frame number is read after the two frames, so it tells the caller when the tap was over.
    return {{"tapped", name}, {"frame", console.engine().time().frame_count()}};
}

// A missing text reads as an empty string, so a reply keeps its keys even where a scene leaves a
// label out.
std::string text_of(const engine::Handle<engine::Text>& text) { return text ? text->text : std::string(); }

bool shown(const engine::GameObject* object) { return object && object->active_in_hierarchy(); }
bool shown(const engine::Handle<engine::GameObject>& object) { return shown(object.get()); }

// The captions of a button, its hidden faces left out, joined by blanks.
std::string captions(const engine::GameObject& button) {
    std::string out;
    // Empty texts are skipped and the blank is put in only before a second or later caption:
    // "Buy", "" and "100" give "Buy 100", without a double or leading blank.
    for (const engine::Text* t : button.get_components_in_children<engine::Text>(true))
        if (!t->text.empty()) out += (out.empty() ? "" : " ") + t->text;
    return out;
}

// A result screen's multiplier arrow: where it is, what it offers, whether it still moves.
nlohmann::json spin_json(const engine::Handle<engine::GameObject>& screen) {
    // The search takes in inactive children, as a result screen is usually hidden when the HUD is
    // read. A missing screen, or one without a SpinPrize, is answered with JSON null.
    const SpinPrize* spin = screen ? screen->get_component_in_children<SpinPrize>(true) : nullptr;
    if (!spin) return nullptr;
    return {{"active", spin->active},
            {"arrow", spin->arrow ? spin->arrow->anchored_position.x : 0.0f},
            {"direction", spin->moving_right() ? "right" : "left"},
            {"multi", spin->multi},
            {"total_earning", spin->total_earning},
            {"offer", text_of(spin->coin_text)},
            {"no_thanks", shown(spin->no_thanks_btn)}};
}

// The treasure box: what its next claim pays and the caption it shows.
nlohmann::json treasure_json(engine::Engine& engine) {
    const BoxRewardCoin* box = engine.find_object_of_type<BoxRewardCoin>(true);
    if (!box) return nullptr;
    // "amount" is the number the box holds and "caption" the text on display, given side by side
    // so that a script can compare them.
    return {{"amount", box->countCoinReward}, {"caption", text_of(box->txtRewardCoin)}, {"shown", box->game_object().active_in_hierarchy()}};
}

nlohmann::json flights_json(const FlyingCurrency& currency) {
    // Without a generator the flight count is 0, but the amount still comes from the currency
    // itself.
    const CoinGeneration* flights = currency.generation.get();
    return {{"flights", flights ? flights->flights_in_progress() : 0}, {"amount", currency.in_flight()}};
}

// Every button on the named canvas: whether it shows, takes presses, and what it reads.
nlohmann::json buttons_json(engine::Engine& engine, const char* canvas_name) {
    // Begun as an empty object, so a missing canvas or one without buttons gives {} and not null.
    nlohmann::json buttons = nlohmann::json::object();
    if (engine::GameObject* canvas = engine.active_scene().find(canvas_name))
        for (engine::Button* b : canvas->get_components_in_children<engine::Button>(true)) {
            const engine::GameObject& o = b->game_object();
            // Both result screens name their buttons alike: the one on screen wins.
            if (buttons.contains(o.name) && !o.active_in_hierarchy()) continue;
            buttons[o.name] = {{"shown", o.active_in_hierarchy()},
                               {"interactable", b->interactable},
                               {"caption", captions(o)}};
        }
    return buttons;
}

nlohmann::json challenge_hud_json(engine::Engine& engine, const ChallengeUiManager& hud) {
    // The manager may be absent while the HUD exists; both prices then read 0, which a script
    // should not take for a free purchase.
    const ChallengeModeManager* manager = ChallengeModeManager::Instance.get();
    // "coins" is the label's text, formatted as the player sees it, while the prices are numbers
    // from the manager.
    return {{"coins", text_of(hud.curCoinTxt)},
            {"prices", {{"warrior", manager ? manager->CoinNeededToUpgradeWarrior : 0},
                        {"monster", manager ? manager->CoinNeededToUpgradeMonster : 0}}},
            {"isStartedFight", hud.IsStartedFight()},
            {"panels", {{"ingame", shown(hud.ingameObj)},
                        {"wheel", shown(engine.active_scene().find("WheelSpin"))},
                        {"winpanel", shown(hud.winPanelObj)},
                        {"lose_panel", shown(hud.losePanelObj)},
                        {"loadingPanel", shown(hud.loadingPanel)}}},
            {"buttons", buttons_json(engine, ChallengeHudCanvasName)}};
}

// The hot rewards: whether this attempt has had its one, and each family's button and ring.
nlohmann::json hot_reward_json(const UiManager& hud) {
    // Shared by both families. A missing button counts as not shown and a missing ring as 0, so
    // the reply has the same shape in each case.
    const auto family = [](const engine::Handle<engine::Button>& button, const engine::Handle<engine::Image>& ring) {
        return nlohmann::json{{"shown", button && button->game_object().active_in_hierarchy()},
                              {"ring", ring ? ring->fill_amount : 0.0f}};
    };
    return {{"HasHotRewardShown", hud.HasHotRewardShown},
            {"warrior", family(hud.hotRewardWarriorBtn, hud.hotRewardWarriorDurationImg)},
            {"monster", family(hud.hotRewardMonsterBtn, hud.hotRewardMonsterDurationImg)}};
}

// The hard-level offer as last filled: the family, the creature (model index and level),
// its numbers, and whether its buy button takes a press.
nlohmann::json offer_json(const UiManager& hud) {
    const DialogOffer* offer = hud.dialogOffer.get();
    if (!offer) return nullptr;
    // The creature is held in Utility and not in the dialog. levelOfItem counts from 0 and the
    // level from 1, so index 4 is reported as creature_level 5.
    return {{"family", offer->isMonster ? "monster" : "warrior"},
            {"levelOfItem", Utility::levelOfItem},
            {"creature_level", Utility::levelOfItem + 1},
            {"damge", text_of(offer->damge)},
            {"health", text_of(offer->health)},
            {"price", offer->priceNum},
            {"buy_interactable", offer->buyBtn && offer->buyBtn->interactable},
            {"FailTimesCount", Utility::FailTimesCount}};
}

// The tutorial: the step on screen, the dimming layer, which buttons pulse, and the hand
// with the cells it drags between (board slots) and where it is on the canvas.
nlohmann::json tutorial_json(engine::Engine& engine, const UiManager& hud) {
    const TutorialHand& hand = hud.tutorials().hand();
    // "from", "to" and "at" start as null and are filled in below where they apply, so the keys
    // are there even with the hand hidden. The advice counts only while its text object is on
    // screen; otherwise "words" is empty.
    nlohmann::json hand_json = {{"shown", hand.shown()}, {"from", nullptr}, {"to", nullptr}, {"at", nullptr},
                                {"words", shown(hud.handAdviceTxt ? &hud.handAdviceTxt->game_object() : nullptr)
                                              ? text_of(hud.handAdviceTxt) : std::string()}};
    // A hand can be shown without an aim, for instance when it does not drag between cells; "from"
    // and "to" then stay null.
    if (hand.shown() && hand.aim()) {
        hand_json["from"] = hand.aim()->from;
        hand_json["to"] = hand.aim()->to;
    }
    // The position is read separately from the aim, so a shown hand has "at" even without cells.
    // It is the anchored position, relative to the hand's anchors and not in window pixels.
    if (const engine::RectTransform* rect = hud.handObj ? hud.handObj->get_component<engine::RectTransform>() : nullptr;
        rect && hand.shown())
        hand_json["at"] = {rect->anchored_position.x, rect->anchored_position.y};
    const engine::TweenManager& tweens = engine.tweens();
    // Pulsing is judged by whether a tween with the button's id is running, so starting the effect
    // under another id would make it read false here. "done" is false when there is no
    // GameManager.
    return {{"step", Tutorials::name_of(hud.tutorials().step())},
            {"done", GameManager::instance && GameManager::instance->HasDoneTutorial()},
            {"dimmed", shown(hud.tutorialContainerObj)},
            {"pulsing", {{"fight", tweens.is_tweening(UiManager::EffectFightButtonTweenId)},
                         {"warrior", tweens.is_tweening(UiManager::EffectAddWarriorTutorialButtonTweenId)},
                         {"monster", tweens.is_tweening(UiManager::EffectAddMonsterTutorialButtonTweenId)}}},
            {"hand", hand_json}};
}

nlohmann::json hud_json(engine::Engine& engine) {
    // The challenge HUD is asked for first, and its reply has fewer keys than the main one: no
    // ledger, offer, tutorial or gems. A script has to know which scene it is in before it reads
    // those.
    if (const ChallengeUiManager* challenge = ChallengeUiManager::Instance.get()) return challenge_hud_json(engine, *challenge);
    UiManager* hud = UiManager::instance.get();
    if (!hud) throw ConsoleError("no HUD: neither the levels scene nor the challenge scene is running");
    // The prices come from the profile and not the HUD, and read 0 while there is no GameManager.
    GameManager* profile = GameManager::instance.get();
    const nlohmann::json buttons = buttons_json(engine, HudCanvasName);
    // Counters such as level, coins and gems are label texts; the ledger holds the values behind
    // the attempt's bookkeeping. Keys follow the spelling of the members they read, so renaming
    // one here breaks scripts that look it up.
    return {{"level", text_of(hud->level_nbr_txt)},
            {"coins", text_of(hud->txt_mmoney)},
            {"gems", text_of(hud->txt_gem)},
            {"prices", {{"warrior", profile ? profile->get_actual_coin_warrior() : 0},
                        {"monster", profile ? profile->get_actual_coin_monster() : 0}}},
            {"isStartedFight", hud->IsStartedFight()},
            {"ledger", {{"firstCoin", hud->FirstCoin()},
                        {"firstGem", hud->FirstGem()},
                        {"coinSpendInLevel", hud->CoinSpendInLevel()},
                        {"totalCoinInLevel", hud->TotalCoinInLevel()},
                        {"totalCoinInLevelWithoutReward", hud->totalCoinInLevelWithoutReward},
                        {"totalGemAdditionInLevel", hud->TotalGemAdditionInLevel()},
                        {"totalGemSpendInLevel", hud->TotalGemSpendInLevel()},
                        {"charactersBoughtCount", hud->CharactersBoughtCount()},
                        {"mergeActionCount", hud->MergeActionCount()}}},
            {"panels", {{"ingame", shown(hud->ingame)},
                        {"winpanel", shown(hud->winpanel)},
                        {"lose_panel", shown(hud->lose_panel)},
                        {"shop_card", shown(hud->shop_card)},
                        {"card_panel", shown(hud->card_panel)},
                        {"shop_gem", shown(hud->shop_gem)},
                        {"dailyTaskPanelObj", shown(hud->dailyTaskPanelObj)},
                        {"setting_panel", shown(hud->setting_panel)},
                        {"new_character_monster_panel", shown(hud->new_character_monster_panel)},
                        {"new_character_warrior_panel", shown(hud->new_character_warrior_panel)},
                        {"unavailableAdsObj", shown(hud->unavailableAdsObj)},
                        {"dialog_offer", shown(hud->dialog_offer)},
                        {"loadingPanel", shown(hud->loadingPanel)}}},
            {"offer", offer_json(*hud)},
            {"tutorial", tutorial_json(engine, *hud)},
            {"hot_reward", hot_reward_json(*hud)},
            {"earning", {{"win", text_of(hud->txt_earning_win)}, {"lose", text_of(hud->txt_earning_lose)}}},
            {"treasure", treasure_json(engine)},
            {"spin", {{"win", spin_json(hud->winpanel)}, {"lose", spin_json(hud->lose_panel)}}},
            {"in_flight", {{"coins", flights_json(hud->coins())}, {"gems", flights_json(hud->gems())}}},
            {"buttons", buttons}};
}

}  // namespace

void add_hud_commands(Console& console) {
    // The handlers keep a reference to the console that stores them, so they live no longer than
    // it does.
    console.add("tap", "tap NAME (press and release at the centre of the named button)",
                [&console](const Console::Args& args) {
                    // Exactly one argument is taken, so a button name with a blank in it has to be
                    // put in double quotes.
                    if (args.size() != 1) throw ConsoleError("usage: tap NAME");
                    return tap(console, args[0]);
                });
    console.add("hud", "hud (the running scene's HUD: counters, prices, panels shown, every HUD button's state and caption)",
                [&console](const Console::Args& args) {
                    if (!args.empty()) throw ConsoleError("usage: hud");
                    // No frame is run here, so two queries in a row describe the same moment of
                    // the game.
                    return hud_json(console.engine());
                });
}
