/*
 * Shows, creates and upgrades the creatures of one board cell, with the same templates serving
 * monsters and warriors through a Family type that names the members to use. Showing a level makes
 * its object on first need; adding also records the level and joins the battle roster. An upgrade
 * either swaps the object at once or hands over to a camera routine that does the swap midway.
 * Both paths run the caller's completion after the swap, so the completion can rely on the new
 * level standing.
 */
#include "game/board/Cadre.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/battle/Players.h"
#include "game/board/CadreBoard.h"
#include "game/board/CloseUpFraming.h"
#include "game/board/CreatureFactory.h"
#include "game/core/CreatureFamily.h"
#include "game/core/GameManager.h"
#include "game/core/ModeHud.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"

namespace {

void hide_all(const std::vector<engine::Handle<engine::GameObject>>& list) {
    // Entries stay empty until their level is first shown, so they are skipped.
    for (auto& creature : list)
        if (creature) creature->set_active(false);
}

void set_canvas_shown(engine::GameObject* canvas, bool shown) {
    if (canvas) canvas->set_active(shown);
}

void rotate_around(engine::Transform& t, const glm::vec3& point, const glm::vec3& axis, float degrees) {
    // The same turn is applied to the offset from the point and to the rotation, so a camera aimed
    // at the point stays aimed at it.
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    t.set_position(point + turn * (t.position() - point));
    t.set_rotation(turn * t.rotation());
}

// A turn of the camera about an axis through `centre`, by the tween's change at each step.
// The camera's right axis is read anew at every step, as the camera has turned since.
engine::Tween& turn_camera(engine::GameObject& camera, const glm::vec3& centre, float degrees, float duration,
                           bool about_own_right) {
    // The last value is shared with the callback because it must outlive this call.
    auto last = std::make_shared<float>(0.0f);
    return engine::tween::value(camera, 0.0f, degrees, duration, [&camera, centre, last, about_own_right](float v) {
        const glm::vec3 axis = about_own_right ? camera.transform.right() : glm::vec3(0.0f, 1.0f, 0.0f);
        // The tween reports the total angle so far, so only the difference is applied: going from
        // -30 to -40 turns by -10. Working in differences lets two turns run on the camera
        // together without overwriting each other.
        rotate_around(camera.transform, centre, axis, v - *last);
        *last = v;
    });
}

// The lens opens or narrows alongside a move of the camera.
void zoom_lens(engine::Camera& camera, float to_degrees, float duration) {
    engine::Camera* lens = &camera;
    engine::tween::value(camera, camera.field_of_view, to_degrees, duration, [lens](float v) { lens->field_of_view = v; });
}

}  // namespace

void Cadre::color_cadre() {
    if (highlight) highlight->highlighted = true;
}

void Cadre::hide_color_cadre() {
    if (highlight) highlight->highlighted = false;
}

void Cadre::OnEnable() {
    // A highlight on the cell's own object already follows the cell; only a tile on another object
    // needs switching here.
    if (highlight && &highlight->game_object() != &game_object()) highlight->game_object().set_active(true);
}

void Cadre::OnDisable() {
    if (highlight && &highlight->game_object() != &game_object()) highlight->game_object().set_active(false);
}

void Cadre::hide_all_monster() { hide_all(list_dinosaurs); }
void Cadre::hide_all_warriors() { hide_all(list_warriors); }

namespace {

// Shows the cell's creature of level index + 1 and makes it the family's active one; the
// creature is made here the first time the cell shows that level. False for a level the
// family does not have.
template <class Family>
bool show(Cadre& cell, int index) {
    auto& list = cell.*Family::models;
    // The index is the level minus one, so a list of 20 accepts 0 to 19.
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    engine::GameObject* holder = (cell.*Family::holder).get();
    if (!list[index] && cell.factory && holder) {
        // Warriors come after the whole monster range. With 20 monster levels, warrior index 2
        // gets slot 22, which starts 22 * 64 = 1408 orders into the cell's reserve. The block
        // depends only on family and level, not on which level was shown first.
        const std::uint64_t slot = Family::is_monster ? index : MonsterFamily::top + index;
        const std::uint64_t first = cell.creature_orders.next + slot * Cadre::CreatureOrders;
        const engine::Engine::CreationOrders orders{first, std::min(first + Cadre::CreatureOrders, cell.creature_orders.end)};
        // Built whole before it wakes, as a scene's objects are.
        engine::Engine::current().instantiate_in(orders, [&] {
            list[index] = &std::invoke(Family::make, *cell.factory, *holder, index + 1, false).game_object();
        });
    }
    // Still empty when there is no factory or holder; the active creature is then left as it was.
    if (!list[index]) return false;
    // Other levels are not hidden here, so a caller replacing a creature must hide the old one
    // first.
    list[index]->set_active(true);
    cell.*Family::active = list[index]->template get_component<typename Family::Creature>();
    return true;
}

template <class Family>
void add(Cadre& cell, int index, int level) {
    cell.*Family::has = true;
    show<Family>(cell, index);
    Family::set_level(cell, level);
    // Joining comes last because the roster is given the creature that the show step has just made
    // active.
    if (auto* players = Players::Instance.get()) std::invoke(Family::join, *players, Family::creature(cell));
}

template <class Family>
void active_by_type(Cadre& cell, int tp) {
    if (Family::valid(tp)) show<Family>(cell, tp - 1);
}

template <class Family>
void transform_to_next(Cadre& cell, int index) {
    // The index is both the old level and the new level's list position: 3 turns level 3 into
    // entry 3, which is level 4. Out of range returns before anything is hidden, so the present
    // creature stays.
    if (index < 1 || index > Family::top - 1) return;
    if (cell.effect_two) cell.effect_two->play();
    std::invoke(Family::hide_all, cell);
    show<Family>(cell, index);
    Family::set_level(cell, index + 1);
    // The creature a merge makes grows into its place, as a bought one does.
    if (auto* creature = Family::creature(cell)) engine::tween::pop_in(creature->game_object(), 0.35f);
}

template <class Family>
engine::GameObject* shown_canvas(const Cadre& cell) {
    const auto* creature = Family::creature(cell);
    return creature ? creature->canvas_parrent.get() : nullptr;
}

// Raised in the frame the merge's completion saves the board, so a kill cannot keep the one without the other.
template <class Family>
void raise_unlocked() {
    if (GameManager* profile = GameManager::instance.get())
        std::invoke(Family::set_unlocked, *profile, std::invoke(Family::unlocked, *profile) + 1);
}

template <class Family>
void show_new_panel() {
    if (ModeHud* hud = ModeHud::get()) std::invoke(Family::show_new_character_panel, *hud);
}

}  // namespace

void Cadre::add_monster(int index, int level) { add<MonsterFamily>(*this, index, level); }
void Cadre::add_warrior(int index, int level) { add<WarriorFamily>(*this, index, level); }
void Cadre::active_by_type_monster(int tp) { active_by_type<MonsterFamily>(*this, tp); }
void Cadre::active_by_type_warrior(int tp) { active_by_type<WarriorFamily>(*this, tp); }
void Cadre::TranformToNewMonster(int index) { transform_to_next<MonsterFamily>(*this, index); }
void Cadre::TranformToNewWarrior(int index) { transform_to_next<WarriorFamily>(*this, index); }

void Cadre::upgrate_level_and_active__monster(int tp, std::function<void()> upgradeCompleted) {
    upgrade<MonsterFamily>(tp, std::move(upgradeCompleted));
}

void Cadre::upgrate_level_and_active__warrior(int tp, std::function<void()> upgradeCompleted) {
    upgrade<WarriorFamily>(tp, std::move(upgradeCompleted));
}

template <class Family>
void Cadre::upgrade(int tp, std::function<void()> upgradeCompleted) {
    if (tp >= 1 && tp < Family::top) {
        GameManager* profile = GameManager::instance.get();
        // Without a profile this is 0, which no valid tp equals, so the plain swap is used.
        const int unlocked = profile ? std::invoke(Family::unlocked, *profile) : 0;
        const CadreBoard* board = CadreBoard::get();
        const bool reveals = board && board->reveals_new_levels() && Utility::CurGameMode == Utility::GameMode::Main;
        // A level never held before is revealed by the close-up, which calls the completion itself.
        if (tp == unlocked && reveals) {
            // The routine now owns the completion and does the swap itself. Going on to the code
            // below would change the creature before the camera arrives.
            CadreBoard::instance->start_routine(Focus(Family::character, tp, std::move(upgradeCompleted)));
            return;
        }
        std::invoke(Family::transform, *this, tp);
    }
    if (upgradeCompleted) upgradeCompleted();
}

engine::Routine Cadre::Focus(CharacterType characterType, int characterIndex, std::function<void()> completed) {
    // The completion is moved into the inner routine's by-value parameter, so it survives after
    // this function and its lambda have ended.
    return with_family(characterType, [&](auto family) {
        return focus<decltype(family)>(characterIndex, std::move(completed));
    });
}

template <class Family>
engine::Routine Cadre::focus(int characterIndex, std::function<void()> completed) {
    CadreBoard* board = CadreBoard::get();
    engine::Camera* camera = board ? board->camera() : nullptr;
    if (!camera) {  // nothing to film with: the new level simply appears
        std::invoke(Family::transform, *this, characterIndex);
        raise_unlocked<Family>();
        if (completed) completed();
        std::invoke(Family::show_new_panel, *this);
        co_return;
    }
    // Everything is hidden first and this cell shown again afterwards; the other order would hide
    // it too.
    board->SetActiveAllPlayersAndEnemies(false);
    board->SetEnableUiCanvas(false);
    board->SetActivePlayerCadre(this, true);
    // Held as a handle because the routine is suspended over many frames before using it again.
    const engine::Handle<engine::GameObject> old_canvas = shown_canvas<Family>(*this);
    set_canvas_shown(old_canvas.get(), false);

    engine::GameObject& view = camera->game_object();
    // characterIndex is the old level, so the framing is computed for the next one, the creature
    // about to appear.
    const CloseUpFraming framing = CloseUpFraming::For(CreatureFactory::drawn_size(Family::character, characterIndex + 1),
                                                       camera->viewport.x / camera->viewport.y);
    const glm::vec3 centre = transform().position() + glm::vec3(0.0f, framing.raise, 0.0f);
    // Position and lens are saved before any tween starts, as both are restored at the end.
    const glm::vec3 home = view.transform.position();
    const float home_lens = camera->field_of_view;
    zoom_lens(*camera, framing.field_of_view, 0.6f);
    // Backing off from the centre along the present view direction puts the cell in the middle of
    // the picture without turning the camera.
    co_await engine::wait_tween(engine::tween::move(view, centre - framing.distance * view.transform.forward(), 0.6f).weak());

    // Circle round the cell and look down on it.
    auto circle = turn_camera(view, centre, -145.0f, 1.0f, false).weak();
    // The tilt takes half as long as the circle, so waiting for the circle covers both.
    turn_camera(view, centre, -50.0f, 0.5f, true);
    co_await engine::wait_tween(circle);

    std::invoke(Family::transform, *this, characterIndex);
    play_sound("reveal");
    const engine::Handle<engine::GameObject> new_canvas = shown_canvas<Family>(*this);
    set_canvas_shown(new_canvas.get(), false);
    co_await engine::wait_seconds(1.0);

    // Opposite angles undo the earlier turns. A turn about world up and one about the camera's own
    // right add up independently, so overlapping them still brings back the starting rotation,
    // apart from rounding.
    turn_camera(view, centre, 50.0f, 0.35f, true);
    co_await engine::wait_tween(turn_camera(view, centre, 145.0f, 0.7f, false).weak());
    zoom_lens(*camera, home_lens, 0.4f);
    co_await engine::wait_tween(engine::tween::move(view, home, 0.4f).weak());
    // Only the move was awaited, so the lens is set to its exact starting value in case its own
    // tween has not finished.
    camera->field_of_view = home_lens;

    raise_unlocked<Family>();
    if (completed) completed();
    board->SetEnableUiCanvas(true);
    board->SetActiveAllPlayersAndEnemies(true);
    // The old level's object is hidden by now; this restores its canvas for the next time the cell
    // shows that level.
    set_canvas_shown(old_canvas.get(), true);
    set_canvas_shown(new_canvas.get(), true);
    co_await engine::next_frame();
    std::invoke(Family::show_new_panel, *this);
}

void Cadre::ShowNewMonsterPanel() { show_new_panel<MonsterFamily>(); }
void Cadre::ShowNewWarriorPanel() { show_new_panel<WarriorFamily>(); }

glm::vec2 Cadre::screen_point(const engine::Camera& camera) const {
    glm::vec3 top = transform().position();
    // The top is found in the cell's local space and then transformed, so the cell's scale and
    // rotation count. A box centred at height 0.1 and 0.2 tall has its top at local height 0.2.
    // Without a collider the cell's own position is used.
    if (const auto* box = game_object().get_component<engine::BoxCollider>())
        top = transform().transform_point(box->center + glm::vec3(0.0f, box->size.y * 0.5f, 0.0f));
    return glm::vec2(camera.world_to_screen(top));
}
