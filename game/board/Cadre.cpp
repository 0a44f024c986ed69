#include "game/board/Cadre.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider.h"
#include "game/battle/Players.h"
#include "game/board/BoardHud.h"
#include "game/board/GameController.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"

namespace {

void hide_all(const std::vector<engine::Handle<engine::GameObject>>& list) {
    for (auto& creature : list)
        if (creature) creature->set_active(false);
}

// Shows list[index] and points `shown` at its creature; false when there is no such entry.
template <class T>
bool show(const std::vector<engine::Handle<engine::GameObject>>& list, int index, engine::Handle<T>& shown) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return false;
    list[index]->set_active(true);
    shown = list[index]->get_component<T>();
    return true;
}

void set_canvas_shown(engine::GameObject* canvas, bool shown) {
    if (canvas) canvas->set_active(shown);
}

void rotate_around(engine::Transform& t, const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    t.set_position(point + turn * (t.position() - point));
    t.set_rotation(turn * t.rotation());
}

// A turn of the camera about an axis through `centre`, by the tween's change at each step.
// The camera's right axis is read anew at every step, as the camera has turned since.
engine::Tween& turn_camera(engine::GameObject& camera, const glm::vec3& centre, float degrees, float duration,
                           bool about_own_right) {
    auto last = std::make_shared<float>(0.0f);
    return engine::tween::value(camera, 0.0f, degrees, duration, [&camera, centre, last, about_own_right](float v) {
        const glm::vec3 axis = about_own_right ? camera.transform.right() : glm::vec3(0.0f, 1.0f, 0.0f);
        rotate_around(camera.transform, centre, axis, v - *last);
        *last = v;
    });
}

}  // namespace

void Cadre::color_cadre() {
    if (highlight) highlight->highlighted = true;
}

void Cadre::hide_color_cadre() {
    if (highlight) highlight->highlighted = false;
}

void Cadre::hide_all_monster() { hide_all(list_dinosaurs); }
void Cadre::hide_all_warriors() { hide_all(list_warriors); }

void Cadre::add_monster(int index, int level) {
    has_din = true;
    show(list_dinosaurs, index, active_monster);
    monster_type = static_cast<monster_type_enum>(level);
    if (auto* players = Players::Instance.get()) players->add_to_list_active_monster(active_monster.get());
}

void Cadre::add_warrior(int index, int level) {
    has_warrior = true;
    show(list_warriors, index, active_warrior);
    warrior_type = static_cast<warrior_type_enum>(level);
    if (auto* players = Players::Instance.get()) players->add_to_list_active_warrior(active_warrior.get());
}

void Cadre::active_by_type_monster(int tp) {
    if (tp >= 1 && tp <= Utility::MonstersCount) show(list_dinosaurs, tp - 1, active_monster);
}

void Cadre::active_by_type_warrior(int tp) {
    if (tp >= 1 && tp <= Utility::WarriorsCount) show(list_warriors, tp - 1, active_warrior);
}

void Cadre::TranformToNewMonster(int index) {
    if (index < 1 || index > Utility::MonstersCount - 1) return;
    if (effect_two) effect_two->play();
    hide_all_monster();
    show(list_dinosaurs, index, active_monster);
    monster_type = static_cast<monster_type_enum>(index + 1);
}

void Cadre::TranformToNewWarrior(int index) {
    if (index < 1 || index > Utility::WarriorsCount - 1) return;
    if (effect_two) effect_two->play();
    hide_all_warriors();
    show(list_warriors, index, active_warrior);
    warrior_type = static_cast<warrior_type_enum>(index + 1);
}

void Cadre::upgrate_level_and_active__monster(int tp, std::function<void()> upgradeCompleted) {
    upgrade(CharacterType::Monster, tp, Utility::MonstersCount, std::move(upgradeCompleted));
}

void Cadre::upgrate_level_and_active__warrior(int tp, std::function<void()> upgradeCompleted) {
    upgrade(CharacterType::Warrior, tp, Utility::WarriorsCount, std::move(upgradeCompleted));
}

void Cadre::upgrade(CharacterType family, int tp, int top, std::function<void()> upgradeCompleted) {
    const bool monster = family == CharacterType::Monster;
    if (tp >= 1 && tp < top) {
        GameManager* profile = GameManager::instance.get();
        const int unlocked =
            !profile ? 0 : monster ? profile->get_count_active_monster() : profile->get_count_active_warrior();
        GameController* board = GameController::Instance.get();
        // A level never held before is revealed by the close-up, which calls the completion itself.
        if (tp == unlocked && Utility::CurGameMode == Utility::GameMode::Main && board) {
            board->start_routine(Focus(family, tp, std::move(upgradeCompleted)));
            return;
        }
        monster ? TranformToNewMonster(tp) : TranformToNewWarrior(tp);
    }
    if (upgradeCompleted) upgradeCompleted();
}

engine::GameObject* Cadre::shown_canvas(CharacterType family) const {
    if (family == CharacterType::Monster) return active_monster ? active_monster->canvas_parrent.get() : nullptr;
    return active_warrior ? active_warrior->canvas_parrent.get() : nullptr;
}

engine::Routine Cadre::Focus(CharacterType characterType, int characterIndex, std::function<void()> completed) {
    GameController* board = GameController::Instance.get();
    engine::Camera* camera = board ? board->cam.get() : nullptr;
    if (!camera) {  // nothing to film with: the new level simply appears
        characterType == CharacterType::Monster ? TranformToNewMonster(characterIndex) : TranformToNewWarrior(characterIndex);
        if (completed) completed();
        characterType == CharacterType::Monster ? ShowNewMonsterPanel() : ShowNewWarriorPanel();
        co_return;
    }
    board->SetActiveAllPlayersAndEnemies(false);
    board->SetEnableUiCanvas(false);
    board->SetActivePlayerCadre(this, true);
    const engine::Handle<engine::GameObject> old_canvas = shown_canvas(characterType);
    set_canvas_shown(old_canvas.get(), false);

    engine::GameObject& view = camera->game_object();
    const glm::vec3 centre = transform().position() + glm::vec3(0.0f, 1.8f, 0.0f);
    const glm::vec3 home = view.transform.position();
    co_await engine::wait_tween(engine::tween::move(view, centre - 5.0f * view.transform.forward(), 0.6f).weak());

    // Circle round the cell and look down on it.
    auto circle = turn_camera(view, centre, -145.0f, 1.0f, false).weak();
    turn_camera(view, centre, -50.0f, 0.5f, true);
    co_await engine::wait_tween(circle);

    characterType == CharacterType::Monster ? TranformToNewMonster(characterIndex) : TranformToNewWarrior(characterIndex);
    const engine::Handle<engine::GameObject> new_canvas = shown_canvas(characterType);
    set_canvas_shown(new_canvas.get(), false);
    co_await engine::wait_seconds(1.0);

    turn_camera(view, centre, 50.0f, 0.35f, true);
    co_await engine::wait_tween(turn_camera(view, centre, 145.0f, 0.7f, false).weak());
    co_await engine::wait_tween(engine::tween::move(view, home, 0.4f).weak());

    if (completed) completed();
    board->SetEnableUiCanvas(true);
    board->SetActiveAllPlayersAndEnemies(true);
    set_canvas_shown(old_canvas.get(), true);
    set_canvas_shown(new_canvas.get(), true);
    co_await engine::next_frame();
    characterType == CharacterType::Monster ? ShowNewMonsterPanel() : ShowNewWarriorPanel();
}

void Cadre::ShowNewMonsterPanel() {
    if (GameManager* profile = GameManager::instance.get())
        profile->set_count_active_monster(profile->get_count_active_monster() + 1);
    if (BoardHud* hud = BoardHud::get()) hud->show_panel_new_character_monster();
}

void Cadre::ShowNewWarriorPanel() {
    if (GameManager* profile = GameManager::instance.get())
        profile->set_count_active_warrior(profile->get_count_active_warrior() + 1);
    if (BoardHud* hud = BoardHud::get()) hud->show_panel_new_character_warrior();
}

glm::vec2 Cadre::screen_point(const engine::Camera& camera) const {
    glm::vec3 top = transform().position();
    if (const auto* box = game_object().get_component<engine::BoxCollider>())
        top = transform().transform_point(box->center + glm::vec3(0.0f, box->size.y * 0.5f, 0.0f));
    return glm::vec2(camera.world_to_screen(top));
}
